// Replays of the stage entry: loading her from the data set and the fly-in.
#include <cmath>

#include "tests/world_player/replay_fixture.h"

using player_test::Replay;

namespace {

constexpr double kGravity = 5.0 / 12.0;

TEST_F(Replay, SheLoadsFromTheDataSetWithoutAMessage) {
    // The load in SetUp showed no box; every file is there.
    for (size_t i = 0; i < player().images.size(); ++i) EXPECT_TRUE(player().images[i]) << i;
    for (size_t i = 0; i < player().anis.size(); ++i)
        EXPECT_GT(player().anis[i].frameCount, 0) << i;
    for (size_t i = 0; i < player().sounds.size(); ++i)
        EXPECT_TRUE(player().sounds[i].loaded()) << i;
    EXPECT_EQ(player().surface, player().images[PIMG_HFLY]);
    EXPECT_EQ(player().state, PLAYER_ENTER);
    EXPECT_EQ(player().ani, player().AniOf(PANI_HFLY, true));
    EXPECT_EQ(player().heartBreak[0].z_order, 1024);
    EXPECT_EQ(player().heartBreak[1].vx, 0.3);
    EXPECT_EQ(player().heartBreak[0].vx, -0.3);
    EXPECT_EQ(player().brakeSmoke[2].scrollFactorX, 0.5);
    EXPECT_EQ(player().milda.z_order, 155);
    EXPECT_EQ(player().summonCircles[1].z_order, 250);
    // Every animation: her body as rectangle 0, at the frame's bottom and
    // with her centre on the anchor, so changing animations never moves her.
    for (const AniInit& a : player().anis) {
        ASSERT_GE(a.hitsPerFrame, 1);
        EXPECT_EQ(a.rectAttrs[0], uint32_t(HIT_BODY));
        EXPECT_EQ(a.all_hitRect[0].bottom, a.rect.Height());
        EXPECT_EQ(a.anchorX * 2, a.rect.Width());
    }
}

TEST_F(Replay, LoadingWithoutItsFilesIsAFailureWithTheMessages) {
    std::filesystem::remove(folder_ / "image" / "miko" / "fai" / "walk_left.fai");
    std::filesystem::remove(folder_ / "voice" / "miko" / "down.wav");
    Player p;
    ASSERT_EQ(p.Init(Player::kZOrder, Player::kFlags), 1);
    EXPECT_EQ(p.Load(0), 0);
    EXPECT_EQ(boxes.texts().size(), 2u);
    // What did not load is empty, not half there: the walk to the left has
    // no frames to read.
    EXPECT_EQ(p.AniOf(PANI_WALK, false)->frameCount, 0);
    p.Release();
    g_player = &player();
}

// The entry as the rules give it, on a floor whose top is at y 208: she flies
// in at 3 px a frame (the sprite moves by the speeds of the frame before),
// jumps off once her x is past 70 with half the speed, falls, lands, brakes
// at twice the friction and stands.
struct EntryModel {
    double x = -50, y = 50, vx = 0, vy = 0, sx = 3.0, sy = 0.2;
    int step = 0;
    bool floor = false, standing = false;
    int stepFrame = 0, landFrame = 0, standFrame = 0;

    void Frame(int k) {
        // The handler.
        if (step == 0) {
            sy = 0.2;
            if (x > 70.0) {
                sx *= 0.5;
                step = 1;
                stepFrame = k;
            }
        } else if (step == 1) {
            if (floor) {
                sy = 0.0;
                sx = sx <= 0.1 ? 0.0 : sx - 0.1;
                step = 2;
            }
        } else if (step == 2) {
            sx = sx <= 0.1 ? 0.0 : sx - 0.1;
            if (sx == 0.0 && !standing) {
                standing = true;
                standFrame = k;
            }
        }
        // The move, clamped by the floor of the last contact pass.
        x += vx;
        if (floor && 48 + y + vy > 208.0) {
            vy = 0;
            y = 208.0 - 48;
        } else {
            y += vy;
        }
        vx = sx;
        vy = sy;
        // The contact: her feet (integer y + 48) at or below the floor's top.
        floor = int(y) + 48 >= 208 && x + 23 >= 0;
        if (floor && vy >= 0) {
            y = 208.0 - 48;
            vy = 0;
            if (!landFrame) landFrame = k;
        }
        if (!floor) sy = std::min(10.0, sy + kGravity);
    }
};

TEST_F(Replay, FlyingInSheLandsBrakesAndStands) {
    FlatStage();
    world.Start(0, 0);
    EntryModel m;
    for (int k = 1; k <= 140; ++k) {
        SCOPED_TRACE(k);
        m.Frame(k);
        // The handler places the puffs from where she stands before moving.
        const double px = player().posX, py = player().posY;
        const std::string line = world.Frame({});
        const replay::FrameState& s = world.last();
        ASSERT_EQ(s.x, m.x) << line;
        ASSERT_EQ(s.y, m.y) << line;
        ASSERT_EQ(s.speedX, m.vx) << line;
        ASSERT_EQ(s.speedY, m.sy) << line;
        // The brake sound plays in the frame after the landing.
        const bool braking = m.landFrame && k == m.landFrame + 1;
        EXPECT_EQ(s.sounds, braking ? std::vector<std::string>{"sound\\miko\\brake01.wav"}
                                    : std::vector<std::string>{})
            << line;
        if (braking) {
            // Four puffs at her feet, ahead of her (she faces right).
            const Player& p = player();
            const double want[4][2] = {{px + 32 - 10, py + 48},
                                       {px + 32 - 10 + 5, py + 48 - 15},
                                       {px + 32 - 10 + 10, py + 48 - 7},
                                       {px + 16 - 10, py + 48 - 7}};
            for (int i = 0; i < 4; ++i) {
                EXPECT_EQ(p.brakeSmoke[i].posX, want[i][0]) << i;
                EXPECT_EQ(p.brakeSmoke[i].posY, want[i][1]) << i;
                EXPECT_EQ(p.brakeSmoke[i].inList, 1) << i;
            }
        }
        const bool stood = m.standFrame && k >= m.standFrame;
        ASSERT_EQ(s.state, stood ? PLAYER_STAND : PLAYER_ENTER) << line;
        EXPECT_EQ(player().scrollOutCheck, stood ? 1 : 0);
        EXPECT_EQ(g_stageMap.cameraOn, stood ? 1 : 0);
    }
    // Worked out from the rules: x passes 70 (73 after 41 moves) in frame 43;
    // she touches the floor in frame 66 and brakes from 1.5 by 0.1 a frame
    // from frame 67, standing in frame 81 at x 122.5.
    EXPECT_EQ(m.stepFrame, 43);
    EXPECT_EQ(m.landFrame, 66);
    EXPECT_EQ(m.standFrame, 81);
    EXPECT_EQ(player().posX, 122.5);
    EXPECT_EQ(player().posY, 160.0);
    EXPECT_EQ(player().ani, player().AniOf(PANI_STAND, true));
    EXPECT_EQ(player().surface, player().images[PIMG_STAND]);
}

TEST_F(Replay, OverAPitTheEntryNeverLandsAndSheFallsOut) {
    FlatStage(0, 8);  // floor only under the first 64 pixels
    world.Start(0, 0);
    int missFrame = 0;
    for (int k = 1; k <= 200 && !missFrame; ++k) {
        world.Frame({});
        if (world.last().miss) missFrame = k;
        if (!missFrame) {
            EXPECT_EQ(world.last().state, PLAYER_ENTER);
        }
    }
    ASSERT_GT(missFrame, 0);
    EXPECT_EQ(player().state, PLAYER_DEAD);
    EXPECT_GT(player().posY, 240.0);
    EXPECT_EQ(player().y, 300);
    EXPECT_EQ(player().inList, 0);
    EXPECT_EQ(g_stageMap.cameraOn, 0);
    // Gone from the display list, she moves no more.
    const double y = player().posY;
    world.Frame({});
    EXPECT_EQ(player().posY, y);
    EXPECT_FALSE(world.last().miss);
}

}  // namespace

namespace {

TEST_F(Replay, LoadingHerAgainListsHerMildaOnce) {
    ASSERT_EQ(player().Load(0), 1);
    int listed = 0, active = 0;
    for (int32_t i = 0; i < g_spriteList.count; ++i)
        listed += g_spriteList.items[i] == &player().milda;
    for (int32_t i = 0; i < g_stageMap.activeCount; ++i)
        active += g_stageMap.active[i] == &player().milda;
    EXPECT_EQ(listed, 1);
    EXPECT_EQ(active, 1);
}

}  // namespace

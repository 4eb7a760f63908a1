// Replays of what she meets: hazards, coins, the checkpoint, the goal and a
// pit; and looking down from a crouch.  Each starts from standing after the
// entry at x 122.5, y 160 on the floor whose top is at y 208.
#include "tests/world_player/replay_fixture.h"
#include "world/stage/floor_limits.h"

using player_test::Replay;
using replay::Script;

namespace {

// Frames (1-based, as in the trace) whose state is `state`.
std::vector<int> FramesIn(const replay::ReplayWorld& w, uint8_t state, size_t from = 0) {
    std::vector<int> out;
    for (size_t i = from; i < w.history().size(); ++i)
        if (w.history()[i].state == state) out.push_back(w.history()[i].frame);
    return out;
}

bool Played(const replay::FrameState& f, const std::string& name) {
    for (const std::string& s : f.sounds)
        if (s == name) return true;
    return false;
}

TEST_F(Replay, ThreeHitsOneInvincibilityApartAndSheDies) {
    FlatStage();
    // A hazard on the floor (x 176 .. 192) against a wall: pushed back by the
    // first hit, she walks into it again while invincible and stays in it at
    // the wall, so the next hit comes as soon as the invincibility ends.
    world.stage.Block(22, 22, 2, 4, HIT_HAZARD);
    world.stage.Block(24, 18, 2, 8, HIT_SOLID);
    EnterAndStand();
    const size_t start = world.history().size();
    std::vector<int> hits;
    for (int k = 0; k < 400 && player().state != PLAYER_DEAD; ++k) {
        const int32_t before = player().Hearts();
        world.Frame({KEY_RIGHT, uint8_t(k == 0 ? KEY_RIGHT : 0), 0});
        if (player().Hearts() < before) hits.push_back(world.last().frame);
    }
    ASSERT_EQ(hits.size(), 3u);
    // 122 updates of invincibility counting the update of the hit.
    EXPECT_EQ(hits[1] - hits[0], 122);
    EXPECT_EQ(hits[2] - hits[1], 122);
    const auto& h = world.history();
    const auto at = [&](int frame) -> const replay::FrameState& { return h[size_t(frame) - 1]; };
    // The first from its left side: knocked back to the left, facing right.
    EXPECT_EQ(at(hits[0]).state, PLAYER_DAMAGE_AIR);
    EXPECT_EQ(at(hits[0]).speedX, -2.0);
    EXPECT_EQ(at(hits[0]).hearts, 2);
    EXPECT_TRUE(Played(at(hits[0]), "voice/miko/damage.wav"));
    // The second and third inside it, at the wall.
    EXPECT_EQ(at(hits[1]).hearts, 1);
    EXPECT_TRUE(Played(at(hits[1]), "voice/miko/damage.wav"));
    EXPECT_EQ(at(hits[2]).hearts, 0);
    EXPECT_EQ(at(hits[2]).state, PLAYER_DYING);
    // On the floor the fall ends: dead, and the miss is raised once.
    std::vector<int> misses;
    for (size_t i = start; i < h.size(); ++i)
        if (h[i].miss) misses.push_back(h[i].frame);
    ASSERT_EQ(misses.size(), 1u);
    EXPECT_EQ(misses[0], hits[2] + 1);
    EXPECT_EQ(at(misses[0]).state, PLAYER_DEAD);
    // The dead pose plays once (6 frames of 6), then she lies dizzy; the
    // down voice 65 frames into it.
    world.Run(Script().Hold(KEY_RIGHT, 150));
    const std::vector<int> piyo = FramesIn(world, PLAYER_PIYO);
    ASSERT_FALSE(piyo.empty());
    EXPECT_EQ(piyo[0], misses[0] + 36);
    for (const replay::FrameState& f : world.history())
        if (f.frame >= piyo[0]) {
            EXPECT_EQ(Played(f, "voice/miko/down.wav"), f.frame == piyo[0] + 65) << f.frame;
        }
    EXPECT_EQ(player().Hearts(), 0);
}

TEST_F(Replay, CoinsAreCountedAndTheHundredthGivesALife) {
    FlatStage();
    // Three coins at her waist height ahead of her, 16 px apart.
    for (int32_t c : {20, 22, 24}) world.stage.Pickup(c, 22, HIT_N_COIN);
    EnterAndStand();
    g_coins = 98;
    g_lives = 3;
    world.Run(Script().Hold(KEY_RIGHT, 50));
    EXPECT_EQ(g_coins, 1);
    EXPECT_EQ(g_lives, 4);
    int coinSounds = 0, lifeSounds = 0;
    for (const replay::FrameState& f : world.history()) {
        coinSounds += Played(f, "sound\\n_coin01.wav");
        lifeSounds += Played(f, "sound\\life_up01.wav");
    }
    EXPECT_EQ(coinSounds, 3);
    EXPECT_EQ(lifeSounds, 1);
    for (const Item& coin : world.stage.items) {
        EXPECT_EQ(coin.command, -2);
        EXPECT_EQ(g_stageMap.GetCell(coin.gridX, coin.gridY), nullptr);
    }
}

TEST_F(Replay, TheCheckpointIsTakenOnceAndTheRestartWalksIn) {
    FlatStage();
    world.stage.Torii(22, 20);
    EnterAndStand();
    player().SetHearts(2);
    world.Run(Script().Hold(KEY_RIGHT, 60));
    std::vector<int> touches;
    for (const replay::FrameState& f : world.history())
        if (f.checkpoint) touches.push_back(f.frame);
    ASSERT_EQ(touches.size(), 1u);
    EXPECT_EQ(g_checkpointFrame, uint32_t(touches[0]));
    EXPECT_EQ(g_checkpointObject, &world.stage.torii[0]);
    EXPECT_EQ(world.history()[size_t(touches[0]) - 1].hearts, 3);
    EXPECT_TRUE(Played(world.history()[size_t(touches[0]) - 1], "sound\\s_torii\\break01.wav"));
    // Both halves sink.
    EXPECT_GT(world.stage.torii[0].posY, 160.0);
    EXPECT_GT(world.stage.torii[1].posY, 160.0);

    // A restart at the checkpoint: she walks in from (140, 100) with three
    // hearts and nothing left of an invincibility.
    player().SetHitFlag(1);
    player().invincibleCounter = 50;
    world.Start(0, 0, true);
    EXPECT_EQ(player().state, PLAYER_WALK);
    EXPECT_EQ(player().posX, 140.0);
    EXPECT_EQ(player().posY, 100.0);
    EXPECT_EQ(player().Hearts(), 3);
    EXPECT_EQ(player().hitFlags, 0u);
    EXPECT_EQ(g_stageMap.cameraOn, 1);
    world.Run(20);
    EXPECT_EQ(player().posY, 160.0);  // she has dropped onto the floor
}

TEST_F(Replay, WalkingIntoAPitIsAMissAndTheRestartFliesIn) {
    FlatStage(0, 22);  // the floor ends at x 176
    EnterAndStand();
    int miss = 0;
    for (int k = 0; k < 120 && !miss; ++k) {
        world.Frame({KEY_RIGHT, uint8_t(k == 0 ? KEY_RIGHT : 0), 0});
        if (world.last().miss) miss = world.last().frame;
    }
    ASSERT_GT(miss, 0);
    EXPECT_GT(world.last().y, 240.0);
    EXPECT_EQ(player().state, PLAYER_DEAD);
    EXPECT_EQ(player().inList, 0);
    world.Start(0, 0);
    EXPECT_EQ(player().state, PLAYER_ENTER);
    EXPECT_EQ(player().inList, 1);
    EXPECT_EQ(player().posX, -50.0);
    world.Run(1);
    EXPECT_EQ(world.last().x, -50.0);
}

TEST_F(Replay, AtTheGoalSheWalksOnAndStandsAndTheRecordingEnds) {
    FlatStage();
    world.stage.Block(28, 20, 2, 6, HIT_GOAL);
    EnterAndStand();
    g_recording = 1;
    g_recordFrames = 0;
    g_recordBuffer.assign(4 * 1000, 0);
    int goal = 0;
    for (int k = 0; k < 100 && !goal; ++k) {
        world.Frame({KEY_RIGHT, uint8_t(k == 0 ? KEY_RIGHT : 0), 0});
        if (world.last().goal) goal = world.last().frame;
    }
    ASSERT_GT(goal, 0);
    const uint32_t recorded = g_recordFrames;
    // The script: she walks right at 1.0 whatever is held, stops at the
    // screen's right edge (x 320), stands after 150 frames.
    world.Run(Script().Hold(KEY_LEFT, 200));
    EXPECT_EQ(g_recordFrames, recorded);
    const auto& h = world.history();
    const size_t first = size_t(goal);  // the frame after the touch
    EXPECT_EQ(h[first].state, PLAYER_GOAL);
    EXPECT_EQ(h[first].speedX, 1.0);
    // One pixel a frame up to the edge.
    for (size_t i = first + 1; i < h.size() && h[i].x < 320.0; ++i)
        EXPECT_EQ(h[i].x, h[i - 1].x + 1.0) << i;
    EXPECT_EQ(player().posX, 320.0);
    EXPECT_EQ(player().speedX, 0.0);
    EXPECT_EQ(player().ani, player().AniOf(PANI_STAND, true));
    EXPECT_EQ(player().scriptStep, 3);
    EXPECT_FALSE(world.last().miss);
}

TEST_F(Replay, CrouchingStillLooksDown) {
    // A tall stage seen from y 240; the floor at row 50 (on the screen at 160,
    // high enough that the entry's fall does not move the view).
    world.stage.Create(40, 90);
    world.stage.Block(0, 50, 40, 4, HIT_SOLID);
    EnterAndStand(0, 240);
    ASSERT_EQ(player().posY, 112.0);
    ASSERT_EQ(world.last().scrollY, 240);
    world.Run(Script().Hold(KEY_DOWN, 45));
    const auto& h = world.history();
    const size_t sit = h.size() - 45;
    EXPECT_EQ(h[sit].state, PLAYER_SIT);
    // The first frame crouches; from the next the still counter counts
    // 1, 2, ...; above 30 every frame asks the view 1 px down.
    for (size_t i = 0; i < 45; ++i) {
        const int32_t asked = i >= 31 ? int32_t(i) - 30 : 0;
        EXPECT_EQ(h[sit + i].scrollY, 240 + asked) << i;
    }
    // Standing up stops it.
    world.Run(Script().Idle(3));
    EXPECT_EQ(g_stageMap.g_scrollRequest, 0.0);
    EXPECT_EQ(world.last().scrollY, h[sit + 44].scrollY);
}

}  // namespace

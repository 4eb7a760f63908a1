// The player tests without files: a player whose 100 animations are built in
// code (32 x 48 frames, rectangle 0 the body at the feet), a grid of 40 x 60
// cells and an empty display list.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "engine/sprite/sprite_list.h"
#include "platform/base/message.h"
#include "tests/platform/temp_dir.h"
#include "world/objects/hit_attr.h"
#include "world/play_globals.h"
#include "world/player/player.h"
#include "world/stage/stage_map.h"

namespace player_test {

inline constexpr IntRect kBody{9, 10, 23, 48};

// An animation of `frames` frames of 32 x 48 in a row, every frame with the
// body rectangle (and `sensors` after it).
inline AniInit MakeAni(bool right, int32_t frames = 4, uint8_t play = ANI_LOOP,
                       std::vector<std::pair<IntRect, int32_t>> sensors = {}) {
    AniInit a;
    a.rect = {0, 0, 32, 48};
    a.anchorX = 16;
    a.framesPerRow = frames;
    a.frameCount = frames;
    a.playFlags = play;
    a.faceRight = right ? 1 : 0;
    a.durations.assign(size_t(frames), 4);
    a.hitsPerFrame = 1 + int32_t(sensors.size());
    a.all_hitRect.assign(size_t(frames) * AniInit::kHitSlots, IntRect{});
    a.rectAttrs.assign(size_t(frames) * AniInit::kHitSlots, 0);
    for (int32_t f = 0; f < frames; ++f) {
        a.all_hitRect[size_t(f) * AniInit::kHitSlots] = kBody;
        a.rectAttrs[size_t(f) * AniInit::kHitSlots] = HIT_BODY;
        for (size_t k = 0; k < sensors.size(); ++k) {
            a.all_hitRect[size_t(f) * AniInit::kHitSlots + 1 + k] = sensors[k].first;
            a.rectAttrs[size_t(f) * AniInit::kHitSlots + 1 + k] = uint32_t(sensors[k].second);
        }
    }
    return a;
}

// An animation of one frame w x h with one rectangle of `attr` over it.
inline AniInit BlockAni(int32_t attr, int32_t w = 32, int32_t h = 32) {
    AniInit a;
    a.rect = {0, 0, w, h};
    a.framesPerRow = 1;
    a.frameCount = 1;
    a.playFlags = ANI_LOOP;
    a.durations.assign(1, 1);
    a.hitsPerFrame = 1;
    a.all_hitRect.assign(AniInit::kHitSlots, IntRect{});
    a.rectAttrs.assign(AniInit::kHitSlots, 0);
    a.all_hitRect[0] = {0, 0, w, h};
    a.rectAttrs[0] = uint32_t(attr);
    return a;
}

// Every animation of the player as MakeAni makes it; the one-shot poses end
// after their frames.
inline void GiveAnimations(Player& p) {
    for (int32_t pair = 0; pair < PANI_PAIRS; ++pair) {
        const bool once = pair == PANI_PUTATTACK || pair == PANI_PUTATTACK_U ||
                          pair == PANI_PUTATTACK_D || pair == PANI_SKYPUTATTACK ||
                          pair == PANI_SKYPUTATTACK_D || pair == PANI_DEAD || pair == PANI_REPUT;
        for (bool right : {true, false})
            *p.AniOf(pair, right) = MakeAni(right, once ? 5 : 4, once ? ANI_REPORTEND : ANI_LOOP);
    }
}

class PlayerTest : public TempDirTest {
public:
    void SetUp() override {
        TempDirTest::SetUp();
        g_spriteList.Init();
        g_stageMap.Init();
        ASSERT_EQ(g_stageMap.SetSize(40, 60), 1);
        ResetGlobals();
    }
    void TearDown() override {
        g_spriteList.Init();
        g_stageMap.ClearActive();
        g_stageMap.Clear();
        g_player = nullptr;
        ResetGlobals();
        TempDirTest::TearDown();
    }

    static void ResetGlobals() {
        g_pause = g_miss = g_goal = g_checkpoint = 0;
        g_checkpointObject = nullptr;
        g_coins = g_ribbons = 0;
        g_lives = 3;
        g_frameCount = 0;
        g_playbackMode = 0;
        g_recording = 0;
        g_recordBuffer.clear();
        g_recordFrames = 0;
        g_playSaveFrame = 36000;
        g_playbackBuffer.clear();
        g_playbackBuffer2.clear();
        g_playbackFrames = g_playbackPos = 0;
        g_config = {};
    }

    // A player as Init makes her, with code-made animations, standing at
    // (x, y) facing right on a floor at her feet (as the last contact pass
    // left it), listed.
    Player& MakePlayer(double px = 100.0, double py = 100.0) {
        Player& p = players.emplace_back();
        EXPECT_EQ(p.Init(Player::kZOrder, Player::kFlags), 1);
        GiveAnimations(p);
        p.milda.Init(0, 0, 155, SP_COLORKEY | SP_ANIMATE | SP_MOVE | SP_HITRECT);
        p.milda.Load(&p);
        p.SetAni(p.AniOf(PANI_STAND, true));
        p.SetState(PLAYER_STAND);
        p.posX = px;
        p.posY = py;
        p.x = int32_t(px);
        p.y = int32_t(py);
        p.maxY = p.y + player_test::kBody.bottom;
        g_spriteList.Add(&p);
        g_stageMap.SetPlayer(&p);
        return p;
    }

    // A listed block at (x, y) with one rectangle of `attr`.
    Sprite& AddBlock(double bx, double by, int32_t attr, int32_t w = 32, int32_t h = 32) {
        AniInit& a = anis.emplace_back(BlockAni(attr, w, h));
        Sprite& b = blocks.emplace_back();
        b.Create(0, 0, 140, SP_MOVE | SP_HITRECT);
        b.SetAni(&a);
        b.posX = bx;
        b.posY = by;
        b.killOffscreen = 0;
        g_spriteList.Add(&b);
        return b;
    }

    std::deque<Player> players;
    std::deque<AniInit> anis;
    std::deque<Sprite> blocks;
    platform::RecordingMessages messages;
};

}  // namespace player_test

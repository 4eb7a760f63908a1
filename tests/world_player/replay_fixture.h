// Replays of the player on a small stage: the default data set written into
// a folder of the test's own, a headless screen, the null sound output, a
// fixed random seed, and the world of the replay harness.
#pragma once

#include "engine/sound/sound_device.h"
#include "platform/audio/audio_output.h"
#include "platform/base/random.h"
#include "tests/world_effects/support.h"
#include "tests/world_replay/replay_world.h"
#include "world/play_globals.h"
#include "world/stage/stage_map.h"

namespace player_test {

class Replay : public effects_test::OnScreen {
protected:
    void SetUp() override {
        OnScreen::SetUp();
        platform::UseNullAudio(true);
        ASSERT_EQ(InitDirectSound(1, 22050, 16), 1);
        platform::SeedRandom(1);
        g_config = {};
        g_pause = g_miss = g_goal = g_checkpoint = 0;
        g_coins = g_ribbons = 0;
        g_lives = 3;
        g_frameCount = g_checkpointFrame = 0;
        g_recording = 0;
        g_playbackMode = 0;
        g_recordBuffer.clear();
        g_recordFrames = 0;
        g_playSaveFrame = 36000;
        ASSERT_EQ(world.Load(), 1);
        EXPECT_TRUE(boxes.texts().empty());
    }
    void TearDown() override {
        world.Release();
        g_playbackMode = 0;
        g_recording = 0;
        ReleaseDirectSound();
        OnScreen::TearDown();
    }

    // A stage one screen wide and tall (40 x 30 cells) with a floor at row
    // 26 (its top at y 208) from column `from` to column `to` (exclusive).
    void FlatStage(int32_t from = 0, int32_t to = 40) {
        world.stage.Create(40, 30);
        world.stage.Block(from, 26, to - from, 4, HIT_SOLID);
    }

    // Runs the entry to its end; the frames it took.
    int EnterAndStand(int32_t left = 0, int32_t top = 0) {
        world.Start(left, top);
        for (int i = 1; i <= 200; ++i) {
            world.Frame({});
            if (world.player.state == PLAYER_STAND) return i;
        }
        return -1;
    }

    Player& player() { return world.player; }

    replay::ReplayWorld world;
};

}  // namespace player_test

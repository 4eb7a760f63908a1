// A recording played back moves her exactly as the live play did, also
// when the live play paused.
#include "platform/base/random.h"
#include "tests/world_player/replay_fixture.h"

using player_test::Replay;
using replay::Script;

namespace {

class RecordReplay : public Replay {
protected:
    // The stage of both runs: a floor with a pit, a one-way floor, ice, a
    // hazard and coins.
    void BuildStage() {
        world.stage.Create(40, 30);
        world.stage.Block(0, 26, 30, 4, HIT_SOLID);
        world.stage.Block(30, 26, 6, 4, HIT_ICE);
        world.stage.Block(20, 18, 10, 1, HIT_ONEWAY);
        world.stage.Block(26, 24, 1, 2, HIT_HAZARD);
        for (int32_t c : {18, 20, 22}) world.stage.Pickup(c, 22, HIT_N_COIN);
    }
    // A fresh world with the same seed.
    void Restart() {
        world.Release();
        ASSERT_EQ(world.Load(), 1);
        platform::SeedRandom(1);
        g_frameCount = 0;
        g_coins = 0;
        g_lives = 3;
        BuildStage();
        world.Start(0, 0);
    }
    // The line of a frame without its number.
    static std::string Line(replay::FrameState s) {
        s.frame = 0;
        return replay::ReplayWorld::TraceLine(s);
    }
};

TEST_F(RecordReplay, PlaybackOfTheRecordingGivesTheSameFrames) {
    Restart();
    g_recording = 1;
    g_recordFrames = 0;
    g_recordBuffer.assign(4 * 2000, 0);
    // Walk, pause while walking, go on, jump onto the one-way floor, run,
    // turn, crouch; the pause key pressed twice more in the middle.
    Script script;
    script.Idle(85)
        .Hold(KEY_RIGHT, 20)
        .Hold(KEY_RIGHT | KEY_D, 1)
        .Hold(KEY_RIGHT, 12)
        .Hold(KEY_RIGHT | KEY_D, 1)
        .Hold(KEY_RIGHT | KEY_C, 30)
        .Hold(KEY_LEFT, 25)
        .Hold(KEY_DOWN, 10)
        .Hold(KEY_D, 1)
        .Idle(3)
        .Hold(KEY_D, 1)
        .Hold(KEY_RIGHT, 60);
    world.Run(script);
    std::vector<std::string> live;
    for (const replay::FrameState& f : world.history()) live.push_back(Line(f));
    // The frame that starts a pause and the paused ones are not stored: the
    // first pause lasts 1 + 12 frames, the second 1 + 3.
    const uint32_t frames = g_recordFrames;
    EXPECT_EQ(world.history().size() - frames, 13u + 4u);
    std::vector<uint8_t> record(g_recordBuffer.begin(), g_recordBuffer.begin() + 4 * frames);
    g_recording = 0;

    // The live lines without the frames that did not run.
    std::vector<std::string> ran;
    {
        bool pausedNow = false;
        const auto& all = script.frames();
        for (size_t i = 0; i < all.size(); ++i) {
            const bool pausePress = (all[i].pressed & KEY_D) != 0;
            if (pausePress && !pausedNow) {
                pausedNow = true;
                continue;  // starts the pause
            }
            if (pausedNow && !pausePress) continue;  // paused
            if (pausePress) pausedNow = false;       // ends it: runs
            ran.push_back(live[i]);
        }
    }
    ASSERT_EQ(ran.size(), frames);

    Restart();
    g_playbackMode = 1;
    g_playbackBuffer = record;
    g_playbackFrames = frames;
    g_playbackPos = 0;
    for (uint32_t i = 0; i < frames; ++i) {
        world.Frame({});
        ASSERT_EQ(Line(world.last()), ran[i]) << "frame " << i;
        ASSERT_EQ(g_pause, 0);
    }
}

}  // namespace

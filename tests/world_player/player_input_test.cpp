// The input step: recording, playback, the pause and the key display.
#include <cstring>

#include "tests/world_player/support.h"

using player_test::PlayerTest;

namespace {

class PlayerInput : public PlayerTest {
protected:
    // Frames stored so far, as {held, pressed, released}.
    static std::vector<std::array<uint8_t, 3>> Recorded() {
        std::vector<std::array<uint8_t, 3>> out;
        for (uint32_t i = 0; i < g_recordFrames; ++i) {
            const uint8_t* f = g_recordBuffer.data() + 4 * i;
            EXPECT_EQ(f[3], 0);
            out.push_back({f[0], f[1], f[2]});
        }
        return out;
    }
    static void StartRecording(uint32_t frames) {
        g_recording = 1;
        g_recordFrames = 0;
        g_playSaveFrame = frames;
        g_recordBuffer.assign(size_t(frames) * 4, 0xEE);
    }
};

TEST_F(PlayerInput, APauseIsNotRecordedAsAFrameThatRan) {
    Player& p = MakePlayer();
    StartRecording(16);
    // Each frame: the bytes, then whether the game is paused after it and
    // whether her handler ran (the walk starts in the first frame that runs
    // with right held).
    struct Row {
        uint8_t held, pressed, released;
        uint8_t pausedAfter;
        bool recorded;
    };
    const Row rows[] = {
        {0x00, 0x00, 0x00, 0, true},
        {0x80, 0x80, 0x00, 1, false},  // starts the pause: moves nothing, not stored
        {0x00, 0x00, 0x80, 1, false},  // paused
        {0x08, 0x08, 0x00, 1, false},  // paused: right is ignored
        {0x88, 0x80, 0x00, 0, true},   // ends the pause: runs and is stored
        {0x08, 0x00, 0x80, 0, true},
    };
    std::vector<std::array<uint8_t, 3>> expected;
    for (const Row& r : rows) {
        p.KeyInput(r.held, r.pressed, r.released);
        EXPECT_EQ(g_pause, r.pausedAfter);
        if (r.recorded) expected.push_back({r.held, r.pressed, r.released});
    }
    EXPECT_EQ(Recorded(), expected);
    // Right first reached a handler in the frame that ended the pause.
    EXPECT_EQ(p.state, PLAYER_WALK);
    EXPECT_EQ(p.speedX, 0.1 + 0.1);
}

TEST_F(PlayerInput, RecordingStopsAtItsCapacityAndAtTheGoal) {
    Player& p = MakePlayer();
    StartRecording(3);
    for (int i = 0; i < 5; ++i) p.KeyInput(uint8_t(i), 0, 0);
    EXPECT_EQ(g_recordFrames, 3u);
    EXPECT_EQ(g_recordBuffer[8], 2);

    StartRecording(8);
    p.SetState(PLAYER_GOAL);
    p.KeyInput(1, 1, 0);
    p.SetState(PLAYER_COMPLETE);
    p.KeyInput(1, 0, 0);
    EXPECT_EQ(g_recordFrames, 0u);
    // A buffer smaller than the capacity is never written past.
    p.SetState(PLAYER_STAND);
    g_recordBuffer.assign(4, 0);
    for (int i = 0; i < 4; ++i) p.KeyInput(0, 0, 0);
    EXPECT_EQ(g_recordFrames, 1u);
}

TEST_F(PlayerInput, ThePauseKeyWorksOnlyWhereItMay) {
    Player& p = MakePlayer();
    for (uint8_t s : {uint8_t(PLAYER_DEAD), uint8_t(PLAYER_PIYO), uint8_t(PLAYER_COMPLETE),
                      uint8_t(PLAYER_PISU), uint8_t(PLAYER_HPISU), uint8_t(PLAYER_ENTER),
                      uint8_t(PLAYER_GOAL)}) {
        p.state = s;
        p.KeyInput(0x80, 0x80, 0);
        EXPECT_EQ(g_pause, 0) << int(s);
    }
    // Paused, the key unpauses in any state below 200 ...
    p.state = PLAYER_PIYO;
    g_pause = 1;
    p.KeyInput(0x80, 0x80, 0);
    EXPECT_EQ(g_pause, 0);
    // ... but not in the scripts.
    p.state = PLAYER_GOAL;
    g_pause = 1;
    p.KeyInput(0x80, 0x80, 0);
    EXPECT_EQ(g_pause, 1);
}

TEST_F(PlayerInput, PlaybackTakesTheRecordsBytesAndNeverPauses) {
    Player& p = MakePlayer();
    g_playbackMode = 1;
    g_playbackBuffer = {0x08, 0x88, 0x00, 0, 0x88, 0x80, 0x00, 0};
    g_playbackFrames = 2;
    p.KeyInput(0, 0, 0);
    EXPECT_EQ(p.held, 0x08);
    EXPECT_EQ(p.pressed, 0x08);
    EXPECT_EQ(g_pause, 0);
    p.KeyInput(0, 0, 0);
    EXPECT_EQ(p.pressed, 0x00);
    EXPECT_EQ(g_pause, 0);
    EXPECT_EQ(g_playbackPos, 2u);
    // After the end the bytes given are used.
    p.KeyInput(0x04, 0x04, 0);
    EXPECT_EQ(p.held, 0x04);
    EXPECT_EQ(g_playbackPos, 2u);
}

TEST_F(PlayerInput, ALongRecordForcesHerPositionWhereItDiffers) {
    Player& p = MakePlayer(100.75, 60.5);
    auto frame = [](int32_t fx, int32_t fy) {
        std::vector<uint8_t> f(16, 0);
        std::memcpy(f.data() + 4, &fx, 4);
        std::memcpy(f.data() + 8, &fy, 4);
        return f;
    };
    g_playbackMode = 2;
    for (const auto& f : {frame(100, 61), frame(-5000000, 2000000000)})
        g_playbackBuffer2.insert(g_playbackBuffer2.end(), f.begin(), f.end());
    g_playbackFrames = 2;
    p.KeyInput(0, 0, 0);
    // x agreed with her integer x: the fraction stays; y did not.
    EXPECT_EQ(p.posX, 100.75);
    EXPECT_EQ(p.posY, 61.0);
    EXPECT_EQ(p.y, 61);
    // Values no stage can have are held to a range.
    p.KeyInput(0, 0, 0);
    EXPECT_EQ(p.x, -32768);
    EXPECT_EQ(p.y, 32768);
    EXPECT_EQ(p.posY, 32768.0);
}

}  // namespace

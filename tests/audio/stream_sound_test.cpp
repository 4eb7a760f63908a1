// Streamed music through a two-second buffer, refilled half by half as the
// mixer reaches the notifications: the samples must loop over the data chunk
// without a gap, whatever the length of the data.
#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/sound/stream_sound.h"
#include "tests/audio/sound_fixture.h"

namespace {

using namespace sound_test;
using Samples = std::vector<int16_t>;

int16_t Pattern(size_t i) {
    return int16_t(int(i % 30011) - 15000);
}

class StreamSoundTest : public SoundTest {
protected:
    // Mixes `frames` frames in pieces, refilling after each as the game's
    // refill thread would.
    Samples Play(StreamSound& stream, size_t frames, size_t piece = 441) {
        Samples out;
        while (out.size() < frames) {
            Samples part = Render(std::min(piece, frames - out.size()));
            out.insert(out.end(), part.begin(), part.end());
            stream.Service();
        }
        return out;
    }
};

TEST_F(StreamSoundTest, LoopsOverTheDataWithoutAGap) {
    // 3 s and 2 s end exactly on a refill (the read size is one second);
    // 2.5 s and 0.7 s do not.
    for (size_t frames : {66150u, 44100u, 55125u, 15435u}) {
        WaveSpec layout;
        PutChunk(layout.trailing, "LIST", Bytes(64, 0x7F));  // never played
        WriteFile("music.wav", Wave(Samples16(frames, Pattern), layout));
        StreamSound stream;
        ASSERT_EQ(stream.Open("music.wav", 2), 1);
        EXPECT_EQ(stream.bufferBytes, 22050u * 2 * 2);
        EXPECT_EQ(stream.dataStart, 44u);
        ASSERT_EQ(stream.Start(), 1);
        Samples out = Play(stream, 22050 * 8);
        size_t bad = 0;
        for (size_t t = 0; t < out.size() && bad < 5; ++t) {
            if (out[t] != Pattern(t % frames)) {
                ADD_FAILURE() << frames << " frames: sample " << t << " is " << out[t] << ", not "
                              << Pattern(t % frames);
                ++bad;
            }
        }
        stream.Close();
    }
}

TEST_F(StreamSoundTest, RewindThenStartPlaysFromTheBeginning) {
    // Both halves and one refill have read 66150 of the 100000 frames when it
    // rewinds: the file is mid-data, not at its end.
    WriteFile("music.wav", Wave(Samples16(100000, Pattern)));
    StreamSound stream;
    ASSERT_EQ(stream.Open("music.wav", 2), 1);
    ASSERT_EQ(stream.Start(), 1);
    Play(stream, 30000);
    stream.Rewind();
    EXPECT_EQ(Render(4), (Samples{0, 0, 0, 0}));
    ASSERT_EQ(stream.Start(), 1);
    Samples out = Play(stream, 50000);
    for (size_t t = 0; t < out.size(); t += 997) ASSERT_EQ(out[t], Pattern(t)) << t;
}

TEST_F(StreamSoundTest, EightBitStreamsFillWithSilenceWhenTheDataIsEmpty) {
    WaveSpec layout;
    layout.bits = 8;
    WriteFile("empty.wav", Wave({}, layout));
    StreamSound stream;
    ASSERT_EQ(stream.Open("empty.wav", 1), 1);
    ASSERT_EQ(stream.Start(), 1);
    Samples out = Play(stream, 30000);
    EXPECT_EQ(out, Samples(30000, 0));
}

TEST_F(StreamSoundTest, StreamThatFailedToOpenIsNeverPlayed) {
    StreamSound stream;
    EXPECT_EQ(stream.Open("missing.wav", 2), 0);
    EXPECT_EQ(stream.Start(), 1);
    stream.Rewind();
    stream.Close();
    EXPECT_EQ(Render(2), (Samples{0, 0}));
}

TEST_F(StreamSoundTest, StartWhilePlayingChangesNothing) {
    WriteFile("music.wav", Wave(Samples16(30000, Pattern)));
    StreamSound stream;
    ASSERT_EQ(stream.Open("music.wav", 2), 1);
    ASSERT_EQ(stream.Start(), 1);
    Samples first = Play(stream, 100);
    ASSERT_EQ(stream.Start(), 1);
    Samples next = Play(stream, 100);
    EXPECT_EQ(next.front(), Pattern(100));
}

// The system output runs the refill thread; Rewind and Close wait for it.
class StreamSoundThread : public TempDirTest {};

TEST_F(StreamSoundThread, RewindAndCloseWaitForTheRefillThread) {
    platform::RecordingMessages messages;
    platform::UseNullAudio(false);
    setenv("SDL_AUDIODRIVER", "dummy", 1);  // SDL's silent driver, with its own thread
    if (InitDirectSound(1, 22050, 16) != 1) GTEST_SKIP() << "no sound output here";
    WriteFile("music.wav", Wave(Samples16(22050, Pattern)));
    {
        StreamSound stream;
        ASSERT_EQ(stream.Open("music.wav", 2), 1);
        for (int i = 0; i < 3; ++i) {
            ASSERT_EQ(stream.Start(), 1);
            EXPECT_TRUE(stream.thread.joinable());
            stream.Rewind();
            EXPECT_FALSE(stream.thread.joinable());
        }
        ASSERT_EQ(stream.Start(), 1);
        stream.Close();
        EXPECT_FALSE(stream.thread.joinable());
    }
    ReleaseDirectSound();
}

TEST_F(StreamSoundThread, RefillsWhilePlayingThenRewindAndCloseMidway) {
    platform::RecordingMessages messages;
    platform::UseNullAudio(false);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (InitDirectSound(1, 22050, 16) != 1) GTEST_SKIP() << "no sound output here";
    // 192 kHz with a one-second buffer: each half is 96000 frames, mixed in
    // about half a second of the output's 22050 Hz.
    WaveSpec layout;
    layout.rate = 192000;
    WriteFile("music.wav", Wave(Samples16(150000, Pattern), layout));
    StreamSound stream;
    ASSERT_EQ(stream.Open("music.wav", 1), 1);
    const uint32_t half = stream.bufferBytes / 2;
    ASSERT_EQ(stream.Start(), 1);
    // Wait (however long it takes) until the play position has passed the
    // half and come round again: both notifications have woken the thread.
    // The bound only keeps a device that never plays from hanging the run.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    bool pastHalf = false;
    for (;;) {
        uint32_t position = stream.buffer->Position();
        if (position >= half) pastHalf = true;
        if (pastHalf && position < half) break;
        ASSERT_LT(std::chrono::steady_clock::now(), giveUp) << "the output does not play";
        std::this_thread::yield();
    }
    stream.Rewind();
    EXPECT_FALSE(stream.thread.joinable());
    EXPECT_EQ(stream.buffer->Position(), 0u);
    ASSERT_EQ(stream.Start(), 1);
    stream.Close();
    EXPECT_FALSE(stream.thread.joinable());
    EXPECT_TRUE(messages.messages().empty());
    ReleaseDirectSound();
}

}  // namespace

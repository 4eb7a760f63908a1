// Music rendered offline through the synthesiser into the null output: a
// looping segment must not fall silent at its loop point, and the same
// piece renders the same samples every time.  Skipped without a SoundFont.
#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/sound/midi_player.h"
#include "engine/sound/music_segment.h"
#include "platform/midi/periodic_timer.h"
#include "platform/midi/synth.h"
#include "tests/audio/sound_fixture.h"

namespace {

using namespace sound_test;

// An organ chord held for one second (960 ticks at 480 a quarter).
Bytes OrganChord() {
    // At 500000 microseconds a quarter, 960 ticks last one second. Only the first note-off carries
    // that delta; the others follow at 0, so the chord ends together, right at the end of the
    // track.
    return Smf(480, {Cat({Tempo(0, 500000), Ev(0, {0xC0, 19}), Ev(0, {0x90, 60, 90}),
                          Ev(0, {0x90, 64, 90}), Ev(0, {0x90, 67, 90}), Ev(960, {0x80, 60, 0}),
                          Ev(0, {0x80, 64, 0}), Ev(0, {0x80, 67, 0}), EndOfTrack(0)})});
}

// Root mean square, the loudness of a stretch. The count must not be zero and the range must lie
// within the samples.
double Rms(const std::vector<int16_t>& samples, size_t from, size_t count) {
    double sum = 0;
    for (size_t i = from; i < from + count; ++i) sum += double(samples[i]) * samples[i];
    return std::sqrt(sum / double(count));
}

class SynthTest : public SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        // Skipping here leaves out the test body, but gtest still runs TearDown, so
        // ReleaseDirectMusic is also called when InitDirectMusic was not.
        if (platform::FindSoundFont("").empty()) GTEST_SKIP() << "no General MIDI SoundFont";
        ASSERT_EQ(InitDirectMusic(), 1);
        ASSERT_TRUE(platform::SynthReady());
    }
    void TearDown() override {
        // The music goes first, while the output it renders into is still open.
        ReleaseDirectMusic();
        SoundTest::TearDown();
    }

    // 20 ms of sequencer time, then 20 ms of sound, `steps` times.
    std::vector<int16_t> RenderSteps(int steps) {
        std::vector<int16_t> out;
        for (int i = 0; i < steps; ++i) {
            timers.Advance(20);
            // 441 frames at 22050 Hz are 20 ms, which keeps the sound in step with the timers.
            std::vector<int16_t> part = Render(441);
            out.insert(out.end(), part.begin(), part.end());
        }
        return out;
    }

    // Sequencer time moves only through Advance, so rendering does not depend on the machine's
    // speed.
    platform::ManualTimers timers;
};

TEST_F(SynthTest, LoopingSegmentHasNoGapAtItsLoopPoint) {
    MusicSegment segment;
    ASSERT_EQ(segment.LoadData(OrganChord(), "chord.mid", 0, 0, -1), 1);
    segment.Play();
    std::vector<int16_t> out = RenderSteps(160);  // 3.2 s
    segment.Stop();
    const size_t window = 110;  // 5 ms
    std::vector<double> levels;
    // Starts 100 ms in, past the onset of the chord, and drops an incomplete window at the end.
    for (size_t at = 2205; at + window <= out.size(); at += window) {
        levels.push_back(Rms(out, at, window));
    }
    std::vector<double> sorted = levels;
    std::sort(sorted.begin(), sorted.end());
    // A few silent windows hardly move the median, so it stands for the normal level; a single one
    // is enough to pull the minimum below the limit.
    double median = sorted[sorted.size() / 2];
    ASSERT_GT(median, 300.0) << "the chord is not sounding";
    double quietest = sorted.front();
    EXPECT_GT(quietest, median * 0.4) << "a silent stretch (the loops are at 1 s and 2 s)";
}

TEST_F(SynthTest, SamePieceRendersTheSameSamples) {
    std::vector<int16_t> takes[2];
    for (std::vector<int16_t>& take : takes) {
        // Starting the music system afresh keeps notes still ringing from one take out of the
        // next.
        ReleaseDirectMusic();
        ASSERT_EQ(InitDirectMusic(), 1);
        MidiPlayer player;
        ASSERT_EQ(player.LoadData(OrganChord(), "chord.mid"), 1);
        player.Play();
        take = RenderSteps(30);
        player.Close();
    }
    // Two silent takes would also be equal, so the first must be audible.
    EXPECT_GT(Rms(takes[0], 0, takes[0].size()), 300.0);
    EXPECT_TRUE(takes[0] == takes[1]);
}

TEST_F(SynthTest, ReleasingTheMusicSystemSilencesIt) {
    MidiPlayer player;
    ASSERT_EQ(player.LoadData(OrganChord(), "chord.mid"), 1);
    player.Play();
    // After 100 ms the chord is still held, so the release happens in mid-note with the player
    // running.
    RenderSteps(5);
    ReleaseDirectMusic();
    timers.Advance(20);
    std::vector<int16_t> out = Render(441);
    EXPECT_EQ(out, std::vector<int16_t>(441, 0));
    player.Close();
}

}  // namespace

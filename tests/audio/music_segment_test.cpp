// Segments: silent ones, the loop window with its repeats, the start point,
// one segment at a time, and the music system without a SoundFont.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/sound/music_segment.h"
#include "platform/base/message.h"
#include "platform/midi/midi_port.h"
#include "platform/midi/periodic_timer.h"
#include "platform/midi/synth.h"
#include "tests/audio/sound_files.h"
#include "tests/platform/temp_dir.h"

namespace {

using namespace sound_test;

// A short message split into its parts. Program changes fit as well: the program number stands in
// key, and velocity is 0.
struct Note {
    uint32_t time;
    uint8_t status, key, velocity;
    bool operator==(const Note&) const = default;
};

// The status is printed in hex and the rest in decimal, for example "499:80,60,0".
std::ostream& operator<<(std::ostream& os, const Note& n) {
    return os << n.time << ":" << std::hex << int(n.status) << std::dec << "," << int(n.key) << ","
              << int(n.velocity);
}

// One quarter note (480 ticks: 500 ms), then the end of the track.
Bytes OneNote() {
    return Smf(480, {Cat({Ev(0, {0x90, 60, 100}), Ev(480, {0x80, 60, 0}), EndOfTrack(0)})});
}

class MusicSegmentTest : public TempDirTest {
protected:
    // The segment is left running, so that a test can still ask whether it is playing or stop it
    // itself. The clock is set before each tick to stamp its messages with the right millisecond.
    std::vector<Note> Run(MusicSegment& segment, uint32_t ms) {
        segment.Play();
        for (uint32_t t = 0; t < ms; ++t) {
            recording.SetTime(t);
            timers.Advance(1);
        }
        return Notes();
    }
    std::vector<Note> Notes() const {
        std::vector<Note> notes;
        for (const platform::RecordedMidi& m : recording.ShortMessages()) {
            // Reads three bytes whatever the status, which relies on the port getting every short
            // message padded to three.
            notes.push_back({m.time, m.bytes[0], m.bytes[1], m.bytes[2]});
        }
        return notes;
    }

    // Segments are local to the tests, so they are gone before these fixture members are
    // destroyed.
    platform::ManualTimers timers;
    platform::RecordingMidi recording;
    platform::RecordingMessages messages;
};

// A silent segment loads with success, yet playing it may neither open a port nor start a timer.
// The ten milliseconds would let a timer started by mistake do its work.
TEST_F(MusicSegmentTest, SilentSegmentIgnoresPlayStopAndUnload) {
    MusicSegment segment;
    EXPECT_EQ(segment.Load("", 0, 0, -1), 1);
    EXPECT_EQ(segment.silent, 1);
    segment.Play();
    timers.Advance(10);
    segment.Stop();
    segment.Unload();
    EXPECT_EQ(recording.portsOpened(), 0);
    EXPECT_EQ(timers.running(), 0);
}

TEST_F(MusicSegmentTest, MissingFileIsNamed) {
    MusicSegment segment;
    EXPECT_EQ(segment.Load("music\\none.mid", 0, 0, -1), 0);
    // The message repeats the name as it was passed in, backslash included. Playing after the
    // failed load must do nothing.
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"music\\none.midが見つかりません。"});
    segment.Play();
    EXPECT_EQ(recording.portsOpened(), 0);
}

TEST_F(MusicSegmentTest, EndlessRepeatsLoopAtOnceWithoutAGap) {
    WriteFile("loop.mid", OneNote());
    MusicSegment segment;
    ASSERT_EQ(segment.Load("loop.mid", 0, 0, -1), 1);
    EXPECT_EQ(segment.length(), 480u);
    // The loop ends at tick 479, reached in the 499th millisecond: the note
    // is taken off and struck again in the same millisecond.
    EXPECT_EQ(Run(segment, 1200), (std::vector<Note>{{0, 0x90, 60, 100},
                                                     {499, 0x80, 60, 0},
                                                     {499, 0x90, 60, 100},
                                                     {998, 0x80, 60, 0},
                                                     {998, 0x90, 60, 100}}));
    EXPECT_TRUE(segment.playing());
}

// Repeats are counted on top of the first pass. With 2, the turns at 499 and 998 use them up; the
// last pass then runs past tick 479 to the note-off at tick 480, 998 + 500 = 1498. With 0 there is
// no turn at all, and the note ends at 500.
TEST_F(MusicSegmentTest, RepeatsCountTheExtraPassesThenThePiecePlaysToItsEnd) {
    struct Case {
        int32_t repeats;
        std::vector<Note> notes;
    };
    const Case cases[] = {
        {0, {{0, 0x90, 60, 100}, {500, 0x80, 60, 0}}},
        {2,
         {{0, 0x90, 60, 100},
          {499, 0x80, 60, 0},
          {499, 0x90, 60, 100},
          {998, 0x80, 60, 0},
          {998, 0x90, 60, 100},
          {1498, 0x80, 60, 0}}},
    };
    for (const Case& c : cases) {
        recording.clear();
        MusicSegment segment;
        ASSERT_EQ(segment.LoadData(OneNote(), "x.mid", 0, 0, c.repeats), 1);
        // The run is much longer than either case needs, to show that nothing follows the last
        // note.
        EXPECT_EQ(Run(segment, 2500), c.notes) << c.repeats;
        EXPECT_FALSE(segment.playing());
        segment.Unload();
    }
}

TEST_F(MusicSegmentTest, StartPointSkipsTheNotesBeforeItButKeepsTheSettings) {
    Bytes file = Smf(480, {Cat({Ev(0, {0xC0, 19}), Ev(0, {0x90, 60, 100}), Ev(480, {0x80, 60, 0}),
                                Ev(0, {0x90, 62, 100}), Ev(480, {0x80, 62, 0}), EndOfTrack(0)})});
    MusicSegment segment;
    // The program change before tick 480 is sent at time 0, so the instrument is right, while both
    // events of note 60 are left out. Note 62 starts on the start point itself and is played; its
    // end, 480 ticks on, comes at 500 ms.
    ASSERT_EQ(segment.LoadData(file, "x.mid", 480, 0, 0), 1);
    EXPECT_EQ(Run(segment, 700),
              (std::vector<Note>{{0, 0xC0, 19, 0}, {0, 0x90, 62, 100}, {500, 0x80, 62, 0}}));
}

TEST_F(MusicSegmentTest, TheLoopRunsFromTheStartPointToTheEndMargin) {
    // Two quarters, one note each (60, then 62), endless repeats.  Either
    // window is 480 ticks long: its end (479 ticks on) is reached in the 499th
    // millisecond, and every pass plays the one note of the window.
    struct Case {
        const char* what;
        int32_t start, endMargin;
        uint8_t key;
    } cases[] = {
        {"a margin of 480 loops over the first quarter", 0, 480, 60},
        {"a start at 480 goes back to the second quarter", 480, 0, 62},
    };
    const Bytes file =
        Smf(480, {Cat({Ev(0, {0x90, 60, 100}), Ev(480, {0x80, 60, 0}), Ev(0, {0x90, 62, 100}),
                       Ev(480, {0x80, 62, 0}), EndOfTrack(0)})});
    for (const Case& c : cases) {
        recording.clear();
        MusicSegment segment;
        ASSERT_EQ(segment.LoadData(file, "x.mid", c.start, c.endMargin, -1), 1);
        // The length is that of the whole piece, two quarters, and does not shrink with the
        // window.
        EXPECT_EQ(segment.length(), 960u);
        // The window closes one tick before the note's own note-off, so the one at 499 comes from
        // the turn of the loop. Without it the note would be struck twice and never released.
        EXPECT_EQ(Run(segment, 1200), (std::vector<Note>{{0, 0x90, c.key, 100},
                                                         {499, 0x80, c.key, 0},
                                                         {499, 0x90, c.key, 100},
                                                         {998, 0x80, c.key, 0},
                                                         {998, 0x90, c.key, 100}}))
            << c.what;
        segment.Unload();
    }
}

TEST_F(MusicSegmentTest, PlayingAnotherSegmentStopsTheFirst) {
    MusicSegment first, second;
    ASSERT_EQ(first.LoadData(OneNote(), "a.mid", 0, 0, -1), 1);
    ASSERT_EQ(second.LoadData(OneNote(), "b.mid", 0, 0, -1), 1);
    first.Play();
    timers.Advance(10);
    second.Play();
    EXPECT_FALSE(first.playing());
    EXPECT_TRUE(second.playing());
    // One timer, not two: starting the second segment has also ended the ticks of the first.
    EXPECT_EQ(timers.running(), 1);
    second.Stop();
    EXPECT_EQ(timers.running(), 0);
}

TEST_F(MusicSegmentTest, StopTakesTheSoundingNotesOff) {
    MusicSegment segment;
    ASSERT_EQ(segment.LoadData(OneNote(), "x.mid", 0, 0, -1), 1);
    Run(segment, 100);
    segment.Stop();
    // The last tick ran at millisecond 99 and the clock has not moved since, so the note-off sent
    // by Stop() carries that time. It comes before the reset, which is the last message.
    EXPECT_EQ(Notes(), (std::vector<Note>{{0, 0x90, 60, 100}, {99, 0x80, 60, 0}}));
    EXPECT_EQ(recording.messages().back().kind, platform::RecordedMidi::kReset);
}

TEST_F(MusicSegmentTest, PieceTooShortForItsWindowRepeatsWhole) {
    // Both events and the end of the track lie at tick 0, so the length is 0 and a loop end one
    // tick earlier cannot exist. The piece starts over every millisecond instead, and two messages
    // in each of 3 ms make 6.
    Bytes file = Smf(480, {Cat({Ev(0, {0x90, 60, 100}), Ev(0, {0x80, 60, 0}), EndOfTrack(0)})});
    MusicSegment segment;
    ASSERT_EQ(segment.LoadData(file, "x.mid", 0, 0, -1), 1);
    EXPECT_EQ(segment.length(), 0u);
    std::vector<Note> notes = Run(segment, 3);
    EXPECT_EQ(notes.size(), 6u);
}

TEST_F(MusicSegmentTest, WithoutSoundFontTheMusicSystemSaysSoOnceAndStaysSilent) {
    // The search places outlive a test, so they are saved here and put back at the end for the
    // tests that follow.
    std::vector<std::string> places = platform::SoundFontPlaces();
    platform::SetSoundFontPlaces({});
    // A missing SoundFont is no failure: the call still returns 1 and only the synthesizer stays
    // unready. The second start, after a release, must not repeat the message.
    EXPECT_EQ(InitDirectMusic(), 1);
    EXPECT_FALSE(platform::SynthReady());
    ASSERT_EQ(messages.texts().size(), 1u);
    EXPECT_NE(messages.texts()[0].find("SoundFont"), std::string::npos);
    ReleaseDirectMusic();
    EXPECT_EQ(InitDirectMusic(), 1);
    EXPECT_EQ(messages.texts().size(), 1u);
    ReleaseDirectMusic();
    platform::SetSoundFontPlaces(places);
}

TEST_F(MusicSegmentTest, SoundFontSettingIsTriedFirst) {
    std::vector<std::string> places = platform::SoundFontPlaces();
    platform::SetSoundFontPlaces({});
    EXPECT_EQ(platform::FindSoundFont("none.sf2"), "");
    // The content is no SoundFont, which shows that the search only looks for the file and does
    // not read it.
    WriteBytes("my.sf2", "not really");
    EXPECT_EQ(platform::FindSoundFont("my.sf2"), "my.sf2");
    // Places are tried in order: the first does not exist, so the second is returned.
    platform::SetSoundFontPlaces({"/nonexistent/a.sf2", (dir_ / "my.sf2").string()});
    EXPECT_EQ(platform::FindSoundFont(""), (dir_ / "my.sf2").string());
    platform::SetSoundFontPlaces(places);
}

}  // namespace

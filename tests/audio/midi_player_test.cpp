// The program's own sequencer against a recording port, one millisecond tick
// at a time: event times, tempo changes, running status, the endless loop,
// system-exclusive and escape events, and files that lie about their sizes.
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/sound/midi_player.h"
#include "engine/sound/smf.h"
#include "platform/base/message.h"
#include "platform/midi/midi_port.h"
#include "platform/midi/periodic_timer.h"
#include "tests/audio/sound_files.h"
#include "tests/platform/temp_dir.h"

namespace {

using namespace sound_test;

// One message as the port received it, with its millisecond. Whole runs are compared as vectors,
// so an extra, missing or late message fails a test just as a wrong byte does.
struct Sent {
    uint32_t time;
    std::vector<uint8_t> bytes;
    bool operator==(const Sent&) const = default;
};

// A failed comparison prints the time in decimal and the bytes in hex, for example "500: 80 3c 0".
// The stream goes back to decimal after each byte so that the next time is readable.
std::ostream& operator<<(std::ostream& os, const Sent& s) {
    os << s.time << ":";
    for (uint8_t b : s.bytes) os << " " << std::hex << int(b) << std::dec;
    return os;
}

class MidiPlayerTest : public TempDirTest {
protected:
    // Plays the file for `ms` milliseconds and returns what was sent, with
    // the millisecond of each message.
    std::vector<Sent> PlayFor(const Bytes& file, uint32_t ms) {
        EXPECT_EQ(player.LoadData(file, "t.mid"), 1);
        player.Play();
        for (uint32_t t = 0; t < ms; ++t) {
            // The clock is set before the tick so that whatever the tick sends carries this
            // millisecond. The first tick runs at time 0 and plays the events of tick 0.
            recording.SetTime(t);
            timers.Advance(1);
        }
        player.Stop();
        std::vector<Sent> sent;
        for (const platform::RecordedMidi& m : recording.messages()) {
            // Stop() adds a reset of its own, which is left out so that the result holds only what
            // came from the file.
            if (m.kind != platform::RecordedMidi::kReset) sent.push_back({m.time, m.bytes});
        }
        return sent;
    }

    // The player is declared last and so destroyed first, while the timers and the port it was
    // tested with still exist.
    platform::ManualTimers timers;
    platform::RecordingMidi recording;
    platform::RecordingMessages messages;
    MidiPlayer player;
};

// A tick lasts 500,000 / 480 = 1041.67 us, which puts tick 480 at exactly 500 ms. The track's end
// lies 1000 ticks further on, well past the 700 ms played, so no repeat gets into the list.
TEST_F(MidiPlayerTest, Division480AtTheDefaultTempoSendsTick480After500Ms) {
    Bytes file =
        Smf(480, {Cat({Ev(0, {0x90, 60, 100}), Ev(480, {0x80, 60, 0}), EndOfTrack(1000)})});
    std::vector<Sent> sent = PlayFor(file, 700);
    EXPECT_EQ(sent, (std::vector<Sent>{{0, {0x90, 60, 100}}, {500, {0x80, 60, 0}}}));
}

TEST_F(MidiPlayerTest, TempoChangeAffectsOnlyTheLaterEvents) {
    // A note every quarter; at tick 960 the tempo halves to 250,000 us.
    Bytes file = Smf(480, {Cat({Ev(0, {0x90, 60, 1}), Ev(480, {0x90, 61, 1}), Tempo(480, 250000),
                                Ev(0, {0x90, 62, 1}), Ev(480, {0x90, 63, 1}),
                                Ev(480, {0x90, 64, 1}), EndOfTrack(5000)})});
    // Quarters last 500 ms up to tick 960 and 250 ms after it, hence 1000, 1250 and 1500. Applying
    // the new tempo to the ticks already played would move the earlier times as well.
    std::vector<Sent> sent = PlayFor(file, 1600);
    EXPECT_EQ(sent, (std::vector<Sent>{{0, {0x90, 60, 1}},
                                       {500, {0x90, 61, 1}},
                                       {1000, {0x90, 62, 1}},
                                       {1250, {0x90, 63, 1}},
                                       {1500, {0x90, 64, 1}}}));
}

TEST_F(MidiPlayerTest, RunningStatusPlaysFurtherNotesOnTheSameChannel) {
    // Program change and channel pressure take one data byte, so the events
    // after them are read where they are.
    Bytes file = Smf(96, {Cat({Ev(0, {0x93, 60, 100}), Ev(0, {62, 101}), Ev(96, {64, 0}),
                               Ev(0, {0xC3, 5}), Ev(0, {6}), Ev(0, {0xD3, 40}), Ev(0, {41}),
                               Ev(96, {0x83, 62, 0}), EndOfTrack(1000)})});
    // With 96 ticks a quarter each delta of 96 is 500 ms. The pairs without a status byte take
    // over the last one, and messages with one data byte reach the port with a 0 as their third.
    std::vector<Sent> sent = PlayFor(file, 1100);
    EXPECT_EQ(sent, (std::vector<Sent>{{0, {0x93, 60, 100}},
                                       {0, {0x93, 62, 101}},
                                       {500, {0x93, 64, 0}},
                                       {500, {0xC3, 5, 0}},
                                       {500, {0xC3, 6, 0}},
                                       {500, {0xD3, 40, 0}},
                                       {500, {0xD3, 41, 0}},
                                       {1000, {0x83, 62, 0}}}));
}

TEST_F(MidiPlayerTest, PieceWhoseTracksAllEndStartsAgainOnTheNextMillisecond) {
    // 10 ticks at 480 a quarter and 500,000 us: the end is due in the 11th ms.
    Bytes file = Smf(480, {Cat({Ev(0, {0x90, 60, 100}), EndOfTrack(10)}),
                           Cat({Ev(2, {0x91, 70, 100}), EndOfTrack(0)})});
    // Tick 10 falls at 10.42 ms, is noticed in millisecond 11, and the next pass begins at 12, so
    // passes start 12 ms apart. The second track is over at tick 2 (2.08 ms, played at 3) but
    // waits for the longer one.
    std::vector<Sent> sent = PlayFor(file, 30);
    EXPECT_EQ(sent, (std::vector<Sent>{{0, {0x90, 60, 100}},
                                       {3, {0x91, 70, 100}},
                                       {12, {0x90, 60, 100}},
                                       {15, {0x91, 70, 100}},
                                       {24, {0x90, 60, 100}},
                                       {27, {0x91, 70, 100}}}));
}

TEST_F(MidiPlayerTest, EachPassStartsAtTheDefaultTempo) {
    // A pass lasts 1500 ms and restarts one millisecond later. If the slow tempo were carried
    // over, the second pass would take 2000 ms and the third note would not come within the run.
    Bytes file = Smf(480, {Cat({Ev(0, {0x90, 60, 1}), Tempo(480, 1000000), EndOfTrack(480)})});
    std::vector<Sent> sent = PlayFor(file, 3100);
    // 500 ms at the default tempo, then 1000 ms at the slower one.
    EXPECT_EQ(sent, (std::vector<Sent>{
                        {0, {0x90, 60, 1}}, {1501, {0x90, 60, 1}}, {3002, {0x90, 60, 1}}}));
}

// The length byte 0x05 is not part of what is sent, and the three bytes of the F7 event must not
// sound as a note. The notes that follow are found only if each length is skipped exactly.
TEST_F(MidiPlayerTest, SystemExclusiveIsSentWithItsF0AndEscapesAreSkippedByLength) {
    Bytes file = Smf(480, {Cat({Ev(0, {0xF0, 0x05, 0x7E, 0x7F, 0x09, 0x01, 0xF7}),
                                Ev(0, {0xF7, 0x03, 0x90, 0x40, 0x40}), Ev(0, {0x90, 61, 2}),
                                Ev(0, {0xFF, 0x01, 0x04, 'n', 'a', 'm', 'e'}), Ev(0, {0x90, 62, 3}),
                                EndOfTrack(1000)})});
    std::vector<Sent> sent = PlayFor(file, 2);
    EXPECT_EQ(sent, (std::vector<Sent>{{0, {0xF0, 0x7E, 0x7F, 0x09, 0x01, 0xF7}},
                                       {0, {0x90, 61, 2}},
                                       {0, {0x90, 62, 3}}}));
    // The port has separate paths for short and long messages, and system-exclusive data has to
    // take the long one.
    EXPECT_EQ(recording.messages()[0].kind, platform::RecordedMidi::kLong);
}

TEST_F(MidiPlayerTest, StopEndsTheTicksAndResetsThePort) {
    Bytes file = Smf(480, {Cat({Ev(0, {0x90, 60, 100}), EndOfTrack(480)})});
    ASSERT_EQ(player.LoadData(file, "t.mid"), 1);
    player.Play();
    EXPECT_EQ(timers.running(), 1);
    timers.Advance(1);
    player.Stop();
    EXPECT_EQ(timers.running(), 0);
    EXPECT_FALSE(player.midiOut.IsOpen());
    // Time goes on after Stop() to show that nothing more is played. The two messages are the note
    // and the reset; the player sends no note-off for the note still sounding.
    timers.Advance(100);
    ASSERT_EQ(recording.messages().size(), 2u);
    EXPECT_EQ(recording.messages()[1].kind, platform::RecordedMidi::kReset);
}

TEST_F(MidiPlayerTest, LoadReadsTheFileAndNamesAMissingOne) {
    WriteFile("song.mid", Smf(480, {Cat({Ev(0, {0x90, 60, 100}), EndOfTrack(0)})}));
    EXPECT_EQ(player.Load("song.mid"), 1);
    EXPECT_EQ(player.trackCount, 1);
    EXPECT_EQ(player.division, 480);
    EXPECT_EQ(player.tempo, 500000u);
    // A failed load also drops the piece loaded before it, so the track list must be empty
    // afterwards.
    EXPECT_EQ(player.Load("none.mid"), 0);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"none.midが見つかりません。"});
    EXPECT_TRUE(player.tracks.empty());
}

// Every kind of unusable header gives the same result as a missing file: 0 and the message with
// the file's name. The first case is cut to 13 bytes, one short of the 14 a header takes.
TEST_F(MidiPlayerTest, FilesWithoutAUsableHeaderAreRefused) {
    Bytes good = Smf(480, {EndOfTrack()});
    Bytes zeroDivision = Smf(0, {EndOfTrack()});
    // 0xE7 is -25 as a signed byte: 25 frames a second, here with 0 ticks a frame, so time could
    // never advance.
    Bytes smpteNoTicks = Smf(0xE700, {EndOfTrack()});
    // Bytes 4 to 7 hold the header's length, high byte first. A 4 in the last one is less than the
    // 6 bytes needed; 0x10 in byte 6 makes it 0x1006, more than the file has.
    Bytes shortHeader = good;
    shortHeader[7] = 4;
    Bytes headerBeyond = good;
    headerBeyond[6] = 0x10;
    for (const Bytes& file : {Bytes(good.begin(), good.begin() + 13), zeroDivision, smpteNoTicks,
                              shortHeader, headerBeyond}) {
        messages.clear();
        EXPECT_EQ(player.LoadData(file, "bad.mid"), 0);
        EXPECT_EQ(messages.texts(), std::vector<std::string>{"bad.midが見つかりません。"});
    }
}

TEST_F(MidiPlayerTest, TrackLongerThanTheFileKeepsWhatIsThere) {
    // There is no end-of-track event on purpose: running out of bytes has to count as the end.
    Bytes file = Smf(480, {Cat({Ev(0, {0x90, 60, 100}), Ev(480, {0x80, 60, 0})})});
    // The header takes 14 bytes and the track's tag 4, so its length is in bytes 18 to 21. This
    // claims 127 bytes where 9 follow.
    file[21] = 0x7F;  // track length far beyond the file
    std::vector<Sent> sent = PlayFor(file, 503);
    EXPECT_EQ(player.tracks.size(), 1u);
    // The track ends with its last event, so the piece starts again at once.
    EXPECT_EQ(sent, (std::vector<Sent>{
                        {0, {0x90, 60, 100}}, {500, {0x80, 60, 0}}, {501, {0x90, 60, 100}}}));
}

// A damaged event ends its track without being sent. A delta cut short does so right after the
// note, so the piece restarts every millisecond. The endless delta is read as four bytes,
// 0x0FFFFFFF ticks, so its note is not repeated. A delta of 64 ticks is about 67 ms, past the end
// of the run.
TEST_F(MidiPlayerTest, ReadsNeverLeaveTheTrack) {
    struct Case {
        const char* what;
        Bytes track;
        std::vector<Sent> sent;  // in the first 3 ms
    };
    const Case cases[] = {
        {"note cut short", {0x00, 0x90, 60}, {}},
        {"program change without data", {0x00, 0xC0}, {}},
        {"sysex longer than the track", {0x00, 0xF0, 0x20, 1, 2, 3}, {}},
        {"meta longer than the track", {0x00, 0xFF, 0x01, 0x7F, 'a'}, {}},
        {"meta without type", {0x00, 0xFF}, {}},
        {"delta cut short",
         Cat({Ev(0, {0x90, 60, 1}), {0x81}}),
         {{0, {0x90, 60, 1}}, {1, {0x90, 60, 1}}, {2, {0x90, 60, 1}}}},
        {"endless delta",
         Cat({Ev(0, {0x90, 60, 1}), {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}}),
         {{0, {0x90, 60, 1}}}},
        // No status yet: 0x40 is taken for a delta of 64 ticks.
        {"data before any status", {0x00, 0x40, 0x00, 0x90, 61, 1}, {}},
        {"empty track", {}, {}},
    };
    for (const Case& c : cases) {
        // All cases share one port, so the messages of the case before have to go first.
        recording.clear();
        std::vector<Sent> sent = PlayFor(Smf(480, {c.track}), 3);
        EXPECT_EQ(sent, c.sent) << c.what;
    }
}

TEST_F(MidiPlayerTest, TempoOfZeroIsIgnored) {
    // One tempo event holds the value 0, the other no bytes at all. Neither may replace the
    // default, under which tick 480 stays at 500 ms; a tempo of 0 would give ticks no length.
    Bytes file = Smf(480, {Cat({Ev(0, {0xFF, 0x51, 0x03, 0, 0, 0}), Ev(0, {0xFF, 0x51, 0x00}),
                                Ev(480, {0x90, 60, 1}), EndOfTrack(5000)})});
    std::vector<Sent> sent = PlayFor(file, 600);
    EXPECT_EQ(sent, (std::vector<Sent>{{500, {0x90, 60, 1}}}));
}

TEST_F(MidiPlayerTest, SmpteDivisionCountsTicksInRealTime) {
    // 25 frames a second, 40 ticks a frame: one tick a millisecond.
    Bytes file = Smf(
        uint16_t(0xE728),
        {Cat({Ev(0, {0x90, 60, 1}), Tempo(0, 250000), Ev(100, {0x90, 61, 1}), EndOfTrack(5000)})});
    // The tempo event in the file must change nothing here, since ticks are tied to frames: tick
    // 100 stays at 100 ms.
    std::vector<Sent> sent = PlayFor(file, 150);
    EXPECT_EQ(sent, (std::vector<Sent>{{0, {0x90, 60, 1}}, {100, {0x90, 61, 1}}}));
}

// Each byte adds its low seven bits and the top bit asks for another: 0x81 0x00 is 1 * 128 + 0 =
// 128. After four bytes reading stops even if the top bit is set, so of the five-byte case the
// last byte stays unread.
TEST(ReadVarLen, SevenBitsAByteAtMostFourBytes) {
    struct Case {
        Bytes bytes;
        bool ok;
        uint32_t value;
        uint32_t position;
    };
    const Case cases[] = {
        {{0x00}, true, 0, 1},
        {{0x7F}, true, 127, 1},
        {{0x81, 0x00}, true, 128, 2},
        {{0xFF, 0x7F}, true, 16383, 2},
        {{0x81, 0x80, 0x80, 0x00}, true, 0x200000, 4},
        {{0xFF, 0xFF, 0xFF, 0x7F}, true, 0x0FFFFFFF, 4},
        {{0xFF, 0xFF, 0xFF, 0xFF, 0x7F}, true, 0x0FFFFFFF, 4},
        {{0x81}, false, 1, 1},
        {{}, false, 0, 0},
    };
    for (const Case& c : cases) {
        MidiTrack track;
        track.data = c.bytes;
        track.length = uint32_t(c.bytes.size());
        uint32_t value = 0;
        EXPECT_EQ(ReadVarLen(track, value), c.ok);
        // The value counts only on success, so the 1 in the row for a lone 0x81 is not compared.
        // The position is checked either way, as the byte has been used up.
        if (c.ok) {
            EXPECT_EQ(value, c.value);
        }
        EXPECT_EQ(track.position, c.position);
    }
}

TEST(SwapBytes16, ReadsTheStoredBytesBigEndian) {
    const uint8_t stored[2] = {0x01, 0xE0};
    uint16_t value;
    // Copying the bytes gives the value in the machine's own order, as when a header is read
    // straight from memory: 0xE001 on a little-endian machine, swapped to 0x01E0, which is 480.
    std::memcpy(&value, stored, 2);
    EXPECT_EQ(SwapBytes16(value), 480);
}

}  // namespace

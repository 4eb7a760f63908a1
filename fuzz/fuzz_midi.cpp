// Arbitrary bytes as a Standard MIDI File: the reader, every event of every
// track (the segment measures its length that way), and some seconds of the
// sequencer and of a looping segment.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/sound/midi_player.h"
#include "engine/sound/music_segment.h"
#include "engine/sound/smf.h"
#include "platform/base/message.h"
#include "platform/midi/periodic_timer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        platform::SetMessageSink([](const platform::Message&) {});
        return true;
    }();
    (void)quiet;
    std::span<const uint8_t> file(data, size);
    SmfHeader header;
    std::vector<MidiTrack> tracks;
    if (ParseSmf(file, header, tracks) != SmfError::kNone) return 0;

    platform::ManualTimers timers;
    MidiPlayer player;
    if (player.LoadData(file, "in.mid")) {
        player.Play();
        timers.Advance(3000);
        player.Close();
    }
    MusicSegment segment;
    int32_t start = size > 0 ? data[0] : 0;
    if (segment.LoadData(file, "in.mid", start, start / 2, -1)) {
        segment.Play();
        timers.Advance(3000);
        segment.Unload();
    }
    return 0;
}

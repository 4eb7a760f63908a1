/*
 * Encodes samples as RIFF WAVE and tunes as Standard MIDI Files. The WAVE side computes its sizes
 * up front and writes straight through. The MIDI side gathers events with absolute ticks, in no
 * particular order, and TrackChunk sorts them, turns the ticks into deltas and adds the end event.
 * EncodeMidi must keep events within the tune's length, because TrackChunk does not clip them.
 */
#include "data/write/sound_files.h"

#include <algorithm>
#include <stdexcept>

#include "formats/byte_io.h"

namespace zkdata {

namespace {

// The array type takes exactly four letters plus the terminator, which is not written; a literal
// of another length does not compile.
void Tag(formats::ByteWriter& w, const char (&tag)[5]) {
    for (int i = 0; i < 4; ++i) w.U8(static_cast<uint8_t>(tag[i]));
}

// Standard MIDI Files are big-endian.
void Be32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

// Splits the value into groups of 7 bits, lowest first, then emits them in reverse with the top
// bit set on all but the last byte. 480 gives 0x83 0x60. Five bytes are enough for 32 bits, and
// zero still gives one byte.
void VarLen(std::vector<uint8_t>& out, uint32_t v) {
    uint8_t bytes[5];
    int n = 0;
    bytes[n++] = v & 0x7F;
    while (v >>= 7) bytes[n++] = static_cast<uint8_t>(0x80 | (v & 0x7F));
    while (n) out.push_back(bytes[--n]);
}

struct Event {
    uint32_t tick;
    int order;  // at one tick: set-up 0, note off 1, note on 2, end 3
    std::vector<uint8_t> bytes;
};

std::vector<uint8_t> TrackChunk(std::vector<Event> events, uint32_t endTick) {
    events.push_back({endTick, 3, {0xFF, 0x2F, 0x00}});
    // Ordering by kind within a tick puts a note's end before the next start of the same key,
    // which it would otherwise cut off. The stable sort keeps set-up events as they were added.
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });
    std::vector<uint8_t> data;
    uint32_t now = 0;
    for (const Event& e : events) {
        // Sorted ticks keep this unsigned difference from wrapping.
        VarLen(data, e.tick - now);
        now = e.tick;
        data.insert(data.end(), e.bytes.begin(), e.bytes.end());
    }
    std::vector<uint8_t> chunk = {'M', 'T', 'r', 'k'};
    Be32(chunk, static_cast<uint32_t>(data.size()));
    chunk.insert(chunk.end(), data.begin(), data.end());
    return chunk;
}

uint8_t DataByte(int v) {
    // A byte above 127 would be read as a status byte and derail the rest of the track.
    if (v < 0 || v > 127) throw std::invalid_argument("midi: data byte out of range");
    return static_cast<uint8_t>(v);
}

}  // namespace

std::vector<uint8_t> EncodeWav(std::span<const int16_t> samples, int rate) {
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    formats::ByteWriter w;
    Tag(w, "RIFF");
    // Counts what follows this field: "WAVE", the format chunk and the data chunk. 100 samples
    // give 4 + 26 + 208 = 238.
    w.U32(4 + (8 + 18) + (8 + dataBytes));
    Tag(w, "WAVE");
    Tag(w, "fmt ");
    w.U32(18);
    w.U16(1);  // PCM
    w.U16(1);  // mono
    w.U32(static_cast<uint32_t>(rate));
    w.U32(static_cast<uint32_t>(rate) * 2);
    w.U16(2);   // block alignment
    w.U16(16);  // bits per sample
    w.U16(0);   // no extra format bytes
    Tag(w, "data");
    w.U32(dataBytes);
    for (int16_t s : samples) w.U16(static_cast<uint16_t>(s));
    return w.Take();
}

std::vector<uint8_t> EncodeWav(const Signal& signal, double gain) {
    return EncodeWav(ToPcm16(signal, gain));
}

std::vector<uint8_t> EncodeMidi(const Tune& tune, int division) {
    // The division must fit 15 bits, since the top bit of that header field selects time-code
    // units instead of ticks per quarter note.
    if (tune.bpm <= 0 || tune.beats <= 0 || division <= 0 || division > 0x7FFF) {
        throw std::invalid_argument("midi: tempo, length or division");
    }
    auto ticks = [&](double beats) { return static_cast<uint32_t>(beats * division + 0.5); };
    const uint32_t end = ticks(tune.beats);
    // Microseconds per quarter note, rounded: 120 beats per minute give 500000. The event below
    // stores it in three bytes.
    const uint32_t tempo = static_cast<uint32_t>(60000000.0 / tune.bpm + 0.5);

    std::vector<uint8_t> out = {'M', 'T', 'h', 'd'};
    Be32(out, 6);
    out.push_back(0);
    out.push_back(1);  // format 1
    out.push_back(static_cast<uint8_t>((tune.parts.size() + 1) >> 8));
    out.push_back(static_cast<uint8_t>(tune.parts.size() + 1));
    out.push_back(static_cast<uint8_t>(division >> 8));
    out.push_back(static_cast<uint8_t>(division));

    std::vector<Event> tempoTrack = {
        {0,
         0,
         {0xFF, 0x51, 0x03, static_cast<uint8_t>(tempo >> 16), static_cast<uint8_t>(tempo >> 8),
          static_cast<uint8_t>(tempo)}},
        {0, 0, {0xFF, 0x58, 0x04, 0x04, 0x02, 0x18, 0x08}},  // 4/4
    };
    const std::vector<uint8_t> first = TrackChunk(tempoTrack, end);
    out.insert(out.end(), first.begin(), first.end());

    for (const TunePart& part : tune.parts) {
        if (part.channel < 0 || part.channel > 15) throw std::invalid_argument("midi: channel");
        const uint8_t ch = static_cast<uint8_t>(part.channel);
        std::vector<Event> events = {
            {0, 0, {static_cast<uint8_t>(0xB0 | ch), 7, DataByte(part.volume)}},
        };
        // Channel 9, counted from 0, is the General MIDI percussion channel, so its part's program
        // is ignored.
        if (part.channel != 9)
            events.push_back({0, 0, {static_cast<uint8_t>(0xC0 | ch), DataByte(part.program)}});
        for (const Note& n : part.notes) {
            const uint32_t on = ticks(n.beat);
            // Notes are cut at the end of the tune, and those that start there or later, or round
            // to no ticks, are dropped. In a 4-beat tune at 480, a note at beat 3 of length 2
            // stops at tick 1920.
            const uint32_t off = std::min(end, ticks(n.beat + n.length));
            if (on >= end || off <= on) continue;
            events.push_back(
                {on, 2, {static_cast<uint8_t>(0x90 | ch), DataByte(n.key), DataByte(n.velocity)}});
            events.push_back({off, 1, {static_cast<uint8_t>(0x80 | ch), DataByte(n.key), 0}});
        }
        const std::vector<uint8_t> track = TrackChunk(std::move(events), end);
        out.insert(out.end(), track.begin(), track.end());
    }
    return out;
}

}  // namespace zkdata

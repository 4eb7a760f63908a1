// Standard MIDI Files: the header chunk and the track chunks, every length
// checked against the file and every read against its track.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

// Microseconds per quarter note until a tempo event (120 beats a minute).
inline constexpr uint32_t kDefaultTempo = 500000;

struct MidiTrack {
    uint8_t active = 0;
    uint64_t nextTime = 0;  // ticks of the next event
    uint32_t length = 0;    // bytes of data
    uint8_t runningStatus = 0;
    std::vector<uint8_t> data;
    uint32_t position = 0;  // read position in data

    bool AtEnd() const { return position >= length; }
};

struct SmfHeader {
    uint16_t format = 0;
    uint16_t trackCount = 0;
    uint16_t division = 0;  // ticks a quarter note, or SMPTE frames and ticks
};

// A big-endian u16 from its bytes as read.
uint16_t SwapBytes16(uint16_t value);

// A variable-length number (7 bits a byte, high bit set: more follow, at
// most 4 bytes) at the track's read position, advancing it.  False when the
// track ends first.
bool ReadVarLen(MidiTrack& track, uint32_t& value);

enum class SmfError {
    kNone,
    kHeader,    // no complete header chunk
    kDivision,  // division 0, or SMPTE with 0 frames or ticks
};

// A track whose chunk runs past the end of the file keeps the bytes that are
// there; tracks missing at the end of the file are left out.  Every track
// comes back active at its first event.
SmfError ParseSmf(std::span<const uint8_t> file, SmfHeader& header, std::vector<MidiTrack>& tracks);

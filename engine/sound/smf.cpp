/*
 * Splits a MIDI file into its header values and one byte buffer per track, then reads each track's
 * first delta time so that the sequencer can start from nextTime.
 */
#include "engine/sound/smf.h"

#include <algorithm>
#include <cstring>

namespace {

uint32_t BigEndian32(const uint8_t* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

uint16_t Stored16(const uint8_t* p) {
    uint16_t value;
    std::memcpy(&value, p, 2);
    return value;
}

}  // namespace

// Works on the bytes in memory order, so together with Stored16 it gives the same result on any
// host: 01 E0 becomes 480.
uint16_t SwapBytes16(uint16_t value) {
    const auto* b = reinterpret_cast<const uint8_t*>(&value);
    return uint16_t(b[0] << 8 | b[1]);
}

// The bytes 81 48 give 1 * 128 + 72 = 200. Reading stops after the fourth byte even if its high
// bit is set.
bool ReadVarLen(MidiTrack& track, uint32_t& value) {
    value = 0;
    for (int i = 0; i < 4; ++i) {
        if (track.AtEnd()) return false;
        uint8_t byte = track.data[track.position++];
        value = value << 7 | (byte & 0x7F);
        if ((byte & 0x80) == 0) break;
    }
    return true;
}

SmfError ParseSmf(std::span<const uint8_t> file, SmfHeader& header,
                  std::vector<MidiTrack>& tracks) {
    tracks.clear();
    header = {};
    if (file.size() < 14) return SmfError::kHeader;
    uint32_t headerLength = BigEndian32(&file[4]);
    if (headerLength < 6 || headerLength > file.size() - 8) return SmfError::kHeader;
    header.format = SwapBytes16(Stored16(&file[8]));
    header.trackCount = SwapBytes16(Stored16(&file[10]));
    header.division = SwapBytes16(Stored16(&file[12]));
    if (header.division == 0) return SmfError::kDivision;
    if (header.division & 0x8000) {
        // The high byte is a negative frame count: 0xE7 is 231, so 256 - 231 = 25 frames.
        int frames = 256 - (header.division >> 8);
        if (frames <= 0 || (header.division & 0xFF) == 0) return SmfError::kDivision;
    }
    size_t position = 8 + size_t(headerLength);
    for (int i = 0; i < header.trackCount && file.size() - position >= 8; ++i) {
        uint32_t length = BigEndian32(&file[position + 4]);
        position += 8;
        // Clamping keeps position within the file, so the unsigned subtraction in the loop
        // condition cannot wrap.
        size_t available = std::min<size_t>(length, file.size() - position);
        MidiTrack track;
        track.data.assign(file.begin() + std::ptrdiff_t(position),
                          file.begin() + std::ptrdiff_t(position + available));
        track.length = uint32_t(available);
        tracks.push_back(std::move(track));
        position += available;
    }
    for (MidiTrack& track : tracks) {
        uint32_t delta = 0;
        // A track that ends inside its first delta time comes back inactive.
        track.active = ReadVarLen(track, delta) ? 1 : 0;
        track.nextTime = delta;
    }
    return SmfError::kNone;
}

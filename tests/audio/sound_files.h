// Builders of WAVE and Standard MIDI File bytes for the sound tests.
#pragma once

#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace sound_test {

using Bytes = std::vector<uint8_t>;

// Low byte first, the order RIFF files use. Bits above the sixteenth are dropped.
inline void Put16(Bytes& b, uint32_t v) {
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}
// Low half first, so the result is little-endian too: 22050 (0x5622) becomes 22 56 00 00.
inline void Put32(Bytes& b, uint32_t v) {
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}
inline void PutId(Bytes& b, std::string_view id) {
    b.insert(b.end(), id.begin(), id.end());
}
// The size field counts the body alone, not the eight bytes of id and size before it.
inline void PutChunk(Bytes& b, std::string_view id, const Bytes& body) {
    PutId(b, id);
    Put32(b, uint32_t(body.size()));
    b.insert(b.end(), body.begin(), body.end());
}

struct WaveSpec {
    uint16_t channels = 1;
    uint32_t rate = 22050;
    uint16_t bits = 16;
    uint16_t tag = 1;
    uint32_t formatSize = 16;  // 16, 18 or larger
    int32_t blockAlign = -1;   // -1: channels x bits / 8
    bool fact = false;
    uint32_t factFrames = 0;
    Bytes between;   // whole chunks between "fmt " and the data (or "fact")
    Bytes trailing;  // whole chunks after the data
};

inline Bytes Wave(const Bytes& data, const WaveSpec& layout = {}) {
    Bytes fmt;
    // A blockAlign of zero or more is written as given, even if it contradicts the other fields.
    // With -1, 16-bit stereo gives 2 x 16 / 8 = 4.
    uint16_t align =
        layout.blockAlign >= 0 ? uint16_t(layout.blockAlign) : uint16_t(layout.channels * layout.bits / 8);
    Put16(fmt, layout.tag);
    Put16(fmt, layout.channels);
    Put32(fmt, layout.rate);
    // Bytes per second, 22050 x 2 = 44100 by default; a forced blockAlign changes this field as
    // well.
    Put32(fmt, layout.rate * align);
    Put16(fmt, align);
    Put16(fmt, layout.bits);
    // The fields above fill 16 bytes. A larger formatSize appends zeros, so 18 adds two; a smaller
    // one would cut fields off.
    fmt.resize(layout.formatSize);
    Bytes body;
    PutId(body, "WAVE");
    PutChunk(body, "fmt ", fmt);
    body.insert(body.end(), layout.between.begin(), layout.between.end());
    if (layout.fact) {
        Bytes fact;
        Put32(fact, layout.factFrames);
        PutChunk(body, "fact", fact);
    }
    PutChunk(body, "data", data);
    body.insert(body.end(), layout.trailing.begin(), layout.trailing.end());
    Bytes file;
    PutId(file, "RIFF");
    // Counts "WAVE" and the chunks but not these first eight bytes. In the default layout the
    // samples start at byte 44 of the file.
    Put32(file, uint32_t(body.size()));
    file.insert(file.end(), body.begin(), body.end());
    return file;
}

// The cast keeps the two's complement bits: -2000 is stored as 0xF830, bytes 30 F8.
inline Bytes Samples16(std::initializer_list<int16_t> samples) {
    Bytes b;
    for (int16_t s : samples) Put16(b, uint16_t(s));
    return b;
}

template <class F>
Bytes Samples16(size_t count, F valueOf) {
    Bytes b;
    b.reserve(count * 2);
    for (size_t i = 0; i < count; ++i) Put16(b, uint16_t(int16_t(valueOf(i))));
    return b;
}

// MIDI: a variable-length number, and files of whole tracks.
inline Bytes VarLen(uint32_t v) {
    // The lowest seven bits form the last byte, with the top bit clear to end the number. Higher
    // groups go in front with the top bit set: 960 = 7 x 128 + 64 gives 87 40, and zero still
    // gives one byte.
    Bytes out{uint8_t(v & 0x7F)};
    while (v >>= 7) out.insert(out.begin(), uint8_t(0x80 | (v & 0x7F)));
    return out;
}

inline Bytes Cat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// An event: its delta time, then its bytes.
inline Bytes Ev(uint32_t delta, std::initializer_list<uint8_t> bytes) {
    Bytes out = VarLen(delta);
    out.insert(out.end(), bytes);
    return out;
}
inline Bytes EndOfTrack(uint32_t delta = 0) {
    return Ev(delta, {0xFF, 0x2F, 0x00});
}
// Only the low 24 bits are kept, high byte first: 500000 becomes 07 A1 20.
inline Bytes Tempo(uint32_t delta, uint32_t usPerQuarter) {
    return Ev(delta, {0xFF, 0x51, 0x03, uint8_t(usPerQuarter >> 16), uint8_t(usPerQuarter >> 8),
                      uint8_t(usPerQuarter)});
}

// MIDI files store numbers high byte first, the reverse of Put32.
inline void PutBig32(Bytes& b, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) b.push_back(uint8_t(v >> shift));
}

// Tracks are copied as they stand, so each must already finish with EndOfTrack.
inline Bytes Smf(uint16_t division, std::initializer_list<Bytes> tracks, uint16_t format = 1) {
    Bytes file;
    PutId(file, "MThd");
    // Length of the header body: three 16-bit fields.
    PutBig32(file, 6);
    for (uint16_t v : {format, uint16_t(tracks.size()), division}) {
        file.push_back(uint8_t(v >> 8));
        file.push_back(uint8_t(v));
    }
    for (const Bytes& t : tracks) {
        PutId(file, "MTrk");
        PutBig32(file, uint32_t(t.size()));
        file.insert(file.end(), t.begin(), t.end());
    }
    return file;
}

inline void WriteFile(const std::string& name, const Bytes& bytes) {
    std::FILE* f = std::fopen(name.c_str(), "wb");
    // A failed open is not reported here; it shows up when the caller loads the file.
    if (f == nullptr) return;
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

}  // namespace sound_test

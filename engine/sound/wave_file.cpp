/*
 * Parses the header of a RIFF WAVE sound to find where its sample data starts and how long it is.
 * ReadWaveHeader walks the chunks in a fixed order through a reader callback; the span overload
 * supplies one over memory. The first failed check ends the parse with a WaveInfo that holds only
 * the error, which WaveErrorText turns into a message. The format tag is not tested while parsing,
 * so callers still need IsPlayable before they play the sound.
 */
#include "engine/sound/wave_file.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

uint32_t U32(const uint8_t* p) {
    // The top byte is widened first: shifted by 24 as an int, a value of 128 or more would run
    // into the sign bit.
    return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24;
}
uint16_t U16(const uint8_t* p) {
    return uint16_t(p[0] | p[1] << 8);
}
bool Is(const uint8_t* p, const char* id) {
    return std::memcmp(p, id, 4) == 0;
}

WaveInfo Fail(WaveError error) {
    WaveInfo info;
    info.error = error;
    return info;
}

}  // namespace

WaveInfo ReadWaveHeader(const WaveReader& read, uint64_t fileSize) {
    std::array<uint8_t, 12> riff{};
    int64_t got = read(0, riff);
    if (got < 0) return Fail(WaveError::kReadFailed);
    // A short read counts as the wrong type, so an empty file gives kNotRiff and one of 4 to 11
    // bytes that starts with "RIFF" gives kNotWave.
    if (got < 4 || !Is(&riff[0], "RIFF")) return Fail(WaveError::kNotRiff);
    if (got < 12 || !Is(&riff[8], "WAVE")) return Fail(WaveError::kNotWave);

    std::array<uint8_t, 8> chunk{};
    got = read(12, chunk);
    if (got < 0) return Fail(WaveError::kReadFailed);
    if (got < 8 || !Is(&chunk[0], "fmt ")) return Fail(WaveError::kNoFormat);
    uint32_t formatSize = U32(&chunk[4]);
    // 20 is the 12-byte RIFF header plus the 8-byte chunk header. The upper bound also keeps the
    // read below inside the fmt array.
    if (formatSize < 16 || formatSize > kWaveFormatSize || 20 + uint64_t(formatSize) > fileSize) {
        return Fail(WaveError::kUnsupported);
    }
    std::array<uint8_t, kWaveFormatSize> fmt{};
    if (read(20, std::span(fmt).first(formatSize)) != int64_t(formatSize)) {
        return Fail(WaveError::kUnsupported);
    }
    WaveInfo info;
    info.format.formatTag = U16(&fmt[0]);
    info.format.channels = U16(&fmt[2]);
    info.format.samplesPerSec = U32(&fmt[4]);
    info.format.avgBytesPerSec = U32(&fmt[8]);
    info.format.blockAlign = U16(&fmt[12]);
    info.format.bitsPerSample = U16(&fmt[14]);
    // A 16-byte chunk ends before this field.
    info.format.extraSize = formatSize >= 18 ? U16(&fmt[16]) : 0;

    uint64_t position = 20 + formatSize;
    if (read(position, chunk) != 8) return Fail(WaveError::kUnsupported);
    bool haveFrames = false;
    uint32_t frames = 0;
    if (Is(&chunk[0], "fact")) {
        uint32_t factSize = U32(&chunk[4]);
        std::array<uint8_t, 4> count{};
        if (factSize < 4 || position + 8 + factSize > fileSize || read(position + 8, count) != 4) {
            return Fail(WaveError::kUnsupported);
        }
        frames = U32(&count[0]);
        haveFrames = true;
        // An odd-sized chunk is followed by a pad byte: a factSize of 5 moves on by 8 + 5 + 1 =
        // 14.
        position += 8 + uint64_t(factSize) + (factSize & 1);
        if (read(position, chunk) != 8 || !Is(&chunk[0], "data")) {
            return Fail(WaveError::kUnsupported);
        }
    } else if (!Is(&chunk[0], "data")) {
        return Fail(WaveError::kUnsupported);
    }
    uint32_t chunkSize = U32(&chunk[4]);
    uint32_t align = uint32_t(info.format.bitsPerSample) * info.format.channels / 8;
    // blockAlign is the divisor below, and align is 0 when bits x channels is under 8.
    if (info.format.blockAlign == 0 || align == 0) return Fail(WaveError::kUnsupported);
    // The division drops a partial frame: 1003 bytes at a blockAlign of 4 give 250 frames.
    if (!haveFrames) frames = chunkSize / info.format.blockAlign;
    info.dataStart = position + 8;
    uint64_t dataSize = uint64_t(frames) * align;
    // A "fact" count may use less than the data chunk but not more. This bound also makes the cast
    // to 32 bits below lossless.
    if (info.dataStart + chunkSize > fileSize || dataSize > chunkSize) {
        return Fail(WaveError::kDataRead);
    }
    info.dataSize = uint32_t(dataSize);
    return info;
}

WaveInfo ReadWaveHeader(std::span<const uint8_t> file) {
    auto read = [file](uint64_t offset, std::span<uint8_t> out) -> int64_t {
        // Past the end is a count of 0, not -1, so this overload does not report kReadFailed.
        if (offset >= file.size()) return 0;
        size_t count = std::min<uint64_t>(out.size(), file.size() - offset);
        std::memcpy(out.data(), file.data() + offset, count);
        return int64_t(count);
    };
    return ReadWaveHeader(read, file.size());
}

std::string WaveErrorText(WaveError error, std::string_view name) {
    std::string n(name);
    switch (error) {
        case WaveError::kNone:
            return {};
        case WaveError::kReadFailed:
            return "ReadFileに失敗";
        case WaveError::kNotRiff:
            return n + "はRIFFファイルではありません。";
        case WaveError::kNotWave:
            return n + "はWAVEファイルではありません。";
        case WaveError::kNoFormat:
            return n + "はfmt ファイルではありません。";
        case WaveError::kUnsupported:
            return "このファイルフォーマットには対応していません。";
        case WaveError::kDataRead:
            return "Waveデータの読み込みに失敗";
    }
    return {};
}

platform::PcmFormat PcmFormatOf(const WaveFormat& format) {
    platform::PcmFormat pcm;
    pcm.channels = format.channels;
    pcm.sampleRate = format.samplesPerSec;
    pcm.bitsPerSample = format.bitsPerSample;
    return pcm;
}

bool IsPlayable(const WaveFormat& format) {
    return format.formatTag == kWaveFormatPcm && PcmFormatOf(format).Playable();
}

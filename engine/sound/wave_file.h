// RIFF WAVE files as the sounds are stored: "RIFF", size, "WAVE", the "fmt "
// chunk first, then either "fact" and the data chunk, or the data chunk
// directly.  Every size is checked against the file.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "platform/audio/pcm_format.h"

struct WaveFormat {
    uint16_t formatTag = 0;
    uint16_t channels = 0;
    uint32_t samplesPerSec = 0;
    uint32_t avgBytesPerSec = 0;
    uint16_t blockAlign = 0;
    uint16_t bitsPerSample = 0;
    uint16_t extraSize = 0;
};

// The largest format chunk read: the format structure with its extra size.
inline constexpr uint32_t kWaveFormatSize = 18;
inline constexpr uint16_t kWaveFormatPcm = 1;

enum class WaveError {
    kNone,
    kReadFailed,   // "ReadFileに失敗"
    kNotRiff,      // "%sはRIFFファイルではありません。"
    kNotWave,      // "%sはWAVEファイルではありません。"
    kNoFormat,     // "%sはfmt ファイルではありません。"
    kUnsupported,  // "このファイルフォーマットには対応していません。"
    kDataRead,     // "Waveデータの読み込みに失敗": the data runs past the file
};

struct WaveInfo {
    WaveError error = WaveError::kNone;
    WaveFormat format;
    uint64_t dataStart = 0;  // file offset of the first data byte
    uint32_t dataSize = 0;   // whole frames x (bits x channels / 8)
};

// Reads up to `out.size()` bytes at `offset`; the count read, or -1 on a
// read error.
using WaveReader = std::function<int64_t(uint64_t offset, std::span<uint8_t> out)>;

WaveInfo ReadWaveHeader(const WaveReader& read, uint64_t fileSize);
WaveInfo ReadWaveHeader(std::span<const uint8_t> file);

// The message for an error, naming the file where the message does.
std::string WaveErrorText(WaveError error, std::string_view name);

// The layout the mixer plays: block alignment from bits x channels.
platform::PcmFormat PcmFormatOf(const WaveFormat& format);
// PCM that the mixer can play (other formats get no buffer).
bool IsPlayable(const WaveFormat& format);

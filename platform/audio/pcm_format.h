// The layout of PCM sound data: channels, frames a second, bits a sample.
#pragma once

#include <cstdint>

namespace platform {

struct PcmFormat {
    uint16_t channels = 1;
    uint32_t sampleRate = 22050;
    uint16_t bitsPerSample = 16;

    // Bytes of one frame (all channels of one sample).
    uint32_t BlockAlign() const { return uint32_t(channels) * bitsPerSample / 8; }
    // What the mixer plays: 8-bit unsigned or 16-bit signed, mono or
    // stereo, 1 Hz .. 192 kHz.
    bool Playable() const {
        return (channels == 1 || channels == 2) && (bitsPerSample == 8 || bitsPerSample == 16) &&
               sampleRate >= 1 && sampleRate <= 192000;
    }
    bool operator==(const PcmFormat&) const = default;
};

}  // namespace platform

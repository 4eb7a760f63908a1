// Sound and music files: RIFF WAVE (16-bit mono PCM) and Standard MIDI Files.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "data/kit/synth.h"
#include "data/kit/tune.h"

namespace zkdata {

// "RIFF", "WAVE", an 18-byte "fmt " chunk (PCM, 1 channel, 16 bits), then the
// "data" chunk and nothing after it: the layout the game's reader takes, for
// sound effects and for streamed music alike.
std::vector<uint8_t> EncodeWav(std::span<const int16_t> samples, int rate = kSoundRate);
std::vector<uint8_t> EncodeWav(const Signal& signal, double gain = 1.0);

// A format-1 file: a first track with the tempo at tick 0, then one track per
// part (program and volume at tick 0, then the notes).  Every track ends with
// its end-of-track event at the tune's length, so the piece loops on the beat.
// No escape (F7) events are written.
std::vector<uint8_t> EncodeMidi(const Tune& tune, int division = 480);

}  // namespace zkdata

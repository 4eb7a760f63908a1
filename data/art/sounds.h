// Sound-effect recipes in the data set's style: short square, triangle and
// noise chirps, like a small handheld console.  Groups pick one, tune it and
// write it with EncodeWav (write/sound_files.h).
#pragma once

#include <initializer_list>

#include "data/kit/synth.h"

namespace zkdata {

// A short square blip (menu cursor moves).
Signal Blip(double freq = 880, double seconds = 0.04);

// Rising notes one after another, each `step` seconds (coins, choices made).
Signal Chime(std::initializer_list<int> keys, double step = 0.05, Wave wave = Wave::kSquare);

// A pitch sweep (jumps rise, falls and throws drop).
Signal Sweep(double fromHz, double toHz, double seconds, Wave wave = Wave::kPulse25);

// A burst of noise that dies away (blocks breaking, hits).
Signal NoiseBurst(double seconds = 0.2, double pitchHz = 3000, double dropTo = 400);

// A low double buzz (a choice refused).
Signal Buzz(double seconds = 0.18);

}  // namespace zkdata

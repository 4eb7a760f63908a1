// Sound synthesis for effects and music: oscillators with pitch sweeps and
// vibrato, envelopes, noise, mixing, all at the game's 22050 Hz.  Everything
// is computed in doubles with the generator's own sine, so the samples are the
// same on every machine.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zkdata {

inline constexpr int kSoundRate = 22050;

enum class Wave { kSine, kSquare, kPulse25, kTriangle, kSaw, kNoise };

// Attack, decay and release in seconds; sustain is a level (0 to 1) held
// until the tone's length is over, then released.
struct Envelope {
    double attack = 0.004;
    double decay = 0.06;
    double sustain = 0.6;
    double release = 0.05;
};

struct ToneParams {
    Wave wave = Wave::kSquare;
    double freq = 440;     // Hz at the start
    double freqEnd = 0;    // Hz at the end of the length (0: no sweep); the sweep is exponential
    double seconds = 0.1;  // length before the release
    Envelope env;
    double volume = 0.5;
    double vibratoHz = 0;
    double vibratoDepth = 0;  // fraction of the frequency
    uint32_t seed = 1;        // noise
};

// Mono samples in -1 .. 1.
class Signal {
public:
    Signal() = default;
    explicit Signal(double seconds);
    static Signal FromSamples(std::vector<double> samples);

    std::vector<double>& samples() { return samples_; }
    const std::vector<double>& samples() const { return samples_; }
    size_t size() const { return samples_.size(); }
    double seconds() const { return static_cast<double>(samples_.size()) / kSoundRate; }

    // Mixes `other` in from `atSeconds`, growing this signal when needed.
    void Mix(const Signal& other, double atSeconds, double gain = 1.0);
    void Append(const Signal& other) { Mix(other, seconds()); }
    // Cuts or pads with silence to exactly `seconds`.
    void Resize(double seconds);
    void FadeOut(double seconds);
    // One-pole low-pass: 0 leaves the sound, values towards 1 dull it.
    void LowPass(double amount);

private:
    std::vector<double> samples_;
};

size_t SampleCount(double seconds);

Signal Tone(const ToneParams& tone);

// Clipped and rounded to 16 bits.
std::vector<int16_t> ToPcm16(const Signal& signal, double gain = 1.0);

}  // namespace zkdata

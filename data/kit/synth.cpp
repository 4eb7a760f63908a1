/*
 * Builds sounds as vectors of doubles and converts them to 16 bits at the end. Tone runs one
 * oscillator sample by sample, with SweepStep giving its pitch change and EnvelopeAt its loudness;
 * Signal then adds tones together and filters or fades them in place. Levels may pass 1 while
 * mixing, because clipping waits until ToPcm16. Times in seconds become sample positions through
 * SampleCount, which keeps lengths and offsets consistent.
 */
#include "data/kit/synth.h"

#include <algorithm>

#include "data/kit/math.h"

namespace zkdata {

namespace {

// With the default envelope, t = 0.034 is halfway through the decay and gives 0.8. An attack or
// decay of 0 is never divided by, because its branch cannot be entered.
double EnvelopeAt(const Envelope& e, double t, double length) {
    double level;
    if (t < e.attack) {
        level = t / e.attack;
    } else if (t < e.attack + e.decay) {
        level = 1.0 - (1.0 - e.sustain) * (t - e.attack) / e.decay;
    } else {
        level = e.sustain;
    }
    if (t >= length) {
        // Release from the level reached at the end of the length.
        const double held = EnvelopeAt(e, length - 1e-9, length + 1);
        const double r = (t - length) / (e.release > 0 ? e.release : 1e-9);
        level = r >= 1 ? 0 : held * (1 - r);
    }
    return level;
}

// Exponential sweep without a library pow: frequency ratio per sample.
double SweepStep(double from, double to, size_t samples) {
    if (to <= 0 || samples == 0) return 1.0;
    // ratio^samples = to / from, by bisection on the step.
    const double target = to / from;
    // The result is confined to 0.5 to 2 per sample. For 440 to 220 Hz over 2205 samples it comes
    // to about 0.999686.
    double lo = target < 1 ? 0.5 : 1.0, hi = target < 1 ? 1.0 : 2.0;
    for (int i = 0; i < 80; ++i) {
        const double mid = (lo + hi) / 2;
        double p = 1.0;
        // mid^samples by squaring.
        double base = mid;
        for (size_t n = samples; n; n >>= 1) {
            if (n & 1) p *= base;
            base *= base;
        }
        if (p < target) {
            lo = mid;
        } else {
            hi = mid;
        }
    }
    return (lo + hi) / 2;
}

}  // namespace

// Rounding to the nearest sample lets a length from seconds() convert back to the same count, so
// Append starts right behind the last sample.
size_t SampleCount(double seconds) {
    return seconds <= 0 ? 0 : static_cast<size_t>(seconds * kSoundRate + 0.5);
}

Signal::Signal(double seconds) : samples_(SampleCount(seconds), 0.0) {}

Signal Signal::FromSamples(std::vector<double> samples) {
    Signal s;
    s.samples_ = std::move(samples);
    return s;
}

void Signal::Mix(const Signal& other, double atSeconds, double gain) {
    const size_t start = SampleCount(atSeconds);
    if (samples_.size() < start + other.size()) samples_.resize(start + other.size(), 0.0);
    for (size_t i = 0; i < other.size(); ++i) samples_[start + i] += other.samples_[i] * gain;
}

void Signal::Resize(double seconds) {
    samples_.resize(SampleCount(seconds), 0.0);
}

void Signal::FadeOut(double seconds) {
    const size_t n = std::min(SampleCount(seconds), samples_.size());
    // Over 4 samples the factors are 1, 0.75, 0.5 and 0.25; a fade longer than the signal covers
    // all of it.
    for (size_t i = 0; i < n; ++i) {
        samples_[samples_.size() - n + i] *= static_cast<double>(n - i) / n;
    }
}

void Signal::LowPass(double amount) {
    double y = 0;
    for (double& s : samples_) {
        // With amount 0.75, a steady input of 1 comes out as 0.25, then 0.4375, and so on towards
        // 1; amount 1 gives silence.
        y += (s - y) * (1.0 - amount);
        s = y;
    }
}

Signal Tone(const ToneParams& tone) {
    const size_t body = SampleCount(tone.seconds);
    Signal out(tone.seconds + tone.env.release);
    const double step = SweepStep(tone.freq, tone.freqEnd, body);
    Lcg noise(tone.seed);
    double freq = tone.freq;
    double phase = 0;
    double held = noise.NextSigned();  // noise: the value held until the phase wraps
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSoundRate;
        double f = freq;
        if (tone.vibratoDepth > 0) f *= 1.0 + tone.vibratoDepth * SinTurns(tone.vibratoHz * t);
        double v = 0;
        switch (tone.wave) {
            case Wave::kSine:
                v = SinTurns(phase);
                break;
            case Wave::kSquare:
                v = phase < 0.5 ? 1.0 : -1.0;
                break;
            case Wave::kPulse25:
                v = phase < 0.25 ? 1.0 : -1.0;
                break;
            case Wave::kTriangle:
                v = phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase;
                break;
            case Wave::kSaw:
                v = 2 * phase - 1;
                break;
            case Wave::kNoise:
                v = held;
                break;
        }
        out.samples()[i] = v * tone.volume * EnvelopeAt(tone.env, t, tone.seconds);
        // Vibrato changes `f` alone, so it does not build up in the swept `freq`. Summing the
        // phase keeps the wave continuous while the pitch moves.
        phase += f / kSoundRate;
        if (phase >= 1.0) {
            // Drops all whole cycles, as a high frequency can pass more than one per sample and
            // the wave shapes need a phase below 1.
            phase -= static_cast<double>(static_cast<int>(phase));
            held = noise.NextSigned();
        }
        // The sweep stops with the body, so the release sounds at the final pitch.
        if (i < body) freq *= step;
    }
    return out;
}

std::vector<int16_t> ToPcm16(const Signal& signal, double gain) {
    std::vector<int16_t> out(signal.size());
    for (size_t i = 0; i < signal.size(); ++i) {
        double v = signal.samples()[i] * gain * 32767.0;
        // Clipping comes before the cast because a larger value would not fit in 16 bits.
        v = v > 32767 ? 32767 : v < -32768 ? -32768 : v;
        out[i] = static_cast<int16_t>(RoundToInt(v));
    }
    return out;
}

}  // namespace zkdata

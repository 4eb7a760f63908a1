/*
 * Composes short sound effects by filling in tone parameters and rendering them; the two that need
 * several notes mix the rendered tones into one signal at growing offsets.
 */
#include "data/art/sounds.h"

#include "data/kit/tune.h"

namespace zkdata {

Signal Blip(double freq, double seconds) {
    ToneParams t;
    t.wave = Wave::kSquare;
    t.freq = freq;
    t.seconds = seconds;
    t.env = {0.002, 0.02, 0.5, 0.02};
    t.volume = 0.35;
    return Tone(t);
}

// Notes start `step` apart: three keys at 0.05 begin at 0, 0.05 and 0.1 seconds. An empty list
// gives an empty signal.
Signal Chime(std::initializer_list<int> keys, double step, Wave wave) {
    Signal out;
    double at = 0;
    for (int key : keys) {
        ToneParams t;
        t.wave = wave;
        t.freq = KeyFrequency(key);
        t.seconds = step;
        t.env = {0.002, 0.03, 0.6, step * 2};
        t.volume = 0.3;
        out.Mix(Tone(t), at);
        at += step;
    }
    return out;
}

Signal Sweep(double fromHz, double toHz, double seconds, Wave wave) {
    ToneParams t;
    t.wave = wave;
    t.freq = fromHz;
    t.freqEnd = toHz;
    t.seconds = seconds;
    t.env = {0.003, seconds / 2, 0.5, 0.03};
    t.volume = 0.35;
    return Tone(t);
}

Signal NoiseBurst(double seconds, double pitchHz, double dropTo) {
    ToneParams t;
    t.wave = Wave::kNoise;
    t.freq = pitchHz;
    t.freqEnd = dropTo;
    // The tone and the last envelope value share `seconds` as 30 and 70 percent: 0.2 splits into
    // 0.06 and 0.14.
    t.seconds = seconds * 0.3;
    t.env = {0.001, seconds * 0.3, 0.4, seconds * 0.7};
    t.volume = 0.45;
    t.seed = 7;
    return Tone(t);
}

Signal Buzz(double seconds) {
    Signal out;
    for (int i = 0; i < 2; ++i) {
        ToneParams t;
        t.wave = Wave::kSaw;
        t.freq = 110;
        // The default 0.18 gives two tones of 0.07 starting at 0 and 0.09; `seconds` must stay
        // above 0.04.
        t.seconds = seconds / 2 - 0.02;
        t.env = {0.002, 0.01, 0.8, 0.01};
        t.volume = 0.3;
        out.Mix(Tone(t), i * seconds / 2);
    }
    return out;
}

}  // namespace zkdata

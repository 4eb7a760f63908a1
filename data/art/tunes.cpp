/*
 * Composes three looping tunes of 32 beats, each as a melody, a bass and a drum part pushed into
 * one Tune. Notes are written as text, a key and its length in beats, with `r` for a rest. The
 * text does not set the tune's length: `beats` does, so the lengths in every part have to add up
 * to the same 32 for the loop to close evenly.
 */
#include "data/art/tunes.h"

namespace zkdata {

Tune ShrinePathTune() {
    Tune t;
    t.bpm = 132;
    // Eight bars of four beats; at 132 a minute that is 32 * 60 / 132, about 14.5 seconds.
    t.beats = 32;

    TunePart melody;
    melody.channel = 0;
    melody.program = 73;  // flute
    melody.volume = 100;
    melody.wave = Wave::kPulse25;
    melody.env = {0.01, 0.08, 0.6, 0.06};
    melody.gain = 0.22;
    // Each line of text holds 8 beats, two bars. The closing rest counts too: without it the last
    // line would come to 7.
    melody.notes = Melody(
        "E5:1 G5:1 A5:1 G5:0.5 E5:0.5 D5:1 C5:1 D5:2 "
        "E5:1 G5:1 C6:1 A5:1 G5:3 r:1 "
        "A5:1 C6:1 D6:1 C6:0.5 A5:0.5 G5:1 E5:1 G5:2 "
        "A5:1 G5:0.5 E5:0.5 D5:1 E5:1 C5:3 r:1");
    t.parts.push_back(melody);

    TunePart bass;
    bass.channel = 1;
    bass.program = 33;  // finger bass
    bass.volume = 90;
    bass.wave = Wave::kTriangle;
    bass.env = {0.005, 0.1, 0.7, 0.05};
    bass.gain = 0.3;
    bass.notes = Melody(
        "C3:2 G3:2 A2:2 E3:2 F2:2 C3:2 G2:2 D3:2 "
        "C3:2 G3:2 A2:2 E3:2 F2:2 G2:2 C3:4",
        0, 90);
    t.parts.push_back(bass);

    TunePart beat;
    // Channels count from 0, so 9 is the channel General MIDI keeps for percussion, where a key
    // picks a drum instead of a pitch.
    beat.channel = 9;
    beat.volume = 70;
    beat.env = {0.001, 0.03, 0.0, 0.02};
    beat.gain = 0.12;
    for (int b = 0; b < 32; ++b) {
        // Key 36 falls on even beats and 42 on odd ones, with the accent of 100 on the first beat
        // of each bar: beats 0, 4, 8 and so on.
        beat.notes.push_back(
            {static_cast<double>(b), 0.25, b % 2 == 0 ? 36 : 42, b % 4 == 0 ? 100 : 70});
    }
    t.parts.push_back(beat);
    return t;
}

namespace {

// Fills a part in one call for the two tunes below. The notes are taken by value and moved in, so
// a freshly parsed melody is not copied again.
TunePart Part(int channel, int program, int volume, Wave wave, Envelope env, double gain,
              std::vector<Note> notes) {
    TunePart p;
    p.channel = channel;
    p.program = program;
    p.volume = volume;
    p.wave = wave;
    p.env = env;
    p.gain = gain;
    p.notes = std::move(notes);
    return p;
}

// A beat of `beats` beats: `low` on every `every`-th beat, `high` between.
TunePart Beat(int beats, int every, int low, int high) {
    // Starts from a part without notes; the loop then adds one quarter-beat note per beat,
    // accented where `low` plays.
    TunePart beat = Part(9, 0, 70, Wave::kNoise, {0.001, 0.03, 0.0, 0.02}, 0.1, {});
    for (int b = 0; b < beats; ++b)
        beat.notes.push_back(
            {double(b), 0.25, b % every == 0 ? low : high, b % every == 0 ? 100 : 60});
    return beat;
}

}  // namespace

Tune HauntedWoodTune() {
    Tune t;
    t.bpm = 104;
    t.beats = 32;
    t.parts.push_back(Part(0, 71, 95, Wave::kTriangle, {0.02, 0.1, 0.6, 0.1}, 0.22,
                           Melody("A4:2 C5:1 B4:1 A4:2 E4:2 "
                                  "F4:1 E4:1 D4:1 E4:1 A3:3 r:1 "
                                  "C5:2 D5:1 C5:1 B4:2 G#4:2 "
                                  "A4:1 B4:1 C5:1 B4:1 A4:3 r:1")));
    t.parts.push_back(Part(1, 45, 85, Wave::kPulse25, {0.002, 0.08, 0.3, 0.05}, 0.2,
                           Melody("A2:1 E3:1 A2:1 E3:1 A2:1 E3:1 A2:1 E3:1 "
                                  "D3:1 A3:1 D3:1 A3:1 E2:1 B2:1 E2:1 B2:1 "
                                  "F2:1 C3:1 F2:1 C3:1 E2:1 B2:1 E2:1 G#2:1 "
                                  "A2:1 E3:1 A2:1 E3:1 A2:2 r:2",
                                  0, 80)));
    // One low drum at the start of each bar, on beats 0, 4, 8 up to 28.
    t.parts.push_back(Beat(32, 4, 35, 0));
    return t;
}

Tune CloudRoadTune() {
    Tune t;
    t.bpm = 150;
    t.beats = 32;
    t.parts.push_back(Part(0, 78, 100, Wave::kSquare, {0.005, 0.06, 0.5, 0.05}, 0.18,
                           Melody("G5:1 B5:0.5 D6:0.5 B5:1 G5:1 A5:1 B5:1 A5:2 "
                                  "E5:1 G5:1 A5:1 G5:0.5 E5:0.5 D5:4 "
                                  "G5:1 B5:0.5 D6:0.5 E6:1 D6:1 B5:1 A5:1 G5:2 "
                                  "A5:1 B5:1 A5:1 F#5:1 G5:3 r:1")));
    t.parts.push_back(Part(1, 34, 90, Wave::kTriangle, {0.004, 0.08, 0.6, 0.04}, 0.28,
                           Melody("G2:1 G3:1 D3:1 G3:1 C3:1 C4:1 D3:1 D4:1 "
                                  "E3:1 E4:1 C3:1 C4:1 D3:1 D4:1 D3:1 F#3:1 "
                                  "G2:1 G3:1 D3:1 G3:1 C3:1 C4:1 E3:1 E4:1 "
                                  "C3:1 D3:1 D3:1 F#3:1 G2:2 r:2",
                                  0, 85)));
    // With `every` at 2 the two drums alternate, and all sixteen even beats are accented, twice as
    // many as in ShrinePathTune.
    t.parts.push_back(Beat(32, 2, 36, 42));
    return t;
}

}  // namespace zkdata

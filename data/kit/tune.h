// Short pieces of music as note lists, written both as Standard MIDI Files
// (write/midi.h) and as synthesised WAVE music (RenderTune), so that one tune
// can serve either way a stage asks for its music.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/kit/synth.h"

namespace zkdata {

struct Note {
    double beat = 0;    // start, in beats from the start of the tune
    double length = 1;  // beats
    int key = 60;       // MIDI key number, 60 = middle C
    int velocity = 100;
};

struct TunePart {
    int channel = 0;  // MIDI channel 0-15 (9: percussion)
    int program = 0;  // General MIDI program
    int volume = 100;
    // How RenderTune plays the part.
    Wave wave = Wave::kSquare;
    Envelope env;
    double gain = 0.25;
    std::vector<Note> notes;
};

struct Tune {
    double bpm = 120;
    double beats = 16;  // the length; the piece loops back here
    std::vector<TunePart> parts;
};

// Notes from text: space-separated "C5:1", "F#4:0.5", "Bb3:2" (name, octave,
// length in beats) and rests "r:1", one after another from `startBeat`.
std::vector<Note> Melody(std::string_view text, double startBeat = 0, int velocity = 100);

// Hz of a key, equal temperament with A4 (key 69) at 440 Hz.
double KeyFrequency(int key);

// The tune played by the synthesiser, exactly `beats` long (notes still
// sounding at the end are cut, so the piece loops without a gap).
Signal RenderTune(const Tune& tune);

}  // namespace zkdata

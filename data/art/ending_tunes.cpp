/*
 * Builds one 64-beat song as note data for two settings. Song parses the melody into a lead part
 * and lays a pad of root and fifth under it, bar by bar. The two public functions differ only in
 * tempo, programs, key shift and lead wave.
 */
#include "data/art/ending_tunes.h"

namespace zkdata {

namespace {

// The song both settings share, moved by `shift` semitones.
Tune Song(double bpm, int leadProgram, int padProgram, int shift, Wave leadWave) {
    Tune t;
    t.bpm = bpm;
    t.beats = 64;

    TunePart lead;
    lead.channel = 0;
    lead.program = leadProgram;
    lead.volume = 100;
    lead.wave = leadWave;
    lead.env = {0.02, 0.2, 0.7, 0.3};
    lead.gain = 0.22;
    lead.notes = Melody(
        "C5:1.5 A4:0.5 F4:1 A4:1 C5:2 D5:1 C5:1 "
        "Bb4:1.5 G4:0.5 E4:1 G4:1 A4:4 "
        "F4:1 G4:1 A4:1 C5:1 D5:2 F5:1 E5:1 "
        "D5:1.5 C5:0.5 A4:1 G4:1 F4:4 "
        "A4:1 C5:1 F5:2 E5:1 D5:1 C5:2 "
        "Bb4:1 A4:1 G4:1 A4:1 C5:4 "
        "D5:1 C5:1 A4:1 F4:1 G4:2 A4:1 G4:1 "
        "F4:6 r:2");
    for (Note& n : lead.notes) n.key += shift;
    t.parts.push_back(lead);

    TunePart pad;
    pad.channel = 1;
    pad.program = padProgram;
    pad.volume = 80;
    pad.wave = Wave::kTriangle;
    pad.env = {0.2, 0.3, 0.8, 0.5};
    pad.gain = 0.14;
    const char* const chords[] = {"F3", "C3", "D3",  "Bb2", "F3", "C3",  "Bb2", "C3",
                                  "F3", "A2", "Bb2", "C3",  "D3", "Bb2", "C3",  "F3"};
    // Sixteen chords of four beats fill the 64 beats of the tune.
    for (int bar = 0; bar < 16; ++bar) {
        std::vector<Note> root = Melody(std::string(chords[bar]) + ":4", bar * 4.0, 80);
        for (Note n : root) {
            // n is a copy; shifting the root first makes the fifth, 7 semitones up, move along
            // with it.
            n.key += shift;
            pad.notes.push_back(n);
            n.key += 7;  // the fifth above
            pad.notes.push_back(n);
        }
    }
    t.parts.push_back(pad);
    return t;
}

}  // namespace

Tune EndingTune() {
    return Song(84, 0, 48, 0, Wave::kPulse25);  // piano over strings
}

// The shift lowers both parts by two semitones, and the slower tempo stretches 64 beats from about
// 45.7 to 50.5 seconds.
Tune EndingNightTune() {
    return Song(76, 10, 49, -2, Wave::kTriangle);  // music box over slow strings
}

}  // namespace zkdata

#include "data/art/tunes.h"

namespace zkdata {

Tune ShrinePathTune() {
    Tune t;
    t.bpm = 132;
    t.beats = 32;

    TunePart melody;
    melody.channel = 0;
    melody.program = 73;  // flute
    melody.volume = 100;
    melody.wave = Wave::kPulse25;
    melody.env = {0.01, 0.08, 0.6, 0.06};
    melody.gain = 0.22;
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
    beat.channel = 9;
    beat.volume = 70;
    beat.env = {0.001, 0.03, 0.0, 0.02};
    beat.gain = 0.12;
    for (int b = 0; b < 32; ++b) {
        beat.notes.push_back(
            {static_cast<double>(b), 0.25, b % 2 == 0 ? 36 : 42, b % 4 == 0 ? 100 : 70});
    }
    t.parts.push_back(beat);
    return t;
}

}  // namespace zkdata

/*
 * Turns note text into timed notes and plays them through the synthesiser. Melody reads words in
 * order and uses ParseKey for the key numbers; RenderTune converts beats to seconds, makes a Tone
 * for each note and mixes it into one signal. Beats stay independent of tempo until RenderTune
 * applies the bpm.
 */
#include "data/kit/tune.h"

#include <stdexcept>
#include <string>

namespace zkdata {

namespace {

// 2^(n/12) for n = 0 .. 11.
constexpr double kSemitone[12] = {
    1.0,
    1.0594630943592953,
    1.122462048309373,
    1.189207115002721,
    1.2599210498948732,
    1.3348398541700344,
    1.4142135623730951,
    1.4983070768766815,
    1.5874010519681994,
    1.681792830507429,
    1.7817974362806785,
    1.8877486253633868,
};

// The table counts semitones from C, where octaves begin: "C5" gives 6 * 12 + 0 = 72 and "Bb3"
// gives 4 * 12 + 11 - 1 = 58. A missing octave makes stoi throw.
int ParseKey(std::string_view name) {
    static constexpr int kBase[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.empty() || name[0] < 'A' || name[0] > 'G') throw std::invalid_argument("melody: key");
    int semitone = kBase[name[0] - 'A'];
    size_t i = 1;
    for (; i < name.size() && (name[i] == '#' || name[i] == 'b'); ++i)
        semitone += name[i] == '#' ? 1 : -1;
    const int octave = std::stoi(std::string(name.substr(i)));
    return (octave + 1) * 12 + semitone;
}

}  // namespace

std::vector<Note> Melody(std::string_view text, double startBeat, int velocity) {
    std::vector<Note> out;
    double beat = startBeat;
    size_t pos = 0;
    while (pos < text.size()) {
        while (pos < text.size() && text[pos] == ' ') ++pos;
        if (pos >= text.size()) break;
        size_t end = text.find(' ', pos);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view word = text.substr(pos, end - pos);
        const size_t colon = word.find(':');
        if (colon == std::string_view::npos) throw std::invalid_argument("melody: no length");
        const double length = std::stod(std::string(word.substr(colon + 1)));
        const std::string_view name = word.substr(0, colon);
        // A rest adds no note but still moves the beat: "C5:1 r:1 F#4:0.5" from 0 puts notes at
        // beats 0 and 2.
        if (name != "r") out.push_back({beat, length, ParseKey(name), velocity});
        beat += length;
        pos = end;
    }
    return out;
}

double KeyFrequency(int key) {
    const int n = key - 69;
    // Rounds down for negative n too, so the semitone stays within 0 to 11. Key 60 has n = -9,
    // octave -1 and semitone 3, giving about 261.6 Hz.
    int octave = n >= 0 ? n / 12 : -((-n + 11) / 12);
    const int semitone = n - octave * 12;
    double f = 440.0 * kSemitone[semitone];
    for (; octave > 0; --octave) f *= 2;
    for (; octave < 0; ++octave) f /= 2;
    return f;
}

Signal RenderTune(const Tune& tune) {
    const double secondsPerBeat = 60.0 / tune.bpm;
    Signal out(tune.beats * secondsPerBeat);
    for (const TunePart& part : tune.parts) {
        for (const Note& note : part.notes) {
            ToneParams tone;
            tone.wave = part.channel == 9 ? Wave::kNoise : part.wave;
            // Percussion is noise pitched 48 keys, or four octaves, higher: key 36 renews its
            // noise value about 1046.5 times a second.
            tone.freq = part.channel == 9 ? KeyFrequency(note.key + 48) : KeyFrequency(note.key);
            // At 120 bpm a one-beat note lasts 0.45 s, and the default release of 0.05 s fills the
            // rest of the beat.
            tone.seconds = note.length * secondsPerBeat * 0.9;
            tone.env = part.env;
            tone.volume = part.gain * note.velocity / 127.0;
            tone.seed = static_cast<uint32_t>(note.key * 7919 + 1);
            out.Mix(Tone(tone), note.beat * secondsPerBeat);
        }
    }
    // Mix may have grown the signal past the end with a late note's release, so the cut comes
    // after all notes.
    out.Resize(tune.beats * secondsPerBeat);
    return out;
}

}  // namespace zkdata

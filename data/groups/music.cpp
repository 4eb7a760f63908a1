// The stages' music: the data set's tunes as Standard MIDI Files below "bgm/",
// named by the stages' headers and played by the game scene, looping on their
// last beat.
#include <string>

#include "data/art/ending_tunes.h"
#include "data/art/tunes.h"
#include "data/groups/groups.h"
#include "data/write/sound_files.h"

namespace zkdata {

namespace {

constexpr char kStageMusicLoader[] =
    "the game scene's stage loading, from the music path in a stage's header: the music "
    "player (a MIDI segment, or the sequencer with \"NODMIDI\"), looping while the stage plays";

constexpr char kEndingLoader[] =
    "the ending scene, by course (1: the day song; 2-5: the night song), played once through "
    "the music segment or, with \"NODMIDI\", the sequencer";

// The tune is held as a function, not as finished notes, so the table can stay constexpr and a
// piece is composed only when BuildMusic calls it. A row that stops after three values gets the
// stage loader; the ending songs have to name theirs.
struct Piece {
    const char* path;
    Tune (*tune)();
    const char* what;
    const char* loader = kStageMusicLoader;
};

// One row makes one file, added in this order. The path goes into the data set letter for letter,
// mixed case included.
constexpr Piece kPieces[] = {
    {"bgm/stage/shrine_path.mid", ShrinePathTune,
     "the shrine path: flute, finger bass and a soft beat in C, 8 bars at 132 beats a minute "
     "(about 14.5 s)"},
    {"bgm/stage/haunted_wood.mid", HauntedWoodTune,
     "the haunted wood (stage 1-2): clarinet, plucked strings and a low drum in A minor, 8 bars "
     "at 104 beats a minute (about 18.5 s)"},
    {"bgm/stage/cloud_road.mid", CloudRoadTune,
     "the road of clouds (stage 1-3): whistle and bouncing bass in G, 8 bars at 150 beats a "
     "minute (12.8 s)"},
    {"bgm/ending/OMOI.MID", EndingTune,
     "the ending song by day: piano over strings in F, 16 bars at 84 beats a minute (about "
     "46 s)",
     kEndingLoader},
    {"bgm/ending/omoi_or.MID", EndingNightTune,
     "the ending song by night: a music box over slow strings, two semitones lower, 16 bars at "
     "76 beats a minute (about 50 s)",
     kEndingLoader},
};

}  // namespace

void BuildMusic(DataSet& set) {
    for (const Piece& p : kPieces) {
        // The sentence on the format is joined to every row's own text, so a row describes only
        // its music. It is fixed wording: if EncodeMidi's resolution or track layout changes, it
        // has to be changed by hand.
        set.Add(p.path, p.loader,
                std::string(p.what) +
                    "; format 1 at 480 ticks a beat: a tempo track, then one track a part, each "
                    "ending on the tune's last beat so the piece loops without a gap",
                EncodeMidi(p.tune()));
    }
}

}  // namespace zkdata

// Short original tunes, each usable as MIDI (EncodeMidi) or as streamed WAVE
// music (RenderTune then EncodeWav); both loop on the tune's last beat.
#pragma once

#include "data/kit/tune.h"

namespace zkdata {

// A light pentatonic walk in C: melody, bass and a soft beat, 8 bars of 4/4
// at 132 beats a minute (about 14.5 seconds).
Tune ShrinePathTune();

// A slow, uneasy walk in A minor for the haunted wood: a clarinet over
// plucked strings and a low drum, 8 bars of 4/4 at 104 beats a minute
// (about 18.5 seconds).
Tune HauntedWoodTune();

// A bright, quick tune in G for the road of clouds: a whistle over a bouncing
// bass, 8 bars of 4/4 at 150 beats a minute (12.8 seconds).
Tune CloudRoadTune();

}  // namespace zkdata

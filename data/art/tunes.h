// Short original tunes, each usable as MIDI (EncodeMidi) or as streamed WAVE
// music (RenderTune then EncodeWav); both loop on the tune's last beat.
#pragma once

#include "data/kit/tune.h"

namespace zkdata {

// A light pentatonic walk in C: melody, bass and a soft beat, 8 bars of 4/4
// at 132 beats a minute (about 14.5 seconds).
Tune ShrinePathTune();

}  // namespace zkdata

// The ending's music: a slow song for the credits in two settings, by day
// (course 1) and by night (the later courses).  Played once, not looped.
#pragma once

#include "data/kit/tune.h"

namespace zkdata {

// A calm melody over warm chords in F, 16 bars of 4/4 at 84 beats a minute.
Tune EndingTune();
// The same song an octave lower on strings and a music box, in D minor's
// relative colour, for the night sky.
Tune EndingNightTune();

}  // namespace zkdata

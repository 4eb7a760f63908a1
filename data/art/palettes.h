// The screen palettes of the data set.  Pictures are drawn in the palette of
// the scene that shows them, with the same entries, so they look right
// whether the engine copies indices or matches colours.
//
// Both keep the desktop's 20 static colours at 0-9 and 246-255 (so window
// and full screen look alike), index 253 (static magenta) as the transparent
// colour that no picture draws with, and no two entries of the same colour.
#pragma once

#include "data/kit/palette.h"

namespace zkdata {

// "system/palette/logo.act": the logo scene.  Entry 240 is its background.
// Ramps: "indigo" (the background's shades), "ivory", "red", "pink", "gold",
// "green".
const Palette& LogoPalette();
inline constexpr uint8_t kLogoBackground = 240;

// "system/palette/default.act": the shared stage palette, for every stage
// and every sprite of the world.  Ramps (dark to light):
//   "outline" 2   near-black for sprite outlines
//   "skin" 6, "hair" 6, "red" 8 (the maiden's hakama, ribbons), "cloth" 7 (white cloth)
//   "gold" 8 (coins), "pink" 6 (ribbons, flowers), "orange" 6
//   "earth" 8, "grass" 8, "leaf" 6, "stone" 8, "ice" 7, "wood" 7
//   "sky" 8, "water" 7, "night" 6, "ghost" 7 (friendly monsters)
// New ramps go at the end of the list in art/palettes.cpp, before the free
// entries are filled.
const Palette& StagePalette();

}  // namespace zkdata

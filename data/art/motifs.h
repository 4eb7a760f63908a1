// Small motifs shared by several pictures.
#pragma once

#include "data/kit/bitmap.h"
#include "data/kit/mask.h"
#include "data/kit/palette.h"

namespace zkdata {

// A five-petalled blossom of radius `r` centred at (cx, cy): petals shaded
// from `petals` (deep at the heart, pale at the tips), a notch in each tip,
// an outline and a heart of `heart` dots.  Returns the blossom's mask.
Mask PaintBlossom(Bitmap& bitmap, double cx, double cy, double r, const Ramp& petals,
                  uint8_t outline, uint8_t heart, double turn = 0);

// A diamond (a square on its point) of half-size `r` with a rim, a light
// upper-left half and a darker lower-right half.
void PaintDiamond(Bitmap& bitmap, double cx, double cy, double r, const Ramp& body, uint8_t rim);

// A round gem of radius `r`: shaded like a ball, with a rim and a glint.
void PaintGem(Bitmap& bitmap, double cx, double cy, double r, const Ramp& body, uint8_t rim,
              uint8_t glint);

}  // namespace zkdata

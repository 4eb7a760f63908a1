// Shading of masks with palette ramps: gradients with ordered dithering,
// bevels, outlines and drop shadows, the few effects every picture is made of.
#pragma once

#include "data/kit/bitmap.h"
#include "data/kit/mask.h"
#include "data/kit/palette.h"

namespace zkdata {

// Shade of `ramp` at t (0 dark .. 1 light), dithered with a 4 x 4 Bayer
// pattern at pixel (x, y) so that the steps between shades blend.
uint8_t Dithered(const Ramp& ramp, double t, int x, int y);

// Light from above: t runs from `light` at row `top` to `dark` at row `bottom`.
void ShadeVertical(Bitmap& bitmap, const Mask& mask, const Ramp& ramp, int top, int bottom,
                   double light = 1.0, double dark = 0.0, bool dither = true);

// Round shading: light from the top-left of the mask's box, darker towards
// the bottom-right, as on a ball or a bun.
void ShadeRound(Bitmap& bitmap, const Mask& mask, const Ramp& ramp, double light = 1.0,
                double dark = 0.15);

// Light on the top and left edges, shade on the bottom and right edges.
void Bevel(Bitmap& bitmap, const Mask& mask, uint8_t light, uint8_t dark, int width = 1);

// Paints the ring just outside `mask` (the outline of a sprite).
void OutlineMask(Bitmap& bitmap, const Mask& mask, uint8_t colour, bool diagonal = true);

// Paints `mask` moved by (dx, dy) where the mask itself does not cover (a
// shadow cast behind the shape).
void DropShadow(Bitmap& bitmap, const Mask& mask, int dx, int dy, uint8_t colour);

// The box of the set pixels: x0, y0 inclusive, x1, y1 exclusive; all 0 when empty.
struct Box {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};
Box Bounds(const Mask& mask);

}  // namespace zkdata

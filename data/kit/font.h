// The generator's own two fonts, for pictures that need letters.
//  - The stroke font: capitals, digits and a little punctuation drawn as
//    centre lines with a round pen, for headings and logos at any size.
//  - The pixel font: 5 x 7 glyphs for small labels, drawn pixel for pixel.
// Lower-case letters are drawn as capitals (in the pixel font a lower-case
// "x" is a small multiplication cross, as in "x3"); unknown characters are
// blanks.
#pragma once

#include <string_view>

#include "data/kit/bitmap.h"
#include "data/kit/mask.h"

namespace zkdata {

struct StrokeStyle {
    double capHeight = 12;  // pixels from the top of a capital to its foot, pen included
    double pen = 2.4;       // pen width in pixels
    double tracking = 2;    // blank pixels between the pens of two letters
};

// Width in pixels of `text` drawn in `style`, pen included.
double StrokeTextWidth(std::string_view text, const StrokeStyle& style);
// Adds the letters to `mask` with the top-left of the first capital at (x, y).
void DrawStrokeText(Mask& mask, double x, double y, std::string_view text,
                    const StrokeStyle& style);

inline constexpr int kPixelGlyphWidth = 5;
inline constexpr int kPixelGlyphHeight = 7;
// Advance of one character: the glyph and one blank column.
inline constexpr int kPixelAdvance = 6;

// `tracking`: blank columns added after each character's advance.
int PixelTextWidth(std::string_view text, int scale = 1, int tracking = 0);
// Sets the glyph pixels (scaled by `scale`) with the top-left at (x, y).
void DrawPixelText(Mask& mask, int x, int y, std::string_view text, int scale = 1,
                   int tracking = 0);
void DrawPixelText(Bitmap& bitmap, int x, int y, std::string_view text, uint8_t colour,
                   int scale = 1, int tracking = 0);

}  // namespace zkdata

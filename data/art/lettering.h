// Headings in the stroke font with a shaded face, an outline and a shadow:
// the maker's name on the logo and, later, titles and banners.
#pragma once

#include <optional>
#include <string_view>

#include "data/kit/bitmap.h"
#include "data/kit/font.h"
#include "data/kit/mask.h"
#include "data/kit/palette.h"

namespace zkdata {

struct LetteringStyle {
    StrokeStyle stroke;
    Ramp face;  // vertical gradient, light at the top
    double faceLight = 1.0, faceDark = 0.4;
    bool dither = false;               // dithered face (else clean bands)
    std::optional<uint8_t> highlight;  // the top edge of every stroke
    std::optional<uint8_t> outline;    // one pixel around the letters
    std::optional<uint8_t> shadow;     // letters and outline cast by (shadowDx, shadowDy)
    int shadowDx = 1, shadowDy = 2;
};

// Paints `text` with the top-left of its pens at (x, y); the outline and the
// shadow reach beyond.  Returns the letters' mask (without outline).
Mask PaintLettering(Bitmap& bitmap, double x, double y, std::string_view text,
                    const LetteringStyle& style);

}  // namespace zkdata

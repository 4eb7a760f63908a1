/*
 * Draws text into a mask and paints from back to front, shadow, outline, shaded face and
 * highlight, so that later layers cover earlier ones.
 */
#include "data/art/lettering.h"

#include "data/kit/shade.h"

namespace zkdata {

Mask PaintLettering(Bitmap& bitmap, double x, double y, std::string_view text,
                    const LetteringStyle& style) {
    Mask letters(bitmap.width(), bitmap.height());
    DrawStrokeText(letters, x, y, text, style.stroke);
    Mask whole = letters;
    // The shadow is cast from letters and outline together; without an outline, from the letters
    // alone.
    if (style.outline) whole.AddMask(letters.Outline());
    if (style.shadow) DropShadow(bitmap, whole, style.shadowDx, style.shadowDy, *style.shadow);
    if (style.outline) OutlineMask(bitmap, letters, *style.outline);
    const int top = static_cast<int>(y);
    const int bottom = static_cast<int>(y + style.stroke.capHeight);
    ShadeVertical(bitmap, letters, style.face, top, bottom, style.faceLight, style.faceDark,
                  style.dither);
    if (style.highlight) bitmap.Paint(letters.Edge(0, -1), *style.highlight);
    return letters;
}

}  // namespace zkdata

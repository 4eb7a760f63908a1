/*
 * Each effect here derives the pixels to touch from a mask and hands them to Bitmap::Paint with a
 * colour or a function of (x, y). The gradients work out a brightness t and leave the choice of
 * shade to the ramp. Nothing is kept between calls, so a later effect paints over an earlier one.
 */
#include "data/kit/shade.h"

#include <algorithm>

namespace zkdata {

namespace {

constexpr int kBayer[16] = {0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5};

}  // namespace

// With 5 shades and t = 0.6, pos is 2.4: the 6 of 16 cells whose threshold is below 0.4 take shade
// 3, the others shade 2. At t = 1 frac is 0, under the lowest threshold, so the top shade stays.
uint8_t Dithered(const Ramp& ramp, double t, int x, int y) {
    t = t < 0 ? 0 : t > 1 ? 1 : t;
    const double pos = t * (ramp.size() - 1);
    const int base = static_cast<int>(pos);
    const double frac = pos - base;
    const double threshold = (kBayer[(y & 3) * 4 + (x & 3)] + 0.5) / 16.0;
    return ramp[frac > threshold ? base + 1 : base];
}

void ShadeVertical(Bitmap& bitmap, const Mask& mask, const Ramp& ramp, int top, int bottom,
                   double light, double dark, bool dither) {
    const double span = bottom > top ? bottom - top : 1;
    bitmap.Paint(mask, [&](int x, int y) {
        const double f = (y - top) / span;
        const double t = light + (dark - light) * (f < 0 ? 0 : f > 1 ? 1 : f);
        return dither ? Dithered(ramp, t, x, y)
                      : ramp[static_cast<int>(t * (ramp.size() - 1) + 0.5)];
    });
}

void ShadeRound(Bitmap& bitmap, const Mask& mask, const Ramp& ramp, double light, double dark) {
    const Box b = Bounds(mask);
    const double w = b.x1 - b.x0, h = b.y1 - b.y0;
    if (w <= 0 || h <= 0) return;
    bitmap.Paint(mask, [&](int x, int y) {
        // Distance from a highlight a third of the way in from the top-left.
        const double u = (x + 0.5 - b.x0) / w - 0.35, v = (y + 0.5 - b.y0) / h - 0.3;
        // The bottom-right corner gives about 0.91 / 0.7 = 1.3, so the clamp holds it at `dark`.
        double d = (u * u + v * v) / 0.7;
        d = d > 1 ? 1 : d;
        return Dithered(ramp, light + (dark - light) * d, x, y);
    });
}

void Bevel(Bitmap& bitmap, const Mask& mask, uint8_t light, uint8_t dark, int width) {
    Mask inner = mask;
    for (int i = 0; i < width; ++i) {
        // Dark goes on after light, so a pixel on both kinds of edge ends dark.
        bitmap.Paint(inner.Edge(0, -1), light);
        bitmap.Paint(inner.Edge(-1, 0), light);
        bitmap.Paint(inner.Edge(0, 1), dark);
        bitmap.Paint(inner.Edge(1, 0), dark);
        inner = inner.Eroded(1, false);
    }
}

void OutlineMask(Bitmap& bitmap, const Mask& mask, uint8_t colour, bool diagonal) {
    bitmap.Paint(mask.Outline(diagonal), colour);
}

void DropShadow(Bitmap& bitmap, const Mask& mask, int dx, int dy, uint8_t colour) {
    Mask shadow = mask.Shifted(dx, dy);
    shadow.Subtract(mask);
    bitmap.Paint(shadow, colour);
}

Box Bounds(const Mask& mask) {
    // Starts inside out so that the first set pixel fixes all four sides: a lone pixel at (3, 5)
    // gives 3, 5, 4, 6.
    Box b{mask.width(), mask.height(), 0, 0};
    bool any = false;
    for (int y = 0; y < mask.height(); ++y) {
        for (int x = 0; x < mask.width(); ++x) {
            if (!mask.At(x, y)) continue;
            any = true;
            b.x0 = std::min(b.x0, x), b.y0 = std::min(b.y0, y);
            b.x1 = std::max(b.x1, x + 1), b.y1 = std::max(b.y1, y + 1);
        }
    }
    return any ? b : Box{};
}

}  // namespace zkdata

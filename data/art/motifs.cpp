/*
 * Draws three small ornaments into a bitmap the caller owns. Each painter builds a mask of the
 * bitmap's size, outlines it, fills it from a colour ramp, and last sets single pixels for dots or
 * a glint, which the fill would otherwise cover. Nothing is kept between calls.
 */
#include "data/art/motifs.h"

#include <cmath>

#include "data/kit/math.h"
#include "data/kit/shade.h"

namespace zkdata {

Mask PaintBlossom(Bitmap& bitmap, double cx, double cy, double r, const Ramp& petals,
                  uint8_t outline, uint8_t heart, double turn) {
    Mask m(bitmap.width(), bitmap.height());
    for (int k = 0; k < 5; ++k) {
        // Angles are in turns and rows grow downwards, so -0.25 points the first petal straight up
        // when `turn` is 0.
        const double a = turn - 0.25 + k / 5.0;
        const double ux = CosTurns(a), uy = SinTurns(a);
        const double pcx = cx + ux * r * 0.52, pcy = cy + uy * r * 0.52;
        // With its centre 0.52 r out and a half-length of 0.5 r, a petal runs from 0.02 r to 1.02
        // r, where the notch is cut: for r = 10, from 0.2 to 10.2.
        const double along = r * 0.5, across = r * 0.36;
        // A petal: an ellipse along its ray, less a small notch at the tip.
        const double tipx = cx + ux * r * 1.02, tipy = cy + uy * r * 1.02;
        const double notch = r * 0.14;
        m.AddShape(
            [=](double x, double y) {
                const double dx = x - pcx, dy = y - pcy;
                const double u = (dx * ux + dy * uy) / along, v = (-dx * uy + dy * ux) / across;
                const double nx = x - tipx, ny = y - tipy;
                return u * u + v * v <= 1.0 && nx * nx + ny * ny > notch * notch;
            },
            cx - r - 1, cy - r - 1, cx + r + 1, cy + r + 1);
    }
    OutlineMask(bitmap, m, outline);
    bitmap.Paint(m, [&](int x, int y) {
        const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
        const double d = std::sqrt(dx * dx + dy * dy) / r;
        return Dithered(petals, 0.25 + 0.75 * d, x, y);
    });
    // Five dots around the heart and one in it.
    for (int k = 0; k < 5; ++k) {
        // The extra 0.1 turn is half the petal spacing, so these dots fall between the petals.
        const double a = turn - 0.25 + 0.1 + k / 5.0;
        bitmap.Set(static_cast<int>(cx + CosTurns(a) * r * 0.28),
                   static_cast<int>(cy + SinTurns(a) * r * 0.28), heart);
    }
    bitmap.Set(static_cast<int>(cx), static_cast<int>(cy), heart);
    return m;
}

void PaintDiamond(Bitmap& bitmap, double cx, double cy, double r, const Ramp& body, uint8_t rim) {
    Mask m(bitmap.width(), bitmap.height());
    const Point pts[4] = {{cx, cy - r}, {cx + r, cy}, {cx, cy + r}, {cx - r, cy}};
    m.AddPolygon(pts);
    OutlineMask(bitmap, m, rim, false);
    bitmap.Paint(m, [&](int x, int y) {
        const double u = x + 0.5 - cx, v = y + 0.5 - cy;
        // A ramp of 7 gives entry 5 to the light half and 1 to the dark one, leaving 6 for the
        // glint. Below four shades the upper-left half is no longer the lighter.
        return body[u + v < 0 ? body.size() - 2 : 1];
    });
    // A glint on the upper-left facet.
    bitmap.Set(static_cast<int>(cx - r * 0.35), static_cast<int>(cy - r * 0.35),
               body[body.size() - 1]);
}

void PaintGem(Bitmap& bitmap, double cx, double cy, double r, const Ramp& body, uint8_t rim,
              uint8_t glint) {
    Mask m(bitmap.width(), bitmap.height());
    m.AddEllipse(cx, cy, r, r);
    OutlineMask(bitmap, m, rim);
    ShadeRound(bitmap, m, body, 1.0, 0.1);
    bitmap.Set(static_cast<int>(cx - r * 0.4), static_cast<int>(cy - r * 0.4), glint);
}

}  // namespace zkdata

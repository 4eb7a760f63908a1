// The drawing kit: palettes, pictures, masks, fonts, shading, the sine.
#include <gtest/gtest.h>

#include "data/kit/bitmap.h"
#include "data/kit/font.h"
#include "data/kit/mask.h"
#include "data/kit/math.h"
#include "data/kit/palette.h"
#include "data/kit/shade.h"

namespace zkdata {
namespace {

TEST(KitMath, SineAtKnownAngles) {
    const struct {
        // Angles are in whole turns: 1/12 is 30 degrees, with a sine of 0.5. Negative angles and
        // those above one turn wrap round, so 1.25 gives the same as 0.25.
        double turns, value;
    } cases[] = {{0, 0},     {1.0 / 12, 0.5},   {0.25, 1}, {0.5, 0},
                 {0.75, -1}, {-1.0 / 12, -0.5}, {1.25, 1}, {7.0 / 12, -0.5}};
    for (const auto& c : cases) EXPECT_NEAR(SinTurns(c.turns), c.value, 1e-13) << c.turns;
    EXPECT_NEAR(CosTurns(1.0 / 6), 0.5, 1e-13);
}

TEST(KitMath, LcgIsTheClassicFifteenBitRule) {
    // state = state * 214013 + 2531011; output = (state >> 16) & 0x7FFF.
    Lcg r(1);
    EXPECT_EQ(r.Next(), 41);     // 2745024 >> 16
    EXPECT_EQ(r.Next(), 18467);  // (2745024 * 214013 + 2531011) mod 2^32 >> 16
}

TEST(KitPalette, StaticColoursSitAtBothEnds) {
    Palette p;
    EXPECT_EQ(p[0], (Rgb{0, 0, 0}));
    EXPECT_EQ(p[7], (Rgb{192, 192, 192}));
    EXPECT_EQ(p[9], (Rgb{166, 202, 240}));
    EXPECT_EQ(p[246], (Rgb{255, 251, 240}));
    EXPECT_EQ(p[248], (Rgb{128, 128, 128}));
    EXPECT_EQ(p[kKey], (Rgb{255, 0, 255}));
    EXPECT_EQ(p[255], (Rgb{255, 255, 255}));
    // Ten static colours at each end leave 256 - 20 = 236 entries.
    EXPECT_EQ(p.FreeEntries(), 236);
}

TEST(KitPalette, RampRunsThroughItsAnchorsAndAvoidsHeldColours) {
    Palette p;
    // Three anchors over five entries fall on steps 0, 2 and 4. Step 1 lies halfway between 0 and
    // 128, hence the 64 below. The ramp takes the first free entries, from 10 on.
    const Ramp r = p.AddRamp("grey", {{0, 0, 0}, {128, 128, 128}, {255, 255, 255}}, 5);
    EXPECT_EQ(r.first(), 10);
    EXPECT_EQ(r.size(), 5);
    // The ends and the middle would repeat static black, grey and white: nudged.
    EXPECT_NE(p[r[0]], p[0]);
    EXPECT_NE(p[r[2]], p[248]);
    EXPECT_EQ(p[r[1]], (Rgb{64, 64, 64}));
    // Steps outside the ramp are held at its ends, so shading code may overshoot.
    EXPECT_EQ(r[-3], r[0]);
    EXPECT_EQ(r[99], r[4]);
    EXPECT_EQ(p.ramp("grey").first(), r.first());
    // Asking for an unknown name throws and does not return an empty ramp.
    EXPECT_THROW((void)p.ramp("none"), std::out_of_range);
}

TEST(KitPalette, PlacedEntriesAreSkippedByRampsAndFillingLeavesNoColourTwice) {
    Palette p;
    p.Place("back", 12, {10, 20, 30});
    // Entries 10 and 11 are free, but a ramp needs its entries in one run, and two are too few for
    // four.
    const Ramp r = p.AddRamp("r", {{200, 0, 0}, {255, 100, 100}}, 4);
    EXPECT_EQ(r.first(), 13);  // a run of 4 free entries after the placed one
    EXPECT_EQ(p.index("back"), 12);
    // Free entries count as black until they are filled, so colours are distinct only after this
    // call.
    p.FillFree();
    EXPECT_EQ(p.FreeEntries(), 0);
    for (int i = 0; i < 256; ++i)
        for (int j = i + 1; j < 256; ++j) ASSERT_NE(p[i], p[j]) << i << " " << j;
}

TEST(KitPalette, NearestPrefersExactAndLowerIndexOnTies) {
    Palette p;
    EXPECT_EQ(p.Nearest({128, 128, 128}), 248);
    // Not an exact match: magenta is merely the closest colour held.
    EXPECT_EQ(p.Nearest({250, 5, 250}), kKey);
    EXPECT_EQ(p.Nearest({0, 0, 0}), 0);  // free entries are black too; 0 comes first
}

TEST(KitPalette, MixRoundsHalfUp) {
    // The last two numbers are the second colour's share: 255 * 4 / 8 = 127.5 becomes 128. In the
    // third case 255 / 8 = 31.875 becomes 32 and 8 / 8 stays 1.
    EXPECT_EQ(Mix({0, 0, 0}, {255, 255, 255}, 4, 8), (Rgb{128, 128, 128}));
    EXPECT_EQ(Mix({10, 20, 30}, {10, 20, 30}, 3, 8), (Rgb{10, 20, 30}));
    EXPECT_EQ(Mix({0, 0, 0}, {255, 0, 8}, 1, 8), (Rgb{32, 0, 1}));
}

TEST(KitBitmap, PrimitivesClipAtTheEdges) {
    Bitmap b(4, 3, 0);
    b.FillRect(-2, -2, 4, 4, 5);  // covers (0..1, 0..1)
    EXPECT_EQ(b.At(0, 0), 5);
    EXPECT_EQ(b.At(1, 1), 5);
    EXPECT_EQ(b.At(2, 1), 0);
    b.Set(9, 9, 7);  // ignored
    // Both ends of a line are drawn, so this one fills the whole row of four.
    b.Line(0, 2, 3, 2, 9);
    for (int x = 0; x < 4; ++x) EXPECT_EQ(b.At(x, 2), 9);
    b.Line(3, 0, 3, 0, 4);  // a single point
    EXPECT_EQ(b.At(3, 0), 4);
    // Column x moves to 3 - x: the single point at (3, 0) arrives at (0, 0), and the rectangle's
    // corner goes the other way.
    const Bitmap m = b.MirroredX();
    EXPECT_EQ(m.At(0, 0), 4);
    EXPECT_EQ(m.At(3, 0), 5);
}

TEST(KitBitmap, BlitLeavesOutTheKey) {
    Bitmap dst(3, 1, 1);
    Bitmap src(3, 1, kKey);
    src.Set(1, 0, 8);
    dst.Blit(src, 0, 0, kKey);
    EXPECT_EQ(dst.At(0, 0), 1);
    EXPECT_EQ(dst.At(1, 0), 8);
    // Without a key argument, key pixels are copied like others. Shifted by one, the source's
    // third pixel falls off the right edge and is clipped.
    dst.Blit(src, 1, 0);  // every pixel
    EXPECT_EQ(dst.At(1, 0), kKey);
    EXPECT_EQ(dst.At(2, 0), 8);
}

TEST(KitBitmap, SheetPlacesFramesInRows) {
    Sheet s(8, 6, 5, 3, 0);
    EXPECT_EQ(s.bitmap().width(), 24);
    EXPECT_EQ(s.bitmap().height(), 12);
    // With 3 frames a row, frame 4 is in row 1, column 1, so its corner is (8, 6). Five frames
    // need two rows, hence the height of 12 above.
    EXPECT_EQ(s.FrameX(4), 8);
    EXPECT_EQ(s.FrameY(4), 6);
    s.Put(4, Bitmap(8, 6, 3));
    EXPECT_EQ(s.bitmap().At(8, 6), 3);
    EXPECT_EQ(s.bitmap().At(15, 11), 3);
    // Column 16 belongs to the next frame and must stay untouched.
    EXPECT_EQ(s.bitmap().At(16, 11), 0);
}

TEST(KitMask, EllipseIsSymmetricAndOutlineIsARing) {
    Mask m(11, 11);
    // Pixel x has its centre at x + 0.5, so 5.5 is the middle of pixel 5 and the shape mirrors x
    // onto 10 - x.
    m.AddEllipse(5.5, 5.5, 4, 4);
    for (int y = 0; y < 11; ++y)
        for (int x = 0; x < 11; ++x) {
            EXPECT_EQ(m.At(x, y), m.At(10 - x, y));
            EXPECT_EQ(m.At(x, y), m.At(y, x));
        }
    EXPECT_TRUE(m.At(5, 5));
    EXPECT_FALSE(m.At(0, 0));
    // The outline lies wholly outside the shape and shares no pixel with it.
    const Mask ring = m.Outline();
    for (int y = 0; y < 11; ++y)
        for (int x = 0; x < 11; ++x) EXPECT_FALSE(ring.At(x, y) && m.At(x, y));
    EXPECT_TRUE(ring.At(5, 0) || m.At(5, 1));
}

TEST(KitMask, RectEdgesFaceTheirWay) {
    Mask m(6, 5);
    // Leaves a margin of one pixel on every side of the 6 by 5 mask, so growing by one below is
    // not clipped.
    m.AddRect(1, 1, 4, 3);
    EXPECT_EQ(m.Count(), 12);
    EXPECT_EQ(m.Edge(0, -1).Count(), 4);  // the top row
    EXPECT_EQ(m.Edge(1, 0).Count(), 3);   // the right column
    // Losing one pixel on each side turns 4 by 3 into 2 by 1.
    EXPECT_EQ(m.Eroded(1).Count(), 2);
    // With false the corners stay empty: two sides of 4 and two of 3 are added, 26 in all; with
    // the corners it would be 30.
    EXPECT_EQ(m.Dilated(1, false).Count(), 12 + 4 + 4 + 3 + 3);
    // Columns 1 to 4 move to 6 to 9, past the last column, 5, and are dropped without wrapping
    // round.
    EXPECT_EQ(m.Shifted(5, 0).Count(), 0);
}

TEST(KitMask, PolygonAndStrokeCoverWhatTheyShould) {
    Mask tri(10, 10);
    const Point pts[3] = {{0, 0}, {10, 0}, {0, 10}};
    tri.AddPolygon(pts);
    EXPECT_TRUE(tri.At(1, 1));
    // The slanted side runs along x + y = 10, and this pixel lies well beyond it.
    EXPECT_FALSE(tri.At(8, 8));
    Mask line(10, 5);
    const Point seg[2] = {{1, 2.5}, {9, 2.5}};
    // A stroke 1 thick centred on y 2.5 spans 2 to 3, which is exactly pixel row 2.
    line.AddStroke(seg, 1.0);
    for (int x = 1; x < 9; ++x) EXPECT_TRUE(line.At(x, 2)) << x;
    EXPECT_FALSE(line.At(5, 1));
    EXPECT_FALSE(line.At(5, 3));
}

TEST(KitFont, WidthsFollowTheAdvances) {
    EXPECT_EQ(PixelTextWidth(""), 0);
    EXPECT_EQ(PixelTextWidth("A"), 5);
    // Glyphs are 5 wide with a blank column between but none after the last: 5 + 1 + 5 = 11. Scale
    // multiplies the whole; the third argument widens each gap, so three letters gain 2 * 3 = 6.
    EXPECT_EQ(PixelTextWidth("AB"), 11);
    EXPECT_EQ(PixelTextWidth("AB", 2), 22);
    EXPECT_EQ(PixelTextWidth("ABC", 1, 3), 17 + 6);
    const StrokeStyle s{14, 2, 3};  // one unit = 1 pixel
    EXPECT_DOUBLE_EQ(StrokeTextWidth("I", s), 2);
    // Two strokes 2 thick with a gap of 3 between them. The T below is 8 units wide plus the
    // thickness of the pen.
    EXPECT_DOUBLE_EQ(StrokeTextWidth("II", s), 2 + 3 + 2);
    EXPECT_DOUBLE_EQ(StrokeTextWidth("T", s), 8 + 2);
}

TEST(KitFont, PixelGlyphsDrawTheirPixels) {
    Mask m(12, 7);
    DrawPixelText(m, 0, 0, "T1", 1);
    for (int x = 0; x < 5; ++x) EXPECT_TRUE(m.At(x, 0));  // the bar of the T
    for (int y = 1; y < 7; ++y) EXPECT_TRUE(m.At(2, y));
    EXPECT_FALSE(m.At(5, 0));  // the blank column
    EXPECT_TRUE(m.At(6 + 2, 0));
    // Small letters are drawn with as many pixels as the capitals.
    Mask lower(6, 7), upper(6, 7);
    DrawPixelText(lower, 0, 0, "k");
    DrawPixelText(upper, 0, 0, "K");
    EXPECT_EQ(lower.Count(), upper.Count());
}

TEST(KitFont, StrokeTextStaysInsideItsBox) {
    const StrokeStyle s{18, 3.6, 3};
    const double w = StrokeTextWidth("VANT", s);
    Mask m(80, 24);
    DrawStrokeText(m, 2, 3, "VANT", s);
    const Box b = Bounds(m);
    EXPECT_GE(b.x0, 2);
    // The width may be a fraction, so one more pixel is allowed for rounding.
    EXPECT_LE(b.x1, 2 + static_cast<int>(w) + 1);
    EXPECT_GE(b.y0, 3);
    EXPECT_LE(b.y1, 3 + 18);
    EXPECT_GT(m.Count(), 100);
}

TEST(KitShade, DitherStaysOnTheRampAndHitsTheEnds) {
    const Ramp r(20, 6);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            EXPECT_EQ(Dithered(r, 0.0, x, y), 20);
            EXPECT_EQ(Dithered(r, 1.0, x, y), 25);
            // Halfway along entries 20 to 25 is 22.5, so dithering may choose only the two
            // neighbours, whatever the pixel.
            const uint8_t mid = Dithered(r, 0.5, x, y);
            EXPECT_TRUE(mid == 22 || mid == 23);
        }
}

TEST(KitShade, BevelLightsTopLeftAndShadesBottomRight) {
    Bitmap b(5, 5, 0);
    Mask m(5, 5);
    m.AddRect(1, 1, 3, 3);
    // The body is painted first, as Bevel recolours only the edge pixels and leaves the middle at
    // 2.
    b.Paint(m, 2);
    Bevel(b, m, 7, 1);
    // Checks the middle of each side only; at corners such as (3, 1) a lit edge and a shaded one
    // meet.
    EXPECT_EQ(b.At(2, 1), 7);
    EXPECT_EQ(b.At(1, 2), 7);
    EXPECT_EQ(b.At(3, 2), 1);
    EXPECT_EQ(b.At(2, 3), 1);
    EXPECT_EQ(b.At(2, 2), 2);
    EXPECT_EQ(b.At(0, 0), 0);
}

}  // namespace
}  // namespace zkdata

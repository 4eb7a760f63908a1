/*
 * Checks 8-bit surfaces and their palettes. The tests put small numbers into a surface, then fill,
 * blit, stretch, lock or lose it and compare its rows, written as hex digits, with the expected
 * picture. Rectangles are left, top, right, bottom, the last two exclusive. A lock or a device
 * context makes a surface busy, and drawing is then refused until it is let go; a lost surface
 * refuses until it is restored.
 */
#include "platform/video/surface.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Rows of a surface as strings of hex digits, for readable expectations.
std::vector<std::string> Picture(const Surface& s) {
    std::vector<std::string> rows;
    for (int32_t y = 0; y < s.height(); ++y) {
        std::string row;
        // The mask keeps the index inside the sixteen digits, so values 16 apart look the same;
        // expected pictures must stay below 16.
        for (int32_t x = 0; x < s.width(); ++x) row += "0123456789abcdef"[s.Row(y)[x] & 15];
        rows.push_back(row);
    }
    return rows;
}

// Values run from 1 to 15 across the rows and then start again at 1. None is 0, so a copied pixel
// can't be taken for an untouched one.
std::shared_ptr<Surface> Numbered(int32_t w, int32_t h) {
    auto s = Surface::Create(w, h);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) s->Row(y)[x] = static_cast<uint8_t>(1 + (x + y * w) % 15);
    return s;
}

using Rows = std::vector<std::string>;

}  // namespace

TEST(Surface, CreatesZeroFilledWithPaddedPitch) {
    // The pitch is the width rounded up to a multiple of 4: 33 gives 36 and 6 gives 8.
    struct Case {
        int32_t w, h, pitch;
    } cases[] = {{1, 1, 4}, {33, 2, 36}, {320, 240, 320}, {6, 3, 8}};
    for (const Case& c : cases) {
        auto s = Surface::Create(c.w, c.h, SurfaceMemory::kSystem);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->pitch(), c.pitch);
        EXPECT_EQ(s->memory(), SurfaceMemory::kSystem);
        // Runs over pitch times height, so the padding bytes must be zero as well.
        for (int32_t i = 0; i < c.pitch * c.h; ++i) ASSERT_EQ(s->pixels()[i], 0);
    }
    EXPECT_FALSE(Surface::Create(0, 5));
    EXPECT_FALSE(Surface::Create(5, -1));
    EXPECT_FALSE(Surface::Create(1 << 16, 1 << 11));  // 128 MiB
}

TEST(Surface, FillsAllOrAClippedRectangle) {
    auto s = Surface::Create(5, 3);
    EXPECT_EQ(s->Fill(1), SurfaceResult::kOk);
    // Clipped to columns 0 to 2 and rows 1 to 2; parts outside the surface are no error.
    EXPECT_EQ(s->Fill({-2, 1, 3, 9}, 7), SurfaceResult::kOk);
    EXPECT_EQ(s->Fill({4, 0, 2, 3}, 9), SurfaceResult::kOk);  // empty: nothing
    EXPECT_EQ(Picture(*s), (Rows{"11111", "77711", "77711"}));
}

TEST(Surface, FastBlitClipsAtEveryEdge) {
    auto src = Numbered(4, 3);  // 1234 / 5678 / 9abc
    // x and y are where the top left of the area goes. With x = -2 the first two columns are lost
    // and row 1234 shows as 34. An area clipped at the source moves its target along: from (-1,-1)
    // the first real pixel, 1, lands at (1,1) and not at (0,0).
    struct Case {
        int32_t x, y;
        Rect area;
        Rows expected;
    } cases[] = {
        {1, 1, {0, 0, 4, 3}, {"000000", "012340", "056780", "09abc0"}},
        {-2, 0, {0, 0, 4, 3}, {"340000", "780000", "bc0000", "000000"}},
        {4, 2, {0, 0, 4, 3}, {"000000", "000000", "000012", "000056"}},
        {0, -1, {1, 1, 3, 3}, {"ab0000", "000000", "000000", "000000"}},
        {0, 0, {-1, -1, 2, 2}, {"000000", "012000", "056000", "000000"}},  // source clipped
        {6, 0, {0, 0, 4, 3}, {"000000", "000000", "000000", "000000"}},
    };
    for (const Case& c : cases) {
        auto dst = Surface::Create(6, 4);
        EXPECT_EQ(dst->BltFast(c.x, c.y, *src, c.area), SurfaceResult::kOk);
        EXPECT_EQ(Picture(*dst), c.expected) << c.x << "," << c.y;
    }
}

TEST(Surface, ColourKeyedBlitSkipsKeyPixels) {
    auto src = Surface::Create(3, 2);
    const uint8_t rows[2][3] = {{5, 2, 5}, {2, 5, 3}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) src->Row(y)[x] = rows[y][x];
    src->SetColorKey(5);
    auto dst = Surface::Create(3, 2);
    dst->Fill(9);
    // Row 5 2 5 over 9 9 9 gives 9 2 9: the key pixels let the target show through.
    EXPECT_EQ(dst->BltFast(0, 0, *src, src->bounds(), kBlitSourceKey), SurfaceResult::kOk);
    EXPECT_EQ(Picture(*dst), (Rows{"929", "293"}));
    // Without the flag, or without a key, every pixel is copied.
    dst->Fill(9);
    dst->BltFast(0, 0, *src, src->bounds());
    EXPECT_EQ(Picture(*dst), (Rows{"525", "253"}));
    src->ClearColorKey();
    dst->Fill(9);
    dst->BltFast(0, 0, *src, src->bounds(), kBlitSourceKey);
    EXPECT_EQ(Picture(*dst), (Rows{"525", "253"}));
}

TEST(Surface, KeyedBlitOfEveryWidthMatchesPixelByPixel) {
    // Widths around the vector lengths, with keys scattered through the row.
    for (int32_t w = 1; w <= 70; ++w) {
        auto src = Surface::Create(w, 1);
        auto dst = Surface::Create(w, 1);
        for (int32_t x = 0; x < w; ++x) {
            // Every third pixel is the key. The others hold 1 to 69, so none can be mistaken for
            // the 200 underneath.
            src->Row(0)[x] = static_cast<uint8_t>(x % 3 == 0 ? 0 : x);
            dst->Row(0)[x] = 200;
        }
        src->SetColorKey(0);
        dst->BltFast(0, 0, *src, src->bounds(), kBlitSourceKey);
        for (int32_t x = 0; x < w; ++x) {
            ASSERT_EQ(dst->Row(0)[x], x % 3 == 0 ? 200 : x) << w << " " << x;
        }
    }
}

TEST(Surface, BlitOntoItselfReadsBeforeWriting) {
    auto s = Numbered(4, 3);
    // Rows 123 and 567 move one down and one right. Row 1 is overwritten before it is its turn to
    // be read, so copying in place would leave 9512 in the last row where 9567 is right.
    EXPECT_EQ(s->BltFast(1, 1, *s, {0, 0, 3, 2}), SurfaceResult::kOk);
    EXPECT_EQ(Picture(*s), (Rows{"1234", "5123", "9567"}));
    auto t = Numbered(4, 3);
    t->SetColorKey(2);
    // The opposite direction with the key flag set: 678 and abc move up and left. Key 2 does not
    // occur in them, so the whole area arrives.
    t->BltFast(0, 0, *t, {1, 1, 4, 3}, kBlitSourceKey);
    EXPECT_EQ(Picture(*t), (Rows{"6784", "abc8", "9abc"}));
}

TEST(Surface, StretchedBlitDoublesByNearestNeighbour) {
    auto src = Surface::Create(2, 2);
    src->Row(0)[0] = 1, src->Row(0)[1] = 0, src->Row(1)[0] = 3, src->Row(1)[1] = 4;
    src->SetColorKey(0);
    auto dst = Surface::Create(5, 4);
    dst->Fill(9);
    // Each source pixel becomes a 2x2 block starting at column 1. The 0 is the key, so its block
    // leaves the 9s standing.
    EXPECT_EQ(dst->Blt({1, 0, 5, 4}, *src, src->bounds(), kBlitSourceKey), SurfaceResult::kOk);
    EXPECT_EQ(Picture(*dst), (Rows{"91199", "91199", "93344", "93344"}));
    dst->Fill(9);
    // The first row and column of the 4x4 target fall off the surface, but the scaling still
    // counts from -1: the source's 1 keeps one visible pixel of its four, and the 4 keeps all of
    // its block.
    EXPECT_EQ(dst->Blt({-1, -1, 3, 3}, *src, src->bounds()), SurfaceResult::kOk);
    EXPECT_EQ(Picture(*dst), (Rows{"10099", "34499", "34499", "99999"}));
    // The area is wider than the source. Blt refuses that, where BltFast clips it.
    EXPECT_EQ(dst->Blt({0, 0, 4, 4}, *src, {0, 0, 3, 2}), SurfaceResult::kFailed);
}

TEST(Surface, LockGivesPixelsAndPitchAndMakesItBusy) {
    auto s = Surface::Create(6, 4);
    auto other = Surface::Create(6, 4);
    LockedPixels px;
    Rect area{2, 1, 5, 3};
    ASSERT_EQ(s->Lock(&area, px), SurfaceResult::kOk);
    EXPECT_EQ(px.pitch, 8);
    EXPECT_EQ(px.width, 3);
    EXPECT_EQ(px.height, 2);
    px.bits[0] = 7;
    // bits points at the top left of the locked area, but the pitch is that of the whole surface,
    // 8 for a width of 6. Offset 8 + 2 is therefore column 2 + 2 = 4 of row 1 + 1 = 2.
    px.bits[px.pitch + 2] = 8;
    EXPECT_TRUE(s->IsBusy());
    LockedPixels again;
    EXPECT_EQ(s->Lock(nullptr, again), SurfaceResult::kBusy);
    EXPECT_EQ(s->Fill(1), SurfaceResult::kBusy);
    // A busy source stops a blit just as a busy target does.
    EXPECT_EQ(other->BltFast(0, 0, *s, s->bounds()), SurfaceResult::kBusy);
    EXPECT_EQ(s->BeginDC(), SurfaceResult::kBusy);
    EXPECT_EQ(s->Unlock(), SurfaceResult::kOk);
    EXPECT_FALSE(s->IsBusy());
    EXPECT_EQ(s->Row(1)[2], 7);
    EXPECT_EQ(s->Row(2)[4], 8);
    // Lock does not clip: the right edge 7 lies beyond the width of 6, so it fails.
    Rect outside{0, 0, 7, 1};
    EXPECT_EQ(s->Lock(&outside, px), SurfaceResult::kFailed);
    // A device context holds the surface too.
    EXPECT_EQ(s->BeginDC(), SurfaceResult::kOk);
    EXPECT_EQ(s->Fill(1), SurfaceResult::kBusy);
    s->EndDC();
    EXPECT_EQ(s->Fill(1), SurfaceResult::kOk);
}

TEST(Surface, LostUntilRestoredThenEmpty) {
    auto s = Numbered(4, 2);
    auto other = Numbered(4, 2);
    s->SetColorKey(3);
    s->MakeLost();
    LockedPixels px;
    EXPECT_EQ(s->Fill(1), SurfaceResult::kLost);
    EXPECT_EQ(s->Lock(nullptr, px), SurfaceResult::kLost);
    EXPECT_EQ(s->BeginDC(), SurfaceResult::kLost);
    EXPECT_EQ(s->BltFast(0, 0, *other, other->bounds()), SurfaceResult::kLost);
    EXPECT_EQ(other->BltFast(0, 0, *s, s->bounds()), SurfaceResult::kLost);
    EXPECT_EQ(Picture(*other), (Rows{"1234", "5678"}));  // the failed blit changed nothing
    // Restoring brings the surface back but not its picture: the pixels are zero and have to be
    // drawn again.
    EXPECT_EQ(s->Restore(), SurfaceResult::kOk);
    EXPECT_FALSE(s->IsLost());
    EXPECT_EQ(Picture(*s), (Rows{"0000", "0000"}));
    EXPECT_TRUE(s->hasColorKey());  // the key stays
    EXPECT_EQ(s->colorKey(), 3);
    EXPECT_EQ(s->Restore(), SurfaceResult::kOk);  // restoring a surface that is fine
}

TEST(Surface, LoseAllSurfacesLosesEveryLiveOne) {
    auto a = Surface::Create(2, 2);
    auto b = Surface::Create(2, 2);
    // Hits the surfaces alive at this moment; one created afterwards starts out usable.
    LoseAllSurfaces();
    EXPECT_TRUE(a->IsLost());
    EXPECT_TRUE(b->IsLost());
    a.reset();
    auto c = Surface::Create(2, 2);
    EXPECT_FALSE(c->IsLost());
}

TEST(Surface, ResultCodesAreTheOriginalNumbers) {
    EXPECT_EQ(ResultCode(SurfaceResult::kOk), 0);
    EXPECT_EQ(ResultCode(SurfaceResult::kLost), -2005532222);
    EXPECT_EQ(ResultCode(SurfaceResult::kBusy), -2005532242);
}

TEST(Palette, ExplicitEntriesShowTheStaticColours) {
    Palette p;
    for (int i = 0; i < 256; ++i) p.entries[i] = {uint8_t(i), uint8_t(i), uint8_t(i), 0};
    p.entries[9] = {9, 0, 0, PC_EXPLICIT};
    p.entries[255] = {255, 0, 0, PC_EXPLICIT};
    // 30 is not one of the static colours, so the result is that of palette entry 30, (30, 30,
    // 30), and not this entry's own fields (30, 0, 0).
    p.entries[20] = {30, 0, 0, PC_EXPLICIT};
    EXPECT_EQ(p.Shown(9), (Rgb{166, 202, 240}));
    EXPECT_EQ(p.Shown(255), (Rgb{255, 255, 255}));
    EXPECT_EQ(p.Shown(20), (Rgb{30, 30, 30}));
    EXPECT_EQ(p.Shown(100), (Rgb{100, 100, 100}));
    EXPECT_EQ(StaticColor(0), (Rgb{0, 0, 0}));
    EXPECT_EQ(StaticColor(249), (Rgb{255, 0, 0}));
}

TEST(Palette, NearestIndexTakesTheFirstOfEquals) {
    Palette p;  // all black
    p.entries[7] = {200, 0, 0, 0};
    p.entries[8] = {200, 0, 0, 0};
    p.entries[3] = {0, 0, 250, 0};
    // Entries 7 and 8 are equally near, 10 off in red and 10 in green, and the lower index wins.
    // Likewise black gives 0 although nearly the whole table is black.
    EXPECT_EQ(p.NearestIndex({190, 10, 0}), 7);
    EXPECT_EQ(p.NearestIndex({0, 0, 0}), 0);
    EXPECT_EQ(p.NearestIndex({0, 0, 200}), 3);
}

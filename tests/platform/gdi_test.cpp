/*
 * Checks drawing through a device context: bitmap copies, colour matching, ellipses and text. A
 * context opened on a surface keeps it busy until it is released or destroyed; RGB colours become
 * palette indices, which the tests read back from the surface's rows. New surfaces are
 * zero-filled, so nonzero pixels show what was drawn. The text tests are skipped when no font can
 * be created, and one of them compares its pixels with a picture stored on disk.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/gdi/device_context.h"

using namespace platform;

namespace {

// Index i is grey i, so an index read back equals the grey level asked for. Entry 200 is red
// instead, to give the colour matching one entry that is not grey.
std::shared_ptr<Palette> GreyPalette() {
    auto p = std::make_shared<Palette>();
    for (int i = 0; i < 256; ++i) {
        p->entries[static_cast<size_t>(i)] = {uint8_t(i), uint8_t(i), uint8_t(i), 0};
    }
    p->entries[200] = {255, 0, 0, 0};
    return p;
}

// Index 0 counts as empty and anything else as ink, so the surface must be cleared to 0 before
// drawing.
std::vector<std::string> Picture(const Surface& s, char ink = '#') {
    std::vector<std::string> rows;
    for (int32_t y = 0; y < s.height(); ++y) {
        std::string row;
        for (int32_t x = 0; x < s.width(); ++x) row += s.Row(y)[x] ? ink : '.';
        rows.push_back(row);
    }
    return rows;
}

using Rows = std::vector<std::string>;

// The environment variable wins over the root compiled in, so a source tree that has moved can
// still be found at run time.
std::filesystem::path GoldenDir() {
    const char* env = std::getenv("ZK_SOURCE_DIR");
    std::filesystem::path root = env ? env : ZK_TEST_SOURCE_ROOT;
    return root / "tests/platform/golden";
}

}  // namespace

TEST(DeviceContext, OpenHoldsTheSurface) {
    auto s = Surface::Create(4, 4);
    {
        // No Release is called here: the end of the scope has to free the surface. The second
        // context never got hold of it.
        DeviceContext dc;
        ASSERT_EQ(dc.Open(*s), SurfaceResult::kOk);
        EXPECT_TRUE(s->IsBusy());
        DeviceContext second;
        EXPECT_EQ(second.Open(*s), SurfaceResult::kBusy);
        EXPECT_FALSE(second.IsOpen());
    }
    EXPECT_FALSE(s->IsBusy());
    s->MakeLost();
    DeviceContext dc;
    EXPECT_EQ(dc.Open(*s), SurfaceResult::kLost);
}

TEST(DeviceContext, CopiesBitmapRowsTopDown) {
    DibInfo info{};
    // A 3x2 bitmap of 8 bits per pixel. The positive height means rows stored bottom-up, and each
    // row is padded from 3 to 4 bytes.
    info.header = {40, 3, 2, 1, 8, 0, 0, 0, 0, 0, 0};
    DibPtr dib = CreateDibSection(info);
    ASSERT_TRUE(dib);
    EXPECT_EQ(dib->pitch, 4);
    // Stored bottom-up: the first stored row is the picture's last.
    const uint8_t stored[8] = {4, 5, 6, 0, 1, 2, 3, 0};
    std::copy(stored, stored + 8, dib->bits);
    // DibRow counts from the top of the picture, so row 0 is the second stored row, 1 2 3.
    EXPECT_EQ(DibRow(*dib, 0)[0], 1);

    auto s = Surface::Create(4, 3);
    DeviceContext dc;
    ASSERT_EQ(dc.Open(*s), SurfaceResult::kOk);
    dc.CopyBitmap(1, 0, 3, 2, *dib, 0, 0);
    // Starts at bitmap row 1, which is 4 5 6. Column -1 loses the 4, columns 0 and 1 get 5 and 6,
    // and column 2 stays 0 because the bitmap ends there, although a width of 5 was asked for.
    dc.CopyBitmap(-1, 2, 5, 5, *dib, 0, 1);  // clipped on the left and below
    EXPECT_EQ(s->Row(0)[1], 1);
    EXPECT_EQ(s->Row(0)[3], 3);
    EXPECT_EQ(s->Row(1)[2], 5);
    EXPECT_EQ(s->Row(2)[0], 5);
    EXPECT_EQ(s->Row(2)[1], 6);
    EXPECT_EQ(s->Row(2)[2], 0);
    dc.CopyBitmap(0, 0, 2, 2, *dib, 5, 0);  // nothing of the bitmap there
    EXPECT_EQ(s->Row(0)[0], 0);
}

TEST(DeviceContext, ColoursAreTheNearestPaletteEntry) {
    auto s = Surface::Create(2, 2);
    DeviceContext dc;
    ASSERT_EQ(dc.Open(*s), SurfaceResult::kOk);
    EXPECT_EQ(dc.IndexOf({255, 255, 255}), 255);  // no palette: the static colours
    EXPECT_EQ(dc.IndexOf({250, 10, 0}), 249);
    // The context lets go of the surface while its palette is changed and is then opened again,
    // after which the same red matches entry 200 in place of static colour 249.
    dc.Release();
    s->SetPalette(GreyPalette());
    ASSERT_EQ(dc.Open(*s), SurfaceResult::kOk);
    EXPECT_EQ(dc.IndexOf({128, 128, 128}), 128);
    EXPECT_EQ(dc.IndexOf({250, 10, 0}), 200);
    // Right and bottom are exclusive: this fills column 0 of both rows and leaves column 1 alone.
    dc.FillRect({0, 0, 1, 2}, {10, 10, 10});
    EXPECT_EQ(s->Row(1)[0], 10);
    EXPECT_EQ(s->Row(1)[1], 0);
}

TEST(DeviceContext, EllipseOutlineAndFill) {
    auto s = Surface::Create(9, 7);
    s->SetPalette(GreyPalette());
    DeviceContext dc;
    ASSERT_EQ(dc.Open(*s), SurfaceResult::kOk);
    dc.SetPen(Rgb{1, 1, 1});
    dc.SetBrush(Rgb{2, 2, 2});
    // The box covers 7x5 pixels, so the centre is (4.5, 3.5) and the radii are 3.5 and 2.5. In row
    // 1 the pixel centres are 2 above the middle, which leaves 3.5 * sqrt(1 - 0.64) = 2.1 to each
    // side: columns 2 to 6. Only the four direct neighbours make an outline: (2,2) is filled
    // although (1,1), diagonal to it, lies outside.
    dc.Ellipse({1, 1, 8, 6});
    std::vector<std::string> rows;
    for (int32_t y = 0; y < 7; ++y) {
        std::string row;
        // The pixel value picks the character, so only 0, 1 and 2 may occur on the surface here.
        for (int32_t x = 0; x < 9; ++x) row += ".12"[s->Row(y)[x]];
        rows.push_back(row);
    }
    // The pixels whose centres lie in the ellipse inscribed in the box; those
    // with a neighbour outside are the outline.
    EXPECT_EQ(rows, (Rows{".........",  //
                          "..11111..",  //
                          ".1222221.",  //
                          ".1222221.",  //
                          ".1222221.",  //
                          "..11111..",  //
                          "........."}));
    dc.FillRect(s->bounds(), {0, 0, 0});
    // Draws the outline with the pen alone; the inside keeps the 0 it was cleared to.
    dc.FullArc({1, 1, 8, 6});
    EXPECT_EQ(Picture(*s), (Rows{".........",  //
                                 "..#####..",  //
                                 ".#.....#.",  //
                                 ".#.....#.",  //
                                 ".#.....#.",  //
                                 "..#####..",  //
                                 "........."}));
    // A circle whose box leaves the surface is clipped, not refused.
    dc.FillRect(s->bounds(), {0, 0, 0});
    // The circle has its centre at (0.5, 0.5), so row 3, column 0 is its lowest point and still on
    // the surface.
    dc.FullArc({-3, -3, 4, 4});
    EXPECT_EQ(s->Row(3)[0], 1);
    dc.Ellipse({5, 5, 5, 9});  // empty box: nothing
}

class TextTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp keeps the test body from running, so machines without the font report no
        // failure.
        if (!Font::Create(16)) GTEST_SKIP() << "no gothic font installed";
    }
};

TEST_F(TextTest, FixedPitchCellsFromTheTopLeft) {
    auto font = Font::Create(16);
    ASSERT_TRUE(font);
    EXPECT_EQ(font->TextWidth("AB"), 16);    // half width: half the height
    EXPECT_EQ(font->TextWidth("あい"), 32);  // full width: the height
    EXPECT_EQ(font->TextWidth("ｱ"), 8);
    EXPECT_GT(font->ascent(), 8);
    EXPECT_LT(font->ascent(), 16);

    auto s = Surface::Create(40, 20);
    DeviceContext dc;
    ASSERT_EQ(dc.Open(*s), SurfaceResult::kOk);
    dc.SetBackgroundMode(BackgroundMode::kTransparent);
    // No palette is set, so white is static colour 255, easily told from the untouched 0.
    dc.SetTextColor({255, 255, 255});
    dc.SelectFont(*font);
    EXPECT_EQ(dc.TextOut(4, 2, "I"), 8);
    // Every ink pixel in the character's cell, and drawn in white (255).
    int ink = 0;
    for (int32_t y = 0; y < 20; ++y) {
        for (int32_t x = 0; x < 40; ++x) {
            if (!s->Row(y)[x]) continue;
            ++ink;
            EXPECT_EQ(s->Row(y)[x], 255);
            EXPECT_TRUE(x >= 4 && x < 12 && y >= 2 && y < 18) << x << "," << y;
        }
    }
    // Without this, a font that draws nothing would pass the loop above.
    EXPECT_GT(ink, 8);
}

TEST_F(TextTest, HeavyWeightWidensEveryStroke) {
    auto normal = Font::Create(16, kFontWeightNormal);
    auto heavy = Font::Create(16, kFontWeightHeavy);
    ASSERT_TRUE(normal && heavy);
    EXPECT_TRUE(heavy->bold());
    const Glyph& n = normal->GlyphOf(U'l');
    const Glyph& h = heavy->GlyphOf(U'l');
    // Heavy strokes contain each normal pixel and its right-hand neighbour, hence one extra column
    // in the glyph but the same step to the next character.
    EXPECT_EQ(h.width, n.width + 1);
    EXPECT_EQ(h.advance, n.advance);  // the pitch stays
    for (int32_t y = 0; y < n.height; ++y) {
        for (int32_t x = 0; x < n.width; ++x) {
            if (n.coverage[y * n.width + x]) {
                EXPECT_TRUE(h.coverage[y * h.width + x]);
                EXPECT_TRUE(h.coverage[y * h.width + x + 1]);
            }
        }
    }
}

TEST_F(TextTest, OpaqueBackgroundFillsTheCells) {
    auto s = Surface::Create(30, 20);
    s->SetPalette(GreyPalette());
    DeviceContext dc;
    ASSERT_EQ(dc.Open(*s), SurfaceResult::kOk);
    dc.SelectFont(*Font::Create(12));
    dc.SetBackgroundColor({7, 7, 7});
    dc.SetTextColor({0, 0, 0});
    // Spaces have no ink, so only the background shows: two cells of 6x12 pixels, columns 1 to 12
    // and rows 1 to 12.
    EXPECT_EQ(dc.TextOut(1, 1, "  "), 12);
    for (int32_t y = 0; y < 20; ++y) {
        for (int32_t x = 0; x < 30; ++x) {
            bool inside = x >= 1 && x < 13 && y >= 1 && y < 13;
            EXPECT_EQ(s->Row(y)[x], inside ? 7 : 0) << x << "," << y;
        }
    }
}

TEST_F(TextTest, TextMatchesTheGoldenPicture) {
    // Heavy 18-pixel text as the menus draw it: outline in black, text in white.
    auto s = Surface::Create(96, 24);
    auto palette = GreyPalette();
    s->SetPalette(palette);
    // Index 100 is neither the black nor the white of the text, so both stand out from the ground.
    s->Fill(100);
    DeviceContext dc;
    ASSERT_EQ(dc.Open(*s), SurfaceResult::kOk);
    auto font = Font::Create(18, kFontWeightHeavy, "ＭＳ ゴシック");
    ASSERT_TRUE(font);
    dc.SelectFont(*font);
    dc.SetBackgroundMode(BackgroundMode::kTransparent);
    dc.SetTextColor({0, 0, 0});
    const std::string text = "続ける A1";
    for (auto [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}})
        dc.TextOut(3 + dx, 3 + dy, text);
    // White has to come last: the four shifted black copies also cover the middle of the strokes.
    dc.SetTextColor({255, 255, 255});
    dc.TextOut(3, 3, text);
    dc.Release();

    std::string pixels;
    for (int32_t y = 0; y < s->height(); ++y) {
        pixels.append(reinterpret_cast<const char*>(s->Row(y)), static_cast<size_t>(s->width()));
    }
    const auto golden = GoldenDir() / "text_heavy18_96x24.raw";
    // With the variable set, the file is written from the current pixels and then compared with
    // them, so that run accepts whatever was drawn.
    if (std::getenv("ZK_UPDATE_GOLDEN")) {
        std::filesystem::create_directories(golden.parent_path());
        std::ofstream(golden, std::ios::binary).write(pixels.data(), pixels.size());
    }
    std::ifstream in(golden, std::ios::binary);
    ASSERT_TRUE(in) << golden << " is missing; run with ZK_UPDATE_GOLDEN=1 to write it";
    std::string expected(std::istreambuf_iterator<char>(in), {});
    // Must stop the test on a mismatch, since the loop below uses positions in pixels to index
    // expected.
    ASSERT_EQ(expected.size(), pixels.size());
    if (expected != pixels) {
        for (int32_t y = 0; y < s->height(); ++y) {
            std::string got, want;
            for (int32_t x = 0; x < s->width(); ++x) {
                auto sym = [](char c) { return c == 0 ? '#' : c == '\xFF' ? 'o' : '.'; };
                got += sym(pixels[static_cast<size_t>(y * 96 + x)]);
                want += sym(expected[static_cast<size_t>(y * 96 + x)]);
            }
            ADD_FAILURE() << "row " << y << "\n got  " << got << "\n want " << want;
        }
    }
}

TEST(Utf8, DecodesAndReplacesBadBytes) {
    std::string_view text = "aé表😀\xFF\xE3\x81";
    size_t pos = 0;
    EXPECT_EQ(NextCodePoint(text, pos), U'a');
    EXPECT_EQ(NextCodePoint(text, pos), U'é');
    EXPECT_EQ(NextCodePoint(text, pos), U'表');
    EXPECT_EQ(NextCodePoint(text, pos), U'😀');
    EXPECT_EQ(NextCodePoint(text, pos), 0xFFFDu);
    EXPECT_EQ(NextCodePoint(text, pos), 0xFFFDu);  // cut short
    // The three bad bytes give three replacements: FF, then E3 whose sequence is incomplete, then
    // the 81 left over. Each moves pos on by one byte.
    EXPECT_EQ(NextCodePoint(text, pos), 0xFFFDu);
    EXPECT_EQ(pos, text.size());
}

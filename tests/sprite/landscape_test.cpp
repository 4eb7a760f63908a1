/*
 * Checks the sea plane, which is drawn as a ceiling and a floor mirrored at screen row 120, from a
 * 256 x 256 texture. BuildTables works out for each screen row which texture row and columns it
 * shows, Move advances the texture offsets, and Draw adds these to the table values and wraps them
 * at 256. The fixture writes the texture, sets up the global back buffer and resets the global sea
 * level. Make then creates the plane, and the tests compare single texels, the rows left blank or
 * a golden picture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sprite/landscape.h"
#include "engine/sprite/sprite_settings.h"
#include "engine/video/screen.h"
#include "support.h"

namespace {

// The texel of row r, column c: tells rows and columns apart, never 0.
uint8_t Texel(int32_t c, int32_t r) {
    // The result runs from 1 to 250, which leaves 0 free to mean a pixel that was not drawn.
    // Texel(192, 100) is 1 + 1276 % 250 = 27.
    return uint8_t(1 + (c * 3 + r * 7) % 250);
}

class LandscapeTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::WriteFile("sea.bmp", test::BitmapOf(256, 256, Texel));
        BackBuffer = platform::Surface::Create(kScreenWidth, kScreenHeight);
        BackBuffer->Fill(0);
        g_spriteSettings.seaLevel = SEA_FULL;
    }
    void TearDown() override {
        // The sea level is global and Create copies it, so it is put back here to keep one test
        // from changing the next.
        BackBuffer.reset();
        g_spriteSettings.seaLevel = SEA_FULL;
    }
    static uint8_t At(int32_t x, int32_t y) { return BackBuffer->Row(y)[x]; }
    // Screen rows that the plane left as they were.
    static std::vector<int32_t> UntouchedRows() {
        std::vector<int32_t> rows;
        for (int32_t y = 0; y < kScreenHeight; ++y) {
            bool untouched = true;
            // A row counts as untouched only if its whole width is still 0, so the buffer must be
            // filled with 0 before Draw.
            for (int32_t x = 0; x < kScreenWidth; ++x) untouched &= At(x, y) == 0;
            if (untouched) rows.push_back(y);
        }
        return rows;
    }
    // Both ends are included; a range whose end lies before its start is empty.
    static std::vector<int32_t> Range(int32_t from, int32_t to) {
        std::vector<int32_t> rows;
        for (int32_t y = from; y <= to; ++y) rows.push_back(y);
        return rows;
    }
    static std::vector<int32_t> Join(std::vector<int32_t> a, const std::vector<int32_t>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }
    Landscape plane;
    // Create sets defaults such as a height of 256, so the values are assigned after it. A failing
    // ASSERT leaves only this function, not the test that called it.
    void Make(int32_t height, uint8_t mode = LANDSCAPE_BOTH, uint8_t gap = 0) {
        ASSERT_EQ(plane.Create("sea.bmp", 3, 0), 1);
        plane.planeHeight = height;
        plane.planeMode = mode;
        plane.horizonGap = gap;
        plane.BuildTables();
    }
};

}  // namespace

TEST_F(LandscapeTest, CreateTakesTheDefaults) {
    g_spriteSettings.seaLevel = SEA_LIGHT;
    ASSERT_EQ(plane.Create("sea.bmp", 3, SP_COLORKEY), 1);
    EXPECT_EQ(plane.depthK, 10);
    EXPECT_EQ(plane.planeHeight, 256);
    EXPECT_EQ(plane.seaLevel, SEA_LIGHT);
    EXPECT_EQ(plane.renderCountdown, 1);
    EXPECT_EQ(plane.spareKind, 2);
    EXPECT_EQ(plane.imageWidth, 256);
    EXPECT_EQ(plane.pixels.size(), 65536u);
    EXPECT_EQ(plane.pixels[1 * 256 + 2], Texel(2, 1));
    EXPECT_EQ(plane.colorKey, Texel(0, 0));
    ASSERT_TRUE(plane.surface);
    EXPECT_EQ(plane.surface->width(), 320);
    EXPECT_EQ(plane.surface->height(), 240);
}

TEST_F(LandscapeTest, RefusesSpMoveAndOtherTextureSizes) {
    test::WriteFile("small.bmp", test::BitmapOf(128, 256, Texel));
    test::Messages m;
    EXPECT_EQ(plane.Create("sea.bmp", 3, SP_MOVE), 0);
    EXPECT_EQ(plane.Create("small.bmp", 3, 0), 0);
    EXPECT_EQ(m.texts(), (std::vector<std::string>{"LandscapeにSP_MOVEを指定してはいけません",
                                                   "small.bmpの読み込みに失敗"}));
}

TEST_F(LandscapeTest, TablesMirrorTheCeilingOnTheFloor) {
    struct Case {
        int32_t k, row, c;
        int32_t column, rowValue;
    } cases[] = {
        {10, 121, -160, -1600, 100}, {10, 119, -160, -1600, 100}, {10, 121, 5, 50, 100},
        {10, 130, -7, -7, 10},       {10, 110, 159, 159, 10},     {10, 239, 100, 8, 0},
        {10, 0, 60, 5, 0},           {-10, 121, 5, 50, 100},      {-10, 125, -9, -18, 20},
        {10, 120, 77, 0, 0},
    };
    for (const Case& c : cases) {
        Landscape p;
        p.depthK = c.k;
        // With K at 10 or -10, the column is c x 10 / distance and the row 100 / distance, the
        // distance being counted from row 120 and the results truncated. Row 239 is 119 away, so c
        // = 100 gives 1000 / 119 = 8 and row value 0. The horizon itself has distance 0 and must
        // give 0 instead of a division.
        p.BuildTables();
        EXPECT_EQ(p.columnTable[size_t(c.row) * 320 + c.c + 160], c.column)
            << "K " << c.k << " row " << c.row << " c " << c.c;
        EXPECT_EQ(p.rowTable[c.row], c.rowValue) << "K " << c.k << " row " << c.row;
    }
}

TEST_F(LandscapeTest, MoveLetsTheTextureFollow) {
    Make(40);
    plane.drift = 1.0;
    plane.vSpeed = 0.75;
    for (int i = 0; i < 3; ++i) {
        plane.posX += 50.0;  // the camera moves the plane; a factor 0 ignores it
        plane.Move();
    }
    EXPECT_DOUBLE_EQ(plane.camU, -3.0);
    EXPECT_EQ(plane.camUInt, -3);
    // Move writes the texture position back into posX. The next call can then take the difference
    // of the two as the camera's shift, and the 50 added before each call does not pile up.
    EXPECT_DOUBLE_EQ(plane.posX, -3.0);
    EXPECT_DOUBLE_EQ(plane.camV, 2.25);
    EXPECT_EQ(plane.camVInt, 2);
    plane.cameraFactor = 0.5;
    plane.drift = 0.0;
    plane.posX = 17.0;
    plane.Move();
    EXPECT_DOUBLE_EQ(plane.camU, 7.0);  // -3 + (17 + 3) x 0.5
}

TEST_F(LandscapeTest, FullPlaneDrawsItsRowsAroundTheHorizon) {
    // Half the height goes to each side of the horizon, so 20 reaches 10 rows up and 10 down.
    Make(20);
    ASSERT_EQ(plane.Draw(), 1);
    // Rows 110 to 130 except the horizon row 120.
    EXPECT_EQ(UntouchedRows(), Join(Join(Range(0, 109), {120}), Range(131, 239)));
    // Row 121 (distance 1): texture row 100, column -1600 & 255 = 192 at x 0.
    EXPECT_EQ(At(0, 121), Texel(192, 100));
    EXPECT_EQ(At(0, 119), Texel(192, 100));
    // c = 5 at x 165: 50.  Row 130 (distance 10): row 10, c = -7 -> 249.
    EXPECT_EQ(At(165, 121), Texel(50, 100));
    EXPECT_EQ(At(153, 130), Texel(249, 10));
    plane.camUInt = 6;  // the texture offsets add before the wrap
    plane.camVInt = -4;
    BackBuffer->Fill(0);
    plane.Draw();
    // Column 192 + 6 = 198 and row 100 - 4 = 96.
    EXPECT_EQ(At(0, 121), Texel(198, 96));
}

TEST_F(LandscapeTest, HorizonGapAndPlaneModes) {
    // A gap g leaves 2g + 1 rows around the horizon, so 4 keeps rows 116 to 124. With the floor
    // alone and gap 2, drawing starts at row 123.
    struct Case {
        const char* what;
        uint8_t mode, gap;
        std::vector<int32_t> untouched;
    } cases[] = {
        {"both, gap 4: nine rows stay", LANDSCAPE_BOTH, 4,
         Join(Join(Range(0, 99), Range(116, 124)), Range(141, 239))},
        {"ceiling only", LANDSCAPE_CEILING, 0, Join(Range(0, 99), Range(120, 239))},
        {"floor only, gap 2", LANDSCAPE_FLOOR, 2, Join(Range(0, 122), Range(141, 239))},
    };
    for (const Case& c : cases) {
        // The cases share the fixture's plane, so it is released before Make creates it again. In
        // the first pass it has not been created yet.
        plane.Release();
        Make(40, c.mode, c.gap);
        BackBuffer->Fill(0);
        ASSERT_EQ(plane.Draw(), 1);
        EXPECT_EQ(UntouchedRows(), c.untouched) << c.what;
    }
}

TEST_F(LandscapeTest, TallPlanesStayOnTheScreen) {
    Make(100000);
    ASSERT_EQ(plane.Draw(), 1);
    EXPECT_EQ(UntouchedRows(), (std::vector<int32_t>{120}));
    plane.Release();
    // A negative height draws nothing, yet Draw still reports success.
    Make(-50);
    BackBuffer->Fill(0);
    ASSERT_EQ(plane.Draw(), 1);
    EXPECT_EQ(UntouchedRows().size(), 240u);
}

TEST_F(LandscapeTest, LightPlaneIsStretchedFromHalfTheWork) {
    // This must come before Make, because Create takes the level over into the plane.
    g_spriteSettings.seaLevel = SEA_LIGHT;
    Make(40);  // a quarter: rows -10 ... 10, each shown twice
    ASSERT_EQ(plane.Draw(), 1);
    EXPECT_EQ(UntouchedRows(), Join(Range(0, 99), Join(Range(120, 121), Range(142, 239))));
    // Rendered row 1 (table row 121) lands on screen rows 122 and 123; columns
    // c = -80 and -79 at x 0-1 and 2-3.
    EXPECT_EQ(At(0, 122), Texel(224, 100));
    // c = -80 gives column -800, and -800 & 255 = 224; the next column is -790 & 255 = 234.
    EXPECT_EQ(At(1, 123), Texel(224, 100));
    EXPECT_EQ(At(2, 122), Texel(234, 100));
    // The last pair of pixels shows c = 79, so column 790 wraps to 22.
    EXPECT_EQ(At(319, 122), Texel(790 & 255, 100));
}

TEST_F(LandscapeTest, RenderOnceKeepsThePicture) {
    g_spriteSettings.seaLevel = SEA_ONCE;
    Make(60);
    ASSERT_EQ(plane.Draw(), 1);
    const test::Bytes first = test::PixelsOf(*BackBuffer);
    // The offsets change only after the first picture, so a second rendering would show up as a
    // difference.
    plane.camUInt = 37;
    plane.camVInt = 11;
    BackBuffer->Fill(0);
    ASSERT_EQ(plane.Draw(), 1);
    EXPECT_EQ(test::PixelsOf(*BackBuffer), first) << "shown still while the stage scrolls";
    EXPECT_EQ(plane.renderCountdown, 0);
    // A lost surface comes back blank: the plane renders once more.
    plane.surface->MakeLost();
    ASSERT_EQ(plane.Restore(""), 1);
    BackBuffer->Fill(0);
    plane.Draw();
    plane.Draw();
    EXPECT_NE(test::PixelsOf(*BackBuffer), first);
    EXPECT_EQ(At(0, 121), Texel((192 + 37) & 255, 111));
}

TEST_F(LandscapeTest, GoldenFullAndLight) {
    for (uint8_t sea : {SEA_FULL, SEA_LIGHT}) {
        g_spriteSettings.seaLevel = sea;
        plane.Release();
        Make(80, LANDSCAPE_BOTH, 3);
        // Make has already built the tables for the default depth of 10, so they must be built
        // again after this change.
        plane.depthK = 24;
        plane.BuildTables();
        plane.camUInt = 13;
        plane.camVInt = 200;
        BackBuffer->Fill(0);
        ASSERT_EQ(plane.Draw(), 1);
        // Rows 76 to 163 hold the whole plane.
        const test::Bytes all = test::PixelsOf(*BackBuffer);
        // Full rows run from 80 to 160, and the doubled light rows from 80 to 161. The slice of 88
        // rows thus holds either plane with a blank margin.
        const test::Bytes rows(all.begin() + 76 * 320, all.begin() + 164 * 320);
        test::ExpectGolden(
            sea == SEA_FULL ? "landscape_full_320x88.raw" : "landscape_light_320x88.raw", rows);
    }
}

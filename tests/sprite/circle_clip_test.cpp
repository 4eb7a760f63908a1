#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sprite/circle_clip.h"
#include "engine/video/screen.h"
#include "support.h"

namespace {

// Every byte of the surface, the padding at the end of each row included.
test::Bytes RawRows(platform::Surface& s) {
    return test::Bytes(s.pixels(), s.pixels() + size_t(s.pitch()) * s.height());
}

// One row as text: '#' painted, '.' untouched, over the whole pitch.
std::string RowText(platform::Surface& s, int32_t y) {
    std::string out;
    for (int32_t x = 0; x < s.pitch(); ++x) out += s.Row(y)[x] == 9 ? '#' : '.';
    return out;
}

CircleClip Iris(platform::Surface& s, int32_t w, int32_t h, int32_t cx, int32_t cy, double radius) {
    CircleClip c;
    c.Init(&s, w, h);
    c.centerX = cx;
    c.centerY = cy;
    c.radius = radius;
    c.fillColor = 9;
    return c;
}

}  // namespace

TEST(CircleClip, InitTakesTheDefaults) {
    auto s = platform::Surface::Create(8, 8);
    CircleClip c;
    c.speed = 3;
    c.fillColor = 4;
    c.Init(s.get(), 320, 240);
    EXPECT_EQ(c.surface, s.get());
    EXPECT_EQ(c.width, 320);
    EXPECT_EQ(c.height, 240);
    EXPECT_EQ(c.speed, 0.0);
    EXPECT_EQ(c.fillColor, 0);
    EXPECT_EQ(c.minRadius, 0);
    EXPECT_EQ(c.maxRadius, 320);
}

TEST(CircleClip, RadiusZeroPaintsEverything) {
    auto s = platform::Surface::Create(38, 30);  // rows of 40 bytes
    CircleClip c = Iris(*s, 38, 30, 19, 15, 0.0);
    for (int frame = 0; frame < 3; ++frame) {
        s->Fill(0);
        ASSERT_EQ(c.Step(), 1);
        EXPECT_EQ(RawRows(*s), test::Bytes(40 * 30, 9)) << "frame " << frame;
    }
}

TEST(CircleClip, RowsLeftAndRightOfTheCircle) {
    auto s = platform::Surface::Create(40, 30);
    s->Fill(0);
    CircleClip c = Iris(*s, 40, 30, 20, 15, 10.9);
    ASSERT_EQ(c.Step(), 1);
    EXPECT_EQ(c.radiusInt, 10);
    // Above the top (15 - 10) and from the bottom (25) on, whole rows.
    EXPECT_EQ(RowText(*s, 4), std::string(40, '#'));
    EXPECT_EQ(RowText(*s, 25), std::string(40, '#'));
    EXPECT_EQ(RowText(*s, 29), std::string(40, '#'));
    // The top row touches the circle in one pixel, where the right part starts.
    EXPECT_EQ(RowText(*s, 5), std::string(40, '#'));
    // The middle row: inside are 10 ... 30, but the right part starts at 30.
    EXPECT_EQ(RowText(*s, 15), std::string(10, '#') + std::string(20, '.') + std::string(10, '#'));
    // dy = 6: sqrt(100 - 36) = 8: inside 12 ... 28, painted from 28.
    EXPECT_EQ(RowText(*s, 9), std::string(12, '#') + std::string(16, '.') + std::string(12, '#'));
    EXPECT_EQ(RowText(*s, 21), RowText(*s, 9));
}

TEST(CircleClip, CirclesAtAndBeyondTheEdges) {
    auto s = platform::Surface::Create(40, 30);
    // Centre left of the screen: rows start inside the circle.
    s->Fill(0);
    CircleClip left = Iris(*s, 40, 30, -5, 10, 12.0);
    left.Step();
    EXPECT_EQ(RowText(*s, 10), std::string(7, '.') + std::string(33, '#'));
    // Centre right of the screen: no pixel of the row is inside.
    s->Fill(0);
    CircleClip right = Iris(*s, 40, 30, 60, 10, 12.0);
    right.Step();
    EXPECT_EQ(RowText(*s, 10), std::string(40, '#'));
    // A circle wider than the surface: the right part starts past the row.
    s->Fill(0);
    CircleClip wide = Iris(*s, 40, 30, 20, 15, 100.0);
    wide.Step();
    EXPECT_EQ(RawRows(*s), test::Bytes(40 * 30, 0));
    // Corner: rows below the circle are filled, rows inside start at 0.
    s->Fill(0);
    CircleClip corner = Iris(*s, 40, 30, 0, 0, 5.0);
    corner.Step();
    EXPECT_EQ(RowText(*s, 0), std::string(5, '.') + std::string(35, '#'));
    EXPECT_EQ(RowText(*s, 4), std::string(3, '.') + std::string(37, '#'));
    EXPECT_EQ(RowText(*s, 5), std::string(40, '#'));
}

TEST(CircleClip, NarrowerAreaThanThePitch) {
    auto s = platform::Surface::Create(38, 10);  // pitch 40
    s->Fill(0);
    CircleClip c = Iris(*s, 38, 10, 80, 5, 4.0);  // no row reaches the circle
    c.Step();
    // Rows outside the circle's height are filled with their padding; rows
    // beside it up to the width only.
    EXPECT_EQ(RowText(*s, 0), std::string(40, '#'));
    EXPECT_EQ(RowText(*s, 5), std::string(38, '#') + "..");
}

TEST(CircleClip, AreaTallerThanTheSurfaceKeepsToIt) {
    auto s = platform::Surface::Create(40, 10);
    s->Fill(0);
    CircleClip c = Iris(*s, 40, 100, 20, 50, 0.0);
    ASSERT_EQ(c.Step(), 1);
    EXPECT_EQ(RawRows(*s), test::Bytes(40 * 10, 9));
}

TEST(CircleClip, OpeningRadii) {
    auto s = platform::Surface::Create(320, 240);
    CircleClip c = Iris(*s, 320, 240, 160, 120, 0.0);
    c.speed = 4.0;
    c.acceleration = 1.0;
    std::vector<int32_t> radii;
    for (int i = 0; i < 6; ++i) {
        c.Step();
        radii.push_back(c.radiusInt);
    }
    EXPECT_EQ(radii, (std::vector<int32_t>{0, 4, 9, 15, 22, 30}));
    for (int i = 0; i < 40; ++i) c.Step();
    EXPECT_EQ(c.radius, 320.0);
    s->Fill(0);
    c.Step();
    EXPECT_EQ(test::PixelsOf(*s), test::Bytes(320 * 240, 0))
        << "a centred radius 320 paints nothing";
    CircleClip closing = Iris(*s, 320, 240, 160, 120, 10.0);
    closing.speed = -4.0;
    for (int i = 0; i < 5; ++i) closing.Step();
    EXPECT_EQ(closing.radius, 0.0) << "held at the minimum";
}

TEST(CircleClip, LostSurfaceStillAdvances) {
    auto s = platform::Surface::Create(40, 30);
    CircleClip c = Iris(*s, 40, 30, 20, 15, 5.0);
    c.speed = 2.0;
    s->MakeLost();
    SurfaceLost = 0;
    EXPECT_EQ(c.Step(), 1);
    EXPECT_EQ(SurfaceLost, 1u);
    EXPECT_EQ(c.radius, 7.0);
    SurfaceLost = 0;
}

TEST(CircleClip, Golden) {
    struct Case {
        int32_t cx, cy;
        double r;
    } cases[] = {{19, 15, 9.5}, {0, 29, 14.0}, {37, 2, 7.0}, {-3, -4, 20.0}, {25, 40, 18.0}};
    test::Bytes all;
    for (const Case& c : cases) {
        auto s = platform::Surface::Create(38, 30);
        s->Fill(0);
        CircleClip iris = Iris(*s, 38, 30, c.cx, c.cy, c.r);
        iris.Step();
        const test::Bytes raw = RawRows(*s);
        all.insert(all.end(), raw.begin(), raw.end());
    }
    test::ExpectGolden("circle_clip_5x40x30.raw", all);
}

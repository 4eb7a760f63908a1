// The title's outlined text: where it goes for its length and size, the
// ellipse behind a selected text, and the outline drawn around the face.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "game/title/outline_text.h"
#include "platform/gdi/device_context.h"
#include "platform/video/surface.h"
#include "tests/game_title/title_fixture.h"

namespace title_test {
namespace {

TEST(OutlineTextTest, LayoutByLengthSizeAndSelection) {
    // `right` is compared only in rows with an ellipse; the others leave it 0.
    struct Case {
        const char* name;
        int32_t length, size;
        uint8_t selected;
        uint32_t colour;
        int32_t left, height;
        bool ellipse;
        int32_t right;  // of the ellipse's box
    };
    // The left edge is x - length * height / 4 in whole numbers: nine bytes at height 25 give 225
    // / 4 = 56, and seven at 18 give 126 / 4 = 31. Size 0 means height 16, or 25 when selected.
    // The ellipse is length * (height / 2 + 1) wide, so a byte takes 13 pixels at height 25, 10 at
    // 18 and 7 at 12.
    const Case cases[] = {
        {"nine bytes, size 0, not selected", 9, 0, 0, RGB(0, 0, 255), 155 - 36, 16, false, 0},
        {"nine bytes, size 0, selected", 9, 0, 1, RGB(0, 0, 255), 155 - 56, 25, true,
         155 - 56 + 13 * 9},
        {"size 0 selected without a colour", 9, 0, 1, 0, 155 - 56, 25, false, 0},
        {"size 12, selected", 3, 12, 1, RGB(128, 200, 128), 155 - 9, 12, true, 155 - 9 + 3 * 7},
        {"size 18, seven bytes", 7, 18, 1, RGB(255, 128, 128), 155 - 31, 18, true,
         155 - 31 + 7 * 10},
        {"size 15, not selected", 4, 15, 0, RGB(1, 0, 0), 155 - 15, 15, false, 0},
        // Any nonzero selection draws white, but only 1 draws the ellipse.
        {"selected 2", 4, 18, 2, RGB(1, 0, 0), 155 - 18, 18, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const OutlineTextLayout l =
            LayOutOutlineText(155, 130, c.length, c.colour, c.selected, c.size);
        EXPECT_EQ(l.left, c.left);
        EXPECT_EQ(l.fontHeight, c.height);
        EXPECT_EQ(l.ellipse, c.ellipse);
        if (c.ellipse) {
            EXPECT_EQ(l.ellipseBox.left, c.left);
            // The box lies 5 to 25 pixels below the text's y of 130, whatever the font height.
            EXPECT_EQ(l.ellipseBox.top, 135);
            EXPECT_EQ(l.ellipseBox.right, c.right);
            EXPECT_EQ(l.ellipseBox.bottom, 155);
        }
    }
    // The length counts Shift-JIS bytes, not characters: seven kanji and kana make 14, and four
    // wide characters with two letters make 4 * 2 + 2 = 10.
    EXPECT_EQ(SjisLength("---------"), 9);
    EXPECT_EQ(SjisLength("選択できません"), 14);
    EXPECT_EQ(SjisLength("作成者：ab"), 10);
}

// The pixels of a 64 x 32 surface that are not index `background`.
std::set<std::pair<int, int>> Drawn(const platform::Surface& s, uint8_t index) {
    // Gathers the (x, y) of each pixel that equals `index`, over the surface's full size. Rows are
    // stepped by the pitch because it may be larger than the width.
    std::set<std::pair<int, int>> at;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            if (s.pixels()[y * s.pitch() + x] == index) at.insert({x, y});
    return at;
}

class OutlineDrawTest : public SceneTest {};

TEST_F(OutlineDrawTest, TheFaceOverItsBlackOutlineAtOnePixelEachWay) {
    // This index must differ from those of grey and black; otherwise the pixel sets would overlap
    // and the count at the end would not add up.
    constexpr uint8_t kClear = 100;
    auto surface = platform::Surface::Create(64, 32, platform::SurfaceMemory::kSystem);
    auto face = platform::Surface::Create(64, 32, platform::SurfaceMemory::kSystem);
    ASSERT_EQ(surface->Fill(kClear), platform::SurfaceResult::kOk);
    ASSERT_EQ(face->Fill(kClear), platform::SurfaceResult::kOk);
    // "Ab" not selected at size 12, centred on x 32: left edge 32 - 2 * 12 / 4.
    const int32_t left = 32 - 6, top = 8;
    uint8_t grey = 0, black = 0;
    {
        platform::DeviceContext dc;
        ASSERT_EQ(dc.Open(*surface), platform::SurfaceResult::kOk);
        ASSERT_EQ(DrawOutlineText(dc, 32, top, "Ab", 0, 0, 12), 1);
        // The indices are read while the context is still open, since the comparisons below need
        // them after it is gone.
        grey = dc.IndexOf({200, 200, 200});
        black = dc.IndexOf({0, 0, 0});
    }
    {
        // The face alone, as the font draws it at the text's left edge.
        platform::DeviceContext dc;
        ASSERT_EQ(dc.Open(*face), platform::SurfaceResult::kOk);
        // Height and weight must match the font that DrawOutlineText picks for size 12, or the two
        // faces would differ in shape.
        std::optional<platform::Font> font = platform::Font::Create(12, platform::kFontWeightHeavy);
        ASSERT_TRUE(font);
        dc.SelectFont(*font);
        // An opaque background would fill the character cells and overwrite the clear index around
        // the letters.
        dc.SetBackgroundMode(platform::BackgroundMode::kTransparent);
        dc.SetTextColor({200, 200, 200});
        dc.TextOut(left, top, "Ab");
    }
    const auto faceAt = Drawn(*face, grey);
    ASSERT_FALSE(faceAt.empty());
    // The expected outline is the face shifted by one pixel in four directions, less the face
    // itself. A lone pixel at (20, 10) would give four outline pixels and none on the diagonals;
    // the set absorbs points reached from two sides.
    std::set<std::pair<int, int>> outline;
    for (auto [x, y] : faceAt)
        for (auto [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}})
            if (!faceAt.count({x + dx, y + dy})) outline.insert({x + dx, y + dy});
    // The grey pixels equal the face drawn alone only if the face is drawn after the outline, as
    // black on top would take some of them away.
    EXPECT_EQ(Drawn(*surface, grey), faceAt);
    EXPECT_EQ(Drawn(*surface, black), outline);
    // The pixels that remain clear must make up the rest of the 2048, which shows that nothing
    // else was touched.
    EXPECT_EQ(Drawn(*surface, kClear).size(), 64u * 32u - faceAt.size() - outline.size());
}

TEST_F(OutlineDrawTest, ASelectedTextIsWhiteOverItsEllipse) {
    auto surface = platform::Surface::Create(64, 40, platform::SurfaceMemory::kSystem);
    ASSERT_EQ(surface->Fill(100), platform::SurfaceResult::kOk);
    platform::DeviceContext dc;
    ASSERT_EQ(dc.Open(*surface), platform::SurfaceResult::kOk);
    // Four bytes, size 0 selected: left 32 - 25, the ellipse to left + 52.
    ASSERT_EQ(DrawOutlineText(dc, 32, 0, "----", RGB(0, 0, 255), 1, 0), 1);
    const uint8_t blue = dc.IndexOf({0, 0, 255});
    const uint8_t white = dc.IndexOf({255, 255, 255});
    const auto ellipse = Drawn(*surface, blue);
    ASSERT_FALSE(ellipse.empty());
    // The bounds start inverted, the minimum at the surface's size and the maximum at -1, so the
    // first blue pixel sets all four.
    int minX = 64, maxX = -1, minY = 40, maxY = -1;
    for (auto [x, y] : ellipse) {
        minX = std::min(minX, x), maxX = std::max(maxX, x);
        minY = std::min(minY, y), maxY = std::max(maxY, y);
    }
    // The box runs from 7 to 59 across and from 5 to 25 down, with the far edges excluded. The
    // checks are limits, not exact edges, because only the blue still visible around the text is
    // counted.
    EXPECT_GE(minX, 7);
    EXPECT_LE(maxX, 7 + 52 - 1);  // right and bottom lie outside
    EXPECT_GE(minY, 5);
    EXPECT_LE(maxY, 24);
    EXPECT_FALSE(Drawn(*surface, white).empty());
}

}  // namespace
}  // namespace title_test

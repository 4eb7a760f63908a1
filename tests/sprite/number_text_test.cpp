/*
 * Checks how numbers are laid out as digits and how text is cut, coloured and drawn. The number
 * tests draw a real sheet once, then record the Blit calls of Draw to compare digits and positions
 * without any pixels. The text tests draw on an 8-bit back buffer whose palette gives text and
 * edge an index each, so that the pixels of both can be collected as sets and compared by
 * position.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/sprite/number_sprite.h"
#include "engine/sprite/text_sprite.h"
#include "engine/video/screen.h"
#include "platform/base/encoding.h"
#include "support.h"

namespace {

using Digits = std::vector<std::pair<int32_t, int32_t>>;  // (digit, x)

// Draw selects the digit through frameIndex before each Blit, so recording it with the x position
// captures the whole layout, including the order of drawing.
struct DigitRecorder : NumberSprite {
    Digits drawn;
    int Blit(int32_t bx, int32_t) override {
        drawn.push_back({frameIndex, bx});
        return 1;
    }
};

}  // namespace

TEST(NumberSprite, CreateLoadsTheSheetAndItsDigits) {
    // Ten digits of 8 x 10 in one row; digit d is all colour 20 + d.
    test::WriteFile("number.bmp", test::BitmapOf(80, 10, [](int x, int) { return 20 + x / 8; }));
    test::Fai fai;
    fai.rect = {0, 0, 8, 10};
    fai.framesPerRow = 10;
    fai.frames = 10;
    test::WriteFile("number.fai", fai.Encode());
    BackBuffer = platform::Surface::Create(320, 240);
    NumberSprite n;
    ASSERT_EQ(n.Create("number.bmp", "number.fai", 1000, SP_MOVE), 1);
    EXPECT_EQ(n.flags, uint32_t(SP_MOVE)) << "the digits do not animate";
    EXPECT_EQ(n.ani, &n.digitAni);
    EXPECT_EQ(n.frameWidth, 8);
    n.value = 305;
    n.x = 100;
    n.y = 4;
    ASSERT_EQ(n.Draw(), 1);
    // The last digit stands at x and the others go left in steps of 8: 5 at 100 is colour 25, 0 at
    // 92 is 20 and 3 at 84 is 23. Pixel 83 must stay blank, as 305 has no fourth digit.
    EXPECT_EQ(BackBuffer->Row(4)[100], 25);
    EXPECT_EQ(BackBuffer->Row(13)[92], 20);
    EXPECT_EQ(BackBuffer->Row(4)[84], 23);
    EXPECT_EQ(BackBuffer->Row(4)[83], 0);
    n.alignLeft = 1;
    n.minDigits = 4;
    NumberSprite copy;
    // The copy points at the digits held by n, so n must outlive it; that is why the copy is
    // released first.
    copy.Clone(n);
    EXPECT_EQ(copy.value, 305);
    EXPECT_EQ(copy.alignLeft, 1);
    EXPECT_EQ(copy.minDigits, 4);
    EXPECT_EQ(copy.ani, &n.digitAni);
    copy.Release();
    EXPECT_EQ(n.digitAni.frameCount, 10) << "a copy frees nothing of the original";
    n.Release();
    EXPECT_TRUE(n.digitAni.durations.empty());
    BackBuffer.reset();
}

TEST(NumberSprite, DigitLayout) {
    // At most five digits appear, and they are the lowest ones: 123456 shows 23456 under either
    // alignment, and a minimum of 9 pads 42 only to 00042. Right alignment draws from the last
    // digit leftwards, left alignment from the first digit rightwards. A negative value shows a
    // single 0.
    struct Case {
        int32_t value;
        uint8_t alignLeft;
        int8_t minDigits;
        Digits drawn;
    } cases[] = {
        {7, 0, 3, {{7, 100}, {0, 92}, {0, 84}}},
        {0, 0, 0, {{0, 100}}},
        {10, 0, 0, {{0, 100}, {1, 92}}},
        {123456, 0, 0, {{6, 100}, {5, 92}, {4, 84}, {3, 76}, {2, 68}}},
        {100005, 0, 0, {{5, 100}, {0, 92}, {0, 84}, {0, 76}, {0, 68}}},
        {42, 0, 5, {{2, 100}, {4, 92}, {0, 84}, {0, 76}, {0, 68}}},
        {42, 0, 9, {{2, 100}, {4, 92}, {0, 84}, {0, 76}, {0, 68}}},
        {-3, 0, 0, {{0, 100}}},
        {905, 1, 0, {{9, 100}, {0, 108}, {5, 116}}},
        {7, 1, 3, {{0, 100}, {0, 108}, {7, 116}}},
        {123456, 1, 0, {{2, 100}, {3, 108}, {4, 116}, {5, 124}, {6, 132}}},
        {0, 1, 0, {{0, 100}}},
    };
    AniInit digits = test::MakeAni(10, 10, 8, 10);
    for (const Case& c : cases) {
        DigitRecorder n;
        // Calling the base Create skips the loading of a sheet, since the digits come from
        // MakeAni.
        n.Sprite::Create(0, 0, 1, 0);
        n.SetAni(&digits);
        n.x = 100;
        n.value = c.value;
        n.alignLeft = c.alignLeft;
        n.minDigits = c.minDigits;
        ASSERT_EQ(n.Draw(), 1);
        EXPECT_EQ(n.drawn, c.drawn)
            << c.value << (c.alignLeft ? " left" : " right") << ", min " << int(c.minDigits);
    }
}

TEST(TextSprite, SetTextCutsAtTheShiftJisLimit) {
    EXPECT_EQ(CutToSjisBytes(std::string(300, 'a'), 255), std::string(255, 'a'));
    std::string wide;
    for (int i = 0; i < 200; ++i) wide += "あ";
    const std::string cut = CutToSjisBytes("a" + wide, 255);
    EXPECT_EQ(cut.size(), 1 + 127 * 3u) << "a and 127 two-byte characters, none broken";
    EXPECT_EQ(platform::Utf8ToSjis(cut)->size(), 255u);
    // Each of these characters takes three bytes in UTF-8 and two in Shift-JIS. 127 of them make
    // 254 bytes and one more would make 256, so the cut stops one byte short of the limit.
    EXPECT_EQ(CutToSjisBytes(wide, 255).size(), 127 * 3u);
    TextSprite t;
    t.Create(std::string(400, 'x'), 16, {255, 255, 255}, {0, 0, 0}, TEXT_OUTLINE);
    EXPECT_EQ(t.text.size(), 255u);
    EXPECT_EQ(t.z_order, 1024);
    EXPECT_EQ(t.flags, uint32_t(SP_MOVE));
    EXPECT_EQ(t.visible, 1u);
    // Create only stores the text and its style; no surface exists yet.
    EXPECT_FALSE(t.surface);
}

namespace {

class TextDraw : public ::testing::Test {
protected:
    void SetUp() override {
        BackBuffer = platform::Surface::Create(320, 240);
        BackBuffer->Fill(0);
        auto palette = std::make_shared<platform::Palette>();
        palette->entries[0] = {0, 0, 0, 0};
        palette->entries[1] = {255, 255, 255, 0};
        palette->entries[2] = {255, 0, 0, 0};
        // The remaining entries differ from black, white and red, so each colour used by the tests
        // matches exactly one index.
        for (int i = 3; i < 256; ++i) palette->entries[i] = {0, 0, 128, 0};
        BackBuffer->SetPalette(palette);
    }
    void TearDown() override { BackBuffer.reset(); }

    // The pixels of each index, as (x, y).
    static std::set<std::pair<int, int>> PixelsOf(uint8_t index) {
        std::set<std::pair<int, int>> out;
        for (int y = 0; y < 240; ++y)
            for (int x = 0; x < 320; ++x)
                if (BackBuffer->Row(y)[x] == index) out.insert({x, y});
        return out;
    }
    static int Draw(uint8_t style, std::string_view text = "文字A") {
        TextSprite t;
        t.Create(text, 18, {255, 255, 255}, {255, 0, 0}, style);
        t.x = 40;
        t.y = 30;
        return t.Draw();
    }
};

}  // namespace

TEST_F(TextDraw, OutlineSurroundsTheText) {
    ASSERT_EQ(Draw(TEXT_OUTLINE), 1);
    const auto text = PixelsOf(1), outline = PixelsOf(2);
    ASSERT_FALSE(text.empty()) << "the gothic font draws";
    EXPECT_FALSE(outline.empty());
    // A pixel with an index above 2 would be missing from this sum.
    EXPECT_EQ(PixelsOf(0).size() + text.size() + outline.size(), 320u * 240u)
        << "two colours only: no anti-aliasing";
    for (auto [x, y] : text) {
        EXPECT_GE(y, 29);
        // Only the four direct neighbours are required to be covered, not the diagonal ones.
        for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            const uint8_t v = BackBuffer->Row(y + dy)[x + dx];
            EXPECT_TRUE(v == 1 || v == 2) << x + dx << "," << y + dy;
        }
    }
}

TEST_F(TextDraw, ShadowFallsDownRight) {
    ASSERT_EQ(Draw(TEXT_SHADOW), 1);
    const auto text = PixelsOf(1), shadow = PixelsOf(2);
    ASSERT_FALSE(text.empty());
    // Text may cover its own shadow, so the pixel below and to the right can have either colour.
    // The second loop checks the other direction: a shadow pixel must have text up and to the left
    // of it.
    for (auto [x, y] : text) {
        const uint8_t v = BackBuffer->Row(y + 1)[x + 1];
        EXPECT_TRUE(v == 1 || v == 2);
    }
    for (auto [x, y] : shadow) EXPECT_TRUE(text.count({x - 1, y - 1})) << x << "," << y;
}

TEST_F(TextDraw, PlainEmptyAndHidden) {
    ASSERT_EQ(Draw(TEXT_PLAIN), 1);
    EXPECT_FALSE(PixelsOf(1).empty());
    EXPECT_TRUE(PixelsOf(2).empty());
    // The plain text has left pixels behind. From here on the buffer must stay blank through three
    // draws: text empty from the start, text emptied later, and a hidden sprite. Each still
    // returns 1.
    BackBuffer->Fill(0);
    ASSERT_EQ(Draw(TEXT_OUTLINE, ""), 1);
    TextSprite t;
    t.Create("文字", 18, {255, 255, 255}, {255, 0, 0}, TEXT_OUTLINE);
    t.SetText("");
    EXPECT_EQ(t.Draw(), 1);
    t.SetText("文字");
    t.visible = 0;
    EXPECT_EQ(t.Draw(), 1);
    EXPECT_EQ(PixelsOf(0).size(), 320u * 240u);
}

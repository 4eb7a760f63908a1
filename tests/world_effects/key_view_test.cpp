/*
 * Feeds input bytes, one per step, into the ring of a KeyView, draws it on a plain background and
 * probes single pixels for the bars and icons. The fixture puts the view on top of the headless
 * screen and switches the display on; each test then pushes bytes, draws and looks. A pushed byte
 * becomes the newest entry, and once 200 are held the oldest is overwritten. Entry 0 is the oldest
 * kept, so a test that pushes fewer than 200 bytes has empty entries first.
 */
#include <vector>

#include "tests/world_effects/support.h"
#include "world/keyview/key_view.h"
#include "world/play_globals.h"

namespace effects_test {
namespace {

constexpr uint8_t kUp = 0x01, kDown = 0x02, kLeft = 0x04, kRight = 0x08;
constexpr uint8_t kMilda = 0x10, kJump = 0x40;
// Must differ from 0 and 255, the colours BarOn looks for, or a bar could not be told from the
// background.
constexpr uint8_t kBackground = 7;

class KeyViewTest : public OnScreen {
protected:
    void SetUp() override {
        // The base comes first: it writes the data files, enters their folder and opens the screen
        // before the view is created.
        OnScreen::SetUp();
        ASSERT_EQ(view.Create(), 1);
        g_keyViewOn = 1;
    }
    void TearDown() override {
        // The view lets go of its images while the screen still exists; the base's TearDown closes
        // it.
        view.Release();
        g_keyViewOn = 0;
        OnScreen::TearDown();
    }
    void Push(const std::vector<uint8_t>& bytes) {
        for (uint8_t b : bytes) view.PushKey(b);
    }
    void Push(uint8_t b, int times) {
        for (int i = 0; i < times; ++i) view.PushKey(b);
    }
    int DrawOnClear() {
        // Without this, pixels of an earlier draw in the same test would still be there to be
        // found.
        Clear(kBackground);
        return view.Draw();
    }
    // The bar of columns left .. left + 4 with its two edges on `row`.
    bool BarOn(int row, int left) const {
        // For left = 15 the edges are columns 14 and 20 and the filling is 15 to 19.
        if (Pixel(left - 1, row) != 255 || Pixel(left + 5, row) != 255) return false;
        for (int x = left; x < left + 5; ++x)
            if (Pixel(x, row) != 0) return false;
        return true;
    }
    // Stricter than a false BarOn: all seven columns must be background, so a half-drawn bar or an
    // icon in the way fails both probes.
    bool NoBarOn(int row, int left) const {
        for (int x = left - 1; x <= left + 5; ++x)
            if (Pixel(x, row) != kBackground) return false;
        return true;
    }

    KeyView view;
};

TEST_F(KeyViewTest, CreateSetsTheIconsAndAnEmptyRing) {
    EXPECT_EQ(view.z_order, 1022);
    EXPECT_EQ(view.flags, 0u);
    EXPECT_FALSE(view.surface);
    EXPECT_EQ(view.keyIcon.x, 5);
    EXPECT_EQ(view.keyIcon.y, 20);
    EXPECT_EQ(view.mildaIcon.x, 35);
    EXPECT_EQ(view.mildaIcon.y, 25);
    EXPECT_EQ(view.jumpIcon.x, 60);
    EXPECT_EQ(view.jumpIcon.y, 25);
    EXPECT_EQ(view.mildaIcon.ani, &view.buttonAni);
    EXPECT_EQ(view.jumpIcon.ani, &view.buttonAni);
    EXPECT_EQ(view.arrowIcon.flags, uint32_t(SP_COLORKEY | SP_MOVE));
    // Enough frames for the highest numbers used: 7 for the arrow, 8 for the key icon and 1 for a
    // pressed button.
    EXPECT_GE(view.arrowAni.frameCount, 8);
    EXPECT_GE(view.keyAni.frameCount, 9);
    EXPECT_GE(view.buttonAni.frameCount, 2);
    EXPECT_EQ(view.cursor, 0);
    for (int i = 0; i < KeyView::kHistory; ++i) {
        EXPECT_EQ(view.ring[i].input, 0);
        EXPECT_EQ(view.ring[i].next, (i + 1) % 200);
        // Adding 199 steps back by one without going negative: entry 0 has 199 before it.
        EXPECT_EQ(view.ring[i].prev, (i + 199) % 200);
    }
    EXPECT_TRUE(boxes.messages().empty());
    EXPECT_EQ(view.Restore(), 1);
}

// Icons cover the bars near a press's start (the icon of entry k spans the
// rows 230 - k to 243 - k), so the bars are probed on rows of long holds
// away from them.
TEST_F(KeyViewTest, OffDrawsNothingButTheHistoryIsKept) {
    g_keyViewOn = 0;
    // Pushed while the display is off; the second draw below shows that these were recorded all
    // the same.
    Push(kRight, 30);
    EXPECT_EQ(DrawOnClear(), 1);
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x) ASSERT_EQ(Pixel(x, y), kBackground);
    g_keyViewOn = 1;
    EXPECT_EQ(DrawOnClear(), 1);
    // 170 empty entries, then the 30 pushes on rows 69 .. 40.
    for (int row = 40; row <= 55; ++row) EXPECT_TRUE(BarOn(row, 15)) << row;
    // Row 75 is entry 239 - 75 = 164, still one of the empty ones, and lies below the icon of the
    // press that began at entry 170.
    EXPECT_TRUE(NoBarOn(75, 15));
    EXPECT_TRUE(NoBarOn(40, 43));
}

TEST_F(KeyViewTest, BarsOldestAtTheBottomNewestOnRow40) {
    // 250 pushes: the ring keeps the last 200, kept entry k on row 239 - k.
    Push(kDown, 50);  // overwritten
    // These 200 bytes fill the whole ring, so bytes[k] is kept entry k.
    std::vector<uint8_t> bytes(200, 0);
    for (int k = 0; k < 30; ++k) {
        bytes[k] = kLeft;                       // rows 239 .. 210
        bytes[40 + k] = kMilda;                 // rows 199 .. 170
        bytes[80 + k] = kJump;                  // rows 159 .. 130
        bytes[170 + k] = kUp | kMilda | kJump;  // rows 69 .. 40
    }
    Push(bytes);
    // The cursor wraps at 200, so 250 pushes leave it at 250 - 200 = 50.
    EXPECT_EQ(view.cursor, 50);
    ASSERT_EQ(DrawOnClear(), 1);
    struct Row {
        int row;
        bool dir, milda, jump;
    } rows[] = {{215, true, false, false}, {210, true, false, false}, {209, false, false, false},
                {175, false, true, false}, {135, false, false, true}, {100, false, false, false},
                {45, true, true, true},    {40, true, true, true}};
    for (const Row& r : rows) {
        EXPECT_EQ(BarOn(r.row, 15), r.dir) << r.row;
        // Asked as well as BarOn, so that a row without a bar must be clean background and not
        // merely lack a complete bar.
        EXPECT_EQ(NoBarOn(r.row, 15), !r.dir) << r.row;
        EXPECT_EQ(BarOn(r.row, 43), r.milda) << r.row;
        EXPECT_EQ(NoBarOn(r.row, 43), !r.milda) << r.row;
        EXPECT_EQ(BarOn(r.row, 68), r.jump) << r.row;
        EXPECT_EQ(NoBarOn(r.row, 68), !r.jump) << r.row;
    }
    // Column 21 is the first one right of the direction bar's edge at 20; row 39 is the first
    // above the newest entry.
    EXPECT_EQ(Pixel(21, 215), kBackground);
    EXPECT_EQ(Pixel(15, 39), kBackground);
}

TEST_F(KeyViewTest, AHeldButtonShowsOneIconWhereThePressBegan) {
    Push(0, 100);
    // 100 + 10 + 90 pushes fill the ring exactly, so push numbers and entry numbers agree.
    Push(kMilda, 10);  // entries 100 .. 109 of the 200 shown
    Push(0, 90);
    ASSERT_EQ(DrawOnClear(), 1);
    const int start = 230 - 100;
    EXPECT_TRUE(IconAt(view.mildaIcon, 0, 35, start));
    // Entries 101 and 105 belong to the same hold; an icon drawn for every held entry would turn
    // up on these rows.
    EXPECT_FALSE(IconAt(view.mildaIcon, 0, 35, start - 1));
    EXPECT_FALSE(IconAt(view.mildaIcon, 0, 35, start - 5));
    // The icon's own place is kept (and shows the released frame).
    EXPECT_EQ(view.mildaIcon.x, 35);
    EXPECT_EQ(view.mildaIcon.y, 25);
    EXPECT_TRUE(IconAt(view.mildaIcon, 0, 35, 25));
}

TEST_F(KeyViewTest, APressOlderThanTheHistoryShowsAtTheBottomClamped) {
    // All 200 kept entries have the button down, so the press has no beginning in the ring and the
    // oldest entry, on row 230, stands in for it.
    Push(kJump, 250);
    ASSERT_EQ(DrawOnClear(), 1);
    // Row 230 plus the icon's height passes 240: the icon sits on the bottom.
    const int h = view.jumpIcon.frameHeight;
    ASSERT_GT(230 + h, 240);
    EXPECT_TRUE(IconAt(view.jumpIcon, 0, 60, 240 - h));
    // Current input: pressed frame at its place.
    EXPECT_TRUE(IconAt(view.jumpIcon, 1, 60, 25));
    EXPECT_TRUE(IconAt(view.mildaIcon, 0, 35, 25));
}

TEST_F(KeyViewTest, DirectionFramesForArrowAndKey) {
    struct Case {
        uint8_t bits;
        // The key icon has a frame 0 for no direction, so its number is the arrow's plus one; -1
        // means there is no frame for these bits.
        int arrow, key;
    } cases[] = {{0, -1, 0},
                 {kUp, 0, 1},
                 {kDown, 1, 2},
                 {kLeft, 2, 3},
                 {kRight, 3, 4},
                 {kUp | kRight, 4, 5},
                 {kUp | kLeft, 5, 6},
                 {kDown | kLeft, 6, 7},
                 {kDown | kRight, 7, 8},
                 {kUp | kDown, -1, -1},
                 {kLeft | kRight, -1, -1},
                 {kUp | kDown | kLeft, -1, -1},
                 {kUp | kMilda, 0, 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(KeyView::ArrowFrame(c.bits), c.arrow) << int(c.bits);
        EXPECT_EQ(KeyView::KeyFrame(c.bits), c.key) << int(c.bits);
    }
}

TEST_F(KeyViewTest, UpAndDownTogetherKeepTheIconsFrames) {
    Push(0, 150);
    Push(kDown | kLeft, 20);
    // Drawn while down-left is the newest input, so the icons hold frames 7 and 6 before up+down,
    // which has no frame of its own, arrives.
    ASSERT_EQ(DrawOnClear(), 1);
    Push(kUp | kDown, 30);
    ASSERT_EQ(DrawOnClear(), 1);
    EXPECT_EQ(view.keyIcon.frameIndex, 7);    // down-left kept
    EXPECT_EQ(view.arrowIcon.frameIndex, 6);  // down-left kept
    EXPECT_TRUE(BarOn(40, 15));               // the bars still show
    EXPECT_TRUE(IconAt(view.keyIcon, 7, 5, 20));
    // The arrow where down-left began (entry 150, row 80, drawn 2 above); the
    // change to up+down draws it again at entry 170 with the kept frame.
    EXPECT_TRUE(IconAt(view.arrowIcon, 6, 7, 230 - 150 - 2));
    EXPECT_TRUE(IconAt(view.arrowIcon, 6, 7, 230 - 170 - 2));
}

TEST_F(KeyViewTest, ResetEmptiesTheHistory) {
    // More pushes than the ring holds, so every entry is used and the cursor stands at 50, not at
    // 0, before the reset.
    for (int i = 0; i < 250; ++i) view.PushKey(uint8_t(i % 2 ? kRight | kMilda : kUp | kJump));
    view.barColor = 9;
    view.Reset();
    EXPECT_EQ(view.cursor, 0);
    EXPECT_EQ(view.barColor, 0);
    for (int i = 0; i < KeyView::kHistory; ++i) {
        EXPECT_EQ(view.ring[i].input, 0);
        EXPECT_EQ(view.ring[i].next, (i + 1) % 200);
    }
    ASSERT_EQ(DrawOnClear(), 1);
    // Starts at row 40, where the newest entry would be drawn; the icons with a fixed place begin
    // above it.
    for (int y = 40; y < 240; ++y) ASSERT_TRUE(NoBarOn(y, 15) && NoBarOn(y, 43)) << y;
    EXPECT_EQ(view.keyIcon.frameIndex, 0);
    EXPECT_EQ(view.mildaIcon.frameIndex, 0);
    EXPECT_EQ(view.jumpIcon.frameIndex, 0);
}

TEST_F(KeyViewTest, LostBackBufferIsNoFailure) {
    Push(kUp, 5);
    BackBuffer->MakeLost();
    // Cleared first, so that the 1 found afterwards was set by Draw: it reports the loss there and
    // still returns 1.
    SurfaceLost = 0;
    EXPECT_EQ(view.Draw(), 1);
    EXPECT_EQ(SurfaceLost, 1u);
    EXPECT_TRUE(boxes.messages().empty());
}

}  // namespace
}  // namespace effects_test

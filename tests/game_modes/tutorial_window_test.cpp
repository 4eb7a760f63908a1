/*
 * Drives one TutorialWindow by hand, without a game scene: script lines are put in, Step passes
 * keys and moves it, and a change of lineIndex tells that a line fired. The drawing tests add a
 * headless 320x240 screen and read single pixels back from the window's own surface. The sprite
 * list, blend tables, back buffer and main window are globals, so SetUp and TearDown reset what a
 * test may have left in them.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/sprite/sprite_list.h"
#include "engine/video/screen.h"
#include "engine/video/tran_table.h"
#include "game/app/window_proc.h"
#include "game/scenes/tutorial_window.h"
#include "platform/video/display.h"
#include "tests/game/game_fixture.h"
#include "world/play_globals.h"

namespace game_test {
namespace {

// A table whose blend shows which back-buffer colour it came from.
std::unique_ptr<TranTable> MarkingTable() {
    auto table = std::make_unique<TranTable>();
    // With d the back-buffer colour, tint 180 gives 255 - d and every other tint gives 0. A blend
    // with the wrong tint, or with the two operands swapped, therefore misses the expected value.
    for (size_t d = 0; d < 256; ++d)
        for (size_t s = 0; s < 256; ++s) (*table)[d * 256 + s] = uint8_t(s == 180 ? 255 - d : 0);
    return table;
}

class TutorialWindowTest : public FolderTest {
protected:
    void SetUp() override {
        FolderTest::SetUp();
        ResetMessageState();
        g_spriteList.Init();
        g_keyViewOn = 0;
        for (auto& t : g_tranTables) t.reset();
        // RenderTran needs the table in slot 3 and fails without it.
        g_tranTables[3] = MarkingTable();
    }
    void TearDown() override {
        // Taken down in the reverse order of creation: the window's surface, then DirectDraw, then
        // the main window. Only the drawing tests open a screen, hence the check of BackBuffer.
        window_.Release();
        for (auto& t : g_tranTables) t.reset();
        g_spriteList.Init();
        if (BackBuffer) ReleaseDirectDraw();
        MainWindow.reset();
        ResetMessageState();
        FolderTest::TearDown();
    }

    void OpenScreen() {
        MainWindow = platform::Display::Open({"window", platform::DisplayMode::kHeadless});
        ASSERT_TRUE(MainWindow);
        ASSERT_EQ(InitDirectDraw(320, 240, 8), 1);
    }

    void MakeWindowSurface() {
        OpenScreen();
        // The qualified call makes just the base sprite with its surface, so the position has to
        // be set by hand below.
        ASSERT_EQ(window_.Sprite::Create(TutorialWindow::kWidth, TutorialWindow::kHeight,
                                         TutorialWindow::kZOrder, 0),
                  1);
        window_.x = TutorialWindow::kX;
        window_.y = TutorialWindow::kY;
    }

    // Every pixel of screen row r gets colour(r).
    template <class Colour>
    static void FillScreen(Colour colour) {
        platform::LockedPixels px;
        ASSERT_EQ(BackBuffer->Lock(nullptr, px), platform::SurfaceResult::kOk);
        for (int32_t r = 0; r < 240; ++r)
            for (int32_t c = 0; c < 320; ++c) px.bits[r * px.pitch + c] = colour(r);
        BackBuffer->Unlock();
    }

    uint8_t WindowPixel(int32_t px, int32_t py) {
        platform::LockedPixels own;
        EXPECT_EQ(window_.surface->Lock(nullptr, own), platform::SurfaceResult::kOk);
        // Coordinates count from the window's corner, not the screen's; rows lie pitch bytes
        // apart, which may be more than the width.
        const uint8_t p = own.bits[py * own.pitch + px];
        window_.surface->Unlock();
        return p;
    }

    // Puts lines in without a file. lineCount is kept apart from the vector, so both must be set
    // together.
    void UseScript(std::vector<TutorialLine> lines) {
        window_.lines = std::move(lines);
        window_.lineCount = int32_t(window_.lines.size());
        window_.lineIndex = 0;
    }

    // Moves the window once with the model run's keys; true when it fired.
    bool Step(uint8_t keys = 0) {
        // A line without a message also advances the index, so this sees it fire where IsShown
        // would not.
        const int32_t before = window_.lineIndex;
        window_.SetPressedKeys(keys);
        window_.Move();
        return window_.lineIndex != before;
    }

    TutorialWindow window_;
};

TEST_F(TutorialWindowTest, AWaitOfSixtyFiresOnTheSixtyFirstFrameWithoutAMessage) {
    UseScript({{-60, {"", "", ""}, 0}});
    for (int frame = 1; frame <= 60; ++frame) ASSERT_FALSE(Step()) << frame;
    EXPECT_TRUE(Step());
    EXPECT_FALSE(window_.IsShown());
    EXPECT_EQ(window_.waitFrames, 0);
}

TEST_F(TutorialWindowTest, AKeyMaskFiresOnlyWhenEveryBitIsAmongTheKeys) {
    // The mask 9 is 8 | 1. Keys 0x49 contain both bits and fire in spite of the extra 0x40, while
    // 0x08 or 0x01 alone does not.
    UseScript({{9, {"上と右", "", ""}, 9}, {-1, {"next", "", ""}, 0}});
    EXPECT_FALSE(Step(0x08));  // right alone
    EXPECT_FALSE(Step(0x01));  // up alone
    EXPECT_TRUE(Step(0x09 | 0x40));
    EXPECT_TRUE(window_.IsShown());
    EXPECT_EQ(window_.textLines[0].text, "上と右");
    EXPECT_EQ(window_.keysShown, 1);
    // While the message shows no further line fires, however long.
    for (int frame = 0; frame < 10; ++frame) EXPECT_FALSE(Step(0xff));
    window_.Hide();
    EXPECT_FALSE(Step());  // the wait counts from the frame the message closed
    // A wait of 1 fires on the second step, as 60 does on the sixty-first; the ten steps under the
    // message counted for nothing.
    EXPECT_TRUE(Step());
}

TEST_F(TutorialWindowTest, AfterTheLastLineNothingFires) {
    // Condition 0 fires on the first step with no key held.
    UseScript({{0, {"", "", ""}, 0}});
    EXPECT_TRUE(Step());
    for (int frame = 0; frame < 5; ++frame) EXPECT_FALSE(Step(0xff));
}

TEST_F(TutorialWindowTest, AShorterScriptOrNoneLeavesNoLineOfAnEarlierOne) {
    game_test::WriteBytes("long.txt", "-1::\n-1::\n-1::\n-1::\n");
    game_test::WriteBytes("short.txt", "-1::\n");
    ASSERT_EQ(window_.LoadScript("long.txt"), 1);
    EXPECT_EQ(window_.lineCount, 4);
    // The first step waits and the second fires, so lineIndex is 1 before the reload. Otherwise
    // the check for 0 after it would prove nothing.
    Step();
    Step();
    ASSERT_EQ(window_.LoadScript("short.txt"), 1);
    EXPECT_EQ(window_.lineCount, 1);
    EXPECT_EQ(window_.lineIndex, 0);
    EXPECT_EQ(window_.LoadScript("none.txt"), 0);
    EXPECT_EQ(window_.lineCount, 0);
    ASSERT_EQ(messages_.texts().size(), 1u);
    EXPECT_NE(messages_.texts()[0].find("none.txtの読み込みに失敗"), std::string::npos);
}

TEST_F(TutorialWindowTest, PadFramesByTheKeyByte) {
    // Only the low four bits choose the frame: 0x49 gives the same as 0x09, and 0x10 the same as
    // 0. Combinations without a picture give -1.
    const std::pair<uint8_t, int32_t> cases[] = {
        {0x00, 0}, {0x01, 1}, {0x02, 2},  {0x04, 3},  {0x08, 4},  {0x09, 5}, {0x05, 6},
        {0x06, 7}, {0x0a, 8}, {0x03, -1}, {0x0c, -1}, {0x0f, -1}, {0x49, 5}, {0x10, 0},
    };
    for (auto [keys, frame] : cases) EXPECT_EQ(PadFrameOf(keys), frame) << int(keys);
}

TEST_F(TutorialWindowTest, SetKeysChoosesWhichButtonBlinks) {
    // Both buttons start out animated, so the first call must take the flag away from one and not
    // merely set it on the other.
    window_.toolButton.flags = window_.jumpButton.flags = SP_COLORKEY | SP_ANIMATE;
    window_.SetKeys(0x40);
    EXPECT_EQ(window_.keysShown, 1);
    EXPECT_TRUE(window_.jumpButton.flags & SP_ANIMATE);
    EXPECT_FALSE(window_.toolButton.flags & SP_ANIMATE);
    window_.SetKeys(0x10 | 0x08);
    EXPECT_FALSE(window_.jumpButton.flags & SP_ANIMATE);
    EXPECT_TRUE(window_.toolButton.flags & SP_ANIMATE);
    window_.SetKeys(0);
    EXPECT_EQ(window_.keysShown, 0);
}

TEST_F(TutorialWindowTest, TheBackgroundIsTheScreenBehindBlendedWithTheTint) {
    MakeWindowSurface();
    // The 240 rows fit in a byte, so each has a colour of its own and a pixel tells which row it
    // came from.
    FillScreen([](int32_t row) { return uint8_t(row); });  // row r holds colour r
    ASSERT_EQ(window_.RenderTran(), 1);
    // The window's top row lies over screen row 140 and gives 115; its row 99 lies over row 239
    // and gives 16.
    EXPECT_EQ(WindowPixel(0, 0), uint8_t(255 - 140));
    EXPECT_EQ(WindowPixel(319, 99), uint8_t(255 - 239));
    EXPECT_TRUE(messages_.texts().empty());
}

TEST_F(TutorialWindowTest, WithoutTheTableTheOldBackgroundStays) {
    g_tranTables[3].reset();
    EXPECT_EQ(window_.RenderTran(), 0);
    ASSERT_EQ(messages_.texts().size(), 1u);
    EXPECT_NE(messages_.texts()[0].find("InitTranがされていません"), std::string::npos);
}

TEST_F(TutorialWindowTest, SwitchingTheKeyDisplayRemakesTheBackground) {
    MakeWindowSurface();
    window_.Show();
    auto fill = [this](uint8_t colour) { FillScreen([colour](int32_t) { return colour; }); };
    auto windowPixel = [this] { return WindowPixel(0, 0); };
    fill(10);
    ASSERT_EQ(window_.RenderTran(), 1);
    fill(20);
    // The background made over colour 10 is kept, so the pixel stays 245 although the screen now
    // holds 20.
    ASSERT_EQ(window_.Draw(), 1);
    EXPECT_EQ(windowPixel(), uint8_t(255 - 10));  // nothing changed behind it
    // The switch now differs from lastKeyView, so the next Draw blends afresh from the screen: 255
    // - 30 is 225.
    g_keyViewOn = 1;
    fill(30);
    ASSERT_EQ(window_.Draw(), 1);
    EXPECT_EQ(windowPixel(), uint8_t(255 - 30));
    EXPECT_EQ(window_.lastKeyView, 1);
}

}  // namespace
}  // namespace game_test

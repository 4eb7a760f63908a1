/*
 * Checks how a display is opened, fed with events and presented in headless, windowed and
 * full-screen mode. Drawing puts 8-bit indices into the primary surface, and Present turns them
 * through the palette into the 32-bit colours of lastFrame; headless, that frame stays empty
 * though presents are still counted. Events come out in the order they were queued, behind an
 * activation that is there from the start, so a test has to poll that one away first.
 */
#include "platform/video/display.h"

#include <SDL.h>

#include <csignal>

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Entry i is (i, 255 - i, 7). Index 200 gives (200, 55, 7), three different values, so swapped
// channels would show.
std::shared_ptr<Palette> RampPalette() {
    auto p = std::make_shared<Palette>();
    for (int i = 0; i < 256; ++i) {
        p->entries[static_cast<size_t>(i)] = {uint8_t(i), uint8_t(255 - i), 7, 0};
    }
    // With this flag the red field is an index into the static colours and no longer a colour
    // value.
    p->entries[3] = {5, 0, 0, PC_EXPLICIT};  // shows static colour 5
    return p;
}

}  // namespace

TEST(Display, HeadlessDrawsNothing) {
    auto display = Display::Open({"t", DisplayMode::kHeadless});
    ASSERT_TRUE(display);
    EXPECT_TRUE(display->headless());
    EXPECT_EQ(display->window(), nullptr);
    // A headless display must leave SDL's video subsystem unstarted.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    ASSERT_TRUE(display->primary());
    EXPECT_EQ(display->primary()->width(), 320);
    EXPECT_EQ(display->primary()->height(), 240);
    display->primary()->Fill(9);
    EXPECT_EQ(display->Present(), SurfaceResult::kOk);
    EXPECT_EQ(display->Present(true), SurfaceResult::kOk);
    EXPECT_EQ(display->presentCount(), 2u);
    EXPECT_TRUE(display->lastFrame().empty());
}

TEST(Display, StartsActiveAndQueuesPostedEvents) {
    auto display = Display::Open({"t", DisplayMode::kHeadless});
    ASSERT_TRUE(display);
    WindowEvent e;
    ASSERT_TRUE(display->PollEvent(e));
    EXPECT_EQ(e.type, WindowEventType::kActivate);
    EXPECT_TRUE(e.active);
    EXPECT_FALSE(display->PollEvent(e));
    display->PostEvent({WindowEventType::kKeyDown, VK_F2, SDL_SCANCODE_F2});
    display->PostClose();
    ASSERT_TRUE(display->PollEvent(e));
    EXPECT_EQ(e.type, WindowEventType::kKeyDown);
    EXPECT_EQ(e.virtualKey, VK_F2);
    ASSERT_TRUE(display->PollEvent(e));
    EXPECT_EQ(e.type, WindowEventType::kClose);
    EXPECT_FALSE(display->PollEvent(e));
}

// Nothing polls a window while headless: a termination signal must still end
// the program the normal way, as a close.
TEST(Display, HeadlessTurnsTerminationSignalsIntoAClose) {
    struct sigaction before {};
    // A null new action only reads the current handler, kept for the comparison at the end.
    sigaction(SIGTERM, nullptr, &before);
    for (int signal : {SIGTERM, SIGINT}) {
        // The display lives for one pass of the loop, so each signal meets a fresh one and its
        // handlers are removed again in between.
        auto display = Display::Open({"t", DisplayMode::kHeadless});
        ASSERT_TRUE(display);
        WindowEvent e;
        ASSERT_TRUE(display->PollEvent(e));  // the activation
        // raise returns only after the handler has run, so the close can be polled at once.
        ASSERT_EQ(std::raise(signal), 0);
        ASSERT_TRUE(display->PollEvent(e)) << signal;
        EXPECT_EQ(e.type, WindowEventType::kClose);
        EXPECT_FALSE(display->PollEvent(e));  // once
    }
    // With the display gone the signals are handled as before again.
    struct sigaction now {};
    sigaction(SIGTERM, nullptr, &now);
    EXPECT_EQ(now.sa_handler, before.sa_handler);
}

TEST(Display, LostOrBusyPrimaryIsNotPresented) {
    auto display = Display::Open({"t", DisplayMode::kHeadless});
    ASSERT_TRUE(display);
    LockedPixels px;
    ASSERT_EQ(display->primary()->Lock(nullptr, px), SurfaceResult::kOk);
    // Present has to read the primary, so a locked or lost one is reported to the caller and not
    // counted as presented.
    EXPECT_EQ(display->Present(), SurfaceResult::kBusy);
    display->primary()->Unlock();
    display->primary()->MakeLost();
    EXPECT_EQ(display->Present(), SurfaceResult::kLost);
    EXPECT_EQ(display->presentCount(), 0u);
}

TEST(Display, WindowShowsThePrimaryThroughItsPalette) {
    // SDL's dummy driver (set for the tests) has windows without a screen.
    auto display = Display::Open({"ザルバ！ミルダ2", DisplayMode::kWindowed, 320, 240, 2});
    ASSERT_TRUE(display) << SDL_GetError();
    ASSERT_NE(display->window(), nullptr);
    EXPECT_EQ(display->scale(), 2);
    int w = 0, h = 0;
    SDL_GetWindowSize(display->window(), &w, &h);
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 480);
    EXPECT_STREQ(SDL_GetWindowTitle(display->window()), "ザルバ！ミルダ2");

    auto& primary = display->primary();
    primary->SetPalette(RampPalette());
    primary->Fill(200);
    // Opposite corners get values of their own, which fixes the order of rows and columns in the
    // frame: (0,0) comes first and (319,239) last.
    primary->Row(0)[0] = 3;
    primary->Row(239)[319] = 0;
    ASSERT_EQ(display->Present(), SurfaceResult::kOk);
    const auto& frame = display->lastFrame();
    ASSERT_EQ(frame.size(), 320u * 240u);
    // Frame pixels are 0xAARRGGBB with full alpha: 200 is C8, 55 is 37 and 7 is 07.
    EXPECT_EQ(frame[1], 0xFFC83707u);      // 200, 55, 7
    EXPECT_EQ(frame[0], 0xFF800080u);      // static colour 5: 128, 0, 128
    EXPECT_EQ(frame.back(), 0xFF00FF07u);  // 0, 255, 7
}

TEST(Display, ScaleFitsTheScreen) {
    auto display = Display::Open({"t", DisplayMode::kWindowed});
    ASSERT_TRUE(display);
    SDL_Rect usable;
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0);
    EXPECT_GE(display->scale(), 1);
    // Scale 1 is the smallest there is and may be too big for a small screen, so the fit is only
    // required above it.
    if (display->scale() > 1) {
        EXPECT_LE(320 * display->scale(), usable.w);
        EXPECT_LE(240 * display->scale(), usable.h);
    }
}

TEST(Display, FullScreenOpensUnderTheDummyDriver) {
    auto display = Display::Open({"t", DisplayMode::kFullScreen});
    ASSERT_TRUE(display);
    display->primary()->Fill(1);
    EXPECT_EQ(display->Present(true), SurfaceResult::kOk);
    EXPECT_EQ(display->lastFrame().size(), 320u * 240u);
}

TEST(Desktop, DepthCanBeSetForTests) {
    EXPECT_EQ(Desktop().bitsPerPixel, 8);
    SetDesktopBitsPerPixel(32);
    EXPECT_EQ(Desktop().bitsPerPixel, 32);
    // The first check of this test counts on a depth of 8, so the change must not outlive it.
    SetDesktopBitsPerPixel(8);
    EXPECT_GT(Desktop().width, 0);
}

// The picture is scaled and centred in the renderer's real output, whatever
// size the window was asked for (a full-screen window without a window
// manager keeps its own size).
TEST(LetterBox, WholeFactorsCentredInTheRealOutput) {
    // The factor is the largest whole one that fits both ways, but at least 1. For 1366x768 that
    // is min(4, 3) = 3, a picture of 960x720 with (1366 - 960) / 2 = 203 on the left and 24 above.
    // At 200x100 factor 1 is too big, so the margins turn negative, -60 and -70, and the edges are
    // cut off evenly.
    struct Case {
        int32_t w, h;
        Rect box;
    } cases[] = {
        {320, 240, {0, 0, 320, 240}},        {640, 480, {0, 0, 640, 480}},
        {1920, 1080, {320, 60, 1600, 1020}}, {1366, 768, {203, 24, 1163, 744}},
        {700, 480, {30, 0, 670, 480}},       {639, 479, {159, 119, 479, 359}},
        {1280, 1024, {0, 32, 1280, 992}},    {200, 100, {-60, -70, 260, 170}},
        {0, 0, {-160, -120, 160, 120}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LetterBox(c.w, c.h, 320, 240), c.box) << c.w << "x" << c.h;
}

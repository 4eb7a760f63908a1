/*
 * Checks setting up the screen, its palette, the pacing and copying of frames, and the release.
 * Start opens a window or the full screen and fills the globals such as BackBuffer and
 * PrimarySurface, which the tests then read and change directly. Settings, the ini file and the
 * desktop depth must be in place before Start, and LoadPalette and UpdateScreen come after it.
 * Time comes from a virtual clock, so the sleeps are exact.
 */
#include "engine/video/screen.h"

#include "engine/base/error.h"
#include "tests/engine_video/video_fixture.h"

using platform::SurfaceResult;

TEST_F(ScreenTest, WindowedSetUp) {
    ASSERT_TRUE(Start(true));
    EXPECT_EQ(DirectDrawObject, MainWindow.get());
    ASSERT_TRUE(BackBuffer);
    EXPECT_EQ(BackBuffer->width(), 320);
    EXPECT_EQ(BackBuffer->height(), 240);
    EXPECT_EQ(PrimarySurface, MainWindow->primary());
    EXPECT_EQ(ScreenBitsPerPixel, 8u);  // the desktop's, read by CheckColorDepth
    EXPECT_EQ(ScreenClipper, 1);
    EXPECT_EQ(ClipperAttached, 1);
    EXPECT_EQ(LowVideoMemory, 0);
    EXPECT_TRUE(messages_.messages().empty());
}

TEST_F(ScreenTest, NoClipLeavesTheClipperDetached) {
    // Written before Start, since the setting acts during set-up. The clipper is still created; it
    // is just not attached.
    WriteBytes("zekrin.ini", "[ZEKRIN]\r\nNOCLIP=1\r\n");
    ASSERT_TRUE(Start(true));
    EXPECT_EQ(ScreenClipper, 1);
    EXPECT_EQ(ClipperAttached, 0);
}

// Full screen takes the requested size and depth and needs no clipper.
TEST_F(ScreenTest, FullScreenSetUp) {
    ASSERT_TRUE(Start(false));
    EXPECT_EQ(ScreenBitsPerPixel, 8u);
    EXPECT_EQ(ScreenWidth, 320u);
    EXPECT_EQ(ScreenHeight, 240u);
    EXPECT_EQ(ScreenClipper, 0);
}

TEST_F(ScreenTest, WindowOnADesktopOfOtherDepthIsRefused) {
    // The desktop now has 32 bits while the window needs 8, so Start must stop before a back
    // buffer exists.
    platform::SetDesktopBitsPerPixel(32);
    EXPECT_FALSE(Start(true));
    EXPECT_EQ(messages_.texts(), (std::vector<std::string>{"256色にしてから起動してください。"}));
    EXPECT_FALSE(BackBuffer);
    EXPECT_EQ(
        ReadBytes("error.txt").find("/256色にしてから起動してください。\r\n") != std::string::npos,
        true);
    // Asking for 0 or for the desktop's own depth passes, and the desktop's depth is left in
    // ScreenBitsPerPixel.
    EXPECT_EQ(CheckColorDepth(0), 1);
    EXPECT_EQ(CheckColorDepth(32), 1);
    EXPECT_EQ(ScreenBitsPerPixel, 32u);
}

TEST_F(ScreenTest, NoWindowNoScreen) {
    // Start was not called, so there is no window to set the screen up on.
    EXPECT_EQ(InitDirectDraw(320, 240, 8), 0);
    EXPECT_EQ(messages_.texts(), (std::vector<std::string>{"DirectDrawCreateに失敗"}));
}

namespace {
// Holds the place in the order at which sound (0) and music (1) were released, taken from a shared
// counter: 1 is first, 2 is second.
int g_releases[2];
int g_releaseOrder;
void ReleaseSound() {
    g_releases[0] = ++g_releaseOrder;
}
void ReleaseMusic() {
    g_releases[1] = ++g_releaseOrder;
}
}  // namespace

TEST_F(ScreenTest, ReleaseClearsEverythingThenSoundThenMusic) {
    ASSERT_TRUE(Start(true));
    WriteBytes("p.act", RampAct());
    // Loaded so that the check for an empty ScreenPalette after the release means something.
    ASSERT_EQ(LoadPalette("p.act"), 1);
    RegisterDirectSoundRelease(ReleaseSound);
    RegisterDirectMusicRelease(ReleaseMusic);
    g_releaseOrder = 0;
    ReleaseDirectDraw();
    EXPECT_FALSE(BackBuffer);
    EXPECT_FALSE(PrimarySurface);
    EXPECT_FALSE(ScreenPalette);
    EXPECT_EQ(DirectDrawObject, nullptr);
    EXPECT_EQ(ScreenClipper, 0);
    EXPECT_EQ(g_releases[0], 1);
    EXPECT_EQ(g_releases[1], 2);
    // The two release functions are still registered at this second call, with the surfaces and
    // the palette already gone.
    ReleaseDirectDraw();  // twice is harmless
    // The registrations are global and would otherwise be called again by the release of a later
    // test.
    RegisterDirectSoundRelease(nullptr);
    RegisterDirectMusicRelease(nullptr);
}

TEST_F(ScreenTest, PacingKeepsSeventeenMillisecondFrames) {
    ASSERT_TRUE(Start(true));
    // The first frame is presented at once: the time base starts at 0.
    ASSERT_EQ(UpdateScreen(), 1);
    // The clock stands at 1000 and the last frame at 0, so far more than 17 ms seem to have passed
    // and there is no sleep.
    EXPECT_EQ(platform::TickCount(), 1000u);
    EXPECT_EQ(LastFrameTime, 1000u);
    struct Step {
        uint32_t work;       // milliseconds the frame took before UpdateScreen
        uint32_t presented;  // clock when UpdateScreen returns
        uint32_t last;
    } steps[] = {
        {5, 1017, 1017},   // sleeps the remaining 12 ms
        {0, 1034, 1034},   // no work: a whole frame of sleep
        {40, 1074, 1074},  // late: presented at once, not made up later
        {3, 1091, 1091},   // paced 17 ms after the late frame
        {17, 1108, 1108},  // exactly on time: no sleep
    };
    for (const Step& s : steps) {
        // Each step goes on from the clock of the step before. For the first: 1000 + 5 of work,
        // then 12 of sleep, gives 1017. After the late frame at 1074 the next is due at 1091, so
        // lost time is not caught up by shorter frames.
        platform::AdvanceVirtualClock(s.work);
        ASSERT_EQ(UpdateScreen(), 1);
        EXPECT_EQ(platform::TickCount(), s.presented) << s.work;
        EXPECT_EQ(LastFrameTime, s.last) << s.work;
    }
    // An oversleep of 3 ms is taken back: the next frame keeps to the grid.
    platform::AdvanceVirtualClock(5);
    platform::OversleepVirtualClock(3);
    ASSERT_EQ(UpdateScreen(), 1);  // sleeps 12 ms, wakes 3 ms late
    // 1108 + 5 + 12 + 3 = 1128. LastFrameTime gets the time the frame was due, 1125, so the next
    // is due at 1142, not 1145.
    EXPECT_EQ(platform::TickCount(), 1128u);
    EXPECT_EQ(LastFrameTime, 1125u);
    ASSERT_EQ(UpdateScreen(), 1);  // 3 ms of this frame are gone: sleeps 14
    EXPECT_EQ(platform::TickCount(), 1142u);
    EXPECT_EQ(LastFrameTime, 1142u);
    // One first frame, five steps and two more for the oversleep.
    EXPECT_EQ(FrameCount, 8u);
    EXPECT_EQ(MainWindow->presentCount(), 8u);
}

TEST_F(ScreenTest, PacingAcrossTheClockWrap) {
    ASSERT_TRUE(Start(true));
    platform::UseVirtualClock(0xFFFFFFFAu);
    // The last frame is set to the same moment, 6 ms before the wrap. The clock then reads 4, and
    // the unsigned difference 4 - 0xFFFFFFFA is 10, so 7 ms of sleep lead to 11. A plain
    // comparison of the two times would go wrong here.
    LastFrameTime = 0xFFFFFFFAu;
    platform::AdvanceVirtualClock(10);  // the clock wraps to 4
    ASSERT_EQ(UpdateScreen(), 1);
    EXPECT_EQ(platform::TickCount(), 11u);
    EXPECT_EQ(LastFrameTime, 11u);
}

TEST_F(ScreenTest, PresentCopiesTheBackBuffer) {
    ASSERT_TRUE(Start(false));
    ASSERT_EQ(FillScreen(42), 1);
    // The last pixel of the 320 x 240 buffer gets its own value, to show that the copy reaches the
    // far corner.
    BackBuffer->Row(239)[319] = 7;
    ASSERT_EQ(UpdateScreen(), 1);
    EXPECT_EQ(PrimarySurface->Row(0)[0], 42);
    EXPECT_EQ(PrimarySurface->Row(239)[319], 7);
    ASSERT_EQ(ClearScreen(), 1);
    EXPECT_EQ(PrimarySurface->Row(100)[100], 0);
    // ClearScreen empties the primary surface and leaves the drawing in the back buffer.
    EXPECT_EQ(BackBuffer->Row(100)[100], 42);
}

// Runs the same checks in a window, in full screen with vertical sync and in full screen without
// video memory. A lost surface is noted in SurfaceLost, and the calls still return 1 with no
// message.
TEST_F(ScreenTest, LostAndBusySurfacesAreNoFailures) {
    struct Case {
        bool windowed;
        bool vsync;
        bool sysmem;
    } modes[] = {{true, false, false}, {false, true, false}, {false, false, true}};
    for (const Case& m : modes) {
        // The surfaces are released while their window still exists, and the settings change
        // before Start, which builds the screen anew for each mode.
        ReleaseDirectDraw();
        MainWindow.reset();
        g_screenSettings.waitVSync = m.vsync;
        g_screenSettings.noVideoMemory = m.sysmem;
        ASSERT_TRUE(Start(m.windowed));
        FrameCount = 0;
        SurfaceLost = 0;
        // Lost until the Restore below, so that FillScreen meets the lost back buffer as well.
        BackBuffer->MakeLost();
        EXPECT_EQ(UpdateScreen(), 1);
        EXPECT_EQ(SurfaceLost, 1u);
        EXPECT_EQ(FrameCount, 0u);  // not counted
        EXPECT_EQ(FillScreen(3), 1);
        BackBuffer->Restore();

        SurfaceLost = 0;
        PrimarySurface->MakeLost();
        EXPECT_EQ(UpdateScreen(), 1);
        EXPECT_EQ(ClearScreen(), 1);
        // Still 1 after two calls that both met the lost surface.
        EXPECT_EQ(SurfaceLost, 1u);
        PrimarySurface->Restore();

        // A busy surface is unlocked and the call goes on as a success.
        platform::LockedPixels px;
        ASSERT_EQ(BackBuffer->Lock(nullptr, px), SurfaceResult::kOk);
        // This call finds the lock left open and removes it, but does not count a frame; the call
        // after it presents and counts again.
        EXPECT_EQ(UpdateScreen(), 1);
        EXPECT_FALSE(BackBuffer->IsBusy());
        EXPECT_EQ(FrameCount, 0u);
        EXPECT_EQ(UpdateScreen(), 1);
        EXPECT_EQ(FrameCount, 1u);
    }
    EXPECT_TRUE(messages_.messages().empty());
}

TEST_F(ScreenTest, PaletteInFullScreenTakesEveryEntry) {
    ASSERT_TRUE(Start(false));
    // A palette file is read as 256 entries of 3 bytes, 768 in all, and what follows is ignored.
    WriteBytes("p.act", RampAct() + "extra bytes are not read");
    ASSERT_EQ(LoadPalette("p.act"), 1);
    ASSERT_TRUE(ScreenPalette);
    // Includes both sides of the borders at 10 and 246, where a window would keep the static
    // colours. Full screen must take the file's colours there too, with no flags.
    for (int i : {0, 9, 10, 128, 245, 246, 255}) {
        EXPECT_EQ(ScreenPalette->entries[i],
                  (platform::PaletteEntry{uint8_t(i), uint8_t(255 - i), uint8_t(i / 2), 0}))
            << i;
    }
    // Both surfaces must carry the same palette as the global.
    EXPECT_EQ(PrimarySurface->palette(), ScreenPalette);
    EXPECT_EQ(BackBuffer->palette(), ScreenPalette);
}

TEST_F(ScreenTest, PaletteInAWindowKeepsTheStaticColours) {
    ASSERT_TRUE(Start(true));
    WriteBytes("p.act", RampAct());
    ASSERT_EQ(LoadPalette("p.act"), 1);
    const auto& e = ScreenPalette->entries;
    // The first and last ten entries stay with the system. The 236 between them come from the
    // file, marked so that they are neither shared nor matched to existing colours.
    for (int i = 0; i < 256; ++i) {
        if (i < 10 || i >= 246) {
            // System palette index i in the red byte, explicit flag.
            EXPECT_EQ(e[i], (platform::PaletteEntry{uint8_t(i), 0, 0, platform::PC_EXPLICIT})) << i;
        } else {
            EXPECT_EQ(e[i],
                      (platform::PaletteEntry{uint8_t(i), uint8_t(255 - i), uint8_t(i / 2),
                                              platform::PC_RESERVED | platform::PC_NOCOLLAPSE}))
                << i;
        }
    }
    // What the window shows there: the desktop's static colours.
    EXPECT_EQ(ScreenPalette->Shown(0), (platform::Rgb{0, 0, 0}));
    // The file has 8, 247, 4 at this index, so this colour can only come from the desktop.
    EXPECT_EQ(ScreenPalette->Shown(8), (platform::Rgb{192, 220, 192}));
    EXPECT_EQ(ScreenPalette->Shown(255), (platform::Rgb{255, 255, 255}));
    // A new palette replaces the old one.
    auto first = ScreenPalette;
    ASSERT_EQ(LoadPalette("p.act"), 1);
    EXPECT_NE(ScreenPalette, first);
    EXPECT_EQ(PrimarySurface->palette(), ScreenPalette);
}

TEST_F(ScreenTest, BadPaletteFilesAreRefused) {
    ASSERT_TRUE(Start(false));
    // One byte short of the 768 a palette needs.
    WriteBytes("short.act", RampAct().substr(0, 767));
    struct Case {
        const char* name;
        const char* message;
    } cases[] = {
        {"missing.act", "missing.actの読み込みに失敗"},
        {"short.act", "ReadFileに失敗"},
        {"../p.act", "../p.actの読み込みに失敗"},
        {"/etc/passwd", "/etc/passwdの読み込みに失敗"},
    };
    for (const Case& c : cases) {
        messages_.clear();
        EXPECT_EQ(LoadPalette(c.name), 0) << c.name;
        EXPECT_EQ(messages_.texts(), (std::vector<std::string>{c.message}));
    }
    // None of the refused files may leave a palette behind.
    EXPECT_FALSE(ScreenPalette);
    // Each refusal left a line with the system's text.
    std::string log = ReadBytes("error.txt");
    EXPECT_NE(log.find("Error:No such file or directory\r\n/missing.actの読み込みに失敗\r\n"),
              std::string::npos);
}

TEST_F(ScreenTest, PaletteFileNamesIgnoreCaseAndBackslashes) {
    ASSERT_TRUE(Start(false));
    std::filesystem::create_directories("System/Palette");
    WriteBytes("System/Palette/Default.ACT", RampAct());
    // The name is found although case and separators differ from those on disk.
    EXPECT_EQ(LoadPalette("system\\palette\\default.act"), 1);
}

TEST_F(ScreenTest, SetPaletteWithoutPaletteOrOnALostPrimary) {
    ASSERT_TRUE(Start(true));
    // With no palette loaded there is nothing to set, and that counts as a success.
    EXPECT_EQ(SetPalette(), 1);
    WriteBytes("p.act", RampAct());
    // Lost before the load, so the palette is read but meets a lost surface. The load still
    // returns 1, and the loss is noted in SurfaceLost.
    PrimarySurface->MakeLost();
    EXPECT_EQ(LoadPalette("p.act"), 1);
    EXPECT_EQ(SurfaceLost, 1u);
}

/*
 * Drives the logo scene one Frame() at a time on a headless 320x240 screen of 8 bits, and checks
 * at which frame each phase begins and where the sprites then stand. LinkScenes() enters the
 * scene, so the fixture must have display, sound, keyboard and sprite list up before a test calls
 * it. Phases run from 0 to 4, and the hand-over to the title makes the title scene current.
 * Progress is read from the global g_logoScene, while scripted input, removed files or lost
 * surfaces disturb the run.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/input/joystick.h"
#include "engine/input/keyboard.h"
#include "engine/sound/sound_device.h"
#include "engine/sprite/sprite_list.h"
#include "engine/video/screen.h"
#include "formats/dik_codes.h"
#include "game/app/game_globals.h"
#include "game/app/window_proc.h"
#include "game/scenes/logo_scene.h"
#include "game/scenes/scene_set.h"
#include "platform/input/scripted_input.h"
#include "tests/game/game_fixture.h"
#include "world/play_globals.h"

namespace game_test {
namespace {

class LogoTest : public FolderTest {
protected:
    void SetUp() override {
        FolderTest::SetUp();
        CopyFromDataSet({"system/palette/logo.act", "image/logo"});
        // The hand-over enters the title scene, so the title's files are needed even though only
        // the logo is checked.
        CopyTitleData();
        ResetMessageState();
        g_pause = 0;
        g_screenSettings = {};
        g_screenSettings.windowed = 1;
        SurfaceLost = 0;
        MainWindow = platform::Display::Open({"logo", platform::DisplayMode::kHeadless});
        // A fatal failure here skips the test body, but TearDown() still runs.
        ASSERT_TRUE(MainWindow);
        ASSERT_EQ(InitDirectDraw(320, 240, 8), 1);
        ASSERT_EQ(InitDirectSound(1, 22050, 16), 1);
        ASSERT_EQ(g_keyboard.Init(), 1);
        g_spriteList.Init();
    }
    void TearDown() override {
        // The scene leaves while the screen and sound still exist. The pointer is null after a
        // failed start, as in MissingPaletteFailsTheStart.
        if (g_currentScene) g_currentScene->Leave();
        g_currentScene = nullptr;
        g_keyboard.Release();
        // Runs after every test, though only JoystickButtonsSkipToo initialises the joystick.
        g_joystick.Release();
        ReleaseDirectSound();
        ReleaseDirectDraw();
        MainWindow.reset();
        ResetMessageState();
        FolderTest::TearDown();
    }

    // Runs frames until the logo hands over (at most `limit`); returns the
    // frame of each phase's start (the frame whose step set it) and of the
    // hand-over, keyed by phase (5: the hand-over).
    std::map<uint32_t, int> RunToHandOver(int limit = 1000) {
        // Frames are numbered from this call, not from the scene's entry. The phase already
        // running gets no entry, nor does one that is jumped over. If the limit is reached first,
        // key 5 is missing and at(5) throws, which fails the test.
        std::map<uint32_t, int> starts;
        uint32_t phase = g_logoScene.phase;
        for (int frame = 1; frame <= limit; ++frame) {
            // EXPECT, because gtest's ASSERT macros cannot be used in a function that returns a
            // value.
            EXPECT_EQ(g_currentScene->Frame(), 1);
            if (g_currentScene != &g_logoScene) {
                starts[5] = frame;
                break;
            }
            if (g_logoScene.phase != phase) starts[phase = g_logoScene.phase] = frame;
        }
        return starts;
    }

    platform::ScriptedInput input_;
    LogoScene& logo_ = g_logoScene;
};

// Frames of the opening: a step of 2 columns (or 1 row up and down) a frame.
int UncoverFrames(int shown, int full) {
    // Rounds an odd rest up: from 21 to 102 columns 81 are hidden, which take (81 + 1) / 2 = 41
    // frames. With nothing hidden the phase still costs one frame, hence the lower bound of 1.
    return std::max(1, (full - shown + 1) / 2);
}

TEST_F(LogoTest, EnterPlacesTheThreePartsAndShowsNothingOfTheLogo) {
    ASSERT_EQ(LinkScenes(), 1);
    EXPECT_EQ(g_currentScene, &logo_);
    EXPECT_EQ(logo_.next, Scenes().title);
    EXPECT_TRUE(messages_.texts().empty());
    EXPECT_EQ(g_spriteList.count, 3);
    EXPECT_EQ(logo_.nameA.x, 140);
    EXPECT_EQ(logo_.nameA.y, 94);
    EXPECT_EQ(logo_.nameB.x, 162);
    EXPECT_EQ(logo_.logo.x, 45);
    EXPECT_EQ(logo_.logo.y, 80);
    EXPECT_EQ(logo_.nameA.srcRect.right, 21);
    EXPECT_EQ(logo_.nameB.srcRect.right, 36);
    // Top below bottom makes an empty rectangle: no row of the logo is drawn until phase 3 opens
    // it.
    EXPECT_EQ(logo_.logo.srcRect.top, 1);
    EXPECT_EQ(logo_.logo.srcRect.bottom, 0);
    EXPECT_EQ(logo_.nameA.z_order, 150);
    EXPECT_EQ(logo_.logo.z_order, 160);
    EXPECT_EQ(logo_.nameA.flags, SP_COLORKEY | SP_MOVE);
    EXPECT_EQ(g_menuState, -1);

    // The first frame: the background colour where the hidden logo lies.
    ASSERT_EQ(g_currentScene->Frame(), 1);
    // The screen has 8 bits a pixel, so 240 is a palette index. Row 120 is the logo's middle, 80 +
    // 40, the same pixel that must differ once the logo is open.
    EXPECT_EQ(BackBuffer->Row(120)[160], 240);
    EXPECT_EQ(BackBuffer->Row(0)[0], 240);
}

TEST_F(LogoTest, PhasesFollowOneAnotherAndHandOverToTheTitle) {
    ASSERT_EQ(LinkScenes(), 1);
    // The full widths come from the loaded images, the shown ones (21 and 36) from Enter; phase 2
    // lasts as long as the difference needs.
    const int wa = logo_.nameARect.right, wb = logo_.nameBRect.right;
    const int h = logo_.logoRect.bottom;
    // The data set's sizes as the layout needs them.
    ASSERT_EQ(wa, 102);
    ASSERT_EQ(h, 80);
    ASSERT_GE(wb, 36);

    std::map<uint32_t, int> starts;
    uint32_t phase = 0;
    for (int frame = 1; frame <= 1000 && g_currentScene == &logo_; ++frame) {
        ASSERT_EQ(g_currentScene->Frame(), 1);
        if (g_currentScene != &logo_) {
            starts[5] = frame;
            break;
        }
        if (logo_.phase != phase) starts[phase = logo_.phase] = frame;
        // Sliding: 2 pixels a frame from x 140, the first move the frame after phase 1 began.
        if (phase == 1 && frame > 41) {
            EXPECT_EQ(logo_.nameA.posX, 140.0 - 2 * (frame - 41));
        }
        if (phase == 0) {
            EXPECT_EQ(logo_.nameA.posX, 140.0);
        }
    }
    // Phase 0 waits 41 frames; the slide ends when x passes below 60 (41 moves).
    const int phase2 = std::max(UncoverFrames(21, wa), UncoverFrames(36, wb));
    // The logo opens one row up and one down a frame, so 80 rows take 40 frames.
    const int phase3 = h / 2;
    EXPECT_EQ(starts[1], 41);
    EXPECT_EQ(starts[2], 41 + 41);
    EXPECT_EQ(starts[3], 82 + phase2);
    EXPECT_EQ(starts[4], 82 + phase2 + phase3);
    EXPECT_EQ(starts[5], 82 + phase2 + phase3 + 61);
    EXPECT_EQ(g_currentScene, Scenes().title);
    EXPECT_FALSE(QuitPosted());
    // The hand-over has called Leave, which drops the surfaces and takes the sprites off the list.
    EXPECT_EQ(logo_.nameA.surface, nullptr);
    EXPECT_FALSE(logo_.nameA.inList);
    EXPECT_TRUE(messages_.texts().empty());
}

TEST_F(LogoTest, TheOpeningLogoRisesFromItsMiddleLine) {
    ASSERT_EQ(LinkScenes(), 1);
    while (logo_.phase < 3) ASSERT_EQ(g_currentScene->Frame(), 1);
    // The slide's last move goes to 140 - 82 = 58, past the limit, and the part is then set back
    // to exactly 60.
    EXPECT_EQ(logo_.nameA.posX, 60.0);
    EXPECT_EQ(logo_.nameA.srcRect.right, 102);
    EXPECT_EQ(logo_.nameB.srcRect, logo_.nameBRect);
    // The logo starts as the single row 40, drawn at 80 + 40 = 120. Each frame moves posY and top
    // up by one and bottom down by one, so the picture stays in place while the opening grows.
    EXPECT_EQ(logo_.logo.posY, 120.0);
    EXPECT_EQ(logo_.logo.srcRect.top, 40);
    EXPECT_EQ(logo_.logo.srcRect.bottom, 41);
    ASSERT_EQ(g_currentScene->Frame(), 1);
    EXPECT_EQ(logo_.logo.posY, 119.0);
    EXPECT_EQ(logo_.logo.srcRect.top, 39);
    EXPECT_EQ(logo_.logo.srcRect.bottom, 42);
    while (logo_.phase < 4) ASSERT_EQ(g_currentScene->Frame(), 1);
    EXPECT_EQ(logo_.logo.posY, 80.0);
    // Forty steps from 41 would put bottom at 81, one past the image, so the last step must end on
    // the image's own rectangle.
    EXPECT_EQ(logo_.logo.srcRect, logo_.logoRect);
    // Drawn: the divider on the logo's middle row.
    ASSERT_EQ(g_currentScene->Frame(), 1);
    EXPECT_NE(BackBuffer->Row(80 + 40)[160], 240);
}

TEST_F(LogoTest, ActionButtonsSkipToTheLastPhaseAndDirectionsDoNot) {
    struct Case {
        dik::Code key;
        bool skips;
    };
    const Case cases[] = {{dik::kC, true},     {dik::kZ, true},     {dik::kX, true},
                          {dik::kV, true},     {dik::kUp, false},   {dik::kDown, false},
                          {dik::kLeft, false}, {dik::kRight, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        ResetMessageState();
        // Clears the key of the previous case and lets the keyboard see it released, so that each
        // case begins with nothing held.
        input_.ReleaseAllKeys();
        g_keyboard.Poll();
        ASSERT_EQ(LinkScenes(), 1);
        for (int frame = 1; frame < 10; ++frame) ASSERT_EQ(g_currentScene->Frame(), 1);
        input_.SetKey(static_cast<uint8_t>(c.key), true);
        ASSERT_EQ(g_currentScene->Frame(), 1);  // frame 10
        input_.SetKey(static_cast<uint8_t>(c.key), false);
        if (!c.skips) {
            EXPECT_EQ(logo_.phase, 0u);
            EXPECT_EQ(logo_.frameCounter, 10u);
            // Without a skip the logo is still current, so it has to leave before the next case
            // links the scenes again.
            logo_.Leave();
            continue;
        }
        EXPECT_EQ(logo_.phase, 4u);
        // A skip enters phase 4 with part of its wait already counted: 16 here plus the 45 frames
        // below make the usual 61.
        EXPECT_EQ(logo_.frameCounter, 16u);
        // The name stops where it was. Only the logo is brought to its final place, so the name is
        // not moved on to 60.
        EXPECT_EQ(logo_.nameA.posX, 140.0);
        EXPECT_EQ(logo_.nameA.vx, 0.0);
        EXPECT_EQ(logo_.logo.posY, 80.0);
        EXPECT_EQ(logo_.logo.posX, 45.0);
        EXPECT_EQ(logo_.logo.srcRect, logo_.logoRect);
        const std::map<uint32_t, int> rest = RunToHandOver();
        EXPECT_EQ(rest.at(5), 45);  // the 46th frame from the one that skipped
        EXPECT_EQ(logo_.nameA.posX, 140.0);
    }
}

TEST_F(LogoTest, AButtonInTheLastPhaseChangesNothing) {
    ASSERT_EQ(LinkScenes(), 1);
    while (logo_.phase < 4) ASSERT_EQ(g_currentScene->Frame(), 1);
    for (int i = 0; i < 5; ++i) ASSERT_EQ(g_currentScene->Frame(), 1);
    input_.SetKey(dik::kZ, true);
    ASSERT_EQ(g_currentScene->Frame(), 1);
    // Five frames plus this one. A second skip would have set the counter to 16 and shortened the
    // wait.
    EXPECT_EQ(logo_.frameCounter, 6u);
}

TEST_F(LogoTest, JoystickButtonsSkipToo) {
    // The joystick is attached first, so that Init() finds one.
    input_.AttachJoystick(true);
    ASSERT_EQ(g_joystick.Init(), 1);
    ASSERT_EQ(LinkScenes(), 1);
    input_.SetButton(2, true);  // KEY_C by the default button map
    ASSERT_EQ(g_currentScene->Frame(), 1);
    EXPECT_EQ(logo_.phase, 4u);
}

TEST_F(LogoTest, NothingAdvancesWhilePaused) {
    ASSERT_EQ(LinkScenes(), 1);
    g_pause = 1;
    // A hundred frames are well beyond the 41 of phase 0, so a wait that still counted would show
    // as a new phase.
    for (int i = 0; i < 100; ++i) ASSERT_EQ(g_currentScene->Frame(), 1);
    EXPECT_EQ(logo_.phase, 0u);
    EXPECT_EQ(logo_.frameCounter, 0u);
    g_pause = 0;
}

TEST_F(LogoTest, MissingPaletteFailsTheStart) {
    fs::remove("system/palette/logo.act");
    EXPECT_EQ(LinkScenes(), 0);
    EXPECT_EQ(g_currentScene, nullptr);
    EXPECT_FALSE(messages_.texts().empty());
}

TEST_F(LogoTest, MissingImagesAreReportedAndTheSceneRunsWithoutThem) {
    fs::remove_all("image/logo");
    ASSERT_EQ(LinkScenes(), 1);
    // As many messages as the scene has parts; unlike a missing palette, missing images do not
    // stop the start.
    EXPECT_EQ(messages_.texts().size(), 3u);
    const std::map<uint32_t, int> starts = RunToHandOver();
    // Nothing to uncover or open: one frame each.
    EXPECT_EQ(starts.at(3), 83);
    EXPECT_EQ(starts.at(4), 84);
    EXPECT_EQ(starts.at(5), 84 + 61);
}

TEST_F(LogoTest, LostSurfacesAreRestoredAndPlayGoesOn) {
    ASSERT_EQ(LinkScenes(), 1);
    // Frame 100 lies in phase 2, which runs from 82 to at least 123, so the loss comes in the
    // middle of the animation.
    for (int i = 0; i < 100; ++i) ASSERT_EQ(g_currentScene->Frame(), 1);
    platform::LoseAllSurfaces();
    ASSERT_EQ(g_currentScene->Frame(), 1);  // meets the loss
    // The frame that meets the loss only sets the flag and still returns 1; the restore is left to
    // the next frame.
    EXPECT_EQ(SurfaceLost, 1u);
    ASSERT_EQ(g_currentScene->Frame(), 1);  // restores
    EXPECT_EQ(SurfaceLost, 0u);
    EXPECT_FALSE(logo_.nameA.surface->IsLost());
    EXPECT_FALSE(BackBuffer->IsLost());
    const std::map<uint32_t, int> rest = RunToHandOver();
    EXPECT_TRUE(rest.count(5));
    EXPECT_TRUE(messages_.texts().empty());
    EXPECT_FALSE(fs::exists("error.txt"));
}

}  // namespace
}  // namespace game_test

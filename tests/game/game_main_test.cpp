/*
 * Runs GameMain from start to end inside a temporary folder and checks which start steps were
 * reported, how many loop passes ran and what was left in globals and files. GameMainTest::Run
 * hands GameMain two hooks: onStep fills steps_, and onPass counts passes and calls the test's own
 * onPass_, where a test posts window events, sets keys or swaps the scene. Several tests read
 * KEYVIEW in zekrin.ini, which the exit path writes, to tell whether that path ran. InitGame and
 * ParseTestPlay are also called directly.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/joystick.h"
#include "engine/input/key_map.h"
#include "engine/input/keyboard.h"
#include "engine/video/screen.h"
#include "engine/video/tran_table.h"
#include "formats/dik_codes.h"
#include "game/app/game_globals.h"
#include "game/app/game_main.h"
#include "game/app/init_game.h"
#include "game/app/test_play.h"
#include "game/app/window_proc.h"
#include "game/scenes/logo_scene.h"
#include "game/scenes/scene_set.h"
#include "platform/base/profile.h"
#include "platform/input/scripted_input.h"
#include "tests/game/game_fixture.h"
#include "world/play_globals.h"

namespace game_test {
namespace {

constexpr char kMissing[] =
    "config.binが見つかりません。\nsetranoを実行してゲームの設定を行ってください。\n";

// In the order GameMain reports them. kTestPlay is left out because a start without -t does not
// report it.
const std::vector<StartStep> kAllSteps = {
    StartStep::kLoadConfig,      StartStep::kCreateWindow,   StartStep::kInitGame,
    StartStep::kLoadConfigAgain, StartStep::kInitDirectDraw, StartStep::kInitDirectSound,
    StartStep::kInitDirectMusic, StartStep::kLinkScenes,     StartStep::kMainLoop,
};

// Gives the steps up to and including `last`. A start that fails in kTestPlay does not reach the
// loop, so that step takes the place of kMainLoop: the result is the eight steps before it and
// then kTestPlay. A test play that does go on to the loop has both and can't be described this
// way.
std::vector<StartStep> StepsUpTo(StartStep last) {
    std::vector<StartStep> steps;
    for (StartStep s : kAllSteps) {
        if (s == StartStep::kMainLoop && last == StartStep::kTestPlay) s = StartStep::kTestPlay;
        steps.push_back(s);
        if (s == last) break;
    }
    return steps;
}

platform::WindowEvent KeyDown(int32_t virtualKey) {
    platform::WindowEvent e;
    e.type = platform::WindowEventType::kKeyDown;
    e.virtualKey = virtualKey;
    return e;
}

platform::WindowEvent Activate(bool active) {
    platform::WindowEvent e;
    e.type = platform::WindowEventType::kActivate;
    e.active = active;
    return e;
}

// Runs the whole program headless in the test's folder.  Pass n of the main
// loop runs frame n as long as the window is active, so `framesDone` is the
// number of passes before the current one.
class GameMainTest : public FolderTest {
public:
    // The base must go first: it makes the temporary folder current, and the names copied here are
    // relative to it. RunDir also needs the previous_ it sets.
    void SetUp() override {
        FolderTest::SetUp();
        CopyFromDataSet({"config.bin", "zekrin.ini", "system/palette/logo.act", "image/logo"});
    }

    int Run(std::vector<std::string_view> args = {}) {
        steps_.clear();
        passes_ = 0;
        GameHooks hooks;
        hooks.displayMode = mode_;
        hooks.onStep = [this](StartStep s) { steps_.push_back(s); };
        hooks.onPass = [this] {
            ++passes_;
            // Compared with == so that the failure is added once, even though the loop takes
            // further passes to handle the close.
            if (passes_ == 5001) {  // a run that never ends fails instead of hanging
                ADD_FAILURE() << "the program did not end";
                MainWindow->PostClose();
            }
            if (onPass_) onPass_(passes_ - 1);
        };
        return GameMain(args, hooks);
    }

    // Posts an event when `framesDone` reaches the given count.
    void PostAt(std::map<int, std::vector<platform::WindowEvent>> events) {
        // Takes the place of any onPass_ set earlier. The map is captured by copy because the hook
        // runs after PostAt has returned.
        onPass_ = [events](int framesDone) {
            auto it = events.find(framesDone);
            if (it == events.end()) return;
            for (const platform::WindowEvent& e : it->second) MainWindow->PostEvent(e);
        };
    }

    platform::ScriptedInput input_;
    // None: the program chooses, as when started from the command line.
    std::optional<platform::DisplayMode> mode_ = platform::DisplayMode::kHeadless;
    std::vector<StartStep> steps_;
    int passes_ = 0;
    std::function<void(int)> onPass_;
};

TEST_F(GameMainTest, WithoutTheSettingsFileTheProgramEndsBeforeAnyWindow) {
    fs::remove("config.bin");
    EXPECT_EQ(Run(), 0);
    // A step is reported even when it fails, so the failing one is the last in the list. The exit
    // code is 0 all the same.
    EXPECT_EQ(steps_, StepsUpTo(StartStep::kLoadConfig));
    EXPECT_EQ(messages_.texts(), std::vector<std::string>{kMissing});
}

TEST_F(GameMainTest, AFailingStepEndsTheStartAtOnce) {
    struct Case {
        const char* name;
        std::function<void(GameMainTest&)> arrange;
        StartStep last;
        std::vector<std::string_view> args;
    };
    // One more than the 255 bytes a name may have. The case holds only a view, so this string has
    // to outlive `cases`.
    const std::string longName(256, 'a');
    const Case cases[] = {
        {"short settings file",
         [](GameMainTest&) { WriteBytes("config.bin", "short"); },
         StartStep::kLoadConfig,
         {}},
        {"no keyboard",
         [](GameMainTest& t) { t.input_.FailKeyboardOpen(true); },
         StartStep::kInitGame,
         {}},
        {"desktop not at 256 colours",
         [](GameMainTest& t) {
             formats::ConfigRecord r = formats::DefaultConfig();
             r.windowed = 1;
             t.WriteConfig(r);
             platform::SetDesktopBitsPerPixel(16);
         },
         StartStep::kInitDirectDraw,
         {}},
        {"no logo palette",
         [](GameMainTest&) { fs::remove("system/palette/logo.act"); },
         StartStep::kLinkScenes,
         {}},
        {"test-play name too long", [](GameMainTest&) {}, StartStep::kTestPlay, {"-t", longName}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts back what an earlier case broke, before `arrange` breaks something else; otherwise
        // a short settings file or a removed palette would make the following cases fail at the
        // wrong step.
        CopyFromDataSet({"config.bin", "system/palette/logo.act"});
        platform::SetDesktopBitsPerPixel(8);
        input_.FailKeyboardOpen(false);
        messages_.clear();
        c.arrange(*this);
        EXPECT_EQ(Run(c.args), 0);
        EXPECT_EQ(steps_, StepsUpTo(c.last));
        EXPECT_EQ(messages_.texts().size(), 1u);
        EXPECT_EQ(passes_, 0);
    }
}

TEST_F(GameMainTest, AWindowThatCannotOpenEndsTheStart) {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    // Copied, since the pointer from getenv may not stay valid once setenv changes the variable.
    // `driver` is afterwards only tested for null.
    const std::string saved = driver ? driver : "";
    ::setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    mode_ = platform::DisplayMode::kWindowed;
    EXPECT_EQ(Run(), 0);
    if (driver)
        ::setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
    else
        ::unsetenv("SDL_VIDEODRIVER");
    EXPECT_EQ(steps_, StepsUpTo(StartStep::kCreateWindow));
}

TEST_F(GameMainTest, TheLogoPlaysAndHandsOverToTheTitle) {
    CopyTitleData();
    std::map<uint32_t, int> phaseStart;
    int handOver = -1;
    onPass_ = [&](int framesDone) {
        if (g_currentScene == &g_logoScene && !phaseStart.count(g_logoScene.phase))
            phaseStart[g_logoScene.phase] = framesDone;
        if (g_currentScene == Scenes().title && handOver < 0) {
            handOver = framesDone;
            MainWindow->PostClose();
        }
    };
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(steps_, StepsUpTo(StartStep::kMainLoop));
    EXPECT_TRUE(messages_.texts().empty());
    EXPECT_FALSE(fs::exists("error.txt"));
    ASSERT_EQ(phaseStart.size(), 5u);
    EXPECT_EQ(phaseStart[1], 41);
    EXPECT_EQ(phaseStart[2], 82);
    // The first half's 102 columns, 21 shown, open 2 a frame: 41 frames (the
    // second half's 102, 36 shown, take 33); the logo's 80 rows from its middle: 40.
    const int phase3 = phaseStart[3];
    EXPECT_EQ(phase3, 82 + 41);
    EXPECT_EQ(phaseStart[4], phase3 + 40);
    // The last phase takes 61 frames, so the title comes after 82 + 41 + 40 + 61 = 224.
    EXPECT_EQ(handOver, phase3 + 40 + 61);
    EXPECT_EQ(platform::GetProfileInt("ZEKRIN", "KEYVIEW", -1, "zekrin.ini"), 0);
}

TEST_F(GameMainTest, TheJumpButtonInTheFirstPhaseBringsTheTitle46FramesLater) {
    CopyTitleData();
    int handOver = -1;
    onPass_ = [&](int framesDone) {
        // Set in each pass, so the key is down for pass 10 alone and released again in the next
        // one.
        input_.SetKey(dik::kC, framesDone == 10);  // held in frame 11
        if (g_currentScene == Scenes().title && handOver < 0) {
            handOver = framesDone;
            MainWindow->PostClose();
        }
    };
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(handOver, 10 + 46);
}

TEST_F(GameMainTest, EscapeClosesTheWindowAndTheExitPathRuns) {
    // Has no KEYVIEW, so the 0 found below must have been written on exit; GHOST_ON shows that the
    // write leaves other entries alone.
    WriteBytes("zekrin.ini", "[ZEKRIN]\r\nGHOST_ON=1\r\n");
    std::map<int, uint32_t> counter;  // pass → the logo's frame counter at its start
    onPass_ = [&](int pass) {
        counter[pass] = g_logoScene.frameCounter;
        if (pass == 4) MainWindow->PostEvent(KeyDown(platform::VK_ESCAPE));
    };
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(passes_, 7);  // Escape, the close, the quit message
    // Escape clears the active flag at once: no frame runs in its pass.
    EXPECT_EQ(counter[4], 4u);
    EXPECT_EQ(counter[5], 4u);
    EXPECT_EQ(counter[6], 4u);
    EXPECT_EQ(platform::GetProfileInt("ZEKRIN", "KEYVIEW", -1, "zekrin.ini"), 0);
    EXPECT_EQ(platform::GetProfileInt("ZEKRIN", "GHOST_ON", -1, "zekrin.ini"), 1);
}

TEST_F(GameMainTest, SpaceTogglesTheKeyDisplayAndTheLastValueIsKeptForTheNextStart) {
    // Three presses from 0 give 1, 0, 1.
    PostAt({{2, {KeyDown(platform::VK_SPACE)}},
            {3, {KeyDown(platform::VK_SPACE)}},
            {4, {KeyDown(platform::VK_SPACE)}},
            {8, {KeyDown(platform::VK_ESCAPE)}}});
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(platform::GetProfileInt("ZEKRIN", "KEYVIEW", -1, "zekrin.ini"), 1);

    int seen = -1;
    onPass_ = [&](int framesDone) {
        if (framesDone == 0) seen = g_keyViewOn;
        if (framesDone == 3) MainWindow->PostEvent(KeyDown(platform::VK_ESCAPE));
    };
    // The variable is global and would still be 1 from the first run; with 0 here, a 1 in the
    // first pass has to come from the file.
    g_keyViewOn = 0;
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(platform::GetProfileInt("ZEKRIN", "KEYVIEW", -1, "zekrin.ini"), 1);
}

TEST_F(GameMainTest, F2TwiceWritesTwoScreenshots) {
    PostAt({{3, {KeyDown(platform::VK_F2)}},
            {6, {KeyDown(platform::VK_F2)}},
            {9, {KeyDown(platform::VK_ESCAPE)}}});
    EXPECT_EQ(Run(), 0);
    // File header, info header, 256 palette entries of 4 bytes and one byte a pixel: 77878 bytes.
    constexpr uintmax_t kSize = 14 + 40 + 1024 + 320 * 240;
    EXPECT_EQ(fs::file_size("screenshot/screenshot00.bmp"), kSize);
    EXPECT_EQ(fs::file_size("screenshot/screenshot01.bmp"), kSize);
    EXPECT_FALSE(fs::exists("screenshot/screenshot02.bmp"));
}

TEST_F(GameMainTest, OtherKeysAreIgnored) {
    PostAt({{2, {KeyDown('A'), KeyDown(platform::VK_RETURN), KeyDown(platform::VK_F1)}},
            {8, {KeyDown(platform::VK_ESCAPE)}}});
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(passes_, 11);
    EXPECT_EQ(platform::GetProfileInt("ZEKRIN", "KEYVIEW", -1, "zekrin.ini"), 0);
    EXPECT_FALSE(fs::exists("screenshot"));
}

TEST_F(GameMainTest, WhileInactiveNoFrameRunsAndActivationAttachesThePaletteAgain) {
    std::map<int, uint32_t> counter;  // pass → the logo's frame counter at its start
    bool paletteBack = false;
    onPass_ = [&](int pass) {
        counter[pass] = g_logoScene.frameCounter;
        if (pass == 5) MainWindow->PostEvent(Activate(false));
        if (pass == 20) {
            // Detached by hand, so that finding ScreenPalette again in pass 21 proves the
            // activation attached it.
            PrimarySurface->SetPalette(nullptr);
            MainWindow->PostEvent(Activate(true));
        }
        if (pass == 21) paletteBack = PrimarySurface->palette() == ScreenPalette;
        if (pass == 30) MainWindow->PostEvent(KeyDown(platform::VK_ESCAPE));
    };
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(counter[5], 5u);
    EXPECT_EQ(counter[6], 5u);
    EXPECT_EQ(counter[20], 5u);
    // The event is handled before the frame of the same pass, so the count already moves on in
    // pass 20.
    EXPECT_EQ(counter[21], 6u);
    EXPECT_TRUE(paletteBack);
}

// A scene whose frame ends the program.
class EndingFrame : public Scene {
public:
    int Frame() override { return 0; }
    void Leave() override { left = true; }
    bool left = false;
};

TEST_F(GameMainTest, AFrameThatReturnsZeroEndsTheProgramWithoutTheExitPath) {
    EndingFrame ending;
    onPass_ = [&](int pass) {
        // Turns the key display on in memory. The file still says 0 at the end because the exit
        // path, which would have stored the 1, is skipped.
        if (pass == 1) MainWindow->PostEvent(KeyDown(platform::VK_SPACE));
        if (pass == 3) g_currentScene = &ending;
    };
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(passes_, 4);
    EXPECT_FALSE(ending.left);
    EXPECT_EQ(platform::GetProfileInt("ZEKRIN", "KEYVIEW", -1, "zekrin.ini"), 0);
}

TEST_F(GameMainTest, AMissingCurrentSceneEndsTheLoopAndTheExitPathRuns) {
    onPass_ = [&](int pass) {
        if (pass == 1) MainWindow->PostEvent(KeyDown(platform::VK_SPACE));
        // The loop ends in pass 3, as in the test with EndingFrame, but here the 1 set by the
        // space key reaches the file, because the exit path runs.
        if (pass == 3) g_currentScene = nullptr;  // and no quit message
    };
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(passes_, 4);
    EXPECT_EQ(platform::GetProfileInt("ZEKRIN", "KEYVIEW", -1, "zekrin.ini"), 1);
}

TEST_F(GameMainTest, TheSettingsFileKeysWinOverTheDevicesDefaults) {
    formats::ConfigRecord r = formats::DefaultConfig();
    r.keyUp = dik::kW;
    r.keyLeft = 300;  // no key: it is never down, and the game starts
    r.keyA = dik::kA;
    r.keyD = dik::kP;
    r.joyA = 5;
    r.joyD = 7;
    WriteConfig(r);
    KeyMapTable atStart{};
    onPass_ = [&](int pass) {
        // Taken before the first frame, so it holds what the start-up left.
        if (pass == 0) atStart = KeyMap;
        if (pass == 1) MainWindow->PostEvent(KeyDown(platform::VK_ESCAPE));
    };
    EXPECT_EQ(Run(), 0);
    // Up, left, A and D come from the record, at positions 0, 2, 4 and 7; the others keep their
    // defaults. 300 is carried through unchanged.
    EXPECT_EQ(atStart.keys,
              (std::array<uint32_t, 8>{dik::kW, 208, 300, 205, dik::kA, 45, 46, dik::kP}));
    EXPECT_EQ(atStart.buttons, (std::array<uint32_t, 4>{5, 1, 2, 7}));
}

TEST_F(GameMainTest, InitGameSetsThePlayGlobals) {
    // Each variable first gets a value other than the one expected, so one that InitGame leaves
    // alone fails its check.
    g_tranTables[4] = std::make_unique<TranTable>();
    g_pause = g_miss = g_goal = g_checkpoint = g_mildaOut = 1;
    g_coins = g_ribbons = 9;
    g_lives = 1;
    g_frameCount = g_checkpointFrame = 99;
    g_playbackMode = 2;
    g_recording = 1;
    g_stageNo = 3;
    g_allComplete = 0;
    g_switchState = {4, 3, 2};
    g_menuSubChoice = g_menuCursor = 2;
    g_menuState = 6;
    ASSERT_EQ(InitGame(), 1);
    for (const auto& table : g_tranTables) EXPECT_FALSE(table);
    EXPECT_EQ(g_pause, 0);
    EXPECT_EQ(g_miss, 0);
    EXPECT_EQ(g_goal, 0);
    EXPECT_EQ(g_checkpoint, 0);
    EXPECT_EQ(g_coins, 0);
    EXPECT_EQ(g_ribbons, 0);
    EXPECT_EQ(g_mildaOut, 0);
    EXPECT_EQ(g_lives, 5);
    EXPECT_EQ(g_frameCount, 0u);
    EXPECT_EQ(g_checkpointFrame, 0u);
    EXPECT_EQ(g_playbackMode, 0);
    EXPECT_EQ(g_recording, 0);
    EXPECT_EQ(g_stageNo, 0);
    EXPECT_EQ(g_allComplete, 1);
    EXPECT_EQ(g_switchState, (std::array<uint8_t, 3>{0, 0, 0}));
    EXPECT_EQ(g_menuSubChoice, 0);
    EXPECT_EQ(g_menuCursor, 0);
    EXPECT_EQ(g_menuState, -1);
    // InitGame is called without GameMain here, so the test has to release the input devices
    // itself.
    g_joystick.Release();
    g_keyboard.Release();
}

TEST_F(GameMainTest, ATestPlayCommandLineSetsTheFirstCourse) {
    g_courseNo = 4;
    g_stageNo = 3;
    PostAt({{3, {KeyDown(platform::VK_ESCAPE)}}});
    EXPECT_EQ(Run({"-t", "$$$test.stg"}), 0);
    // Written out because StepsUpTo cannot give both kTestPlay and kMainLoop.
    EXPECT_EQ(steps_, (std::vector<StartStep>{
                          StartStep::kLoadConfig, StartStep::kCreateWindow, StartStep::kInitGame,
                          StartStep::kLoadConfigAgain, StartStep::kInitDirectDraw,
                          StartStep::kInitDirectSound, StartStep::kInitDirectMusic,
                          StartStep::kLinkScenes, StartStep::kTestPlay, StartStep::kMainLoop}));
    EXPECT_EQ(g_courseNo, 1);
    EXPECT_EQ(g_stageNo, 0);
}

TEST_F(GameMainTest, WindowedStartUnderTheDummyDriver) {
    formats::ConfigRecord r = formats::DefaultConfig();
    // SetUp leaves the desktop at 8 bits, which this start depends on: with 16 bits a windowed
    // start ends in kInitDirectDraw.
    r.windowed = 1;
    WriteConfig(r);
    mode_ = platform::DisplayMode::kWindowed;
    // The checks sit in the hook; if pass 2 never came they would be skipped without a failure,
    // hence the flag.
    bool checked = false;
    onPass_ = [&](int pass) {
        if (pass != 2) return;
        checked = true;
        EXPECT_EQ(MainWindow->mode(), platform::DisplayMode::kWindowed);
        EXPECT_EQ(MainWindow->width(), 320);
        EXPECT_EQ(MainWindow->height(), 240);
        EXPECT_EQ(MainWindow->lastFrame().size(), 320u * 240u);
        MainWindow->PostEvent(KeyDown(platform::VK_ESCAPE));
    };
    EXPECT_EQ(Run(), 0);
    EXPECT_TRUE(checked);
    EXPECT_TRUE(messages_.texts().empty());
}

// Sets an environment variable for the test's span.
class ScopedEnv {
public:
    // Keeps the pointer, not a copy, so `name` must outlive the object. The old value is copied
    // before setenv, which may invalidate what getenv returned.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        const char* old = std::getenv(name);
        if (old) saved_ = old;
        ::setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (saved_)
            ::setenv(name_, saved_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> saved_;
};

TEST_F(GameMainTest, HeadlessFromTheEnvironmentNeedsNoWindowAndNoSoundDevice) {
    ScopedEnv headless("ZK_HEADLESS", "1");
    ScopedEnv noSound("SDL_AUDIODRIVER", "no-such-driver");
    // Undoes the null device chosen by SetUp. With a driver name that does not exist, opening a
    // device would fail, so the start only gets through if headless mode needs none.
    platform::UseNullAudio(false);
    // With no mode given, ZK_HEADLESS decides.
    mode_.reset();
    bool checked = false;
    onPass_ = [&](int pass) {
        if (pass != 2) return;
        checked = true;
        EXPECT_EQ(MainWindow->mode(), platform::DisplayMode::kHeadless);
        EXPECT_TRUE(platform::AudioPulledByHand());
        MainWindow->PostEvent(KeyDown(platform::VK_ESCAPE));
    };
    EXPECT_EQ(Run(), 0);
    EXPECT_TRUE(checked);
    EXPECT_EQ(steps_, StepsUpTo(StartStep::kMainLoop));
    EXPECT_TRUE(messages_.texts().empty());
    EXPECT_FALSE(fs::exists("error.txt"));
}

TEST(TestPlayArguments, ReadAsTheCommandLine) {
    struct Case {
        std::vector<std::string_view> args;
        bool requested;
        std::string name;
    };
    const std::string longest(255, 'x');
    // The arguments are read like one command line: the name begins after -t, whether joined or
    // separate, spaces before it are skipped and the next space ends it, so "my stage.stg" gives
    // "my". -t counts only as the first argument, and without a name it is still a request.
    const Case cases[] = {
        {{"-t", "$$$test.stg"}, true, "$$$test.stg"},
        {{"-t", " a.stg"}, true, "a.stg"},
        {{"-ta.stg"}, true, "a.stg"},
        {{"-tfoo bar"}, true, "foo"},
        {{"-t", "my stage.stg"}, true, "my"},
        {{"-t"}, true, ""},
        {{"-t", longest}, true, longest},
        {{"-x", "a.stg"}, false, ""},
        {{"a.stg", "-t", "b.stg"}, false, ""},
        {{}, false, ""},
    };
    for (const Case& c : cases) {
        const TestPlayRequest r = ParseTestPlay(c.args);
        EXPECT_EQ(r.requested, c.requested) << c.name;
        EXPECT_EQ(r.stageName, c.name);
        EXPECT_FALSE(r.nameTooLong);
    }
    const std::string tooLong(256, 'x');
    const std::vector<std::string_view> args = {"-t", tooLong};
    const TestPlayRequest r = ParseTestPlay(args);
    EXPECT_TRUE(r.requested);
    // A name of 256 bytes leaves stageName empty but the request stands, so the caller can tell it
    // from a start without -t.
    EXPECT_TRUE(r.nameTooLong);
    EXPECT_EQ(r.stageName, "");
}

}  // namespace
}  // namespace game_test

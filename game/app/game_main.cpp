#include "game/app/game_main.h"

#include <cstdlib>
#include <string>

#include "engine/base/error.h"
#include "engine/input/joystick.h"
#include "engine/input/keyboard.h"
#include "engine/sound/music_segment.h"
#include "engine/sound/sound_device.h"
#include "engine/video/screen.h"
#include "game/app/game_settings.h"
#include "game/app/init_game.h"
#include "game/app/test_play.h"
#include "game/app/window_proc.h"
#include "game/scenes/scene_set.h"
#include "platform/audio/audio_output.h"
#include "platform/base/clock.h"
#include "world/play_globals.h"

namespace {

// A pass while the window is inactive waits this long, so that the frozen
// game does not keep a processor busy.
constexpr uint32_t kInactivePollMs = 10;

// ZK_HEADLESS other than "" or "0": no window and no sound output.
bool HeadlessRequested() {
    const char* headless = std::getenv("ZK_HEADLESS");
    return headless && *headless && std::string_view(headless) != "0";
}

platform::DisplayMode ChosenDisplayMode(const GameHooks& hooks) {
    if (hooks.displayMode) return *hooks.displayMode;
    if (HeadlessRequested()) return platform::DisplayMode::kHeadless;
    return g_config.windowed ? platform::DisplayMode::kWindowed
                             : platform::DisplayMode::kFullScreen;
}

int CreateGameWindow(const GameHooks& hooks) {
    platform::DisplayConfig config;
    config.title = kGameTitle;
    config.mode = ChosenDisplayMode(hooks);
    config.width = 320;
    config.height = 240;
    config.hideCursor = true;
    MainWindow = platform::Display::Open(config);
    return MainWindow ? 1 : 0;
}

// Returns the program's exit code once the loop ends; a frame that returns 0
// ends it at once with 0.
int RunMessageLoop(const GameHooks& hooks) {
    for (;;) {
        if (hooks.onPass) hooks.onPass();
        platform::WindowEvent event;
        if (MainWindow->PollEvent(event)) {
            WndProc(event);
        } else if (QuitPosted()) {
            break;
        }
        if (!g_active) {
            platform::SleepMs(kInactivePollMs);
            continue;
        }
        // No scene left to run: the program ends as after the quit message.
        if (!g_currentScene) break;
        if (!g_currentScene->Frame()) return 0;
    }
    if (g_currentScene) g_currentScene->Leave();
    SaveKeyView();
    g_keyboard.Release();
    g_joystick.Release();
    ReleaseDirectDraw();
    return QuitCode();
}

int WinMain(std::span<const std::string_view> args, const GameHooks& hooks) {
    auto step = [&](StartStep s) {
        if (hooks.onStep) hooks.onStep(s);
    };
    step(StartStep::kLoadConfig);
    if (!LoadConfig()) return 0;
    step(StartStep::kCreateWindow);
    if (!CreateGameWindow(hooks)) return 0;
    step(StartStep::kInitGame);
    if (!InitGame()) return 0;
    step(StartStep::kLoadConfigAgain);
    if (!LoadConfig()) return 0;
    step(StartStep::kInitDirectDraw);
    if (!InitDirectDraw(320, 240, 8)) return 0;
    step(StartStep::kInitDirectSound);
    if (!InitDirectSound(1, 22050, 16)) return 0;
    RegisterDirectSoundRelease(ReleaseDirectSound);
    step(StartStep::kInitDirectMusic);
    if (!InitDirectMusic()) return 0;
    RegisterDirectMusicRelease(ReleaseDirectMusic);
    step(StartStep::kLinkScenes);
    if (!LinkScenes()) return 0;

    const TestPlayRequest testPlay = ParseTestPlay(args);
    if (testPlay.requested) {
        step(StartStep::kTestPlay);
        if (testPlay.nameTooLong) {
            ErrorBox(0, "テストプレイのステージファイル名が長すぎます");
            return 0;
        }
        StartTestPlay(testPlay.stageName);
    }
    step(StartStep::kMainLoop);
    return RunMessageLoop(hooks);
}

// What the end of the process would release after any way out of WinMain.
void ReleaseProcess() {
    g_keyboard.Release();
    g_joystick.Release();
    if (DirectDrawObject) ReleaseDirectDraw();
    MainWindow.reset();
    g_currentScene = nullptr;
}

}  // namespace

int GameMain(std::span<const std::string_view> args, const GameHooks& hooks) {
    ResetMessageState();
    g_currentScene = nullptr;
    if (!hooks.displayMode && HeadlessRequested()) platform::UseNullAudio(true);
    const int code = WinMain(args, hooks);
    ReleaseProcess();
    return code;
}

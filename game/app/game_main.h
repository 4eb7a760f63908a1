// The game program: start-up from its settings, the main loop that runs the
// current scene's frame while the window is active, and the exit.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "platform/video/display.h"

inline constexpr char kGameTitle[] = "ザルバ！ミルダ2";

// The start-up steps, in order.
enum class StartStep : uint8_t {
    kLoadConfig,
    kCreateWindow,
    kInitGame,
    kLoadConfigAgain,
    kInitDirectDraw,
    kInitDirectSound,
    kInitDirectMusic,
    kLinkScenes,
    kTestPlay,
    kMainLoop,
};

struct GameHooks {
    // The display to open instead of the one the settings choose.  Without
    // it, a ZK_HEADLESS environment variable other than "" or "0" chooses
    // the headless display and the null sound output.
    std::optional<platform::DisplayMode> displayMode;
    // Before each start-up step.
    std::function<void(StartStep)> onStep;
    // At the start of every pass of the main loop.
    std::function<void()> onPass;
};

// The program with its arguments (without its own name): 0 when start-up
// failed or a scene's frame ended the program, else the quit message's code.
// Everything the run set up is released before it returns.
int GameMain(std::span<const std::string_view> args, const GameHooks& hooks = {});

/*
 * Runs the whole game program headless and steers it through hooks: one seeds the random numbers
 * and lets the caller pick a scene, the other counts passes and can end the run.
 */
#include "game/tools/scene_run.h"

#include <string_view>
#include <vector>

#include "engine/video/screen.h"
#include "game/app/game_main.h"
#include "game/scenes/scene.h"
#include "platform/audio/audio_output.h"
#include "platform/base/clock.h"
#include "platform/base/message.h"
#include "platform/base/random.h"

int EnterInstead(Scene& scene) {
    // The old scene leaves first, and stays current until the new one's Enter has returned.
    if (g_currentScene) g_currentScene->Leave();
    const int entered = scene.Enter();
    g_currentScene = &scene;
    return entered;
}

int RunScene(const SceneRunOptions& options) {
    platform::UseVirtualClock(1000);
    platform::UseNullAudio(true);
    platform::MessageSink previous = platform::SetMessageSink([&](const platform::Message& m) {
        if (options.message) options.message(m.text);
    });
    uint32_t frame = 0;
    bool ended = false;
    GameHooks hooks;
    hooks.displayMode = platform::DisplayMode::kHeadless;
    hooks.onStep = [&](StartStep step) {
        if (step == StartStep::kInitDirectDraw) platform::SeedRandom(options.seed);
        if (step == StartStep::kMainLoop && options.start) options.start();
    };
    hooks.onPass = [&] {
        // Passes may still come after the close is posted; they must neither count nor ask the
        // caller again.
        if (ended) return;
        ++frame;
        if (options.beforeFrame && !options.beforeFrame(frame)) {
            ended = true;
            MainWindow->PostClose();
        }
    };
    const int code = GameMain(std::vector<std::string_view>{}, hooks);
    // The sink captures `options` by reference, so it must not outlive this call.
    platform::SetMessageSink(std::move(previous));
    platform::UseRealClock();
    return code;
}

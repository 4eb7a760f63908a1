// zekrin-demos: the demo records of the course stages in a data-set folder.
//   zekrin-demos FOLDER
// Each stage's "demo.bin" that still plays to its goal is kept; the others
// are made again by playing the stage in the demo scene.  Stages for which
// no record was found are listed (the run still succeeds: the demo then
// draws another stage).
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/input/keyboard.h"
#include "engine/sound/sound_device.h"
#include "engine/sprite/sprite_list.h"
#include "engine/video/screen.h"
#include "game/app/game_settings.h"
#include "game/app/init_game.h"
#include "game/scenes/scene_set.h"
#include "game/tools/demo_maker.h"
#include "platform/audio/audio_output.h"
#include "platform/base/clock.h"
#include "platform/base/message.h"
#include "platform/base/random.h"
#include "platform/input/scripted_input.h"
#include "platform/video/display.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: zekrin-demos FOLDER\n");
        return 2;
    }
    std::error_code error;
    std::filesystem::current_path(argv[1], error);
    if (error) {
        std::fprintf(stderr, "zekrin-demos: %s: %s\n", argv[1], error.message().c_str());
        return 1;
    }
    platform::UseVirtualClock(1000);
    platform::UseNullAudio(true);
    platform::ScriptedInput keys;  // nobody at the keyboard
    int boxes = 0;
    platform::SetMessageSink([&](const platform::Message& m) {
        std::fprintf(stderr, "zekrin-demos: %s\n", m.text.c_str());
        ++boxes;
    });
    MainWindow = platform::Display::Open({"zekrin-demos", platform::DisplayMode::kHeadless});
    if (!MainWindow || !LoadConfig() || !InitGame() || !InitDirectDraw(320, 240, 8) ||
        !InitDirectSound(1, 22050, 16)) {
        std::fprintf(stderr, "zekrin-demos: the game could not start\n");
        return 1;
    }
    platform::SeedRandom(1);
    LinkScenes();
    if (g_currentScene) g_currentScene->Leave();
    g_currentScene = nullptr;
    for (const std::string& stage : MakeCourseDemos())
        std::fprintf(stderr, "zekrin-demos: no demo found for %s\n", stage.c_str());
    ReleaseDirectSound();
    ReleaseDirectDraw();
    MainWindow.reset();
    return boxes ? 1 : 0;
}

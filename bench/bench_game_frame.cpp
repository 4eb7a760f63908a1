// One frame of the game scene on a busy stage through the real path: the
// input step, every object's move and contact pass, the appearance queue,
// the camera, and the drawing of the layers and about a thousand sprites into
// the back buffer.  Headless, silent, on the virtual clock (the pacing waits
// nothing), beside the 17 ms budget of a frame.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "data/dataset.h"
#include "data/kit/stage_builder.h"
#include "engine/sound/music_segment.h"
#include "engine/sound/sound_device.h"
#include "engine/sprite/sprite_list.h"
#include "engine/video/screen.h"
#include "formats/stage_file.h"
#include "game/app/game_settings.h"
#include "game/app/init_game.h"
#include "game/app/test_play.h"
#include "game/scenes/game_scene.h"
#include "game/scenes/scene_set.h"
#include "platform/audio/audio_output.h"
#include "platform/base/clock.h"
#include "platform/base/message.h"
#include "platform/input/scripted_input.h"
#include "world/play_globals.h"
#include "world/stage/stage_map.h"

namespace {

namespace fs = std::filesystem;

// Ground along the bottom, a field of coins and stone blocks filling the
// screen, zombies walking on the ground and the sky, hills and clouds behind:
// the display list holds close to its 1024 sprites once the view is in.
formats::StageFile BusyStage() {
    formats::StageFile s;
    s.header.mapWidth = 120;
    s.header.mapHeight = 30;
    s.header.stageWidth = 120;
    for (int32_t x = 0; x < 120; x += 8) {
        formats::ObjectRecord g = zkdata::RecordAt(OBJ_GROUND_U, x, 22);
        g.hitSideMask = 1;
        s.objects.push_back({g, ""});
    }
    // 60 x 14 coins in the view and the window around it, one a cell.
    for (int32_t y = 2; y < 16; ++y)
        for (int32_t x = 0; x < 60; ++x)
            s.objects.push_back({zkdata::RecordAt(OBJ_N_COIN, x, y), ""});
    for (int32_t x = 0; x < 60; x += 4)
        s.objects.push_back({zkdata::RecordAt(OBJ_STONE_BLOCK, x, 18), ""});
    for (int32_t x = 2; x < 60; x += 6)
        s.objects.push_back({zkdata::RecordAt(OBJ_ZOMBIE, x, 17), ""});
    auto layer = [&](int i, const char* image, bool repeat, double sx) {
        formats::StageLayer& l = s.layers[size_t(i)];
        l.record = formats::LayerRecord{};
        l.record.transparentCorner = i == 0 ? 0 : 1;
        l.record.repeat = repeat;
        l.record.scrollFactorX = sx;
        l.image = image;
    };
    layer(0, "image/stage/sky_day.img", false, 0);
    layer(1, "image/stage/hills_far.img", true, 0.25);
    layer(2, "image/stage/clouds.img", true, 0.5);
    return s;
}

class BusyGame {
public:
    BusyGame() {
        folder_ = fs::temp_directory_path() / ("zk-bench-frame-" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        if (!zkdata::WriteDataSet(zkdata::BuildDataSet(), folder_).empty()) return;
        previous_ = fs::current_path();
        fs::current_path(folder_);
        if (auto saved = formats::SaveStageFile("busy.stg", BusyStage()); !saved)
            std::fprintf(stderr, "busy stage: %s\n", formats::FormatErrorName(saved.error()));
        platform::SetMessageSink([](const platform::Message& m) {
            std::fprintf(stderr, "message: %s\n", m.text.c_str());
        });
        platform::UseVirtualClock(1000);
        platform::UseNullAudio(true);
        input_ = std::make_unique<platform::ScriptedInput>();
        if (!LoadConfig()) return;
        g_config.bgmOn = 0;
        g_config.windowed = 1;
        MainWindow = platform::Display::Open({"bench", platform::DisplayMode::kHeadless});
        if (!MainWindow || !InitGame() || !InitDirectDraw(320, 240, 8) ||
            !InitDirectSound(1, 22050, 16) || !InitDirectMusic() || !LinkScenes())
            return;
        StartTestPlay("busy.stg");
        // Past her entry and the stage title: ordinary play.
        for (int i = 0; i < 300 && g_currentScene; ++i) g_currentScene->Frame();
        ready_ = true;
    }
    ~BusyGame() {
        if (g_currentScene) g_currentScene->Leave();
        ReleaseDirectDraw();
        MainWindow.reset();
        input_.reset();
        platform::UseRealClock();
        if (!previous_.empty()) fs::current_path(previous_);
        fs::remove_all(folder_);
    }
    bool ready() const { return ready_; }
    int Frame() { return g_currentScene ? g_currentScene->Frame() : 0; }

private:
    fs::path folder_, previous_;
    std::unique_ptr<platform::ScriptedInput> input_;
    bool ready_ = false;
};

void BM_GameSceneFrame(benchmark::State& state) {
    // Set up once for every run the library makes of this function.
    static BusyGame game;
    if (!game.ready()) {
        state.SkipWithError("the game did not start on the busy stage");
        return;
    }
    int32_t listed = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(game.Frame());
        listed = g_spriteList.count;
    }
    state.counters["sprites"] = listed;
    state.counters["budget_ms"] = 17.0;
    state.counters["goal_ms"] = 0.5;
}
BENCHMARK(BM_GameSceneFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();

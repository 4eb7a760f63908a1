// The playing scenes' tests: the game scene's fixture (the default data set
// in a folder of the test's own, the keyboard driven by the test) with the
// technique models the build recorded, and the program run headless with
// the scene under test entered in place of the logo.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/dataset.h"
#include "formats/config_record.h"
#include "formats/dik_codes.h"
#include "formats/stage_file.h"
#include "game/app/game_globals.h"
#include "game/play/play_record.h"
#include "game/scenes/game_scene.h"
#include "game/scenes/scene_set.h"
#include "game/tools/scene_run.h"
#include "platform/input/scripted_input.h"
#include "tests/game_scene/scene_fixture.h"
#include "world/play_globals.h"

namespace modes_test {

namespace fs = std::filesystem;

// The keys of the default settings (scene_test's), and Ctrl.
using scene_test::kDown;
using scene_test::kJump;  // KEY_C
using scene_test::kLeft;
using scene_test::kMilda;  // KEY_A
using scene_test::kPause;  // KEY_D
using scene_test::kRight;
using scene_test::kUp;
constexpr uint8_t kButtonB = scene_test::kB;
constexpr uint8_t kCtrl = dik::kLeftControl;

class ModesTest : public scene_test::SceneTest {
public:
    void SetUp() override {
        SceneTest::SetUp();
        // The models the build recorded after the data set.
        for (const auto& e : fs::directory_iterator(RunDir() / "system/tech"))
            if (e.path().extension() == ".bin")
                fs::copy_file(e.path(), folder_ / "system/tech" / e.path().filename());
    }

    // The folder the build generated the data set into.
    fs::path RunDir() const {
        const char* dir = std::getenv("ZK_RUN_DIR");
        return dir ? fs::path(dir) : previous_ / ".." / "run";
    }

    // Writes config.bin, starts the program and enters the scene `start`
    // chooses; `frame` runs before each frame (false ends the run).  Returns
    // the number of frames run.
    uint32_t Run(const std::function<void()>& start, const std::function<bool(uint32_t)>& frame,
                 uint32_t limit = 5000) {
        EXPECT_TRUE(formats::WriteConfigFile(config_));
        messages_.clear();
        endedIn_ = nullptr;
        uint32_t frames = 0;
        SceneRunOptions options;
        options.start = start;
        options.message = [&](const std::string& text) { messages_.push_back(text); };
        options.beforeFrame = [&](uint32_t n) {
            endedIn_ = g_currentScene;
            if (n > limit) return false;
            input_.ReleaseAllKeys();
            // The test sees the frame after a hand-over to no scene too.
            if (!frame(n) || !g_currentScene) return false;
            frames = n;
            return true;
        };
        RunScene(options);
        return frames;
    }

    // Enters `scene` for course `course` at stage index `stage`.
    static std::function<void()> Start(Scene& scene, int32_t course, int32_t stage) {
        return [&scene, course, stage] {
            g_courseNo = course;
            g_stageNo = stage;
            EnterInstead(scene);
        };
    }

    // Loads a play record and enters `scene` (a replay or an explanation) for
    // course `course` at stage index `stage`, as the title does.
    static std::function<void()> Playback(GameScene& scene, std::string record, int32_t course,
                                          int32_t stage, std::function<void()> after = {}) {
        return [&scene, record, course, stage, after] {
            scene.userStage = 0;
            LoadPlayRecord(record);
            g_courseNo = course;
            g_stageNo = stage;
            EnterInstead(scene);
            if (after) after();
        };
    }

    // A flat stage one screen and a half wide whose ground ends in a pit at
    // cell `pitAt` (0: no pit), with the goal torii near its end.
    static formats::StageFile SmallStage(int32_t pitAt);

    static std::string ReadFile(const std::string& path) {
        std::FILE* f = std::fopen(path.c_str(), "rb");
        if (!f) return {};
        std::string bytes;
        char buffer[4096];
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) bytes.append(buffer, n);
        std::fclose(f);
        return bytes;
    }

    // The scene current at the last frame the run saw (the program's end
    // lets go of every scene).
    Scene* endedIn_ = nullptr;
};

}  // namespace modes_test

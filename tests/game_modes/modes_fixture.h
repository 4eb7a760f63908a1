// The playing scenes' tests: the default data set (with the technique
// models the build recorded) in a folder of the test's own, the program run
// headless with the scene under test entered in place of the logo, and the
// keyboard driven by the test frame by frame.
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
#include "world/play_globals.h"

namespace modes_test {

namespace fs = std::filesystem;

// The keys of the default settings.
enum Key : uint8_t {
    kUp = dik::kUp,
    kDown = dik::kDown,
    kLeft = dik::kLeft,
    kRight = dik::kRight,
    kButtonA = dik::kZ,
    kButtonB = dik::kX,
    kButtonC = dik::kC,  // jump
    kButtonD = dik::kV,  // pause
    kCtrl = dik::kLeftControl,
};

class ModesTest : public ::testing::Test {
public:
    void SetUp() override {
        static int counter = 0;
        folder_ = fs::temp_directory_path() /
                  ("zk-modes-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::remove_all(folder_);
        static const zkdata::DataSet set = zkdata::BuildDataSet();
        ASSERT_EQ(zkdata::WriteDataSet(set, folder_), "");
        // The models the build recorded after the data set.
        for (const auto& e : fs::directory_iterator(RunDir() / "system/tech"))
            if (e.path().extension() == ".bin")
                fs::copy_file(e.path(), folder_ / "system/tech" / e.path().filename());
        previous_ = fs::current_path();
        fs::current_path(folder_);
        config_ = formats::DefaultConfig();
        config_.windowed = 1;
        config_.bgmOn = 0;
    }
    void TearDown() override {
        fs::current_path(previous_);
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    static fs::path RunDir() {
        const char* dir = std::getenv("ZK_RUN_DIR");
        return dir ? fs::path(dir) : fs::current_path() / ".." / "run";
    }

    // Writes config.bin, starts the program and enters the scene `start`
    // chooses; `frame` runs before each frame (false ends the run).  Returns
    // the number of frames run.
    uint32_t Run(const std::function<void()>& start, const std::function<bool(uint32_t)>& frame,
                 uint32_t limit = 5000) {
        const formats::ConfigImage image = formats::EncodeConfig(config_);
        {
            std::FILE* f = std::fopen("config.bin", "wb");
            std::fwrite(image.data(), 1, image.size(), f);
            std::fclose(f);
        }
        messages_.clear();
        uint32_t frames = 0;
        SceneRunOptions options;
        options.start = start;
        options.message = [&](const std::string& text) { messages_.push_back(text); };
        options.beforeFrame = [&](uint32_t n) {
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

    static void Save(const std::string& path, const formats::StageFile& s) {
        fs::create_directories(fs::path(path).parent_path());
        ASSERT_TRUE(formats::SaveStageFile(path, s).ok());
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

    formats::ConfigRecord config_;
    platform::ScriptedInput input_;
    std::vector<std::string> messages_;
    fs::path folder_, previous_;
};

}  // namespace modes_test

// The game scene's tests: the default data set in a folder of the test's
// own, the program run headless on one stage as zk-replay runs it (the
// trace kept line by line), and the keyboard driven by the test.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/dataset.h"
#include "formats/config_record.h"
#include "formats/dik_codes.h"
#include "formats/play_record.h"
#include "formats/stage_file.h"
#include "game/tools/replay_run.h"
#include "platform/base/message.h"
#include "platform/input/scripted_input.h"

namespace scene_test {

namespace fs = std::filesystem;

// The keys of the default settings.
enum Key : uint8_t {
    kRight = dik::kRight,
    kLeft = dik::kLeft,
    kUp = dik::kUp,
    kDown = dik::kDown,
    kMilda = dik::kZ,  // KEY_A
    kB = dik::kX,
    kJump = dik::kC,   // KEY_C
    kPause = dik::kV,  // KEY_D
};

// One trace line split at its tabs, by column name.
struct TraceRow {
    std::map<std::string, std::string> at;
    const std::string& operator[](const std::string& column) const { return at.at(column); }
    int Int(const std::string& column) const { return std::stoi(at.at(column)); }
    double Double(const std::string& column) const { return std::stod(at.at(column)); }
};

class SceneTest : public ::testing::Test {
public:
    void SetUp() override {
        static int counter = 0;
        folder_ = fs::temp_directory_path() /
                  ("zk-scene-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::remove_all(folder_);
        static const zkdata::DataSet set = zkdata::BuildDataSet();
        ASSERT_EQ(zkdata::WriteDataSet(set, folder_), "");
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

    // Writes config.bin, then runs the stage; the trace goes to rows_.
    int Run(const std::string& stage, const std::string& record = {},
            std::optional<uint32_t> frames = std::nullopt) {
        const formats::ConfigImage image = formats::EncodeConfig(config_);
        {
            std::FILE* f = std::fopen("config.bin", "wb");
            std::fwrite(image.data(), 1, image.size(), f);
            std::fclose(f);
        }
        rows_.clear();
        messages_.clear();
        header_.clear();
        ReplayOptions options;
        options.stage = stage;
        options.record = record;
        options.frames = frames;
        ReplaySinks sinks;
        sinks.line = [&](const std::string& line) {
            if (header_.empty()) {
                header_ = Split(line);
                return;
            }
            const std::vector<std::string> cells = Split(line);
            TraceRow row;
            for (size_t i = 0; i < cells.size() && i < header_.size(); ++i)
                row.at[header_[i]] = cells[i];
            rows_.push_back(row);
            lines_.push_back(line);
        };
        sinks.message = [&](const std::string& text) { messages_.push_back(text); };
        sinks.beforeFrame = [&](uint32_t frame) {
            if (beforeFrame_) beforeFrame_(frame);
        };
        return RunReplay(options, sinks);
    }

    static std::vector<std::string> Split(const std::string& line) {
        std::vector<std::string> out(1);
        for (char c : line) {
            if (c == '\t')
                out.emplace_back();
            else
                out.back() += c;
        }
        return out;
    }

    // The first row (from `from`) that satisfies `pred`; -1 when none does.
    int Find(const std::function<bool(const TraceRow&)>& pred, int from = 0) const {
        for (size_t i = size_t(from); i < rows_.size(); ++i)
            if (pred(rows_[i])) return int(i);
        return -1;
    }

    // The first row after which the game scene is no longer current (the
    // next scene, or none: the run ends); -1 while it stays.
    int LeftGameScene() const {
        return Find([](const TraceRow& r) { return r["scene"] != "GameScene"; });
    }

    static void Save(const std::string& path, const formats::StageFile& s) {
        fs::create_directories(fs::path(path).parent_path().empty() ? fs::path(".")
                                                                    : fs::path(path).parent_path());
        ASSERT_TRUE(formats::SaveStageFile(path, s).ok());
    }

    formats::ConfigRecord config_;
    platform::ScriptedInput input_;
    std::function<void(uint32_t)> beforeFrame_;
    std::vector<std::string> header_;
    std::vector<TraceRow> rows_;
    std::vector<std::string> lines_;
    std::vector<std::string> messages_;
    fs::path folder_, previous_;
};

}  // namespace scene_test

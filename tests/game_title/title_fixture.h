// The title tests: the default data set written into a folder of the test's
// own, a headless screen, silent sound output, a scripted keyboard, the
// message boxes recorded, and stand-ins for the scenes the title hands over
// to, which count their entries.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/dataset.h"
#include "engine/input/joystick.h"
#include "engine/input/keyboard.h"
#include "engine/sound/sound_device.h"
#include "engine/sound/sound_log.h"
#include "engine/sprite/sprite_list.h"
#include "engine/video/screen.h"
#include "formats/config_record.h"
#include "formats/dik_codes.h"
#include "game/app/game_globals.h"
#include "game/app/game_settings.h"
#include "game/app/window_proc.h"
#include "game/scenes/scene.h"
#include "platform/audio/audio_output.h"
#include "platform/base/clock.h"
#include "platform/base/message.h"
#include "platform/base/random.h"
#include "platform/input/scripted_input.h"
#include "platform/video/display.h"
#include "world/play_globals.h"
#include "world/stage/appear_table.h"
#include "world/stage/stage_map.h"

namespace title_test {

namespace fs = std::filesystem;

// A successor that only counts what is done to it.
class StandInScene : public Scene {
public:
    int Enter() override {
        ++enters;
        musicAtEnter = g_config.bgmOn;
        return enterResult;
    }
    void Leave() override { ++leaves; }
    int Frame() override { return 1; }
    int Restore() override { return 1; }

    int enters = 0, leaves = 0;
    int enterResult = 1;
    uint8_t musicAtEnter = 0xFF;
};

inline void WriteFile(const fs::path& file, const std::string& bytes) {
    if (!file.parent_path().empty()) fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

// The key of each button with the default key map.
inline constexpr uint8_t kKeyUp = dik::kUp, kKeyDown = dik::kDown, kKeyLeft = dik::kLeft,
                         kKeyRight = dik::kRight, kKeyA = dik::kZ, kKeyB = dik::kX, kKeyC = dik::kC,
                         kKeyD = dik::kV;

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        static int counter = 0;
        folder_ = fs::temp_directory_path() /
                  ("zk-title-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::remove_all(folder_);
        static const zkdata::DataSet set = zkdata::BuildDataSet();  // built once
        ASSERT_EQ(zkdata::WriteDataSet(set, folder_), "");
        previous_ = fs::current_path();
        fs::current_path(folder_);
        platform::UseVirtualClock(1000);
        platform::UseNullAudio(true);
        ResetMessageState();
        g_screenSettings = {};
        g_screenSettings.windowed = 1;
        SurfaceLost = 0;
        MainWindow = platform::Display::Open({"test", platform::DisplayMode::kHeadless});
        ASSERT_TRUE(MainWindow);
        ASSERT_EQ(InitDirectDraw(320, 240, 8), 1);
        ASSERT_EQ(InitDirectSound(1, 22050, 16), 1);
        ASSERT_EQ(g_keyboard.Init(), 1);
        g_spriteList.Init();
        g_stageMap.Init();
        g_appearTable.Init(&g_stageMap);
        g_config = formats::DefaultConfig();
        g_newFlag = 0;
        g_menuState = -1;
        g_menuCursor = g_menuSubChoice = 0;
        g_courseNo = g_stageNo = 0;
        g_pause = 0;
        platform::SeedRandom(1);
        TakePlayedSounds();
    }
    void TearDown() override {
        if (g_currentScene) g_currentScene->Leave();
        g_currentScene = nullptr;
        g_keyboard.Release();
        g_joystick.Release();
        g_spriteList.Init();
        g_stageMap.Clear();
        ReleaseDirectSound();
        ReleaseDirectDraw();
        MainWindow.reset();
        ResetMessageState();
        platform::UseRealClock();
        fs::current_path(previous_);
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    // One frame of the current scene with these keys held (the others up).
    int Frame(std::initializer_list<uint8_t> held = {}) {
        input_.ReleaseAllKeys();
        for (uint8_t key : held) input_.SetKey(key, true);
        return g_currentScene->Frame();
    }
    // A key pressed for one frame and let go in the next.
    int Press(uint8_t key) {
        const int r = Frame({key});
        return r ? Frame() : r;
    }

    // The names of the sounds played since the last call.
    std::vector<std::string> Sounds() {
        std::vector<std::string> names;
        for (const PlayedSound& s : TakePlayedSounds()) names.push_back(s.name);
        return names;
    }
    std::vector<std::string> Messages() const { return boxes_.texts(); }

    platform::ScriptedInput input_;
    platform::RecordingMessages boxes_;
    fs::path folder_, previous_;
};

}  // namespace title_test

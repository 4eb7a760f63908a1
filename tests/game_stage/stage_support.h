// The stage tests: the default data set written into a folder of the test's
// own, a headless screen, silent sound output, the effect prototypes and the
// shared sounds loaded, the templates of every object type, and the message
// boxes recorded.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/dataset.h"
#include "data/kit/stage_builder.h"
#include "engine/sound/sound_device.h"
#include "engine/sprite/sprite_list.h"
#include "engine/video/screen.h"
#include "formats/stage_file.h"
#include "game/stage/object_templates.h"
#include "platform/audio/audio_output.h"
#include "platform/base/clock.h"
#include "platform/base/message.h"
#include "platform/video/display.h"
#include "world/effects/effect_proto.h"
#include "world/effects/shared_sounds.h"
#include "world/items/item.h"
#include "world/stage/appear_table.h"
#include "world/stage/stage_map.h"

namespace stage_test {

namespace fs = std::filesystem;

class StageTest : public ::testing::Test {
protected:
    void SetUp() override {
        static int counter = 0;
        folder_ = fs::temp_directory_path() /
                  ("zk-stage-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::remove_all(folder_);
        static const zkdata::DataSet set = zkdata::BuildDataSet();  // built once
        ASSERT_EQ(zkdata::WriteDataSet(set, folder_), "");
        previous_ = fs::current_path();
        fs::current_path(folder_);
        platform::UseVirtualClock(1000);
        platform::UseNullAudio(true);
        g_screenSettings = {};
        MainWindow = platform::Display::Open({"test", platform::DisplayMode::kHeadless});
        ASSERT_TRUE(MainWindow);
        ASSERT_EQ(InitDirectDraw(320, 240, 8), 1);
        ASSERT_EQ(InitDirectSound(1, 22050, 16), 1);
        InstallItemCarrier();
        g_spriteList.Init();
        g_stageMap.Init();
        g_appearTable.Init(&g_stageMap);
        ASSERT_EQ(LoadEffects(), 1);
        ASSERT_EQ(LoadSharedSounds(), 1);
    }
    void TearDown() override {
        g_spriteList.Init();
        g_stageMap.Clear();
        g_stageMap.Init();
        g_appearTable.Init(&g_stageMap);
        ReleaseEffects();
        ReleaseSharedSounds();
        ReleaseDirectSound();
        ReleaseDirectDraw();
        MainWindow.reset();
        platform::UseRealClock();
        fs::current_path(previous_);
        fs::remove_all(folder_);
    }

    std::vector<std::string> Messages() const { return boxes.texts(); }

    platform::RecordingMessages boxes;
    fs::path folder_, previous_;
};

// A record of a type at a cell with the editor's defaults for a new object.
inline formats::ObjectRecord Record(int32_t type, int32_t cellX, int32_t cellY) {
    return zkdata::RecordAt(type, cellX, cellY);
}

}  // namespace stage_test

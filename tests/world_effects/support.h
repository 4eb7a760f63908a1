// The effect and key display tests: the default data set written into a
// folder of the test's own, a headless 320 x 240 screen, and pixel probes.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "data/dataset.h"
#include "engine/sprite/sprite.h"
#include "engine/sprite/sprite_list.h"
#include "engine/video/screen.h"
#include "platform/base/clock.h"
#include "platform/base/message.h"
#include "platform/video/display.h"

namespace effects_test {

class OnScreen : public ::testing::Test {
protected:
    // The order matters: the data must be on disk and its folder current before anything is loaded
    // by relative name, and the window must be open before InitDirectDraw.
    void SetUp() override {
        // The process id keeps parallel runs apart, the counter the tests within one run.
        static int counter = 0;
        folder_ = std::filesystem::temp_directory_path() /
                  ("zk-effects-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(folder_);
        static const zkdata::DataSet set = zkdata::BuildDataSet();  // built once
        ASSERT_EQ(zkdata::WriteDataSet(set, folder_), "");
        // Taken before the change of folder, so that TearDown can go back.
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(folder_);
        platform::UseVirtualClock(1000);
        g_screenSettings = {};
        MainWindow = platform::Display::Open({"test", platform::DisplayMode::kHeadless});
        ASSERT_TRUE(MainWindow);
        // With 8 bits a pixel is one byte, a colour index, which is what Pixel returns.
        ASSERT_EQ(InitDirectDraw(320, 240, 8), 1);
        g_spriteList.Init();
    }
    void TearDown() override {
        g_spriteList.Init();
        ReleaseDirectDraw();
        MainWindow.reset();
        platform::UseRealClock();
        // Leaves the test's folder before deleting it.
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(folder_);
    }

    // The caller keeps x within 0 to 319 and y within 0 to 239.
    uint8_t Pixel(int x, int y) const { return BackBuffer->Row(y)[x]; }
    void Clear(uint8_t index) { ASSERT_EQ(BackBuffer->Fill(index), platform::SurfaceResult::kOk); }

    // Every opaque pixel of `icon`'s frame `frame` is on the screen at (x, y).
    bool IconAt(const Sprite& icon, int32_t frame, int x, int y) const {
        // Frames lie in rows on the sheet: with 4 per row, frame 6 is in column 2 of row 1.
        const int32_t perRow = icon.ani->framesPerRow;
        const int sx = icon.ani->rect.left + icon.frameWidth * (frame % perRow);
        const int sy = icon.ani->rect.top + icon.frameHeight * (frame / perRow);
        int opaque = 0;
        for (int j = 0; j < icon.frameHeight; ++j)
            for (int i = 0; i < icon.frameWidth; ++i) {
                const uint8_t c = icon.surface->Row(sy + j)[sx + i];
                // Key-coloured pixels are transparent, so the screen may show anything there.
                if (c == uint8_t(icon.colorKey)) continue;
                ++opaque;
                if (Pixel(x + i, y + j) != c) return false;
            }
        // A frame with no opaque pixel matches nowhere, instead of everywhere.
        return opaque > 0;
    }

    platform::RecordingMessages boxes;
    std::filesystem::path folder_, previous_;
};

}  // namespace effects_test

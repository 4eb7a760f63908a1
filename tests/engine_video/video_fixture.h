// A headless screen in a temporary working folder, with the message boxes
// recorded and the virtual clock running.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "engine/video/screen.h"
#include "platform/base/clock.h"
#include "platform/base/message.h"
#include "tests/platform/temp_dir.h"

class ScreenTest : public TempDirTest {
protected:
    void SetUp() override {
        TempDirTest::SetUp();
        platform::UseVirtualClock(1000);
        g_screenSettings = {};
        SurfaceLost = 0;
        FrameCount = 0;
        LastFrameTime = 0;
    }
    void TearDown() override {
        ReleaseDirectDraw();
        MainWindow.reset();
        platform::SetDesktopBitsPerPixel(8);
        platform::UseRealClock();
        TempDirTest::TearDown();
    }

    // Opens the window (headless unless told) and sets the screen up.
    bool Start(bool windowed, platform::DisplayMode mode = platform::DisplayMode::kHeadless) {
        g_screenSettings.windowed = windowed ? 1 : 0;
        MainWindow = platform::Display::Open({"test", mode});
        return MainWindow && InitDirectDraw(320, 240, 8) == 1;
    }

    // 768 bytes: entry i is (i, 255 - i, i / 2).
    static std::string RampAct() {
        std::string act;
        for (int i = 0; i < 256; ++i) {
            act += static_cast<char>(i);
            act += static_cast<char>(255 - i);
            act += static_cast<char>(i / 2);
        }
        return act;
    }

    platform::RecordingMessages messages_;
};

// An uncompressed 8-bit bitmap file; `rows` top-down, `colors` entries used.
inline std::string MakeBmp(int32_t width, int32_t height, const std::vector<uint8_t>& rows,
                           uint32_t colorsUsed = 0, uint16_t bitCount = 8) {
    const int32_t pitch = (width + 3) & ~3;
    const uint32_t tableBytes = 1024;
    const uint32_t offset = 14 + 40 + tableBytes;
    std::string b(offset + static_cast<size_t>(pitch) * static_cast<size_t>(height), '\0');
    auto put = [&](size_t at, uint32_t v, int n) {
        for (int i = 0; i < n; ++i) b[at + i] = static_cast<char>(v >> (8 * i));
    };
    b[0] = 'B', b[1] = 'M';
    put(2, static_cast<uint32_t>(b.size()), 4);
    put(10, offset, 4);
    put(14, 40, 4);
    put(18, static_cast<uint32_t>(width), 4);
    put(22, static_cast<uint32_t>(height), 4);
    put(26, 1, 2);
    put(28, bitCount, 2);
    put(46, colorsUsed, 4);
    for (int i = 0; i < 256; ++i) {  // entry i: blue i, green 2i, red 3i, reserved 9
        put(54 + 4 * i,
            static_cast<uint32_t>(i | ((2 * i & 255) << 8) | ((3 * i & 255) << 16) | (9u << 24)),
            4);
    }
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            b[offset + static_cast<size_t>((height - 1 - y) * pitch + x)] =
                static_cast<char>(rows[static_cast<size_t>(y * width + x)]);
        }
    }
    return b;
}

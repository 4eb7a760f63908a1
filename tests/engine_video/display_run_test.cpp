// The whole path once: a display opened headless and in a window, pictures
// from both file kinds and text drawn on the back buffer, paced frames, and a
// screenshot of the result.
#include "codec/ombrix.h"
#include "engine/video/image.h"
#include "platform/gdi/device_context.h"
#include "tests/engine_video/video_fixture.h"

class DisplayRunTest : public ScreenTest,
                       public ::testing::WithParamInterface<platform::DisplayMode> {};

TEST_P(DisplayRunTest, PicturesTextFramesAndScreenshot) {
    const platform::DisplayMode mode = GetParam();
    ASSERT_TRUE(Start(true, mode));
    WriteBytes("p.act", RampAct());
    ASSERT_EQ(LoadPalette("p.act"), 1);

    // 6 x 2 picture with a key colour (3) in its top-left corner.
    const std::vector<uint8_t> pixels = {3, 20, 21, 22, 23, 3, 30, 31, 3, 33, 34, 35};
    WriteBytes("pic.bmp", MakeBmp(6, 2, pixels));
    ASSERT_EQ(CompressionFile(nullptr, "pic.bmp", "pic.img"), 1);
    auto fromImg = LoadSurface("pic.img", nullptr, nullptr, 0);
    auto fromBmp = LoadSurface("pic.bmp", nullptr, nullptr, 0);
    ASSERT_TRUE(fromImg && fromBmp);

    ASSERT_EQ(FillScreen(100), 1);
    ASSERT_EQ(BackBuffer->BltFast(10, 20, *fromImg, fromImg->bounds(), platform::kBlitSourceKey),
              platform::SurfaceResult::kOk);
    ASSERT_EQ(BackBuffer->BltFast(100, 50, *fromBmp, fromBmp->bounds()),
              platform::SurfaceResult::kOk);
    int32_t textWidth = 0;
    uint8_t white = 0;
    {
        platform::DeviceContext dc;
        ASSERT_EQ(dc.Open(*BackBuffer), platform::SurfaceResult::kOk);
        dc.SetBackgroundMode(platform::BackgroundMode::kTransparent);
        dc.SetTextColor({255, 255, 255});
        white = dc.IndexOf({255, 255, 255});
        auto font = platform::Font::Create(16, platform::kFontWeightHeavy);
        if (font) dc.SelectFont(*font);
        textWidth = dc.TextOut(4, 200, "ゲーム");
    }
    EXPECT_EQ(white, 255);  // the static white of the windowed palette

    // Three frames of 5 ms work: presented 17 ms apart.
    const uint32_t start = platform::TickCount();
    for (int i = 0; i < 3; ++i) {
        platform::AdvanceVirtualClock(5);
        ASSERT_EQ(UpdateScreen(), 1);
    }
    // The first frame goes at once (after its 5 ms), the others 17 ms apart.
    EXPECT_EQ(platform::TickCount(), start + 5 + 2 * 17);
    EXPECT_EQ(FrameCount, 3u);
    EXPECT_EQ(MainWindow->presentCount(), 3u);

    std::string name;
    ASSERT_EQ(SaveScreenshot(&name), 1);
    const std::string shot = ReadBytes("screenshot/" + name);
    ASSERT_EQ(shot.size(), 77878u);
    auto at = [&](int32_t x, int32_t y) {
        return uint8_t(shot[1078 + size_t(239 - y) * 320 + size_t(x)]);
    };
    EXPECT_EQ(at(10, 20), 100);  // key colour left the screen as it was
    EXPECT_EQ(at(11, 20), 20);
    EXPECT_EQ(at(15, 20), 100);
    EXPECT_EQ(at(12, 21), 100);
    EXPECT_EQ(at(15, 21), 35);
    EXPECT_EQ(at(100, 50), 3);  // copied without the key
    EXPECT_EQ(at(105, 51), 35);
    if (textWidth > 0) {
        EXPECT_EQ(textWidth, 48);
        int ink = 0;
        for (int32_t y = 200; y < 216; ++y)
            for (int32_t x = 4; x < 52; ++x) ink += at(x, y) == 255;
        EXPECT_GT(ink, 30);
    }
    EXPECT_TRUE(messages_.messages().empty());

    if (mode == platform::DisplayMode::kHeadless) {
        EXPECT_EQ(MainWindow->window(), nullptr);
        EXPECT_TRUE(MainWindow->lastFrame().empty());
    } else {
        ASSERT_NE(MainWindow->window(), nullptr);
        const auto& frame = MainWindow->lastFrame();
        ASSERT_EQ(frame.size(), 320u * 240u);
        // Index 20 of the ramp palette: red 20, green 235, blue 10.
        EXPECT_EQ(frame[20 * 320 + 11], 0xFF14EB0Au);
        // Index 3 is a static colour in a window: 128, 128, 0.
        EXPECT_EQ(frame[50 * 320 + 100], 0xFF808000u);
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, DisplayRunTest,
                         ::testing::Values(platform::DisplayMode::kHeadless,
                                           platform::DisplayMode::kWindowed),
                         [](const auto& info) {
                             return info.param == platform::DisplayMode::kHeadless
                                        ? std::string("Headless")
                                        : std::string("Window");
                         });

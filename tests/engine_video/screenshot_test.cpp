/*
 * Checks saved screenshots byte by byte, and the rules for numbering and refusing them. Tests of
 * file content load a known palette, draw a known pattern, save, and pass the bytes read from disk
 * to one checker that works out the header, colours and pixels afresh. The others first plant
 * files or folders, or lose the back buffer, then look at the return value, the chosen name and
 * the recorded messages. Start must succeed before the back buffer is touched.
 */
#include <cstdio>

#include "tests/engine_video/video_fixture.h"

namespace {

// Each char goes through uint8_t first: where char is signed, a byte of 0x80 or more would widen
// with ones above it and spoil the higher bytes. The bytes 36 30 01 00 give 0x13036, which is
// 77878.
uint32_t U32(const std::string& b, size_t at) {
    return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 |
           uint32_t(uint8_t(b[at + 2])) << 16 | uint32_t(uint8_t(b[at + 3])) << 24;
}
uint16_t U16(const std::string& b, size_t at) {
    return uint16_t(uint8_t(b[at]) | uint8_t(b[at + 1]) << 8);
}

}  // namespace

class ScreenshotTest : public ScreenTest {
protected:
    // Row r of the back buffer holds (r + x) & 255 at x.
    void DrawPattern() {
        // Rows begin with 0 to 239, so no two are alike and a flipped or misplaced row shows.
        for (int32_t r = 0; r < 240; ++r) {
            for (int32_t x = 0; x < 320; ++x) BackBuffer->Row(r)[x] = uint8_t((r + x) & 255);
        }
    }
    void CheckFile(const std::string& file, bool windowed) {
        // 14 + 40 header bytes, 256 x 4 of colour table and 320 x 240 pixels make 77878. On
        // another size the ASSERT leaves this helper, so the fixed offsets below stay inside the
        // string.
        ASSERT_EQ(file.size(), 77878u);
        EXPECT_EQ(file.substr(0, 2), "BM");
        EXPECT_EQ(U32(file, 2), 77878u);
        EXPECT_EQ(U32(file, 6), 0u);
        EXPECT_EQ(U32(file, 10), 1078u);
        EXPECT_EQ(U32(file, 14), 40u);
        EXPECT_EQ(U32(file, 18), 320u);
        EXPECT_EQ(U32(file, 22), 240u);
        EXPECT_EQ(U16(file, 26), 1);
        EXPECT_EQ(U16(file, 28), 8);
        EXPECT_EQ(U32(file, 30), 0u);
        EXPECT_EQ(U32(file, 34), 76800u);
        for (size_t at = 38; at < 54; ++at) EXPECT_EQ(file[at], 0) << at;
        for (int i = 0; i < 256; ++i) {
            const size_t q = 54 + 4 * size_t(i);
            // The act file's entry i is red i, green 255 - i, blue i / 2.
            uint8_t red = uint8_t(i), green = uint8_t(255 - i), blue = uint8_t(i / 2);
            // In a window the first ten and last ten entries hold the system's static colours;
            // only 10 to 245 come from the act file.
            if (windowed && (i < 10 || i >= 246)) {
                platform::Rgb c = platform::StaticColor(i);
                red = c.red, green = c.green, blue = c.blue;
            }
            ASSERT_EQ(uint8_t(file[q]), blue) << i;
            ASSERT_EQ(uint8_t(file[q + 1]), green) << i;
            ASSERT_EQ(uint8_t(file[q + 2]), red) << i;
            ASSERT_EQ(file[q + 3], 0) << i;
        }
        // Bottom-up: the screen's row 239 is stored first.
        for (int32_t stored = 0; stored < 240; ++stored) {
            // Stored row 0 is screen row 239: its first pixel is 239, and at x = 17 the sum 256
            // wraps to 0.
            const int32_t r = 239 - stored;
            for (int32_t x = 0; x < 320; ++x) {
                ASSERT_EQ(uint8_t(file[1078 + size_t(stored) * 320 + size_t(x)]),
                          uint8_t((r + x) & 255))
                    << stored << "," << x;
            }
        }
    }
};

TEST_F(ScreenshotTest, FullScreenFileByteForByte) {
    ASSERT_TRUE(Start(false));
    WriteBytes("p.act", RampAct());
    ASSERT_EQ(LoadPalette("p.act"), 1);
    DrawPattern();
    std::string name = "stale";
    ASSERT_EQ(SaveScreenshot(&name), 1);
    EXPECT_EQ(name, "screenshot00.bmp");
    CheckFile(ReadBytes("screenshot/screenshot00.bmp"), false);
    EXPECT_TRUE(messages_.messages().empty());
}

TEST_F(ScreenshotTest, WindowedFileStoresTheSystemPalette) {
    ASSERT_TRUE(Start(true));
    WriteBytes("p.act", RampAct());
    ASSERT_EQ(LoadPalette("p.act"), 1);
    DrawPattern();
    ASSERT_EQ(SaveScreenshot(nullptr), 1);
    CheckFile(ReadBytes("screenshot/screenshot00.bmp"), true);
}

TEST_F(ScreenshotTest, TakesTheFirstFreeNumber) {
    ASSERT_TRUE(Start(false));
    std::filesystem::create_directory("screenshot");
    WriteBytes("screenshot/screenshot00.bmp", "x");
    WriteBytes("screenshot/SCREENSHOT01.BMP", "x");  // another case is the same name
    WriteBytes("screenshot/screenshot03.bmp", "x");
    std::string name;
    ASSERT_EQ(SaveScreenshot(&name), 1);
    EXPECT_EQ(name, "screenshot02.bmp");
    // The save above took 02 and 03 was planted, so the search passes both.
    ASSERT_EQ(SaveScreenshot(&name), 1);
    EXPECT_EQ(name, "screenshot04.bmp");
    EXPECT_EQ(ReadBytes("screenshot/screenshot04.bmp").size(), 77878u);
    EXPECT_EQ(ReadBytes("screenshot/screenshot03.bmp"), "x");
}

TEST_F(ScreenshotTest, AllHundredNamesTakenIsAFailure) {
    ASSERT_TRUE(Start(false));
    std::filesystem::create_directory("screenshot");
    for (int n = 0; n < 99; ++n) {
        char name[40];
        std::snprintf(name, sizeof name, "screenshot/screenshot%02d.bmp", n);
        WriteBytes(name, "x");
    }
    std::string name = "stale";
    ASSERT_EQ(SaveScreenshot(&name), 1);
    EXPECT_EQ(name, "screenshot99.bmp") << "the hundredth name is the last one tried";
    // Cuts the real bitmap to one byte, so the loop below can expect that size of all hundred
    // files and an overwritten one would show.
    WriteBytes("screenshot/screenshot99.bmp", "x");
    name = "stale";
    EXPECT_EQ(SaveScreenshot(&name), 0);
    EXPECT_EQ(name, "");
    EXPECT_EQ(messages_.texts(),
              (std::vector<std::string>{"スクリーンショットを保存するだけのスペースがありません"}));
    int files = 0;
    for (auto& e : std::filesystem::directory_iterator("screenshot")) {
        ++files;
        EXPECT_EQ(e.file_size(), 1u);
    }
    EXPECT_EQ(files, 100);
}

TEST_F(ScreenshotTest, LostBackBufferWritesNoFile) {
    ASSERT_TRUE(Start(false));
    BackBuffer->MakeLost();
    std::string name;
    // A lost surface still returns 1: the flag is raised, but no file and no message result.
    EXPECT_EQ(SaveScreenshot(&name), 1);
    EXPECT_EQ(SurfaceLost, 1u);
    EXPECT_FALSE(std::filesystem::exists("screenshot/screenshot00.bmp"));
    EXPECT_TRUE(messages_.messages().empty());
}

TEST_F(ScreenshotTest, FolderThatCannotTakeTheFile) {
    ASSERT_TRUE(Start(false));
    std::filesystem::create_directories("screenshot/screenshot00.bmp/inside");
    // The name looks taken; the next one is made.
    std::string name;
    ASSERT_EQ(SaveScreenshot(&name), 1);
    EXPECT_EQ(name, "screenshot01.bmp");
    // A plain file where the folder should be: the file cannot be created.
    std::filesystem::remove_all("screenshot");
    WriteBytes("screenshot", "not a folder");
    EXPECT_EQ(SaveScreenshot(&name), 0);
    // A single text also shows that passing over the directory above raised no message.
    EXPECT_EQ(messages_.texts(),
              (std::vector<std::string>{"スクリーンショットを保存するファイルの生成に失敗"}));
}

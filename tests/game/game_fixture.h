// A working folder of its own for one test (made the current folder and
// removed afterwards), with the virtual clock, the null sound device and
// the message boxes recorded.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "formats/config_record.h"
#include "platform/audio/audio_output.h"
#include "platform/base/clock.h"
#include "platform/base/message.h"
#include "platform/video/display.h"

namespace game_test {

namespace fs = std::filesystem;

inline std::vector<uint8_t> ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path().empty() ? fs::path(".") : file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

inline std::string ReadText(const fs::path& file) {
    std::vector<uint8_t> b = ReadBytes(file);
    return {b.begin(), b.end()};
}

// What the title scene loads from the data set (the scene after the logo).
inline const std::vector<std::string> kTitleData = {
    "system/palette", "system/tessaro", "system/title", "system/tech",   "system/new.flag",
    "image/title",    "image/system",   "image/effect", "image/tessaro", "sound/title"};

class FolderTest : public ::testing::Test {
public:
    void SetUp() override {
        static int counter = 0;
        previous_ = fs::current_path();
        folder_ = fs::temp_directory_path() /
                  ("zk-game-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        fs::current_path(folder_);
        platform::UseVirtualClock(1000);
        platform::UseNullAudio(true);
        platform::SetDesktopBitsPerPixel(8);
    }
    void TearDown() override {
        platform::SetDesktopBitsPerPixel(8);
        platform::UseRealClock();
        fs::current_path(previous_);
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    // The folder the build generated the data set into; without ZK_RUN_DIR,
    // "run" beside the folder the test started in (build*/tests).
    fs::path RunDir() const {
        const char* dir = std::getenv("ZK_RUN_DIR");
        return dir ? fs::path(dir) : previous_ / ".." / "run";
    }

    // Copies files (or whole folders) of the data set into the working folder.
    void CopyTitleData() { CopyFromDataSet(kTitleData); }
    void CopyFromDataSet(const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            const fs::path from = RunDir() / name;
            ASSERT_TRUE(fs::exists(from)) << name << " is missing from the data set";
            fs::create_directories(fs::path(name).parent_path().empty()
                                       ? fs::path(".")
                                       : fs::path(name).parent_path());
            fs::copy(from, name,
                     fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        }
    }

    void WriteConfig(const formats::ConfigRecord& record) {
        const formats::ConfigImage image = formats::EncodeConfig(record);
        WriteBytes("config.bin", std::string(image.begin(), image.end()));
    }

    fs::path folder_;
    fs::path previous_;
    platform::RecordingMessages messages_;
};

}  // namespace game_test

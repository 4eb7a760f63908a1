/*
 * Runs the loading and saving of the settings against real files: the record in config.bin, the
 * number in system/new.flag and the keys of zekrin.ini. LoadConfig() decodes the record into
 * g_config, passes parts of it on to KeyMap and g_screenSettings, and lets the other two files set
 * or change further globals. SaveConfig() writes g_config back, so whatever loading changed
 * reaches the disk only then. Tests often give the globals unusual values first, to tell a value
 * that was set from one left alone.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/input/key_map.h"
#include "engine/video/screen.h"
#include "game/app/game_settings.h"
#include "platform/base/profile.h"
#include "tests/game/game_fixture.h"
#include "world/play_globals.h"

namespace game_test {
namespace {

constexpr char kMissing[] =
    "config.binが見つかりません。\nsetranoを実行してゲームの設定を行ってください。\n";
constexpr char kReadFailed[] = "config.binファイルの読み込みに失敗";

class SettingsTest : public FolderTest {
protected:
    void SetUp() override {
        FolderTest::SetUp();
        g_config = {};
        g_newFlag = 0;
        g_keyViewOn = 0;
        g_demoVer = g_noDMidi = 0;
        g_playSaveFrame = 0;
        // Not empty, so that a load which sets the name to empty can be seen.
        g_authorName = "old";
        KeyMap = {kDefaultKeys, kDefaultButtons};
    }

    void WriteProfile(const std::string& text) { WriteBytes("zekrin.ini", text); }

    // Reads the record from the disk, not from g_config, and so shows what a save really wrote.
    // The file must hold a complete record.
    formats::ConfigRecord StoredConfig() {
        std::vector<uint8_t> bytes = ReadBytes("config.bin");
        return formats::DecodeConfig(bytes).value();
    }
};

TEST_F(SettingsTest, MissingFileIsReportedAndNothingIsCreated) {
    EXPECT_EQ(LoadConfig(), 0);
    EXPECT_EQ(messages_.texts(), std::vector<std::string>{kMissing});
    EXPECT_FALSE(fs::exists("config.bin"));
}

// A "config.bin" that cannot be opened counts as missing, whatever the reason.
TEST_F(SettingsTest, AFileThatCannotBeOpenedIsReportedAsMissing) {
    // A directory of that name exists but cannot be read as a file.
    fs::create_directory("config.bin");
    // Filled beforehand, so that a load which cleared the record before failing would be noticed.
    g_config = formats::DefaultConfig();
    EXPECT_EQ(LoadConfig(), 0);
    EXPECT_EQ(messages_.texts(), std::vector<std::string>{kMissing});
    EXPECT_EQ(g_config, formats::DefaultConfig());
}

TEST_F(SettingsTest, ShortFilesAreRefused) {
    const formats::ConfigImage image = formats::EncodeConfig(formats::DefaultConfig());
    // A record takes 68 bytes; an empty file and one that is a single byte short are both refused.
    const std::vector<std::string> cases = {"", std::string(image.begin(), image.begin() + 67)};
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        WriteBytes("config.bin", cases[i]);
        messages_.clear();
        g_config = {};
        EXPECT_EQ(LoadConfig(), 0);
        EXPECT_EQ(messages_.texts(), std::vector<std::string>{kReadFailed});
        // The 67 bytes that were there must not reach g_config as half a record.
        EXPECT_EQ(g_config, formats::ConfigRecord{});
    }
}

TEST_F(SettingsTest, KeyMapTakesTheCodesUnchanged) {
    formats::ConfigRecord r = formats::DefaultConfig();
    r.keyUp = 255;    // no key the settings program offers
    r.keyDown = 256;  // none the key state has either
    r.keyB = 65535;
    r.keyC = 57;
    r.joyA = 7;
    r.joyD = 40;
    WriteConfig(r);
    ASSERT_EQ(LoadConfig(), 1);
    EXPECT_EQ(g_config, r);
    // The order is up, down, left, right, A, B, C, D. Left, right, A and D keep their defaults,
    // and codes too large for a key are neither cut to 8 bits nor replaced.
    EXPECT_EQ(KeyMap.keys, (std::array<uint32_t, 8>{255, 256, 203, 205, 44, 65535, 57, 47}));
    EXPECT_EQ(KeyMap.buttons, (std::array<uint32_t, 4>{7, 1, 2, 40}));
    EXPECT_TRUE(messages_.texts().empty());
}

TEST_F(SettingsTest, DrawingEverySecondFrameClearsTheDisplaySyncAndTheSaveKeepsIt) {
    formats::ConfigRecord r = formats::DefaultConfig();
    r.waitVSync = 1;
    r.halfFrameDraw = 1;
    r.windowed = 1;
    WriteConfig(r);
    ASSERT_EQ(LoadConfig(), 1);
    EXPECT_EQ(g_config.waitVSync, 0);
    EXPECT_EQ(g_screenSettings.waitVSync, 0);
    EXPECT_EQ(g_screenSettings.windowed, 1);
    // Loading changes only the copies in memory. The file keeps its 1 until the save below writes
    // the cleared value.
    EXPECT_EQ(StoredConfig().waitVSync, 1);
    ASSERT_EQ(SaveConfig(), 1);
    EXPECT_EQ(StoredConfig().waitVSync, 0);
    EXPECT_EQ(StoredConfig().halfFrameDraw, 1);
}

TEST_F(SettingsTest, NewGameFlag) {
    struct Case {
        const char* file;  // null: no file
        int32_t flag;
        uint8_t progress;
    };
    // Only the first line counts, and spaces before the number are skipped. A flag of 2 or more
    // lifts progress from 2 to 5, while 1, 0 and negative numbers leave it. For "abc" the flag
    // keeps its 9, which is above 1, so progress becomes 5; "1\n5" gives 1, and the second line is
    // ignored.
    const Case cases[] = {
        {nullptr, 1, 2}, {"2", 2, 5},   {"2\r\n", 2, 5}, {"7", 7, 5}, {"1", 1, 2},   {"0", 0, 2},
        {"  3\n", 3, 5}, {"-4", -4, 2}, {"abc", 9, 5},   {"", 9, 5},  {"\n2", 9, 5}, {"1\n5", 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file ? c.file : "(none)");
        formats::ConfigRecord r = formats::DefaultConfig();
        r.progress = 2;
        WriteConfig(r);
        // The file of the previous case would otherwise still be there for the case without one.
        fs::remove("system/new.flag");
        if (c.file) WriteBytes("system/new.flag", c.file);
        g_newFlag = 9;  // a line without a number leaves it as it was
        ASSERT_EQ(LoadConfig(), 1);
        EXPECT_EQ(g_newFlag, c.flag);
        EXPECT_EQ(g_config.progress, c.progress);
        // The raised progress becomes part of the stored record, not just of the running game.
        ASSERT_EQ(SaveConfig(), 1);
        EXPECT_EQ(StoredConfig().progress, c.progress);
    }
}

TEST_F(SettingsTest, ProfileWithoutTheGameSectionGivesTheDefaults) {
    WriteConfig(formats::DefaultConfig());
    WriteProfile("[OTHER]\r\nKEYVIEW=1\r\nPLAYSAVE_FRAME=5\r\n");
    // Set to other values first: a missing section must reset them to the defaults, not leave them
    // as they were.
    g_keyViewOn = 1;
    g_demoVer = g_noDMidi = 3;
    ASSERT_EQ(LoadConfig(), 1);
    EXPECT_EQ(g_playSaveFrame, 36000u);
    EXPECT_EQ(g_demoVer, 0u);
    EXPECT_EQ(g_noDMidi, 0u);
    EXPECT_EQ(g_keyViewOn, 0);
    EXPECT_EQ(g_authorName, "");
}

TEST_F(SettingsTest, ProfileKeysAreRead) {
    WriteConfig(formats::DefaultConfig());
    WriteProfile(
        "[zekrin]\r\ndemover=2\r\nNODMIDI=1\r\nKEYVIEW=1\r\nPLAYSAVE_FRAME=7200\r\n"
        "[PLAYSAVEFILE]\r\nNAME=abc\r\n");
    ASSERT_EQ(LoadConfig(), 1);
    EXPECT_EQ(g_demoVer, 2u);
    EXPECT_EQ(g_noDMidi, 1u);
    EXPECT_EQ(g_keyViewOn, 1);
    EXPECT_EQ(g_playSaveFrame, 7200u);
    EXPECT_EQ(g_authorName, "abc");
}

// The recording buffer holds 4 bytes a frame (16 for a ghost): the capacity
// stays within 1 .. 600 minutes so that its size never wraps.
TEST_F(SettingsTest, RecordingCapacityIsBounded) {
    // The limits are counted in frames: 600 * 60 * 60 = 2160000 at 60 a second, and at least a
    // single frame. 1073741825 is 2^30 + 1, and times 4 bytes it would wrap to 4 in 32 bits. A
    // negative number goes to the lower limit, not to the upper one as a huge unsigned value
    // would, and an empty value counts as absent.
    const std::pair<const char*, uint32_t> cases[] = {
        {"36000", 36000},
        {"1", 1},
        {"0", 1},
        {"-5", 1},
        {"2160000", 2160000},
        {"2160001", 2160000},
        {"1073741825", 2160000},
        {"", 36000},
    };
    WriteConfig(formats::DefaultConfig());
    for (const auto& [value, frames] : cases) {
        SCOPED_TRACE(value);
        WriteProfile(std::string("[ZEKRIN]\r\nPLAYSAVE_FRAME=") + value + "\r\n");
        ASSERT_EQ(LoadConfig(), 1);
        EXPECT_EQ(g_playSaveFrame, frames);
    }
}

TEST_F(SettingsTest, SaveNeverCreatesTheFile) {
    EXPECT_EQ(SaveConfig(), 0);
    EXPECT_EQ(messages_.texts(), std::vector<std::string>{"config.binを開くのに失敗"});
    EXPECT_FALSE(fs::exists("config.bin"));
}

TEST_F(SettingsTest, SaveWritesTheRecordOverTheStartOfTheFile) {
    const formats::ConfigImage image = formats::EncodeConfig(formats::DefaultConfig());
    // Four extra bytes after the 68 of the record show whether the save cuts the file off.
    WriteBytes("config.bin", std::string(image.begin(), image.end()) + "tail");
    ASSERT_EQ(LoadConfig(), 1);
    g_config.techLearned[3] = 1;
    ASSERT_EQ(SaveConfig(), 1);
    std::vector<uint8_t> bytes = ReadBytes("config.bin");
    ASSERT_EQ(bytes.size(), 72u);
    // The learned techniques start at byte 36 of the record, so entry 3 is byte 39.
    EXPECT_EQ(bytes[36 + 3], 1);
    EXPECT_EQ(std::string(bytes.begin() + 68, bytes.end()), "tail");
}

TEST_F(SettingsTest, KeyViewIsWrittenToTheProfile) {
    WriteProfile("[ZEKRIN]\r\nGHOST_ON=1\r\nKEYVIEW=0\r\n");
    g_keyViewOn = 1;
    SaveKeyView();
    // The default of -1 is neither of the values written, so a key that got lost would not pass
    // for a stored one.
    EXPECT_EQ(platform::GetProfileInt("ZEKRIN", "KEYVIEW", -1, "zekrin.ini"), 1);
    // Writing one key must keep the others of its section.
    EXPECT_EQ(platform::GetProfileInt("ZEKRIN", "GHOST_ON", -1, "zekrin.ini"), 1);
}

TEST_F(SettingsTest, AProfileThatCannotBeReadIsKeptAndTheFailureLogged) {
    // A link to itself: it is there, but no read gets through it.
    ASSERT_EQ(::symlink("zekrin.ini", "zekrin.ini"), 0);
    g_keyViewOn = 1;
    SaveKeyView();
    std::error_code ec;
    // Asks about the link itself without following it. A save that took the unreadable profile for
    // an empty one could have put a new file in its place.
    EXPECT_TRUE(std::filesystem::is_symlink("zekrin.ini", ec));
    const std::vector<uint8_t> log = ReadBytes("error.txt");
    const std::string text(log.begin(), log.end());
    const std::string tail = "/zekrin.iniの書き込みに失敗";
    EXPECT_EQ(text.rfind("Error:", 0), 0u) << text;
    // The logged reason must be that of the failed access; "Success" would mean the error code was
    // lost before it was written.
    EXPECT_EQ(text.find("Error:Success"), std::string::npos) << text;
    EXPECT_NE(text.find(tail), std::string::npos) << text;
}

}  // namespace
}  // namespace game_test

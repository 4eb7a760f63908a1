/*
 * Checks the 68-byte settings record in three stages: its encoding to bytes and back, access to
 * its fields through a table, and reading and writing the file on disk. The byte tests start from
 * one hand-written image of the default settings and change single places in it, so a field that
 * moves or spills into its neighbour makes the whole comparison fail. The file tests run in a
 * temporary folder and check the status as well as the record, because a file that is absent or
 * cannot be read still yields the defaults.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "formats/config_record.h"
#include "tests/platform/temp_dir.h"

using namespace formats;

namespace {

using Bytes = std::vector<uint8_t>;

// Turns the encoder's result into the vector type the expected bytes use, so that the two can be
// compared directly.
Bytes ToBytes(const ConfigImage& image) {
    return Bytes(image.begin(), image.end());
}

// The file the settings program writes for a fresh installation, byte by byte.
Bytes DefaultFile() {
    // Twelve 16-bit values, low byte first, fill bytes 0 to 23, and twelve single-byte settings
    // fill 24 to 35.
    Bytes b = {200, 0, 208, 0, 203, 0, 205, 0,  // cursor keys
               44,  0, 45,  0, 46,  0, 47,  0,  // Z X C V
               0,   0, 1,   0, 2,   0, 3,   0,  // buttons 0 1 2 3
               0,   1, 0,   1, 1,   0, 0,   1, 0, 1, 0, 0};
    // The remaining 32 bytes, from 36 on, are the technique flags, all 0.
    b.resize(68, 0);
    return b;
}

TEST(ConfigRecord, DefaultsAreTheFreshInstallationBytes) {
    EXPECT_EQ(ToBytes(EncodeConfig(DefaultConfig())), DefaultFile());
}

TEST(ConfigRecord, TableTilesTheRecord) {
    EXPECT_EQ(kConfigFields.size(), 25u);
    // The last field has one-byte elements, so its offset 36 plus its count 32 must land on the
    // record size.
    EXPECT_EQ(kConfigFields.back().offset + kConfigFields.back().count, 68);
}

// One change to the default record and the bytes it must produce at `offset`. The name also
// becomes part of the test's name.
struct FieldCase {
    const char* name;
    std::function<void(ConfigRecord&)> change;
    size_t offset;
    Bytes bytes;
};

class ChangedField : public ::testing::TestWithParam<FieldCase> {};

// Works in both directions: the changed record must encode to the default bytes with only these
// replaced, and those bytes must decode to the changed record.
TEST_P(ChangedField, LandsAtItsOffset) {
    const FieldCase& c = GetParam();
    ConfigRecord record = DefaultConfig();
    c.change(record);
    Bytes expected = DefaultFile();
    std::copy(c.bytes.begin(), c.bytes.end(), expected.begin() + c.offset);
    EXPECT_EQ(ToBytes(EncodeConfig(record)), expected);
    auto back = DecodeConfig(expected);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, record);
}

// The cases take the first and last elements of the flag array and fields of both widths; 0x1234
// shows the byte order, as 34 12. The names must be unique and free of punctuation, because the
// test framework builds test names from them.
INSTANTIATE_TEST_SUITE_P(
    Fields, ChangedField,
    ::testing::Values(
        FieldCase{"keyUp", [](ConfigRecord& r) { r.keyUp = 72; }, 0, {72, 0}},
        FieldCase{"keyRight", [](ConfigRecord& r) { r.keyRight = 0x1234; }, 6, {0x34, 0x12}},
        FieldCase{"keyD", [](ConfigRecord& r) { r.keyD = 25; }, 14, {25, 0}},
        FieldCase{"joyC", [](ConfigRecord& r) { r.joyC = 7; }, 20, {7, 0}},
        FieldCase{"waitVSync", [](ConfigRecord& r) { r.waitVSync = 1; }, 24, {1}},
        FieldCase{"bgmOn", [](ConfigRecord& r) { r.bgmOn = 0; }, 25, {0}},
        FieldCase{"progress", [](ConfigRecord& r) { r.progress = 5; }, 26, {5}},
        FieldCase{"seaLevel", [](ConfigRecord& r) { r.seaLevel = 2; }, 28, {2}},
        FieldCase{"windowed", [](ConfigRecord& r) { r.windowed = 1; }, 29, {1}},
        FieldCase{"halfFrameDraw", [](ConfigRecord& r) { r.halfFrameDraw = 1; }, 30, {1}},
        FieldCase{"showFps", [](ConfigRecord& r) { r.showFps = 1; }, 32, {1}},
        FieldCase{"askAfterMiss", [](ConfigRecord& r) { r.askAfterMiss = 1; }, 35, {1}},
        FieldCase{"techLearned0", [](ConfigRecord& r) { r.techLearned[0] = 1; }, 36, {1}},
        FieldCase{"techLearned31", [](ConfigRecord& r) { r.techLearned[31] = 1; }, 67, {1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ConfigRecord, DecodesEveryFieldFromItsBytes) {
    Bytes b(68);
    // Each byte holds its offset plus 1, so a value tells where it was read: the field at 14 gets
    // bytes 15 and 16, which is 0x100F. Flags come back as 25 or 36, so decoding does not reduce
    // them to 0 or 1.
    for (size_t i = 0; i < b.size(); ++i) b[i] = static_cast<uint8_t>(i + 1);
    auto record = DecodeConfig(b);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->keyUp, 0x0201);
    EXPECT_EQ(record->keyD, 0x100F);
    EXPECT_EQ(record->joyA, 0x1211);
    EXPECT_EQ(record->joyD, 0x1817);
    EXPECT_EQ(record->waitVSync, 25);
    EXPECT_EQ(record->askAfterMiss, 36);
    EXPECT_EQ(record->techLearned[0], 37);
    EXPECT_EQ(record->techLearned[31], 68);
    EXPECT_EQ(ToBytes(EncodeConfig(*record)), b);
}

TEST(ConfigRecord, GenericAccessFollowsTheTable) {
    ConfigRecord record = DefaultConfig();
    for (const ConfigField& f : kConfigFields) {
        for (int i = 0; i < f.count; ++i) {
            EXPECT_EQ(ConfigValue(record, f, i), f.defaultValue) << f.name;
        }
    }
    SetConfigValue(record, ConfigFieldNamed("keyLeft"), 75);
    // The value comes before the index here: element 4 is set to 1.
    SetConfigValue(record, ConfigFieldNamed("techLearned"), 1, 4);
    EXPECT_EQ(record.keyLeft, 75);
    EXPECT_EQ(record.techLearned[4], 1);
    EXPECT_EQ(ConfigValue(record, ConfigFieldNamed("techLearned"), 4), 1);
}

TEST(ConfigRecord, ShortInputIsRefusedAndLongerInputReadsItsStart) {
    Bytes b = DefaultFile();
    // One byte short is refused outright, with no partly filled record.
    EXPECT_FALSE(DecodeConfig(std::span(b).first(67)));
    EXPECT_FALSE(DecodeConfig({}));
    b.push_back(0xEE);
    auto record = DecodeConfig(b);
    ASSERT_TRUE(record);
    EXPECT_EQ(*record, DefaultConfig());
}

TEST(ConfigRecord, KeyMapOrder) {
    ConfigRecord r = DefaultConfig();
    // The order of the record's first twelve values: four directions, four keys, four buttons.
    // Code that uses the map by index depends on it.
    std::array<uint32_t, 12> expected{200, 208, 203, 205, 44, 45, 46, 47, 0, 1, 2, 3};
    EXPECT_EQ(KeyMapOf(r), expected);
}

class ConfigFile : public TempDirTest {};

TEST_F(ConfigFile, MissingFileGivesDefaults) {
    ConfigReadResult r = ReadConfigFile();
    // A missing file has its own status, so a caller can tell a first start from a damaged file.
    EXPECT_EQ(r.status, ConfigReadStatus::kMissing);
    EXPECT_EQ(r.record, DefaultConfig());
}

TEST_F(ConfigFile, WrittenFileReadsBack) {
    ConfigRecord record = DefaultConfig();
    record.keyA = 30;
    record.progress = 3;
    record.techLearned[7] = 1;
    ASSERT_TRUE(WriteConfigFile(record));
    EXPECT_EQ(std::filesystem::file_size("config.bin"), 68u);
    ConfigReadResult r = ReadConfigFile();
    EXPECT_EQ(r.status, ConfigReadStatus::kOk);
    EXPECT_EQ(r.record, record);
}

TEST_F(ConfigFile, ShortFileIsAReadFailure) {
    Bytes b = DefaultFile();
    // A non-default value within the 40 bytes that are kept: if the short file were partly
    // decoded, the record would differ from the defaults.
    b[25] = 0;
    WriteBytes("config.bin", std::string_view(reinterpret_cast<const char*>(b.data()), 40));
    ConfigReadResult r = ReadConfigFile();
    EXPECT_EQ(r.status, ConfigReadStatus::kReadFailed);
    EXPECT_EQ(r.record, DefaultConfig());
}

TEST_F(ConfigFile, UnreadableFileIsAReadFailure) {
    // A folder with the file's name cannot be read as a file, whatever the user's rights. Writing
    // must fail too and leave the folder in place.
    std::filesystem::create_directory("config.bin");
    EXPECT_EQ(ReadConfigFile().status, ConfigReadStatus::kReadFailed);
    EXPECT_FALSE(WriteConfigFile(DefaultConfig()));
    EXPECT_TRUE(std::filesystem::is_directory("config.bin"));
}

TEST_F(ConfigFile, NameIsFoundWhateverItsCase) {
    Bytes b = DefaultFile();
    // The windowed flag, set so that the record proves this file was read and not replaced by
    // defaults.
    b[29] = 1;
    WriteBytes("CONFIG.BIN", std::string_view(reinterpret_cast<const char*>(b.data()), b.size()));
    ConfigReadResult r = ReadConfigFile();
    EXPECT_EQ(r.status, ConfigReadStatus::kOk);
    EXPECT_EQ(r.record.windowed, 1);
    ASSERT_TRUE(WriteConfigFile(r.record));
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir_)) {
        names.push_back(entry.path().filename().string());
    }
    // Writing must reuse the existing name. A second file in lower case would leave two sets of
    // settings on a system that tells the cases apart.
    EXPECT_EQ(names, std::vector<std::string>{"CONFIG.BIN"});
}

}  // namespace

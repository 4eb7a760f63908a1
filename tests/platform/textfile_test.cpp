#include "platform/base/textfile.h"

#include <sys/stat.h>

#include <filesystem>

#include "tests/platform/temp_dir.h"

using namespace platform;

TEST(TextMode, ConvertsLikeAWindowsTextStream) {
    struct Case {
        std::string_view in, out;
    } cases[] = {
        {"a\r\nb", "a\nb"},
        {"a\rb", "a\rb"},        // a lone CR stays
        {"a\r\r\nb", "a\r\nb"},  // only the CR before LF goes
        {"ab\x1A"
         "cd",
         "ab"},  // 0x1A ends the text
        {"\r\n\r\n", "\n\n"},
        {"end\r", "end\r"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(TextModeFromBytes(c.in), c.out) << c.in;
}

class TextFileTest : public TempDirTest {};

TEST_F(TextFileTest, ReadsBytesAndText) {
    WriteBytes("t.txt", std::string("x\r\ny\x1Az", 6));
    auto bytes = ReadFileBytes("t.txt");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->size(), 6u);
    EXPECT_EQ(ReadTextFile("t.txt"), "x\ny");
    EXPECT_FALSE(ReadFileBytes("missing.txt"));
    std::filesystem::create_directory("folder");
    EXPECT_FALSE(ReadFileBytes("folder"));
}

TEST_F(TextFileTest, FindsANameInAnotherCase) {
    std::filesystem::create_directory("Data");
    WriteBytes("Data/File.BIN", "abc");
    auto bytes = ReadFileBytes("data\\file.bin");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->size(), 3u);
}

TEST_F(TextFileTest, WritesAtomically) {
    WriteBytes("save.bin", "old");
    const uint8_t data[] = {1, 2, 3, 4};
    ASSERT_TRUE(WriteFileAtomically("save.bin", data));
    EXPECT_EQ(ReadBytes("save.bin"), std::string("\x01\x02\x03\x04"));
    // Nothing is left beside it.
    int count = 0;
    for (auto& e : std::filesystem::directory_iterator(".")) count += e.is_regular_file();
    EXPECT_EQ(count, 1);
}

// The temporary file has one name beside the file: one that a crash left
// behind is replaced by the next save (and a link of that name is replaced,
// never followed).
TEST_F(TextFileTest, TheNextSaveReplacesALeftoverTemporaryFile) {
    WriteBytes("save.bin", "old");
    WriteBytes("save.bin.tmp", "half a save from a crash");
    WriteBytes("other.bin", "other");
    const uint8_t data[] = {7, 8};
    ASSERT_TRUE(WriteFileAtomically("save.bin", data));
    EXPECT_EQ(ReadBytes("save.bin"), std::string("\x07\x08"));
    EXPECT_FALSE(std::filesystem::exists("save.bin.tmp"));
    std::filesystem::create_symlink("other.bin", "save.bin.tmp");
    ASSERT_TRUE(WriteFileAtomically("save.bin", data));
    EXPECT_EQ(ReadBytes("other.bin"), "other");
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status("save.bin.tmp")));
}

TEST_F(TextFileTest, FailedWriteKeepsTheOldFile) {
    WriteBytes("save.bin", "old");
    const uint8_t data[] = {9};
    EXPECT_FALSE(WriteFileAtomically("no_such_folder/save.bin", data));
    // A folder in the way of the rename.
    std::filesystem::create_directory("taken");
    WriteBytes("taken/x", "x");
    EXPECT_FALSE(WriteFileAtomically("taken", data));
    EXPECT_EQ(ReadBytes("save.bin"), "old");
    EXPECT_EQ(ReadBytes("taken/x"), "x");
}

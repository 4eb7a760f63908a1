#include "platform/base/profile.h"

#include <unistd.h>

#include <filesystem>

#include "platform/base/encoding.h"
#include "tests/platform/temp_dir.h"

using namespace platform;

class ProfileTest : public TempDirTest {};

TEST(ProfileInt, ParsesLikeWindows) {
    struct Case {
        std::string_view text;
        int value;
    } cases[] = {
        {"12", 12},   {"-7", -7},    {"+5", 5},          {"12abc", 12},     {"abc", 0},
        {"0x1F", 31}, {"0X10z", 16}, {"-0x10", -16},     {"007", 7},        {"1 2", 1},
        {"-", 0},     {"0x", 0},     {"4294967295", -1}, {"4294967297", 1},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseProfileInt(c.text), c.value) << c.text;
}

TEST_F(ProfileTest, ReadsWithWindowsRules) {
    WriteBytes("z.ini",
               "top=1\r\n"
               "[ZEKRIN]\r\n"
               "SOUND=0\r\n"
               "  NoClip  =  1  \r\n"
               "empty=\r\n"
               "quoted=\"  a b  \"\r\n"
               "half=\"x\r\n"
               "novalue\r\n"
               "sound=9\r\n"
               "[ zekrin ]\n"
               "DEMOVER=3\n"
               "[Other]\r\n"
               "SOUND=5\r\n");
    struct Case {
        std::string_view section, key;
        int defaultValue, value;
    } ints[] = {
        {"zekrin", "sound", 1, 0},   // case-insensitive, first one wins
        {"ZEKRIN", "NOCLIP", 0, 1},  // trimmed key and value
        {"ZEKRIN", "empty", 7, 7},   // empty value: default
        {"ZEKRIN", "missing", -3, -3},
        {"ZEKRIN", "DEMOVER", 0, 0},  // a second section of the same name is not read
        {"other", "Sound", 1, 5},
        {"nosuch", "SOUND", 4, 4},
        {"ZEKRIN", "top", 2, 2},  // keys before any section belong to none
    };
    for (const Case& c : ints) {
        EXPECT_EQ(GetProfileInt(c.section, c.key, c.defaultValue, "z.ini"), c.value)
            << c.section << "/" << c.key;
    }
    EXPECT_EQ(GetProfileString("ZEKRIN", "quoted", "d", "z.ini"), "  a b  ");
    EXPECT_EQ(GetProfileString("ZEKRIN", "half", "d", "z.ini"), "\"x");
    EXPECT_EQ(GetProfileString("ZEKRIN", "empty", "d", "z.ini"), "");
    EXPECT_EQ(GetProfileString("ZEKRIN", "novalue", "d", "z.ini"), "");
    EXPECT_EQ(GetProfileString("ZEKRIN", "missing", "def  ", "z.ini"), "def");
}

TEST_F(ProfileTest, MissingFileGivesDefaults) {
    EXPECT_EQ(GetProfileInt("ZEKRIN", "SOUND", 1, "none.ini"), 1);
    EXPECT_EQ(GetProfileString("PLAYSAVEFILE", "NAME", "名無し", "none.ini"), "名無し");
}

TEST_F(ProfileTest, WritingCreatesFileAndSection) {
    ASSERT_TRUE(WriteProfileInt("ZEKRIN", "KEYVIEW", 1, "new.ini"));
    EXPECT_EQ(ReadBytes("new.ini"), "[ZEKRIN]\r\nKEYVIEW=1\r\n");
    ASSERT_TRUE(WriteProfileString("PLAYSAVEFILE", "NAME", "巫女", "new.ini"));
    EXPECT_EQ(ReadBytes("new.ini"),
              "[ZEKRIN]\r\nKEYVIEW=1\r\n[PLAYSAVEFILE]\r\nNAME=" + *Utf8ToSjis("巫女") + "\r\n");
    EXPECT_EQ(GetProfileString("playsavefile", "name", "", "new.ini"), "巫女");
}

TEST_F(ProfileTest, WritingKeepsTheRestOfTheFile) {
    // A comment, a Shift-JIS value that is no UTF-8, LF-only lines and blank lines.
    const std::string name = *Utf8ToSjis("表示");
    WriteBytes("keep.ini",
               "; settings\r\n"
               "[ZEKRIN]\r\n"
               "Sound = 1\r\n"
               "Title=" +
                   name +
                   "\r\n"
                   "\r\n"
                   "[OTHER]\n"
                   "a=1\n"
                   "\n"
                   "[LAST]\r\n"
                   "x=1");
    ASSERT_TRUE(WriteProfileInt("zekrin", "SOUND", 0, "keep.ini"));
    ASSERT_TRUE(WriteProfileInt("zekrin", "KEYVIEW", 1, "keep.ini"));
    ASSERT_TRUE(WriteProfileInt("other", "b", 2, "keep.ini"));
    ASSERT_TRUE(WriteProfileInt("last", "y", 3, "keep.ini"));
    EXPECT_EQ(ReadBytes("keep.ini"),
              "; settings\r\n"
              "[ZEKRIN]\r\n"
              "Sound=0\r\n"
              "Title=" +
                  name +
                  "\r\n"
                  "KEYVIEW=1\r\n"
                  "\r\n"
                  "[OTHER]\n"
                  "a=1\n"
                  "b=2\r\n"
                  "\n"
                  "[LAST]\r\n"
                  "x=1\r\n"
                  "y=3\r\n");
    EXPECT_EQ(GetProfileString("ZEKRIN", "TITLE", "", "keep.ini"), "表示");
}

TEST_F(ProfileTest, ValueWithoutShiftJisFormIsNotWritten) {
    WriteBytes("a.ini", "[A]\r\nk=1\r\n");
    EXPECT_FALSE(WriteProfileString("A", "k", "😀", "a.ini"));
    EXPECT_EQ(ReadBytes("a.ini"), "[A]\r\nk=1\r\n");
}

// A profile that is there but cannot be read is never replaced by one that
// holds only the key written: the user's settings stay where they were.
TEST_F(ProfileTest, AProfileThatCannotBeReadIsNotWrittenOver) {
    // A link that leads nowhere readable (it loops): opening it fails.
    std::filesystem::create_symlink("zekrin.ini", "zekrin.ini");
    EXPECT_FALSE(WriteProfileInt("ZEKRIN", "KEYVIEW", 1, "zekrin.ini"));
    EXPECT_TRUE(std::filesystem::is_symlink("zekrin.ini"));
    EXPECT_EQ(GetProfileInt("ZEKRIN", "KEYVIEW", 7, "zekrin.ini"), 7);  // read as empty
    std::filesystem::remove("zekrin.ini");
    // A file without read permission (only a user other than root is kept
    // out by that).
    WriteBytes("zekrin.ini", "[ZEKRIN]\r\nGHOST_ON=0\r\n");
    std::filesystem::permissions("zekrin.ini", std::filesystem::perms::owner_write);
    if (::geteuid() != 0) {
        EXPECT_FALSE(WriteProfileInt("ZEKRIN", "KEYVIEW", 1, "zekrin.ini"));
        std::filesystem::permissions("zekrin.ini", std::filesystem::perms::owner_all);
        EXPECT_EQ(ReadBytes("zekrin.ini"), "[ZEKRIN]\r\nGHOST_ON=0\r\n");
    }
    // A missing profile is created as before.
    std::filesystem::remove("zekrin.ini");
    EXPECT_TRUE(WriteProfileInt("ZEKRIN", "KEYVIEW", 1, "zekrin.ini"));
    EXPECT_EQ(ReadBytes("zekrin.ini"), "[ZEKRIN]\r\nKEYVIEW=1\r\n");
}

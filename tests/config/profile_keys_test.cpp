/*
 * Checks the settings kept in an INI file, from key defaults to the exact bytes written. Most
 * tests write a file, by raw bytes or through the write functions, and read it back through the
 * profile functions. The others try the pure rules: the Shift-JIS length of the author name and
 * the clamp on the recording length.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "formats/profile_keys.h"
#include "tests/platform/temp_dir.h"

using namespace formats;

namespace {

class ProfileKeys : public TempDirTest {
protected:
    // A relative path, so the file lands in the working folder of the moment.
    std::string ini_ = "zekrin.ini";
};

TEST_F(ProfileKeys, AbsentKeysGiveTheirDefaults) {
    struct Case {
        ProfileKey key;
        int value;
    };
    for (const Case& c :
         {Case{profile_keys::kGhostOn, 1}, Case{profile_keys::kPlaySaveFrame, 36000},
          Case{profile_keys::kKeyView, 0}, Case{profile_keys::kDemoVer, 0},
          Case{profile_keys::kNoDMidi, 0}, Case{profile_keys::kSound, 1},
          Case{profile_keys::kNoClip, 0}}) {
        EXPECT_EQ(ReadProfileInt(c.key, ini_), c.value) << c.key.key;
    }
    EXPECT_EQ(ReadProfileText(profile_keys::kName, ini_), "");
    // The seven integer keys above and kName make eight; a key added to kAll fails here until the
    // test is brought up to date.
    EXPECT_EQ(profile_keys::kAll.size(), 8u);
}

TEST_F(ProfileKeys, WrittenKeysReadBackFromTheirSections) {
    ASSERT_TRUE(WriteProfileInt(profile_keys::kGhostOn, 0, ini_));
    ASSERT_TRUE(WriteProfileInt(profile_keys::kPlaySaveFrame, 5400, ini_));
    ASSERT_TRUE(WriteProfileText(profile_keys::kName, "みこ", ini_));
    EXPECT_EQ(ReadProfileInt(profile_keys::kGhostOn, ini_), 0);
    EXPECT_EQ(ReadProfileInt(profile_keys::kPlaySaveFrame, ini_), 5400);
    EXPECT_EQ(ReadProfileText(profile_keys::kName, ini_), "みこ");
    // Pins the bytes: a section header comes before its first key, lines end in CR LF, and the
    // name is stored in Shift-JIS, 82 DD for み and 82 B1 for こ.
    EXPECT_EQ(ReadBytes(ini_),
              "[ZEKRIN]\r\nGHOST_ON=0\r\nPLAYSAVE_FRAME=5400\r\n"
              "[PLAYSAVEFILE]\r\nNAME=\x82\xdd\x82\xb1\r\n");
}

TEST_F(ProfileKeys, AuthorNameMustFitShiftJis) {
    std::string fits(255, 'a');
    EXPECT_TRUE(AuthorNameFits(fits));
    EXPECT_FALSE(AuthorNameFits(fits + "a"));
    // Length counts in Shift-JIS, not UTF-8: 127 of these take 381 bytes in UTF-8 and still fit,
    // while one more makes 256 and fails.
    std::string wide;
    for (int i = 0; i < 127; ++i) wide += "み";  // 254 bytes
    EXPECT_TRUE(AuthorNameFits(wide));
    EXPECT_FALSE(AuthorNameFits(wide + "み"));
    EXPECT_FALSE(AuthorNameFits("😀"));
    EXPECT_FALSE(WriteProfileText(profile_keys::kName, "😀", ini_));
    // A refused name must not leave even an empty file behind.
    EXPECT_FALSE(std::filesystem::exists(ini_));
}

TEST_F(ProfileKeys, LongStoredNameIsCutAtACharacter) {
    std::string stored = "[PLAYSAVEFILE]\r\nNAME=a";
    // Reading keeps 1 + 127 * 2 = 255 bytes, the same limit as for writing, and drops the other 73
    // characters.
    for (int i = 0; i < 200; ++i) stored += "\x82\xdd";  // 401 bytes
    stored += "\r\n";
    WriteBytes(ini_, stored);
    std::string expected = "a";
    for (int i = 0; i < 127; ++i) expected += "み";  // 255 bytes in Shift-JIS
    EXPECT_EQ(ReadProfileText(profile_keys::kName, ini_), expected);
}

TEST(PlaySaveFrame, IsClampedToTheRecordingRange) {
    struct Case {
        int in, out;
    };
    for (Case c : {Case{36000, 36000}, Case{1, 1}, Case{0, 1}, Case{-5, 1}, Case{INT_MIN, 1},
                   Case{2160000, 2160000}, Case{2160001, 2160000}, Case{INT_MAX, 2160000}}) {
        EXPECT_EQ(ClampPlaySaveFrame(c.in), c.out) << c.in;
    }
}

TEST_F(ProfileKeys, HandEditedCapacityIsClampedOnRead) {
    // Lower-case section and key names must match too.
    WriteBytes(ini_, "[zekrin]\r\nplaysave_frame=1073741825\r\n");
    EXPECT_EQ(ReadPlaySaveFrame(ini_), kMaxPlaySaveFrame);
    WriteBytes(ini_, "[ZEKRIN]\r\nPLAYSAVE_FRAME=-1\r\n");
    EXPECT_EQ(ReadPlaySaveFrame(ini_), 1);
    std::filesystem::remove(ini_);
    EXPECT_EQ(ReadPlaySaveFrame(ini_), 36000);
}

TEST_F(ProfileKeys, PathIsInTheCurrentFolder) {
    EXPECT_EQ(std::filesystem::path(ProfilePath()), std::filesystem::current_path() / "zekrin.ini");
}

}  // namespace

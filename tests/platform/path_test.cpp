/*
 * Checks how file names written in Windows style are matched to a file system that tells upper
 * from lower case. The fixture builds a small tree with mixed-case and Japanese names, which the
 * tests look up with other case and separators. Names found get the spelling on disk, and stored
 * names that are absolute or contain a ".." component give no value.
 */
#include "platform/base/path.h"

#include <filesystem>

#include "platform/base/encoding.h"
#include "tests/platform/temp_dir.h"

using namespace platform;

class PathTest : public TempDirTest {
protected:
    void SetUp() override {
        // The base class goes first: files created below by relative name are later found under
        // its dir_.
        TempDirTest::SetUp();
        std::filesystem::create_directories("Image/Miko");
        WriteBytes("Image/Miko/Miko_Walk01.IMG", "x");
        std::filesystem::create_directories("system/表示");
        WriteBytes("system/表示/ファイル.txt", "x");
    }
};

TEST_F(PathTest, StoredPathsBecomeSafeNames) {
    // A ".." component is refused even in "image\..", which would stay inside the data directory.
    struct Case {
        std::string_view stored;
        std::optional<std::string> expected;
    } cases[] = {
        {"image\\miko\\miko_walk01.img", "Image/Miko/Miko_Walk01.IMG"},
        {"IMAGE/MIKO/MIKO_WALK01.img", "Image/Miko/Miko_Walk01.IMG"},
        {"Image/Miko/Miko_Walk01.IMG", "Image/Miko/Miko_Walk01.IMG"},
        {"image\\miko\\new.img", "image/miko/new.img"},  // missing: as stored, with '/'
        {"system\\表示\\ファイル.TXT", "system/表示/ファイル.txt"},
        {"./image/miko/miko_walk01.img", "./Image/Miko/Miko_Walk01.IMG"},
        {"..\\secret.txt", std::nullopt},
        {"image/../../secret.txt", std::nullopt},
        {"image\\..", std::nullopt},
        {"/etc/passwd", std::nullopt},
        {"\\etc\\passwd", std::nullopt},
        {"C:\\windows\\win.ini", std::nullopt},
        {"c:secret", std::nullopt},
        {"a..b/c...", "a..b/c..."},  // dots inside names are fine
    };
    for (const Case& c : cases) EXPECT_EQ(ResolveDataPath(c.stored), c.expected) << c.stored;
}

TEST_F(PathTest, ShiftJisTrailByteIsNoSeparator) {
    // "表" is 0x95 0x5C: in Shift-JIS its second byte is the byte of '\'.
    std::string stored = "system\\" + *Utf8ToSjis("表示") + "\\" + *Utf8ToSjis("ファイル.txt");
    // Splitting the raw bytes at 0x5C would cut the first character in two, so separators must be
    // told from trail bytes.
    EXPECT_EQ(ResolveSjisDataPath(stored), "system/表示/ファイル.txt");
    EXPECT_FALSE(ResolveSjisDataPath("..\\" + *Utf8ToSjis("表示")));
}

TEST_F(PathTest, FileExistsIsExactButCaseInsensitive) {
    EXPECT_TRUE(FileExists("image/miko/miko_walk01.img"));
    EXPECT_TRUE(FileExists("image\\MIKO"));
    // Wildcards are not expanded, though a file matching this pattern exists.
    EXPECT_FALSE(FileExists("image/miko/*.img"));
    EXPECT_FALSE(FileExists("image/miko/miko_walk0?.img"));
    EXPECT_FALSE(FileExists("image/miko/miko_walk02.img"));
    EXPECT_FALSE(FileExists(""));
}

TEST_F(PathTest, ResolveExistingTakesAbsoluteNames) {
    std::string absolute = (dir_ / "image/miko/MIKO_WALK01.img").string();
    EXPECT_EQ(ResolveExisting(absolute), (dir_ / "Image/Miko/Miko_Walk01.IMG").string());
}

TEST(DirectoryOf, KeepsTheFinalSeparator) {
    EXPECT_EQ(DirectoryOf("a/b/c.img"), "a/b/");
    EXPECT_EQ(DirectoryOf("a\\b.img"), "a\\");
    // The last separator counts, whichever of the two kinds it is.
    EXPECT_EQ(DirectoryOf("a/b\\c.img"), "a/b\\");
    EXPECT_EQ(DirectoryOf("c.img"), "");
    EXPECT_EQ(DirectoryOf(""), "");
}

// The data set as a whole: deterministic, every file in the manifest and
// nothing outside it, settings kept on request.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "data/dataset.h"
#include "temp_folder.h"

namespace zkdata {
namespace {

namespace fs = std::filesystem;
using zkdata_test::ReadBytes;
using zkdata_test::TempFolder;
using zkdata_test::WriteBytes;

// Lists the regular files as sorted relative paths with forward slashes, the form asset paths
// have. Sorting is needed because a directory iterator promises no order, and the callers compare
// whole lists.
std::vector<std::string> FilesBelow(const fs::path& root) {
    std::vector<std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        if (e.is_regular_file()) out.push_back(fs::relative(e.path(), root).generic_string());
    }
    std::sort(out.begin(), out.end());
    return out;
}

TEST(DataSetTest, TwoRunsWriteTheSameBytes) {
    TempFolder a("run-a"), b("run-b");
    // An empty string means success. The set is built anew for each run, so a difference between
    // two builds shows up as well as one between two writes.
    ASSERT_EQ(WriteDataSet(BuildDataSet(), a.path()), "");
    ASSERT_EQ(WriteDataSet(BuildDataSet(), b.path()), "");
    const std::vector<std::string> files = FilesBelow(a.path());
    // The names must agree before the bytes are compared, or the loop would look for files that
    // the second folder lacks.
    ASSERT_EQ(files, FilesBelow(b.path()));
    for (const std::string& f : files) {
        EXPECT_EQ(ReadBytes(a.path() / f), ReadBytes(b.path() / f)) << f;
    }
}

TEST(DataSetTest, ManifestMatchesTheFolder) {
    TempFolder dir("manifest");
    const DataSet set = BuildDataSet();
    ASSERT_EQ(WriteDataSet(set, dir.path()), "");
    std::vector<std::string> listed;
    for (const Asset& a : set.assets()) {
        listed.push_back(a.path);
        EXPECT_FALSE(a.loader.empty()) << a.path;
        EXPECT_FALSE(a.why.empty()) << a.path;
        EXPECT_FALSE(a.bytes.empty()) << a.path;
        EXPECT_EQ(ReadBytes(dir.path() / a.path), a.bytes) << a.path;
    }
    std::sort(listed.begin(), listed.end());
    // Comparing whole sorted lists catches a file missing from the folder, a file nobody listed
    // and a path listed twice.
    EXPECT_EQ(FilesBelow(dir.path()), listed);
    const std::string text = ManifestText(set);
    // The two spaces and the bracket mark the end of the path, so a longer path that merely starts
    // the same does not count as a match.
    for (const Asset& a : set.assets()) EXPECT_NE(text.find(a.path + "  ("), std::string::npos);
}

TEST(DataSetTest, HoldsTheFilesOfTheStartUpAndTheLogo) {
    const DataSet set = BuildDataSet();
    std::vector<std::string> wanted = {"config.bin",
                                       "zekrin.ini",
                                       "system/palette/logo.act",
                                       "system/palette/default.act",
                                       "image/logo/vant.img",
                                       "image/logo/trelle.img",
                                       "image/logo/logo.img"};
    // One table for each of the seven translucency levels, 0 to 6, for both palettes.
    for (int n = 0; n < 7; ++n) {
        wanted.push_back("system/palette/default" + std::to_string(n) + ".img");
        wanted.push_back("system/palette/logo" + std::to_string(n) + ".img");
    }
    for (const std::string& w : wanted) EXPECT_NE(set.Find(w), nullptr) << w;
    EXPECT_TRUE(set.Find("config.bin")->settings);
    EXPECT_TRUE(set.Find("zekrin.ini")->settings);
    EXPECT_FALSE(set.Find("image/logo/logo.img")->settings);
}

TEST(DataSetTest, KeepsExistingSettingsOnlyWhenAsked) {
    TempFolder dir("keep");
    const DataSet set = BuildDataSet();
    // As long as a real config.bin, 68 bytes, but with other contents, so the test can tell whose
    // file is on disk.
    const std::vector<uint8_t> mine(68, 7);
    WriteBytes(dir.path() / "config.bin", mine);
    // The option protects only settings files that already exist; the absent zekrin.ini must still
    // be written.
    ASSERT_EQ(WriteDataSet(set, dir.path(), {.keepSettings = true}), "");
    EXPECT_EQ(ReadBytes(dir.path() / "config.bin"), mine);
    EXPECT_EQ(ReadBytes(dir.path() / "zekrin.ini"), set.Find("zekrin.ini")->bytes);  // was missing
    // Without the option the same file is overwritten with the generated one.
    ASSERT_EQ(WriteDataSet(set, dir.path()), "");
    EXPECT_EQ(ReadBytes(dir.path() / "config.bin"), set.Find("config.bin")->bytes);
}

TEST(DataSetTest, RefusesPathsOutsideTheFolderAndSecondCopies) {
    DataSet set;
    // Refused are empty and absolute paths, dot segments, backslashes, and empty segments in the
    // middle or at the end.
    for (const char* bad :
         {"", "/abs.img", "a/../b.img", "..", "a\\b.img", "a//b.img", "./a.img", "a/"}) {
        EXPECT_THROW(set.Add(bad, "x", "y", {1}), std::invalid_argument) << bad;
    }
    set.Add("a/b.img", "x", "y", {1});
    EXPECT_THROW(set.Add("a/b.img", "x", "y", {2}), std::invalid_argument);
    // Only the first good path is held, so neither the bad paths nor the duplicate left an entry
    // behind before throwing.
    EXPECT_EQ(set.assets().size(), 1u);
}

TEST(DataSetTest, FilesOfTheFormatWritersJoinOrStopTheGenerator) {
    DataSet set;
    // AddEncoded takes a format writer's result, which is either bytes or an error. Bytes become
    // an asset; an error throws, and nothing is added under that path.
    set.AddEncoded("system/a.sts", "x", "y", std::vector<uint8_t>{1, 2});
    ASSERT_NE(set.Find("system/a.sts"), nullptr);
    EXPECT_EQ(set.Find("system/a.sts")->bytes, (std::vector<uint8_t>{1, 2}));
    EXPECT_THROW(set.AddEncoded("system/b.sts", "x", "y", formats::FormatError::BadLength),
                 std::runtime_error);
    EXPECT_EQ(set.Find("system/b.sts"), nullptr);
}

TEST(DataSetTest, ReportsAFileThatCannotBeWritten) {
    TempFolder dir("blocked");
    WriteBytes(dir.path() / "a", {1});  // a file where a folder is needed
    DataSet set;
    // The path is valid in itself, so Add accepts it; the clash with the file named a appears only
    // when the folder is written.
    set.Add("a/b.bin", "x", "y", {1});
    EXPECT_NE(WriteDataSet(set, dir.path()), "");
}

}  // namespace
}  // namespace zkdata

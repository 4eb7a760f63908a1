// The readers of the title's lists, on files made by the tests: menu list
// files, the play-record scan, the technique titles, the user stages with
// their clear marks, and the folder walk under them.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "formats/play_record.h"
#include "formats/stage_file.h"
#include "formats/stage_set_file.h"
#include "game/title/menu_list.h"
#include "game/title/replay_list.h"
#include "game/title/scan_files.h"
#include "game/title/tech_list.h"
#include "game/title/user_stage_list.h"
#include "platform/base/encoding.h"
#include "tests/game_title/title_fixture.h"

namespace title_test {
namespace {

// The converter's result is dereferenced without a check, so the text must be valid UTF-8 whose
// characters exist in Shift-JIS.
std::string Sjis(std::string_view utf8) {
    return *platform::Utf8ToSjis(utf8);
}

// A play record of the plain form with no frames.
std::string Record(uint32_t code, std::string_view author, bool rpl2 = false) {
    formats::PlayRecord r;
    r.form = rpl2 ? formats::PlayRecordForm::Rpl2 : formats::PlayRecordForm::Plain;
    r.stageCode = code;
    r.author = std::string(author);
    // The two forms keep their data in different containers: an Rpl2 record gets two default
    // positions, a plain one gets three default frames.
    if (rpl2)
        r.positions.resize(2);
    else
        r.frames.resize(3);
    // The author goes in as UTF-8 and the scan tests expect the same UTF-8 back, so non-ASCII
    // names such as "古い" also exercise the conversion in both directions.
    const std::vector<uint8_t> bytes = *formats::WritePlayRecord(r);
    return {bytes.begin(), bytes.end()};
}

// Builds a complete stage file in memory with just the two texts and a 40 x 30 map size set. The
// tests either write the bytes out as they are or damage them at known offsets first.
std::string Stage(std::string_view name, std::string_view author) {
    formats::StageFile s;
    s.name = std::string(name);
    s.author = std::string(author);
    s.header.mapWidth = 40;
    s.header.mapHeight = 30;
    const std::vector<uint8_t> bytes = *formats::WriteStage(s);
    return {bytes.begin(), bytes.end()};
}

TEST(MenuListTest, ItemsAsTheFileGivesThem) {
    const std::string forty(40, 'x');
    const std::string kanji = Sjis("基本コース");  // 10 bytes
    // nullopt means that the whole file is refused, which is a different outcome from a list that
    // holds empty items.
    struct Case {
        const char* name;
        std::string file;
        std::optional<std::vector<std::string>> items;
    };
    // An item holds at most 31 bytes, and the rest of a longer line becomes the next item and uses
    // up one of the count: 40 characters give 31 and 9, so "End" is the third of 3. In the case of
    // 30 letters and a two-byte character, 30 + 2 = 32 is one too many, so the character moves on
    // whole. A lone lead byte before a line feed decodes to U+FFFD, and the line feed still ends
    // the item.
    const Case cases[] = {
        {"a count of 3 and a fourth line", "3\nStart\nReplay\nExit\nMore\n",
         std::vector<std::string>{"Start", "Replay", "Exit"}},
        {"CR LF line ends", "2\r\nStart\r\nExit\r\n", std::vector<std::string>{"Start", "Exit"}},
        {"a line of 40 characters is two items", "3\n" + forty + "\nEnd\n",
         std::vector<std::string>{std::string(31, 'x'), std::string(9, 'x'), "End"}},
        {"a missing line is an empty item", "3\nA\n", std::vector<std::string>{"A", "", ""}},
        {"Shift-JIS items", "1\n" + kanji + "\n", std::vector<std::string>{"基本コース"}},
        // 30 single bytes and a two-byte character: the character goes on whole.
        {"no character is cut", "2\n" + std::string(30, 'a') + kanji.substr(0, 2) + "\n",
         std::vector<std::string>{std::string(30, 'a'), "基"}},
        {"a lead byte before a line feed does not take it", "2\nA\x8d\nB\n",
         std::vector<std::string>{"A\uFFFD", "B"}},
        {"blanks and a sign before the count", "  +1\nA\n", std::vector<std::string>{"A"}},
        {"a count of 0", "0\nA\n", std::nullopt},
        {"a negative count", "-2\nA\n", std::nullopt},
        {"no count", "Start\nExit\n", std::nullopt},
        {"an empty file", "", std::nullopt},
        {"a count beyond any menu", "100000\n", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ParseMenuList(c.file), c.items);
    }
}

class ListsTest : public SceneTest {
protected:
    void SetUp() override {
        // The base must run first: it creates the test's own folder and makes it the current one.
        // The relative path removed below would otherwise name a folder wherever the test program
        // was started.
        SceneTest::SetUp();
        // With the sample left in place, the scans that compare the complete list of user stages
        // would find extra rows.
        fs::remove_all("user_stage");  // the data set's sample
    }
};

TEST_F(ListsTest, ReplayScanTakesEntriesSortedWithSubfoldersAuthorsAndCodes) {
    // The files are written out of name order and with unrelated codes, so the order expected
    // below can come only from the scan.
    WriteFile("playsave/playsave001.bin", Record(23, "abc"));
    WriteFile("playsave/Old/playsave000.bin", Record(85, "古い"));
    WriteFile("playsave/my run.bin", Record(11, "blank"));
    WriteFile("playsave/playsave000.bin", Record(10, "first", true));
    WriteFile("playsave/notes.txt", "not a record");
    WriteFile("playsave/cabin", Record(12, "no dot"));  // ends in "bin" all the same
    std::vector<ReplayEntry> list;
    ScanReplays("playsave", list);
    // Three parallel lists show that name, author and code stay together through the sort. By
    // plain byte value "Old/playsave000.bin" would come first, since 'O' is 0x4F and 'c' is 0x63;
    // without case it falls between "my run.bin" and "playsave000.bin".
    std::vector<std::string> names, authors;
    std::vector<uint32_t> codes;
    for (const ReplayEntry& e : list) {
        names.push_back(e.name);
        authors.push_back(e.author);
        codes.push_back(e.code);
    }
    // The Windows order: names compared without case.
    EXPECT_EQ(names, (std::vector<std::string>{"cabin", "my run.bin", "Old/playsave000.bin",
                                               "playsave000.bin", "playsave001.bin"}));
    EXPECT_EQ(authors, (std::vector<std::string>{"no dot", "blank", "古い", "first", "abc"}));
    EXPECT_EQ(codes, (std::vector<uint32_t>{12, 11, 85, 10, 23}));
    // notes.txt is passed over because of its ending, so it does not count as a damaged record and
    // brings up no box.
    EXPECT_TRUE(Messages().empty());
}

TEST_F(ListsTest, DamagedRecordsAreLeftOutAndTheListStopsAt1024) {
    // The explicit lengths here and below keep the NUL bytes; a string built from the bare literal
    // would end at the first one.
    WriteFile("playsave/a_short.bin", std::string("\x17\0\0\0", 4));
    // An author length beyond the file's end, and a data length beyond it.
    WriteFile("playsave/b_author.bin", std::string("\x17\0\0\0\0\0\0\0\xff\xff\xff\x7f", 12));
    // Bytes 4 to 7 give a data length of 0xFFFFFFF0 while the author length in bytes 8 to 11 is 0.
    // The file before has it the other way round, so each length is tested by itself.
    WriteFile("playsave/c_data.bin", std::string("\x17\0\0\0\xf0\xff\xff\xff\0\0\0\0", 12));
    WriteFile("playsave/d_good.bin", Record(23, "ok"));
    std::vector<ReplayEntry> list;
    ScanReplays("playsave", list);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].name, "d_good.bin");
    // A damaged file costs one message and its own entry. The scan then goes on, which is why the
    // good file, last by name, is still found.
    EXPECT_EQ(Messages(), (std::vector<std::string>{"playsave/a_short.binの読み込みに失敗",
                                                    "playsave/b_author.binの読み込みに失敗",
                                                    "playsave/c_data.binの読み込みに失敗"}));

    const std::string record = Record(10, "x");
    // The four-digit padding makes name order equal number order. With 1030 files and room for
    // 1024, r0000 to r1023 stay and the last six are dropped.
    for (int i = 0; i < 1030; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "many/r%04d.bin", i);
        WriteFile(name, record);
    }
    list.clear();
    ScanReplays("many", list);
    ASSERT_EQ(list.size(), kMaxReplays);
    EXPECT_EQ(list.back().name, "r1023.bin");
}

TEST_F(ListsTest, TheWalkFollowsNoLinkAndPassesOverLongNames) {
    WriteFile("root/a/one.stg", "");
    // The target is resolved from the link's own folder, root/a, so this link leads back to root
    // and would form a cycle if it were followed.
    fs::create_directory_symlink("..", "root/a/up");
    // The target is absolute because a relative "root" would be looked up inside root itself.
    fs::create_directory_symlink(fs::absolute("root"), "root/loop");
    fs::create_symlink(fs::absolute("root/a/one.stg"), "root/link.stg");
    // Each folder name stays within the usual 255-byte limit of a file system, so the files can be
    // created; it is the joined path that grows too long.
    const std::string deep = "root/" + std::string(120, 'd') + "/" + std::string(120, 'e');
    WriteFile(deep + "/" + std::string(20, 'f') + ".stg", "");  // 265 bytes below the root
    // The same 120-byte folder with a short file makes 120 + 1 + 9 = 130 bytes and must be found.
    // One long folder name is therefore no reason to skip what lies in it.
    WriteFile("root/" + std::string(120, 'd') + "/short.stg", "");
    std::vector<std::string> found;
    WalkFolder("root", "stg", [&](const std::string& relative) {
        found.push_back(relative);
        return true;
    });
    EXPECT_EQ(found, (std::vector<std::string>{"a/one.stg", std::string(120, 'd') + "/short.stg"}));
}

TEST_F(ListsTest, UserStagesWithTheirTitlesAuthorsAndClearMarks) {
    WriteFile("user_stage/pack/one.stg", Stage("一つ目", "作者A"));
    WriteFile("user_stage/pack/two.stg", Stage("二つ目", "作者B"));
    // The mark belongs to the folder and applies to every stage in it, so both stages of pack
    // expect 2. In the other folders "1\r\n" reads as 1 in spite of its line end, and both a
    // missing info.bin and the value 7 give 0.
    WriteFile("user_stage/pack/info.bin", "2");
    WriteFile("user_stage/cleared/s.stg", Stage("cleared", "b"));
    WriteFile("user_stage/cleared/info.bin", "1\r\n");
    WriteFile("user_stage/new/s.stg", Stage("new", "c"));
    WriteFile("user_stage/odd/s.stg", Stage("odd", "d"));
    WriteFile("user_stage/odd/info.bin", "7");
    const std::vector<UserStageEntry> list = ScanUserStages();
    struct Row {
        std::string path, title, author;
        int32_t mark;
    };
    const Row expected[] = {
        {"cleared/s.stg", "cleared", "b", 1},   {"new/s.stg", "new", "c", 0},
        {"odd/s.stg", "odd", "d", 0},           {"pack/one.stg", "一つ目", "作者A", 2},
        {"pack/two.stg", "二つ目", "作者B", 2},
    };
    // This has to be an assertion that stops the test, because the loop uses positions of the list
    // to index `expected` and would run past its end if the list were longer.
    ASSERT_EQ(list.size(), std::size(expected));
    for (size_t i = 0; i < list.size(); ++i) {
        SCOPED_TRACE(expected[i].path);
        EXPECT_EQ(list[i].path, expected[i].path);
        EXPECT_EQ(list[i].title, expected[i].title);
        EXPECT_EQ(list[i].author, expected[i].author);
        EXPECT_EQ(list[i].mark, expected[i].mark);
    }
    // The folder "new" has no info.bin and "odd" holds a value outside the known marks; neither
    // may bring up a message.
    EXPECT_TRUE(Messages().empty());
}

TEST_F(ListsTest, AStageHeaderThatCannotBeReadKeepsAnEmptyTitle) {
    std::string lengths = Stage("name", "author");
    // The name's length (offset 4) beyond a 256-byte buffer, then negative.
    std::string huge = lengths, negative = lengths;
    // Little-endian 0x1388 is 5000. The two upper bytes of the length are already zero, because
    // the real name is short.
    huge[4] = '\x88', huge[5] = '\x13';  // 5000
    // All four bytes set make the signed length -1, which a check for the upper limit alone would
    // let through.
    negative[4] = '\xff', negative[5] = '\xff', negative[6] = '\xff', negative[7] = '\xff';
    struct Case {
        const char* name;
        std::string file;
        std::string message;
    };
    // substr(4) keeps everything behind the four-byte magic, so the first two files differ from a
    // good one in nothing else. The old magic and an unknown one have separate messages, while bad
    // lengths and a short file share the general read failure.
    const Case cases[] = {
        {"a stage of the first game", "NSTG" + lengths.substr(4),
         "このファイルはバージョンが古いです（ステージファイル）"},
        {"another magic", "ABCD" + lengths.substr(4),
         "このファイル形式には対応していません（ステージファイル）"},
        {"a name length of 5000", huge, "ファイルの読み込みに失敗"},
        {"a negative name length", negative, "ファイルの読み込みに失敗"},
        {"a file shorter than its header", lengths.substr(0, 40), "ファイルの読み込みに失敗"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorded messages add up over the cases; without clearing them, the check for
        // exactly one message would fail from the second case on.
        boxes_.clear();
        WriteFile("bad.stg", c.file);
        // The entry is new for each case, so no text from an earlier one can affect the check for
        // empty fields.
        UserStageEntry entry;
        EXPECT_EQ(ReadUserStageInfo("bad.stg", entry), 0);
        EXPECT_EQ(entry.title, "");
        EXPECT_EQ(entry.author, "");
        EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
    }
    boxes_.clear();
    UserStageEntry entry;
    // A file that cannot be opened has a message of its own, apart from the one for a failed read.
    EXPECT_EQ(ReadUserStageInfo("missing.stg", entry), 0);
    EXPECT_EQ(Messages(), std::vector<std::string>{"ファイルのOPENに失敗"});
}

TEST_F(ListsTest, AUserStagesRecordsComeFromThePlaysaveOfItsFolder) {
    WriteFile("user_stage/pack/one.stg", Stage("one", "a"));
    WriteFile("user_stage/pack/playsave/playsave000.bin", Record(0xFFFFFFFF, "mine"));
    // This record has the same file name as the one in the stage's folder. If the game's own
    // folder were searched instead, the author would read "the game's own" and not "mine".
    WriteFile("playsave/playsave000.bin", Record(10, "the game's own"));
    const std::vector<UserStageEntry> stages = ScanUserStages();
    ASSERT_EQ(stages.size(), 1u);
    const std::vector<ReplayEntry> records = ListUserStageReplays(stages[0]);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].name, "playsave000.bin");
    EXPECT_EQ(records[0].author, "mine");
    // Relative paths throughout the program depend on the current folder, so the listing must
    // leave it as it found it.
    EXPECT_EQ(fs::current_path(), folder_);
}

TEST_F(ListsTest, TechniqueTitlesAndTheirExplanations) {
    formats::StageSetFile file;
    // Two titles end in a line feed and the last does not; all three are expected back without
    // one.
    for (const char* t : {"歩く\n", "走る\n", "跳ぶ"}) file.records.push_back(Sjis(t));
    ASSERT_TRUE(formats::SaveStageSetFile("system/tech/tech.sts", file));
    // Text files are numbered from 1 but the flags from 0, so tech2.txt sets hasText[1]. Removing
    // the files for 1 and 3 makes sure that the data set supplies neither; fs::remove does not
    // fail when there is nothing to remove.
    fs::remove("system/tech/tech1.txt");
    WriteFile("system/tech/tech2.txt", "script");
    fs::remove("system/tech/tech3.txt");
    const TechList list = LoadTechList("system/tech/tech.sts");
    EXPECT_EQ(list.titles, (std::vector<std::string>{"歩く", "走る", "跳ぶ"}));
    EXPECT_EQ(list.hasText, (std::vector<uint8_t>{0, 1, 0}));

    // A line length the writer never makes, and a file cut short.
    WriteFile("bad1.sts", std::string("STGS\1\0\0\0\xff\xff\xff\xff", 12));
    // The header promises two records, but the file ends after the single byte of the first.
    WriteFile("bad2.sts", std::string("STGS\2\0\0\0\1\0\0\0\x8c", 13));
    for (const char* bad : {"bad1.sts", "bad2.sts", "missing.sts"}) {
        SCOPED_TRACE(bad);
        boxes_.clear();
        EXPECT_TRUE(LoadTechList(bad).titles.empty());
        EXPECT_EQ(Messages().size(), 1u);
    }

    // More titles than learned flags: the first 32.
    formats::StageSetFile many;
    for (int i = 0; i < 40; ++i) many.records.push_back("t" + std::to_string(i) + "\n");
    ASSERT_TRUE(formats::SaveStageSetFile("many.sts", many));
    EXPECT_EQ(LoadTechList("many.sts").titles.size(), 32u);
}

TEST_F(ListsTest, AllTechMasteredCountsTheFirstLearnedFlags) {
    g_config.techLearned.fill(0);
    for (int i = 0; i < 28; ++i) g_config.techLearned[size_t(i)] = 1;
    struct Case {
        int n;
        bool all;
    };
    // A count of 0 is true because there is no flag to fail. A count of 29 fails at flag 28, which
    // is still 0, while -1 and 33 lie outside the 32 flags and must give false.
    for (const Case c : {Case{0, true}, Case{-1, false}, Case{1, true}, Case{28, true},
                         Case{29, false}, Case{32, false}, Case{33, false}}) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(AllTechMastered(c.n), c.all);
    }
    g_config.techLearned[27] = 2;  // only 1 counts as learned
    EXPECT_FALSE(AllTechMastered(28));
}

TEST(StageCodeTest, CodesMapBackToCourseStageAndLabels) {
    // Six titles make stage 5 the last with a label of its own: code 85 gives "t5" and code 86
    // gives an empty label.
    const std::vector<std::string> techs = {"t0", "t1", "t2", "t3", "t4", "t5"};
    struct Case {
        uint32_t code;
        int32_t progress;
        int32_t course, stage;
        std::string courseLabel, stageLabel;
    };
    // Up to 62 the tens are the course and the units the stage, counted from 0: 23 is course 2,
    // stage 3, shown as "ステージ4". From 80 on the course stays 8 and the stage is the code less 80,
    // so 119 gives 39; 120 still decodes to 40, but its course label is the one for an invalid
    // file. The two rows for 54 show that progress 5 reveals the name of course 5 and progress 4
    // does not, while the stage label is the same for both.
    const Case cases[] = {
        {0, 0, 0, 0, "バージョンが古いです", "ステージ1"},
        {10, 0, 1, 0, "基本コース", "ステージ1"},
        {23, 0, 2, 3, "上級コース", "ステージ4"},
        {54, 4, 5, 4, "このファイルは再生できません。", "ステージ5"},
        {54, 5, 5, 4, "ザルバコース改", "ステージ5"},
        {62, 5, 6, 2, "正しいファイルではありません", "ステージ3"},
        {85, 0, 8, 5, "プラクティス", "t5"},
        {86, 0, 8, 6, "プラクティス", ""},  // beyond the technique list: no title
        {119, 0, 8, 39, "プラクティス", ""},
        {120, 0, 8, 40, "正しいファイルではありません", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const ReplayTarget t = DecodeStageCode(c.code);
        EXPECT_EQ(t.courseNo, c.course);
        EXPECT_EQ(t.stageNo, c.stage);
        EXPECT_EQ(ReplayCourseLabel(c.code, c.progress), c.courseLabel);
        EXPECT_EQ(ReplayStageLabel(c.code, techs), c.stageLabel);
    }
}

}  // namespace
}  // namespace title_test

/*
 * Checks the stage set format by building the expected bytes by hand and comparing them with the
 * writer's. Text becomes a list of records in StageSetFromText, WriteStageSet turns these into a
 * magic, a count and length-prefixed inverted records, and ReadStageSet brings them back for
 * StageSetToText or StageSetEntries. Records keep their line feed, so the text can be rebuilt by
 * joining them, while entries drop it.
 */
#include "formats/stage_set_file.h"

#include <gtest/gtest.h>

#include "le_bytes.h"

using namespace formats;

namespace {

std::vector<uint8_t> Inverted(std::string_view s) {
    std::vector<uint8_t> out;
    // ~ works on int after promotion, so the outer cast keeps just the low byte: 's' is 0x73 and
    // gives 0x8C.
    for (char c : s) out.push_back(static_cast<uint8_t>(~static_cast<uint8_t>(c)));
    return out;
}

}  // namespace

TEST(StageSetFile, ThreeLinesWithACommentGiveTwoInvertedRecords) {
    auto set = StageSetFromText("stage/a.stg\n;c\nstage/b.stg\n");
    auto bytes = WriteStageSet(set);
    ASSERT_TRUE(bytes.ok());
    Le expected;
    expected.text("STGS")
        .u32(2)
        .u32(12)
        .append(Inverted("stage/a.stg\n"))
        .u32(12)
        .append(Inverted("stage/b.stg\n"));
    EXPECT_EQ(*bytes, expected.get());
    // 8 bytes of magic and count, then two records of 4 + 12 bytes: 8 + 32 = 40. Index 12 is the
    // first byte after the first length.
    EXPECT_EQ(bytes->size(), 40u);
    EXPECT_EQ((*bytes)[12], 0x8C);  // 's' inverted

    auto read = ReadStageSet(*bytes);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(StageSetToText(*read), "stage/a.stg\nstage/b.stg\n");
    EXPECT_EQ(StageSetEntries(*read), (std::vector<std::string>{"stage/a.stg", "stage/b.stg"}));
}

TEST(StageSetFile, LinesAreReadAsWindowsTextMode) {
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> records;
    };
    const Case cases[] = {
        {"CR LF", "a.stg\r\nb.stg\r\n", {"a.stg\n", "b.stg\n"}},
        {"last line without a break", "a.stg\nb.stg", {"a.stg\n", "b.stg"}},
        {"lone CR kept", "a\rb\n", {"a\rb\n"}},
        {"0x1A ends the text",
         "a.stg\n\x1a"
         "b.stg\n",
         {"a.stg\n"}},
        {"empty line", "\n", {"\n"}},
        {"empty text", "", {}},
        {"comment after CR LF", ";x\r\nb\r\n", {"b\n"}},
    };
    for (const Case& c : cases) EXPECT_EQ(StageSetFromText(c.text).records, c.records) << c.what;
}

TEST(StageSetFile, LongLinesAreSplitAt255BytesAndCommentsGoWhole) {
    const std::string line(300, 'x');
    auto set = StageSetFromText(line + "\n");
    ASSERT_EQ(set.records.size(), 2u);
    EXPECT_EQ(set.records[0], std::string(255, 'x'));
    EXPECT_EQ(set.records[1], std::string(45, 'x') + "\n");

    // Every piece of a long comment goes; a piece that merely begins with
    // ';' inside a path stays.
    EXPECT_TRUE(StageSetFromText(";" + line + "\n").records.empty());
    // The 255 p's fill the first record, so ';' opens the second; what makes a comment is the
    // start of a line, not the start of a record.
    auto semicolon = StageSetFromText(std::string(255, 'p') + ";rest\n");
    ASSERT_EQ(semicolon.records.size(), 2u);
    EXPECT_EQ(semicolon.records[1], ";rest\n");

    std::string text = "a\n;" + line + "\n" + line + "\nb";
    auto round = ReadStageSet(*WriteStageSet(StageSetFromText(text)));
    ASSERT_TRUE(round.ok());
    EXPECT_EQ(StageSetToText(*round), "a\n" + line + "\nb");
}

TEST(StageSetFile, EntriesEndAtTheLineFeedOrANul) {
    StageSetFile f;
    // The length 7 keeps the bytes after the NUL in the record, so the cut to "b.s" is made by
    // StageSetEntries. Of two line feeds only the last goes.
    f.records = {"a.stg\n", "", std::string("b.s\0tg\n", 7), "\x83\x5c.stg", "x\n\n"};
    EXPECT_EQ(StageSetEntries(f), (std::vector<std::string>{"a.stg", "", "b.s", "ソ.stg", "x\n"}));
}

TEST(StageSetFile, DamagedFilesAreRefused) {
    auto good = [] {
        Le b;
        b.text("STGS").u32(1).u32(3).append(Inverted("ab\n"));
        return b;
    };
    EXPECT_TRUE(ReadStageSet(good().get()).ok());

    Le magic;
    magic.text("STGX").u32(0);
    EXPECT_EQ(ReadStageSet(magic.get()).error(), FormatError::BadMagic);
    EXPECT_EQ(ReadStageSet(std::vector<uint8_t>{'S', 'T', 'G', 'S', 0}).error(),
              FormatError::Truncated);

    Le count;
    count.text("STGS").u32(0xFFFFFFFF).u32(0);
    EXPECT_EQ(ReadStageSet(count.get()).error(), FormatError::Truncated);

    Le longLine;
    // All 256 bytes are present, so only the limit of 255 can refuse the record.
    longLine.text("STGS").u32(1).u32(256).zeros(256);
    EXPECT_EQ(ReadStageSet(longLine.get()).error(), FormatError::BadLength);

    auto cut = good().get();
    // The good file is 15 bytes long. Below 4 bytes even the magic is incomplete, and that must
    // count as Truncated, not BadMagic.
    for (size_t n = 0; n < cut.size(); ++n)
        EXPECT_EQ(ReadStageSet(std::span(cut).first(n)).error(), FormatError::Truncated) << n;

    StageSetFile tooLong;
    tooLong.records = {std::string(256, 'a')};
    EXPECT_EQ(WriteStageSet(tooLong).error(), FormatError::BadLength);
}

TEST(StageSetFile, SavesAndLoads) {
    TempDir dir("sts");
    auto set = StageSetFromText("user/x.stg\r\n");
    ASSERT_TRUE(SaveStageSetFile(dir.file("s.sts"), set).ok());
    auto back = LoadStageSetFile(dir.file("s.sts"));
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(*back, set);
}

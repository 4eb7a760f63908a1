/*
 * Runs the converters on small files and compares the results byte by byte: a text list to a stage
 * set and back, and an old movement file to the current header. A converter returns 1 when it
 * wrote its result and 0 when it did not, and its messages are recorded. The drop functions take
 * several paths and go on after one they refuse.
 */
#include "editor/model/file_converters.h"

#include "editor/model/editor_state.h"
#include "platform/base/message.h"
#include "tests/platform/temp_dir.h"

namespace {

class ConverterTest : public TempDirTest {
protected:
    void SetUp() override {
        TempDirTest::SetUp();
        // The hooks are shared between tests, so whatever another test installed is cleared.
        Hooks() = {};
    }
    std::vector<std::string> Texts() const { return boxes.texts(); }
    platform::RecordingMessages boxes;
};

// Flipping every bit twice gives the text back, so one rule serves both directions.
std::string Inverted(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(~static_cast<uint8_t>(c));
    return out;
}

// Shifts fix the byte order whatever the machine: 300 becomes 2C 01 00 00.
std::string Le32(uint32_t v) {
    return {char(v & 0xff), char(v >> 8 & 0xff), char(v >> 16 & 0xff), char(v >> 24)};
}

TEST_F(ConverterTest, ATextListBecomesAStageSetWithoutItsComments) {
    WriteBytes("course.txt", "stage/a.stg\n;c\nstage/b.stg\n");
    EXPECT_EQ(TextToStageSet("course.txt"), 1);
    EXPECT_EQ(Texts(), std::vector<std::string>{"作成に成功しました"});
    std::string sts = ReadBytes("course.sts");
    // A tag, the number of lines, then a length and the inverted bytes for each line. A length
    // includes the line end, so "stage/a.stg" takes 12, and the whole is 4 + 4 + 2 x (4 + 12) = 40
    // bytes.
    EXPECT_EQ(sts, "STGS" + Le32(2) + Le32(12) + Inverted("stage/a.stg\n") + Le32(12) +
                       Inverted("stage/b.stg\n"));
    EXPECT_EQ(sts.size(), 40u);
    EXPECT_EQ(static_cast<uint8_t>(sts[12]), 0x8C);  // 's'

    // With the source removed, the text read below can only come from the conversion back.
    std::remove("course.txt");
    EXPECT_EQ(StageSetToText("course.sts"), 1);
    EXPECT_EQ(ReadBytes("course.txt"), "stage/a.stg\nstage/b.stg\n");
    EXPECT_EQ(Texts().back(), "復元に成功しました");
}

TEST_F(ConverterTest, WindowsLineEndsAndALastLineWithoutOne) {
    WriteBytes("win.txt", "stage/a.stg\r\nstage/b.stg");
    ASSERT_EQ(TextToStageSet("win.txt"), 1);
    // The carriage return is dropped, so the first length is 12 and not 13. The last line gains no
    // line end and stays at 11.
    EXPECT_EQ(ReadBytes("win.sts"), "STGS" + Le32(2) + Le32(12) + Inverted("stage/a.stg\n") +
                                        Le32(11) + Inverted("stage/b.stg"));
    ASSERT_EQ(StageSetToText("win.sts"), 1);
    EXPECT_EQ(ReadBytes("win.txt"), "stage/a.stg\nstage/b.stg");
}

TEST_F(ConverterTest, AMissingSourceLeavesTheOldListAlone) {
    WriteBytes("gone.sts", "STGS" + Le32(0));
    // The source must be read before the target is opened for writing, or the old list would be
    // emptied.
    EXPECT_EQ(TextToStageSet("gone.txt"), 0);
    EXPECT_EQ(Texts(), std::vector<std::string>{"ファイルの読み込みエラー"});
    EXPECT_EQ(ReadBytes("gone.sts"), "STGS" + Le32(0));
}

TEST_F(ConverterTest, AnOverlongRecordIsNotTurnedBack) {
    // All 300 bytes are present, so it is the length that gets refused, not a file cut short.
    WriteBytes("bad.sts", "STGS" + Le32(1) + Le32(300) + std::string(300, 'x'));
    WriteBytes("bad.txt", "keep");
    EXPECT_EQ(StageSetToText("bad.sts"), 0);
    EXPECT_EQ(ReadBytes("bad.txt"), "keep");
}

TEST_F(ConverterTest, DropsGoByTheLastThreeCharacters) {
    WriteBytes("a.txt", "x.stg\n");
    std::vector<std::string> dropped{"picture.bmp", "a.txt"};
    DropStageSetFiles(dropped);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"このファイルには対応していません。",
                                                 "作成に成功しました"}));
    // A header of 8, a length of 4 and the 6 bytes of the line.
    EXPECT_EQ(ReadBytes("a.sts").size(), 8u + 4 + 6);
}

TEST_F(ConverterTest, AnOldMovementFileGetsTheCurrentHeader) {
    // Two points, flags 1, 0, 1, 1.
    std::string old =
        Le32(2) + std::string("\1\0\1\1", 4) + Le32(10) + Le32(20) + Le32(11) + Le32(21);
    WriteBytes("log.mvf", old);
    EXPECT_EQ(ConvertMvfFile("log.mvf"), 1);
    // The header grows from 8 to 12 bytes. The first three flags are kept, the fourth is cleared
    // and four zero bytes follow.
    EXPECT_EQ(ReadBytes("log.mvf"), Le32(2) + std::string("\1\0\1\0\0\0\0\0", 8) + Le32(10) +
                                        Le32(20) + Le32(11) + Le32(21));
    EXPECT_TRUE(Texts().empty());
    // Dropped again it is already current and stays as it is.
    std::string current = ReadBytes("log.mvf");
    EXPECT_EQ(ConvertMvfFile("log.mvf"), 0);
    EXPECT_EQ(ReadBytes("log.mvf"), current);
    EXPECT_EQ(Texts(), std::vector<std::string>{"このファイルはすでに新しい形式です。"});
}

TEST_F(ConverterTest, MovementDropsRefuseOtherFilesAndGoOn) {
    // Even with no points, this 8-byte file must be recognized as old.
    WriteBytes("b.mvf", Le32(0) + std::string(4, '\0'));
    std::vector<std::string> dropped{"notes.txt", "b.mvf", "none.mvf"};
    DropMvfFiles(dropped);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"このファイルはmvfファイルではありません。",
                                                 "ファイルの読み込みエラー"}));
    EXPECT_EQ(ReadBytes("b.mvf").size(), 12u);
}

}  // namespace

// The editor's error report.
#include "editor/io/stg_error_log.h"
#include "editor_fixture.h"

namespace editor_test {
namespace {

using ErrorLogTest = EditorTest;

TEST_F(ErrorLogTest, AReportLogsTheTextAndTheSystemsTextThenShowsTheText) {
    // The second log line takes its text from errno, so it is set right before the call; ENOENT
    // gives "No such file or directory".
    errno = ENOENT;
    StgErrorBox("テスト");
    EXPECT_EQ(Log(), "Error:テスト\r\nError:No such file or directory\r\n");
    EXPECT_EQ(boxes.texts(), std::vector<std::string>{"テスト"});
}

TEST_F(ErrorLogTest, AReportWithACodeLogsTheCodeFirst) {
    StgErrorBoxCode(42, "ザルバ！ミルダ２の起動に失敗");
    EXPECT_EQ(Log(), "Error:code:42\r\nError:ザルバ！ミルダ２の起動に失敗\r\n");
    EXPECT_EQ(boxes.texts(), std::vector<std::string>{"ザルバ！ミルダ２の起動に失敗"});
}

TEST_F(ErrorLogTest, AfterAFatalDrawingErrorReportsAreOnlyLogged) {
    // With this flag set both report functions still write to the log but open no box; finding b
    // there shows that the second report was not cut off by the first.
    g_drawFailed = 1;
    StgErrorBox("a");
    StgErrorBoxCode(1, "b");
    EXPECT_TRUE(boxes.texts().empty());
    EXPECT_NE(Log().find("Error:b\r\n"), std::string::npos);
}

TEST_F(ErrorLogTest, ALogThatCannotBeOpenedSaysSoInABox) {
    // A folder that bears the log's name makes opening the file fail, so the call returns 0.
    fs::create_directories(Path("stg_error.txt"));
    EXPECT_EQ(WriteStgErrorLog("x"), 0);
    EXPECT_EQ(boxes.texts(), std::vector<std::string>{"error.txtの生成に失敗"});
}

TEST_F(ErrorLogTest, TheModelsReportsGoToTheLog) {
    SmallGrid(2, 2);
    // The two blocks fill rows 0 and 1 of column 0 in a grid of two rows, so a third object put
    // there finds no free row below.
    for (int i = 0; i < 2; ++i) Put(OBJ_STONE_BLOCK, 0, 8 * i);
    EditObject* extra = g_editMap.Adopt(NewEditObject(OBJ_STONE_BLOCK, 0, 0, 0));
    EXPECT_EQ(g_editMap.PutObject(0, 0, extra, true), 0);
    EXPECT_NE(Log().find("Error:縦に置けるオブジェクトの限界を超えています\r\n"),
              std::string::npos);
}

}  // namespace
}  // namespace editor_test

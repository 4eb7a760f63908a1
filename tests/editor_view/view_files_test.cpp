// The file menu: new from a template, open, save, save as, and test play
// with a launcher that records what it was asked to start.
#include "editor/model/stage_model.h"
#include "editor/view/file_commands.h"
#include "editor_fixture.h"
#include "formats/stage_file.h"

namespace editor_test {
namespace {

// The commands under test are the ones owned by the fixture's view, so they share its texts,
// options and global map with the checks.
class FileCommandsTest : public EditorTest {
protected:
    FileCommands& files() { return view->files; }

    // A stage file of the start folder with a layer, texts and a numbered enemy.
    void WriteStage(const std::string& name) {
        // The values differ from those of a new stage (width 100 against 1600, start 80, 16
        // against 0, 480), so a field that is copied or left out by mistake shows up in the
        // checks.
        formats::StageFile s;
        s.header.mapWidth = 100;
        s.header.mapHeight = 40;
        s.header.stageWidth = 90;
        s.header.startX = 80;
        s.header.startY = 16;
        s.header.autoScrollX = 1;
        s.header.autoSpeedX = 1.5;
        s.name = "テンプレート";
        s.music = "bgm\\a.mid";
        s.layers[2].image = "image\\bg\\a.img";
        s.layers[2].record.scrollFactorX = 0.5;
        formats::StageObject zombie;
        zombie.record.type = zombie.record.kind = OBJ_ZOMBIE;
        zombie.record.cellX = 4;
        zombie.record.cellY = 4;
        zombie.record.z = 120;
        zombie.record.numbered = 1;
        zombie.record.appearMethod = APPEAR_COORDINATE;
        s.objects.push_back(zombie);
        // The name may hold folders, as the template's does, and they must exist before the file
        // can be written.
        fs::create_directories(fs::path(Path(name)).parent_path());
        // A failed ASSERT leaves this helper but not the test that called it, so the caller's
        // later checks would still run.
        ASSERT_TRUE(formats::SaveStageFile(Path(name), s));
    }
};

// The template's name, music and layers arrive in the new stage. Its size, start, automatic
// scrolling and numbered enemy must not, so the map is back at 1600 x 90 with no objects and an
// empty number table.
TEST_F(FileCommandsTest, NewFromATemplateTakesOnlyItsTextsAndLayers) {
    WriteStage("system/tessaro/skeleton_kusa.stg");
    // Choice 1 leads to the template written above.
    files().chooseNewStage = [] { return std::optional<int>(1); };
    // An unchanged stage lets the command go on without a question about saving.
    g_modified = 0;
    files().OnFileNew();
    EXPECT_EQ(view->texts.name, "テンプレート");
    EXPECT_EQ(view->texts.music, "bgm\\a.mid");
    EXPECT_EQ(g_mainScene.layers[2].image, "image\\bg\\a.img");
    // The layers must reach the preview scene as well as the main one.
    EXPECT_EQ(g_previewScene.layers[2].scrollFactorX, 0.5);
    EXPECT_EQ(g_editMap.GetWidth(), 1600);
    EXPECT_EQ(g_editMap.GetHeight(), 90);
    EXPECT_EQ(ObjectCount(), 0);
    EXPECT_EQ(g_enemyNumberTable.Count(), 0);
    EXPECT_EQ(g_editMap.stageWidth, 1600);
    EXPECT_EQ(g_editMap.startX, 0);
    EXPECT_EQ(g_editMap.startY, 480);
    EXPECT_EQ(g_editMap.autoScrollX, 0);
    EXPECT_EQ(g_editMap.autoSpeedX, 0.0);
    EXPECT_EQ(g_modified, 0);
    EXPECT_EQ(files().documentPath(), "");
}

// One object stands for the work at risk. It must outlive Cancel and a Yes whose save does not
// happen, and be gone after No; g_modified stays 1 through the first two tries, so the question
// comes up each time.
TEST_F(FileCommandsTest, NewAsksAboutChangesAndStopsWhenTheSaveDoesNotHappen) {
    Put(OBJ_STONE_BLOCK, 0, 600);
    files().chooseNewStage = [] { return std::optional<int>(0); };
    g_modified = 1;
    ui.answers = {UiAnswer::Cancel};
    files().OnFileNew();
    EXPECT_EQ(ObjectCount(), 1);
    EXPECT_EQ(ui.icons.back(), UiIcon::Question);
    // Yes, but the save dialog is cancelled: the stage stays.
    ui.answers = {UiAnswer::Yes};
    files().OnFileNew();
    EXPECT_EQ(ObjectCount(), 1);
    // No: the stage goes.
    ui.answers = {UiAnswer::No};
    files().OnFileNew();
    EXPECT_EQ(ObjectCount(), 0);
    EXPECT_EQ(g_modified, 0);
}

// The files would lie in a subfolder, so the refusal goes by the file name and not by the full
// path.
TEST_F(FileCommandsTest, SaveAsRefusesTheNamesOfTheEditorsOwnFiles) {
    for (const char* name : {"$$$$$$tmp.stg", "$$$test.stg"}) {
        fs::create_directories(Path("sub"));
        ui.saveNames = {Path(std::string("sub/") + name)};
        // Cleared in each round, because the list is compared as a whole with one message.
        ui.asked.clear();
        files().OnFileSaveAs();
        EXPECT_EQ(ui.asked, std::vector<std::string>{
                                "この名前はシステムで使用しているので保存できません。\n別の名前に"
                                "してください。"});
        EXPECT_FALSE(fs::exists(Path(std::string("sub/") + name)));
    }
}

// A save that works sets the path, reports the recent file with its full path and the title with
// the bare name, and clears g_modified. A save that fails must leave path and flag as they were.
TEST_F(FileCommandsTest, SavingBindsTheDocumentAndAFailedSaveChangesNothing) {
    std::vector<std::string> recent, titles;
    files().recentFile = [&](const std::string& p) { recent.push_back(p); };
    files().titleChanged = [&](const std::string& t) { titles.push_back(t); };
    view->options.isSavingStageError = 0;
    g_modified = 1;
    ui.saveNames = {Path("mine.stg")};
    files().OnFileSave();  // no path yet: the save dialog
    EXPECT_EQ(files().documentPath(), Path("mine.stg"));
    EXPECT_EQ(recent, std::vector<std::string>{Path("mine.stg")});
    EXPECT_EQ(titles, std::vector<std::string>{"mine.stg"});
    EXPECT_EQ(g_modified, 0);
    // The same path again fails: the old file and the flags stay.
    const auto before = ReadBytes(Path("mine.stg"));
    // A folder takes the place of the file, so the path stays the same but writing to it fails.
    fs::remove(Path("mine.stg"));
    fs::create_directories(Path("mine.stg"));
    // Set again so that a flag cleared in spite of the failure would be noticed.
    g_modified = 1;
    files().OnFileSave();
    EXPECT_EQ(ui.asked.back(), "ファイルの保存に失敗しました。");
    EXPECT_EQ(g_modified, 1);
    EXPECT_EQ(files().documentPath(), Path("mine.stg"));
}

TEST_F(FileCommandsTest, OpeningAStageBindsItAndARefusedOneLeavesTheStageUntitled) {
    WriteStage("a.stg");
    // The name is given relative to the start folder, but the document is bound to the full path.
    ASSERT_TRUE(files().OpenStageByName("a.stg"));  // relative to the start folder
    EXPECT_EQ(files().documentPath(), Path("a.stg"));
    EXPECT_EQ(g_editMap.GetWidth(), 100);
    EXPECT_EQ(g_modified, 0);
    // A file with this signature gets the message about an old version, apart from the general one
    // for a file that is not there.
    WriteBytes(Path("old.stg"), std::vector<uint8_t>{'N', 'S', 'T', 'G', 0, 0});
    EXPECT_FALSE(files().OpenStageByName(Path("old.stg")));
    // The path of a.stg, opened before, must be gone. Otherwise the next plain save would write
    // over that file.
    EXPECT_EQ(files().documentPath(), "");
    EXPECT_EQ(ui.asked.back(), "このファイルはバージョンが古いので、開けません。");
    EXPECT_FALSE(files().OpenStageByName(Path("gone.stg")));
    EXPECT_EQ(ui.asked.back(), "ファイルの読み込みに失敗しました。");
    EXPECT_EQ(files().documentPath(), "");
}

TEST_F(FileCommandsTest, TestPlayStartsTheGameWhereTheFrameStands) {
    files().gameProgram = "/opt/game/zekrin2";
    g_editMap.startX = 8;
    g_editMap.startY = 24;
    SmallGrid(400, 100);
    view->SetClientSize(640, 480);
    // 400 x 100 cells are 3200 x 800 pixels, so a view of 640 x 480 can scroll to 2560, 320 and
    // this position is kept as given.
    view->ScrollTo(800, 240);
    g_screenFrame = {40, 16};
    // Set again after the grid and the scrolling, so the checks after the test play compare with
    // known values.
    g_editMap.startX = 8;
    g_editMap.startY = 24;
    g_modified = 0;
    files().OnTestPlay();
    auto file = formats::LoadStageFile(Path("$$$test.stg"));
    ASSERT_TRUE(file);
    // The start in the file is the scroll position plus the frame: 800 + 40 = 840 and 240 + 16 =
    // 256.
    EXPECT_EQ(file->header.startX, 840);
    EXPECT_EQ(file->header.startY, 256);
    // The moved start goes to the test file alone; the stage in the editor keeps its own start and
    // stays unmodified.
    EXPECT_EQ(g_editMap.startX, 8);
    EXPECT_EQ(g_editMap.startY, 24);
    EXPECT_EQ(g_modified, 0);
    ASSERT_EQ(ui.started.size(), 1u);
    EXPECT_EQ(ui.started[0].program, "/opt/game/zekrin2");
    // The stage is passed as a bare name, which the game can find because it is started in the
    // start folder.
    EXPECT_EQ(ui.started[0].arguments, (std::vector<std::string>{"-t", "$$$test.stg"}));
    EXPECT_EQ(ui.started[0].folder, g_startFolder);
    EXPECT_TRUE(ui.asked.empty());  // no pre-save checks (4 ribbons short)

    // With this option the file carries the stage's own start, 8, 24, wherever the view stands.
    view->options.isTestplayAlwaysFirst = 1;
    files().OnTestPlay();
    file = formats::LoadStageFile(Path("$$$test.stg"));
    ASSERT_TRUE(file);
    EXPECT_EQ(file->header.startX, 8);
    EXPECT_EQ(file->header.startY, 24);
}

TEST_F(FileCommandsTest, TestPlayNeedsItsStageAndReportsAGameThatDoesNotStart) {
    // A folder with the name of the test file makes the save fail, and then no game may be
    // started, as it would play an old stage or none.
    fs::create_directories(Path("$$$test.stg"));  // the stage cannot be written
    files().OnTestPlay();
    EXPECT_TRUE(ui.started.empty());
    fs::remove(Path("$$$test.stg"));
    ui.startFails = true;
    // The failed save before may have left messages, and the list is compared as a whole below.
    boxes.clear();
    files().OnTestPlay();
    // The launcher records the attempt even when it reports failure, so this shows that the start
    // was tried once.
    ASSERT_EQ(ui.started.size(), 1u);
    EXPECT_EQ(boxes.texts(), std::vector<std::string>{"ザルバ！ミルダ２の起動に失敗"});
    EXPECT_NE(Log().find("Error:code:2\r\nError:ザルバ！ミルダ２の起動に失敗\r\n"),
              std::string::npos);
}

TEST_F(FileCommandsTest, AnImportedStageAsksFirstAndBelongsToNoFile) {
    WriteStage("a.stg");
    ASSERT_TRUE(files().OpenStageByName(Path("a.stg")));
    g_modified = 1;
    ui.openNames = {Path("a.stg")};
    // Cancel at the question about changes must leave the open stage in place, which its width of
    // 100 shows.
    ui.answers = {UiAnswer::Cancel};
    files().OnImportFirst();
    EXPECT_EQ(g_editMap.GetWidth(), 100);  // nothing happened
    ui.openNames = {Path("a.stg")};
    // No gets past the question about changes; Ok stands ready for the next one.
    ui.answers = {UiAnswer::No, UiAnswer::Ok};
    files().OnImportFirst();  // an "STG2" file: refused, the stage is empty
    // The import has already dropped the old stage when the file is refused, so the path must be
    // empty too, or a save would put the empty stage into a.stg.
    EXPECT_EQ(files().documentPath(), "");
    EXPECT_EQ(g_modified, 1);
    EXPECT_EQ(ObjectCount(), 0);
}

}  // namespace
}  // namespace editor_test

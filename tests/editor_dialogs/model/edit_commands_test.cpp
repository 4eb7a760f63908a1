/*
 * Exercises the clipboard, deletion with undo, the recent file list and the replacing of movement
 * file names. The clipboard tests work through the global selection: copying reads it, and pasting
 * replaces it with the new objects. A paste or a deletion is taken back by one undo, however many
 * objects it touched. The recent file tests need no editor model, while the others start from a
 * small grid.
 */
#include <filesystem>

#include "editor/model/move_pat_replace.h"
#include "editor/model/move_pat_session.h"
#include "editor/model/object_clipboard.h"
#include "editor/model/recent_files.h"
#include "editor/model/undo_queue.h"
#include "platform/base/profile.h"
#include "tests/editor_model/model_fixture.h"
#include "world/objects/object_types.h"

namespace {

class ClipboardTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        // The grid is counted in cells and Put in pixels, 8 to a cell, so the pastes below stay
        // inside it.
        SmallGrid(100, 60);
    }
    UndoQueue undo;
    ObjectClipboard clipboard;
};

TEST_F(ClipboardTest, PastesLandWhereTheSourcesWereOnTheScreenStepByStep) {
    EditObject* a = Put(OBJ_STONE_BLOCK, 80, 80);
    EditObject* b = Put(OBJ_STONE_BLOCK, 120, 96);
    g_selection.Set({a, b});
    clipboard.Copy();
    EXPECT_EQ(clipboard.Count(), 2);
    // Had the clipboard kept stage positions, the paste would land at 90 instead of 250.
    g_editMap.scrollX = 160;  // the view scrolls on
    clipboard.Paste(undo);
    ASSERT_EQ(g_selection.Count(), 2);
    // View (80, 80) + 10, snapped: stage (160 + 90, 90) is cell (31, 11).
    EXPECT_EQ(g_selection.At(0)->cellX, 31);
    EXPECT_EQ(g_selection.At(0)->cellY, 11);
    EXPECT_EQ(g_selection.At(0)->offsetX, 0);
    // The second object gets the same shift: stage (160 + 130, 106) is cell (36, 13).
    EXPECT_EQ(g_selection.At(1)->cellX, 36);
    EXPECT_EQ(g_selection.At(1)->cellY, 13);
    // The next paste shifts by 20: stage (260, 100) is 32.5 by 12.5 cells, and snapping drops the
    // fraction.
    clipboard.Paste(undo);
    EXPECT_EQ(g_selection.At(0)->cellX, 32);  // 80 + 20
    EXPECT_EQ(g_selection.At(0)->cellY, 12);
    EXPECT_EQ(ObjectCount(), 6);
    EXPECT_EQ(undo.ReturnNum(), 2);
    // One undo removes both objects of the last paste, so 6 becomes 4.
    undo.Undo();
    EXPECT_EQ(ObjectCount(), 4);
}

TEST_F(ClipboardTest, PopupPastePutsTheFirstObjectAtTheClick) {
    EditObject* a = Put(OBJ_STONE_BLOCK, 80, 80);
    EditObject* b = Put(OBJ_STONE_BLOCK, 120, 96);
    g_selection.Set({a, b});
    clipboard.Copy();
    // With a click point there is no shift of 10. The second object keeps its distance of (40, 16)
    // from the first.
    clipboard.Paste(undo, EditPoint{400, 200});
    EXPECT_EQ(g_selection.At(0)->StageX(), 400);
    EXPECT_EQ(g_selection.At(0)->StageY(), 200);
    EXPECT_EQ(g_selection.At(1)->StageX(), 440);
    EXPECT_EQ(g_selection.At(1)->StageY(), 216);
}

TEST_F(ClipboardTest, PasteOntoTakenCellsGoesDownTheColumn) {
    EditObject* a = Put(OBJ_STONE_BLOCK, 80, 80);
    g_selection.Set({a});
    clipboard.Copy();
    // The paste would go to (90, 90), which is cell (11, 11), the one this block takes. It moves
    // down to row 12.
    Put(OBJ_STONE_BLOCK, 88, 88);  // where the first paste goes
    clipboard.Paste(undo);
    EXPECT_EQ(g_selection.At(0)->cellX, 11);
    EXPECT_EQ(g_selection.At(0)->cellY, 12);
}

TEST_F(ClipboardTest, DeleteAndUndoBringBackTheEnemiesAndTheirNumbers) {
    EditObject* e1 = Enemy(5, 10);
    EditObject* e2 = Enemy(8, 10);
    g_enemyNumberTable.Insert(e1, false);
    g_enemyNumberTable.Insert(e2, false);
    g_enemyNumberTable.Renumber();
    EditObject* stone = Put(OBJ_STONE_BLOCK, 8, 8);
    // One enemy and one plain object go together, so the enemy table must lose one entry, not two.
    g_selection.Set({e1, stone});
    DeleteSelection(undo);
    EXPECT_EQ(ObjectCount(), 1);
    EXPECT_TRUE(g_selection.Empty());
    EXPECT_EQ(g_enemyNumberTable.Count(), 1);
    undo.Undo();
    EXPECT_EQ(ObjectCount(), 3);
    EXPECT_EQ(g_enemyNumberTable.Count(), 2);
    // After renumbering, the first entry is the restored enemy at column 5, ahead of the one at
    // column 8 that was never deleted.
    g_enemyNumberTable.Renumber();
    EXPECT_EQ(g_enemyNumberTable.Get(0)->cellX, 5);
}

TEST_F(ClipboardTest, CutCopiesThenDeletes) {
    EditObject* a = Put(OBJ_N_COIN, 80, 80);
    g_selection.Set({a});
    clipboard.Cut(undo);
    EXPECT_EQ(ObjectCount(), 0);
    EXPECT_EQ(clipboard.Count(), 1);
    // The source is gone from the map by now, so the paste must work from what the clipboard holds
    // itself.
    clipboard.Paste(undo);
    EXPECT_EQ(ObjectCount(), 1);
    EXPECT_EQ(g_selection.First()->kind, OBJ_N_COIN);
}

TEST_F(ClipboardTest, NothingWhileRecording) {
    EditObject* log = Put(OBJ_MOVING_LOG, 80, 80);
    log->movePath = "mvf/x.mvf";
    g_selection.Set({log});
    // AskSpeed agrees and supplies a speed, which lets OnRecord start. The other two questions are
    // declined.
    struct Ui : MovePatUi {
        void Message(std::string_view t) override { said.emplace_back(t); }
        bool AskSpeed(MovePatSpeedValues& v) override {
            v.speed = 1;
            return true;
        }
        bool AskChange(MovePatChangeValues&) override { return false; }
        bool AskTrackInterval(TrackIntervalValues&) override { return false; }
        void SetSaving(bool) override {}
        void SetStatus(std::string_view) override {}
        void SetCurrentFrame(int32_t) override {}
        void Redraw() override {}
        std::vector<std::string> said;
    } ui;
    g_movePat.SetUi(&ui);
    g_movePat.OnRecord();
    ASSERT_TRUE(g_movePat.Recording());
    DeleteSelection(undo);
    clipboard.Copy();
    clipboard.Cut(undo);
    EXPECT_EQ(UndoCommand(undo), 0);
    EXPECT_EQ(ObjectCount(), 1);
    // Four calls give four refusals: delete, copy, cut and undo. Cut reports once, although it
    // copies and deletes.
    EXPECT_EQ(ui.said, std::vector<std::string>(4, kRecordingRefusal));
    // g_movePat outlives this test but ui is a local, so the recording ends and the pointer is
    // cleared before ui is destroyed.
    g_movePat.EndForReset();
    g_movePat.SetUi(nullptr);
}

class RecentFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ini = (std::filesystem::temp_directory_path() /
               ("recent_" + std::to_string(::getpid()) + ".ini"))
                  .string();
        // Removing the profile beforehand as well keeps a file left by an earlier run from being
        // read.
        std::filesystem::remove(ini);
    }
    void TearDown() override { std::filesystem::remove(ini); }
    std::string ini;
};

TEST_F(RecentFilesTest, OpeningTheSameFileTwiceKeepsOneEntry) {
    RecentFiles r;
    r.Add("/game/stage/a.stg", "/game");
    // Adding the file that is already the newest changes nothing, and the unused slot reads as
    // kNoRecentFile.
    r.Add("/game/stage/a.stg", "/game");
    EXPECT_EQ(r.Entry(0), "stage/a.stg");
    EXPECT_EQ(r.Entry(1), kNoRecentFile);
    EXPECT_FALSE(r.Holds(1));
}

TEST_F(RecentFilesTest, ABAKeepsTheOlderAOnTwoBehind) {
    RecentFiles r;
    r.Add("/game/a.stg", "/game");
    r.Add("/game/b.stg", "/game");
    // Here b lies in between, so a is not the newest entry and is listed a second time.
    r.Add("/game/a.stg", "/game");
    EXPECT_EQ(r.Entry(0), "a.stg");
    EXPECT_EQ(r.Entry(1), "b.stg");
    EXPECT_EQ(r.Entry(2), "a.stg");
    // Nine more files: the ring holds the newest eight.
    for (int i = 0; i < 9; ++i) r.Add("/game/s" + std::to_string(i) + ".stg", "/game");
    // Twelve names were added and eight stay, s8 down to s1. The first three and s0 have dropped
    // out.
    EXPECT_EQ(r.Entry(0), "s8.stg");
    EXPECT_EQ(r.Entry(7), "s1.stg");
}

TEST_F(RecentFilesTest, PathsOutsideTheStartFolderStayAsTheyAre) {
    RecentFiles r;
    // "/game2" begins with the letters of "/game", so the start folder must match as a whole
    // folder name, not as a mere prefix.
    r.Add("/game2/a.stg", "/game");
    EXPECT_EQ(r.Entry(0), "/game2/a.stg");
    EXPECT_EQ(r.FullPath(0, "/game"), "/game2/a.stg");
    r.Add("/game/b.stg", "/game");
    EXPECT_EQ(r.FullPath(0, "/game"), "/game/b.stg");
    // Menu numbers count from 1 while entries count from 0. The text after the tab is the
    // shortcut.
    EXPECT_EQ(r.MenuText(1), "&2 /game2/a.stg\tCtrl+2");
    r.Add("/game/" + std::string(300, 'x') + ".stg", "/game");  // too long for an entry
    // The overlong name is left out rather than cut short, so b.stg stays the newest.
    EXPECT_EQ(r.Entry(0), "b.stg");
}

TEST_F(RecentFilesTest, TheProfileKeepsTheOrder) {
    RecentFiles r;
    for (const char* name : {"/g/1.stg", "/g/2.stg", "/g/3.stg"}) r.Add(name, "/g");
    r.Save(ini);
    EXPECT_EQ(platform::GetProfileString("NEARFILE", "NEAR0", "", ini), "3.stg");
    // Unused slots are written too, with this word, and loading must turn it back into an empty
    // slot.
    EXPECT_EQ(platform::GetProfileString("NEARFILE", "NEAR3", "", ini), "なし");
    RecentFiles again;
    again.Load(ini);
    // NEAR0 is the newest. Adding the names one by one in file order would reverse the list.
    EXPECT_EQ(again.Entry(0), "3.stg");
    EXPECT_EQ(again.Entry(2), "1.stg");
    EXPECT_FALSE(again.Holds(3));
}

class ReplaceTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        SmallGrid(30, 10);
    }
    // Takes cells where Put takes pixels, so cell (5, 0) shows up as (40, 0) in the expected
    // texts.
    EditObject* Log(int32_t cx, int32_t cy, const std::string& name) {
        EditObject* o = Put(OBJ_MOVING_LOG, cx * 8, cy * 8);
        o->movePath = name;
        return o;
    }
};

TEST_F(ReplaceTest, FindsRowByRowAndStartsOverAtTheEnd) {
    Log(0, 0, "mvf/a.mvf");
    Log(5, 0, "mvf/b.mvf");
    // This name ends in "mvf" without a slash, so a search for "mvf/" passes it by.
    Log(2, 3, "old/c.mvf");
    MovePatReplacer r;
    EXPECT_EQ(r.FindNext("mvf/"), "座標：(0,0)\n文字列：mvf/a.mvf");
    EXPECT_EQ(r.FindNext("mvf/"), "座標：(40,0)\n文字列：mvf/b.mvf");
    EXPECT_EQ(r.FindNext("mvf/"), "検索が終わりに達しました。");
    // The first cell is found again.
    EXPECT_EQ(r.FindNext("mvf/"), "座標：(0,0)\n文字列：mvf/a.mvf");
    // An empty search text gives an empty status instead of matching every name.
    EXPECT_EQ(r.FindNext(""), "");
}

TEST_F(ReplaceTest, ReplaceAllTakesEveryNameWhereverTheSearchStood) {
    EditObject* a = Log(0, 0, "mvf/mvf_a.mvf");
    EditObject* b = Log(5, 0, "mvf/b.mvf");
    EditObject* c = Log(2, 3, "old/c.mvf");
    EditObject* coin = Put(OBJ_N_COIN, 80, 40);
    coin->movePath = "mvf/coin";  // not movable
    MovePatReplacer r;
    // Two searches move on to b. ReplaceAll must still reach a, which lies behind.
    r.FindNext("mvf");
    r.FindNext("mvf");
    // The count is of names, not of places: the three names hold "mvf" six times between them.
    EXPECT_EQ(r.ReplaceAll("mvf", "track"), "3個のファイルを置き換えました。");
    EXPECT_EQ(a->movePath, "track/track_a.track");
    EXPECT_EQ(b->movePath, "track/b.track");
    EXPECT_EQ(c->movePath, "old/c.track");
    EXPECT_EQ(coin->movePath, "mvf/coin");
    EXPECT_EQ(g_modified, 1);
}

TEST_F(ReplaceTest, ReplaceOneAtATimeAndNotWithAnEmptySearch) {
    EditObject* a = Log(0, 0, "a/x.mvf");
    EditObject* b = Log(5, 0, "a/y.mvf");
    MovePatReplacer r;
    EXPECT_EQ(r.Replace("", "zz"), "");
    EXPECT_EQ(a->movePath, "a/x.mvf");
    // With no search made before, Replace finds and changes a itself, then looks on. The returned
    // status describes b, the next match, not the name just changed.
    std::string status = r.Replace("a/", "b/");
    EXPECT_EQ(a->movePath, "b/x.mvf");
    EXPECT_EQ(b->movePath, "a/y.mvf");
    EXPECT_EQ(status, "座標：(40,0)\n文字列：a/y.mvf");
    r.Replace("a/", "b/");
    EXPECT_EQ(b->movePath, "b/y.mvf");
    // The count runs on over the separate calls.
    EXPECT_EQ(r.Count(), 2);
}

}  // namespace

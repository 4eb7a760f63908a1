/*
 * Works the editor's main frame through its commands and dialog controls and checks what reaches
 * the tool windows, the menus and the edited stage. A test runs a command by its id through
 * Commands(), answers a dialog it opens inside a WithModal callback, and reads the outcome from
 * the shared globals, from the frame's actions or from boxes, which collects the message texts.
 * Controls are found by number and type, so both have to match the dialogs. Check marks read from
 * an action need UpdateActions first.
 */
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

#include "editor/dialogs/stage_setting.h"
#include "editor/dialogs/stage_setting_pages.h"
#include "editor/model/edit_scene.h"
#include "editor/render/edit_pictures.h"
#include "editor/tools/obj_tool_wnd.h"
#include "editor/tools/preview_wnd.h"
#include "formats/movement_file.h"
#include "platform/base/profile.h"
#include "tests/editor_tools/tools_fixture.h"

namespace {

TEST_F(ToolsTest, TheFiveToolWindowsTakeTheirSlots) {
    // The order is that of the ToolSlot values, as the loop casts its index to a slot; a new slot
    // needs a title here or the array is read past its end. Only the start is compared, since a
    // window may add its state to the title.
    const char* titles[] = {"オブジェクトツール", "ステージプレビュー", "動きの設定",
                            "ステージセット変換", "動き設定ファイル変換"};
    for (int slot = 0; slot < kToolSlotCount; ++slot) {
        QWidget* w = frame->ToolWindow(static_cast<ToolSlot>(slot));
        ASSERT_NE(w, nullptr) << slot;
        EXPECT_TRUE(w->windowTitle().startsWith(QString::fromUtf8(titles[slot]))) << slot;
    }
    // Only the palette shows at first.
    EXPECT_FALSE(frame->ToolWindow(ToolSlot::ObjectTool)->isHidden());
    // isHidden() reads a window's own state, whereas isVisible() is also false while a parent is
    // not shown.
    EXPECT_TRUE(frame->ToolWindow(ToolSlot::Preview)->isHidden());
}

TEST_F(ToolsTest, ViewCommandsShowAndHideTheWindowsWithTheirCheckMarks) {
    QWidget* preview = frame->ToolWindow(ToolSlot::Preview);
    frame->show();
    // value_or(true) makes a command without any check state fail here too.
    EXPECT_FALSE(Commands().Checked(ID_VIEW_PREVIEW).value_or(true));
    Commands().Run(ID_VIEW_PREVIEW);
    EXPECT_TRUE(preview->isVisible());
    frame->UpdateActions();
    EXPECT_TRUE(frame->Action(ID_VIEW_PREVIEW)->isChecked());
    preview->close();  // its own close box
    // Closing the window runs no command, so the mark has to follow from the window's real state
    // when the actions are refreshed.
    frame->UpdateActions();
    EXPECT_FALSE(frame->Action(ID_VIEW_PREVIEW)->isChecked());
}

TEST_F(ToolsTest, EditingCommandsFollowTheSelectionAndTheClipboard) {
    EXPECT_FALSE(Enabled(ID_EDIT_COPY));
    EXPECT_FALSE(Enabled(ID_EDIT_PASTE));
    EXPECT_FALSE(Enabled(ID_EDIT_UNDO));
    EXPECT_FALSE(Enabled(ID_STAGE_CUT));
    EditObject* o = Put(OBJ_STONE_BLOCK, 80, 80);
    g_selection.Set({o});
    EXPECT_TRUE(Enabled(ID_EDIT_COPY));
    ASSERT_TRUE(Commands().Run(ID_EDIT_COPY));
    EXPECT_TRUE(Enabled(ID_EDIT_PASTE));
    ASSERT_TRUE(Commands().Run(ID_EDIT_PASTE));
    EXPECT_EQ(core().undo.ReturnNum(), 1);
    EXPECT_TRUE(Enabled(ID_EDIT_UNDO));
    ASSERT_TRUE(Commands().Run(ID_EDIT_UNDO));
    EXPECT_TRUE(Enabled(ID_EDIT_REDO));
    // The undo emptied the selection, and delete works on what is selected. o was put on the map
    // outside the queue, so the undo of the paste left it alone.
    g_selection.Set({o});
    ASSERT_TRUE(Commands().Run(ID_EDIT_DELETE));
    EXPECT_EQ(g_editMap.GetObject(10, 10), nullptr);
}

TEST_F(ToolsTest, ThePaletteChoosesThePlacementKind) {
    auto* palette = static_cast<CObjToolWnd*>(frame->ToolWindow(ToolSlot::ObjectTool));
    Control<QToolButton>(palette, 1045)->click();  // the pumpkin
    EXPECT_EQ(g_placeKind, OBJ_PUMPKIN);
    g_placeKind = OBJ_FISH;  // picked in the view
    frame->view().RepaintPalette();
    EXPECT_EQ(palette->Highlighted(), 41);
}

TEST_F(ToolsTest, RibbonCount) {
    Put(OBJ_RIBBON, 80, 80);
    EditObject* zombie = Put(OBJ_ZOMBIE, 160, 80);
    // A ribbon carried by an enemy counts like one lying on the map: 1 + 1 = 2.
    zombie->item = ITEM_RIBBON;
    Commands().Run(ID_RIBBON_COUNT);
    EXPECT_EQ(boxes, (std::vector<Box>{{"リボンの数は2です", "リボンの数"}}));
}

TEST_F(ToolsTest, RecentFilesComeFromOpeningAndSaving) {
    EXPECT_FALSE(Enabled(ID_FILE_RECENT_FIRST));
    // Answers the save dialog. The list then keeps the path without the folder, as stage/one.stg,
    // both in the menu and in the profile.
    ui.saveNames.push_back(folder.string() + "/stage/one.stg");
    editor_test::fs::create_directories(folder / "stage");
    core().options.isSavingStageError = 0;
    Commands().Run(ID_FILE_SAVE);
    ASSERT_TRUE(editor_test::fs::exists(folder / "stage/one.stg"));
    EXPECT_TRUE(Enabled(ID_FILE_RECENT_FIRST));
    EXPECT_EQ(frame->Action(ID_FILE_RECENT_FIRST)->text(),
              QString::fromUtf8("&1 stage/one.stg\tCtrl+1"));
    EXPECT_EQ(platform::GetProfileString("NEARFILE", "NEAR0", "", profile()), "stage/one.stg");
    Put(OBJ_STONE_BLOCK, 80, 80);
    // The block was added after the save and the flag is cleared, so the stage reopens without a
    // question and the empty cell shows it was read from the file.
    g_modified = 0;
    ASSERT_TRUE(Commands().Run(ID_FILE_RECENT_FIRST));
    EXPECT_EQ(g_editMap.GetObject(10, 10), nullptr);  // the saved, empty stage again
}

TEST_F(ToolsTest, StageSettingsRoundTripThroughAFile) {
    auto settings = [&](const std::function<void(CStageSetting*)>& act) {
        WithModal<CStageSetting>([] { Commands().Run(ID_STAGE_SETTINGS); }, act);
    };
    settings([](CStageSetting* sheet) {
        QWidget* general = sheet->Size();
        Control<QLineEdit>(general, 1101)->setText(QString::fromUtf8("はじまりの道"));
        Control<QLineEdit>(general, 1021)->setText("bgm/stage/a.mid");
        Control<QSpinBox>(general, 1022)->setValue(640);
        CStageSettingBG* bg = sheet->Background();
        bg->SelectLayer(17);
        Control<QLineEdit>(bg, 1025)->setText("image/bg/front.img");
        // setText() does not emit textEdited, which Qt sends only for typing, so the signal is
        // sent by hand.
        emit Control<QLineEdit>(bg, 1025)->textEdited("image/bg/front.img");
        Control<QSpinBox>(bg, 1030)->setValue(12);
        Control<QCheckBox>(sheet->AutoScroll(), 1137)->click();
        Control<QLineEdit>(sheet->AutoScroll(), 1138)->setText("0.75");
        sheet->accept();
    });
    EXPECT_EQ(core().texts.name, "はじまりの道");
    EXPECT_EQ(g_editMap.startX, 640);
    EXPECT_EQ(g_mainScene.layers[17].image, "image/bg/front.img");
    EXPECT_EQ(g_previewScene.layers[17].baseX, 12);
    EXPECT_EQ(g_editMap.autoScrollX, 1);

    ASSERT_EQ(core().io.SaveStage("round.stg", false), SaveResult::Written);
    ASSERT_EQ(core().io.LoadStage("round.stg"), LoadResult::Loaded);
    settings([](CStageSetting* sheet) {
        QWidget* general = sheet->Size();
        EXPECT_EQ(Control<QLineEdit>(general, 1101)->text(), QString::fromUtf8("はじまりの道"));
        EXPECT_EQ(Control<QLineEdit>(general, 1021)->text(), "bgm/stage/a.mid");
        EXPECT_EQ(Control<QSpinBox>(general, 1022)->value(), 640);
        CStageSettingBG* bg = sheet->Background();
        EXPECT_EQ(bg->Current(), 17);  // the layer shown last
        EXPECT_EQ(Control<QLineEdit>(bg, 1025)->text(), "image/bg/front.img");
        EXPECT_EQ(Control<QSpinBox>(bg, 1030)->value(), 12);
        EXPECT_TRUE(Control<QCheckBox>(sheet->AutoScroll(), 1137)->isChecked());
        EXPECT_EQ(Control<QLineEdit>(sheet->AutoScroll(), 1138)->text(), "0.75");
    });
}

TEST_F(ToolsTest, ARefusedMapSizeSaysSoWithItsCaption) {
    WithModal<CStageSetting>([] { Commands().Run(ID_STAGE_SETTINGS); },
                             [](CStageSetting* sheet) {
                                 // 8 is the cell size, so this asks for 1000 by 200 cells, 200000
                                 // in all. The sheet refuses and the map keeps its width of 1600
                                 // cells.
                                 Control<QSpinBox>(sheet->Size(), 1026)->setValue(1000 * 8);
                                 Control<QSpinBox>(sheet->Size(), 1027)->setValue(200 * 8);
                                 sheet->accept();
                             });
    EXPECT_EQ(boxes, (std::vector<Box>{{kMapTooLarge, "エラー"}}));
    EXPECT_EQ(g_editMap.GetWidth(), 1600);
}

}  // namespace

namespace {

TEST_F(ToolsTest, ShowTrackDrawsItOnceFromTheObject) {
    auto picture = platform::Surface::Create(32, 32, platform::SurfaceMemory::kSystem);
    for (int32_t y = 0; y < 32; ++y) std::fill_n(picture->Row(y), 32, uint8_t(7));
    g_editPictures.MutableType(OBJ_MOVING_LOG) = {picture, 32, 32};
    ASSERT_TRUE(g_editMap.Resize(100, 60));
    g_editMap.scrollX = g_editMap.scrollY = 0;
    EditObject* log = Put(OBJ_MOVING_LOG, 80, 80);
    log->movePath = "t.mvf";
    formats::MovePatFile file;
    // 61 points run from x 500 to 560. Drawn from the log at 80 they reach 140, so point 50 falls
    // on pixel 130, clear of the 32 pixel wide picture.
    for (int i = 0; i <= 60; ++i) file.points.push_back({500 + i, 300});
    ASSERT_TRUE(formats::SaveMovePatFile("t.mvf", file));
    g_selection.Set({log});
    frame->resize(640, 480);
    frame->show();
    frame->view().PrepareNow();  // the first drawing shows the bottom of the map
    // Scrolled only now, since the first drawing sets its own position and would undo an earlier
    // scroll.
    core().ScrollTo(0, 0);
    QWidget* movement = frame->ToolWindow(ToolSlot::MovementTool);
    Control<QPushButton>(movement, 1096)->click();
    frame->view().PrepareNow();
    const QImage& shown = frame->view().frame();
    ASSERT_GT(shown.width(), 140);
    const int black = EditColorIndex({0, 0, 0});
    EXPECT_EQ(shown.pixelIndex(130, 80), black);  // 50 pixels along, past the log
    // The click is good for one drawing: the next one must leave the track out again.
    frame->view().PrepareNow();
    EXPECT_NE(frame->view().frame().pixelIndex(130, 80), black);
    EXPECT_EQ(g_drawFailed, 0);
}

}  // namespace

/*
 * Tests the floating tool windows: the object palette, the movement window, the two converter
 * windows and the stage preview. Placement and palette category travel through a profile file,
 * ini, that the fixture supplies. The palette and preview are then worked with clicks and mouse
 * events, and their effects are read from signals, accessors and window titles. Messages are
 * collected in boxes as in the dialog tests. The movement and preview tests also depend on the
 * global selection and map scroll, which they set before asking a window to update.
 */
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "editor/model/undo_queue.h"
#include "editor/tools/drop_window.h"
#include "editor/tools/move_pat_tool_wnd.h"
#include "editor/tools/obj_tool_wnd.h"
#include "editor/tools/preview_wnd.h"
#include "platform/base/profile.h"
#include "tests/editor_dialogs/dialog_fixture.h"
#include "world/objects/object_types.h"

namespace {

using ToolWindows = DialogTest;

TEST_F(ToolWindows, PlacesAndVisibilityComeFromTheProfile) {
    CObjToolWnd palette;
    CMovePatToolWnd movement;
    CStageSetWnd stageSet;
    CMovePatExchangeWnd exchange;
    // The element type is spelled out because four pointers to different classes would not deduce
    // to one list type.
    for (ToolWindow* w :
         std::initializer_list<ToolWindow*>{&palette, &movement, &stageSet, &exchange})
        w->LoadPlacement(ini);
    EXPECT_EQ(palette.pos(), QPoint(650, 150));
    EXPECT_FALSE(palette.isHidden());
    EXPECT_EQ(palette.size(), QSize(116, 324));
    EXPECT_EQ(movement.pos(), QPoint(300, 200));
    EXPECT_TRUE(movement.isHidden());
    EXPECT_TRUE(stageSet.isHidden());
    EXPECT_EQ(stageSet.windowTitle(), "ステージセット変換");
    EXPECT_EQ(exchange.windowTitle(), "動き設定ファイル変換");

    palette.SetCategory(3);
    palette.SaveCategory(ini);
    EXPECT_EQ(platform::GetProfileInt("OBJTOOL", "combo", 0, ini), 3);
    // Position and visibility are written straight to the profile, so the second palette proves
    // that loading reads these keys and not something kept by the first window.
    platform::WriteProfileInt("OBJTOOL", "x", 123, ini);
    platform::WriteProfileInt("OBJTOOL", "y", 45, ini);
    platform::WriteProfileInt("OBJTOOL", "show", 0, ini);

    CObjToolWnd again;
    again.LoadPlacement(ini);
    EXPECT_EQ(again.pos(), QPoint(123, 45));
    EXPECT_TRUE(again.isHidden());
    EXPECT_EQ(again.Category(), 3);
}

TEST_F(ToolWindows, ACategoryOutsideTheFiveIsTheFirst) {
    platform::WriteProfileInt("OBJTOOL", "combo", 7, ini);
    CObjToolWnd palette;
    // Moves away from the first category beforehand, so that the 0 below is the effect of loading
    // the invalid 7 and not a starting value.
    palette.SetCategory(2);
    palette.LoadPlacement(ini);
    EXPECT_EQ(palette.Category(), 0);
}

TEST_F(ToolWindows, ClosingAWindowTellsItsCheckMark) {
    CMovePatToolWnd movement;
    QSignalSpy spy(&movement, &ToolWindow::visibilityChanged);
    // Showing through Toggle() and hiding through close() must each send one signal, or whoever
    // listens would show a stale state.
    movement.Toggle();
    movement.close();
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy[0][0].toBool(), true);
    EXPECT_EQ(spy[1][0].toBool(), false);
}

TEST_F(ToolWindows, PaletteHighlightFollowsThePlacementKind) {
    CObjToolWnd palette;
    palette.SetCategory(0);
    palette.SetPlaceKind(OBJ_PUMPKIN);  // picked in the view while blocks are shown
    // The highlight is set even though its button belongs to a category that is not shown, and the
    // category does not jump to it.
    EXPECT_EQ(palette.Highlighted(), 38);
    EXPECT_EQ(palette.Category(), 0);
    palette.SetPlaceKind(OBJ_VLOG);
    // With no button for the kind, the old highlight is removed.
    EXPECT_EQ(palette.Highlighted(), -1);

    // The spy starts after the calls to SetPlaceKind(), so it counts only what the user's clicks
    // choose.
    QSignalSpy chosen(&palette, &CObjToolWnd::placeKindChosen);
    Control<QToolButton>(&palette, 1012)->click();  // the retry point, another category
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen[0][0].toInt(), OBJ_SMALL_TORII);
    EXPECT_EQ(palette.Highlighted(), 19);
    // This point lies on no button. Such a click drops the choice, which is announced as kind -1.
    QTest::mouseClick(&palette, Qt::LeftButton, {}, QPoint(2, 300));
    ASSERT_EQ(chosen.count(), 2);
    EXPECT_EQ(chosen[1][0].toInt(), -1);
    EXPECT_EQ(palette.Highlighted(), -1);
}

TEST_F(ToolWindows, PaletteShowsOneCategoryAndScrollsByRows) {
    CObjToolWnd palette;
    palette.SetCategory(0);
    auto* stone = Control<QToolButton>(&palette, 1001);
    auto* hill = Control<QToolButton>(&palette, 1005);
    auto* coin = Control<QToolButton>(&palette, 1008);
    EXPECT_FALSE(stone->isHidden());
    EXPECT_TRUE(coin->isHidden());
    EXPECT_EQ(stone->geometry(), CObjToolWnd::SlotRect(0));
    // Scrolling by two rows hides the stone and moves the hill into the slot it had.
    palette.ScrollTo(2);
    EXPECT_TRUE(stone->isHidden());
    EXPECT_EQ(hill->geometry(), CObjToolWnd::SlotRect(0));
    palette.SetCategory(1);
    // Changing category starts again at the top; the scroll row of 2 is not carried over.
    EXPECT_EQ(palette.ScrollRow(), 0);
    EXPECT_FALSE(coin->isHidden());
    EXPECT_TRUE(hill->isHidden());
    palette.ScrollTo(40);
    // A request past the end is cut to the last allowed row, 16 for this category.
    EXPECT_EQ(palette.ScrollRow(), 16);
}

TEST_F(ToolWindows, MovementWindowInfoAndCaption) {
    SmallGrid(40, 40);
    CMovePatToolWnd movement;
    auto* info = Control<QLabel>(&movement, 1081);
    movement.UpdateMovePatInfo();
    // The label has three answers here: empty without a selection, a refusal for an object that
    // cannot move, and "not set" for a movable one without a path.
    EXPECT_EQ(info->text(), "");
    EditObject* coin = Put(OBJ_N_COIN, 8, 8);
    g_selection.Set({coin});
    movement.UpdateMovePatInfo();
    EXPECT_EQ(info->text(), "動きの設定はできません");
    EditObject* log = Put(OBJ_MOVING_LOG, 80, 80);
    g_selection.Set({log});
    movement.UpdateMovePatInfo();
    EXPECT_EQ(info->text(), "未設定");

    movement.SetSaving(true);
    EXPECT_EQ(movement.windowTitle(), "動きの設定[保存中]");
    // Repeating the call must not add the suffix to the title twice.
    movement.SetSaving(true);
    EXPECT_EQ(movement.windowTitle(), "動きの設定[保存中]");
    movement.SetSaving(false);
    EXPECT_EQ(movement.windowTitle(), "動きの設定");

    // The record button with no file name says so.
    Control<QToolButton>(&movement, 1085)->click();
    EXPECT_EQ(boxes, std::vector<Box>{Plain("ファイル名が指定されていないか、\n間違っています")});
}

TEST_F(ToolWindows, DroppedFilesGoToTheConverters) {
    CStageSetWnd stageSet;
    CMovePatExchangeWnd exchange;
    // Drop() is called with plain names, so no drag event is needed. Each window refuses a file
    // type it cannot convert with its own message.
    stageSet.Drop({"x.bmp"});
    exchange.Drop({"x.txt"});
    EXPECT_EQ(boxes, (std::vector<Box>{Plain("このファイルには対応していません。"),
                                       Plain("このファイルはmvfファイルではありません。")}));
    EXPECT_TRUE(stageSet.acceptDrops());
}

TEST_F(ToolWindows, PreviewFigureIsDraggedInsideTheWindow) {
    CPreviewWnd preview;
    // The figure starts at (0, 0) and covers 33 x 66 pixels, so a press at (100, 100) misses it
    // and one at (10, 20) hits it.
    preview.SetFigureSize({33, 66});
    // Sends a move that states which buttons are held, since dragging depends on them.
    auto move = [&](QPoint p, Qt::MouseButtons held) {
        QMouseEvent e(QEvent::MouseMove, QPointF(p), QPointF(p), Qt::NoButton, held, {});
        QApplication::sendEvent(&preview, &e);
    };
    QTest::mousePress(&preview, Qt::LeftButton, {}, QPoint(100, 100));  // not on the figure
    EXPECT_FALSE(preview.Dragging());
    QTest::mousePress(&preview, Qt::LeftButton, {}, QPoint(10, 20));
    ASSERT_TRUE(preview.Dragging());
    move({110, 70}, Qt::LeftButton);
    // The grab point inside the figure is kept: (110, 70) less (10, 20) gives (100, 50).
    EXPECT_EQ(preview.Figure(), QPoint(100, 50));
    // No further than 33 pixels from the right edge, 66 from the bottom.
    move({400, 400}, Qt::LeftButton);
    EXPECT_EQ(preview.Figure(), QPoint(320 - 33, 240 - 66));
    // The release also moves the figure: -50 - 10 = -60 is held at 0, and 30 - 20 gives 10.
    QTest::mouseRelease(&preview, Qt::LeftButton, {}, QPoint(-50, 30));
    EXPECT_EQ(preview.Figure(), QPoint(0, 10));
    EXPECT_FALSE(preview.Dragging());
}

TEST_F(ToolWindows, PreviewShowsTheStageUnderTheFrameAndStartsOverWhenShown) {
    CPreviewWnd preview;
    EditPoint frame{40, 16};
    int resets = 0;
    preview.SetFrameSource([&] { return frame; });
    preview.SetFrameReset([&] {
        frame = {0, 0};
        ++resets;
    });
    // Stays empty until the renderer runs, which lets the assertion tell a missing call from a
    // wrong position.
    std::optional<PreviewFrame> drawn;
    preview.SetRenderer([&](const PreviewFrame& f) {
        drawn = f;
        return QImage(320, 240, QImage::Format_RGB32);
    });
    g_editMap.scrollX = 800;
    g_editMap.scrollY = 240;
    preview.Render();
    ASSERT_TRUE(drawn);
    // The frame position is added to the map scroll: 800 + 40 and 240 + 16.
    EXPECT_EQ(drawn->stage, (EditPoint{840, 256}));
    EXPECT_EQ(preview.windowTitle(), "ステージプレビュー (840,256)");
    QTest::mousePress(&preview, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(&preview, Qt::LeftButton, {}, QPoint(25, 45));
    EXPECT_EQ(preview.Figure(), QPoint(20, 40));
    preview.show();
    // Showing puts the figure back and runs the reset callback, so the next picture starts at the
    // bare scroll position.
    EXPECT_EQ(preview.Figure(), QPoint(0, 0));
    EXPECT_EQ(resets, 1);
    preview.Render();
    EXPECT_EQ(drawn->stage, (EditPoint{800, 240}));
    preview.hide();
    // Hiding runs the callback as well.
    EXPECT_EQ(resets, 2);
}

}  // namespace

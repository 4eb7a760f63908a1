// Mouse and key editing of the view as plain events: placing, picking,
// dragging, toggling, the rubber band, the frame, the popup menu and the
// arrow keys, with the undo steps they leave.
#include "editor/model/draw_lists.h"
#include "editor/view/edit_controller.h"
#include "editor_fixture.h"

namespace editor_test {
namespace {

constexpr KeyMods kNone{};
constexpr KeyMods kShift{true, false, false};
constexpr KeyMods kCtrl{false, true, false};
constexpr KeyMods kAlt{false, false, true};

// Cells are 8 pixels wide and high, so this grid is 800 x 640 pixels, larger than the 640 x 480
// view of EditorTest. The helpers send the same calls a window would and rebuild the draw list
// after them.
class ControllerTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        SmallGrid(100, 80);
    }
    EditController& c() { return view->controller; }
    // The view is drawn between events, as the window does.
    void Draw() { BuildMainDrawList(); }
    EditObject* Block(int32_t x, int32_t y) {
        EditObject* o = Put(OBJ_STONE_BLOCK, x, y);
        Draw();
        return o;
    }
    void Click(int32_t x, int32_t y, KeyMods mods = kNone) {
        c().OnLButtonDown(x, y, mods);
        Draw();
        c().OnLButtonUp(x, y);
        Draw();
    }
    // The button goes up at the point of the last move with no drawing in between, so the drop
    // works on the list built after the press.
    void DragTo(int32_t x0, int32_t y0, int32_t x1, int32_t y1, KeyMods mods = kNone) {
        c().OnLButtonDown(x0, y0, mods);
        Draw();
        c().OnMouseMove(x1, y1);
        c().OnLButtonUp(x1, y1);
        Draw();
    }
    std::vector<EditObject*> Selected() const {
        // A copy in selection order, since several tests check the order and not just the members.
        auto s = g_selection.Objects();
        return {s.begin(), s.end()};
    }
};

TEST_F(ControllerTest, APlacedObjectFollowsTheMouseAndDropsSnappedIntoItsCell) {
    g_placeKind = OBJ_STONE_BLOCK;
    c().OnLButtonDown(21, 37, kNone);
    EXPECT_EQ(g_draggingObjects, 1u);
    EXPECT_TRUE(host.timer);
    ASSERT_EQ(g_selection.Count(), 1);
    EditObject* o = g_selection.First();
    // While it is dragged the new object is only in the selection; it enters the grid when the
    // button goes up.
    EXPECT_FALSE(g_editMap.InGrid(o));
    c().OnMouseMove(45, 50);
    EXPECT_EQ(o->dragX, 45);
    EXPECT_EQ(o->dragY, 50);
    c().OnLButtonUp(45, 50);
    EXPECT_FALSE(host.timer);
    // 45 / 8 = 5 and 50 / 8 = 6; the remainders 5 and 2 are dropped by the snap, so the object
    // lands at stage x 40 with no offsets.
    EXPECT_EQ(g_editMap.GetObject(5, 6), o);
    EXPECT_EQ(o->offsetX, 0);
    EXPECT_EQ(o->offsetY, 0);
    EXPECT_EQ(view->undo.ReturnNum(), 1);
    EXPECT_EQ(g_placeKind, OBJ_STONE_BLOCK);  // "continue_obj_select" is on
    view->undo.Undo();
    EXPECT_EQ(ObjectCount(), 0);
    view->undo.Redo();
    // After undo and redo the object is looked up in the grid again instead of through o, which
    // need not outlive the undo.
    ASSERT_NE(g_editMap.GetObject(5, 6), nullptr);
    EXPECT_EQ(g_editMap.GetObject(5, 6)->StageX(), 40);
}

TEST_F(ControllerTest, WithoutContinuedSelectionThePaletteGoesBackToSelectMode) {
    view->options.continueObjSelect = 0;
    g_placeKind = OBJ_STONE_BLOCK;
    Click(10, 10);
    EXPECT_EQ(g_placeKind, -1);
    EXPECT_GT(host.paletteRepaints, 0);
}

struct DropCase {
    int32_t x, y;  // where the object is dropped (stage pixels, view at 0, 0)
    int32_t retryX, retryY;
};

class DropRetry : public ControllerTest, public ::testing::WithParamInterface<DropCase> {};

// The restart point lies 120 pixels left of and 105 above the drop, but not below 0: (504, 400)
// gives (384, 295), while (96, 48) would give (-24, -57) and becomes (0, 0).
TEST_P(DropRetry, ADroppedObjectRestartsUpAndLeftOfItsStagePosition) {
    const DropCase& d = GetParam();
    view->SetClientSize(700, 600);
    EditObject* torii = Put(OBJ_SMALL_TORII, 200, 200);
    Draw();
    // The torii is gripped 5 pixels inside its corner, so letting go at d + 5 puts the corner
    // itself at d.
    DragTo(205, 205, d.x + 5, d.y + 5);
    EXPECT_EQ(torii->StageX(), d.x);
    EXPECT_EQ(torii->StageY(), d.y);
    EXPECT_EQ(torii->retryX, d.retryX);
    EXPECT_EQ(torii->retryY, d.retryY);
}

// Drops land snapped to a cell, so the positions are whole cells.
INSTANTIATE_TEST_SUITE_P(Cases, DropRetry,
                         ::testing::Values(DropCase{504, 400, 384, 295}, DropCase{96, 48, 0, 0}));

TEST_F(ControllerTest, AClickWithoutAMoveOnlySelects) {
    EditObject* o = Put(OBJ_SMALL_TORII, 83, 45);  // offsets 3 and 5
    // Values that a real drop would overwrite, as DropRetry shows. That they survive, like the
    // offsets, proves that the click did not put the object down anew.
    o->retryX = 7;
    o->retryY = 9;
    Draw();
    Click(90, 50);
    EXPECT_EQ(Selected(), std::vector<EditObject*>{o});
    EXPECT_EQ(g_editMap.GetObject(10, 5), o);
    EXPECT_EQ(o->offsetX, 3);
    EXPECT_EQ(o->offsetY, 5);
    EXPECT_EQ(o->retryX, 7);
    EXPECT_EQ(view->undo.ReturnNum(), 0);
}

TEST_F(ControllerTest, ADragThatEndsWhereItStartedLeavesNoStep) {
    Block(80, 40);
    // The corner moves to (85, 42), which still snaps to (80, 40). The second drag moves it to x
    // 95, which snaps to 88, one cell on, and so counts as a step.
    DragTo(85, 45, 90, 47);  // snapped back to cell (10, 5)
    EXPECT_EQ(view->undo.ReturnNum(), 0);
    DragTo(85, 45, 100, 45);
    EXPECT_EQ(view->undo.ReturnNum(), 1);
}

TEST_F(ControllerTest, DroppedOutsideTheViewObjectsAreDeletedUndoablyWithTheirNumbers) {
    EditObject* a = Put(OBJ_ZOMBIE, 80, 40);
    a->numbered = 1;
    a->appearMethod = APPEAR_COORDINATE;
    g_enemyNumberTable.Insert(a, false);
    Draw();
    c().OnLButtonDown(85, 45, kNone);
    EXPECT_EQ(g_enemyNumberTable.Count(), 0);  // out of the table while dragged
    // x 700 lies beyond the 640 pixel wide view, where letting go means deleting.
    c().OnMouseMove(700, 45);
    EXPECT_EQ(host.cursor, ViewCursor::Delete);
    c().OnLButtonUp(700, 45);
    EXPECT_EQ(ObjectCount(), 0);
    EXPECT_TRUE(g_selection.Empty());
    EXPECT_EQ(view->undo.ReturnNum(), 1);
    view->undo.Undo();
    ASSERT_NE(g_editMap.GetObject(10, 5), nullptr);
    // Undo has to bring back the entry in the number table along with the object, although the
    // entry was already gone when the drop happened.
    EXPECT_EQ(g_enemyNumberTable.Count(), 1);
}

TEST_F(ControllerTest, ASinglePlacementDroppedOutsideLeavesNothing) {
    g_placeKind = OBJ_STONE_BLOCK;
    Click(5, 5);
    view->undo.Undo();  // redo is offered for the block
    c().OnLButtonDown(20, 20, kNone);
    c().OnMouseMove(900, 20);
    c().OnLButtonUp(900, 20);
    EXPECT_EQ(ObjectCount(), 0);
    // Placing and deleting in one gesture changes nothing, so it must not record a step: a new
    // step would throw away the redo that is waiting here.
    EXPECT_EQ(view->undo.ReplayNum(), 1);
    view->undo.Redo();
    EXPECT_EQ(ObjectCount(), 1);
}

TEST_F(ControllerTest, ToggleClicksAndTheBandChooseWithoutAnUndoStep) {
    EditObject* a = Block(0, 0);
    EditObject* b = Block(80, 0);
    EditObject* d = Block(160, 0);
    Click(5, 5);
    Click(85, 5, kCtrl);  // an unselected object comes first
    EXPECT_EQ(Selected(), (std::vector<EditObject*>{b, a}));
    EXPECT_FALSE(view->undo.Pending());
    c().OnRButtonDown(165, 5, kCtrl);  // Ctrl+right adds at the end
    EXPECT_EQ(Selected(), (std::vector<EditObject*>{b, a, d}));
    Click(5, 5, kCtrl);  // a selected one leaves
    EXPECT_EQ(Selected(), (std::vector<EditObject*>{b, d}));
    // A band with Ctrl over the row toggles each object it meets.
    DragTo(300, 20, 2, 2, kCtrl);
    EXPECT_EQ(Selected(), (std::vector<EditObject*>{a}));
    EXPECT_EQ(view->undo.ReturnNum(), 0);
    // A plain band replaces the selection, from the list's last entries
    // backwards (equal Z: where the halving insert put them, a d b).
    DragTo(300, 20, 82, 2);
    EXPECT_EQ(Selected(), (std::vector<EditObject*>{b, d}));
}

TEST_F(ControllerTest, BulkPlacementStepsByWholeCellsAndIsOneStep) {
    g_editImageSizes.SetType(OBJ_STONE_BLOCK, {20, 20});
    g_placeKind = OBJ_STONE_BLOCK;
    struct Case {
        int32_t space;
        int32_t step;
    };
    // The step is the picture's width plus the space, rounded up to whole cells: 20 + 0 and 20 + 4
    // both give 24, 20 + 5 = 25 gives 32.
    for (Case k : {Case{0, 24}, Case{4, 24}, Case{5, 32}}) {
        view->io.ResetStage();
        SmallGrid(100, 80);
        host.bulk = BulkPlacement{3, 2, k.space, 0};
        c().OnLButtonDown(16, 8, kShift);
        ASSERT_EQ(g_selection.Count(), 6);
        EXPECT_EQ(g_selection.At(1)->StageX(), 16 + k.step);
        // Objects are selected row by row, three to a row, so index 5 is the last one of the
        // second row: two steps right and one step of 24 down.
        EXPECT_EQ(g_selection.At(5)->StageX(), 16 + 2 * k.step);
        EXPECT_EQ(g_selection.At(5)->StageY(), 8 + 24);
        EXPECT_EQ(view->undo.ReturnNum(), 1);
        EXPECT_FALSE(g_draggingObjects);
        view->undo.Undo();
        EXPECT_EQ(ObjectCount(), 0);
    }
    // Command 32779 swaps: a plain click places a grid, Shift one object.
    c().bulkSwap = 1;
    host.bulk.reset();  // the dialog is cancelled: nothing happens
    c().OnLButtonDown(16, 8, kNone);
    EXPECT_EQ(ObjectCount(), 0);
    EXPECT_EQ(host.bulkEasy.back(), false);
    c().OnLButtonDown(16, 8, kShift);
    // With host.bulk empty a bulk placement would place nothing, so an object in hand shows that
    // Shift took the single way.
    EXPECT_EQ(g_draggingObjects, 1u);
    c().OnLButtonUp(16, 8);
    EXPECT_EQ(ObjectCount(), 1);
}

TEST_F(ControllerTest, BulkPlacementStopsAtAFullColumnKeepingWhatItPlaced) {
    // Only two cells high: the objects at y 0 and 8 fit, the third at y 16 would be in row 2,
    // outside the grid.
    SmallGrid(4, 2);
    g_placeKind = OBJ_STONE_BLOCK;
    // The picture is 32 pixels high, so a space of -24 makes the step 8, exactly one cell.
    host.bulk = BulkPlacement{1, 5, 0, -24};  // five objects down column 0, 8 pixels apart
    c().OnLButtonDown(0, 0, kShift);
    EXPECT_EQ(ObjectCount(), 2);
    EXPECT_EQ(g_selection.Count(), 2);
    EXPECT_EQ(boxes.texts(),
              std::vector<std::string>{"縦に置けるオブジェクトの限界を超えています"});
    // One undo takes back both objects, so the placement that was cut short is still recorded as a
    // single step.
    view->undo.Undo();
    EXPECT_EQ(ObjectCount(), 0);
}

TEST_F(ControllerTest, ArrowKeysMovePixelByPixelAsOneStep) {
    EditObject* o = Put(OBJ_STONE_BLOCK, 87, 40);  // offset x 7
    Draw();
    Click(90, 45);
    ASSERT_EQ(Selected(), std::vector<EditObject*>{o});
    EXPECT_TRUE(c().OnKeyDown(ArrowKey::Right, false, kNone));
    // 87 is cell 10 with offset 7; one pixel more is 88, which is cell 11 with offset 0. The
    // object changes its cell and the offset starts again.
    EXPECT_EQ(g_editMap.GetObject(11, 5), o);
    EXPECT_EQ(o->offsetX, 0);
    c().OnKeyDown(ArrowKey::Right, true, kNone);
    c().OnKeyDown(ArrowKey::Down, true, kNone);
    c().OnKeyUp(ArrowKey::Right);
    EXPECT_EQ(view->undo.ReturnNum(), 0);  // a key is still held
    c().OnKeyUp(ArrowKey::Down);
    // The step is closed when the last held key goes up, so three moves by two overlapping keys
    // come back with one undo.
    EXPECT_EQ(view->undo.ReturnNum(), 1);
    EXPECT_EQ(o->StageX(), 89);
    EXPECT_EQ(o->StageY(), 41);
    view->undo.Undo();
    EXPECT_EQ(g_editMap.GetObject(10, 5)->StageX(), 87);
}

TEST_F(ControllerTest, CtrlArrowsSelectNeighboursAndNeverMove) {
    EditObject* a = Block(80, 40);
    EditObject* right = Block(160, 40);
    // Lies to the left of the first block, so it has to stay out when the right arrow looks for a
    // neighbour.
    Block(0, 40);
    Click(85, 45);
    EXPECT_TRUE(c().OnKeyDown(ArrowKey::Right, false, kCtrl));
    // The key's release normally closes a move; after a mere selection it must leave neither a
    // finished nor a pending step.
    c().OnKeyUp(ArrowKey::Right);
    EXPECT_EQ(Selected(), (std::vector<EditObject*>{a, right}));
    EXPECT_EQ(a->StageX(), 80);
    EXPECT_EQ(view->undo.ReturnNum(), 0);
    EXPECT_FALSE(view->undo.Pending());
}

TEST_F(ControllerTest, ArrowKeysWithNothingSelectedLeaveRedoAlone) {
    Block(80, 40);
    DragTo(85, 45, 120, 45);
    view->undo.Undo();  // the selection is emptied
    // False tells the caller that the key was not used. Neither this nor the release below may
    // record a step, or the waiting redo would be lost.
    EXPECT_FALSE(c().OnKeyDown(ArrowKey::Left, false, kNone));
    c().OnKeyUp(ArrowKey::Left);
    EXPECT_EQ(view->undo.ReplayNum(), 1);
    view->undo.Redo();
    EXPECT_NE(g_editMap.GetObject(14, 5), nullptr);  // 80 + 35, snapped
}

TEST_F(ControllerTest, PickingTakesTheKindUnderThePipettesTip) {
    Block(80, 40);
    EditObject* arrow = Put(OBJ_ARROW_DOWN, 200, 40);
    arrow->kind = OBJ_ARROW_DOWN;  // a kind that only files carry
    Draw();
    // At y 30 the mouse itself is above the block, whose top is at 40; only the tip touches it.
    c().OnLButtonDown(85, 30, kAlt);  // the tip lies 13 pixels below: (85, 43)
    EXPECT_EQ(g_placeKind, OBJ_STONE_BLOCK);
    c().OnLButtonUp(85, 30);
    c().OnMButtonDown(205, 30);
    EXPECT_EQ(host.cursor, ViewCursor::Pick);
    EXPECT_EQ(g_placeKind, OBJ_ARROW_RIGHT);  // its family's base kind
    // Picking where nothing lies goes back to select mode.
    c().OnMButtonDown(400, 300);
    EXPECT_EQ(g_placeKind, -1);
    // Still just the two objects made above: picking only changes the kind to place and puts
    // nothing down.
    EXPECT_EQ(ObjectCount(), 2);
}

TEST_F(ControllerTest, TheRightButtonSelectsAndOpensTheMenuOfWhatItMet) {
    EditObject* a = Block(80, 40);
    EditObject* log = Put(OBJ_MOVING_LOG, 200, 40);
    Draw();
    int clipboard = 0;
    // Captured by reference, so the change to 2 further down is seen when the next menu asks for
    // the count.
    view->clipboardCount = [&] { return clipboard; };
    c().OnRButtonDown(85, 45, kNone);
    EXPECT_EQ(Selected(), std::vector<EditObject*>{a});
    ASSERT_EQ(host.popups.size(), 1u);
    EXPECT_TRUE(host.popups[0].objectMenu);
    EXPECT_FALSE(host.popups[0].canPaste);
    EXPECT_FALSE(host.popups[0].canMovementFile);
    clipboard = 2;
    c().OnRButtonDown(205, 45, kNone);
    EXPECT_EQ(Selected(), std::vector<EditObject*>{log});
    EXPECT_TRUE(host.popups[1].canPaste);
    EXPECT_TRUE(host.popups[1].canMovementFile);
    // A right click on empty ground clears the selection first, so the menu has nothing to cut or
    // copy.
    c().OnRButtonDown(400, 300, kNone);
    EXPECT_TRUE(g_selection.Empty());
    EXPECT_FALSE(host.popups[2].objectMenu);
    EXPECT_FALSE(host.popups[2].canCutCopy);
    EXPECT_EQ(c().popupPoint, (EditPoint{400, 300}));
}

TEST_F(ControllerTest, TheFrameIsDraggedByItsBorderWhileThePreviewIsShown) {
    host.preview = true;
    g_screenFrame = {40, 16};
    // The frame's left edge is at x 40, so 42 is still close enough to count as its border.
    c().OnMouseMove(42, 100);
    EXPECT_EQ(host.cursor, ViewCursor::SizeAll);
    c().OnLButtonDown(42, 100, kNone);
    EXPECT_EQ(c().frameDrag, 1u);
    c().OnMouseMove(102, 120);
    // The grip (2, 84) inside the frame is kept during the drag: 102 - 2 = 100 and 120 - 84 = 36.
    EXPECT_EQ(g_screenFrame, (EditPoint{100, 36}));
    c().OnMouseMove(900, 900);  // kept inside the 640 x 480 view
    // The frame is 320 x 240, so its corner can go no further than 640 - 320 and 480 - 240.
    EXPECT_EQ(g_screenFrame, (EditPoint{320, 240}));
    c().OnLButtonUp(900, 900);
    EXPECT_EQ(c().frameDrag, 0u);
    host.preview = false;
    // The frame now stands at x 320, so this press is on its border just as the first one was;
    // only the hidden preview makes it start a band.
    c().OnLButtonDown(322, 300, kNone);  // without the preview the border is nothing
    EXPECT_EQ(c().frameDrag, 0u);
    EXPECT_EQ(c().bandOn, 1u);
}

TEST_F(ControllerTest, TheMouseShowsItsStagePosition) {
    view->ScrollTo(16, 8);
    c().OnMouseMove(10, 20);
    // The scroll position is added to the mouse: 16 + 10 = 26 and 8 + 20 = 28.
    EXPECT_EQ(host.position, "(26,28)");
}

struct EdgeCase {
    int32_t coordinate;
    int32_t step;
};

class EdgeScroll : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(EdgeScroll, StepsNearTheEdges) {
    EXPECT_EQ(EdgeScrollStep(GetParam().coordinate, 400), GetParam().step);
}

// Pairs of values on both sides of each limit for a length of 400. The first 20 pixels scroll by
// -16 and the next 20 by -8; at the far side 360 still rests, 361 to 380 give 8, and from 381 on
// it is 16.
INSTANTIATE_TEST_SUITE_P(Cases, EdgeScroll,
                         ::testing::Values(EdgeCase{0, -16}, EdgeCase{19, -16}, EdgeCase{20, -8},
                                           EdgeCase{39, -8}, EdgeCase{40, 0}, EdgeCase{360, 0},
                                           EdgeCase{361, 8}, EdgeCase{380, 8}, EdgeCase{381, 16},
                                           EdgeCase{399, 16}));

TEST_F(ControllerTest, DraggingNearAnEdgeScrollsTheView) {
    // 1600 pixels each way, so that the view can scroll in both directions from (160, 160).
    SmallGrid(200, 200);
    view->ScrollTo(160, 160);
    Block(240, 240);
    c().OnLButtonDown(85, 85, kNone);
    c().OnMouseMove(630, 5);
    // The recording host runs no real timer, so the tick is called by hand. x 630 is within 20
    // pixels of the right edge at 640 and y 5 within 20 of the top, giving +16 and -16.
    view->OnDragTimer();
    EXPECT_EQ(g_editMap.scrollX, 176);
    EXPECT_EQ(g_editMap.scrollY, 144);
    c().OnLButtonUp(630, 5);
    view->OnDragTimer();  // no drag: no scroll
    EXPECT_EQ(g_editMap.scrollX, 176);
}

TEST_F(ControllerTest, LosingTheFocusClosesAKeyMove) {
    EditObject* o = Block(80, 40);
    Click(85, 45);
    c().OnKeyDown(ArrowKey::Up, false, kNone);
    // The key's release never reaches a window without focus, so losing it has to close the step
    // in its place; otherwise the move would stay pending.
    c().OnFocusLost();
    EXPECT_EQ(view->undo.ReturnNum(), 1);
    EXPECT_FALSE(view->undo.Pending());
    EXPECT_EQ(o->StageY(), 39);
}

}  // namespace
}  // namespace editor_test

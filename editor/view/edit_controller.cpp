/*
 * Turns mouse and key events in the view into edits of the stage. A press starts a gesture (a
 * placement, a drag of the selection, a move of the screen frame or a rubber band), moves feed it
 * and the release finishes it. The selection, the placement kind and the drag flag are globals
 * shared with the drawing code. A drag of existing objects and a move by keys each open an undo
 * step with RecordBefore and close it with RecordAfter, so every way out of them has to reach the
 * closing call.
 */
#include "editor/view/edit_controller.h"

#include <algorithm>
#include <string>

#include "editor/model/edit_object.h"
#include "editor/model/edit_object_factory.h"
#include "editor/model/edit_scene.h"
#include "editor/model/enemy_number_table.h"
#include "editor/model/move_pat_session.h"
#include "editor/model/selection.h"
#include "editor/model/terrain_join.h"
#include "editor/model/view_state.h"
#include "editor/view/view_core.h"
#include "world/objects/object_types.h"

namespace {

// Cells a bulk placement can fill at most: the grid's.
constexpr int64_t kMostPlacements = EditMap::kCellLimit;

// A copy, so that a loop over it can go on while the calls inside change the selection.
std::vector<EditObject*> SelectedObjects() {
    auto s = g_selection.Objects();
    return {s.begin(), s.end()};
}

uint8_t Bit(ArrowKey key) {
    return static_cast<uint8_t>(1u << static_cast<unsigned>(key));
}

}  // namespace

// The directions of an arrow or a spike share one placement kind: picking a left spike gives
// OBJ_SPIKE_UP. No object gives -1, which is select mode.
int32_t PickedKind(const EditObject* o) {
    if (!o) return -1;
    switch (o->kind) {
        case OBJ_ARROW_LEFT:
        case OBJ_ARROW_UP:
        case OBJ_ARROW_DOWN:
            return OBJ_ARROW_RIGHT;
        case OBJ_SPIKE_DOWN:
        case OBJ_SPIKE_RIGHT:
        case OBJ_SPIKE_LEFT:
            return OBJ_SPIKE_UP;
        default:
            return o->kind;
    }
}

EditController::EditController(ViewCore& view) : view_(view) {}

bool EditController::Recording() const {
    return g_movePat.Recording();
}

bool EditController::InClient(int32_t x, int32_t y) const {
    return x >= 0 && y >= 0 && x < view_.ClientWidth() && y < view_.ClientHeight();
}

// A move by arrow keys is not counted here; keyMoveOpen_ tracks that one.
bool EditController::Busy() const {
    return g_draggingObjects || frameDrag || bandOn;
}

// Only strips 4 pixels wide along the edges count, so clicks inside the frame still reach the
// objects. For a frame at x 100 the right strip starts at 416.
bool EditController::OnFrameBorder(int32_t x, int32_t y) {
    const int32_t fx = g_screenFrame.x, fy = g_screenFrame.y;
    const EditRect strips[] = {
        {fx, fy, fx + 4, fy + 240},
        {fx + 316, fy, fx + 320, fy + 240},
        {fx, fy, fx + 320, fy + 4},
        {fx, fy + 236, fx + 320, fy + 240},
    };
    return std::any_of(std::begin(strips), std::end(strips),
                       [&](const EditRect& r) { return r.Contains(x, y); });
}

// The order of the tests is their priority: recording, a running gesture, picking with Alt,
// placing, the frame's border, and only then selecting.
void EditController::OnLButtonDown(int32_t x, int32_t y, KeyMods mods) {
    mousePoint = {x, y};
    leftDown = 1;
    if (Recording()) {
        g_movePat.RecordPoint(x, y, mods.shift);
        return;
    }
    if (Busy()) return;  // a gesture is still running (its release was lost)
    if (mods.alt) {
        // The same shift down as in OnMButtonDown, so both ways of picking find the same object.
        g_placeKind = PickedKind(HitTest(x, y + 13));
        view_.host().RepaintPalette();
        return;
    }
    if (g_placeKind >= 0) {
        // Shift reverses the bulk setting: with bulkSwap on, a plain click places in bulk and a
        // Shift click places one.
        const bool bulk = (bulkSwap != 0) != mods.shift;
        Place(x, y, bulk);
        return;
    }
    if (view_.host().PreviewVisible() && OnFrameBorder(x, y)) {
        frameDrag = 1;
        frameGrab = {x - g_screenFrame.x, y - g_screenFrame.y};
        return;
    }
    EditObject* hit = HitTest(x, y);
    // Ctrl on an object toggles it and returns, so no drag starts. Ctrl on empty ground leaves the
    // selection alone and goes on to the rubber band.
    if (mods.ctrl) {
        if (hit) {
            // A toggle only chooses: it opens no undo step.
            if (!g_selection.Contains(hit))
                g_selection.InsertFront(hit);
            else
                g_selection.RemoveAll(hit);
            view_.host().Repaint();
            return;
        }
    } else if (hit) {
        // Pressing an object that is already selected keeps the whole selection, so a group can be
        // dragged by any member.
        if (!g_selection.Contains(hit)) g_selection.Set({hit});
        newPlacement_ = false;
        StartDrag();
    } else {
        g_selection.Clear();
    }
    if (!g_draggingObjects) {
        bandOn = 1;
        bandRect = {x, y, x, y};
    }
    EndOfPress();
}

// Unless the option keeps the kind, one placement is enough: the kind goes back to -1 and the next
// click selects.
void EditController::EndOfPress() {
    if (!view_.options.continueObjSelect) {
        g_placeKind = -1;
        view_.host().RepaintPalette();
    }
    view_.host().Repaint();
}

// Lifts the selected objects out of the grid and the main scene; until Drop they exist only
// through the selection and move by dragX and dragY.
void EditController::StartDrag() {
    g_draggingObjects = 1;
    dragMoved_ = false;
    view_.host().StartDragTimer();
    origins_.clear();
    std::vector<EditObject*> numbered;
    for (EditObject* o : SelectedObjects()) {
        if (!o) continue;
        // Noted before the cell is cleared, because a click without a move puts the object back
        // exactly here.
        origins_.push_back({o, o->cellX, o->cellY, o->offsetX, o->offsetY});
        if (g_editMap.InGrid(o)) g_editMap.SetObject(o->cellX, o->cellY, nullptr, 0, 0);
        g_mainScene.Remove(o);
        // Objects that take part in joining go back to their base type; Drop calls JoinAround
        // again once they are down.
        if (!o->noAutoJoin) o->type = o->kind;
        o->dragX = o->viewX;
        o->dragY = o->viewY;
        if (o->numbered) numbered.push_back(o);
    }
    // Drop enters them again by their new places.
    for (EditObject* o : numbered) g_enemyNumberTable.Remove(o);
    view_.undo.RecordBefore(g_selection.Objects());
}

// Places one object that then follows the mouse, or a whole block at once when `bulk` is set. A
// bulk placement is finished and recorded here, while a single one is left to Drop.
void EditController::Place(int32_t x, int32_t y, bool bulk) {
    BulkPlacement grid;
    if (bulk) {
        // The question interrupts the press, so the button no longer counts as held.
        leftDown = 0;
        auto asked = view_.host().AskBulkPlacement(view_.options.isMatomePutEasy != 0);
        if (!asked) return;
        grid = *asked;
        // At least one column, since the loop below divides by the number.
        grid.columns = std::max(grid.columns, 1);
        grid.rows = std::max(grid.rows, 1);
    }
    g_selection.Clear();
    // Multiplied in 64 bits: 100000 x 100000 would overflow 32 before the limit could apply.
    const int64_t count = std::min<int64_t>(int64_t{grid.columns} * grid.rows, kMostPlacements);
    EditObject* first = PlaceNewEditObject(g_placeKind, 0, x, y, bulk);
    if (!first) {
        g_selection.Clear();
        EndOfPress();
        return;
    }
    // A bulk object has to be in the grid at once; if the first found no cell, nothing is placed
    // and no undo step is recorded.
    if (bulk && !g_editMap.InGrid(first)) {
        g_editMap.DeleteObject(first);
        g_selection.Clear();
        EndOfPress();
        return;
    }
    // Rounded up to whole cells of 8 pixels: a width of 33 without spacing gives a step of 40, a
    // width of 32 stays 32.
    const int64_t stepX = (int64_t{first->imageRect.Width()} + grid.spaceX + 7) / 8 * 8;
    const int64_t stepY = (int64_t{first->imageRect.Height()} + grid.spaceY + 7) / 8 * 8;
    int64_t placed = 1;
    for (int64_t i = 1; i < count; ++i, ++placed) {
        // Fills row by row: with 3 columns, number 4 goes to row 1, column 1. Positions are
        // computed in 64 bits and checked before they are narrowed.
        const int64_t r = i / grid.columns, c = i % grid.columns;
        const int64_t px = x + c * stepX, py = y + r * stepY;
        if (px < INT32_MIN || px > INT32_MAX || py < INT32_MIN || py > INT32_MAX) break;
        EditObject* o =
            PlaceNewEditObject(g_placeKind, static_cast<int>(i), static_cast<int32_t>(px),
                               static_cast<int32_t>(py), true);
        if (!o || !g_editMap.InGrid(o)) {
            // The column is full: the objects placed so far stay.
            if (o) g_editMap.DeleteObject(o);
            break;
        }
    }
    // `placed` grows only after a successful round, so the selection ends with the objects that
    // stayed.
    g_selection.Truncate(static_cast<int>(placed));
    if (bulk) {
        JoinAround(g_selection.Objects());
        view_.undo.RecordAfter(g_selection.Objects(), false);
        EndOfPress();
        return;
    }
    // One object follows the mouse until the button is released.
    g_draggingObjects = 1;
    // Set although the mouse has not moved: Drop must put a new object into the grid even after a
    // plain click.
    dragMoved_ = true;
    newPlacement_ = true;
    origins_.clear();
    view_.host().StartDragTimer();
    EndOfPress();
}

// Ends a drag in one of three ways: back to the old cells, into new cells, or deletion when the
// button is released outside the client area.
void EditController::Drop(int32_t x, int32_t y) {
    g_draggingObjects = 0;
    view_.host().StopDragTimer();
    const std::vector<EditObject*> selected = SelectedObjects();
    if (InClient(x, y)) {
        if (!dragMoved_ && !newPlacement_) {
            // A click without a move only selects: everything stays as it was.
            for (const Origin& o : origins_)
                g_editMap.SetObject(o.cellX, o.cellY, o.object, o.offsetX, o.offsetY);
        } else {
            for (EditObject* o : selected) {
                if (!o) continue;
                // Snapping comes first, as PutObject takes the view position that results.
                g_editMap.SnapToCell(*o);
                if (!g_editMap.PutObject(o->viewX, o->viewY, o, true)) {
                    g_editMap.DeleteObject(o);  // the column is full (reported)
                    continue;
                }
                // Never negative: stage x 500 gives 380, stage x 100 gives 0.
                o->retryX = std::max(0, o->StageX() - 120);
                o->retryY = std::max(0, o->StageY() - 105);
            }
        }
        // The selection is fetched again, because objects may have been deleted above.
        for (EditObject* o : SelectedObjects()) g_editMap.UpdateViewPosition(*o);
        JoinAround(g_selection.Objects());
        g_enemyNumberTable.InsertSelection(g_selection.Objects());
    } else {
        for (EditObject* o : selected)
            if (o) g_editMap.DeleteObject(o);
        g_selection.Clear();
    }
    origins_.clear();
    newPlacement_ = false;
    // A deletion is recorded as well, with an empty selection.
    view_.undo.RecordAfter(g_selection.Objects(), false);
    view_.host().Repaint();
}

void EditController::OnLButtonUp(int32_t x, int32_t y) {
    mousePoint = {x, y};
    leftDown = 0;
    if (g_draggingObjects) Drop(x, y);
    if (frameDrag) {
        frameDrag = 0;
        frameGrab = {};
    }
    if (bandOn) {
        bandOn = 0;
        // The band can be pulled in any direction, so its corners are sorted: from (50,60) to
        // (20,10) becomes left 20, top 10, right 50, bottom 60.
        EditRect band{
            std::min(bandRect.left, bandRect.right), std::min(bandRect.top, bandRect.bottom),
            std::max(bandRect.left, bandRect.right), std::max(bandRect.top, bandRect.bottom)};
        RubberBand(band);
        view_.host().Repaint();
    }
}

void EditController::OnMouseMove(int32_t x, int32_t y, KeyMods mods) {
    // A move event at an unchanged point must not set dragMoved_, or a plain click would be
    // handled as a move.
    if (x == mousePoint.x && y == mousePoint.y) return;
    const int32_t dx = x - mousePoint.x, dy = y - mousePoint.y;
    mousePoint = {x, y};
    ViewHost& host = view_.host();
    if (InClient(x, y))
        host.SetPositionPane("(" + std::to_string(int64_t{g_editMap.scrollX} + x) + "," +
                             std::to_string(int64_t{g_editMap.scrollY} + y) + ")");
    if (Recording() && leftDown) {
        g_movePat.RecordPoint(x, y, mods.shift);
        return;
    }
    // All objects shift by the same distance, which keeps the group's arrangement.
    if (g_draggingObjects) {
        for (EditObject* o : SelectedObjects()) {
            if (!o) continue;
            o->dragX += dx;
            o->dragY += dy;
        }
        dragMoved_ = true;
        // The cursor announces what a release here would do: outside the client area it deletes.
        host.SetCursor(InClient(x, y) ? ViewCursor::Arrow : ViewCursor::Delete);
        host.Repaint();
    } else if (host.PreviewVisible()) {
        if (frameDrag) {
            // A client width of 640 allows frame x 0 to 320; a client smaller than the frame holds
            // it at 0.
            const int32_t maxX = std::max(view_.ClientWidth() - 320, 0);
            const int32_t maxY = std::max(view_.ClientHeight() - 240, 0);
            g_screenFrame = {std::clamp(x - frameGrab.x, 0, maxX),
                             std::clamp(y - frameGrab.y, 0, maxY)};
            // Taken again after the clamp, so that the frame follows at once when the mouse turns
            // back. Held at 0 with the mouse at -10, the grab becomes -10, and a move to -5 puts
            // the frame at 5.
            frameGrab = {x - g_screenFrame.x, y - g_screenFrame.y};
            host.Repaint();
        }
        host.SetCursor(OnFrameBorder(x, y) || frameDrag ? ViewCursor::SizeAll : ViewCursor::Arrow);
    }
    if (bandOn) {
        bandRect.right = x;
        bandRect.bottom = y;
        host.Repaint();
    }
}

void EditController::OnMButtonDown(int32_t x, int32_t y) {
    view_.host().SetCursor(ViewCursor::Pick);
    g_placeKind = PickedKind(HitTest(x, y + 13));
    view_.host().RepaintPalette();
}

void EditController::OnAltKey(bool down) {
    view_.host().SetCursor(down ? ViewCursor::Pick : ViewCursor::Arrow);
}

void EditController::OnRButtonDown(int32_t x, int32_t y, KeyMods mods) {
    popupPoint = {x, y};
    if (leftDown || Busy()) return;
    EditObject* hit = HitTest(x, y);
    if (Recording()) {
        // During a recording a right click anywhere but on the first selected object changes the
        // speed, and no menu opens.
        if (hit != g_selection.First()) g_movePat.ChangeSpeed();
        return;
    }
    // A plain right click on a selected object keeps the selection, so the menu applies to the
    // group; on another object it selects that one alone. Ctrl only adds, it never removes.
    if (!mods.ctrl) {
        if (!hit)
            g_selection.Clear();
        else if (!g_selection.Contains(hit))
            g_selection.Set({hit});
    } else if (hit && !g_selection.Contains(hit)) {
        g_selection.Append(hit);
    }
    view_.host().Repaint();
    PopupMenuModel menu;
    const int clipboard = view_.clipboardCount ? view_.clipboardCount() : 0;
    menu.objectMenu = !g_selection.Empty();
    menu.canCutCopy = menu.objectMenu;
    menu.canPaste = clipboard > 0;
    // The count is tested first, so First() is used only when there is an object.
    menu.canMovementFile = g_selection.Count() == 1 && g_selection.First()->movable;
    view_.host().ShowPopupMenu(menu, x, y);
}

// Moves each object by its offset within its cell and changes the cell only when an offset leaves
// 0 to 7: from offset 7, one step right gives 8 and needs a new cell.
void EditController::MoveSelection(int32_t dx, int32_t dy) {
    std::vector<EditObject*> moved;
    for (EditObject* o : SelectedObjects()) {
        if (!o) continue;
        o->offsetX += dx;
        o->viewX += dx;
        o->offsetY += dy;
        o->viewY += dy;
        if (o->offsetX >= 0 && o->offsetX <= 7 && o->offsetY >= 0 && o->offsetY <= 7) continue;
        // Into the neighbouring cell (or further down when it is taken).
        if (g_editMap.InGrid(o)) g_editMap.SetObject(o->cellX, o->cellY, nullptr, 0, 0);
        // When no cell is free the step is taken back and the object returns to the cell it came
        // from.
        if (!g_editMap.PutObject(o->viewX, o->viewY, o, false)) {
            o->offsetX -= dx;
            o->viewX -= dx;
            o->offsetY -= dy;
            o->viewY -= dy;
            g_editMap.SetObject(o->cellX, o->cellY, o, o->offsetX, o->offsetY);
        }
        g_editMap.UpdateViewPosition(*o);
        // Objects that stayed within their cell have been skipped above and keep their place in
        // the numbering.
        if (o->numbered) moved.push_back(o);
    }
    // Numbered enemies keep their order by place in the map.
    for (EditObject* o : moved) g_enemyNumberTable.Remove(o);
    g_enemyNumberTable.InsertSelection(moved);
}

// Returns false when the key was not used: nothing is selected or a mouse gesture is running.
bool EditController::OnKeyDown(ArrowKey key, bool autoRepeat, KeyMods mods) {
    if (g_selection.Empty() || Busy()) return false;
    if (mods.ctrl) {
        // Indexed by the key's value, so the order has to match ArrowKey.
        static constexpr int kCommands[] = {ID_SELECT_LEFT, ID_SELECT_RIGHT, ID_SELECT_UP,
                                            ID_SELECT_DOWN};
        OnSelectNeighbours(kCommands[static_cast<int>(key)]);
        return true;
    }
    heldArrows_ |= Bit(key);
    // Only the first arrow pressed opens an undo step; its repeats and further arrows held with it
    // join the same step.
    if (!autoRepeat && heldArrows_ == Bit(key) && !keyMoveOpen_) {
        view_.undo.RecordBefore(g_selection.Objects());
        keyMoveOpen_ = true;
    }
    switch (key) {
        case ArrowKey::Left:
            MoveSelection(-1, 0);
            break;
        case ArrowKey::Right:
            MoveSelection(1, 0);
            break;
        case ArrowKey::Up:
            MoveSelection(0, -1);
            break;
        case ArrowKey::Down:
            MoveSelection(0, 1);
            break;
    }
    view_.host().Repaint();
    return true;
}

void EditController::OnKeyUp(ArrowKey key) {
    heldArrows_ &= static_cast<uint8_t>(~Bit(key));
    // The step closes when the last held arrow is released.
    if (heldArrows_ == 0 && keyMoveOpen_) {
        keyMoveOpen_ = false;
        view_.undo.RecordAfter(g_selection.Objects(), false);
    }
}

// The releases may go to another window, so every open gesture ends here. An open key move is
// recorded and a drag is dropped at the last known mouse point, while a rubber band ends without
// selecting.
void EditController::OnFocusLost() {
    heldArrows_ = 0;
    if (keyMoveOpen_) {
        keyMoveOpen_ = false;
        view_.undo.RecordAfter(g_selection.Objects(), false);
    }
    if (g_draggingObjects) Drop(mousePoint.x, mousePoint.y);
    frameDrag = 0;
    bandOn = 0;
    leftDown = 0;
}

// Searches from the first selected object, with its x for left and right and its y for up and
// down; without one there is nothing to start from.
void EditController::OnSelectNeighbours(int command) {
    const EditObject* first = g_selection.First();
    if (!first || Busy()) return;
    switch (command) {
        case ID_SELECT_RIGHT:
            SelectBeyond(0, first->viewX);
            break;
        case ID_SELECT_LEFT:
            SelectBeyond(1, first->viewX);
            break;
        case ID_SELECT_UP:
            SelectBeyond(2, first->viewY);
            break;
        case ID_SELECT_DOWN:
            SelectBeyond(3, first->viewY);
            break;
        default:
            return;
    }
    view_.host().Repaint();
}

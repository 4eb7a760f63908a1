/*
 * Deletes, copies and pastes the selected objects. The clipboard owns clones that stand outside
 * the grid, and each paste clones them again, so one copy can be pasted many times and outlives
 * its originals. Every command asks the movement session first and does nothing while a track is
 * recorded.
 */
#include "editor/model/object_clipboard.h"

#include "editor/model/edit_object.h"
#include "editor/model/edit_object_factory.h"
#include "editor/model/enemy_number_table.h"
#include "editor/model/move_pat_session.h"
#include "editor/model/selection.h"
#include "editor/model/undo_queue.h"

namespace {

std::vector<EditObject*> Selected() {
    auto s = g_selection.Objects();
    std::vector<EditObject*> out;
    // Null entries and objects the map does not own are left out, so they are neither cloned nor
    // deleted.
    for (EditObject* o : s)
        if (o && g_editMap.Owns(o)) out.push_back(o);
    return out;
}

void Delete(UndoQueue& undo) {
    std::vector<EditObject*> objects = Selected();
    if (objects.empty()) return;
    // Has to run while the objects still exist; the empty list after it makes the step a pure
    // removal.
    undo.RecordBefore(objects);
    undo.RecordAfter({}, false);
    for (EditObject* o : objects) g_editMap.DeleteObject(o);
    g_selection.Clear();
}

}  // namespace

void DeleteSelection(UndoQueue& undo) {
    if (!g_movePat.RefuseWhileRecording()) return;
    Delete(undo);
}

void ObjectClipboard::Copy() {
    if (!g_movePat.RefuseWhileRecording()) return;
    objects_.clear();
    pastes_ = 0;
    for (const EditObject* o : Selected()) {
        auto copy = CloneEditObject(*o);
        if (!copy) continue;
        // Where it is on the screen now (not where a preview shows it).
        copy->viewX = o->StageX() - g_editMap.scrollX;
        copy->viewY = o->StageY() - g_editMap.scrollY;
        objects_.push_back(std::move(copy));
    }
}

void ObjectClipboard::Cut(UndoQueue& undo) {
    if (!g_movePat.RefuseWhileRecording()) return;
    Copy();
    Delete(undo);
}

void ObjectClipboard::Paste(UndoQueue& undo, std::optional<EditPoint> point) {
    if (!g_movePat.RefuseWhileRecording() || objects_.empty()) return;
    ++pastes_;
    // Counted from the copied positions: the third paste lies 30 pixels off.
    int32_t dx = 10 * pastes_;
    int32_t dy = 10 * pastes_;
    if (point) {
        // A click at (200, 100) with the first copy at (50, 40) moves all copies by (150, 60).
        dx = point->x - objects_[0]->viewX;
        dy = point->y - objects_[0]->viewY;
    }
    std::vector<EditObject*> pasted;
    for (const auto& source : objects_) {
        EditObject* o = g_editMap.Adopt(CloneEditObject(*source));
        if (!o) continue;
        if (!g_editMap.PutObject(source->viewX + dx, source->viewY + dy, o, true)) {
            // A full column: the copy is not kept outside the grid.
            g_editMap.DeleteObject(o);
            continue;
        }
        pasted.push_back(o);
    }
    g_selection.Set(pasted);
    g_enemyNumberTable.InsertSelection(pasted);
    undo.RecordAfter(pasted, false);
}

int UndoCommand(UndoQueue& undo) {
    if (!g_movePat.RefuseWhileRecording()) return 0;
    return undo.Undo();
}

int RedoCommand(UndoQueue& undo) {
    if (!g_movePat.RefuseWhileRecording()) return 0;
    return undo.Redo();
}

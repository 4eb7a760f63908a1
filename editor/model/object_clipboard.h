// The editing commands on the selection: delete, and copy, cut and paste
// through the editor's own object clipboard.  While a movement track is
// recorded they answer with the refusal and do nothing.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "editor/model/edit_map.h"

class EditObject;
class UndoQueue;

// Deletes the selected objects as one undo step that removes them.
void DeleteSelection(UndoQueue& undo);

class ObjectClipboard {
public:
    // Copies of the selected objects, in selection order, with the view
    // positions they have now; the paste counter starts again.
    void Copy();
    // Copy, then delete.
    void Cut(UndoQueue& undo);
    // New copies put into the grid snapped to their cells, as one undo
    // step; they become the selection.  At `point` (a right click) the
    // first copy lands there and the others keep their distances to it;
    // without one every paste lands 10 pixels further down and right.
    void Paste(UndoQueue& undo, std::optional<EditPoint> point = std::nullopt);

    bool Empty() const { return objects_.empty(); }
    int Count() const { return static_cast<int>(objects_.size()); }
    int Pastes() const { return pastes_; }

private:
    std::vector<std::unique_ptr<EditObject>> objects_;
    int pastes_ = 0;
};

// Undo and redo as the commands run them (refused while recording).
int UndoCommand(UndoQueue& undo);
int RedoCommand(UndoQueue& undo);

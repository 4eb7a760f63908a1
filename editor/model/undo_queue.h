// The undo queue of the view: for each edit, copies of the objects as they
// were before it and after it, in a ring of `undo_times` slots.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "editor/model/edit_object.h"

class UndoQueue {
public:
    static constexpr int kDefaultSize = 256;  // "undo_times" of section "TESSARO"
    static constexpr int kMaxSize = 256;

    // The size is kept to 1 .. 256.
    explicit UndoQueue(int size = kDefaultSize);

    // The objects as they are before an edit (none: the edit adds objects),
    // kept in the slot of the next step.  A step still open is closed first
    // (as one that removed its objects).
    void RecordBefore(std::span<EditObject* const> objects);
    // The objects as they are after the edit (none: it removed them); closes
    // the step.  Without `keepUnchanged` an edit whose first object kept its
    // view position, Z, movement file and parameters adds no step and frees
    // the slot.
    void RecordAfter(std::span<EditObject* const> objects, bool keepUnchanged);
    // 1 when a step was taken back or done again.
    int Undo();
    int Redo();
    void Clear();

    int Size() const { return size_; }
    int ReturnNum() const { return returnNum_; }  // undo steps available
    int ReplayNum() const { return replayNum_; }  // redo steps available
    int QuePoint() const { return quePoint_; }    // slot of the next step
    bool Pending() const { return pending_ != 0; }
    // The objects of a slot's step (both lists, the longer counts).
    int Count(int slot) const;

private:
    using Copies = std::vector<std::unique_ptr<EditObject>>;
    struct Step {
        bool hasBefore = false;
        bool hasAfter = false;
        Copies before;
        Copies after;
        int count = 0;
    };

    static Copies CopyOf(std::span<EditObject* const> objects);
    static bool SameAs(const EditObject& now, const EditObject& before);
    // Deletes the grid's objects at the cells of one list, then puts copies
    // of the other back at their stage positions.
    static void Exchange(const Step& step, bool undo);
    // Closes the open step in the slot at QuePoint and moves on.
    void Close();
    // Moves a counter by -1, 0 or +1 (anything else is reported and refused).
    bool Move(int& value, int delta, std::string_view name, bool wrap);

    int size_;
    std::vector<Step> steps_;
    int returnNum_ = 0;
    int replayNum_ = 0;
    int quePoint_ = 0;
    int pending_ = 0;
};

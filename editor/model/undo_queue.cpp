/*
 * Keeps edits as pairs of object copies in a ring of slots. RecordBefore opens a step in the slot
 * at quePoint_, and RecordAfter fills its other half and closes it, which moves quePoint_ on. Undo
 * and Redo walk quePoint_ back and forth and swap one list for the other in g_editMap, while
 * returnNum_ and replayNum_ bound how far they may go.
 */
#include "editor/model/undo_queue.h"

#include <algorithm>
#include <string>

#include "editor/model/edit_map.h"
#include "editor/model/edit_object_factory.h"
#include "editor/model/editor_state.h"
#include "editor/model/selection.h"

// steps_ is sized from the clamped size_, which must therefore stay declared before it.
UndoQueue::UndoQueue(int size) : size_(std::clamp(size, 1, kMaxSize)), steps_(size_) {}

UndoQueue::Copies UndoQueue::CopyOf(std::span<EditObject* const> objects) {
    Copies copies;
    copies.reserve(objects.size());
    // Null entries are skipped, so a list may hold fewer copies than it was given objects.
    for (const EditObject* o : objects) {
        if (!o) continue;
        auto copy = std::make_unique<EditObject>();
        copy->Assign(*o);
        copies.push_back(std::move(copy));
    }
    return copies;
}

// Differences in other fields do not count; keepUnchanged records such an edit anyway.
bool UndoQueue::SameAs(const EditObject& now, const EditObject& before) {
    return now.viewX == before.viewX && now.viewY == before.viewY && now.z == before.z &&
           now.movePath == before.movePath && now.param1 == before.param1 &&
           now.param2 == before.param2;
}

bool UndoQueue::Move(int& value, int delta, std::string_view name, bool wrap) {
    if (delta < -1 || delta > 1) {
        ReportEditorError(std::string(name) + ":Error");
        return false;
    }
    // Adding size_ keeps the remainder from going negative: slot 0 moved by -1 in a ring of 256
    // gives 255.
    value = wrap ? (value + delta + size_) % size_ : std::clamp(value + delta, 0, size_);
    return true;
}

void UndoQueue::RecordBefore(std::span<EditObject* const> objects) {
    g_modified = 1;
    if (pending_) RecordAfter({}, false);
    Step& s = steps_[quePoint_];
    s.before = CopyOf(objects);
    s.hasBefore = !objects.empty();
    if (s.hasBefore) s.count = static_cast<int>(s.before.size());
    pending_ = 1;
}

void UndoQueue::RecordAfter(std::span<EditObject* const> objects, bool keepUnchanged) {
    g_modified = 1;
    Step& s = steps_[quePoint_];
    if (objects.empty()) {
        // Without an open step there is nothing to close: the slot may be a
        // step that redo still needs.
        if (!pending_) return;
        s.after.clear();
        s.hasAfter = false;
        Close();
        return;
    }
    // An edit that left its first object as it was adds no step.
    if (!keepUnchanged && pending_ && s.hasBefore && !s.before.empty() && objects[0] &&
        SameAs(*objects[0], *s.before[0])) {
        s = Step{};
        pending_ = 0;
        return;
    }
    // An edit that only adds objects may come without RecordBefore. Nothing is pending here, so
    // the call closes no step and s still refers to the current slot.
    if (!pending_) RecordBefore({});
    s.after = CopyOf(objects);
    s.hasAfter = true;
    s.count = static_cast<int>(s.after.size());
    Close();
}

void UndoQueue::Close() {
    pending_ = 0;
    Move(quePoint_, 1, "QuePoint", true);
    // The count stops at size_; from then on each new step overwrites the oldest one.
    Move(returnNum_, 1, "ReturnNum", false);
    // A new step ends the chance to redo the ones taken back before it.
    replayNum_ = 0;
}

void UndoQueue::Exchange(const Step& step, bool undo) {
    const Copies& from = undo ? step.after : step.before;
    const Copies& to = undo ? step.before : step.after;
    // Every object of the step leaves before any comes back, so that one
    // coming back never meets one that is about to go.
    for (const auto& copy : from) g_editMap.RemoveObject(copy->cellX, copy->cellY);
    for (const auto& copy : to) PasteEditObject(*copy, copy->StageX(), copy->StageY());
}

int UndoQueue::Undo() {
    if (returnNum_ <= 0) return 0;
    pending_ = 0;
    g_selection.Clear();
    // quePoint_ is the next slot, so undo steps back before reading, while Redo reads first and
    // then moves on. After three steps, undo uses slot 2 and leaves two undo steps and one redo
    // step.
    Move(quePoint_, -1, "QuePoint", true);
    const Step& s = steps_[quePoint_];
    if (!s.before.empty() || !s.after.empty()) {
        Exchange(s, true);
        g_modified = 1;
    }
    Move(returnNum_, -1, "ReturnNum", false);
    Move(replayNum_, 1, "ReplayNum", false);
    return 1;
}

int UndoQueue::Redo() {
    if (replayNum_ <= 0) return 0;
    pending_ = 0;
    g_selection.Clear();
    const Step& s = steps_[quePoint_];
    if (!s.before.empty() || !s.after.empty()) {
        Exchange(s, false);
        g_modified = 1;
    }
    Move(quePoint_, 1, "QuePoint", true);
    Move(returnNum_, 1, "ReturnNum", false);
    Move(replayNum_, -1, "ReplayNum", false);
    return 1;
}

void UndoQueue::Clear() {
    for (Step& s : steps_) s = Step{};
    returnNum_ = replayNum_ = 0;
    quePoint_ = 0;
    pending_ = 0;
}

int UndoQueue::Count(int slot) const {
    if (slot < 0 || slot >= size_) return 0;
    return steps_[slot].count;
}

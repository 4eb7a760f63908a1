// The selected objects, which the editing commands act on, and the
// operations that choose them (select all, invert, select beyond, the hit
// test and the rubber band).  One process-wide instance, `g_selection`; it
// does not own the objects.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "editor/model/edit_geometry.h"

class EditObject;

class Selection {
public:
    // While hidden (an error box is up during a placement) the selection
    // counts as empty.
    int Count() const { return hidden_ ? 0 : static_cast<int>(objects_.size()); }
    bool Empty() const { return Count() == 0; }
    EditObject* At(int i) const;
    EditObject* First() const { return At(0); }
    std::span<EditObject* const> Objects() const;

    void Clear() { objects_.clear(); }
    void Set(std::vector<EditObject*> objects) { objects_ = std::move(objects); }
    // Grows the array with empty entries when `slot` lies past its end.
    void SetAt(int slot, EditObject* object);
    // Keeps the first `count` entries.
    void Truncate(int count);
    void InsertFront(EditObject* object);
    void Append(EditObject* object);
    // Removes every entry of the object; true when there was one.
    bool RemoveAll(const EditObject* object);
    int IndexOf(const EditObject* object) const;
    bool Contains(const EditObject* object) const { return IndexOf(object) >= 0; }

    void SetHidden(bool hidden) { hidden_ = hidden; }

private:
    std::vector<EditObject*> objects_;
    bool hidden_ = false;
};

extern Selection g_selection;

// Every grid object whose Z lies in the main view's Z range, in cell order
// (row by row), with its view position and shape brought up to date.  The
// main view's drawing list is emptied first.
void SelectAll();
// The objects in the Z range that were not selected; select all when none were.
void InvertSelection();
// Objects in the Z range whose view position lies at or beyond `coordinate`:
// direction 0 x at least, 1 x at most, 2 y at most, 3 y at least.
void SelectBeyond(int direction, int32_t coordinate);
// The object under a view point: the selected ones first, then the main
// view's drawing list from the front; with the Z filter on, objects outside
// the range are passed over.
EditObject* HitTest(int32_t x, int32_t y);
// Toggles every object of the main view's drawing list whose rectangle
// meets `band` (normalised), front-most first: appended when absent,
// removed when present.
void RubberBand(const EditRect& band);

// The object factory of the editor: class, size rectangle and defaults of
// each editor kind, and the ways new objects enter the grid.
#pragma once

#include <cstdint>
#include <memory>

#include "editor/model/edit_object.h"

// The object of `kind` (0 to 148, a kind of the table) at view position
// (x, y); `type` chooses the rects of kinds whose size depends on it.  Null
// for any other kind.  The type field is the kind until a record or a dialog
// sets it.
std::unique_ptr<EditObject> NewEditObject(int32_t kind, int32_t type, int32_t x, int32_t y);
bool IsEditKind(int32_t kind);

// Z, hit-side mask, no auto-join, movable and parameters of the object's
// kind (EditObject::Init runs it).
void ApplyKindDefaults(EditObject& object);

// An object of the source's kind with all of its fields.
std::unique_ptr<EditObject> CloneEditObject(const EditObject& source);

// A new object of `kind` at view position (x, y), owned by the grid: stored
// in selection slot `slot` when that is 0 or more, and put into the grid
// snapped to its cell when `place` is set.  Null for a kind outside the
// table.  An object that found no free cell stays outside the grid
// (EditMap::InGrid tells) for the caller to delete.
EditObject* PlaceNewEditObject(int32_t kind, int slot, int32_t x, int32_t y, bool place);

// A copy of `source` put into the grid at stage pixel (x, y) without
// snapping; a numbered one enters the enemy table at its own number when it
// is time-triggered.  Null when the kind is outside the table or the column
// is full (the copy is then freed).
EditObject* PasteEditObject(const EditObject& source, int32_t x, int32_t y);

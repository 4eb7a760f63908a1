// Terrain pieces that follow their neighbours: the join rule of
// EditJoinObject, and the inner-corner pieces that exist only while a stage
// is written.
#pragma once

#include <cstdint>
#include <span>

class EditObject;
class EditJoinObject;

// Neighbour bits: a neighbour of the same kind on that side.
enum : int32_t { JOIN_UP = 1, JOIN_DOWN = 2, JOIN_RIGHT = 4, JOIN_LEFT = 8 };

// The neighbour bits of `object` (same kind, one whole picture away, cells
// outside the grid count as empty) and the neighbours' offsets taken over:
// offset x from the upper, then the lower neighbour; offset y from the left,
// then the right one.
int32_t GatherTerrainNeighbours(EditObject& object);

// The join rule (installed by default): the neighbour bits, then, unless the
// object has no auto-join, its type or sheet frame and its hit-side mask by
// its family.  Kinds of no family keep everything but the offsets.
void JoinTerrainPiece(EditJoinObject& object);

// Every terrain piece of the grid joined, column by column.
void JoinAllTerrain();

// The pieces among `objects` and their neighbours of the same kind joined
// again (after they were placed or moved, wherever they lie).
void JoinAround(std::span<EditObject* const> objects);

// Types of the inner-corner pieces: 14 to 17 and 125 to 128.
bool IsValleyCornerType(int32_t type);

// Before a stage is written: each inner corner between stone or ground
// blocks gets a piece of its own (Z of the block + 1), put down the block's
// column.  Pieces keep the types their last joining gave them.
void AddValleyCorners();
// After the stage is written: deletes every inner-corner piece.
void RemoveValleyCorners();

// After an imported stage is read: objects with hit-side mask 0 get 15,
// their slot-4 update, then the fixed masks of the grass and the invisible
// block.
void RefreshHitMasks();

// The tiling of terrain pieces: a block picks one of sixteen 32 x 32 edge
// tiles by which of its neighbours, one block (4 cells) away, are of its own
// tiling kind (`Sprite::spareKind`).
#pragma once

#include <cstdint>

#include "engine/sprite/int_rect.h"
#include "engine/sprite/sprite.h"
#include "world/stage/stage_map.h"

// Tiling kinds (`Sprite::spareKind`); 0 for every other object.
enum TilingKind : int32_t {
    TILING_NONE = 0,
    TILING_SOIL = 1,
    TILING_ICE = 3,
    TILING_HARD_SOIL = 4,
    TILING_SWITCH_BLOCK = 5,
};

namespace tiling {

inline constexpr int32_t kStep = 4;  // cells from a block to its neighbour
inline constexpr int32_t kTileSize = 32;
inline constexpr int32_t kTileCount = 16;

// Neighbour bits: the same as the hit sides they close.
enum : uint32_t { kAbove = 1, kBelow = 2, kRight = 4, kLeft = 8 };

struct TileCell {
    int32_t column, row;
};

// The tile of each neighbour mask in the 8 x 2 sheet.
inline constexpr TileCell kTileOfMask[kTileCount] = {
    {7, 1}, {3, 1}, {1, 1}, {2, 1}, {4, 1}, {5, 0}, {0, 0}, {3, 0},
    {6, 1}, {7, 0}, {2, 0}, {4, 0}, {5, 1}, {6, 0}, {1, 0}, {0, 1},
};

// The frame rectangle of the tile of `mask` in the sheet.
IntRect TileRect(uint32_t mask);

// The neighbour bits of the object stored at (column, row): a bit for each
// neighbour one block away that `joins` accepts.  The grid's first row and
// column never count as neighbours (the test is r - 4 > 0, c - 4 > 0).
template <class Joins>
uint32_t NeighbourMask(const StageMap& map, int32_t column, int32_t row, Joins joins) {
    uint32_t mask = 0;
    const auto at = [&](int32_t c, int32_t r) {
        const Sprite* s = map.GetCell(c, r);
        return s != nullptr && joins(*s);
    };
    if (row - kStep > 0 && at(column, row - kStep)) mask |= kAbove;
    if (row + kStep < map.GetHeight() && at(column, row + kStep)) mask |= kBelow;
    if (column - kStep > 0 && at(column - kStep, row)) mask |= kLeft;
    if (column + kStep < map.GetWidth() && at(column + kStep, row)) mask |= kRight;
    return mask;
}

// The mask of neighbours of the same tiling kind as `self`.
uint32_t SameKindMask(const StageMap& map, const Sprite& self);

}  // namespace tiling

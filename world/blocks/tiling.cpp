/*
 * Turns neighbour masks into sheet rectangles and finds the mask for blocks of one kind.
 */
#include "world/blocks/tiling.h"

namespace tiling {

IntRect TileRect(uint32_t mask) {
    // Mask 3 picks cell (2, 1), so the rectangle is {64, 32, 96, 64}.
    const TileCell t = kTileOfMask[mask & 15u];
    return {kTileSize * t.column, kTileSize * t.row, kTileSize * t.column + kTileSize,
            kTileSize * t.row + kTileSize};
}

uint32_t SameKindMask(const StageMap& map, const Sprite& self) {
    const int32_t kind = self.spareKind;
    return NeighbourMask(map, self.gridX, self.gridY,
                         [kind](const Sprite& other) { return other.spareKind == kind; });
}

}  // namespace tiling

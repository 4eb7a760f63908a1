/*
 * Chooses the look and hit sides of terrain pieces from the pieces next to them.
 * GatherTerrainNeighbours probes the four sides in g_editMap and returns a bit mask, which
 * JoinByFamily turns into a type, sheet frame or hit-side mask by tables. Neighbours are matched
 * by kind, which joining leaves alone while the type changes, so pieces can be joined again.
 * JoinAllTerrain and JoinAround start the joining through AutoJoin. AddValleyCorners and
 * RemoveValleyCorners are a pair around writing a stage, and RefreshHitMasks fills in masks left
 * at 0.
 */
#include "editor/model/terrain_join.h"

#include <algorithm>
#include <array>
#include <limits>
#include <memory>
#include <utility>

#include "editor/model/edit_images.h"
#include "editor/model/edit_map.h"
#include "editor/model/edit_object.h"
#include "world/objects/object_types.h"

namespace {

// The object of kind `kind` at cell (x, y), if there is one; cells outside
// the grid hold nothing, and an object is never its own neighbour.
EditObject* SameKindAt(int64_t x, int64_t y, int32_t kind, const EditObject* self) {
    // The test is done in 64 bits before the narrowing, so a probe beyond the edge cannot wrap
    // into the grid.
    if (x < 0 || y < 0 || x >= g_editMap.GetWidth() || y >= g_editMap.GetHeight()) return nullptr;
    EditObject* o = g_editMap.GetObject(static_cast<int32_t>(x), static_cast<int32_t>(y));
    return o && o != self && o->kind == kind ? o : nullptr;
}

int32_t ToI32(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// Stone and ground: the type by the neighbour bits.
constexpr std::array<int32_t, 16> kStoneTypes = {0,  11, 10, 19, 13, 7, 1, 8,
                                                 12, 5,  3,  4,  18, 6, 2, 9};
// Each entry is the stone type at the same index plus 111: mask 5 (up and right) gives 7 for stone
// and 118 here.
constexpr std::array<int32_t, 16> kGroundTypes = {111, 122, 121, 130, 124, 118, 112, 119,
                                                  123, 116, 114, 115, 129, 117, 113, 120};
// Soil, ice and hard soil: the frame of the block sheet.
constexpr std::array<int, 16> kSheetFrames = {15, 11, 9, 10, 12, 5, 0, 3, 14, 7, 2, 4, 13, 6, 1, 8};

// Pieces of two ends: by right (bit 4) and left (bit 8): none, right, left, both.
struct EndPieces {
    int32_t kind;
    std::array<int32_t, 4> types;
    bool setsMask;  // hit-side mask 15, 11, 7, 3
};
constexpr EndPieces kSideways[] = {
    {OBJ_LOG_LR, {26, 27, 28, 29}, true},      {OBJ_BIG_LOG_LR, {73, 74, 75, 76}, true},
    {OBJ_GRASS2, {107, 109, 108, 110}, false}, {OBJ_THORN, {57, 59, 58, 60}, false},
    {OBJ_CLOUD_LR, {69, 70, 71, 72}, false},
};
// Vertical logs by up (bit 1) and down (bit 2): none, up, down, both; masks
// 15, 14, 13, 12.
struct UpDownPieces {
    int32_t kind;
    std::array<int32_t, 4> types;
};
constexpr UpDownPieces kUpright[] = {
    {OBJ_VLOG, {30, 32, 31, 33}},
    {OBJ_BIG_VLOG_LR, {77, 79, 78, 80}},
};
// Hills by up, right and left: index = up + 2 right + 4 left.
struct HillPieces {
    int32_t kind;
    std::array<int32_t, 8> types;
};
constexpr HillPieces kHills[] = {
    {OBJ_HILL_ULR, {35, 39, 36, 40, 37, 41, 38, 42}},
    {OBJ_SMALL_HILL_ULR, {84, 90, 85, 91, 86, 92, 87, 93}},
};

// Sets the fields that the family of o.kind derives from the mask. The switch handles the kinds
// with rules of their own, the tables after it the rest; a kind found in neither is left as it is.
void JoinByFamily(EditJoinObject& o, int32_t mask) {
    // The sides without a neighbour: mask 5 (up and right) leaves 10, down and left.
    const int32_t open = 15 - mask;
    // Packs right and left into 0 to 3 to index the tables.
    const int sides = (mask & JOIN_RIGHT ? 1 : 0) | (mask & JOIN_LEFT ? 2 : 0);
    switch (o.kind) {
        case OBJ_STONE_BLOCK:
            o.type = kStoneTypes[mask];
            o.hitSideMask = open;
            return;
        case OBJ_GROUND_BLOCK:
            o.type = kGroundTypes[mask];
            o.hitSideMask = open;
            return;
        case OBJ_SOIL_BLOCK:
        case OBJ_ICE_BLOCK:
        case OBJ_HARD_SOIL_BLOCK:
            o.imageRect = BlockSheetFrame(kSheetFrames[mask]);
            o.hitSideMask = open;
            return;
        case OBJ_VLOG_NE:  // root
            o.type = OBJ_VLOG_NE;
            o.hitSideMask = 14;
            return;
        case OBJ_LOG_BLOCK:
            o.type = OBJ_LOG_BLOCK;
            o.hitSideMask = 15;
            return;
        case OBJ_ROPE:
            // A piece with a neighbour only to its right is the left end of the rope; with both or
            // none it takes the middle picture.
            if (sides == 1) {
                o.type = OBJ_ROPE_L;
                o.imageRect = {0, 0, 24, 24};
            } else if (sides == 2) {
                o.type = OBJ_ROPE_R;
                o.imageRect = {48, 0, 72, 24};
            } else {
                o.type = OBJ_ROPE;
                o.imageRect = {24, 0, 48, 24};
            }
            return;
        default:
            break;
    }
    for (const EndPieces& f : kSideways) {
        if (f.kind != o.kind) continue;
        o.type = f.types[sides];
        // Four times the index is the right and left bits again, so this clears the joined sides:
        // left only gives 15 - 8 = 7.
        if (f.setsMask) o.hitSideMask = 15 - 4 * sides;
        return;
    }
    for (const UpDownPieces& f : kUpright) {
        if (f.kind != o.kind) continue;
        int ends = mask & (JOIN_UP | JOIN_DOWN);
        // Up and down are bits 1 and 2, so they index the table unshifted.
        o.type = f.types[ends];
        o.hitSideMask = 15 - ends;
        return;
    }
    for (const HillPieces& f : kHills) {
        if (f.kind != o.kind) continue;
        // Up and left give 1 | 2 << 1 = 5, which is type 41 for OBJ_HILL_ULR. The lower neighbour
        // plays no part.
        o.type = f.types[(mask & JOIN_UP ? 1 : 0) | sides << 1];
        return;
    }
}

// Walks the live grid, so what one visit changes is seen by the later ones.
void ForEachColumnMajor(auto&& visit) {
    for (int32_t x = 0; x < g_editMap.GetWidth(); ++x)
        for (int32_t y = 0; y < g_editMap.GetHeight(); ++y)
            if (EditObject* o = g_editMap.GetObject(x, y)) visit(*o, x, y);
}

// One inner-corner piece of `type` at stage pixel (x, y), put into the grid
// at its own cell or down the column; freed when the column is full.
void PutCornerPiece(int32_t type, int32_t z, int64_t x, int64_t y) {
    int32_t viewX = ToI32(x - g_editMap.scrollX);
    int32_t viewY = ToI32(y - g_editMap.scrollY);
    auto made = std::make_unique<EditObject>();
    made->Init(type, viewX, viewY);
    made->z = z;
    EditObject* piece = g_editMap.Adopt(std::move(made));
    // The map took ownership in Adopt, so a piece that found no cell has to be deleted through the
    // map.
    if (!g_editMap.PutObject(viewX, viewY, piece, false)) g_editMap.DeleteObject(piece);
}

// An inner corner lies where two adjoining sides have neighbours but the diagonal between them has
// none. The piece types are the block's kind + 14 to + 17, in the order upper left, upper right,
// lower left, lower right.
void AddCornersOf(const EditObject& block, int32_t x, int32_t y) {
    const int32_t k = block.kind;
    const EditSize size = g_editImageSizes.Type(k);
    const EditSize corner = g_editImageSizes.Type(k + 14);
    const int64_t wc = size.width / 8;
    const int64_t hc = size.height / 8;
    const bool up = SameKindAt(x, y - hc, k, &block);
    const bool down = SameKindAt(x, y + hc, k, &block);
    const bool right = SameKindAt(x + wc, y, k, &block);
    const bool left = SameKindAt(x - wc, y, k, &block);
    const int64_t px = int64_t{x} * 8;
    const int64_t py = int64_t{y} * 8;
    // Right and lower pieces sit flush with the block's far edges: a block 24 pixels wide at pixel
    // 80 with a corner 8 wide gives 80 + 24 - 8 = 96.
    const int64_t rightX = px + size.width - corner.width;
    const int64_t lowY = py + size.height - corner.height;
    const int32_t z = ToI32(int64_t{block.z} + 1);
    if (up && right && !SameKindAt(x + wc, y - hc, k, &block))
        PutCornerPiece(k + 15, z, rightX, py);
    if (up && left && !SameKindAt(x - wc, y - hc, k, &block)) PutCornerPiece(k + 14, z, px, py);
    if (down && right && !SameKindAt(x + wc, y + hc, k, &block))
        PutCornerPiece(k + 17, z, rightX, lowY);
    if (down && left && !SameKindAt(x - wc, y + hc, k, &block)) PutCornerPiece(k + 16, z, px, lowY);
}

}  // namespace

int32_t GatherTerrainNeighbours(EditObject& o) {
    // The distance is the object's own picture in cells, rounded up: 20 pixels give 3 cells. A
    // piece stored at some other cell is not found, even if the pictures touch.
    const int64_t wc = (int64_t{o.imageRect.Width()} + 7) / 8;
    const int64_t hc = (int64_t{o.imageRect.Height()} + 7) / 8;
    const int64_t x = o.cellX;
    const int64_t y = o.cellY;
    int32_t mask = 0;
    if (EditObject* n = SameKindAt(x, y - hc, o.kind, &o)) {
        mask |= JOIN_UP;
        o.offsetX = n->offsetX;
    }
    // Checked after the upper neighbour, so its offset wins when both exist.
    if (EditObject* n = SameKindAt(x, y + hc, o.kind, &o)) {
        mask |= JOIN_DOWN;
        o.offsetX = n->offsetX;
    }
    if (EditObject* n = SameKindAt(x - wc, y, o.kind, &o)) {
        mask |= JOIN_LEFT;
        o.offsetY = n->offsetY;
    }
    if (EditObject* n = SameKindAt(x + wc, y, o.kind, &o)) {
        mask |= JOIN_RIGHT;
        o.offsetY = n->offsetY;
    }
    return mask;
}

void JoinTerrainPiece(EditJoinObject& o) {
    int32_t mask = GatherTerrainNeighbours(o);
    // The offsets were already taken over above, even for a piece that keeps its own look.
    if (!o.noAutoJoin) JoinByFamily(o, mask);
}

void JoinAllTerrain() {
    ForEachColumnMajor([](EditObject& o, int32_t, int32_t) {
        if (auto* piece = dynamic_cast<EditJoinObject*>(&o)) piece->AutoJoin();
    });
}

// Only direct neighbours are joined again, because a mask depends on nothing farther away. Entries
// that are null, out of the grid or no terrain piece are skipped; a piece listed together with its
// neighbour may be joined more than once.
void JoinAround(std::span<EditObject* const> objects) {
    auto join = [](EditObject* o) {
        if (auto* piece = dynamic_cast<EditJoinObject*>(o)) piece->AutoJoin();
    };
    for (EditObject* o : objects) {
        if (!o || !dynamic_cast<EditJoinObject*>(o) || !g_editMap.InGrid(o)) continue;
        join(o);
        // Measured after the join, which may have replaced imageRect.
        const int64_t wc = (int64_t{o->imageRect.Width()} + 7) / 8;
        const int64_t hc = (int64_t{o->imageRect.Height()} + 7) / 8;
        const int64_t x = o->cellX, y = o->cellY;
        for (auto [nx, ny] : {std::pair{x, y - hc}, {x, y + hc}, {x - wc, y}, {x + wc, y}})
            if (EditObject* n = SameKindAt(nx, ny, o->kind, o)) join(n);
    }
}

bool IsValleyCornerType(int32_t type) {
    return (type >= OBJ_STONE_VALLEY_UL && type <= OBJ_STONE_VALLEY_DR) ||
           (type >= OBJ_GROUND_VALLEY_UL && type <= OBJ_GROUND_VALLEY_DR);
}

void AddValleyCorners() {
    ForEachColumnMajor([](EditObject& o, int32_t x, int32_t y) {
        if (o.kind == OBJ_STONE_BLOCK || o.kind == OBJ_GROUND_BLOCK) AddCornersOf(o, x, y);
    });
}

// Goes by type alone, so a corner piece that came into the grid in some other way is deleted too.
void RemoveValleyCorners() {
    for (int32_t y = 0; y < g_editMap.GetHeight(); ++y)
        for (int32_t x = 0; x < g_editMap.GetWidth(); ++x)
            if (const EditObject* o = g_editMap.GetObject(x, y); o && IsValleyCornerType(o->type))
                g_editMap.RemoveObject(x, y);
}

void RefreshHitMasks() {
    ForEachColumnMajor([](EditObject& o, int32_t, int32_t) {
        if (o.hitSideMask != 0) return;
        o.hitSideMask = 15;
        o.UpdateRect();
        // Chosen after UpdateRect, so the fixed masks are the final ones: 3 is the up and down
        // bits, 7 adds right, 11 adds left, and 12 is right and left.
        switch (o.type) {
            case OBJ_GRASS:
            case OBJ_GRASS_ANIM2:
            case OBJ_GRASS_ANIM3:
                o.hitSideMask = 3;
                break;
            case OBJ_GRASS_NORIGHT:
                o.hitSideMask = 7;
                break;
            case OBJ_GRASS_NOLEFT:
                o.hitSideMask = 11;
                break;
            case OBJ_INVISIBLE_BLOCK:
                o.hitSideMask = 12;
                break;
            default:
                break;
        }
    });
}

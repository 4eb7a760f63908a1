/*
 * Makes editor objects from a compile-time table that gives each kind its class, its picture rect
 * rule and its default values. NewEditObject finds the row, constructs the object and runs Init,
 * which comes back here through ApplyKindDefaults; SetRects then adjusts the rects to the type.
 * Cloning, placing and pasting build on it, and an unknown kind gives null in all of them. Placed
 * and pasted objects are handed to the grid, which owns them from then on, while a clone belongs
 * to the caller.
 */
#include "editor/model/edit_object_factory.h"

#include <algorithm>
#include <array>
#include <optional>

#include "editor/model/edit_images.h"
#include "editor/model/edit_map.h"
#include "editor/model/enemy_number_table.h"
#include "editor/model/selection.h"

namespace {

// Tells SetRects where an object's image rect comes from. The kind's picture and the type's
// picture differ when a type is a variant of its family's base piece.
enum class RectRule : uint8_t {
    KindImage,   // (0, 0) and the size of the kind's picture
    TypeImage,   // the same for the type's picture
    Fixed,       // `rect`
    SheetFrame,  // frame 15 of the block sheet (EditJoinObject::Init)
    Facing,      // facing rects `rect` (right) and `left`
    Ghost,       // facing rects by type: small or big ghost
    SideOnly,    // 58 x 80, or 80 x 58 for the vertical gates
};

// Marks a row without a Z; ApplyKindDefaults then leaves the object's Z alone.
constexpr int32_t kNoZ = -1;

// The members from mask on have defaults, so a row may end at the last value that differs from
// them.
struct KindEntry {
    int32_t kind;
    bool join;  // EditJoinObject
    RectRule rule;
    EditRect rect;
    EditRect left;
    int32_t z;
    int32_t mask = 15;
    uint8_t noAutoJoin = 0;
    uint8_t movable = 0;
    uint16_t param1 = 0;
    uint16_t param2 = 0;
};

// Short values for the join column of the table: J makes an EditJoinObject, P a plain EditObject.
constexpr bool J = true;
constexpr bool P = false;
using R = RectRule;
constexpr EditRect kNone{};

// After the two rects come Z, mask, noAutoJoin, movable, param1 and param2. The grass row ends in
// 180, 3, 1: Z 180, hit from top and bottom (1 + 2), and no automatic joining. Rows may stand in
// any order because kByKind finds them, but a kind should appear once, since a later row would
// hide an earlier one.
constexpr KindEntry kKinds[] = {
    {OBJ_STONE_BLOCK, J, R::KindImage, kNone, kNone, 140},
    {OBJ_SOIL_BLOCK, J, R::SheetFrame, kNone, kNone, 140},
    {OBJ_GRASS, P, R::TypeImage, kNone, kNone, 180, 3, 1},
    {OBJ_LOG_LR, J, R::KindImage, kNone, kNone, 120},
    {OBJ_VLOG, J, R::KindImage, kNone, kNone, 120},
    {OBJ_VLOG_NE, J, R::KindImage, kNone, kNone, 120},
    {OBJ_HILL_ULR, J, R::KindImage, kNone, kNone, 100},
    {OBJ_INVISIBLE_BLOCK, P, R::KindImage, kNone, kNone, 255, 12},
    {OBJ_MOVING_LOG, P, R::KindImage, kNone, kNone, 160, 15, 0, 1},
    {OBJ_N_COIN, P, R::Fixed, {0, 0, 16, 20}, kNone, 130},
    {OBJ_S_COIN, P, R::Fixed, {0, 0, 30, 30}, kNone, 125},
    {OBJ_RIBBON, P, R::Fixed, {0, 0, 34, 34}, kNone, 125},
    {OBJ_ROTATING_WHEEL, P, R::KindImage, kNone, kNone, 130},
    {OBJ_SMALL_TORII, P, R::KindImage, kNone, kNone, 130},
    {OBJ_BIG_TORII, P, R::KindImage, kNone, kNone, 130},
    {OBJ_ZOMBIE, P, R::Facing, {0, 0, 29, 48}, {0, 48, 29, 96}, 120},
    {OBJ_ONE_UP, P, R::KindImage, kNone, kNone, 125},
    {OBJ_RED_ZOMBIE, P, R::Facing, {0, 0, 29, 48}, {0, 48, 29, 96}, 120},
    {OBJ_GHOST_PATH, P, R::Ghost, kNone, kNone, 165, 15, 0, 1},
    {OBJ_SKELETON, P, R::Facing, {0, 0, 28, 36}, {0, 38, 28, 76}, 120},
    {OBJ_THORN, J, R::KindImage, kNone, kNone, 135},
    {OBJ_ROPE, J, R::Fixed, {24, 0, 48, 24}, kNone, 159},
    {OBJ_MOVE_LOAD, P, R::Fixed, {10, 0, 20, 12}, kNone, 150},
    {OBJ_MOVE_LOAD_STOP, P, R::Fixed, {0, 0, 10, 12}, kNone, 150},
    {OBJ_FLOWER, P, R::Fixed, {0, 0, 50, 50}, kNone, 140},
    {OBJ_SMALL_BUSH, P, R::Fixed, {0, 0, 29, 16}, kNone, 140},
    {OBJ_BIG_BUSH, P, R::Fixed, {0, 0, 49, 37}, kNone, 140},
    {OBJ_CLOUD_LR, J, R::KindImage, kNone, kNone, 170},
    {OBJ_BIG_LOG_LR, J, R::KindImage, kNone, kNone, 120},
    {OBJ_BIG_VLOG_LR, J, R::KindImage, kNone, kNone, 120},
    {OBJ_REFLECTOR, P, R::Fixed, {0, 0, 40, 40}, kNone, 180},
    {OBJ_ICE_BLOCK, J, R::SheetFrame, kNone, kNone, 140},
    {OBJ_HARD_SOIL_BLOCK, J, R::SheetFrame, kNone, kNone, 140},
    {OBJ_SMALL_HILL_ULR, J, R::KindImage, kNone, kNone, 100},
    {OBJ_MOVING_CLOUD, P, R::KindImage, kNone, kNone, 170, 15, 0, 1},
    {OBJ_MOVING_SPIKE_LOG, P, R::KindImage, kNone, kNone, 160, 15, 0, 1},
    {OBJ_ARROW_RIGHT, P, R::TypeImage, kNone, kNone, 140},
    // Arrow signs and spikes of these kinds come only from stage files,
    // whose records give their Z.
    {OBJ_ARROW_LEFT, P, R::TypeImage, kNone, kNone, kNoZ},
    {OBJ_ARROW_UP, P, R::TypeImage, kNone, kNone, kNoZ},
    {OBJ_ARROW_DOWN, P, R::TypeImage, kNone, kNone, kNoZ},
    {OBJ_DIRECTION_RIGHT, P, R::KindImage, kNone, kNone, 180},
    {OBJ_SPIKE_UP, P, R::TypeImage, kNone, kNone, 135},
    {OBJ_SPIKE_DOWN, P, R::TypeImage, kNone, kNone, kNoZ},
    {OBJ_SPIKE_RIGHT, P, R::TypeImage, kNone, kNone, kNoZ},
    {OBJ_SPIKE_LEFT, P, R::TypeImage, kNone, kNone, kNoZ},
    {OBJ_LOG_BLOCK, J, R::KindImage, kNone, kNone, 120},
    {OBJ_GRASS2, J, R::KindImage, kNone, kNone, 180},
    {OBJ_GROUND_BLOCK, J, R::KindImage, kNone, kNone, 140},
    {OBJ_SHIELD_GHOST_PATH, P, R::Ghost, kNone, kNone, 165, 15, 0, 1},
    {OBJ_FLOWER_BEE, P, R::Facing, {0, 0, 40, 42}, {0, 42, 40, 84}, 120, 15, 0, 0, 20, 180},
    {OBJ_PUMPKIN, P, R::Facing, {0, 0, 30, 36}, {0, 36, 30, 72}, 120},
    {OBJ_FALL_BLOCK, P, R::KindImage, kNone, kNone, 150, 3},
    {OBJ_CROW, P, R::Facing, {0, 0, 48, 36}, {0, 36, 48, 72}, 120},
    {OBJ_FISH, P, R::Facing, {0, 0, 27, 35}, {0, 0, 27, 35}, 120, 15, 0, 0, 60},
    {OBJ_SWITCH_BLOCK_RED, P, R::Fixed, {0, 0, 32, 32}, kNone, 145, 15, 0, 0, 300},
    {OBJ_SIDEONLY_RIGHT, P, R::SideOnly, kNone, kNone, 170},
};

// Must be the greatest kind in the table. A row with a greater one would index past the end of the
// array below and stop compilation.
constexpr int32_t kLastKind = OBJ_SIDEONLY_RIGHT;  // 148

// The table by kind.
constexpr auto kByKind = [] {
    std::array<int16_t, kLastKind + 1> index{};
    // The array starts as zeros, and 0 is a valid row, so absent kinds need -1.
    for (auto& i : index) i = -1;
    for (size_t i = 0; i < std::size(kKinds); ++i) index[kKinds[i].kind] = int16_t(i);
    return index;
}();

const KindEntry* FindKind(int32_t kind) {
    // The range is tested first because kinds may come from outside the table and are used as an
    // index.
    if (kind < 0 || kind > kLastKind || kByKind[kind] < 0) return nullptr;
    return &kKinds[kByKind[kind]];
}

EditRect PictureRect(int32_t type) {
    EditSize size = g_editImageSizes.Type(type);
    return {0, 0, size.width, size.height};
}

// The two facing rects of a ghost or shield ghost of `type`; none for a
// type of another size.
std::optional<std::pair<EditRect, EditRect>> GhostRects(int32_t kind, int32_t type) {
    // The small picture has the right-facing frame on top, the big one has the left-facing frame
    // on top and the right-facing one from y 109.
    constexpr EditRect kSmallRight{0, 0, 29, 26}, kSmallLeft{0, 26, 29, 52};
    constexpr EditRect kBigRight{0, 109, 116, 218}, kBigLeft{0, 0, 116, 109};
    // The kind selects the plain or the shield family, and the type is matched within that family
    // alone.
    bool small = kind == OBJ_GHOST_PATH
                     ? (type == OBJ_GHOST_PATH || type == OBJ_GHOST_HOMING)
                     : (type == OBJ_SHIELD_GHOST_PATH || type == OBJ_SHIELD_GHOST_HOMING);
    bool big = kind == OBJ_GHOST_PATH
                   ? (type == OBJ_BIG_GHOST_PATH || type == OBJ_BIG_GHOST_HOMING)
                   : (type == OBJ_BIG_SHIELD_GHOST_PATH || type == OBJ_BIG_SHIELD_GHOST_HOMING);
    if (small) return std::pair{kSmallRight, kSmallLeft};
    if (big) return std::pair{kBigRight, kBigLeft};
    return std::nullopt;
}

// Runs after Init and relies on what it set: two of the rules keep its rect, and the grass case
// replaces its mask.
void SetRects(EditObject& o, const KindEntry& e, int32_t type) {
    switch (e.rule) {
        case R::KindImage:
        case R::SheetFrame:
            break;  // set by Init
        case R::TypeImage:
            o.imageRect = PictureRect(type);
            break;
        case R::Fixed:
            o.imageRect = e.rect;
            break;
        case R::Facing:
            o.hasFacingRects = 1;
            o.facingRightRect = e.rect;
            o.facingLeftRect = e.left;
            // The right-facing rect is shown until UpdateRect chooses by facingRight.
            o.imageRect = o.facingRightRect;
            break;
        case R::Ghost:
            o.hasFacingRects = 1;
            // For a type of neither size the facing rects stay 1 x 1, as Init left them.
            if (auto rects = GhostRects(e.kind, type)) {
                o.facingRightRect = rects->first;
                o.facingLeftRect = rects->second;
            }
            o.imageRect = o.facingRightRect;
            break;
        case R::SideOnly:
            o.imageRect = (type == OBJ_SIDEONLY_UP || type == OBJ_SIDEONLY_DOWN)
                              ? EditRect{0, 0, 80, 58}
                              : EditRect{0, 0, 58, 80};
            break;
    }
    // Grass starts with mask 3, top and bottom. These two types add one side: 7 is 3 + 4 with the
    // right, 11 is 3 + 8 with the left.
    if (e.kind == OBJ_GRASS) {
        if (type == OBJ_GRASS_NORIGHT) o.hitSideMask = 7;
        if (type == OBJ_GRASS_NOLEFT) o.hitSideMask = 11;
    }
}

}  // namespace

bool IsEditKind(int32_t kind) {
    return FindKind(kind) != nullptr;
}

// Init calls this with the kind already stored. An object of an unknown kind is left unchanged.
void ApplyKindDefaults(EditObject& o) {
    const KindEntry* e = FindKind(o.kind);
    if (!e) return;
    if (e->z != kNoZ) o.z = e->z;
    o.hitSideMask = e->mask;
    o.noAutoJoin = e->noAutoJoin;
    o.movable = e->movable;
    o.param1 = e->param1;
    o.param2 = e->param2;
}

// The type affects the rects and the grass mask but is not stored: Init sets the object's type to
// the kind. A caller that wants another type sets it afterwards, as Assign and LoadRecord do.
std::unique_ptr<EditObject> NewEditObject(int32_t kind, int32_t type, int32_t x, int32_t y) {
    const KindEntry* e = FindKind(kind);
    if (!e) return nullptr;
    std::unique_ptr<EditObject> o =
        e->join ? std::make_unique<EditJoinObject>() : std::make_unique<EditObject>();
    o->Init(kind, x, y);
    // Must follow Init, which would otherwise overwrite the rects and the mask.
    SetRects(*o, *e, type);
    return o;
}

std::unique_ptr<EditObject> CloneEditObject(const EditObject& source) {
    // Passing the kind as type is enough here, because Assign then copies the type, the rects and
    // the mask. The copy also names the source's cell, but it is not held there.
    auto o = NewEditObject(source.kind, source.kind, source.viewX, source.viewY);
    if (o) o->Assign(source);
    return o;
}

EditObject* PlaceNewEditObject(int32_t kind, int slot, int32_t x, int32_t y, bool place) {
    auto made = NewEditObject(kind, kind, x, y);
    if (!made) return nullptr;
    // The grid has to own the object before PutObject, which refuses one it does not own.
    EditObject* o = g_editMap.Adopt(std::move(made));
    // A negative slot leaves the selection unchanged.
    if (slot >= 0) g_selection.SetAt(slot, o);
    // If the column is full the object stays outside the cells, still owned by the grid, and is
    // returned all the same.
    if (place) g_editMap.PutObject(x, y, o, true);
    return o;
}

EditObject* PasteEditObject(const EditObject& source, int32_t x, int32_t y) {
    // The position is given in stage pixels, and PutObject adds the scroll back: x 500 with
    // scrollX 320 becomes view x 180.
    int32_t vx = x - g_editMap.scrollX;
    int32_t vy = y - g_editMap.scrollY;
    auto made = NewEditObject(source.kind, source.type, vx, vy);
    if (!made) return nullptr;
    made->Assign(source);
    // Set again because Assign has just copied the source's view position.
    made->viewX = vx;
    made->viewY = vy;
    EditObject* o = g_editMap.Adopt(std::move(made));
    if (!g_editMap.PutObject(vx, vy, o, false)) {
        // After a failed placement the copy is still owned outside the cells, so it is deleted
        // here rather than left behind unseen.
        g_editMap.DeleteObject(o);
        return nullptr;
    }
    // Entered in the enemy table after placement, so a copy that found no cell never gets there.
    if (o->numbered) g_enemyNumberTable.Insert(o, true);
    return o;
}

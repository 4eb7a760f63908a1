/*
 * Moves stage data between the file's plain records and the live grid in g_editMap. Loading takes
 * the header first, because it sizes the grid that the objects are then placed in; saving reads
 * the same values and objects back. ResizeStageMap joins the two directions: it collects
 * everything into records, resizes the grid and loads the records again with an offset. Loading
 * also changes the selection and the enemy number table.
 */
#include "editor/model/stage_model.h"

#include <algorithm>
#include <climits>

#include "editor/model/edit_map.h"
#include "editor/model/edit_object_factory.h"
#include "editor/model/enemy_number_table.h"
#include "editor/model/selection.h"
#include "world/objects/object_types.h"

namespace {

// The range tests rely on each group's UL to DR constants being consecutive in the type
// enumeration.
constexpr bool IsInnerCornerType(int32_t type) {
    return (type >= OBJ_STONE_VALLEY_UL && type <= OBJ_STONE_VALLEY_DR) ||
           (type >= OBJ_GROUND_VALLEY_UL && type <= OBJ_GROUND_VALLEY_DR);
}

// The drawing lists take Z 0 to 65536 only.
int32_t DrawableZ(int32_t z) {
    if (z < 0) return 0;
    if (z > 65536) return 255;
    return z;
}

}  // namespace

bool LoadStageHeader(const formats::StageHeader& h) {
    // A size the grid refuses is told (by Resize) and the rest is taken all
    // the same.
    const bool resized = g_editMap.Resize(h.mapWidth, h.mapHeight);
    g_editMap.stageWidth = h.stageWidth;
    g_editMap.startX = h.startX;
    g_editMap.startY = h.startY;
    g_editMap.autoScrollX = h.autoScrollX;
    g_editMap.autoSpeedX = h.autoSpeedX;
    g_editMap.autoScrollY = h.autoScrollY;
    g_editMap.autoSpeedY = h.autoSpeedY;
    return resized;
}

void LoadStageObjects(std::span<const formats::StageObject> objects, int32_t dx, int32_t dy,
                      const RefusedRecord& refused) {
    for (const formats::StageObject& entry : objects) {
        const formats::ObjectRecord& r = entry.record;
        // These pieces are skipped without a call to `refused`, so the caller does not hear of
        // them.
        if (IsInnerCornerType(r.type)) continue;
        const bool badNumber = r.numbered && (r.enemyNumber < 0 || r.enemyNumber >= 1024);
        // Type and number are checked before the factory runs, so a bad record creates no object;
        // number 1023 passes and 1024 does not. A null from the factory is refused in the same
        // way.
        auto made = object_type::CreatesObject(r.type) && !badNumber
                        ? NewEditObject(r.kind, r.type, 0, 0)
                        : nullptr;
        if (!made) {
            if (refused) refused(r);
            continue;
        }
        made->LoadRecord(r, entry.movePath);
        made->z = DrawableZ(made->z);
        g_selection.Clear();
        EditObject* o = g_editMap.Adopt(std::move(made));
        // The sum is made in 64 bits and then clamped: cell 2147483647 moved by 1 stays at
        // 2147483647 instead of overflowing.
        int32_t cx =
            static_cast<int32_t>(std::clamp<int64_t>(int64_t{r.cellX} + dx, INT32_MIN, INT32_MAX));
        int32_t cy =
            static_cast<int32_t>(std::clamp<int64_t>(int64_t{r.cellY} + dy, INT32_MIN, INT32_MAX));
        // By now the map holds the object, so a failed placement has to delete it through the map.
        // Its number is entered only after this, so the table gets no pointer to a deleted object.
        if (!g_editMap.SetObject(cx, cy, o, r.offsetX, r.offsetY)) {
            g_editMap.DeleteObject(o);
            continue;
        }
        if (o->numbered) g_enemyNumberTable.SetAt(o->enemyNumber, o);
    }
}

bool ResizeStageMap(int32_t w, int32_t h, int32_t dx, int32_t dy, const RefusedRecord& refused) {
    // A size out of bounds goes straight to Resize before anything is collected, and its result is
    // returned. The product is taken in 64 bits so that large sides cannot overflow.
    if (w < 1 || h < 1 || int64_t{w} * h >= EditMap::kCellLimit) return g_editMap.Resize(w, h);
    // Header and objects must be copied before Resize. The records are values, so they do not
    // depend on the grid's objects surviving it.
    const formats::StageHeader kept = MakeStageHeader();
    const std::vector<formats::StageObject> objects = CollectStageObjects();
    g_editMap.Resize(w, h);
    g_editMap.stageWidth = kept.stageWidth;
    g_editMap.startX = kept.startX;
    g_editMap.startY = kept.startY;
    g_editMap.autoScrollX = kept.autoScrollX;
    g_editMap.autoSpeedX = kept.autoSpeedX;
    g_editMap.autoScrollY = kept.autoScrollY;
    g_editMap.autoSpeedY = kept.autoSpeedY;
    LoadStageObjects(objects, dx, dy, refused);
    return true;
}

formats::StageHeader MakeStageHeader() {
    formats::StageHeader h;
    h.stageWidth = g_editMap.stageWidth;
    h.startX = g_editMap.startX;
    h.startY = g_editMap.startY;
    h.mapWidth = g_editMap.GetWidth();
    h.mapHeight = g_editMap.GetHeight();
    h.autoScrollX = static_cast<uint8_t>(g_editMap.autoScrollX);
    h.autoSpeedX = g_editMap.autoSpeedX;
    h.autoScrollY = static_cast<uint8_t>(g_editMap.autoScrollY);
    h.autoSpeedY = g_editMap.autoSpeedY;
    return h;
}

// This row-by-row order is also the order in which LoadStageObjects places the objects again after
// a resize.
std::vector<formats::StageObject> CollectStageObjects() {
    std::vector<formats::StageObject> out;
    for (int32_t y = 0; y < g_editMap.GetHeight(); ++y)
        for (int32_t x = 0; x < g_editMap.GetWidth(); ++x)
            if (const EditObject* o = g_editMap.GetObject(x, y)) out.push_back(o->ToRecord());
    return out;
}

// The stage grid: its size, its cells and the list of active objects.
#include "world/stage/stage_map.h"

#include <algorithm>

#include "engine/base/error.h"
#include "world/stage/stage_math.h"

StageMap g_stageMap;

// SetSize comes first because limitRight and limitBottom are taken from its result. The window is
// counted in cells from the scroll position: columns -20 to 61 reach from 160 pixels before
// scrollX to 488 after it.
void StageMap::Init() {
    SetSize(kDefaultWidth, kDefaultHeight);
    layers.fill(nullptr);
    active.fill(nullptr);
    activeCount = 0;
    limitLeft = 0;
    limitRight = widthCells;
    limitTop = 0;
    limitBottom = heightCells;
    g_scrollRequestX = g_scrollRequest = 0.0;
    fracRight = fracLeft = fracDown = fracUp = 0.0;
    scrollModX = scrollModY = 0;
    autoSpeedX = autoSpeedY = 0.0;
    windowLeft = -20;
    windowRight = 61;
    windowTop = -15;
    windowBottom = 46;
    autoScrollX = autoScrollY = 0;
    cameraOn = 1;
}

int StageMap::SetSize(int32_t width, int32_t height) {
    // The product is taken in 64 bits: two file values must not wrap past
    // the test, and a size of no cells (or fewer) is no size.
    if (width < 1 || height < 1 || int64_t{width} * height > kMaxCells) {
        ErrorBox(0, "指定したステージのサイズが大きすぎます");
        widthCells = kDefaultWidth;
        heightCells = kDefaultHeight;
        return 0;
    }
    widthCells = width;
    heightCells = height;
    limitRight = width;
    limitBottom = height;
    // A cell's index depends on widthCells, so old entries would turn up in other cells under a
    // new width.
    cells.fill(nullptr);
    return 1;
}

// Drops the pointers without freeing the objects, and unlike Init keeps the grid's size, limits
// and window.
void StageMap::Clear() {
    cells.fill(nullptr);
    layers.fill(nullptr);
    active.fill(nullptr);
    activeCount = 0;
    g_scrollRequestX = g_scrollRequest = 0.0;
    fracRight = fracLeft = fracDown = fracUp = 0.0;
    scrollModX = 0;
    autoSpeedX = autoSpeedY = 0.0;
    autoScrollX = autoScrollY = 0;
    cameraOn = 1;
}

Sprite* StageMap::GetCell(int32_t column, int32_t row) const {
    if (column < 0 || column >= widthCells || row < 0 || row >= heightCells) return nullptr;
    return cells[size_t(column) + size_t(widthCells) * size_t(row)];
}

int StageMap::PutCell(int32_t column, int32_t row, Sprite* object) {
    // Cells outside the grid hold nothing (the stage file's reader refuses
    // such records; nothing here writes outside the cells).
    if (column < 0 || column >= widthCells || row < 0 || row >= heightCells) return 0;
    auto cell = [&](int32_t r) -> Sprite*& {
        return cells[size_t(column) + size_t(widthCells) * size_t(r)];
    };
    // Only the named cell is emptied. An object that the search below stored further on has to be
    // removed at its own gridY.
    if (!object) {
        cell(row) = nullptr;
        return 1;
    }
    int32_t stored = row;
    bool wrapped = false;
    // With rows 88 and 89 of 90 taken, an object for row 88 goes on to row 0. Reaching the bottom
    // a second time means the column is full.
    while (cell(stored)) {
        if (++stored < heightCells) continue;
        if (wrapped) {
            ErrorBoxLastError("縦に置けるオブジェクトの限界を超えています");
            return 0;
        }
        wrapped = true;
        stored = 0;
    }
    // The change to refY makes up for the cells skipped: row 5 stored at row 7 lowers it by 16, so
    // PlaceObject still arrives at the same position.
    cell(stored) = object;
    // Drawn where it was placed, whichever cell holds it.
    object->refY = Saturate32(int64_t{object->refY} - int64_t{kCellSize} * (stored - row));
    object->gridX = column;
    object->gridY = stored;
    return 1;
}

// Duplicates are not looked for: an object entered twice would be moved twice by each scroll.
// Clearing dead keeps PurgeDeadActive from dropping it at once.
int StageMap::AddActive(Sprite* object) {
    if (activeCount >= kActiveLimit) {
        ErrorBoxLastError("１画面に表示できるオブジェクトの最大数を超えています。");
        return 0;
    }
    active[size_t(activeCount++)] = object;
    object->dead = 0;
    object->pathActive = object->pathAutoStart ? 1 : 0;
    object->pathIndex = 0;
    return 1;
}

void StageMap::RemoveActive(Sprite* object) {
    const auto end = active.begin() + activeCount;
    const auto found = std::find(active.begin(), end, object);
    if (found != end) RemoveActiveAt(int32_t(found - active.begin()));
}

// Later entries move down one place in the same order, so a caller walking forward must look at
// the same index again.
void StageMap::RemoveActiveAt(int32_t index) {
    if (index < 0 || index >= activeCount) return;
    std::copy(active.begin() + index + 1, active.begin() + activeCount, active.begin() + index);
    active[size_t(--activeCount)] = nullptr;
}

void StageMap::ClearActive() {
    while (activeCount > 0) RemoveActiveAt(0);
}

// One pass that keeps the order: A, dead B, C becomes A, C, null. Entries below activeCount must
// not be null, and the display list is not touched.
void StageMap::PurgeDeadActive() {
    int32_t kept = 0;
    for (int32_t i = 0; i < activeCount; ++i)
        if (active[size_t(i)]->dead != 1) active[size_t(kept++)] = active[size_t(i)];
    std::fill(active.begin() + kept, active.begin() + activeCount, nullptr);
    activeCount = kept;
}

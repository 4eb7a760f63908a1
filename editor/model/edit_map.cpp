/*
 * Stores the stage's objects in a row-major array of cells and in a map of loose objects, and
 * moves each owning pointer between the two so that one of them holds it. View pixels from
 * PutObject and cell positions from SetObject both become stage pixels for Place, which finds the
 * free cell. Before an object is destroyed, the selection, the enemy table, the movement session,
 * the scenes and the hook are told while it still exists. Width and height decide how a cell is
 * indexed, so they change on an emptied grid.
 */
#include "editor/model/edit_map.h"

#include <algorithm>
#include <limits>

#include "editor/model/edit_scene.h"
#include "editor/model/editor_state.h"
#include "editor/model/enemy_number_table.h"
#include "editor/model/move_pat_session.h"
#include "editor/model/selection.h"
#include "world/objects/object_types.h"

EditMap g_editMap;

namespace {

// Clamps to the 32-bit range instead of wrapping, for position sums that were formed in 64 bits.
int32_t ToI32(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

}  // namespace

// The array gets its full length once; Resize changes just the width and height, and its limit
// keeps Index inside the array.
EditMap::EditMap() : cells_(kCellLimit) {}

EditMap::~EditMap() = default;

void EditMap::Init(EditSceneLink* mainScene) {
    mainScene_ = mainScene;
    FreeAll();
    Resize(1600, 90);
    // Set after Resize, because the Clear inside it writes these fields too. With 90 rows, scrollY
    // and startY become 90 * 8 - 240 = 480.
    scrollX = 0;
    scrollY = height_ * 8 - 240;
    startX = 0;
    startY = height_ * 8 - 240;
    autoSpeedX = autoSpeedY = 0;
    autoScrollX = autoScrollY = 0;
    stageWidth = width_;
    stageHeight = height_;
}

void EditMap::FreeAll() {
    // Objects of the grid and those outside it may be held by the selection
    // and the enemy table; both forget them.
    g_selection.Clear();
    g_enemyNumberTable.Reset();
    g_movePat.Forget(nullptr);
    g_mainScene.ClearDrawList();
    g_previewScene.ClearDrawList();
    if (Hooks().mapCleared) Hooks().mapCleared();
    // Goes over the whole array, not just width x height, so nothing is left in cells that a later
    // size would bring into use.
    for (auto& cell : cells_) cell.reset();
    outside_.clear();
}

void EditMap::Clear() {
    FreeAll();
    scrollX = 0;
    scrollY = height_ * 8 - 240;
    stageWidth = width_;
    stageHeight = height_;
    startX = startY = 0;
    autoSpeedX = autoSpeedY = 0;
    autoScrollX = autoScrollY = 0;
}

bool EditMap::Resize(int32_t w, int32_t h) {
    // The product is formed in 64 bits, so large sizes cannot overflow and slip under the limit.
    if (w < 1 || h < 1 || int64_t{w} * h >= kCellLimit) {
        ShowEditorMessage(
            "マップの大きさは変更されませんでした。\n"
            "マップの大きさは縦横かけて200000以下にしてください。");
        return false;
    }
    // Emptied before the width changes, since Index depends on it and objects left behind would
    // appear at other coordinates.
    Clear();
    width_ = w;
    height_ = h;
    if (Hooks().mapResized) Hooks().mapResized(w, h);
    stageWidth = w;
    stageHeight = h;
    return true;
}

EditObject* EditMap::GetObject(int32_t x, int32_t y) const {
    if (x < 0 || x >= width_ || y < 0 || y >= height_) return nullptr;
    return cells_[Index(x, y)].get();
}

std::optional<EditPoint> EditMap::GetObjectPos(int32_t x, int32_t y) const {
    const EditObject* o = GetObject(x, y);
    if (!o) return std::nullopt;
    return EditPoint{o->StageX(), o->StageY()};
}

bool EditMap::InGrid(const EditObject* o) const {
    // An object outside the grid may still name a cell that is empty or holds another object, so
    // the pointers are compared.
    return o && GetObject(o->cellX, o->cellY) == o;
}

bool EditMap::Owns(const EditObject* o) const {
    return InGrid(o) || outside_.contains(o);
}

EditObject* EditMap::Adopt(std::unique_ptr<EditObject> object) {
    EditObject* o = object.get();
    if (o) outside_[o] = std::move(object);
    return o;
}

// Leaves the cell or the map entry empty and passes ownership to the caller; an object the grid
// does not own gives null.
std::unique_ptr<EditObject> EditMap::TakeOut(EditObject* o) {
    if (InGrid(o)) return std::move(cells_[Index(o->cellX, o->cellY)]);
    auto node = outside_.extract(o);
    if (node.empty()) return nullptr;
    return std::move(node.mapped());
}

int EditMap::PutObject(int32_t viewX, int32_t viewY, EditObject* object, bool snap) {
    if (!Owns(object)) return 0;
    return Place(int64_t{viewX} + scrollX, int64_t{viewY} + scrollY, object, snap) ? 1 : 0;
}

// Stage pixel (83, 45) unsnapped gives cell (10, 5) with offsets (3, 5). If rows 5 and 6 are
// taken, the object lands in row 7 with offsetY 5 - 16 = -11, and 7 * 8 - 11 is still 45. So the
// cell may differ from where the object is seen, but the stage position holds unless clamping
// moved the cell.
bool EditMap::Place(int64_t px, int64_t py, EditObject* object, bool snap) {
    // Cell and offsets, both divisions toward zero.
    int64_t cx = px / 8;
    int64_t cy = py / 8;
    int64_t offX = snap ? 0 : px % 8;
    int64_t offY = snap ? 0 : py % 8;
    cx = std::clamp<int64_t>(cx, 0, width_ - 1);
    cy = std::clamp<int64_t>(cy, 0, height_ - 1);

    // The object leaves its own cell first, so it may land there again.
    bool wasInGrid = InGrid(object);
    int32_t oldX = object->cellX;
    int32_t oldY = object->cellY;
    std::unique_ptr<EditObject> owned = TakeOut(object);

    // Down the column to the first free cell, once more from row 0.
    int64_t y = cy;
    bool wrapped = false;
    while (cells_[Index(static_cast<int32_t>(cx), static_cast<int32_t>(y))]) {
        if (++y < height_) continue;
        // A second pass to the bottom means that the column is full. The object's cell and offsets
        // have not been written yet, so it can go back where it was.
        if (wrapped) {
            if (wasInGrid)
                cells_[Index(oldX, oldY)] = std::move(owned);
            else
                outside_[object] = std::move(owned);
            g_selection.SetHidden(true);
            ReportEditorError("縦に置けるオブジェクトの限界を超えています");
            g_selection.SetHidden(false);
            return false;
        }
        wrapped = true;
        y = 0;
    }
    int64_t steps = y - cy;  // negative after the restart at row 0

    cells_[Index(static_cast<int32_t>(cx), static_cast<int32_t>(y))] = std::move(owned);
    object->cellX = static_cast<int32_t>(cx);
    object->cellY = static_cast<int32_t>(y);
    object->offsetX = static_cast<int32_t>(offX);
    object->offsetY = static_cast<int32_t>(offY - 8 * steps);
    // The view row of the cell found; the next drawing recomputes both
    // from the cell and the offsets.
    object->viewX = ToI32(cx * 8 - scrollX + offX);
    object->viewY = ToI32(y * 8 - scrollY + offY);
    return true;
}

int EditMap::SetObject(int32_t cellX, int32_t cellY, EditObject* object, int32_t offsetX,
                       int32_t offsetY) {
    // Returns 1 for an empty cell as well. The object moves to the map of loose objects, so
    // pointers to it stay valid.
    if (!object) {
        EditObject* o = GetObject(cellX, cellY);
        if (o) {
            auto owned = TakeOut(o);
            outside_[o] = std::move(owned);
        }
        return 1;
    }
    if (!Owns(object)) return 0;
    // Offsets may reach past the cell: cell 5 with offset -3 is pixel 37, which Place turns into
    // cell 4 with offset 5.
    return Place(int64_t{cellX} * 8 + offsetX, int64_t{cellY} * 8 + offsetY, object, false) ? 1 : 0;
}

void EditMap::DeleteObject(EditObject* object) {
    // The ownership test reads the object's cell, so the pointer must be null or refer to a living
    // object.
    if (!Owns(object)) return;
    g_selection.RemoveAll(object);
    g_enemyNumberTable.Remove(object);
    g_movePat.Forget(object);
    g_mainScene.Remove(object);
    g_previewScene.Remove(object);
    if (Hooks().objectDeleted) Hooks().objectDeleted(object);
    // Comes last, because the calls above still receive the pointer.
    TakeOut(object).reset();
}

void EditMap::RemoveObject(int32_t x, int32_t y) {
    if (EditObject* o = GetObject(x, y)) DeleteObject(o);
}

void EditMap::DeleteAll() {
    FreeAll();
}

// With scrollX 100 and dragX 30 the cell is 130 / 8 = 16 and viewX is 128 - 100 = 28. The cell is
// not clamped to the grid. InGrid goes by cellX and cellY, so this suits an object held outside
// the cells.
void EditMap::SnapToCell(EditObject& o) const {
    o.viewX = o.dragX;
    o.viewY = o.dragY;
    int64_t cx = (int64_t{scrollX} + o.dragX) / 8;
    int64_t cy = (int64_t{scrollY} + o.dragY) / 8;
    o.cellX = ToI32(cx);
    o.cellY = ToI32(cy);
    o.offsetX = o.offsetY = 0;
    o.viewX = ToI32(cx * 8 - scrollX);
    o.viewY = ToI32(cy * 8 - scrollY);
}

void EditMap::UpdateViewPosition(EditObject& o) const {
    o.viewX = ToI32(int64_t{o.previewOffsetX} + int64_t{o.cellX} * 8 + o.offsetX - scrollX);
    o.viewY = ToI32(int64_t{o.previewOffsetY} + int64_t{o.cellY} * 8 + o.offsetY - scrollY);
}

int EditMap::FindMovePatName(std::string_view text, int32_t& column, int32_t& row) const {
    int32_t x = std::max(column, 0);
    // The given column applies to the first row, and later rows start at 0. The start cell itself
    // is tested, so a caller that continues a search passes column + 1. After a failed search the
    // two -1 values start again at the top-left.
    for (int32_t y = std::max(row, 0); y < height_; ++y, x = 0) {
        for (; x < width_; ++x) {
            const EditObject* o = GetObject(x, y);
            if (o && o->movable && o->movePath.find(text) != std::string::npos) {
                column = x;
                row = y;
                return 1;
            }
        }
    }
    column = row = -1;
    return 0;
}

int EditMap::ReplaceMovePatName(std::string_view oldText, std::string_view newText, int32_t column,
                                int32_t row) {
    int replaced = 0;
    EditObject* o = GetObject(column, row);
    if (o && !oldText.empty()) {
        std::string& name = o->movePath;
        for (size_t at = name.find(oldText); at != std::string::npos;
             at = name.find(oldText, at + newText.size())) {
            name.replace(at, oldText.size(), newText);
            ++replaced;
        }
    }
    if (replaced == 0) ShowEditorMessage("文字列は置き換えられませんでした");
    return replaced;
}

int CountRibbons() {
    int count = 0;
    for (int32_t y = 0; y < g_editMap.GetHeight(); ++y)
        for (int32_t x = 0; x < g_editMap.GetWidth(); ++x)
            if (const EditObject* o = g_editMap.GetObject(x, y))
                if (o->type == OBJ_RIBBON || o->item == ITEM_RIBBON) ++count;
    return count;
}

// The editor's grid of 8-pixel cells: the objects of the stage, the stage's
// header values and the view's scroll position.  One process-wide instance,
// `g_editMap`.
//
// The grid owns every object it holds, and also the objects taken out of
// their cells for a while (dragged, or made and not yet placed): those stay
// alive outside the grid until they are put back or deleted.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "editor/model/edit_geometry.h"
#include "editor/model/edit_object.h"

class EditSceneLink;

struct EditPoint {
    int32_t x = 0;
    int32_t y = 0;
    friend constexpr bool operator==(const EditPoint&, const EditPoint&) = default;
};

class EditMap {
public:
    static constexpr int64_t kCellLimit = 200000;  // width x height stays below it

    EditMap();
    ~EditMap();
    EditMap(const EditMap&) = delete;
    EditMap& operator=(const EditMap&) = delete;

    // At program start: 1600 x 90 cells, the view at the bottom-left.
    void Init(EditSceneLink* mainScene);
    // Deletes every object; scroll x 0, scroll y at the bottom, start (0, 0),
    // no auto-scroll.  The enemy table and the selection are emptied too.
    void Clear();
    // Clear and take the new size when both are at least 1 and w x h is
    // below 200000; otherwise the refusal message and nothing changes.
    bool Resize(int32_t w, int32_t h);
    int32_t GetWidth() const { return width_; }
    int32_t GetHeight() const { return height_; }

    // The object of cell (x, y); null for an empty cell or one outside the grid.
    EditObject* GetObject(int32_t x, int32_t y) const;
    // Stage-pixel position of the object of cell (x, y).
    std::optional<EditPoint> GetObjectPos(int32_t x, int32_t y) const;

    // Puts `object` (owned by the grid: in a cell or outside it) at a view
    // pixel position, down its column when the cell is taken.  1, or 0 when
    // the column is full (reported; the object stays where it was).
    int PutObject(int32_t viewX, int32_t viewY, EditObject* object, bool snap);
    // With an object: PutObject at the cell's position plus the offsets,
    // unsnapped.  With null: the cell's object leaves the grid (still alive).
    int SetObject(int32_t cellX, int32_t cellY, EditObject* object, int32_t offsetX,
                  int32_t offsetY);
    // Deletes the cell's object.
    void RemoveObject(int32_t x, int32_t y);
    // Deletes every object (when the view goes).
    void DeleteAll();

    // Takes a new object; it stays outside the grid until PutObject.
    EditObject* Adopt(std::unique_ptr<EditObject> object);
    // Deletes an object of the grid, in a cell or outside it; it leaves the
    // selection and the enemy table first.
    void DeleteObject(EditObject* object);
    // The object sits in the cell it names.
    bool InGrid(const EditObject* object) const;
    // The grid owns the object (in a cell or outside it).
    bool Owns(const EditObject* object) const;

    // View position := drag position snapped to its cell (the holding cell
    // does not change).
    void SnapToCell(EditObject& object) const;
    // View position := preview offset + cell x 8 + offset - scroll.
    void UpdateViewPosition(EditObject& object) const;

    // From (column, row) onwards, along the row and then row by row, the
    // next movable object whose movement-file name contains `text`.  1 with
    // its cell, or 0 with both -1.
    int FindMovePatName(std::string_view text, int32_t& column, int32_t& row) const;
    // Replaces every `oldText` in the name of the cell's object; the number
    // replaced (0 is reported with a message).
    int ReplaceMovePatName(std::string_view oldText, std::string_view newText, int32_t column,
                           int32_t row);

    EditSceneLink* MainScene() const { return mainScene_; }

    int32_t scrollX = 0;  // stage pixel shown at the view's top-left
    int32_t scrollY = 0;
    EditRect clientRect;     // the view's client area, set by the view
    int32_t stageWidth = 0;  // cells; the stage ends at stage width x 8 pixels
    int32_t stageHeight = 0;
    int32_t startX = 0;  // stage pixels of the first screen's top-left
    int32_t startY = 0;
    double autoSpeedX = 0;  // pixels per frame
    double autoSpeedY = 0;
    int32_t autoScrollX = 0;  // 0 or 1
    int32_t autoScrollY = 0;

private:
    int64_t Index(int32_t x, int32_t y) const { return int64_t{y} * width_ + x; }
    bool Place(int64_t px, int64_t py, EditObject* object, bool snap);
    std::unique_ptr<EditObject> TakeOut(EditObject* object);
    void FreeAll();

    EditSceneLink* mainScene_ = nullptr;
    std::vector<std::unique_ptr<EditObject>> cells_;
    std::unordered_map<const EditObject*, std::unique_ptr<EditObject>> outside_;
    int32_t width_ = 1;
    int32_t height_ = 1;
};

extern EditMap g_editMap;

// Objects of type `OBJ_RIBBON` and objects carrying a ribbon.
int CountRibbons();

// What the editor's view core needs of its window: repaints, cursors, the
// drag timer, the status panes, the scroll bars, the popup menu and the tool
// windows.  The Qt view gives the real ones; tests give recording ones.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

enum class ViewCursor : uint8_t {
    Arrow,
    SizeAll,  // over the border of the 320 x 240 frame
    Delete,   // dragged objects outside the view: dropping deletes them
    Pick,     // the pipette that picks a kind (its tip 13 pixels below the hot spot)
};

// The two popup menus of a right click, with what is grayed.
struct PopupMenuModel {
    bool objectMenu = false;       // "標準オブジェクト" (a selection), else "ステージ"
    bool canCutCopy = false;       // the stage menu grays cut and copy
    bool canPaste = false;         // the clipboard holds objects
    bool canMovementFile = false;  // exactly one movable object is selected
};

// Values of a bulk placement: columns, rows and the two spacings.
struct BulkPlacement {
    int32_t columns = 1;
    int32_t rows = 1;
    int32_t spaceX = 0;
    int32_t spaceY = 0;
};

class ViewHost {
public:
    virtual ~ViewHost() = default;
    // Prepare and paint the view soon (not from inside a paint).
    virtual void Repaint() = 0;
    virtual void RepaintPalette() {}
    virtual void SetCursor(ViewCursor cursor) = 0;
    virtual void StartDragTimer() = 0;  // timer 1, 100 ms: edge auto-scroll
    virtual void StopDragTimer() = 0;
    virtual bool PreviewVisible() const { return false; }
    virtual void SetPositionPane(std::string_view text) = 0;
    virtual void SetZPane(std::string_view text) = 0;
    // The scroll bars: range 0 .. max and the position.
    virtual void SetScrollBars(int32_t maxX, int32_t maxY, int32_t x, int32_t y) = 0;
    virtual void ShowPopupMenu(const PopupMenuModel& menu, int32_t x, int32_t y) = 0;
    // The bulk placement dialog (`easy`: the one-line form); nothing when cancelled.
    virtual std::optional<BulkPlacement> AskBulkPlacement(bool easy) = 0;
    // The tool tip shows the scroll position again.
    virtual void RefreshToolTip() {}
    // The preview window and the movement tool window follow the view.
    virtual void RepaintPreview() {}
    virtual void RefreshMovePatInfo() {}
    // End the program (after a fatal drawing error).
    virtual void Quit() = 0;
};

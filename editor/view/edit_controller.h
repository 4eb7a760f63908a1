// Mouse and keyboard editing of the view: placing objects of the palette
// kind (one, or a grid), picking, dragging with snapping, toggling, the
// rubber band, dragging the 320 x 240 frame, picking a kind, the right
// button's selection and popup menu and the arrow keys.  Every change goes
// through the undo queue.  Plain events in, model edits out: no widgets.
#pragma once

#include <cstdint>
#include <vector>

#include "editor/model/edit_geometry.h"
#include "editor/model/edit_map.h"

class EditObject;
class ViewCore;

struct KeyMods {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
};

enum class ArrowKey : uint8_t { Left, Right, Up, Down };

// Commands of the neighbour selection.
enum : int {
    ID_SELECT_RIGHT = 32823,
    ID_SELECT_LEFT = 32824,
    ID_SELECT_UP = 32827,
    ID_SELECT_DOWN = 32828,
};

class EditController {
public:
    explicit EditController(ViewCore& view);

    void OnLButtonDown(int32_t x, int32_t y, KeyMods mods);
    void OnLButtonUp(int32_t x, int32_t y);
    void OnMouseMove(int32_t x, int32_t y, KeyMods mods = {});
    void OnRButtonDown(int32_t x, int32_t y, KeyMods mods);
    void OnMButtonDown(int32_t x, int32_t y);
    // An arrow key pressed (auto-repeat: held down); false when the key is
    // not the view's (no selection, or a drag is running).
    bool OnKeyDown(ArrowKey key, bool autoRepeat, KeyMods mods);
    void OnKeyUp(ArrowKey key);
    void OnAltKey(bool down);
    // The window lost the keyboard or the mouse: a key move is closed, a
    // drag is dropped where it is.
    void OnFocusLost();
    // 32823, 32824, 32827, 32828.
    void OnSelectNeighbours(int command);

    // The cursor lies on the 4-pixel border of the frame at `g_screenFrame`.
    static bool OnFrameBorder(int32_t x, int32_t y);
    // A mouse gesture is running (drag, frame drag or band): editing
    // commands wait for it to end.
    bool Busy() const;

    EditPoint mousePoint;
    uint8_t leftDown = 0;
    uint32_t frameDrag = 0;
    EditPoint frameGrab;
    uint32_t bulkSwap = 0;  // command 32779: Shift selects a single placement
    uint32_t bandOn = 0;
    EditRect bandRect;  // start x, start y, current x, current y
    EditPoint popupPoint;

private:
    bool Recording() const;
    bool InClient(int32_t x, int32_t y) const;
    void Place(int32_t x, int32_t y, bool bulk);
    void StartDrag();
    void Drop(int32_t x, int32_t y);
    void EndOfPress();
    void MoveSelection(int32_t dx, int32_t dy);

    ViewCore& view_;
    // Where the dragged objects were: a press and release without a move
    // puts them back as they were.
    struct Origin {
        EditObject* object;
        int32_t cellX, cellY, offsetX, offsetY;
    };
    std::vector<Origin> origins_;
    bool dragMoved_ = false;
    bool newPlacement_ = false;
    uint8_t heldArrows_ = 0;  // bit per ArrowKey
    bool keyMoveOpen_ = false;
};

// The kind a picked object gives the palette: file-only arrow and spike
// kinds give their family's base kind.
int32_t PickedKind(const EditObject* object);

// Process-wide state of the editor's view and application: the placement
// kind, the drag, the 320 x 240 test-play frame and the start folder.  (The
// movement preview and recording are `g_movePat`'s, move_pat_session.h.)
#pragma once

#include <cstdint>
#include <string>

#include "editor/model/edit_map.h"

// Placement kind (an editor kind); -1 is select mode.
extern int32_t g_placeKind;
// The selected objects follow the mouse (they are out of the grid meanwhile).
extern uint32_t g_draggingObjects;
// Draw the 320 x 240 screen lines.
extern uint32_t g_screenLineOn;
// Top-left of the 320 x 240 frame in view pixels.
extern EditPoint g_screenFrame;
// The folder the editor was started in; every stored path is relative to it.
extern std::string g_startFolder;
// The view's close handling agreed to close.
extern uint8_t g_mayClose;

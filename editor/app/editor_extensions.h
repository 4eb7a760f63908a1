// Where the dialogs and tool windows plug into the editor's main window.
#pragma once

class CMainFrame;

// The five modeless tool windows, in the order they are made.
enum class ToolSlot : int {
    ObjectTool = 0,        // "OBJTOOL": the object palette
    Preview = 1,           // "PREVIEW": the stage preview
    MovementTool = 2,      // "MOVEPAT": the movement tool window
    StageSet = 3,          // "STAGESET": the stage-set converter
    MovementExchange = 4,  // "EXCHANGE_MVPAT": the movement-file converter
};
inline constexpr int kToolSlotCount = 5;

// Defined in editor/tools/install_tools.cpp (the program calls it, when that
// file is there, once the main window and its view exist): binds the
// commands of the dialogs and tool windows and hands the windows to the
// frame in the order of the slots.
void InstallEditorTools(CMainFrame& frame);

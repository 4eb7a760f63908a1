// Process-wide flags of the editor and the calls by which the model reaches
// the user interface (message boxes, the error report, the main title).  The
// interface installs its own handlers; without them messages go to
// platform::ShowMessageBox.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

class EditObject;

// The stage has unsaved changes.
extern uint8_t g_modified;
// A drawing operation failed fatally; no more error boxes are shown.
extern uint8_t g_drawFailed;
// A drawing surface was lost; it is restored at the next drawing.
extern uint8_t g_surfacesLost;

struct EditorHooks {
    // A caption-less box with an OK button.
    std::function<void(std::string_view text)> showMessage;
    // The editor's error report (log line plus box unless drawing failed).
    std::function<void(std::string_view text)> reportError;
    // The main window's title; an empty text gives it back to the document.
    std::function<void(std::string_view text)> setMainTitle;
    // The grid got a new size (the view keeps copies for its scrolling).
    std::function<void(int32_t width, int32_t height)> mapResized;
    // An object of the grid is about to be freed (drawing lists drop it).
    std::function<void(EditObject* object)> objectDeleted;
    // Every object of the grid was freed at once.
    std::function<void()> mapCleared;
};

// The installed handlers; assign members to plug the interface in.
EditorHooks& Hooks();

void ShowEditorMessage(std::string_view text);
void ReportEditorError(std::string_view text);
void SetEditorMainTitle(std::string_view text);

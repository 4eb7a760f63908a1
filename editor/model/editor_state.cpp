/*
 * Holds the editor's flags and its one set of handlers, and passes each text to the matching
 * handler. Messages and errors fall back to a message box; a title without a handler is dropped.
 */
#include "editor/model/editor_state.h"

#include "platform/base/message.h"

uint8_t g_modified = 0;
uint8_t g_drawFailed = 0;
uint8_t g_surfacesLost = 0;

EditorHooks& Hooks() {
    // Built at the first call, so it is ready even during static initialization.
    static EditorHooks hooks;
    return hooks;
}

void ShowEditorMessage(std::string_view text) {
    if (Hooks().showMessage) {
        Hooks().showMessage(text);
        return;
    }
    platform::ShowMessageBox(text);
}

void ReportEditorError(std::string_view text) {
    if (Hooks().reportError) {
        Hooks().reportError(text);
        return;
    }
    if (!g_drawFailed) platform::ShowMessageBox(text);
}

void SetEditorMainTitle(std::string_view text) {
    if (Hooks().setMainTitle) Hooks().setMainTitle(text);
}

// The editor's commands by number, and the table that runs them: menus,
// the toolbar, accelerators and popup menus all go through it, so a command
// is bound once wherever it is offered.  No Qt here.
#pragma once

#include <functional>
#include <optional>
#include <unordered_map>

enum EditorCommand : int {
    // File.
    ID_FILE_NEW = 57600,
    ID_FILE_OPEN = 57601,
    ID_FILE_SAVE = 57603,
    ID_FILE_SAVE_AS = 57604,
    ID_APP_ABOUT = 57664,
    ID_APP_EXIT = 57665,
    ID_FILE_RECENT_FIRST = 32811,  // the recent files, 32811 to 32818 (Ctrl+1 .. Ctrl+8)
    ID_FILE_RECENT_LAST = 32818,
    // ID_BG_REPLACE 32830, ID_IMPORT_FIRST 32831, ID_TEST_PLAY 32832: file_commands.h.

    // Edit.
    ID_EDIT_COPY = 57634,
    ID_EDIT_CUT = 57635,
    ID_EDIT_PASTE = 57637,
    ID_EDIT_SELECT_ALL = 57642,
    ID_EDIT_UNDO = 57643,
    ID_EDIT_REDO = 32784,
    ID_EDIT_DELETE = 32780,
    ID_EDIT_INVERT = 32782,
    // Popup menu of a selection and of the stage.
    ID_POPUP_CUT = 32788,
    ID_POPUP_COPY = 32789,
    ID_POPUP_PASTE = 32790,
    ID_STAGE_CUT = 32791,
    ID_STAGE_COPY = 32792,
    ID_STAGE_PASTE = 32793,
    ID_MOVEMENT_FILE = 32794,
    ID_OBJECT_SETTINGS = 32772,
    ID_STAGE_SETTINGS = 32773,
    // ID_SELECT_RIGHT 32823, ID_SELECT_LEFT 32824, ID_SELECT_UP 32827,
    // ID_SELECT_DOWN 32828: edit_controller.h.

    // View and tools.
    ID_VIEW_OBJECT_TOOL = 32771,
    ID_VIEW_PREVIEW = 32777,
    ID_VIEW_MOVEMENT_TOOL = 32787,
    ID_VIEW_STAGE_SET = 32796,
    ID_VIEW_SCREEN_LINE = 32778,
    ID_BULK_SWAP = 32779,
    ID_Z_SHOW_ALL = 32804,
    ID_Z_HIDE_BACK = 32805,
    ID_Z_HIDE_FRONT = 32806,
    ID_Z_HIDE_BOTH = 32808,
    ID_TRACK_BULKPLACE = 32798,

    // Settings.
    ID_UNDO_TIMES = 32783,
    ID_GENERAL_SETTINGS = 32786,
    ID_RIBBON_COUNT = 32795,
    ID_MOVEMENT_NAME_REPLACE = 32797,

    // Help.
    ID_HELP = 57670,
};

struct CommandHandler {
    std::function<void()> run = {};
    std::function<bool()> enabled = {};  // empty: always enabled
    std::function<bool()> checked = {};  // empty: not a check item
};

class CommandTable {
public:
    // Binds (or rebinds) a command.
    void Bind(int id, CommandHandler handler);
    bool Bound(int id) const { return handlers_.contains(id); }
    // Runs a bound, enabled command; false otherwise.
    bool Run(int id);
    // Unbound commands are disabled.
    bool Enabled(int id) const;
    std::optional<bool> Checked(int id) const;

private:
    std::unordered_map<int, CommandHandler> handlers_;
};

// The program's table.
CommandTable& Commands();

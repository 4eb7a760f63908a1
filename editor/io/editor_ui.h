// What the editor's commands ask of the user interface: message boxes with
// answers, file dialogs and starting another program.  The Qt layer gives
// the real ones; tests give scripted ones, so no command needs a widget.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class UiButtons : uint8_t { Ok, OkCancel, YesNoCancel };
enum class UiIcon : uint8_t { None, Question, Exclamation };
enum class UiAnswer : uint8_t { Ok, Cancel, Yes, No };

// A file dialog's filter and default extension.
struct FileFilter {
    std::string text;       // e.g. "ステージファイル(*.stg)"
    std::string extension;  // without the dot, e.g. "stg"
};

// The stage files' filter: "ステージファイル(*.stg) |*.stg||".
FileFilter StageFileFilter();

class EditorUi {
public:
    virtual ~EditorUi() = default;
    // A box without caption (unless one is given).
    virtual UiAnswer Ask(std::string_view text, UiButtons buttons, UiIcon icon = UiIcon::None,
                         std::string_view caption = {}) = 0;
    void Tell(std::string_view text) { Ask(text, UiButtons::Ok); }
    // The chosen path (absolute), or nothing when cancelled.
    virtual std::optional<std::string> OpenFileName(const FileFilter& filter) = 0;
    virtual std::optional<std::string> SaveFileName(const FileFilter& filter) = 0;
    // Starts `program` with `arguments` in `folder` without a shell and
    // without waiting; false with a code when it could not be started.
    virtual bool StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                              const std::string& folder, int& code) = 0;
};

// Answers Ok (Yes) to every question, chooses no file and starts nothing:
// for commands run without a window (fuzz targets, benchmarks).
class NullEditorUi : public EditorUi {
public:
    UiAnswer Ask(std::string_view, UiButtons buttons, UiIcon, std::string_view) override {
        return buttons == UiButtons::YesNoCancel ? UiAnswer::Yes : UiAnswer::Ok;
    }
    std::optional<std::string> OpenFileName(const FileFilter&) override { return std::nullopt; }
    std::optional<std::string> SaveFileName(const FileFilter&) override { return std::nullopt; }
    bool StartProgram(const std::string&, const std::vector<std::string>&, const std::string&,
                      int& code) override {
        code = 2;
        return false;
    }
};

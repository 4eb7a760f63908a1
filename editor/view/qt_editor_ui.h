// The editor's questions, file dialogs and program starts under Qt.
#pragma once

#include <QPointer>
#include <QWidget>

#include "editor/io/editor_ui.h"

class QtEditorUi : public EditorUi {
public:
    explicit QtEditorUi(QWidget* owner = nullptr) : owner_(owner) {}
    void SetOwner(QWidget* owner) { owner_ = owner; }

    UiAnswer Ask(std::string_view text, UiButtons buttons, UiIcon icon,
                 std::string_view caption) override;
    // Dialogs open in the start folder.
    std::optional<std::string> OpenFileName(const FileFilter& filter) override;
    std::optional<std::string> SaveFileName(const FileFilter& filter) override;
    // QProcess with an argument list: no shell sees the arguments.
    bool StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const std::string& folder, int& code) override;

private:
    QPointer<QWidget> owner_;
};

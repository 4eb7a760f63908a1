// The editor's message boxes (no caption unless one is given) and file
// dialogs.  Tests replace where they go so that nothing blocks.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include <QString>

#include "editor/io/editor_ui.h"

class QWidget;

namespace tessaro {

// The buttons, icons and answers of the editor's questions.
using Buttons = UiButtons;
using Icon = UiIcon;
using Answer = UiAnswer;

struct MessageRequest {
    QString text;
    QString caption;
    Buttons buttons = Buttons::Ok;
    Icon icon = Icon::None;
};

// A modal box; the button chosen (closing the box counts as Cancel, or OK
// for a box that has only OK).
Answer ShowMessage(QWidget* owner, const QString& text, const QString& caption = {},
                   Buttons buttons = Buttons::Ok, Icon icon = Icon::None);

using MessageSink = std::function<Answer(const MessageRequest&)>;
// Empty: back to real boxes.  Returns the previous sink.
MessageSink SetMessageSink(MessageSink sink);

// Open: an existing file; OpenAny: an existing or a new name; Save: asks
// before replacing a file.
enum class FileMode : uint8_t { Open, OpenAny, Save };

struct FileRequest {
    FileMode mode = FileMode::Open;
    QString defaultExtension;  // ".mvf"
    QString filter;            // as the Windows dialogs write it: "名前|*.a;*.b|...||"
};

// The path chosen, or nothing when the dialog was cancelled.  A name typed
// without an extension gets the default one.
std::optional<QString> ChooseFile(QWidget* owner, const FileRequest& request);

using FileSink = std::function<std::optional<QString>(const FileRequest&)>;
FileSink SetFileSink(FileSink sink);

// "名前|*.a;*.b|..." as the name filters of a Qt file dialog.
QStringList QtNameFilters(const QString& filter);

}  // namespace tessaro

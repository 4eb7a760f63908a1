// The settings program's message boxes: modal to their dialog, caption
// "エラー".  Tests replace where they go so that nothing blocks.
#pragma once

#include <functional>

#include <QString>

class QWidget;

namespace settings {

inline constexpr char kErrorCaption[] = "エラー";

void ShowErrorBox(QWidget* owner, const QString& text);

using ErrorBoxSink =
    std::function<void(QWidget* owner, const QString& text, const QString& caption)>;

// Empty: back to the real message box.  Returns the previous sink.
ErrorBoxSink SetErrorBoxSink(ErrorBoxSink sink);

}  // namespace settings

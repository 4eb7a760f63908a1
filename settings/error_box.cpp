/*
 * Shows an error text through the installed sink or, while there is none, in a modal box that
 * blocks until it is closed.
 */
#include "settings/error_box.h"

#include <utility>

#include <QMessageBox>

namespace settings {
namespace {

// Built on first use, so it is ready even for a caller running during static initialisation.
ErrorBoxSink& Sink() {
    static ErrorBoxSink sink;
    return sink;
}

}  // namespace

void ShowErrorBox(QWidget* owner, const QString& text) {
    const QString caption = QString::fromUtf8(kErrorCaption);
    if (Sink()) {
        Sink()(owner, text, caption);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, owner);
    box.exec();
}

ErrorBoxSink SetErrorBoxSink(ErrorBoxSink sink) {
    return std::exchange(Sink(), std::move(sink));
}

}  // namespace settings

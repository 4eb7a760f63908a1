/*
 * Shows message boxes and file dialogs, or passes the request to a replacement function when one
 * is installed. The two sinks are shared by the whole process and are looked up on each call, so a
 * change takes effect from the next request.
 */
#include "editor/dialogs/message_box.h"

#include <utility>

#include <QFileDialog>
#include <QStringList>

#include "editor/view/qt_editor_ui.h"

namespace tessaro {
namespace {

// A function-local static is built on first use, so it is ready even for a caller that runs during
// static initialisation.
MessageSink& Messages() {
    static MessageSink sink;
    return sink;
}

FileSink& Files() {
    static FileSink sink;
    return sink;
}

}  // namespace

Answer ShowMessage(QWidget* owner, const QString& text, const QString& caption, Buttons buttons,
                   Icon icon) {
    MessageRequest request{text, caption, buttons, icon};
    if (Messages()) return Messages()(request);

    // The editor's own boxes.
    Answer answer = QtEditorUi(owner).Ask(text.toStdString(), buttons, icon, caption.toStdString());
    // A box with a single OK button can also be closed in other ways; its answer is made Ok in
    // every case.
    return buttons == Buttons::Ok ? Answer::Ok : answer;
}

MessageSink SetMessageSink(MessageSink sink) {
    // Handing back the old sink lets a caller restore it afterwards.
    return std::exchange(Messages(), std::move(sink));
}

// Reads the parts in pairs of name and patterns: "A|*.a;*.b||" splits into "A", "*.a;*.b" and two
// empty parts, giving "A (*.a *.b)" and then stopping at the empty pair.
QStringList QtNameFilters(const QString& filter) {
    QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    // The bound i + 1 skips a last name that has no patterns.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString name = parts[i].trimmed();
        QString patterns = parts[i + 1].trimmed();
        if (name.isEmpty() && patterns.isEmpty()) break;
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        out << QStringLiteral("%1 (%2)").arg(name, patterns);
    }
    return out;
}

std::optional<QString> ChooseFile(QWidget* owner, const FileRequest& request) {
    if (Files()) return Files()(request);
    QFileDialog dialog(owner);
    dialog.setAcceptMode(request.mode == FileMode::Save ? QFileDialog::AcceptSave
                                                        : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.mode == FileMode::Open ? QFileDialog::ExistingFile
                                                      : QFileDialog::AnyFile);
    dialog.setNameFilters(QtNameFilters(request.filter));
    QString ext = request.defaultExtension;
    // The suffix is passed without its dot, so ".mvf" becomes "mvf".
    if (ext.startsWith(QLatin1Char('.'))) ext.remove(0, 1);
    dialog.setDefaultSuffix(ext);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first();
}

FileSink SetFileSink(FileSink sink) {
    return std::exchange(Files(), std::move(sink));
}

}  // namespace tessaro

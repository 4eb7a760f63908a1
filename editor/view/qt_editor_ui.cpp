/*
 * Answers the editor's UI interface with Qt dialogs. Each call turns the plain enums and UTF-8
 * strings into Qt values, runs a modal dialog owned by owner_, and turns the result back, with
 * nullopt for a cancelled file choice. Starting a program is the exception: it does not wait for
 * the program to end.
 */
#include "editor/view/qt_editor_ui.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QProcess>
#include <QStringList>

#include "editor/model/view_state.h"

namespace {

QString Filter(const FileFilter& f) {
    // Qt reads the pattern from the parentheses: the text "Stage" with the extension "stg" gives
    // "Stage (*.stg)". The extension is therefore passed without a dot.
    return QString::fromStdString(f.text) + " (*." + QString::fromStdString(f.extension) + ")";
}

QString StartFolder() {
    return QString::fromStdString(g_startFolder.empty() ? std::string(".") : g_startFolder);
}

}  // namespace

UiAnswer QtEditorUi::Ask(std::string_view text, UiButtons buttons, UiIcon icon,
                         std::string_view caption) {
    // Ok alone is the starting value, so a button set not handled below still gives a box that can
    // be closed.
    QMessageBox::StandardButtons shown = QMessageBox::Ok;
    if (buttons == UiButtons::OkCancel) shown = QMessageBox::Ok | QMessageBox::Cancel;
    if (buttons == UiButtons::YesNoCancel)
        shown = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    QMessageBox::Icon qicon = QMessageBox::NoIcon;
    if (icon == UiIcon::Question) qicon = QMessageBox::Question;
    if (icon == UiIcon::Exclamation) qicon = QMessageBox::Warning;
    QMessageBox box(
        qicon, QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())),
        QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), shown, owner_.data());
    switch (box.exec()) {
        case QMessageBox::Ok:
            return UiAnswer::Ok;
        case QMessageBox::Yes:
            return UiAnswer::Yes;
        case QMessageBox::No:
            return UiAnswer::No;
        // Covers the Cancel button as well as Escape or closing the window in boxes that have one.
        default:
            return UiAnswer::Cancel;
    }
}

std::optional<std::string> QtEditorUi::OpenFileName(const FileFilter& filter) {
    QString name =
        QFileDialog::getOpenFileName(owner_.data(), QString(), StartFolder(), Filter(filter));
    if (name.isEmpty()) return std::nullopt;
    return name.toStdString();
}

std::optional<std::string> QtEditorUi::SaveFileName(const FileFilter& filter) {
    // A dialog object is used here because the default suffix has to be set on it: "level" typed
    // with the extension "stg" comes back as "level.stg".
    QFileDialog dialog(owner_.data(), QString(), StartFolder(), Filter(filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QString::fromStdString(filter.extension));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().front().toStdString();
}

bool QtEditorUi::StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                              const std::string& folder, int& code) {
    QStringList args;
    for (const std::string& a : arguments) args << QString::fromStdString(a);
    qint64 pid = 0;
    // Detached, so the program outlives this call and the editor. `code` is written only when the
    // start fails.
    if (QProcess::startDetached(QString::fromStdString(program), args,
                                QString::fromStdString(folder), &pid))
        return true;
    code = 2;  // the program could not be found or started
    return false;
}

/*
 * Lets the user type or browse for a movement-file name and stores it in the caller's string on
 * OK. OnBrowse() only fills the edit, so a browsed name goes through the same check in accept() as
 * a typed one. The string is held by reference and must outlive the dialog.
 */
#include "editor/dialogs/move_pat_file_dlg.h"

#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "editor/dialogs/dialog_parts.h"
#include "editor/dialogs/message_box.h"
#include "editor/model/subdir_path.h"

using tessaro::Named;

CMovePatFileDlg::CMovePatFileDlg(std::string& name, QWidget* parent)
    : QDialog(parent), name_(name) {
    setWindowTitle(QStringLiteral("動き設定ファイルの指定"));
    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox(QStringLiteral("動き設定"));
    auto* row = new QHBoxLayout(group);
    edit_ = Named(new QLineEdit(QString::fromStdString(name)), 1088);
    auto* browse = Named(new QPushButton(QStringLiteral("...")), 1089);
    row->addWidget(edit_, 1);
    row->addWidget(browse);
    layout->addWidget(group);
    layout->addWidget(Named(new QLabel, 1091));
    connect(browse, &QPushButton::clicked, this, &CMovePatFileDlg::OnBrowse);
    tessaro::AddOkCancel(this, layout);
}

void CMovePatFileDlg::OnBrowse() {
    // OpenAny permits a name that does not exist yet.
    auto chosen = tessaro::ChooseFile(this, {tessaro::FileMode::OpenAny, QStringLiteral(".mvf"),
                                             QStringLiteral("動き設定ファイル(*.mvf) |*.mvf||")});
    if (!chosen) return;
    std::string path = chosen->toStdString();
    // The chosen path is checked against the current directory; if the check fails, the edit keeps
    // its earlier text.
    if (CheckSubdirPath(path, QDir::currentPath().toStdString()))
        edit_->setText(QString::fromStdString(path));
}

void CMovePatFileDlg::accept() {
    std::string name = edit_->text().trimmed().toStdString();
    // The recorder later creates or replaces the file by this name.
    if (!name.empty() && !IsWritableMovePatName(name)) {
        tessaro::ShowMessage(this,
                             QStringLiteral("ファイル名が指定されていないか、\n間違っています"));
        return;
    }
    name_ = name;
    QDialog::accept();
}

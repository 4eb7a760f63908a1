/*
 * Connects a search text and a replacement text to a MovePatReplacer, which does the searching and
 * replacing. Find and Replace show the text it returns in the status label, while Replace All
 * shows it in a message box. The three handlers share one replacer_ that lives as long as the
 * dialog, and a caller can read it through Replacer().
 */
#include "editor/dialogs/move_pat_replace_dlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "editor/dialogs/dialog_parts.h"
#include "editor/dialogs/message_box.h"

using tessaro::Named;

CMovePatReplaceDlg::CMovePatReplaceDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("動き設定ファイル名置換"));
    auto* layout = new QVBoxLayout(this);
    search_ = Named(new QLineEdit, 1125);
    replacement_ = Named(new QLineEdit, 1126);
    layout->addLayout(tessaro::LabelRow(QStringLiteral("検索文字列："), search_));
    layout->addLayout(tessaro::LabelRow(QStringLiteral("置換後の文字列："), replacement_));
    status_ = Named(new QLabel, 1127);
    // Room for two lines is reserved from the start, so a status of up to two lines needs no extra
    // height.
    status_->setMinimumHeight(2 * status_->fontMetrics().height());
    layout->addWidget(status_);
    auto* buttons = new QHBoxLayout;
    auto* find = Named(new QPushButton(QStringLiteral("次を検索(&F)")), 3);
    auto* replace = Named(new QPushButton(QStringLiteral("置換(&R)")), 4);
    auto* all = Named(new QPushButton(QStringLiteral("すべて置換(&A)")), 5);
    auto* cancel = Named(new QPushButton(QStringLiteral("ｷｬﾝｾﾙ")), 2);
    for (QPushButton* b : {find, replace, all, cancel}) buttons->addWidget(b);
    layout->addLayout(buttons);
    // Enter in one of the edits triggers the search, not a replacement.
    find->setDefault(true);
    connect(find, &QPushButton::clicked, this, &CMovePatReplaceDlg::OnFind);
    connect(replace, &QPushButton::clicked, this, &CMovePatReplaceDlg::OnReplace);
    connect(all, &QPushButton::clicked, this, &CMovePatReplaceDlg::OnReplaceAll);
    // Cancel only closes the dialog and does not call the replacer.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void CMovePatReplaceDlg::OnFind() {
    // The replacer is called even with an empty search text, but its status is then not shown and
    // the label keeps its earlier text.
    std::string status = replacer_.FindNext(search_->text().toStdString());
    if (!search_->text().isEmpty()) status_->setText(QString::fromStdString(status));
}

void CMovePatReplaceDlg::OnReplace() {
    std::string status =
        replacer_.Replace(search_->text().toStdString(), replacement_->text().toStdString());
    // As in OnFind(), the label changes only when there was something to search for.
    if (!search_->text().isEmpty()) status_->setText(QString::fromStdString(status));
}

void CMovePatReplaceDlg::OnReplaceAll() {
    // Unlike the other two handlers, this one leaves before calling the replacer, so an empty
    // search text brings up no message box.
    if (search_->text().isEmpty()) return;
    std::string message =
        replacer_.ReplaceAll(search_->text().toStdString(), replacement_->text().toStdString());
    tessaro::ShowMessage(this, QString::fromStdString(message));
}

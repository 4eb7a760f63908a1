/*
 * Edits one number of the profile: the constructor puts the stored value into the spin box and
 * accept() writes it back. The running undo queue is not touched, hence the restart notice in the
 * dialog.
 */
#include "editor/dialogs/undo_times_dlg.h"

#include <climits>

#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

#include "editor/dialogs/dialog_parts.h"
#include "editor/dialogs/message_box.h"
#include "platform/base/profile.h"

CUndoTimesDlg::CUndoTimesDlg(const std::string& profile, QWidget* parent)
    : QDialog(parent), profile_(profile) {
    setWindowTitle(QStringLiteral("元に戻すの回数設定"));
    auto* layout = new QVBoxLayout(this);
    times_ = tessaro::IntEdit(1041, 0, INT_MAX);
    times_->setValue(std::max(0, platform::GetProfileInt("TESSARO", "undo_times", 64, profile)));
    layout->addLayout(
        tessaro::LabelRow(QStringLiteral("元に戻すの回数："), times_, QStringLiteral("回")));
    layout->addWidget(new QLabel(QStringLiteral("注意！")));
    layout->addWidget(
        new QLabel(QStringLiteral("この設定はアプリケーションを再起動後有効になります")));
    tessaro::AddOkCancel(this, layout);
}

void CUndoTimesDlg::accept() {
    // Takes over text still being typed before the value is read. The box accepts up to INT_MAX,
    // so the limit applies here: 300 brings the message, 256 is stored and the dialog still
    // closes.
    times_->interpretText();
    int times = times_->value();
    if (times > 256) {
        tessaro::ShowMessage(this, QStringLiteral("元に戻す回数は最大256回です。"));
        times = 256;
        times_->setValue(times);
    }
    platform::WriteProfileInt("TESSARO", "undo_times", times, profile_);
    QDialog::accept();
}

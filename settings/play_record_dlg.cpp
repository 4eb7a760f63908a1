/*
 * Edits the author name and the rules for saving play records, then stores them on OK. The
 * constructor loads the widgets from the caller's record and name; the save check box switches the
 * two groups of answers on and off through UpdateEnabled. accept() writes the name to the profile
 * first and touches the caller's data only when that succeeds. Record and name are held by
 * reference, so both must outlive the dialog.
 */
#include "settings/play_record_dlg.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QValidator>

#include "formats/profile_keys.h"
#include "settings/dialog_parts.h"
#include "settings/error_box.h"

namespace settings {
namespace {

// Only names the game can store: a Shift-JIS form of at most 255 bytes.
class AuthorNameValidator : public QValidator {
public:
    using QValidator::QValidator;
    // Invalid makes the line edit drop the edit, so typing or pasting cannot push the name past
    // the limit. There is no Intermediate answer because a name that fits is complete at any
    // length.
    State validate(QString& input, int&) const override {
        return formats::AuthorNameFits(input.toStdString()) ? Acceptable : Invalid;
    }
};

// A group of the two answers: ask only with Ctrl held (0), always ask (1).
QGroupBox* AskGroup(QWidget* parent, const char* title, int id, int ctrlId, int alwaysId,
                    QRadioButton*& ctrl, QRadioButton*& always) {
    // Radio buttons exclude one another among the children of one parent. Each pair needs its own
    // group box, or choosing an answer for one question would clear the other.
    auto* group = Named(new QGroupBox(QString::fromUtf8(title), parent), id);
    auto* layout = new QVBoxLayout(group);
    ctrl =
        Named(new QRadioButton(QStringLiteral("Ctrlキーが押されている時だけ聞く"), group), ctrlId);
    always = Named(new QRadioButton(QStringLiteral("常に保存するかどうか聞く"), group), alwaysId);
    layout->addWidget(ctrl);
    layout->addWidget(always);
    return group;
}

}  // namespace

CPlayRecordDlg::CPlayRecordDlg(formats::ConfigRecord& record, std::string& authorName,
                               std::string profile, QWidget* parent)
    : QDialog(parent), record_(record), authorName_(authorName), profile_(std::move(profile)) {
    setWindowTitle(QStringLiteral("プレイ記録設定"));
    auto* layout = new QVBoxLayout(this);

    layout->addWidget(new QLabel(QStringLiteral("プレイ記録ファイルの作成者名"), this));
    name_ = Named(new QLineEdit(QString::fromStdString(authorName_), this), 1020);
    // A line edit does not own its validator; making it the parent ties the validator's life to
    // the field.
    name_->setValidator(new AuthorNameValidator(name_));
    layout->addWidget(name_);

    save_ = Named(new QCheckBox(QStringLiteral("プレイデータを保存する"), this), 1024);
    // Any value other than 0 counts as on, and OK stores it back as 1.
    save_->setChecked(record_.recordPlay != 0);
    layout->addWidget(save_);

    choice_ = Named(new QGroupBox(QStringLiteral("保存の選択"), this), 1029);
    auto* choices = new QHBoxLayout(choice_);
    // The Ctrl answer's identifier goes first although it is the higher of the two: 1026 for Ctrl,
    // 1025 for always.
    onClear_ =
        AskGroup(choice_, "ステージをクリアした時", 1030, 1026, 1025, clearCtrl_, clearAlways_);
    onMiss_ = AskGroup(choice_, "やられた時", 1031, 1028, 1027, missCtrl_, missAlways_);
    choices->addWidget(onClear_);
    choices->addWidget(onMiss_);
    layout->addWidget(choice_);
    (record_.askAfterClear != 0 ? clearAlways_ : clearCtrl_)->setChecked(true);
    (record_.askAfterMiss != 0 ? missAlways_ : missCtrl_)->setChecked(true);

    layout->addWidget(new QLabel(
        QStringLiteral("※注意※\nこのチェックがはずされていると、プレイデータは保存できません。"),
        this));
    AddOkCancel(this, layout);

    connect(save_, &QCheckBox::toggled, this, [this] { UpdateEnabled(); });
    // The check box was set before the signal was connected, so the first state has to be applied
    // by hand.
    UpdateEnabled();
}

// Disabling leaves the chosen answers as they are, so accept() stores them even while saving is
// off, and they are back when it is switched on again.
void CPlayRecordDlg::UpdateEnabled() {
    bool on = save_->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{choice_, onClear_, onMiss_, clearCtrl_,
                                                      clearAlways_, missCtrl_, missAlways_}) {
        w->setEnabled(on);
    }
}

void CPlayRecordDlg::accept() {
    std::string name = name_->text().toStdString();
    // The write comes first because it can fail: the dialog then stays open with the record and
    // the caller's name unchanged.
    if (!formats::WriteProfileText(formats::profile_keys::kName, name, profile_)) {
        ShowErrorBox(this, QStringLiteral("ファイルの書き込みに失敗"));
        return;
    }
    authorName_ = std::move(name);
    record_.recordPlay = save_->isChecked() ? 1 : 0;
    record_.askAfterClear = clearAlways_->isChecked() ? 1 : 0;
    record_.askAfterMiss = missAlways_->isChecked() ? 1 : 0;
    QDialog::accept();
}

}  // namespace settings

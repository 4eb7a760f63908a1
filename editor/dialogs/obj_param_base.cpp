/*
 * Builds the frame common to the object parameter dialogs and carries the values through a working
 * copy. The constructor copies the caller's parameters into edit_, the controls are filled from
 * it, and accept() reads them back, checks the result and assigns it to the caller's object in one
 * step. Derived constructors add controls to body_ once the base is built, and their ReadOwn() is
 * called from accept(). The caller's parameters and the objects behind the selection must outlive
 * the dialog.
 */
#include "editor/dialogs/obj_param_base.h"

#include <climits>

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "editor/dialogs/dialog_parts.h"
#include "editor/dialogs/hidden_detail_dlg.h"
#include "editor/dialogs/message_box.h"
#include "editor/dialogs/obj_preview.h"

using tessaro::IntEdit;
using tessaro::LabelRow;
using tessaro::Named;
using tessaro::TriStateCheck;

ObjParamDlgBase::ObjParamDlgBase(const QString& title, std::span<EditObject* const> selection,
                                 const ObjParamChoice& choice, ObjectParams& params,
                                 Options options, QWidget* parent)
    : QDialog(parent), selection_(selection), choice_(choice), edit_(params), params_(params) {
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);

    int low = options.unsignedNumbers ? 0 : INT_MIN;
    auto* position = new QGroupBox(QStringLiteral("マップ座標"));
    auto* posRow = new QHBoxLayout(position);
    x_ = IntEdit(1017, low, INT_MAX);
    y_ = IntEdit(1018, low, INT_MAX);
    x_->setValue(edit_.x);
    y_->setValue(edit_.y);
    posRow->addLayout(LabelRow(QStringLiteral("X："), x_));
    posRow->addLayout(LabelRow(QStringLiteral("Y："), y_));
    layout->addWidget(position);

    // The picture's Z is 0 to 255 as the label says; the drawing lists and
    // the game refuse other values at every redraw.
    z_ = IntEdit(1016, 0, 255);
    // A Z outside the range is shown at the nearest limit: 300 appears as 255.
    z_->setValue(std::clamp(edit_.z, 0, 255));
    z_->setEnabled(choice.zEnabled);
    layout->addLayout(LabelRow(QStringLiteral("画像のZ座標(0-255)："), z_));

    // Still empty here, but its place is fixed between the Z row and the hidden row, so controls
    // added later land there.
    body_ = new QVBoxLayout;
    layout->addLayout(body_);

    hidden_ = new TriStateCheck(1062, QStringLiteral("このオブジェクトを隠す"));
    detail_ = Named(new QPushButton(QStringLiteral("詳細")), 1063);
    hidden_->SetState(edit_.hidden);
    // Only state 1 opens the way to the details; the other states of the box disable the button.
    detail_->setEnabled(edit_.hidden == 1);
    connect(hidden_, &QCheckBox::clicked, this, &ObjParamDlgBase::OnHiddenClicked);
    connect(detail_, &QPushButton::clicked, this, &ObjParamDlgBase::OnDetail);
    auto* hiddenRow = new QHBoxLayout;
    hiddenRow->addWidget(hidden_);
    hiddenRow->addWidget(detail_);
    layout->addLayout(hiddenRow);
    // The two controls are created even when unused, because accept() and OnHiddenClicked() use
    // them without a null test.
    if (!options.hasHidden) {
        hidden_->hide();
        detail_->hide();
    }
    tessaro::AddOkCancel(this, layout);
}

// Called at most once, by a derived constructor; without the call noAutoJoin_ stays null and
// accept() leaves the stored value alone.
void ObjParamDlgBase::AddNoAutoJoin() {
    noAutoJoin_ = new TriStateCheck(1040, QStringLiteral("隣のオブジェクトと自動で連結しない"));
    noAutoJoin_->SetState(edit_.noAutoJoin);
    noAutoJoin_->setEnabled(choice_.noAutoJoinEnabled);
    body_->addWidget(noAutoJoin_);
}

QButtonGroup* ObjParamDlgBase::AddChoice(QGroupBox* box, QButtonGroup* radios,
                                         std::function<int32_t(int)> typeOf) {
    auto* preview = new tessaro::ObjPreview;
    // With no radio checked the id is -1, and the picture falls back to the type of radio 0.
    preview->SetType(typeOf(std::max(0, radios->checkedId())));
    // idClicked comes from user clicks only, which is why the first picture is set by hand above.
    // Using the preview as context ends the connection when it is destroyed.
    connect(radios, &QButtonGroup::idClicked, preview,
            [preview, typeOf](int i) { preview->SetType(typeOf(i)); });
    auto* row = new QHBoxLayout;
    row->addWidget(box);
    row->addWidget(preview);
    body_->addLayout(row);
    return radios;
}

// The caller keeps the returned edit to read it in ReadOwn(); a disabled one still shows its
// value.
tessaro::DecimalEdit* ObjParamDlgBase::AddDecimal(int labelId, int editId, const QString& label,
                                                  bool enabled, double value) {
    auto* text = Named(new QLabel(label), labelId);
    auto* edit = new tessaro::DecimalEdit(editId);
    edit->SetValue(value);
    text->setEnabled(enabled);
    edit->setEnabled(enabled);
    auto* row = new QHBoxLayout;
    row->addWidget(text);
    row->addWidget(edit, 1);
    body_->addLayout(row);
    return edit;
}

void ObjParamDlgBase::OnHiddenClicked() {
    edit_.hidden = hidden_->State();
    detail_->setEnabled(edit_.hidden == 1);
}

void ObjParamDlgBase::OnDetail() {
    // The detail dialog writes to the working copy, so its OK reaches the caller only if this
    // dialog is accepted too.
    CHiddenDetailDlg detail(edit_.revealDir, this);
    detail.exec();
}

void ObjParamDlgBase::accept() {
    // Runs before any value is read, so a bad decimal leaves edit_ as it was.
    if (!tessaro::DecimalsValid(this)) return;
    // Text still being typed has to be taken in before value() is read.
    x_->interpretText();
    y_->interpretText();
    z_->interpretText();
    edit_.x = x_->value();
    edit_.y = y_->value();
    // When Z is disabled, the stored number is kept rather than the limited one on show: 300 stays
    // 300, not 255.
    if (choice_.zEnabled) edit_.z = z_->value();
    edit_.hidden = hidden_->State();
    if (noAutoJoin_) edit_.noAutoJoin = noAutoJoin_->State();
    // The dialog's own values must be in edit_ before the check below, which judges the complete
    // set.
    if (!ReadOwn()) return;
    // A refusal keeps the dialog open with the entries in place, and the caller's parameters are
    // not yet touched.
    if (auto refusal = CheckObjectParams(selection_, choice_.dialog, edit_)) {
        tessaro::ShowMessage(this, QString::fromStdString(*refusal));
        return;
    }
    params_ = edit_;
    QDialog::accept();
}

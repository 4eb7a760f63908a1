/*
 * Holds two dialogs that edit the movement of a recording: one takes speed, acceleration and five
 * flags, the other speed, acceleration and a pause. Both build their number edits with
 * AddSpeedEdits() and check them with SpeedsTaken(). Each accept() fills a local copy and assigns
 * it to the caller's values last, so a refused or cancelled dialog changes nothing there. The
 * referenced values must outlive the dialog.
 */
#include "editor/dialogs/move_pat_speed_dlg.h"

#include <QCheckBox>
#include <QSpinBox>
#include <QVBoxLayout>

#include "editor/dialogs/dialog_parts.h"
#include "editor/dialogs/message_box.h"

using tessaro::DecimalEdit;
using tessaro::LabelRow;

namespace {

// The speed and acceleration edits both dialogs have.
void AddSpeedEdits(QVBoxLayout* layout, DecimalEdit*& speed, DecimalEdit*& acceleration,
                   const char* accelerationNote, double speedValue, double accelerationValue) {
    // The new edits are handed back through the pointer references, which sets the calling
    // dialog's own members.
    speed = new DecimalEdit(1092, 1);
    acceleration = new DecimalEdit(1099, 1);
    speed->SetValue(speedValue);
    acceleration->SetValue(accelerationValue);
    layout->addLayout(LabelRow(QStringLiteral("速度："), speed));
    layout->addLayout(
        LabelRow(QStringLiteral("加速度："), acceleration, QString::fromUtf8(accelerationNote)));
}

// Both numbers read, and not both 0; otherwise the message and false.
bool SpeedsTaken(QWidget* dialog, DecimalEdit* speed, DecimalEdit* acceleration, double& s,
                 double& a) {
    // This must come first, because the optional values below are dereferenced without a further
    // test.
    if (!tessaro::DecimalsValid(dialog)) return false;
    if (auto refusal = CheckMovePatSpeed(*speed->Value(), *acceleration->Value())) {
        tessaro::ShowMessage(dialog, QString::fromStdString(*refusal));
        return false;
    }
    // The outputs are written only after both checks have passed; on false they keep what they
    // held.
    s = *speed->Value();
    a = *acceleration->Value();
    return true;
}

}  // namespace

CMovePatSpeedDlg::CMovePatSpeedDlg(MovePatSpeedValues& values, QWidget* parent)
    : QDialog(parent), values_(values) {
    setWindowTitle(QStringLiteral("動きのスピード設定"));
    auto* layout = new QVBoxLayout(this);
    AddSpeedEdits(layout, speed_, acceleration_, "重力の何倍か", values.speed, values.acceleration);
    struct Flag {
        int id;
        const char* text;
        uint8_t value;
    };
    // The order must match the pointer array in accept(), since both are paired with flags_ by
    // index alone.
    const Flag flags[5] = {{1093, "繰り返し", values.repeat},
                           {1095, "往復", values.roundTrip},
                           {1097, "主人公が乗ってから動き始める", values.startWhenRidden},
                           {1139, "動き終わった後消える", values.vanishAtEnd},
                           {1140, "画面から消えても、消えない", values.staysOffScreen}};
    for (int i = 0; i < 5; ++i) {
        flags_[i] = tessaro::Named(new QCheckBox(QString::fromUtf8(flags[i].text)), flags[i].id);
        // Any value other than 0 ticks the box, and accept() writes back exactly 0 or 1, so a
        // stored 2 becomes 1 after OK.
        flags_[i]->setChecked(flags[i].value != 0);
        layout->addWidget(flags_[i]);
    }
    tessaro::AddOkCancel(this, layout);
}

void CMovePatSpeedDlg::accept() {
    // Starting from the current values keeps any field that this dialog has no control for.
    MovePatSpeedValues v = values_;
    if (!SpeedsTaken(this, speed_, acceleration_, v.speed, v.acceleration)) return;
    // Same order as the flag table in the constructor: index 1 is roundTrip in both.
    uint8_t* flags[5] = {&v.repeat, &v.roundTrip, &v.startWhenRidden, &v.vanishAtEnd,
                         &v.staysOffScreen};
    for (int i = 0; i < 5; ++i) *flags[i] = flags_[i]->isChecked() ? 1 : 0;
    values_ = v;
    QDialog::accept();
}

CMovePatChangeDlg::CMovePatChangeDlg(MovePatChangeValues& values, QWidget* parent)
    : QDialog(parent), values_(values) {
    setWindowTitle(QStringLiteral("速度/加速度の変更"));
    auto* layout = new QVBoxLayout(this);
    AddSpeedEdits(layout, speed_, acceleration_, "重力に対して何倍か", values.speed,
                  values.acceleration);
    // Frames of a pause: at most an hour of them.
    pause_ = tessaro::IntEdit(1084, 0, 216000);
    // A stored value out of range is shown at the nearest limit, so -5 appears as 0, and OK then
    // stores the 0.
    pause_->setValue(std::clamp(values.pauseFrames, 0, 216000));
    layout->addLayout(LabelRow({}, pause_, QStringLiteral("フレーム停止させる")));
    tessaro::AddOkCancel(this, layout);
}

void CMovePatChangeDlg::accept() {
    MovePatChangeValues v = values_;
    if (!SpeedsTaken(this, speed_, acceleration_, v.speed, v.acceleration)) return;
    // Takes in text that is still being typed, so that value() matches what the edit shows.
    pause_->interpretText();
    v.pauseFrames = pause_->value();
    values_ = v;
    QDialog::accept();
}

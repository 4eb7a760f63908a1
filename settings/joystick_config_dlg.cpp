/*
 * Offers a drop-down list of buttons for each of four keys and writes the picks back into the
 * caller's record. The constructor fills the lists through ButtonFields and accept() stores
 * through the same function, which keeps list i and field i paired. The record is held by
 * reference, so it must outlive the dialog, and it changes only after the duplicate check has
 * passed.
 */
#include "settings/joystick_config_dlg.h"

#include <QComboBox>
#include <QFormLayout>
#include <QVBoxLayout>

#include "settings/dialog_parts.h"
#include "settings/error_box.h"

namespace settings {
namespace {

constexpr std::array<const char*, 4> kLabels = {"KEY_A（ミルダ）：", "KEY_B：",
                                                "KEY_C（ジャンプ）：", "KEY_D（ポーズ）："};
constexpr std::array<const char*, CJoystickConfigDlg::kButtonCount> kItems = {
    "ボタン１", "ボタン２", "ボタン３", "ボタン４", "ボタン５", "ボタン６", "ボタン７", "ボタン８"};

// The order has to match kLabels and kFieldIds, since one index runs through all three.
std::array<uint16_t*, 4> ButtonFields(formats::ConfigRecord& r) {
    return {&r.joyA, &r.joyB, &r.joyC, &r.joyD};
}

}  // namespace

CJoystickConfigDlg::CJoystickConfigDlg(formats::ConfigRecord& record, QWidget* parent)
    : QDialog(parent), record_(record) {
    setWindowTitle(QStringLiteral("ジョイスティック設定"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    std::array<uint16_t*, 4> buttons = ButtonFields(record_);
    formats::ConfigRecord defaults = formats::DefaultConfig();
    for (size_t i = 0; i < fields_.size(); ++i) {
        fields_[i] = Named(new QComboBox(this), kFieldIds[i]);
        for (const char* item : kItems) fields_[i]->addItem(QString::fromUtf8(item));
        // A number beyond the eight buttons (a hand-made file) shows the
        // key's own default button.
        int button = *buttons[i];
        // Numbers are stored from 0: 7 selects "ボタン８", while 8 already takes the default.
        if (button >= kButtonCount) button = *ButtonFields(defaults)[i];
        fields_[i]->setCurrentIndex(button);
        form->addRow(QString::fromUtf8(kLabels[i]), fields_[i]);
    }
    layout->addLayout(form);
    AddOkCancel(this, layout);
}

void CJoystickConfigDlg::accept() {
    for (size_t i = 0; i < fields_.size(); ++i) {
        // Each pair is compared once, and a clash returns before anything is written, leaving the
        // dialog open.
        for (size_t j = i + 1; j < fields_.size(); ++j) {
            if (fields_[i]->currentIndex() == fields_[j]->currentIndex()) {
                ShowErrorBox(this, QStringLiteral("重複しているキーがあります。"));
                return;
            }
        }
    }
    std::array<uint16_t*, 4> buttons = ButtonFields(record_);
    for (size_t i = 0; i < fields_.size(); ++i) {
        *buttons[i] = static_cast<uint16_t>(fields_[i]->currentIndex());
    }
    QDialog::accept();
}

}  // namespace settings

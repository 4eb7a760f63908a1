// The joystick dialog: a button number for each of KEY_A .. KEY_D.
#pragma once

#include <array>

#include <QDialog>

#include "formats/config_record.h"

class QComboBox;

namespace settings {

class CJoystickConfigDlg : public QDialog {
public:
    static constexpr std::array<int, 4> kFieldIds = {1012, 1016, 1017, 1018};
    static constexpr int kButtonCount = 8;

    CJoystickConfigDlg(formats::ConfigRecord& record, QWidget* parent = nullptr);

    QComboBox* field(int index) const { return fields_[index]; }

    // OK: refuses one button for two keys; otherwise stores the four numbers.
    void accept() override;

private:
    formats::ConfigRecord& record_;
    std::array<QComboBox*, 4> fields_{};
};

}  // namespace settings

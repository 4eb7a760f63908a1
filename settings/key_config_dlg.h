// The keyboard dialog: one hot-key field for each of the eight game keys.
#pragma once

#include <array>

#include <QDialog>

#include "formats/config_record.h"
#include "settings/hot_key_edit.h"

namespace settings {

class CKeyConfigDlg : public QDialog {
public:
    // Identifiers of the fields, in the record's order (up .. KEY_D).
    static constexpr std::array<int, 8> kFieldIds = {1006, 1007, 1008, 1009,
                                                     1015, 1016, 1017, 1018};

    CKeyConfigDlg(formats::ConfigRecord& record, QWidget* parent = nullptr);

    HotKeyEdit* field(int index) const { return fields_[index]; }

    // OK: refuses keys used twice and keys the game cannot read; otherwise
    // stores the eight codes and closes.
    void accept() override;

private:
    formats::ConfigRecord& record_;
    std::array<HotKeyEdit*, 8> fields_{};
};

// The record's eight key codes, up .. KEY_D.
std::array<uint16_t*, 8> KeyFields(formats::ConfigRecord& record);

}  // namespace settings

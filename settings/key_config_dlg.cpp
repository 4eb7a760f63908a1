/*
 * Shows the record's eight scan codes as editable keys and stores them again on OK. The
 * constructor turns each code into a key for its field; accept() reads the keys back, converts
 * them, and runs two checks before it writes through KeyFields. Cancel or a refused OK therefore
 * leaves the record as it was. The record is held by reference and must outlive the dialog.
 */
#include "settings/key_config_dlg.h"

#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "settings/dialog_parts.h"
#include "settings/error_box.h"

namespace settings {
namespace {

constexpr std::array<const char*, 8> kLabels = {"UP：",
                                                "DOWN：",
                                                "LEFT：",
                                                "RIGHT：",
                                                "KEY_A（ミルダ）：",
                                                "KEY_B：",
                                                "KEY_C（ジャンプ）：",
                                                "KEY_D（ポーズ）："};

}  // namespace

// Labels, identifiers and fields share this order; moving an entry here alone would store a key
// under another key's label.
std::array<uint16_t*, 8> KeyFields(formats::ConfigRecord& r) {
    return {&r.keyUp, &r.keyDown, &r.keyLeft, &r.keyRight, &r.keyA, &r.keyB, &r.keyC, &r.keyD};
}

CKeyConfigDlg::CKeyConfigDlg(formats::ConfigRecord& record, QWidget* parent)
    : QDialog(parent), record_(record) {
    setWindowTitle(QStringLiteral("キーボード設定"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    std::array<uint16_t*, 8> codes = KeyFields(record_);
    for (size_t i = 0; i < fields_.size(); ++i) {
        fields_[i] = Named(new HotKeyEdit(this), kFieldIds[i]);
        // A stored code that no key gives shows up as no key, and accept() refuses it until a key
        // is pressed in that field.
        fields_[i]->setHotKey(ScanCodeToVirtualKey(*codes[i]));
        form->addRow(QString::fromUtf8(kLabels[i]), fields_[i]);
    }
    layout->addLayout(form);
    AddOkCancel(this, layout);
}

void CKeyConfigDlg::accept() {
    std::array<VirtualKey, 8> keys;
    std::array<dik::Code, 8> codes;
    for (size_t i = 0; i < keys.size(); ++i) {
        keys[i] = fields_[i]->hotKey();
        codes[i] = VirtualKeyToScanCode(keys[i]);
    }
    // Two fields clash when they give the game the same code (the cursor Up
    // key and the number pad's Up are different keys; the number pad's Up and
    // its 8 are one); keys without a code clash only when they are the same.
    for (size_t i = 0; i < keys.size(); ++i) {
        for (size_t j = i + 1; j < keys.size(); ++j) {
            // With F1 in two fields both codes are kNone and the keys are equal, so this reports a
            // duplicate. F1 and F2 pass here and are refused by the next loop.
            if (codes[i] == codes[j] && (codes[i] != dik::kNone || keys[i] == keys[j])) {
                ShowErrorBox(this, QStringLiteral("重複しているキーがあります。"));
                return;
            }
        }
    }
    for (dik::Code code : codes) {
        if (code == dik::kNone) {
            ShowErrorBox(this,
                         QStringLiteral("対応していないキーがあります。\n"
                                        "「テンキー」or「A-Z」or「0-9」を指定してください。"));
            return;
        }
    }
    std::array<uint16_t*, 8> stored = KeyFields(record_);
    for (size_t i = 0; i < codes.size(); ++i) *stored[i] = codes[i];
    QDialog::accept();
}

}  // namespace settings

/*
 * Shows nine on/off options and the creator's name, and copies them into the caller's
 * EditorOptions at OK. Two tables run side by side: kFlags gives the check boxes their keys and
 * captions, kFields the members behind the first eight, while the ninth is handled apart. The name
 * is checked before the first write, so a refused OK changes nothing and keeps the dialog open.
 */
#include "editor/dialogs/general_setting_dlg.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QVBoxLayout>

#include "editor/dialogs/dialog_parts.h"
#include "editor/dialogs/message_box.h"
#include "platform/base/encoding.h"

namespace {

struct Flag {
    const char* key;
    const char* text;
};
// In the order of the dialog; the last one is the u32 "is_testplay_always_first".
constexpr Flag kFlags[9] = {
    {"continue_obj_select", "オブジェクトを置いた後も選択を継続する"},
    {"movepat_solid", "動くオブジェクトの軌跡を点線で表示"},
    {"is_stage_width_320", "ステージ幅の設定を左上の座標で行う"},
    {"is_saving_stage_error", "保存時に警告を出す"},
    {"is_matome_put_easy", "まとめ置きを簡略化"},
    {"is_z_rangeout_draw", "Z座標の制限範囲外のオブジェクトも表示する"},
    {"is_miko_always_top", "みこを常にトップに表示する"},
    {"is_z_range_preview_on", "Z座標の制限をプレビューにも適用させる"},
    {"is_testplay_always_first", "テストプレイは常に最初からプレイする"},
};

// Entry i belongs to kFlags[i], so a change of order has to be made in both. isTestplayAlwaysFirst
// is not listed because it is no uint8_t, which this pointer type requires.
uint8_t EditorOptions::*const kFields[8] = {
    &EditorOptions::continueObjSelect, &EditorOptions::movepatSolid,
    &EditorOptions::isStageWidth320,   &EditorOptions::isSavingStageError,
    &EditorOptions::isMatomePutEasy,   &EditorOptions::isZRangeoutDraw,
    &EditorOptions::isMikoAlwaysTop,   &EditorOptions::isZRangePreviewOn,
};

}  // namespace

CGeneralSettingDlg::CGeneralSettingDlg(EditorOptions& options, QWidget* parent)
    : QDialog(parent), options_(options) {
    setWindowTitle(QStringLiteral("一般設定"));
    auto* layout = new QVBoxLayout(this);
    for (int i = 0; i < 9; ++i) {
        flags_[i] = new QCheckBox(QString::fromUtf8(kFlags[i].text));
        flags_[i]->setObjectName(QString::fromUtf8(kFlags[i].key));
        flags_[i]->setChecked(i < 8 ? options.*kFields[i] != 0
                                    : options.isTestplayAlwaysFirst != 0);
        // The ninth box is made here but placed below the creator's name, after the loop.
        if (i < 8) layout->addWidget(flags_[i]);
    }
    creator_ = new QLineEdit(QString::fromStdString(options.creatorName));
    creator_->setObjectName(QStringLiteral("STAGE_CREATER_NAME"));
    layout->addLayout(tessaro::LabelRow(QStringLiteral("ステージ制作者名："), creator_));
    layout->addWidget(flags_[8]);
    tessaro::AddOkCancel(this, layout);
}

void CGeneralSettingDlg::accept() {
    std::string creator = creator_->text().toStdString();
    // Every saved stage carries the name in Shift-JIS, at most 255 bytes.
    auto sjis = platform::Utf8ToSjis(creator);
    // The limit counts converted bytes, not characters: 127 kanji take 254 and pass, 128 take 256
    // and are refused.
    if (!sjis || sjis->size() > 255) {
        tessaro::ShowMessage(this,
                             QStringLiteral("ステージ制作者名に使えない文字が含まれています。"));
        return;
    }
    for (int i = 0; i < 8; ++i) options_.*kFields[i] = flags_[i]->isChecked() ? 1 : 0;
    options_.isTestplayAlwaysFirst = flags_[8]->isChecked() ? 1 : 0;
    options_.creatorName = creator;
    QDialog::accept();
}

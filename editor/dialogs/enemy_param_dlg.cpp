/*
 * Extends the shared parameter dialog with an enemy's item, appearance, facing, variant and two
 * decimal settings. The kind of the first selected object decides the variant list and the
 * captions of the settings. ShowMethod swaps captions and number edits whenever the appearance
 * method changes. ReadOwn moves the controls into edit_, leaving alone the variant and settings
 * whose controls are disabled.
 */
#include "editor/dialogs/enemy_param_dlg.h"

#include <climits>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

#include "editor/dialogs/dialog_parts.h"
#include "editor/model/edit_object.h"

using tessaro::Named;

namespace {

QString Text(std::string_view s) {
    // A string_view need not end in a zero byte, so its length is passed along.
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

}  // namespace

CEnemyParamDlg::CEnemyParamDlg(std::span<EditObject* const> selection, const ObjParamChoice& choice,
                               ObjectParams& params, QWidget* parent)
    : ObjParamDlgBase(QStringLiteral("オブジェクトパラメータ"), selection, choice, params,
                      {.hasHidden = false, .unsignedNumbers = true}, parent) {
    // A mixed selection follows its first object; an empty one asks for the texts of kind 0.
    int32_t kind = selection.empty() ? 0 : selection[0]->kind;
    EnemyDialogTexts texts = EnemyParamTexts(kind);

    item_ = Named(new QComboBox, 1066);
    item_->addItems({QStringLiteral("なし"), QStringLiteral("小コイン"), QStringLiteral("中コイン"),
                     QStringLiteral("リボン"), QStringLiteral("1UP")});
    // List positions are the stored numbers. An item out of range is pulled to the nearest entry,
    // so 7 shows as 1UP and ReadOwn then stores 4.
    item_->setCurrentIndex(std::clamp(edit_.item, 0, 4));
    Body()->addLayout(tessaro::LabelRow(QStringLiteral("アイテムを付属："), item_));

    auto* appear = new QGroupBox(QStringLiteral("敵の出現方法"));
    auto* appearLayout = new QVBoxLayout(appear);
    method_ = Named(new QComboBox, 1070);
    method_->addItems({QStringLiteral("ノーマル"), QStringLiteral("座標"), QStringLiteral("時間")});
    method_->setCurrentIndex(std::clamp<int>(edit_.appearMethod, 0, 2));
    appearLayout->addWidget(method_);
    previousLabel_ = Named(new QLabel, 1071);
    previous_ = tessaro::IntEdit(1072, INT_MIN, INT_MAX);
    previous_->setValue(edit_.previousEnemy);
    valueLabel_ = Named(new QLabel, 1073);
    value_ = tessaro::IntEdit(1074, INT_MIN, INT_MAX);
    value_->setValue(edit_.appearValue);
    frameNote_ = Named(new QLabel(QStringLiteral("60フレーム=約１秒")), 1104);
    appearLayout->addWidget(previousLabel_);
    appearLayout->addWidget(previous_);
    appearLayout->addWidget(valueLabel_);
    appearLayout->addWidget(value_);
    appearLayout->addWidget(frameNote_);
    Body()->addWidget(appear);
    connect(method_, &QComboBox::currentIndexChanged, this, &CEnemyParamDlg::ShowMethod);
    // setCurrentIndex ran before the connection, so the first state needs this call. The edits
    // already sit in the group box by now; show() on a widget without a parent would open it as a
    // window of its own.
    ShowMethod(method_->currentIndex());

    facingRight_ = Named(new QCheckBox(QStringLiteral("右向きで出現")), 1093);
    facingRight_->setChecked(edit_.facingRight);
    Body()->addWidget(facingRight_);

    auto* typeLabel = Named(new QLabel(QStringLiteral("タイプ：")), 1158);
    variant_ = Named(new QComboBox, 1157);
    for (int i = 0; i < texts.variantCount; ++i) variant_->addItem(Text(texts.variants[i]));
    if (texts.variantCount > 0) variant_->setCurrentIndex(std::clamp(edit_.variant, 0, 3));
    // A kind without variants keeps the row but disabled, and ReadOwn takes the disabled list as
    // the sign to keep the stored variant.
    typeLabel->setEnabled(texts.variantCount > 0);
    variant_->setEnabled(texts.variantCount > 0);
    auto* typeRow = new QHBoxLayout;
    typeRow->addWidget(typeLabel);
    typeRow->addWidget(variant_, 1);
    Body()->addLayout(typeRow);

    // An empty label marks a setting the kind does not have: it gets the standard caption here and
    // false in the AddDecimal call.
    auto label = [](std::string_view s, const char* standard) {
        return s.empty() ? QString::fromUtf8(standard) : Text(s);
    };
    setting1_ = AddDecimal(1159, 1161, label(texts.setting1Label, "設定１："),
                           !texts.setting1Label.empty(), edit_.param1);
    setting2_ = AddDecimal(1160, 1162, label(texts.setting2Label, "設定２："),
                           !texts.setting2Label.empty(), edit_.param2);
}

// Everything is hidden first, so method 0 or no choice (-1) shows no edit. Methods 1 and 2 share
// value_, as a coordinate and as a number of frames: 120 entered for the first reads as 120
// frames, about two seconds, after switching to the second.
void CEnemyParamDlg::ShowMethod(int method) {
    // The captions change with the method; the numbers stay as entered.
    previousLabel_->clear();
    valueLabel_->clear();
    for (QWidget* w : {static_cast<QWidget*>(previousLabel_), static_cast<QWidget*>(previous_),
                       static_cast<QWidget*>(valueLabel_), static_cast<QWidget*>(value_),
                       static_cast<QWidget*>(frameNote_)})
        w->hide();
    if (method == 1) {
        valueLabel_->setText(QStringLiteral("出現する座標（プレビューの座標）："));
        valueLabel_->show();
        value_->show();
    } else if (method == 2) {
        previousLabel_->setText(QStringLiteral("自分より一つ前の敵の番号："));
        valueLabel_->setText(QStringLiteral("前の敵が出現してから何フレーム後："));
        for (QWidget* w : {static_cast<QWidget*>(previousLabel_), static_cast<QWidget*>(previous_),
                           static_cast<QWidget*>(valueLabel_), static_cast<QWidget*>(value_),
                           static_cast<QWidget*>(frameNote_)})
            w->show();
    }
}

bool CEnemyParamDlg::ReadOwn() {
    // Brings value() up to date with typed text, as IntEdit does not track the keyboard. Hidden
    // edits are read too, so the numbers of an unused method are stored as well.
    previous_->interpretText();
    value_->interpretText();
    edit_.item = item_->currentIndex();
    edit_.appearMethod = static_cast<uint8_t>(std::max(0, method_->currentIndex()));
    edit_.previousEnemy = previous_->value();
    edit_.appearValue = value_->value();
    edit_.facingRight = facingRight_->isChecked();
    if (variant_->isEnabled()) edit_.variant = std::max(0, variant_->currentIndex());
    // Text that is no finite number yields nothing and leaves the parameter as it was.
    if (auto v = setting1_->Value(); v && setting1_->isEnabled()) edit_.param1 = *v;
    if (auto v = setting2_->Value(); v && setting2_->isEnabled()) edit_.param2 = *v;
    return true;
}

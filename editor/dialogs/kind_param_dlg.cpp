/*
 * Extends the shared parameter dialog with up to six variant radios and two decimal edits whose
 * captions depend on the kind of the first selected object. The constructor fills them from edit_;
 * on OK the base accept() calls ReadOwn(), which moves them back into edit_ before the common
 * check.
 */
#include "editor/dialogs/kind_param_dlg.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "editor/dialogs/dialog_parts.h"
#include "editor/model/edit_object.h"
#include "world/objects/object_types.h"

using tessaro::Named;

namespace {

constexpr int kRadioIds[6] = {1152, 1153, 1154, 1155, 1150, 1151};

}  // namespace

CKindParamDlg::CKindParamDlg(std::span<EditObject* const> selection, const ObjParamChoice& choice,
                             ObjectParams& params, QWidget* parent)
    : ObjParamDlgBase(QStringLiteral("オブジェクトパラメータ"), selection, choice, params, {},
                      parent),
      kind_(selection.empty() ? 0 : selection[0]->kind) {
    // kind_ is taken from the first selected object, or is 0 for an empty selection, and decides
    // all the captions below.
    KindDialogTexts texts = KindParamTexts(kind_);
    auto* group =
        Named(new QGroupBox(QString::fromUtf8(texts.group.data(), texts.group.size())), 1156);
    auto* radios = new QVBoxLayout(group);
    variants_ = new QButtonGroup(group);
    for (int i = 0; i < 6; ++i) {
        QString caption = QString::fromUtf8(texts.radios[i].data(), texts.radios[i].size());
        auto* radio = Named(new QRadioButton(caption), kRadioIds[i]);
        variants_->addButton(radio, i);
        // The button id equals the variant number, so a variant outside 0 to 5 leaves every radio
        // unchecked.
        radio->setChecked(i == edit_.variant);
        // A variant without a caption is hidden but keeps its id, so the numbers of the others do
        // not shift.
        radio->setVisible(!caption.isEmpty());
        radios->addWidget(radio);
    }

    AddChoice(group, variants_, [this](int v) { return PreviewType(v); });
    auto text = [](std::string_view s) {
        return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
    };
    // An empty label disables the edit, and ReadOwn() then leaves the stored parameter alone.
    param1_ =
        AddDecimal(1159, 1161, text(texts.param1Label), !texts.param1Label.empty(), edit_.param1);
    param2_ =
        AddDecimal(1160, 1162, text(texts.param2Label), !texts.param2Label.empty(), edit_.param2);
}

// Variants are consecutive type numbers from kind_ on: variant 2 previews kind_ + 2.
int32_t CKindParamDlg::PreviewType(int variant) const {
    // The invisible block keeps its type whatever it is set to.
    return kind_ == OBJ_INVISIBLE_BLOCK ? kind_ : kind_ + variant;
}

bool CKindParamDlg::ReadOwn() {
    // checkedId() is -1 when no radio is checked, which is stored as variant 0.
    edit_.variant = std::max(0, variants_->checkedId());
    if (auto v = param1_->Value(); v && param1_->isEnabled()) edit_.param1 = *v;
    if (auto v = param2_->Value(); v && param2_->isEnabled()) edit_.param2 = *v;
    return true;
}

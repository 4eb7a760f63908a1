/*
 * Adds four direction radios to the shared parameter dialog and stores the checked one's number as
 * the variant.
 */
#include "editor/dialogs/dir_param_dlg.h"

#include <QButtonGroup>

#include "editor/dialogs/dialog_parts.h"
#include "world/objects/object_types.h"

CDirParamDlg::CDirParamDlg(std::span<EditObject* const> selection, const ObjParamChoice& choice,
                           ObjectParams& params, QWidget* parent)
    : ObjParamDlgBase(QStringLiteral("オブジェクトパラメータ"), selection, choice, params, {},
                      parent) {
    // The order fixes the numbers: variant 2 checks the third radio, for which the lambda gives
    // OBJ_ARROW_RIGHT + 2.
    auto radios = tessaro::MakeRadios(
        QStringLiteral("向き"),
        {{1148, "右向き"}, {1046, "左向き"}, {1147, "上向き"}, {1149, "下向き"}}, edit_.variant);
    directions_ = AddChoice(radios.box, radios.buttons, [](int d) { return OBJ_ARROW_RIGHT + d; });
}

bool CDirParamDlg::ReadOwn() {
    // checkedId() is -1 when no radio is checked; that becomes 0.
    edit_.variant = std::max(0, directions_->checkedId());
    return true;
}

/*
 * Adds the three grass shapes to the shared parameter dialog as radios whose positions serve as
 * variant numbers.
 */
#include "editor/dialogs/grass_param_dlg.h"

#include <QButtonGroup>

#include "editor/dialogs/dialog_parts.h"
#include "world/objects/object_types.h"

CGrassParamDlg::CGrassParamDlg(std::span<EditObject* const> selection, const ObjParamChoice& choice,
                               ObjectParams& params, QWidget* parent)
    : ObjParamDlgBase(QStringLiteral("オブジェクトパラメータ"), selection, choice, params, {},
                      parent) {
    auto radios =
        tessaro::MakeRadios(QStringLiteral("草の形"),
                            {{1045, "標準"}, {1048, "右なし"}, {1049, "左なし"}}, edit_.variant);
    // Shape 1 stands for the type OBJ_GRASS + 1, so the radios have to keep the order of those
    // constants.
    shapes_ = AddChoice(radios.box, radios.buttons, [](int shape) { return OBJ_GRASS + shape; });
}

bool CGrassParamDlg::ReadOwn() {
    // With no radio checked, -1 becomes 0, the standard shape.
    edit_.variant = std::max(0, shapes_->checkedId());
    return true;
}

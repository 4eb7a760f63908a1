/*
 * Adds just the no-auto-join box to the shared parameter dialog; the base reads it back, so no
 * ReadOwn() is needed here.
 */
#include "editor/dialogs/obj_param_dlg.h"

CObjParamDlg::CObjParamDlg(std::span<EditObject* const> selection, const ObjParamChoice& choice,
                           ObjectParams& params, QWidget* parent)
    : ObjParamDlgBase(QStringLiteral("オブジェクトパラメータ"), selection, choice, params, {},
                      parent) {
    AddNoAutoJoin();
}

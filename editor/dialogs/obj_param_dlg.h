// "オブジェクトパラメータ": position, Z, no-auto-join and hidden state.
#pragma once

#include "editor/dialogs/obj_param_base.h"

class CObjParamDlg : public ObjParamDlgBase {
    Q_OBJECT
public:
    CObjParamDlg(std::span<EditObject* const> selection, const ObjParamChoice& choice,
                 ObjectParams& params, QWidget* parent = nullptr);
};

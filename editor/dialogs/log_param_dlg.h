// The log pieces' parameters: position, Z, no-auto-join, hidden state and
// which log they are.
#pragma once

#include "editor/dialogs/obj_param_base.h"

class CLogParamDlg : public ObjParamDlgBase {
    Q_OBJECT
public:
    CLogParamDlg(std::span<EditObject* const> selection, const ObjParamChoice& choice,
                 ObjectParams& params, QWidget* parent = nullptr);

protected:
    bool ReadOwn() override;

private:
    QButtonGroup* kinds_;
};

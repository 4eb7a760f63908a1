// The arrow sign's parameters: position, Z, hidden state and its direction.
#pragma once

#include "editor/dialogs/obj_param_base.h"

class CDirParamDlg : public ObjParamDlgBase {
    Q_OBJECT
public:
    CDirParamDlg(std::span<EditObject* const> selection, const ObjParamChoice& choice,
                 ObjectParams& params, QWidget* parent = nullptr);

protected:
    bool ReadOwn() override;

private:
    QButtonGroup* directions_;
};

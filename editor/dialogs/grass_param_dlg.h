// The grass piece's parameters: position, Z, hidden state and its shape.
#pragma once

#include "editor/dialogs/obj_param_base.h"

class CGrassParamDlg : public ObjParamDlgBase {
    Q_OBJECT
public:
    CGrassParamDlg(std::span<EditObject* const> selection, const ObjParamChoice& choice,
                   ObjectParams& params, QWidget* parent = nullptr);

protected:
    bool ReadOwn() override;

private:
    QButtonGroup* shapes_;
};

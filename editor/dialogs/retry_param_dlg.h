// The retry point's parameters: position, hidden state and where the player
// restarts (the top-left of the screen).
#pragma once

#include "editor/dialogs/obj_param_base.h"

class QSpinBox;

class CRetryParamDlg : public ObjParamDlgBase {
    Q_OBJECT
public:
    CRetryParamDlg(std::span<EditObject* const> selection, const ObjParamChoice& choice,
                   ObjectParams& params, QWidget* parent = nullptr);

protected:
    bool ReadOwn() override;

private:
    QSpinBox* retryX_;
    QSpinBox* retryY_;
};

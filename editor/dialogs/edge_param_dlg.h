// The track pieces' parameters: position, hidden state and whether they are
// end pieces.
#pragma once

#include "editor/dialogs/obj_param_base.h"

class QCheckBox;

class CEdgeParamDlg : public ObjParamDlgBase {
    Q_OBJECT
public:
    CEdgeParamDlg(std::span<EditObject* const> selection, const ObjParamChoice& choice,
                  ObjectParams& params, QWidget* parent = nullptr);

protected:
    bool ReadOwn() override;

private:
    QCheckBox* edge_;
};

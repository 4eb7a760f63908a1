// The parameters of the pieces that come in variants (invisible block,
// direction panel, spikes, switch blocks, one-way gate): position, Z, hidden
// state, the variant and, for the switch blocks, the switch time.
#pragma once

#include "editor/dialogs/obj_param_base.h"

class QButtonGroup;
namespace tessaro {
class DecimalEdit;
}

class CKindParamDlg : public ObjParamDlgBase {
    Q_OBJECT
public:
    CKindParamDlg(std::span<EditObject* const> selection, const ObjParamChoice& choice,
                  ObjectParams& params, QWidget* parent = nullptr);

protected:
    bool ReadOwn() override;

private:
    int32_t PreviewType(int variant) const;

    int32_t kind_;
    QButtonGroup* variants_;
    tessaro::DecimalEdit* param1_;
    tessaro::DecimalEdit* param2_;
};

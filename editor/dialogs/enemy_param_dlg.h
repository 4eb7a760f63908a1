// The enemies' parameters: position, Z, carried item, how the enemy appears,
// its facing, and the variant or the settings of some kinds.
#pragma once

#include "editor/dialogs/obj_param_base.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QSpinBox;
namespace tessaro {
class DecimalEdit;
}

class CEnemyParamDlg : public ObjParamDlgBase {
    Q_OBJECT
public:
    CEnemyParamDlg(std::span<EditObject* const> selection, const ObjParamChoice& choice,
                   ObjectParams& params, QWidget* parent = nullptr);

protected:
    bool ReadOwn() override;

private:
    // Shows the number edits the appearance method uses, with their texts.
    void ShowMethod(int method);

    QComboBox* item_;
    QComboBox* method_;
    QLabel* previousLabel_;
    QSpinBox* previous_;
    QLabel* valueLabel_;
    QSpinBox* value_;
    QLabel* frameNote_;
    QCheckBox* facingRight_;
    QComboBox* variant_;
    tessaro::DecimalEdit* setting1_;
    tessaro::DecimalEdit* setting2_;
};

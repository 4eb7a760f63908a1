// What every object parameter dialog has: the map position X and Y, the
// picture's Z, the hidden check box with its detail button, OK and Cancel;
// the dialog's own controls go in between.  Nothing is changed before OK,
// which takes the values over into the caller's ObjectParams.
#pragma once

#include <functional>
#include <span>

#include <QDialog>

#include "editor/model/object_params.h"

class QButtonGroup;
class QGroupBox;
class QPushButton;
class QSpinBox;
class QVBoxLayout;
class EditObject;

namespace tessaro {
class DecimalEdit;
class TriStateCheck;
}  // namespace tessaro

class ObjParamDlgBase : public QDialog {
    Q_OBJECT
public:
    struct Options {
        bool hasHidden = true;         // 1062 and 1063
        bool unsignedNumbers = false;  // X, Y and Z take no negative numbers
    };

    ObjParamDlgBase(const QString& title, std::span<EditObject* const> selection,
                    const ObjParamChoice& choice, ObjectParams& params, Options options,
                    QWidget* parent);
    void accept() override;

    // The values as entered so far.
    const ObjectParams& Edited() const { return edit_; }

protected:
    // Where a dialog adds its own controls.
    QVBoxLayout* Body() const { return body_; }
    // Check box 1040 "隣のオブジェクトと自動で連結しない", enabled by the choice.
    void AddNoAutoJoin();
    // A group of radios beside picture 1050, which shows the type of the
    // radio checked (`typeOf` of its number).
    QButtonGroup* AddChoice(QGroupBox* box, QButtonGroup* radios,
                            std::function<int32_t(int)> typeOf);
    // A label (named `labelId`) and a decimal edit beside it.
    tessaro::DecimalEdit* AddDecimal(int labelId, int editId, const QString& label, bool enabled,
                                     double value);
    // Takes the dialog's own controls over into `edit_`; false keeps it open.
    virtual bool ReadOwn() { return true; }

    std::span<EditObject* const> selection_;
    ObjParamChoice choice_;
    ObjectParams edit_;

private:
    void OnHiddenClicked();
    void OnDetail();

    ObjectParams& params_;
    QVBoxLayout* body_ = nullptr;
    QSpinBox* x_ = nullptr;
    QSpinBox* y_ = nullptr;
    QSpinBox* z_ = nullptr;
    tessaro::TriStateCheck* hidden_ = nullptr;
    QPushButton* detail_ = nullptr;
    tessaro::TriStateCheck* noAutoJoin_ = nullptr;
};

/*
 * Adds the restart coordinates to the shared parameter dialog: the constructor fills two number
 * fields from the base's `edit_`, and ReadOwn() puts them back there.
 */
#include "editor/dialogs/retry_param_dlg.h"

#include <climits>

#include <QGroupBox>
#include <QSpinBox>
#include <QVBoxLayout>

#include "editor/dialogs/dialog_parts.h"

CRetryParamDlg::CRetryParamDlg(std::span<EditObject* const> selection, const ObjParamChoice& choice,
                               ObjectParams& params, QWidget* parent)
    : ObjParamDlgBase(QStringLiteral("オブジェクトパラメータ"), selection, choice, params, {},
                      parent) {
    auto* group = new QGroupBox(QStringLiteral("リトライ座標（左上）"));
    auto* layout = new QVBoxLayout(group);
    // The full int range keeps setValue() from clamping a stored coordinate.
    retryX_ = tessaro::IntEdit(1103, INT_MIN, INT_MAX);
    retryY_ = tessaro::IntEdit(1104, INT_MIN, INT_MAX);
    retryX_->setValue(edit_.retryX);
    retryY_->setValue(edit_.retryY);
    layout->addLayout(tessaro::LabelRow(QStringLiteral("X座標："), retryX_));
    layout->addLayout(tessaro::LabelRow(QStringLiteral("Y座標："), retryY_));
    Body()->addWidget(group);
}

// interpretText() takes over text still being typed, which value() might otherwise miss. Any
// integer is acceptable, so this step cannot fail.
bool CRetryParamDlg::ReadOwn() {
    retryX_->interpretText();
    retryY_->interpretText();
    edit_.retryX = retryX_->value();
    edit_.retryY = retryY_->value();
    return true;
}

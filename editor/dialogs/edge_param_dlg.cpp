/*
 * Adds the end-piece check box to the shared parameter dialog: the constructor fills it from
 * edit_.edge, and ReadOwn writes it back there without a check, as either state is valid.
 */
#include "editor/dialogs/edge_param_dlg.h"

#include <QCheckBox>
#include <QVBoxLayout>

#include "editor/dialogs/dialog_parts.h"

CEdgeParamDlg::CEdgeParamDlg(std::span<EditObject* const> selection, const ObjParamChoice& choice,
                             ObjectParams& params, QWidget* parent)
    : ObjParamDlgBase(QStringLiteral("オブジェクトパラメータ"), selection, choice, params, {},
                      parent) {
    edge_ = tessaro::Named(new QCheckBox(QStringLiteral("端のオブジェクト")), 1093);
    edge_->setChecked(edit_.edge);
    Body()->addWidget(edge_);
    AddNoAutoJoin();
}

bool CEdgeParamDlg::ReadOwn() {
    edit_.edge = edge_->isChecked();
    return true;
}

/*
 * Adds a choice of log kinds with a preview, and the no-auto-join box, to the shared parameter
 * dialog. Radio numbers are indexes into kLogParamKinds both when the preview is drawn and when
 * ReadOwn() stores the choice, so the captions must stay in the order of that table.
 */
#include "editor/dialogs/log_param_dlg.h"

#include <algorithm>
#include <iterator>

#include <QButtonGroup>

#include "editor/dialogs/dialog_parts.h"

namespace {

// Turns a stored kind into its radio number, or -1 for a kind the table does not hold.
int IndexOfKind(int32_t kind) {
    auto at = std::find(std::begin(kLogParamKinds), std::end(kLogParamKinds), kind);
    return at == std::end(kLogParamKinds) ? -1 : static_cast<int>(at - std::begin(kLogParamKinds));
}

}  // namespace

CLogParamDlg::CLogParamDlg(std::span<EditObject* const> selection, const ObjParamChoice& choice,
                           ObjectParams& params, QWidget* parent)
    : ObjParamDlgBase(QStringLiteral("オブジェクトパラメータ"), selection, choice, params, {},
                      parent) {
    auto radios = tessaro::MakeRadios(QStringLiteral("丸太の種類"),
                                      {{1051, "横丸太"},
                                       {1052, "縦丸太"},
                                       {1053, "根"},
                                       {1054, "大きな横丸太"},
                                       {1055, "大きな縦丸太"},
                                       {1056, "単体ブロック"}},
                                      IndexOfKind(edit_.logKind));
    kinds_ = AddChoice(radios.box, radios.buttons, [](int i) { return kLogParamKinds[i]; });
    AddNoAutoJoin();
}

bool CLogParamDlg::ReadOwn() {
    int i = kinds_->checkedId();
    // With no radio checked the id is -1, and the stored kind is kept instead of indexing before
    // the table.
    if (i >= 0) edit_.logKind = kLogParamKinds[i];
    return true;
}

/*
 * Runs the two settings commands on the current selection. Each first gives up when the selection
 * does not suit it or when RefuseWhileRecording() returns false, then shows a modal dialog on a
 * working copy of the values. Only an accepted dialog leads to the Apply call, which also gets the
 * undo queue, so a cancelled one changes no parameter.
 */
#include "editor/dialogs/object_setting.h"

#include <memory>
#include <vector>

#include "editor/dialogs/dir_param_dlg.h"
#include "editor/dialogs/edge_param_dlg.h"
#include "editor/dialogs/enemy_param_dlg.h"
#include "editor/dialogs/grass_param_dlg.h"
#include "editor/dialogs/kind_param_dlg.h"
#include "editor/dialogs/log_param_dlg.h"
#include "editor/dialogs/move_pat_file_dlg.h"
#include "editor/dialogs/obj_param_dlg.h"
#include "editor/dialogs/retry_param_dlg.h"
#include "editor/model/edit_object.h"
#include "editor/model/move_pat_session.h"
#include "editor/model/selection.h"

namespace {

// Returns null for None and for a value outside the enum, so the caller must test the pointer. The
// dialogs take `params` by reference, so it has to outlive them.
std::unique_ptr<QDialog> MakeDialog(std::span<EditObject* const> selection,
                                    const ObjParamChoice& choice, ObjectParams& params,
                                    QWidget* parent) {
    switch (choice.dialog) {
        case ObjParamDialog::None:
            break;
        case ObjParamDialog::Plain:
            return std::make_unique<CObjParamDlg>(selection, choice, params, parent);
        case ObjParamDialog::Grass:
            return std::make_unique<CGrassParamDlg>(selection, choice, params, parent);
        case ObjParamDialog::Log:
            return std::make_unique<CLogParamDlg>(selection, choice, params, parent);
        case ObjParamDialog::Kind:
            return std::make_unique<CKindParamDlg>(selection, choice, params, parent);
        case ObjParamDialog::Retry:
            return std::make_unique<CRetryParamDlg>(selection, choice, params, parent);
        case ObjParamDialog::Enemy:
            return std::make_unique<CEnemyParamDlg>(selection, choice, params, parent);
        case ObjParamDialog::Edge:
            return std::make_unique<CEdgeParamDlg>(selection, choice, params, parent);
        case ObjParamDialog::Dir:
            return std::make_unique<CDirParamDlg>(selection, choice, params, parent);
    }
    return nullptr;
}

}  // namespace

bool RunObjectSetting(QWidget* parent, UndoQueue& undo) {
    // The pointers are copied so that choosing, filling and applying work on one fixed list of
    // objects.
    std::vector<EditObject*> selection(g_selection.Objects().begin(), g_selection.Objects().end());
    ObjParamChoice choice = ChooseObjParamDialog(selection);
    if (choice.dialog == ObjParamDialog::None) return false;
    // A previewed object is shown away from its place: the preview ends first.
    if (g_movePat.PreviewOn() || g_movePat.Object()) {
        if (!g_movePat.RefuseWhileRecording()) return false;
        g_movePat.OnStop();
    }
    // Filled after OnStop(), so the values are read once the preview has ended.
    ObjectParams params = FillObjectParams(selection, choice.dialog);
    std::unique_ptr<QDialog> dialog = MakeDialog(selection, choice, params, parent);
    if (!dialog || dialog->exec() != QDialog::Accepted) return false;
    ApplyObjectParams(selection, choice, params, undo);
    return true;
}

bool RunMovePatFileSetting(QWidget* parent, UndoQueue& undo) {
    if (!g_movePat.RefuseWhileRecording()) return false;
    // First() is reached only when exactly one object is selected.
    if (g_selection.Count() != 1 || !g_selection.First()->movable) return false;
    // The dialog edits this local string; the object's own path stays as it is on Cancel.
    std::string name = g_selection.First()->movePath;
    CMovePatFileDlg dialog(name, parent);
    if (dialog.exec() != QDialog::Accepted) return false;
    std::vector<EditObject*> selection(g_selection.Objects().begin(), g_selection.Objects().end());
    ApplyMovePatName(selection, name, undo);
    return true;
}

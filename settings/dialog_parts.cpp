/*
 * Supplies the settings dialogs with object names for their controls and a shared row of OK and
 * cancel buttons.
 */
#include "settings/dialog_parts.h"

#include <QBoxLayout>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

namespace settings {

QString ControlName(int id) {
    // Id 1022 gives "idc1022".
    return QStringLiteral("idc%1").arg(id);
}

void AddOkCancel(QDialog* dialog, QBoxLayout* layout) {
    auto* buttons = new QDialogButtonBox(dialog);
    QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    QPushButton* cancel =
        buttons->addButton(QStringLiteral("キャンセル"), QDialogButtonBox::RejectRole);
    ok->setObjectName(QStringLiteral("idok"));
    cancel->setObjectName(QStringLiteral("idcancel"));
    ok->setDefault(true);
    // accept is virtual, so a dialog's override runs, such as the one in CAdvancedDlg that may
    // refuse to close.
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    layout->addWidget(buttons);
}

}  // namespace settings

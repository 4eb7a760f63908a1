/*
 * Builds the About box as a column of title, version and an OK button; the widgets belong to the
 * dialog and are freed with it.
 */
#include "editor/app/about_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QString::fromUtf8("Tessaro2 のバージョン情報"));
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(QStringLiteral("Tessaro2"), this);
    title->setObjectName("title");
    auto* version = new QLabel(QString::fromUtf8(kVersionText), this);
    version->setObjectName("version");
    layout->addWidget(title);
    layout->addWidget(version);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    // Closes the dialog and so ends the exec call in the frame's About command.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
}

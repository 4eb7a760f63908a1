// Pieces every dialog of the settings program is built from.
#pragma once

#include <QString>
#include <QWidget>

class QBoxLayout;
class QDialog;

namespace settings {

// Controls are named after their identifiers ("idc1002"), so that code and
// tests can find them.
QString ControlName(int id);

template <class W>
W* Named(W* widget, int id) {
    widget->setObjectName(ControlName(id));
    return widget;
}

// OK (the default button) and Cancel at the bottom right, tied to the
// dialog's accept() and reject().
void AddOkCancel(QDialog* dialog, QBoxLayout* layout);

}  // namespace settings

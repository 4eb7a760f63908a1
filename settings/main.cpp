// setrano: edits "config.bin" and "zekrin.ini" in the folder it was started in.
#include <QApplication>

#include "settings/config_dlg.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    settings::CConfigDlg dialog;
    dialog.exec();
    return 0;
}

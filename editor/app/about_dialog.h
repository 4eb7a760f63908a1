// The About box (dialog 100): the program's title and its version.
#pragma once

#include <QDialog>

inline constexpr char kVersionText[] = "Version 1.026";

class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* parent = nullptr);
};

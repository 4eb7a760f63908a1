// "ステージの新規作成": the empty stage or one of the template stages.
#pragma once

#include <QDialog>

class QListWidget;

class CNewStageDlg : public QDialog {
    Q_OBJECT
public:
    // `line` receives the line chosen (0 the empty stage, 1 to 11 a template).
    CNewStageDlg(int& line, QWidget* parent = nullptr);
    // With no line chosen the dialog stays open.
    void accept() override;

private:
    int& line_;
    QListWidget* list_;
};

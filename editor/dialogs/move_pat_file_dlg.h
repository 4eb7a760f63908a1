// "動き設定ファイルの指定": the movement-file name of one movable object.
#pragma once

#include <string>

#include <QDialog>

class QLineEdit;

class CMovePatFileDlg : public QDialog {
    Q_OBJECT
public:
    CMovePatFileDlg(std::string& name, QWidget* parent = nullptr);
    void accept() override;

private:
    void OnBrowse();

    std::string& name_;
    QLineEdit* edit_;
};

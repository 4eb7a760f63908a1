// "一般設定": the editor's options of section "TESSARO".
#pragma once

#include <QDialog>

#include "editor/model/editor_options.h"

class QCheckBox;
class QLineEdit;

class CGeneralSettingDlg : public QDialog {
    Q_OBJECT
public:
    // The controls are named after their profile keys ("movepat_solid").
    CGeneralSettingDlg(EditorOptions& options, QWidget* parent = nullptr);
    void accept() override;

private:
    EditorOptions& options_;
    QCheckBox* flags_[9];
    QLineEdit* creator_;
};

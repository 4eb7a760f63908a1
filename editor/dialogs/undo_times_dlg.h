// "元に戻すの回数設定": how many steps the undo queue keeps ("undo_times"
// of section "TESSARO"; taken at the next start).
#pragma once

#include <string>

#include <QDialog>

class QSpinBox;

class CUndoTimesDlg : public QDialog {
    Q_OBJECT
public:
    // Preset from the profile (64 when it has none); OK writes the value.
    CUndoTimesDlg(const std::string& profile, QWidget* parent = nullptr);
    void accept() override;

private:
    std::string profile_;
    QSpinBox* times_;
};

// "隠し 詳細設定": from which sides a hit of the milda reveals a hidden object.
#pragma once

#include <cstdint>

#include <QDialog>

class QCheckBox;

class CHiddenDetailDlg : public QDialog {
    Q_OBJECT
public:
    // `revealDir` holds the `RevealDir` bits; OK rebuilds them.
    CHiddenDetailDlg(int32_t& revealDir, QWidget* parent = nullptr);
    void accept() override;

private:
    int32_t& revealDir_;
    QCheckBox* sides_[4];  // up, down, right, left
};

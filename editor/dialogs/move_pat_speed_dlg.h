// "動きのスピード設定": the speed, the acceleration and the five track flags
// of a new recording.
#pragma once

#include <QDialog>

#include "editor/model/move_pat_values.h"

class QCheckBox;
namespace tessaro {
class DecimalEdit;
}

class CMovePatSpeedDlg : public QDialog {
    Q_OBJECT
public:
    CMovePatSpeedDlg(MovePatSpeedValues& values, QWidget* parent = nullptr);
    void accept() override;

private:
    MovePatSpeedValues& values_;
    tessaro::DecimalEdit* speed_;
    tessaro::DecimalEdit* acceleration_;
    QCheckBox* flags_[5];
};

// "速度/加速度の変更": a new speed and acceleration in the middle of a
// recording, and frames to stand still.
class CMovePatChangeDlg : public QDialog {
    Q_OBJECT
public:
    CMovePatChangeDlg(MovePatChangeValues& values, QWidget* parent = nullptr);
    void accept() override;

private:
    MovePatChangeValues& values_;
    tessaro::DecimalEdit* speed_;
    tessaro::DecimalEdit* acceleration_;
    class QSpinBox* pause_;
};

// "動くオブジェクトの軌跡 まとめ置き": the spacing of the track pieces, in
// frames of the track or in pixels along it.
#pragma once

#include <QDialog>

#include "editor/model/move_pat_values.h"

class QButtonGroup;
class QSpinBox;

class CTrackBulkPlaceDlg : public QDialog {
    Q_OBJECT
public:
    CTrackBulkPlaceDlg(TrackIntervalValues& values, QWidget* parent = nullptr);
    void accept() override;

private:
    void SetMode(int mode);

    TrackIntervalValues& values_;
    QButtonGroup* modes_;
    QSpinBox* frames_;
    QSpinBox* pixels_;
};

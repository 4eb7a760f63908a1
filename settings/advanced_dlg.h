// The advanced dialog: afterimages, sea stages, video memory, the frame-rate
// display and the longest replay.
#pragma once

#include <QDialog>
#include <QString>

#include "formats/config_record.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace settings {

// The replay length in minutes as the dialog shows it.
QString MinutesText(int frames);

// Frames of a typed length (frames := minutes x 3600, truncated); 0 for a text
// that is no number, not above 0 or above the longest replay.
int FramesOfMinutesText(const QString& text);

class CAdvancedDlg : public QDialog {
public:
    // `playSaveFrame` is stored on OK (written to the profile by the main OK).
    CAdvancedDlg(formats::ConfigRecord& record, int& playSaveFrame, QWidget* parent = nullptr);

    void accept() override;

private:
    formats::ConfigRecord& record_;
    int& playSaveFrame_;
    QString shownMinutes_;
    uint8_t seaLevel_;  // set by the radios; an unknown stored value stays unless one is clicked
    QCheckBox* noAfterImage_;
    QRadioButton* seaFull_;
    QRadioButton* seaLight_;
    QRadioButton* seaNone_;
    QCheckBox* noVram_;
    QCheckBox* showFps_;
    QLineEdit* minutes_;
};

}  // namespace settings

// The main dialog of the settings program: display, music and ghost options,
// the buttons of the other dialogs, and OK, which writes "config.bin" and the
// profile keys.  Works on the files of the current folder.
#pragma once

#include <string>

#include <QDialog>

#include "formats/config_record.h"

class QCheckBox;
class QRadioButton;

namespace settings {

class CConfigDlg : public QDialog {
public:
    explicit CConfigDlg(QWidget* parent = nullptr);

    const formats::ConfigRecord& config() const { return config_; }
    int ghostOn() const { return ghostOn_; }
    int playSaveFrame() const { return playSaveFrame_; }
    const std::string& authorName() const { return authorName_; }

    // Writes "config.bin", then "GHOST_ON" and "PLAYSAVE_FRAME", and closes;
    // stays open when the file cannot be written.
    void accept() override;

    void OnKeyboard();
    void OnJoystick();
    void OnPlayRecord();
    void OnAdvanced();

private:
    void OnInitDialog();
    void ShowRecord();

    formats::ConfigRecord config_{};
    int ghostOn_ = 1;
    int playSaveFrame_ = 36000;
    std::string authorName_;
    std::string profile_;

    QRadioButton* syncOn_;
    QRadioButton* syncOff_;
    QCheckBox* noBgm_;
    QCheckBox* windowed_;
    QCheckBox* halfFrame_;
    QCheckBox* ghost_;
};

}  // namespace settings

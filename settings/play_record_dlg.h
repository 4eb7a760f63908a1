// The play-record dialog: the author name and when to offer saving a record.
#pragma once

#include <string>

#include <QDialog>

#include "formats/config_record.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;

namespace settings {

class CPlayRecordDlg : public QDialog {
public:
    // `authorName` (UTF-8) is stored, and written to `profile`, on OK.
    CPlayRecordDlg(formats::ConfigRecord& record, std::string& authorName, std::string profile,
                   QWidget* parent = nullptr);

    // OK: stores the name and bytes 33 to 35, writes "NAME" at once.
    void accept() override;

private:
    void UpdateEnabled();

    formats::ConfigRecord& record_;
    std::string& authorName_;
    std::string profile_;
    QLineEdit* name_;
    QCheckBox* save_;
    QGroupBox* choice_;
    QGroupBox* onClear_;
    QGroupBox* onMiss_;
    QRadioButton* clearCtrl_;
    QRadioButton* clearAlways_;
    QRadioButton* missCtrl_;
    QRadioButton* missAlways_;
};

}  // namespace settings

// "まとめ置き": columns and rows of a bulk placement and the spacing between
// the objects.
#pragma once

#include <QDialog>

#include "editor/model/bulk_place_values.h"

class QSpinBox;

class CBulkPlaceDlg : public QDialog {
    Q_OBJECT
public:
    CBulkPlaceDlg(BulkPlaceValues& values, QWidget* parent = nullptr);
    void accept() override;

private:
    BulkPlaceValues& values_;
    QSpinBox* columns_;
    QSpinBox* spaceX_;
    QSpinBox* rows_;
    QSpinBox* spaceY_;
};

// "まとめ置き" in one line: "x,y,space_x,space_y".
class CBulkPlaceTextDlg : public QDialog {
    Q_OBJECT
public:
    CBulkPlaceTextDlg(BulkPlaceValues& values, QWidget* parent = nullptr);
    void accept() override;
    QString Text() const;

private:
    BulkPlaceValues& values_;
    class QLineEdit* edit_;
};

// The placement's grid from the dialog the option chooses ("is_matome_put_easy":
// the one-line form); nothing when cancelled.
std::optional<BulkPlaceValues> AskBulkPlace(QWidget* parent, bool oneLine);

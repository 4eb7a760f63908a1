/*
 * Asks for the spacing of track marks, either in frames or in pixels. The radio choice decides
 * which number field is enabled, and accept() passes the choice and both numbers to
 * CheckTrackInterval(). The caller's values change only once that check, and any confirmation it
 * asks for, has passed.
 */
#include "editor/dialogs/track_bulk_place_dlg.h"

#include <climits>

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "editor/dialogs/dialog_parts.h"
#include "editor/dialogs/message_box.h"

using tessaro::Named;

CTrackBulkPlaceDlg::CTrackBulkPlaceDlg(TrackIntervalValues& values, QWidget* parent)
    : QDialog(parent), values_(values) {
    setWindowTitle(QStringLiteral("動くオブジェクトの軌跡 まとめ置き"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("軌跡の間隔：")));
    auto* grid = new QGridLayout;
    modes_ = new QButtonGroup(this);
    auto* byFrames = Named(new QRadioButton, 1144);
    auto* byPixels = Named(new QRadioButton, 1145);
    // The ids 0 and 1 are what SetMode() receives and what accept() stores as the mode, so they
    // must stay in step.
    modes_->addButton(byFrames, 0);
    modes_->addButton(byPixels, 1);
    frames_ = tessaro::IntEdit(1141, INT_MIN, INT_MAX);
    pixels_ = tessaro::IntEdit(1142, INT_MIN, INT_MAX);
    frames_->setValue(20);
    pixels_->setValue(20);
    grid->addWidget(byFrames, 0, 0);
    grid->addWidget(frames_, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("フレーム")), 0, 2);
    grid->addWidget(byPixels, 1, 0);
    grid->addWidget(pixels_, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Pixel")), 1, 2);
    layout->addLayout(grid);
    byFrames->setChecked(true);
    // setChecked() does not emit idClicked, so the first enabling is done by hand.
    SetMode(0);
    connect(modes_, &QButtonGroup::idClicked, this, &CTrackBulkPlaceDlg::SetMode);
    tessaro::AddOkCancel(this, layout);
}

void CTrackBulkPlaceDlg::SetMode(int mode) {
    frames_->setEnabled(mode == 0);
    pixels_->setEnabled(mode == 1);
}

void CTrackBulkPlaceDlg::accept() {
    // Both fields are committed, since the disabled one is passed on as well.
    frames_->interpretText();
    pixels_->interpretText();
    TrackIntervalValues v{std::max(0, modes_->checkedId()), frames_->value(), pixels_->value()};
    switch (CheckTrackInterval(v)) {
        case IntervalCheck::Ok:
            break;
        case IntervalCheck::Confirm:
            // Any answer but OK returns without closing, so the number can be corrected.
            if (tessaro::ShowMessage(this, QString::fromUtf8(kIntervalOneWarning),
                                     QStringLiteral("警告"), tessaro::Buttons::OkCancel,
                                     tessaro::Icon::Exclamation) != tessaro::Answer::Ok)
                return;
            break;
        case IntervalCheck::Refuse:
            tessaro::ShowMessage(this, QString::fromUtf8(kInvalidNumber));
            // Returning before QDialog::accept() keeps the dialog open and `values_` unchanged.
            return;
    }
    values_ = v;
    QDialog::accept();
}

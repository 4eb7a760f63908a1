/*
 * Shows the less common options and stores them in the caller's record and frame count when OK is
 * pressed. The constructor fills the widgets from the two references it keeps, so both objects
 * must outlive the dialog. Nothing is written through them before accept has checked the replay
 * length, so cancelling leaves them as they were. The length is held in frames but typed in
 * minutes, and the two free functions convert between them.
 */
#include "settings/advanced_dlg.h"

#include <cmath>
#include <utility>

#include <QCheckBox>
#include <QDoubleValidator>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QVBoxLayout>

#include "formats/profile_keys.h"
#include "settings/dialog_parts.h"
#include "settings/error_box.h"

namespace settings {

QString MinutesText(int frames) {
    // At 3600 frames a minute, 5400 frames give "1.5"; a length that does not divide evenly is
    // rounded to 15 significant digits.
    return QString::number(frames * (1.0 / formats::kFramesPerMinute), 'g', 15);
}

int FramesOfMinutesText(const QString& text) {
    bool ok = false;
    // The C locale expects a decimal point whatever the system's language, matching MinutesText
    // and the field's validator.
    double minutes = QLocale::c().toDouble(text.trimmed(), &ok);
    // Written as !(minutes > 0) so that NaN is refused too; minutes <= 0 would let it through.
    if (!ok || !(minutes > 0) || minutes > formats::kMaxPlaySaveMinutes) return 0;
    double frames = std::trunc(minutes * formats::kFramesPerMinute);
    return formats::ClampPlaySaveFrame(static_cast<int>(frames));
}

CAdvancedDlg::CAdvancedDlg(formats::ConfigRecord& record, int& playSaveFrame, QWidget* parent)
    : QDialog(parent), record_(record), playSaveFrame_(playSaveFrame), seaLevel_(record.seaLevel) {
    setWindowTitle(QStringLiteral("高度な設定"));
    auto* layout = new QVBoxLayout(this);

    noAfterImage_ = Named(new QCheckBox(QStringLiteral("残像処理をしない"), this), 1022);
    noAfterImage_->setChecked(record_.afterImage == 0);
    layout->addWidget(noAfterImage_);

    auto* sea = new QGroupBox(QStringLiteral("海ステージ"), this);
    auto* seaLayout = new QVBoxLayout(sea);
    seaFull_ = Named(new QRadioButton(QStringLiteral("完全に処理"), sea), 1023);
    seaLight_ = Named(new QRadioButton(QStringLiteral("軽く処理"), sea), 1024);
    seaNone_ = Named(new QRadioButton(QStringLiteral("処理しない"), sea), 1025);
    for (QRadioButton* radio : {seaFull_, seaLight_, seaNone_}) seaLayout->addWidget(radio);
    layout->addWidget(sea);
    QRadioButton* seaShown = record_.seaLevel == formats::kSeaLight  ? seaLight_
                             : record_.seaLevel == formats::kSeaNone ? seaNone_
                                                                     : seaFull_;
    // setChecked does not emit clicked, so showing the full choice for an unknown stored value
    // leaves seaLevel_ alone.
    seaShown->setChecked(true);
    for (const auto& choice :
         {std::pair{seaFull_, formats::kSeaFull}, std::pair{seaLight_, formats::kSeaLight},
          std::pair{seaNone_, formats::kSeaNone}}) {
        // Copied out: clang 14 cannot capture a structured binding.
        const auto level = choice.second;
        connect(choice.first, &QRadioButton::clicked, this, [this, level] { seaLevel_ = level; });
    }

    noVram_ = Named(new QCheckBox(QStringLiteral("VRAMを使わない"), this), 1026);
    noVram_->setChecked(record_.noVideoMemory != 0);
    layout->addWidget(noVram_);
    showFps_ = Named(new QCheckBox(QStringLiteral("FPSを表示する"), this), 1027);
    showFps_->setChecked(record_.showFps != 0);
    layout->addWidget(showFps_);

    auto* replay = new QHBoxLayout;
    replay->addWidget(new QLabel(QStringLiteral("リプレイ保存の最大時間："), this));
    shownMinutes_ = MinutesText(playSaveFrame_);
    minutes_ = Named(new QLineEdit(shownMinutes_, this), 1032);
    // The validator only limits typing: an empty field or "0" can still be there when OK is
    // pressed, so accept checks the text again.
    auto* validator = new QDoubleValidator(0, formats::kMaxPlaySaveMinutes, 6, minutes_);
    validator->setLocale(QLocale::c());
    validator->setNotation(QDoubleValidator::StandardNotation);
    minutes_->setValidator(validator);
    minutes_->setMaximumWidth(
        minutes_->fontMetrics().horizontalAdvance(QStringLiteral("0000000000")));
    replay->addWidget(minutes_);
    replay->addWidget(new QLabel(QStringLiteral("分"), this));
    replay->addStretch();
    layout->addLayout(replay);

    layout->addWidget(new QLabel(QStringLiteral("※注意※\n時間を長くすると、それだけ大量にメモリを使"
                                                "います。長くしすぎないように気を付けてください。\n"
                                                "１分当たりメモリを約50KB使います。"),
                                 this));
    AddOkCancel(this, layout);
}

void CAdvancedDlg::accept() {
    // An untouched field keeps the stored frames (minutes shown rounded).
    int frames = playSaveFrame_;
    // Converting the shown text back could lose a frame: 1200 frames show as 0.333333333333333,
    // which times 3600 falls just short of 1200 and truncates to 1199.
    if (minutes_->text() != shownMinutes_) {
        frames = FramesOfMinutesText(minutes_->text());
        if (frames == 0) {
            ShowErrorBox(
                this, QStringLiteral(
                          "リプレイ保存の最大時間には、0より大きく%1以下の数値を入力してください。")
                          .arg(formats::kMaxPlaySaveMinutes));
            // Returns before the first store, so a refused length changes no other option and the
            // dialog stays open.
            return;
        }
    }
    // The "do not" boxes are inverted: ticked stores 0 here, while the video memory field is
    // itself negative and stores 1.
    record_.afterImage = noAfterImage_->isChecked() ? 0 : 1;
    record_.seaLevel = seaLevel_;
    record_.noVideoMemory = noVram_->isChecked() ? 1 : 0;
    record_.showFps = showFps_->isChecked() ? 1 : 0;
    playSaveFrame_ = frames;
    QDialog::accept();
}

}  // namespace settings

/*
 * Runs the main settings dialog on values held in its own members. Construction builds the widgets
 * and then calls OnInitDialog, which loads config.bin and the profile into those members and shows
 * them. Clicks change the members at once, and the buttons open further dialogs that are handed
 * the same members. Pressing OK writes the record and two of the profile values to disk.
 */
#include "settings/config_dlg.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "formats/profile_keys.h"
#include "settings/advanced_dlg.h"
#include "settings/dialog_parts.h"
#include "settings/error_box.h"
#include "settings/joystick_config_dlg.h"
#include "settings/key_config_dlg.h"
#include "settings/play_record_dlg.h"

namespace settings {

using formats::profile_keys::kGhostOn;
using formats::profile_keys::kName;
using formats::profile_keys::kPlaySaveFrame;

CConfigDlg::CConfigDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("ザルバ！ミルダ Config"));
    auto* layout = new QVBoxLayout(this);

    auto* sync = new QGroupBox(QStringLiteral("ディスプレイとの同期"), this);
    auto* syncLayout = new QHBoxLayout(sync);
    syncOn_ = Named(new QRadioButton(QStringLiteral("取る（きれい）"), sync), 1002);
    syncOff_ = Named(new QRadioButton(QStringLiteral("取らない（早い）"), sync), 1003);
    syncLayout->addWidget(syncOn_);
    syncLayout->addWidget(syncOff_);
    layout->addWidget(sync);

    noBgm_ = Named(new QCheckBox(QStringLiteral("BGMを再生しない"), this), 1014);
    windowed_ = Named(new QCheckBox(QStringLiteral("ウィンドウモードで起動する"), this), 1018);
    halfFrame_ = Named(new QCheckBox(QStringLiteral("２回に１回しか描写しない"), this), 1021);
    ghost_ = Named(new QCheckBox(QStringLiteral("ゴーストを表示する"), this), 1022);
    for (QCheckBox* check : {noBgm_, windowed_, halfFrame_, ghost_}) layout->addWidget(check);

    auto* keys = new QGroupBox(QStringLiteral("キーコンフィグ"), this);
    auto* keysLayout = new QHBoxLayout(keys);
    auto* keyboard = Named(new QPushButton(QStringLiteral("キーボードの設定"), keys), 1004);
    auto* joystick = Named(new QPushButton(QStringLiteral("ジョイスティックの設定"), keys), 1005);
    keysLayout->addWidget(keyboard);
    keysLayout->addWidget(joystick);
    layout->addWidget(keys);

    auto* more = new QHBoxLayout;
    auto* playRecord = Named(new QPushButton(QStringLiteral("プレイ記録設定"), this), 1019);
    auto* advanced = Named(new QPushButton(QStringLiteral("高度な設定"), this), 1020);
    more->addWidget(playRecord);
    more->addWidget(advanced);
    layout->addLayout(more);
    AddOkCancel(this, layout);
    // Push buttons in a dialog are auto-default, so one with the focus would take the Enter key.
    // Turning that off leaves Enter to the OK button.
    for (QPushButton* button : {keyboard, joystick, playRecord, advanced}) {
        button->setAutoDefault(false);
    }

    // Connected to clicked and not toggled, so setChecked in ShowRecord does not write back: a
    // stored waitVSync of 2 shows as on and stays 2 until the user clicks a radio button.
    connect(syncOn_, &QRadioButton::clicked, this, [this] { config_.waitVSync = 1; });
    connect(syncOff_, &QRadioButton::clicked, this, [this] { config_.waitVSync = 0; });
    // The box says "no music", so ticking it stores 0.
    connect(noBgm_, &QCheckBox::clicked, this, [this](bool on) { config_.bgmOn = on ? 0 : 1; });
    connect(windowed_, &QCheckBox::clicked, this, [this](bool on) { config_.windowed = on; });
    connect(halfFrame_, &QCheckBox::clicked, this, [this](bool on) { config_.halfFrameDraw = on; });
    connect(ghost_, &QCheckBox::clicked, this, [this](bool on) { ghostOn_ = on; });
    connect(keyboard, &QPushButton::clicked, this, &CConfigDlg::OnKeyboard);
    connect(joystick, &QPushButton::clicked, this, &CConfigDlg::OnJoystick);
    connect(playRecord, &QPushButton::clicked, this, &CConfigDlg::OnPlayRecord);
    connect(advanced, &QPushButton::clicked, this, &CConfigDlg::OnAdvanced);

    // Comes last because it sets the state of the widgets created above.
    OnInitDialog();
}

void CConfigDlg::OnInitDialog() {
    profile_ = formats::ProfilePath();
    formats::ConfigReadResult read = formats::ReadConfigFile();
    const char* tail = "\nこのプログラムですべての設定をしてから、「OK」を押して終了してください。";
    // The two failures differ only in the first line of the message; loading goes on after either.
    if (read.status == formats::ConfigReadStatus::kMissing) {
        ShowErrorBox(this,
                     QStringLiteral("config.binが見つかりません。") + QString::fromUtf8(tail));
    } else if (read.status == formats::ConfigReadStatus::kReadFailed) {
        ShowErrorBox(this,
                     QStringLiteral("config.binの読み込みに失敗。") + QString::fromUtf8(tail));
    }
    // Both failures start from the defaults, and the options below are read
    // as usual, so OK never writes values nobody set.
    config_ = read.record;
    ShowRecord();

    ghostOn_ = formats::ReadProfileInt(kGhostOn, profile_);
    playSaveFrame_ = formats::ReadPlaySaveFrame(profile_);
    authorName_ = formats::ReadProfileText(kName, profile_);
    // Set here and not in ShowRecord because the ghost option comes from the profile, not from the
    // config record.
    ghost_->setChecked(ghostOn_ != 0);
}

// Checking one radio button of the pair unchecks the other, as they share a group box. Any nonzero
// value counts as on.
void CConfigDlg::ShowRecord() {
    (config_.waitVSync != 0 ? syncOn_ : syncOff_)->setChecked(true);
    noBgm_->setChecked(config_.bgmOn == 0);
    windowed_->setChecked(config_.windowed != 0);
    halfFrame_->setChecked(config_.halfFrameDraw != 0);
}

void CConfigDlg::accept() {
    // The record goes first; if that fails, the profile is not touched and the dialog stays open,
    // so OK can be pressed again.
    if (!formats::WriteConfigFile(config_)) {
        ShowErrorBox(this, QStringLiteral("ファイルの書き込みに失敗"));
        return;
    }
    // A profile that cannot be read or written is reported, and left as it was.
    if (!formats::WriteProfileInt(kGhostOn, ghostOn_, profile_) ||
        !formats::WriteProfileInt(kPlaySaveFrame, playSaveFrame_, profile_)) {
        ShowErrorBox(this, QStringLiteral("ファイルの書き込みに失敗"));
        return;
    }
    QDialog::accept();
}

void CConfigDlg::OnKeyboard() {
    CKeyConfigDlg dialog(config_, this);
    dialog.exec();
}

void CConfigDlg::OnJoystick() {
    CJoystickConfigDlg dialog(config_, this);
    dialog.exec();
}

void CConfigDlg::OnPlayRecord() {
    CPlayRecordDlg dialog(config_, authorName_, profile_, this);
    dialog.exec();
}

// The result of exec is not needed: on OK the dialog has already stored its values in config_ and
// playSaveFrame_, and on cancel it has left them alone. Its four record fields have no widgets
// here, so ShowRecord need not run again. The values reach the disk only with this dialog's own
// OK.
void CConfigDlg::OnAdvanced() {
    CAdvancedDlg dialog(config_, playSaveFrame_, this);
    dialog.exec();
}

}  // namespace settings

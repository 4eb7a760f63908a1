/*
 * Tests the keyboard, joystick, play record and advanced dialogs, mostly by opening them directly
 * on a ConfigRecord that the test owns. A dialog shows the record's values, and accept writes the
 * choices back into that same record, so the record must outlive the dialog. When accept refuses
 * the input it reports one error, stays open and leaves the record alone. Two tests go through the
 * main dialog instead, to show which values are written at once and which wait for its OK.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "formats/profile_keys.h"
#include "settings/advanced_dlg.h"
#include "settings/config_dlg.h"
#include "settings/joystick_config_dlg.h"
#include "settings/key_config_dlg.h"
#include "settings/play_record_dlg.h"
#include "tests/settings/dialog_test.h"

using formats::ConfigRecord;
using formats::DefaultConfig;
using settings::CAdvancedDlg;
using settings::CJoystickConfigDlg;
using settings::CKeyConfigDlg;
using settings::CPlayRecordDlg;

namespace {

// Shared by the keyboard and joystick dialogs, which both refuse to give two fields the same
// input.
const std::string kDuplicate = "重複しているキーがあります。";
const std::string kUnsupported =
    "対応していないキーがあります。\n「テンキー」or「A-Z」or「0-9」を指定してください。";

using KeyDlg = DialogTest;

TEST_F(KeyDlg, ShowsTheStoredKeys) {
    ConfigRecord r = DefaultConfig();
    r.keyDown = 72;  // the number pad's 8 (or its Up)
    r.keyD = 57;     // Space: no key gives it
    CKeyConfigDlg dlg(r);
    // The fields run up, down, left, right, A, B, C, D; the other keyboard tests index them in
    // this order.
    const char* shown[8] = {"Up", "Num 8", "Left", "Right", "Z", "X", "C", "なし"};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(dlg.field(i)->text(), shown[i]) << i;
    EXPECT_EQ(dlg.windowTitle(), "キーボード設定");
}

TEST_F(KeyDlg, SameLetterTwiceIsRefused) {
    ConfigRecord r = DefaultConfig();
    CKeyConfigDlg dlg(r);
    QTest::keyClick(dlg.field(4), Qt::Key_C);  // KEY_A := C, and KEY_C is C
    dlg.accept();
    EXPECT_EQ(boxes_, std::vector<Box>{Error(kDuplicate)});
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    // The whole record is compared, because a refused accept must not store even the fields that
    // were fine.
    EXPECT_EQ(r, DefaultConfig());
}

TEST_F(KeyDlg, KeysClashWhenTheyGiveTheGameOneCode) {
    // Cursor Up and the number pad's Up are different keys for the game.
    {
        ConfigRecord r = DefaultConfig();
        CKeyConfigDlg dlg(r);
        QTest::keyClick(dlg.field(0), Qt::Key_Up);
        QTest::keyClick(dlg.field(1), Qt::Key_Up, Qt::KeypadModifier);
        dlg.accept();
        EXPECT_TRUE(boxes_.empty());
        EXPECT_EQ(r.keyUp, 200);
        EXPECT_EQ(r.keyDown, 72);
    }
    // The number pad's 8 and its Up are one key.
    {
        ConfigRecord r = DefaultConfig();
        CKeyConfigDlg dlg(r);
        // Qt reports two different keys here, but both convert to 72. The clash is therefore found
        // by code and not by Qt key.
        QTest::keyClick(dlg.field(0), Qt::Key_8, Qt::KeypadModifier);
        QTest::keyClick(dlg.field(1), Qt::Key_Up, Qt::KeypadModifier);
        dlg.accept();
        EXPECT_EQ(boxes_, std::vector<Box>{Error(kDuplicate)});
        EXPECT_EQ(r, DefaultConfig());
    }
}

TEST_F(KeyDlg, UnsupportedKeyIsRefusedAndCancelKeepsTheKeys) {
    ConfigRecord r = DefaultConfig();
    CKeyConfigDlg dlg(r);
    // The field takes and names a key that has no code; the refusal comes only with OK.
    QTest::keyClick(dlg.field(2), Qt::Key_F1);
    EXPECT_EQ(dlg.field(2)->text(), "F1");
    dlg.accept();
    EXPECT_EQ(boxes_, std::vector<Box>{Error(kUnsupported)});
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    dlg.reject();
    EXPECT_EQ(r, DefaultConfig());
}

TEST_F(KeyDlg, DuplicatesAreReportedBeforeUnsupportedKeys) {
    ConfigRecord r = DefaultConfig();
    CKeyConfigDlg dlg(r);
    QTest::keyClick(dlg.field(0), Qt::Key_F1);
    // Neither key has a code, so the search for duplicates cannot compare codes alone: two missing
    // codes would look like a clash.
    QTest::keyClick(dlg.field(1), Qt::Key_F2);
    dlg.accept();
    EXPECT_EQ(boxes_, std::vector<Box>{Error(kUnsupported)});  // two keys, no clash
    boxes_.clear();
    // Both fields now hold F1, which is a duplicate and unsupported at once. Only the duplicate is
    // reported.
    QTest::keyClick(dlg.field(1), Qt::Key_F1);
    dlg.accept();
    EXPECT_EQ(boxes_, std::vector<Box>{Error(kDuplicate)});
}

TEST_F(KeyDlg, ModifiersAreDroppedAndEveryFieldIsStored) {
    ConfigRecord r = DefaultConfig();
    CKeyConfigDlg dlg(r);
    QTest::keyClick(dlg.field(0), Qt::Key_W, Qt::ShiftModifier);
    QTest::keyClick(dlg.field(1), Qt::Key_S, Qt::ControlModifier);
    QTest::keyClick(dlg.field(2), Qt::Key_A, Qt::AltModifier);
    QTest::keyClick(dlg.field(3), Qt::Key_D);
    QTest::keyClick(dlg.field(4), Qt::Key_Shift);  // alone: no change
    // The keypad's 0 gives 82, while the 0 of the digit row would give 11.
    QTest::keyClick(dlg.field(5), Qt::Key_0, Qt::KeypadModifier);
    QTest::keyClick(dlg.field(6), Qt::Key_1);
    QTest::keyClick(dlg.field(7), Qt::Key_P);
    EXPECT_EQ(dlg.field(0)->text(), "W");
    EXPECT_EQ(dlg.field(4)->text(), "Z");
    dlg.accept();
    EXPECT_TRUE(boxes_.empty());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    // keyA is not set here because Shift alone left field 4 at Z. Comparing the full record also
    // catches a write to a field that does not belong to this dialog.
    ConfigRecord expected = DefaultConfig();
    expected.keyUp = 17;
    expected.keyDown = 31;
    expected.keyLeft = 30;
    expected.keyRight = 32;
    expected.keyB = 82;
    expected.keyC = 2;
    expected.keyD = 25;
    EXPECT_EQ(r, expected);
}

using JoystickDlg = DialogTest;

TEST_F(JoystickDlg, SelectsTheStoredButtonsAndStoresTheChoice) {
    ConfigRecord r = DefaultConfig();
    r.joyA = 7;
    r.joyB = 5;
    r.joyC = 9;  // beyond the eight buttons: shown as its default
    CJoystickConfigDlg dlg(r);
    // The index is the stored button number, counted from 0, while the labels count from 1: the
    // value 7 selects the item named ボタン８.
    EXPECT_EQ(dlg.field(0)->currentIndex(), 7);
    EXPECT_EQ(dlg.field(1)->currentIndex(), 5);
    EXPECT_EQ(dlg.field(2)->currentIndex(), 2);
    EXPECT_EQ(dlg.field(3)->currentIndex(), 3);
    ASSERT_EQ(dlg.field(0)->count(), 8);
    EXPECT_EQ(dlg.field(0)->itemText(0), "ボタン１");
    EXPECT_EQ(dlg.field(0)->itemText(7), "ボタン８");
    // Button 0 is free because joyA was moved to 7, so this choice makes no duplicate.
    dlg.field(3)->setCurrentIndex(0);
    dlg.accept();
    EXPECT_TRUE(boxes_.empty());
    EXPECT_EQ(r.joyA, 7);
    EXPECT_EQ(r.joyB, 5);
    // OK stores what was shown, so the default 2 replaces the unusable 9 although nobody touched
    // the field.
    EXPECT_EQ(r.joyC, 2);
    EXPECT_EQ(r.joyD, 0);
}

TEST_F(JoystickDlg, OneButtonForTwoKeysIsRefused) {
    ConfigRecord r = DefaultConfig();
    CJoystickConfigDlg dlg(r);
    // Field 1 holds button 1 by default, so fields 1 and 3 now clash.
    dlg.field(3)->setCurrentIndex(1);
    dlg.accept();
    EXPECT_EQ(boxes_, std::vector<Box>{Error(kDuplicate)});
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    EXPECT_EQ(r, DefaultConfig());
}

using PlayRecordDlg = DialogTest;

TEST_F(PlayRecordDlg, ChoicesAreDisabledWhileRecordingIsOff) {
    ConfigRecord r = DefaultConfig();
    r.recordPlay = 0;
    r.askAfterMiss = 1;
    std::string name = "みこ";
    CPlayRecordDlg dlg(r, name, "zekrin.ini");
    auto* save = Control<QCheckBox>(&dlg, 1024);
    EXPECT_FALSE(save->isChecked());
    EXPECT_EQ(Control<QLineEdit>(&dlg, 1020)->text(), "みこ");
    // The radios show the stored choice even while disabled. 1025 and 1026 set askAfterClear to 1
    // and 0, and 1027 stands for askAfterMiss being 1.
    EXPECT_TRUE(Control<QRadioButton>(&dlg, 1026)->isChecked());
    EXPECT_TRUE(Control<QRadioButton>(&dlg, 1027)->isChecked());
    const int choiceIds[] = {1029, 1030, 1031};
    const int radioIds[] = {1025, 1026, 1027, 1028};
    for (int id : choiceIds) EXPECT_FALSE(Control<QGroupBox>(&dlg, id)->isEnabled()) << id;
    for (int id : radioIds) EXPECT_FALSE(Control<QRadioButton>(&dlg, id)->isEnabled()) << id;
    save->click();
    for (int id : choiceIds) EXPECT_TRUE(Control<QGroupBox>(&dlg, id)->isEnabled()) << id;
    for (int id : radioIds) EXPECT_TRUE(Control<QRadioButton>(&dlg, id)->isEnabled()) << id;
    save->click();
    EXPECT_FALSE(Control<QRadioButton>(&dlg, 1025)->isEnabled());
}

TEST_F(PlayRecordDlg, OkStoresTheBytesAndWritesTheNameInShiftJis) {
    ConfigRecord r = DefaultConfig();
    std::string name;
    CPlayRecordDlg dlg(r, name, "zekrin.ini");
    Control<QLineEdit>(&dlg, 1020)->setText("巫女A");
    // The radio has to come first: the next click switches recording off and disables it, and Qt
    // ignores a click on a disabled button. The choice is stored all the same.
    Control<QRadioButton>(&dlg, 1025)->click();
    Control<QCheckBox>(&dlg, 1024)->click();
    dlg.accept();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(name, "巫女A");
    EXPECT_EQ(r.recordPlay, 0);
    EXPECT_EQ(r.askAfterClear, 1);
    EXPECT_EQ(r.askAfterMiss, 0);
    // The last letter is written \x41 because a plain A straight after \x97 would be read as
    // another hex digit.
    EXPECT_EQ(ReadBytes("zekrin.ini"), "[PLAYSAVEFILE]\r\nNAME=\x9b\xde\x8f\x97\x41\r\n");
}

TEST_F(PlayRecordDlg, NameNeedsAShiftJisFormThatFits) {
    ConfigRecord r = DefaultConfig();
    std::string name;
    CPlayRecordDlg dlg(r, name, "zekrin.ini");
    auto* edit = Control<QLineEdit>(&dlg, 1020);
    edit->setText(QString(255, 'a'));
    // Sent as a key press because QLineEdit applies a validator to typed input, while setText goes
    // round it.
    QTest::keyClick(edit, Qt::Key_B);  // a 256th byte is not taken
    EXPECT_EQ(edit->text().size(), 255);
    edit->clear();
    // Shows that the key was refused for the length and not for the letter.
    QTest::keyClicks(edit, "ab");
    EXPECT_EQ(edit->text(), "ab");
}

TEST_F(PlayRecordDlg, NameIsKeptThoughTheMainDialogIsCancelled) {
    settings::CConfigDlg main;
    WithModal<CPlayRecordDlg>([&] { Control<QPushButton>(&main, 1019)->click(); },
                              [](CPlayRecordDlg* dlg) {
                                  Control<QLineEdit>(dlg, 1020)->setText("miko");
                                  Control<QRadioButton>(dlg, 1027)->click();
                                  dlg->accept();
                              });
    EXPECT_EQ(main.authorName(), "miko");
    EXPECT_EQ(main.config().askAfterMiss, 1);
    main.reject();
    EXPECT_FALSE(std::filesystem::exists("config.bin"));
    // The play record dialog writes the name at its own OK, so cancelling the main dialog does not
    // undo it. The changed askAfterMiss lived only in the main dialog's record and is lost.
    EXPECT_EQ(ReadBytes("zekrin.ini"), "[PLAYSAVEFILE]\r\nNAME=miko\r\n");
}

using AdvancedDlg = DialogTest;

TEST_F(AdvancedDlg, OpensWithTheRecordsValues) {
    struct Case {
        uint8_t sea;
        int radio;
    };
    // The values 0, 1 and 2 have radios of their own; 7 has none and falls back to 1023, the radio
    // for 1.
    for (Case c : {Case{0, 1024}, Case{1, 1023}, Case{2, 1025}, Case{7, 1023}}) {
        ConfigRecord r = DefaultConfig();
        r.seaLevel = c.sea;
        r.afterImage = 0;
        r.noVideoMemory = 0;
        r.showFps = 1;
        int frames = 36000;
        CAdvancedDlg dlg(r, frames);
        EXPECT_TRUE(Control<QRadioButton>(&dlg, c.radio)->isChecked()) << int(c.sea);
        // This box works the other way round: it is checked while afterImage is 0. The next two
        // are checked when their byte is 1.
        EXPECT_TRUE(Control<QCheckBox>(&dlg, 1022)->isChecked());
        EXPECT_FALSE(Control<QCheckBox>(&dlg, 1026)->isChecked());
        EXPECT_TRUE(Control<QCheckBox>(&dlg, 1027)->isChecked());
        // 36000 frames at 60 a second are 600 seconds, or 10 minutes.
        EXPECT_EQ(Control<QLineEdit>(&dlg, 1032)->text(), "10");
    }
}

TEST_F(AdvancedDlg, OkStoresTheBytesAndTheFrames) {
    ConfigRecord r = DefaultConfig();
    int frames = 36000;
    CAdvancedDlg dlg(r, frames);
    Control<QCheckBox>(&dlg, 1022)->click();
    Control<QRadioButton>(&dlg, 1025)->click();
    Control<QCheckBox>(&dlg, 1026)->click();
    Control<QCheckBox>(&dlg, 1027)->click();
    Control<QLineEdit>(&dlg, 1032)->setText("1.5");
    dlg.accept();
    EXPECT_TRUE(boxes_.empty());
    // 1.5 minutes are 90 seconds of 60 frames, 5400 in all.
    EXPECT_EQ(frames, 90 * 60);
    EXPECT_EQ(r.afterImage, 0);
    EXPECT_EQ(r.seaLevel, 2);
    EXPECT_EQ(r.noVideoMemory, 0);
    EXPECT_EQ(r.showFps, 1);
}

TEST_F(AdvancedDlg, SeaLevelChangesOnlyByItsRadios) {
    // A value the radios do not name shows as "完全に処理" but stays as stored
    // until a radio is clicked.
    ConfigRecord r = DefaultConfig();
    r.seaLevel = 7;
    int frames = 36000;
    {
        CAdvancedDlg dlg(r, frames);
        // Changes something else, so that accept has a value to store while seaLevel must stay at
        // 7.
        Control<QCheckBox>(&dlg, 1027)->click();
        dlg.accept();
        EXPECT_EQ(r.seaLevel, 7);
        EXPECT_EQ(r.showFps, 1);
    }
    struct Case {
        int radio;
        uint8_t sea;
    };
    for (Case c : {Case{1023, 1}, Case{1024, 0}, Case{1025, 2}}) {
        // Set again in each round, because the previous accept stored a value that has a radio.
        r.seaLevel = 7;
        CAdvancedDlg dlg(r, frames);
        // With 7 stored, 1023 is already checked, so clicking it changes nothing on screen but
        // must still store 1. Acting only on a change of the checked state would miss this case.
        Control<QRadioButton>(&dlg, c.radio)->click();
        dlg.accept();
        EXPECT_EQ(r.seaLevel, c.sea) << c.radio;
    }
}

TEST(AdvancedMinutes, ShownAsFramesTimesOneOver3600) {
    struct Case {
        int frames;
        const char* text;
    };
    // 353 / 3600 would show 0.0980555555555556; 353 x (1 / 3600) ends in 5.
    for (Case c : {Case{36000, "10"}, Case{5400, "1.5"}, Case{1800, "0.5"},
                   Case{353, "0.0980555555555555"}}) {
        // The last row carries 15 significant digits, enough to tell the two ways of calculating
        // apart. Round values are shown without trailing zeros.
        EXPECT_EQ(settings::MinutesText(c.frames), c.text) << c.frames;
    }
}

TEST_F(AdvancedDlg, ReplayLengthIsRangeChecked) {
    const std::string message =
        "リプレイ保存の最大時間には、0より大きく600以下の数値を入力してください。";
    // Zero itself is refused, and 600.01 lies just above the highest value allowed. The rest are
    // negative, far too large, not a number, and empty.
    for (const char* text : {"0", "-1", "600.01", "1000000", "abc", ""}) {
        ConfigRecord r = DefaultConfig();
        int frames = 36000;
        CAdvancedDlg dlg(r, frames);
        Control<QLineEdit>(&dlg, 1032)->setText(text);
        // A second change, so the comparison of the record below proves that a refused length
        // holds back the other values too.
        Control<QCheckBox>(&dlg, 1027)->click();
        boxes_.clear();
        dlg.accept();
        EXPECT_EQ(boxes_, std::vector<Box>{Error(message)}) << text;
        EXPECT_EQ(dlg.result(), QDialog::Rejected) << text;
        EXPECT_EQ(frames, 36000) << text;
        EXPECT_EQ(r, DefaultConfig()) << text;
    }
    struct Case {
        const char* text;
        int frames;
    };
    // Whole frames by truncation: 3.6 gives 3 and 7199.64 gives 7199.
    for (Case c : {Case{"600", 2160000}, Case{"0.0001", 1}, Case{" 2 ", 7200}, Case{"0.5", 1800},
                   Case{"0.001", 3}, Case{"1.9999", 7199}}) {
        // A minute is 3600 frames, so 600 gives 2160000. 0.0001 comes to 0.36 of a frame, which
        // truncation alone would make 0, but a length above zero keeps at least one frame. Spaces
        // around the number are accepted.
        EXPECT_EQ(settings::FramesOfMinutesText(c.text), c.frames) << c.text;
    }
}

TEST_F(AdvancedDlg, UntouchedLengthKeepsItsFrames) {
    ConfigRecord r = DefaultConfig();
    // Going through the text can lose a frame: 353 shows as 0.0980555555555555, and 3600 times
    // that is just under 353, which truncates to 352. A length nobody edited must therefore come
    // back as the number that was passed in.
    int frames = 1000;  // 0.2777... minutes
    CAdvancedDlg dlg(r, frames);
    dlg.accept();
    EXPECT_EQ(frames, 1000);
}

TEST_F(AdvancedDlg, LengthReachesTheProfileWithTheMainOk) {
    settings::CConfigDlg main;
    WithModal<CAdvancedDlg>([&] { Control<QPushButton>(&main, 1020)->click(); },
                            [](CAdvancedDlg* dlg) {
                                Control<QLineEdit>(dlg, 1032)->setText("1.5");
                                dlg->accept();
                            });
    // Unlike the author name, the length is only handed to the main dialog here; the profile is
    // written with the main OK.
    EXPECT_FALSE(std::filesystem::exists("zekrin.ini"));
    main.accept();
    EXPECT_EQ(formats::ReadProfileInt(formats::profile_keys::kPlaySaveFrame, "zekrin.ini"), 5400);
}

}  // namespace

/*
 * Drives the main settings dialog through its numbered controls and compares the config.bin and
 * zekrin.ini it leaves on disk. The constructor reads both files, so a test puts them in place
 * first, then clicks, and ends with accept to save or reject to drop the changes. Error boxes
 * collect in boxes_, including those raised by the constructor. Expected bytes come from
 * FreshFile, which is spelled out by hand, or from ImageText, which uses the program's own
 * encoder.
 */
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "formats/profile_keys.h"
#include "settings/config_dlg.h"
#include "settings/key_config_dlg.h"
#include "tests/settings/dialog_test.h"

using formats::ConfigRecord;
using formats::DefaultConfig;
using settings::CConfigDlg;
using settings::CKeyConfigDlg;

namespace {

// Ends both messages the constructor can give about config.bin, for a missing file and for a
// failed read.
const std::string kTail =
    "\nこのプログラムですべての設定をしてから、「OK」を押して終了してください。";

class ConfigDlg : public DialogTest {
protected:
    void WriteConfig(const ConfigRecord& r) { WriteBytes("config.bin", ImageText(r)); }
    std::string Ini() { return ReadBytes("zekrin.ini"); }
};

// The bytes of a fresh installation, from the table of the record.
std::string FreshFile() {
    // The lengths are given because a string built from a bare literal would stop at its first
    // zero byte. The parts add up to 24 + 12 + 32 = 68 bytes, and the tests below patch single
    // bytes by their offset.
    std::string b("\xc8\0\xd0\0\xcb\0\xcd\0\x2c\0\x2d\0\x2e\0\x2f\0\0\0\x01\0\x02\0\x03\0", 24);
    b += std::string("\0\x01\0\x01\x01\0\0\x01\0\x01\0\0", 12);
    b += std::string(32, '\0');
    return b;
}

TEST_F(ConfigDlg, MissingFileShowsDefaultsAndOkCreatesIt) {
    CConfigDlg dlg;
    EXPECT_EQ(boxes_, std::vector<Box>{Error("config.binが見つかりません。" + kTail)});
    EXPECT_TRUE(Control<QRadioButton>(&dlg, 1003)->isChecked());
    EXPECT_FALSE(Control<QRadioButton>(&dlg, 1002)->isChecked());
    EXPECT_FALSE(Control<QCheckBox>(&dlg, 1014)->isChecked());
    EXPECT_FALSE(Control<QCheckBox>(&dlg, 1018)->isChecked());
    EXPECT_FALSE(Control<QCheckBox>(&dlg, 1021)->isChecked());
    EXPECT_TRUE(Control<QCheckBox>(&dlg, 1022)->isChecked());
    // Showing the defaults must not write them; the file appears only with OK.
    EXPECT_FALSE(std::filesystem::exists("config.bin"));

    dlg.accept();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(ReadBytes("config.bin"), FreshFile());
    EXPECT_EQ(Ini(), "[ZEKRIN]\r\nGHOST_ON=1\r\nPLAYSAVE_FRAME=36000\r\n");
}

TEST_F(ConfigDlg, OpensWithTheFilesValues) {
    // Each of these four values differs from its default, so a control that ignored the file would
    // fail below.
    ConfigRecord r = DefaultConfig();
    r.waitVSync = 1;
    r.bgmOn = 0;
    r.windowed = 1;
    r.halfFrameDraw = 1;
    WriteConfig(r);
    // The name is stored in Shift-JIS; the two bytes after NAME= must come back from authorName as
    // み.
    WriteBytes(
        "zekrin.ini",
        "[ZEKRIN]\r\nGHOST_ON=0\r\nPLAYSAVE_FRAME=5400\r\n[PLAYSAVEFILE]\r\nNAME=\x82\xdd\r\n");
    CConfigDlg dlg;
    EXPECT_TRUE(boxes_.empty());
    EXPECT_TRUE(Control<QRadioButton>(&dlg, 1002)->isChecked());
    EXPECT_TRUE(Control<QCheckBox>(&dlg, 1014)->isChecked());
    EXPECT_TRUE(Control<QCheckBox>(&dlg, 1018)->isChecked());
    EXPECT_TRUE(Control<QCheckBox>(&dlg, 1021)->isChecked());
    EXPECT_FALSE(Control<QCheckBox>(&dlg, 1022)->isChecked());
    EXPECT_EQ(dlg.config(), r);
    EXPECT_EQ(dlg.ghostOn(), 0);
    EXPECT_EQ(dlg.playSaveFrame(), 5400);
    EXPECT_EQ(dlg.authorName(), "み");
}

TEST_F(ConfigDlg, OptionsChangeTheirBytes) {
    WriteConfig(DefaultConfig());
    CConfigDlg dlg;
    Control<QRadioButton>(&dlg, 1002)->click();
    Control<QCheckBox>(&dlg, 1014)->click();
    Control<QCheckBox>(&dlg, 1018)->click();
    Control<QCheckBox>(&dlg, 1021)->click();
    Control<QCheckBox>(&dlg, 1022)->click();
    dlg.accept();
    // The file held the defaults, so exactly the four clicked options may differ from it.
    std::string expected = FreshFile();
    expected[24] = 1;  // display sync
    expected[25] = 0;  // no music
    expected[29] = 1;  // window
    expected[30] = 1;  // every second frame
    EXPECT_EQ(ReadBytes("config.bin"), expected);
    EXPECT_EQ(Ini(), "[ZEKRIN]\r\nGHOST_ON=0\r\nPLAYSAVE_FRAME=36000\r\n");

    // A second click on a check box takes its byte back.
    CConfigDlg again;
    // This dialog starts from the file just saved, so 1014 is already checked and the click clears
    // it: bgmOn goes from 0 to 1. A radio button cannot be clicked off, so waitVSync returns to 0
    // by choosing 1003.
    Control<QCheckBox>(&again, 1014)->click();
    Control<QRadioButton>(&again, 1003)->click();
    EXPECT_EQ(again.config().bgmOn, 1);
    EXPECT_EQ(again.config().waitVSync, 0);
}

TEST_F(ConfigDlg, KeyChangedInTheKeyboardDialogReachesTheFile) {
    WriteConfig(DefaultConfig());
    CConfigDlg dlg;
    // The click does not return until the keyboard dialog closes, so the second function runs from
    // the timer inside WithModal. The new key first lands in the main dialog's record, and
    // dlg.accept() then writes it out.
    WithModal<CKeyConfigDlg>([&] { Control<QPushButton>(&dlg, 1004)->click(); },
                             [](CKeyConfigDlg* keys) {
                                 QTest::keyClick(keys->field(4), Qt::Key_A);
                                 keys->accept();
                             });
    EXPECT_TRUE(boxes_.empty());
    dlg.accept();
    std::string expected = FreshFile();
    // Field 4 is stored as the fifth two-byte value, at offset 4 x 2 = 8, low byte first. The high
    // byte at 9 stays 0.
    expected[8] = 30;  // KEY_A := A
    EXPECT_EQ(ReadBytes("config.bin"), expected);
}

TEST_F(ConfigDlg, CancelWritesNothing) {
    ConfigRecord r = DefaultConfig();
    // Not the default, so a file rewritten with the defaults would be noticed as well.
    r.keyA = 30;
    WriteConfig(r);
    WriteBytes("zekrin.ini", "[ZEKRIN]\r\nGHOST_ON=1\r\n");
    CConfigDlg dlg;
    Control<QCheckBox>(&dlg, 1018)->click();
    Control<QCheckBox>(&dlg, 1022)->click();
    WithModal<CKeyConfigDlg>([&] { Control<QPushButton>(&dlg, 1004)->click(); },
                             [](CKeyConfigDlg* keys) {
                                 // Accepted in the keyboard dialog, yet still dropped when the
                                 // main dialog is cancelled.
                                 QTest::keyClick(keys->field(0), Qt::Key_W);
                                 keys->accept();
                             });
    dlg.reject();
    EXPECT_EQ(ReadBytes("config.bin"), ImageText(r));
    EXPECT_EQ(Ini(), "[ZEKRIN]\r\nGHOST_ON=1\r\n");
}

TEST_F(ConfigDlg, CancelWithoutAFileCreatesNone) {
    CConfigDlg dlg;
    dlg.reject();
    EXPECT_FALSE(std::filesystem::exists("config.bin"));
    EXPECT_FALSE(std::filesystem::exists("zekrin.ini"));
}

TEST_F(ConfigDlg, ProgressAndTechniquesSurvive) {
    ConfigRecord r = DefaultConfig();
    r.progress = 4;
    // Entries far apart, so a shifted or shortened copy would show.
    r.techLearned[0] = 1;
    r.techLearned[17] = 1;
    r.techLearned[31] = 1;
    WriteConfig(r);
    CConfigDlg dlg;
    Control<QCheckBox>(&dlg, 1018)->click();
    dlg.accept();
    r.windowed = 1;
    EXPECT_EQ(ReadBytes("config.bin"), ImageText(r));
}

TEST_F(ConfigDlg, FailedReadStartsFromTheDefaults) {
    // Ten bytes are too few for the 68-byte record, which counts as a failed read and not as a
    // missing file. The profile is read separately, so its values still apply.
    WriteBytes("config.bin", std::string(10, '\x07'));
    WriteBytes("zekrin.ini", "[ZEKRIN]\r\nGHOST_ON=0\r\nPLAYSAVE_FRAME=7200\r\n");
    CConfigDlg dlg;
    EXPECT_EQ(boxes_, std::vector<Box>{Error("config.binの読み込みに失敗。" + kTail)});
    EXPECT_FALSE(Control<QCheckBox>(&dlg, 1022)->isChecked());
    EXPECT_TRUE(Control<QRadioButton>(&dlg, 1003)->isChecked());
    dlg.accept();
    EXPECT_EQ(ReadBytes("config.bin"), FreshFile());
    EXPECT_EQ(Ini(), "[ZEKRIN]\r\nGHOST_ON=0\r\nPLAYSAVE_FRAME=7200\r\n");
}

TEST_F(ConfigDlg, FailedWriteKeepsTheDialogOpen) {
    CConfigDlg dlg;
    // Drops the constructor's box about the missing config.bin, leaving only what accept reports.
    boxes_.clear();
    // A folder where the file should be: it can neither be read nor replaced.
    std::filesystem::create_directory("config.bin");
    dlg.accept();
    EXPECT_EQ(boxes_, std::vector<Box>{Error("ファイルの書き込みに失敗")});
    // A QDialog that has not been closed also has the result Rejected, so this shows that accept
    // did not go through.
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    EXPECT_TRUE(std::filesystem::is_directory("config.bin"));
    EXPECT_FALSE(std::filesystem::exists("zekrin.ini"));
    // A temporary file left by the failed save would turn up here as a second entry.
    for (const auto& entry : std::filesystem::directory_iterator(dir_)) {
        EXPECT_EQ(entry.path().filename(), "config.bin") << "left behind";
    }
}

// A profile that is there but cannot be read is neither written over nor
// silently skipped: OK reports the failure and the dialog stays open.
TEST_F(ConfigDlg, AnUnreadableProfileIsReportedAndKept) {
    std::filesystem::create_symlink("zekrin.ini", "zekrin.ini");  // loops: unreadable
    CConfigDlg dlg;
    boxes_.clear();
    dlg.accept();
    EXPECT_EQ(boxes_, std::vector<Box>{Error("ファイルの書き込みに失敗")});
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    // is_symlink looks at the link itself, while exists would follow the loop and throw.
    EXPECT_TRUE(std::filesystem::is_symlink("zekrin.ini"));
}

}  // namespace

/*
 * Drives the small editor dialogs from code: a test builds a dialog on a values struct or an int,
 * finds its controls by numeric id, changes them and calls accept() directly. The fixture collects
 * message boxes in boxes and takes the replies to them from answers. A refused accept() leaves
 * result() different from Accepted, so the same dialog can be corrected and accepted again within
 * one test. The bound values are then read to see what accept() stored.
 */
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include "editor/dialogs/bulk_place_dlg.h"
#include "editor/dialogs/move_pat_speed_dlg.h"
#include "editor/dialogs/new_stage_dlg.h"
#include "editor/dialogs/track_bulk_place_dlg.h"
#include "tests/editor_dialogs/dialog_fixture.h"

namespace {

using SmallDialogs = DialogTest;

const Box kWarning{kBulkPlaceWarning, "警告"};

TEST_F(SmallDialogs, BulkPlacementAsksAboveTheLimitAndRefusesNone) {
    BulkPlaceValues v;
    CBulkPlaceDlg dlg(v);
    EXPECT_EQ(dlg.windowTitle(), "まとめ置き");
    EXPECT_EQ(Control<QSpinBox>(&dlg, 1039)->value(), 0);
    EXPECT_EQ(Control<QSpinBox>(&dlg, 1039)->minimum(), 0);
    EXPECT_LT(Control<QSpinBox>(&dlg, 1041)->minimum(), 0);

    dlg.accept();  // 0 x 0
    EXPECT_EQ(boxes, std::vector<Box>{Plain("無効な数字が入っています")});
    EXPECT_NE(dlg.result(), QDialog::Accepted);

    // Messages pile up across calls to accept(), so the list is emptied to let the next comparison
    // see the warning alone. 300 x 300 makes 90000 pieces.
    boxes.clear();
    Control<QSpinBox>(&dlg, 1039)->setValue(300);
    Control<QSpinBox>(&dlg, 1040)->setValue(300);
    answers = {tessaro::Answer::Cancel};
    dlg.accept();
    EXPECT_EQ(boxes, std::vector<Box>{kWarning});
    EXPECT_NE(dlg.result(), QDialog::Accepted);
    // The numbers stay as they were, so the reply alone decides between refusal and success.
    answers = {tessaro::Answer::Ok};
    dlg.accept();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(v.columns, 300);
    EXPECT_EQ(v.rows, 300);
}

TEST_F(SmallDialogs, BulkPlacementTakesNegativeSpacing) {
    BulkPlaceValues v;
    CBulkPlaceDlg dlg(v);
    // 256 x 256 is 65536 and raises no warning, so the limit lies at or above that and below the
    // 90000 of the previous test.
    Control<QSpinBox>(&dlg, 1039)->setValue(256);
    Control<QSpinBox>(&dlg, 1040)->setValue(256);
    Control<QSpinBox>(&dlg, 1041)->setValue(-4);
    Control<QSpinBox>(&dlg, 1043)->setValue(-8);
    dlg.accept();
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(v.spaceX, -4);
    EXPECT_EQ(v.spaceY, -8);
}

TEST_F(SmallDialogs, TheOneLineForm) {
    BulkPlaceValues v;
    CBulkPlaceTextDlg dlg(v);
    auto* edit = Control<QLineEdit>(&dlg, 1145);
    QTest::keyClicks(edit, "3,2,0,0");
    dlg.accept();
    EXPECT_EQ(v.columns, 3);
    EXPECT_EQ(v.rows, 2);

    BulkPlaceValues big;
    CBulkPlaceTextDlg huge(big);
    // The product is 2 to the 32nd, which wraps to 0 in 32 bits, so a narrow multiplication would
    // miss how large it is.
    Control<QLineEdit>(&huge, 1145)->setText("65536,65536,0,0");
    huge.accept();
    // A single entry also shows that the first form was accepted without a message.
    EXPECT_EQ(boxes, std::vector<Box>{Plain("無効な数字が入っています")});
    EXPECT_NE(huge.result(), QDialog::Accepted);
}

TEST_F(SmallDialogs, NewStageListsTheTemplatesAndWaitsForAChoice) {
    // Starts at 7 so that the -1 below can only come from the constructor.
    int line = 7;
    CNewStageDlg dlg(line);
    EXPECT_EQ(line, -1);
    EXPECT_EQ(dlg.windowTitle(), "ステージの新規作成");
    auto* list = Control<QListWidget>(&dlg, 1111);
    ASSERT_EQ(list->count(), 12);
    EXPECT_EQ(list->item(0)->text(), "ノーマルステージ(空っぽ）");
    EXPECT_EQ(list->item(10)->text(), "洞窟ステージ(夜）");
    EXPECT_TRUE(list->selectedItems().isEmpty());
    dlg.accept();
    EXPECT_NE(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(line, -1);
    list->setCurrentRow(5);
    // Emitting the signal directly needs no visible row or mouse position. The row is made current
    // first, and its index 5 is what ends up in line.
    emit list->itemDoubleClicked(list->item(5));
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(line, 5);
}

TEST_F(SmallDialogs, SpeedDialogRefusesOnlyBothZero) {
    MovePatSpeedValues v{.speed = 1.0, .repeat = 1, .roundTrip = 1};
    CMovePatSpeedDlg dlg(v);
    EXPECT_EQ(dlg.windowTitle(), "動きのスピード設定");
    EXPECT_EQ(Control<QLineEdit>(&dlg, 1092)->text(), "1.0");
    EXPECT_TRUE(Control<QCheckBox>(&dlg, 1093)->isChecked());
    EXPECT_TRUE(Control<QCheckBox>(&dlg, 1095)->isChecked());
    EXPECT_FALSE(Control<QCheckBox>(&dlg, 1097)->isChecked());
    Control<QLineEdit>(&dlg, 1092)->setText("0");
    Control<QLineEdit>(&dlg, 1099)->setText("0");
    dlg.accept();
    EXPECT_EQ(boxes, std::vector<Box>{Plain("速度、加速度ともに0にする事はできません。")});
    EXPECT_NE(dlg.result(), QDialog::Accepted);
    // Speed stays 0 here; a nonzero acceleration is enough to pass the check.
    Control<QLineEdit>(&dlg, 1099)->setText("0.5");
    Control<QCheckBox>(&dlg, 1140)->setChecked(true);
    dlg.accept();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(v.speed, 0);
    EXPECT_EQ(v.acceleration, 0.5);
    EXPECT_EQ(v.staysOffScreen, 1);
    EXPECT_EQ(v.repeat, 1);
}

TEST_F(SmallDialogs, ChangeDialogTakesAPause) {
    MovePatChangeValues v{.speed = 2, .acceleration = 0.25};
    CMovePatChangeDlg dlg(v);
    EXPECT_EQ(dlg.windowTitle(), "速度/加速度の変更");
    EXPECT_EQ(Control<QLineEdit>(&dlg, 1099)->text(), "0.25");
    Control<QSpinBox>(&dlg, 1084)->setValue(30);
    dlg.accept();
    EXPECT_EQ(v.pauseFrames, 30);
    EXPECT_EQ(v.speed, 2);
}

TEST_F(SmallDialogs, TrackIntervalOfOneAsks) {
    // The dialog opens in frame mode although mode comes in as 1, the value pixel mode stores on
    // accept. The zero frame count is shown as 20.
    TrackIntervalValues v{.mode = 1, .frames = 0, .pixels = 0};
    CTrackBulkPlaceDlg dlg(v);
    EXPECT_TRUE(Control<QRadioButton>(&dlg, 1144)->isChecked());
    EXPECT_EQ(Control<QSpinBox>(&dlg, 1141)->value(), 20);
    EXPECT_TRUE(Control<QSpinBox>(&dlg, 1141)->isEnabled());
    EXPECT_FALSE(Control<QSpinBox>(&dlg, 1142)->isEnabled());
    Control<QSpinBox>(&dlg, 1141)->setValue(1);
    answers = {tessaro::Answer::Cancel};
    dlg.accept();
    // The extra parentheses keep the comma inside the braces from splitting the macro arguments.
    EXPECT_EQ(boxes, (std::vector<Box>{{kIntervalOneWarning, "警告"}}));
    EXPECT_NE(dlg.result(), QDialog::Accepted);
    // In pixel mode the frame number does not count.
    Control<QRadioButton>(&dlg, 1145)->click();
    EXPECT_FALSE(Control<QSpinBox>(&dlg, 1141)->isEnabled());
    dlg.accept();
    // The frame field still holds 1, yet no second warning is added.
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(v.mode, 1);
    EXPECT_EQ(v.pixels, 20);
}

}  // namespace

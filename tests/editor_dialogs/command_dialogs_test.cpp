/*
 * Drives two dialogs through their numbered controls and checks the message boxes, the profile and
 * the object they leave behind. The fixture records the boxes and gives each test its own profile
 * file, which carries a setting from one dialog to the next.
 */
#include <filesystem>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "editor/dialogs/move_pat_replace_dlg.h"
#include "editor/dialogs/undo_times_dlg.h"
#include "platform/base/profile.h"
#include "tests/editor_dialogs/dialog_fixture.h"
#include "world/objects/object_types.h"

namespace {

using CommandDialogs = DialogTest;

TEST_F(CommandDialogs, UndoTimesAreAtMost256) {
    {
        CUndoTimesDlg dlg(ini);
        EXPECT_EQ(dlg.windowTitle(), "元に戻すの回数設定");
        EXPECT_EQ(Control<QSpinBox>(&dlg, 1041)->value(), 64);
        Control<QSpinBox>(&dlg, 1041)->setValue(300);
        // Accepting 300 shows one message and stores 256, and the dialog still closes as accepted.
        dlg.accept();
        EXPECT_EQ(boxes, std::vector<Box>{Plain("元に戻す回数は最大256回です。")});
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
        EXPECT_EQ(platform::GetProfileInt("TESSARO", "undo_times", 0, ini), 256);
    }
    boxes.clear();
    // A second dialog starts from the stored 256, which is within the limit, so accepting it shows
    // no box.
    CUndoTimesDlg again(ini);
    EXPECT_EQ(Control<QSpinBox>(&again, 1041)->value(), 256);
    again.accept();
    EXPECT_TRUE(boxes.empty());
}

TEST_F(CommandDialogs, ReplaceDialogShowsWhatItFinds) {
    SmallGrid(20, 10);
    // The position is in pixels, and the label below reports the same pixels.
    EditObject* log = Put(OBJ_MOVING_LOG, 16, 8);
    log->movePath = "mvf/a.mvf";
    CMovePatReplaceDlg dlg;
    EXPECT_EQ(dlg.windowTitle(), "動き設定ファイル名置換");
    EXPECT_EQ(Control<QPushButton>(&dlg, 2)->text(), "ｷｬﾝｾﾙ");
    Control<QLineEdit>(&dlg, 1125)->setText("a.mvf");
    Control<QPushButton>(&dlg, 3)->click();
    EXPECT_EQ(Control<QLabel>(&dlg, 1127)->text(), "座標：(16,8)\n文字列：mvf/a.mvf");
    Control<QLineEdit>(&dlg, 1126)->setText("b.mvf");
    Control<QPushButton>(&dlg, 5)->click();
    EXPECT_EQ(log->movePath, "mvf/b.mvf");
    EXPECT_EQ(boxes, std::vector<Box>{Plain("1個のファイルを置き換えました。")});
}

}  // namespace

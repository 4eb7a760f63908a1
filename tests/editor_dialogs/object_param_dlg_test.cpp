/*
 * Checks the parameter dialogs as windows: what their controls show, how they react to clicks, and
 * what accept() lets through. Controls are found by their numeric ids. Some tests build a dialog
 * directly on a filled ObjectParams, others run the whole command and act on the modal window from
 * a callback through WithModal. Message boxes and file choices do not open; the fixture records
 * them in boxes and fileRequests, and answers file choices from files. A refused entry must add a
 * box, leave the dialog open and write nothing back.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "editor/dialogs/enemy_param_dlg.h"
#include "editor/dialogs/grass_param_dlg.h"
#include "editor/dialogs/hidden_detail_dlg.h"
#include "editor/dialogs/kind_param_dlg.h"
#include "editor/dialogs/move_pat_file_dlg.h"
#include "editor/dialogs/obj_param_dlg.h"
#include "editor/dialogs/obj_preview.h"
#include "editor/dialogs/object_setting.h"
#include "editor/model/undo_queue.h"
#include "tests/editor_dialogs/dialog_fixture.h"
#include "world/objects/object_types.h"

namespace {

// The same small grid as in the model tests, with an undo queue of its own for the commands that
// record a step.
class ObjParamDlgTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        SmallGrid(60, 40);
    }
    UndoQueue undo;
};

// Position and z come from the first object, with the position in pixels (83, not the cell edge
// 80). Boxes show a state only if all selected objects share it: both are hidden, so that box is
// checked, but just one has noAutoJoin, so that one is half checked.
TEST_F(ObjParamDlgTest, ShowsTheFirstObjectAndTheSharedStates) {
    EditObject* a = Put(OBJ_STONE_BLOCK, 83, 80);
    EditObject* b = Put(OBJ_STONE_BLOCK, 120, 80);
    a->z = 99;
    a->hidden = 1;
    b->noAutoJoin = 1;
    b->hidden = 1;
    std::vector<EditObject*> sel{a, b};
    ObjParamChoice choice = ChooseObjParamDialog(sel);
    ObjectParams p = FillObjectParams(sel, choice.dialog);
    CObjParamDlg dlg(sel, choice, p);
    EXPECT_EQ(dlg.windowTitle(), "オブジェクトパラメータ");
    EXPECT_EQ(Control<QSpinBox>(&dlg, 1017)->value(), 83);
    EXPECT_EQ(Control<QSpinBox>(&dlg, 1018)->value(), 80);
    EXPECT_EQ(Control<QSpinBox>(&dlg, 1016)->value(), 99);
    EXPECT_EQ(Control<QCheckBox>(&dlg, 1062)->checkState(), Qt::Checked);
    EXPECT_TRUE(Control<QPushButton>(&dlg, 1063)->isEnabled());
    EXPECT_EQ(Control<QCheckBox>(&dlg, 1040)->checkState(), Qt::PartiallyChecked);
}

// A plain tristate box in Qt goes from half checked to checked. Here the first click has to clear
// it, and the third state is then switched off, so that the user cannot get back to the mixed
// value by clicking.
TEST_F(ObjParamDlgTest, TheIndeterminateBoxTurnsOffAtTheFirstClick) {
    EditObject* a = Put(OBJ_STONE_BLOCK, 80, 80);
    EditObject* b = Put(OBJ_STONE_BLOCK, 120, 80);
    a->hidden = 1;
    std::vector<EditObject*> sel{a, b};
    ObjParamChoice choice = ChooseObjParamDialog(sel);
    ObjectParams p = FillObjectParams(sel, choice.dialog);
    CObjParamDlg dlg(sel, choice, p);
    auto* hidden = Control<QCheckBox>(&dlg, 1062);
    auto* detail = Control<QPushButton>(&dlg, 1063);
    EXPECT_EQ(hidden->checkState(), Qt::PartiallyChecked);
    EXPECT_FALSE(detail->isEnabled());
    hidden->click();
    EXPECT_EQ(hidden->checkState(), Qt::Unchecked);
    EXPECT_FALSE(hidden->isTristate());
    hidden->click();
    EXPECT_EQ(hidden->checkState(), Qt::Checked);
    // The detail button follows the box: the reveal directions can be edited only while hidden is
    // fully on.
    EXPECT_TRUE(detail->isEnabled());
    dlg.accept();
    // accept() writes into the caller's p, so p must live at least as long as the dialog.
    EXPECT_EQ(p.hidden, 1);
}

// The callback changes the spin box but does not call accept(), so the command returns false, the
// object stays where it was and no step is recorded.
TEST_F(ObjParamDlgTest, CancelChangesNothing) {
    EditObject* a = Put(OBJ_STONE_BLOCK, 80, 80);
    g_selection.Set({a});
    WithModal<CObjParamDlg>([&] { EXPECT_FALSE(RunObjectSetting(nullptr, undo)); },
                            [](CObjParamDlg* d) { Control<QSpinBox>(d, 1017)->setValue(200); });
    EXPECT_EQ(a->StageX(), 80);
    EXPECT_EQ(undo.ReturnNum(), 0);
}

// The position is applied as a distance and z as a value. The first object goes from 80 to 160, so
// the second goes from 120 to 200, while both get z 42. The second keeps its own y, since the
// shown y was not changed.
TEST_F(ObjParamDlgTest, OkMovesTheSelectionAsOneStep) {
    EditObject* a = Put(OBJ_STONE_BLOCK, 80, 80);
    EditObject* b = Put(OBJ_STONE_BLOCK, 120, 96);
    g_selection.Set({a, b});
    WithModal<CObjParamDlg>([&] { EXPECT_TRUE(RunObjectSetting(nullptr, undo)); },
                            [](CObjParamDlg* d) {
                                Control<QSpinBox>(d, 1017)->setValue(160);
                                Control<QSpinBox>(d, 1016)->setValue(42);
                                d->accept();
                            });
    EXPECT_EQ(a->StageX(), 160);
    EXPECT_EQ(b->StageX(), 200);
    EXPECT_EQ(b->StageY(), 96);
    EXPECT_EQ(a->z, 42);
    EXPECT_EQ(b->z, 42);
    EXPECT_EQ(undo.ReturnNum(), 1);
}

// The sides are bits of one number, written back only when the dialog is accepted. The refused
// attempt therefore leaves bits at 2, and the dialog can be put right and accepted afterwards.
TEST_F(ObjParamDlgTest, HiddenDetailRefusesNoSideAtAll) {
    int32_t bits = 2;
    CHiddenDetailDlg dlg(bits);
    EXPECT_EQ(dlg.windowTitle(), "隠し 詳細設定");
    EXPECT_TRUE(Control<QCheckBox>(&dlg, 1067)->isChecked());
    Control<QCheckBox>(&dlg, 1067)->setChecked(false);
    dlg.accept();
    EXPECT_EQ(boxes, std::vector<Box>{Plain("すべてをOFFにすることはできません。")});
    EXPECT_EQ(bits, 2);
    EXPECT_NE(dlg.result(), QDialog::Accepted);
    Control<QCheckBox>(&dlg, 1065)->setChecked(true);
    Control<QCheckBox>(&dlg, 1064)->setChecked(true);
    dlg.accept();
    EXPECT_EQ(bits, 9);  // up and left
}

// One dialog serves several kinds, so captions, visible radios and the parameter edit are set up
// from the selected kind. The direction panel hides a radio it does not need and disables the
// edit; the switch shows the radio and fills the edit with its duration.
TEST_F(ObjParamDlgTest, KindDialogShowsTheCaptionsOfItsKind) {
    EditObject* panel = Put(OBJ_DIRECTION_RIGHT, 80, 80);
    std::vector<EditObject*> sel{panel};
    ObjParamChoice choice = ChooseObjParamDialog(sel);
    ObjectParams p = FillObjectParams(sel, choice.dialog);
    CKindParamDlg dlg(sel, choice, p);
    EXPECT_EQ(Control<QGroupBox>(&dlg, 1156)->title(), "向き");
    EXPECT_EQ(Control<QRadioButton>(&dlg, 1155)->text(), "下向き");
    EXPECT_TRUE(Control<QRadioButton>(&dlg, 1152)->isChecked());
    EXPECT_TRUE(Control<QRadioButton>(&dlg, 1150)->isHidden());
    EXPECT_FALSE(Control<QLineEdit>(&dlg, 1161)->isEnabled());

    EditObject* sw = Put(OBJ_SWITCH_BLOCK_RED, 160, 80);
    std::vector<EditObject*> sel2{sw};
    ObjectParams p2 = FillObjectParams(sel2, ObjParamDialog::Kind);
    CKindParamDlg dlg2(sel2, ChooseObjParamDialog(sel2), p2);
    EXPECT_EQ(Control<QLabel>(&dlg2, 1159)->text(), "スイッチの継続時間：");
    EXPECT_EQ(Control<QLineEdit>(&dlg2, 1161)->text(), "300");
    EXPECT_FALSE(Control<QRadioButton>(&dlg2, 1151)->isHidden());
    // Text that is no number is caught in accept(), which shows the box and returns without
    // closing.
    Control<QLineEdit>(&dlg2, 1161)->setText("abc");
    dlg2.accept();
    EXPECT_EQ(boxes, std::vector<Box>{Plain("数値を入力してください。")});
    EXPECT_NE(dlg2.result(), QDialog::Accepted);
}

TEST_F(ObjParamDlgTest, PreviewFollowsTheRadios) {
    tessaro::SetTypeImageSource([](int32_t type) {
        QImage img(4, 3, QImage::Format_ARGB32);
        img.fill(QColor(type, 0, 0));
        return img;
    });
    EditObject* g = Put(OBJ_GRASS, 80, 80);
    std::vector<EditObject*> sel{g};
    ObjectParams p = FillObjectParams(sel, ObjParamDialog::Grass);
    CGrassParamDlg dlg(sel, ChooseObjParamDialog(sel), p);
    auto* preview = Control<tessaro::ObjPreview>(&dlg, 1050);
    preview->setFixedSize(12, 12);
    EXPECT_EQ(preview->Type(), OBJ_GRASS);
    Control<QRadioButton>(&dlg, 1049)->click();
    EXPECT_EQ(preview->Type(), OBJ_GRASS_NOLEFT);
    QImage shown = preview->Render();
    // The drawing area is two pixels smaller than the widget in each direction, 12 - 2 = 10.
    EXPECT_EQ(shown.size(), QSize(10, 10));
    EXPECT_EQ(shown.pixelColor(0, 0), QColor(OBJ_GRASS_NOLEFT, 0, 0));
    // Column 4 is the first one beyond the picture, so white there shows that the picture is drawn
    // at its own size from the corner and not stretched.
    EXPECT_EQ(shown.pixelColor(4, 0), QColor(Qt::white));
    // The source is shared by all previews and would stay in place for later tests.
    tessaro::SetTypeImageSource(nullptr);
}

// The combo index is the appear method, and changing it swaps the controls in view. isHidden() is
// asked because the dialog is not shown, and children of a window that is not shown do not count
// as visible in Qt.
TEST_F(ObjParamDlgTest, EnemyDialogShowsTheNumbersOfItsMethod) {
    EditObject* z = Put(OBJ_ZOMBIE, 80, 80);
    z->numbered = 1;
    z->appearMethod = APPEAR_COORDINATE;
    z->enemyNumber = 3;
    z->appearValue = 250;
    std::vector<EditObject*> sel{z};
    ObjectParams p = FillObjectParams(sel, ObjParamDialog::Enemy);
    CEnemyParamDlg dlg(sel, ChooseObjParamDialog(sel), p);
    auto* method = Control<QComboBox>(&dlg, 1070);
    EXPECT_EQ(method->currentIndex(), 1);
    EXPECT_FALSE(Control<QLabel>(&dlg, 1073)->isHidden());
    EXPECT_EQ(Control<QLabel>(&dlg, 1073)->text(), "出現する座標（プレビューの座標）：");
    EXPECT_TRUE(Control<QSpinBox>(&dlg, 1072)->isHidden());
    EXPECT_EQ(Control<QSpinBox>(&dlg, 1074)->value(), 250);
    // The hidden spin box is filled all the same, with the own number less one: 3 - 1 = 2. It is
    // therefore ready when the method is changed to the one that uses it.
    EXPECT_EQ(Control<QSpinBox>(&dlg, 1072)->value(), 2);
    method->setCurrentIndex(2);
    EXPECT_EQ(Control<QLabel>(&dlg, 1071)->text(), "自分より一つ前の敵の番号：");
    EXPECT_FALSE(Control<QLabel>(&dlg, 1104)->isHidden());
    method->setCurrentIndex(0);
    EXPECT_TRUE(Control<QSpinBox>(&dlg, 1074)->isHidden());
    EXPECT_TRUE(Control<QCheckBox>(&dlg, 1062)->isHidden());
    // A zombie has no variants, so its type combo is disabled.
    EXPECT_FALSE(Control<QComboBox>(&dlg, 1157)->isEnabled());
    EXPECT_EQ(Control<QSpinBox>(&dlg, 1017)->minimum(), 0);
}

TEST_F(ObjParamDlgTest, EnemyNamingItselfKeepsTheDialogOpen) {
    EditObject* z = Put(OBJ_ZOMBIE, 80, 80);
    z->numbered = 1;
    z->appearMethod = APPEAR_COORDINATE;
    // The enemy has to be in the table and numbered, because the check compares the entered number
    // with it. As the only one it gets number 0, so entering 0 names itself.
    g_enemyNumberTable.Insert(z, false);
    g_enemyNumberTable.Renumber();
    std::vector<EditObject*> sel{z};
    ObjectParams p = FillObjectParams(sel, ObjParamDialog::Enemy);
    CEnemyParamDlg dlg(sel, ChooseObjParamDialog(sel), p);
    Control<QComboBox>(&dlg, 1070)->setCurrentIndex(2);
    Control<QSpinBox>(&dlg, 1072)->setValue(0);
    dlg.accept();
    EXPECT_EQ(boxes, std::vector<Box>{Plain("前の敵に自分を指定することはできません")});
    EXPECT_NE(dlg.result(), QDialog::Accepted);
    // The entries are checked before p is changed, so p still holds the method it was filled with.
    EXPECT_EQ(p.appearMethod, APPEAR_COORDINATE);
}

// The index comes from the object's type, not its kind: the kind is the small path ghost, but the
// type is the big chasing one, which is the last of the four.
TEST_F(ObjParamDlgTest, GhostTypeComboOffersFourVariants) {
    EditObject* ghost = Put(OBJ_SHIELD_GHOST_PATH, 80, 80);
    ghost->type = OBJ_BIG_SHIELD_GHOST_HOMING;
    std::vector<EditObject*> sel{ghost};
    ObjectParams p = FillObjectParams(sel, ObjParamDialog::Enemy);
    CEnemyParamDlg dlg(sel, ChooseObjParamDialog(sel), p);
    auto* combo = Control<QComboBox>(&dlg, 1157);
    EXPECT_TRUE(combo->isEnabled());
    ASSERT_EQ(combo->count(), 4);
    EXPECT_EQ(combo->itemText(1), "追いかける（小）");
    EXPECT_EQ(combo->currentIndex(), 3);
}

// The first run is refused and then closed without being accepted, so the command returns false.
// The single step at the end belongs to the second run.
TEST_F(ObjParamDlgTest, MovePatFileNameMustStayInsideTheFolder) {
    EditObject* log = Put(OBJ_MOVING_LOG, 80, 80);
    g_selection.Set({log});
    WithModal<CMovePatFileDlg>([&] { EXPECT_FALSE(RunMovePatFileSetting(nullptr, undo)); },
                               [this](CMovePatFileDlg* d) {
                                   Control<QLineEdit>(d, 1088)->setText("../../etc/x.mvf");
                                   d->accept();
                                   // Looked at inside the callback, while the dialog is still
                                   // open; after the command returns, the window is gone.
                                   EXPECT_EQ(boxes.size(), 1u);
                                   EXPECT_TRUE(d->isVisible());
                               });
    EXPECT_EQ(log->movePath, "");
    WithModal<CMovePatFileDlg>([&] { EXPECT_TRUE(RunMovePatFileSetting(nullptr, undo)); },
                               [](CMovePatFileDlg* d) {
                                   Control<QLineEdit>(d, 1088)->setText("mvf/log1.mvf");
                                   d->accept();
                               });
    EXPECT_EQ(log->movePath, "mvf/log1.mvf");
    EXPECT_EQ(undo.ReturnNum(), 1);
}

TEST_F(ObjParamDlgTest, BrowsingTakesOnlyPathsBelowTheStartFolder) {
    std::string name;
    CMovePatFileDlg dlg(name);
    // One answer for each press of the browse button: first a file below the start folder, then
    // one outside it.
    files = {QDir::currentPath() + "/mvf/a.mvf", QStringLiteral("/elsewhere/b.mvf")};
    Control<QPushButton>(&dlg, 1089)->click();
    EXPECT_EQ(Control<QLineEdit>(&dlg, 1088)->text(), "mvf/a.mvf");
    ASSERT_EQ(fileRequests.size(), 1u);
    EXPECT_EQ(fileRequests[0].defaultExtension, ".mvf");
    EXPECT_EQ(fileRequests[0].filter, "動き設定ファイル(*.mvf) |*.mvf||");
    // The refused choice adds a box and leaves the earlier name in the edit.
    Control<QPushButton>(&dlg, 1089)->click();
    EXPECT_EQ(Control<QLineEdit>(&dlg, 1088)->text(), "mvf/a.mvf");
    EXPECT_EQ(boxes, std::vector<Box>{
                         Plain("カレントディレクトリより下のディレクトリを指定してください。")});
}

}  // namespace

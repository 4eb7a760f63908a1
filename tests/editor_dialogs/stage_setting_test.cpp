/*
 * Exercises the stage settings sheet with its general, background and automatic scrolling pages.
 * The fixture fills a StageSheetValues, the sheet copies it into its controls, and accept() writes
 * the result back to the same struct. Background edits are held per layer in the page's Layers()
 * before that, so tests can look at them without closing the sheet. Layer pictures come from a
 * source function that the fixture installs for each test and removes afterwards, so no image
 * files are needed.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include "editor/dialogs/stage_setting.h"
#include "editor/dialogs/stage_setting_pages.h"
#include "tests/editor_dialogs/dialog_fixture.h"

namespace {

// Gives each test a filled stage in which layers 0 and 3 differ: layer 0 has its own horizontal
// factor, layer 3 does not repeat and is the current one. Tests change values before building the
// sheet, because the controls are filled from it at construction.
class StageSheet : public DialogTest {
protected:
    void SetUp() override {
        // The base fixture is set up first and, in TearDown, taken down last.
        DialogTest::SetUp();
        values.stage = FillStageSettings(true);
        values.stage.name = "はじまりの道";
        values.stage.music = "bgm/stage/a.mid";
        values.layers[0].image = "image/bg/sky.img";
        values.layers[0].factorX = 0.125;
        values.layers[3].image = "image/bg/hill.img";
        values.layers[3].repeat = false;
        values.layers[3].x = 17;
        values.currentLayer = 3;
        // Any name containing "missing" yields a null image, the sign of a failed load. Other
        // names give a solid blue picture of 100 x 10 pixels, whose size the preview test relies
        // on.
        SetLayerPictureSource([](const std::string& name, int32_t) {
            if (name.find("missing") != std::string::npos) return QImage();
            QImage img(100, 10, QImage::Format_ARGB32);
            img.fill(Qt::blue);
            return img;
        });
    }
    void TearDown() override {
        // The source is set through a free function and would otherwise stay installed for tests
        // that follow.
        SetLayerPictureSource(nullptr);
        DialogTest::TearDown();
    }
    // Must outlive the sheet built on it, since accept() writes here.
    StageSheetValues values;
};

TEST_F(StageSheet, ThreePagesFilledFromTheStage) {
    CStageSetting sheet(values);
    EXPECT_EQ(sheet.windowTitle(), "ステージ設定");
    ASSERT_EQ(sheet.Tabs()->count(), 3);
    EXPECT_EQ(sheet.Tabs()->tabText(0), "一般");
    EXPECT_EQ(sheet.Tabs()->tabText(1), "背景");
    EXPECT_EQ(sheet.Tabs()->tabText(2), "自動スクロール");
    // Control ids repeat between pages: 1024 is the start y here and the layer list on the
    // background page. Searches therefore begin at the page, not at the sheet.
    QWidget* general = sheet.Size();
    EXPECT_EQ(Control<QLineEdit>(general, 1101)->text(), "はじまりの道");
    EXPECT_EQ(Control<QLineEdit>(general, 1021)->text(), "bgm/stage/a.mid");
    EXPECT_EQ(Control<QSpinBox>(general, 1020)->value(), 12480);
    EXPECT_EQ(Control<QSpinBox>(general, 1024)->value(), 480);  // start y
    EXPECT_EQ(Control<QSpinBox>(general, 1027)->value(), 720);  // map height
    EXPECT_TRUE(Control<QRadioButton>(general, 1134)->isChecked());

    QWidget* bg = sheet.Background();
    auto* layers = Control<QComboBox>(bg, 1024);
    // Indexes 0 to 15 carry plain numbers; 16 to 31 start again at 0 with a prefix, so index 31
    // reads as 15.
    ASSERT_EQ(layers->count(), 32);
    EXPECT_EQ(layers->itemText(0), "０番");
    EXPECT_EQ(layers->itemText(15), "１５番");
    EXPECT_EQ(layers->itemText(16), "手前０番");
    EXPECT_EQ(layers->itemText(31), "手前１５番");
    EXPECT_EQ(layers->currentIndex(), 3);
    EXPECT_EQ(Control<QSpinBox>(bg, 1030)->value(), 17);
    // The gap field is disabled because layer 3 has repeat switched off.
    EXPECT_FALSE(Control<QSpinBox>(bg, 1038)->isEnabled());
}

TEST_F(StageSheet, ViewingALayerChangesNothingAndEditsStoreAtOnce) {
    values.currentLayer = 0;
    CStageSetting sheet(values);
    auto* bg = sheet.Background();
    EXPECT_EQ(Control<QLineEdit>(bg, 1027)->text(), "0.125");
    // Switching layers refills every field. If that counted as typing, the stored numbers would be
    // overwritten by their displayed text.
    bg->SelectLayer(3);
    bg->SelectLayer(0);
    EXPECT_EQ(bg->Layers()[0].factorX, 0.125);
    EXPECT_EQ(Control<QLineEdit>(bg, 1028)->text(), "1.00");
    Control<QSpinBox>(bg, 1029)->setValue(-40);
    auto* factorY = Control<QLineEdit>(bg, 1028);
    // Selecting the old text makes the typed keys replace "1.00" instead of being added to it.
    factorY->selectAll();
    QTest::keyClicks(factorY, "0.5");
    EXPECT_EQ(bg->Layers()[0].y, -40);
    EXPECT_EQ(bg->Layers()[0].factorY, 0.5);
    // The edits already sit in the page's layers; this call is what must carry them into values.
    sheet.accept();
    EXPECT_EQ(values.layers[0].y, -40);
    EXPECT_EQ(values.currentLayer, 0);
}

TEST_F(StageSheet, RepeatAndLandscapeDecideWhatCanBeEdited) {
    values.currentLayer = 0;
    CStageSetting sheet(values);
    auto* bg = sheet.Background();
    auto* repeat = Control<QCheckBox>(bg, 1037);
    auto* gap = Control<QSpinBox>(bg, 1038);
    gap->setValue(12);
    EXPECT_EQ(bg->Layers()[0].gap, 12);
    // Switching repeat off clears the gap of 12 in the layer and in the field, as well as
    // disabling the field.
    repeat->click();
    EXPECT_FALSE(bg->Layers()[0].repeat);
    EXPECT_EQ(bg->Layers()[0].gap, 0);
    EXPECT_EQ(gap->value(), 0);
    EXPECT_FALSE(gap->isEnabled());
    repeat->click();
    EXPECT_TRUE(gap->isEnabled());

    // The click opens a modal dialog and does not return until it closes, so the second lambda
    // fills it in and accepts it in the meantime.
    WithModal<CLandscapeSettingDlg>([&] { Control<QPushButton>(bg, 1120)->click(); },
                                    [](CLandscapeSettingDlg* d) {
                                        EXPECT_EQ(d->windowTitle(), "ランドスケープの設定");
                                        Control<QCheckBox>(d, 1124)->setChecked(true);
                                        Control<QSpinBox>(d, 1121)->setValue(45);
                                        Control<QRadioButton>(d, 1127)->click();
                                        d->accept();
                                    });
    EXPECT_TRUE(bg->Layers()[0].landscape);
    EXPECT_EQ(bg->Layers()[0].angle, 45);
    // The radio button 1127 is stored as draw type 2.
    EXPECT_EQ(bg->Layers()[0].drawType, 2);
    EXPECT_FALSE(Control<QLineEdit>(bg, 1028)->isEnabled());
    EXPECT_FALSE(repeat->isEnabled());
    EXPECT_FALSE(gap->isEnabled());
    // Another layer has its own enabling.
    bg->SelectLayer(1);
    EXPECT_TRUE(Control<QLineEdit>(bg, 1028)->isEnabled());
    EXPECT_TRUE(gap->isEnabled());
    // Coming back must restore the disabled state from the layer's landscape flag, as layer 1 has
    // just enabled the same controls.
    bg->SelectLayer(0);
    EXPECT_FALSE(repeat->isEnabled());
}

TEST_F(StageSheet, ThePreviewTilesTheLayerAndPans) {
    values.currentLayer = 0;
    values.layers[0].gap = 20;
    CStageSetting sheet(values);
    BgPreview* preview = sheet.Background()->Preview();
    // The picture is 320 x 40, two pixels less than the widget each way. Copies are 100 + 20 = 120
    // pixels apart.
    preview->setFixedSize(322, 42);
    QImage shown = preview->Render();
    ASSERT_EQ(shown.size(), QSize(320, 40));
    // Copies at 0, 120, 240: blue, then the gap shows the ground.
    EXPECT_EQ(shown.pixelColor(99, 5), QColor(Qt::blue));
    EXPECT_EQ(shown.pixelColor(110, 5), QColor(Qt::white));
    EXPECT_EQ(shown.pixelColor(120, 5), QColor(Qt::blue));
    // The picture is only 10 pixels high and is not repeated downwards, so row 20 shows the
    // ground.
    EXPECT_EQ(shown.pixelColor(5, 20), QColor(Qt::white));
    QTest::mousePress(preview, Qt::LeftButton, {}, QPoint(50, 5));
    // Built by hand so that the event reports the left button as held. The pan is the distance
    // from the press: 80 - 50 = 30 and 15 - 5 = 10.
    QMouseEvent move(QEvent::MouseMove, QPointF(80, 15), QPointF(80, 15), Qt::NoButton,
                     Qt::LeftButton, {});
    QApplication::sendEvent(preview, &move);
    QTest::mouseRelease(preview, Qt::LeftButton, {}, QPoint(80, 15));
    EXPECT_EQ(preview->Pan(), QPoint(30, 10));
    shown = preview->Render();
    // Copies at -90, 30, 150, 270, ten pixels down.
    EXPECT_EQ(shown.pixelColor(5, 15), QColor(Qt::blue));
    // The copy at -90 ends at pixel 9, so 10 to 29 is gap.
    EXPECT_EQ(shown.pixelColor(25, 15), QColor(Qt::white));
    EXPECT_EQ(shown.pixelColor(35, 15), QColor(Qt::blue));
    EXPECT_EQ(shown.pixelColor(5, 5), QColor(Qt::white));
}

TEST_F(StageSheet, BrowsingAndTypedPathsStayBelowTheStartFolder) {
    CStageSetting sheet(values);
    QWidget* general = sheet.Size();
    // Two replies for two clicks on the browse button: the first lies below the current folder and
    // is stored relative to it, the second lies outside, is refused with a box and leaves the
    // field alone.
    files = {QDir::currentPath() + "/bgm/b.mid", QStringLiteral("/tmp/elsewhere.mid")};
    Control<QPushButton>(general, 1102)->click();
    EXPECT_EQ(Control<QLineEdit>(general, 1021)->text(), "bgm/b.mid");
    EXPECT_EQ(fileRequests[0].defaultExtension, ".mid");
    Control<QPushButton>(general, 1102)->click();
    EXPECT_EQ(Control<QLineEdit>(general, 1021)->text(), "bgm/b.mid");
    ASSERT_EQ(boxes.size(), 1u);

    // Typing goes round the file chooser, so the path is checked again on accept. The sheet stays
    // open until the path is corrected.
    Control<QLineEdit>(general, 1025)->setText("../../etc/palette.act");
    sheet.accept();
    EXPECT_EQ(boxes.size(), 2u);
    EXPECT_NE(sheet.result(), QDialog::Accepted);
    Control<QLineEdit>(general, 1025)->setText("system/palette/default.act");
    sheet.accept();
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
    EXPECT_EQ(values.stage.palette, "system/palette/default.act");
    EXPECT_EQ(values.stage.music, "bgm/b.mid");
}

TEST_F(StageSheet, ALayerPictureThatDoesNotLoadLeavesNoName) {
    CStageSetting sheet(values);
    auto* bg = sheet.Background();
    files = {QDir::currentPath() + "/image/missing.img"};
    Control<QPushButton>(bg, 1026)->click();
    // Layer 3 is the current one and had a picture; the failed load clears that name too instead
    // of going back to it.
    EXPECT_EQ(bg->Layers()[3].image, "");
    EXPECT_EQ(Control<QLineEdit>(bg, 1025)->text(), "");
}

TEST_F(StageSheet, AutoScrollSpeedsFollowTheirSwitches) {
    values.stage.autoScrollX = true;
    values.stage.autoSpeedX = 1.5;
    CStageSetting sheet(values);
    QWidget* page = sheet.AutoScroll();
    EXPECT_TRUE(Control<QLineEdit>(page, 1138)->isEnabled());
    EXPECT_FALSE(Control<QLineEdit>(page, 1140)->isEnabled());
    Control<QCheckBox>(page, 1139)->click();
    EXPECT_TRUE(Control<QLineEdit>(page, 1140)->isEnabled());
    Control<QLineEdit>(page, 1140)->setText("-0.25");
    // Accepting collects from more than one page: the anchor is chosen on the general page while
    // the speeds belong to this one.
    Control<QRadioButton>(sheet.Size(), 1132)->click();
    sheet.accept();
    EXPECT_TRUE(values.stage.autoScrollY);
    EXPECT_EQ(values.stage.autoSpeedY, -0.25);
    EXPECT_EQ(values.stage.autoSpeedX, 1.5);
    EXPECT_EQ(values.stage.anchor, ANCHOR_TOP_LEFT);
}

}  // namespace

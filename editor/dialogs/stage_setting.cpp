/*
 * Builds the three-page sheet and gathers its pages on OK. The pages work on their own controls
 * and copies, and accept() collects them into a local set that replaces the caller's values in one
 * assignment, so a refused page or Cancel leaves those untouched.
 */
#include "editor/dialogs/stage_setting.h"

#include <QTabWidget>
#include <QVBoxLayout>

#include "editor/dialogs/dialog_parts.h"
#include "editor/dialogs/stage_setting_pages.h"

CStageSetting::CStageSetting(StageSheetValues& values, QWidget* parent)
    : QDialog(parent), values_(values) {
    setWindowTitle(QStringLiteral("ステージ設定"));
    auto* layout = new QVBoxLayout(this);
    tabs_ = new QTabWidget;
    size_ = new CStageSettingSize(values.stage);
    background_ = new CStageSettingBG(values.layers, values.currentLayer);
    autoScroll_ = new CStageSettingAutoScroll(values.stage);
    tabs_->addTab(size_, QStringLiteral("一般"));
    tabs_->addTab(background_, QStringLiteral("背景"));
    tabs_->addTab(autoScroll_, QStringLiteral("自動スクロール"));
    layout->addWidget(tabs_);
    tessaro::AddOkCancel(this, layout);
}

void CStageSetting::accept() {
    if (!tessaro::DecimalsValid(this)) return;
    StageSheetValues v = values_;
    // A page that refuses its input is brought to the front and the sheet stays open.
    if (!size_->Read(v.stage)) {
        tabs_->setCurrentWidget(size_);
        return;
    }
    if (!background_->Check()) {
        tabs_->setCurrentWidget(background_);
        return;
    }
    autoScroll_->Read(v.stage);
    v.layers = background_->Layers();
    v.currentLayer = background_->Current();
    values_ = v;
    QDialog::accept();
}

// "ステージ設定": the property sheet of the stage settings command, with its
// pages "一般", "背景" and "自動スクロール".  It edits copies; OK hands them
// back.
#pragma once

#include <array>

#include <QDialog>

#include "editor/model/stage_settings.h"

class QTabWidget;
class CStageSettingSize;
class CStageSettingBG;
class CStageSettingAutoScroll;

struct StageSheetValues {
    StageSettingsValues stage;
    std::array<LayerSettings, 32> layers;
    int currentLayer = 0;  // the layer the background page opens on
};

class CStageSetting : public QDialog {
    Q_OBJECT
public:
    CStageSetting(StageSheetValues& values, QWidget* parent = nullptr);
    void accept() override;

    CStageSettingSize* Size() const { return size_; }
    CStageSettingBG* Background() const { return background_; }
    CStageSettingAutoScroll* AutoScroll() const { return autoScroll_; }
    QTabWidget* Tabs() const { return tabs_; }

private:
    StageSheetValues& values_;
    QTabWidget* tabs_;
    CStageSettingSize* size_;
    CStageSettingBG* background_;
    CStageSettingAutoScroll* autoScroll_;
};

// The pages of the stage settings sheet: "一般" (texts, files, stage width,
// start point, map size and the corner the resize keeps), "背景" (the 32
// background layers with a preview) and "自動スクロール".
#pragma once

#include <array>
#include <functional>
#include <string>

#include <QDialog>
#include <QImage>
#include <QWidget>

#include "editor/model/stage_settings.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
namespace tessaro {
class DecimalEdit;
}

// The picture of a layer as the background page previews it: its colour
// key (from `corner`) made transparent; a null image when it cannot be
// loaded.  The renderer installs its own source.
using LayerPictureSource = std::function<QImage(const std::string& name, int32_t corner)>;
void SetLayerPictureSource(LayerPictureSource source);
QImage LayerPicture(const std::string& name, int32_t corner);

class CStageSettingSize : public QWidget {
    Q_OBJECT
public:
    explicit CStageSettingSize(const StageSettingsValues& values, QWidget* parent = nullptr);
    // The page's values; false (with the message) when a path lies outside
    // the start folder.
    bool Read(StageSettingsValues& values) const;

private:
    void Browse(QLineEdit* edit, const char* extension, const char* filter);

    QLineEdit* name_;
    QLineEdit* music_;
    QLineEdit* logo_;
    QLineEdit* palette_;
    QSpinBox* width_;
    QSpinBox* startX_;
    QSpinBox* startY_;
    QSpinBox* mapWidth_;
    QSpinBox* mapHeight_;
    QButtonGroup* anchor_;
};

// Static 1036: the current layer drawn as the game would draw it along the
// top of the screen, panned with the mouse.
class BgPreview : public QWidget {
    Q_OBJECT
public:
    explicit BgPreview(QWidget* parent = nullptr);
    void SetLayer(const LayerSettings* layer, const QImage* picture);
    void ResetPan() {
        pan_ = {0, 0};
        update();
    }
    QPoint Pan() const { return pan_; }
    // What the preview shows: its client area shrunk by 1 pixel a side.
    QImage Render() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    const LayerSettings* layer_ = nullptr;
    const QImage* picture_ = nullptr;
    QPoint pan_;
    QPoint dragStartPan_;
    QPoint pressedAt_;
    bool dragging_ = false;
};

class CStageSettingBG : public QWidget {
    Q_OBJECT
public:
    CStageSettingBG(const std::array<LayerSettings, 32>& layers, int current,
                    QWidget* parent = nullptr);
    const std::array<LayerSettings, 32>& Layers() const { return layers_; }
    int Current() const { return current_; }
    void SelectLayer(int layer);
    BgPreview* Preview() const { return preview_; }
    // False (with the message) when a typed file name lies outside the start folder.
    bool Check() const;

private:
    void ShowLayer();
    void UpdateEnabling();
    void Store();
    void OnRepeat(bool on);
    void OnCorner(int corner);
    void OnBrowse();
    void OnLandscape();
    void LoadPicture(int layer);

    std::array<LayerSettings, 32> layers_;
    std::array<QImage, 32> pictures_;
    int current_ = 0;
    bool filling_ = false;
    QComboBox* layer_;
    QLineEdit* file_;
    QSpinBox* x_;
    QSpinBox* y_;
    QCheckBox* repeat_;
    QSpinBox* gap_;
    tessaro::DecimalEdit* factorX_;
    tessaro::DecimalEdit* factorY_;
    tessaro::DecimalEdit* autoX_;
    tessaro::DecimalEdit* autoY_;
    QButtonGroup* corner_;
    BgPreview* preview_;
};

class CStageSettingAutoScroll : public QWidget {
    Q_OBJECT
public:
    explicit CStageSettingAutoScroll(const StageSettingsValues& values, QWidget* parent = nullptr);
    void Read(StageSettingsValues& values) const;

private:
    QCheckBox* onX_;
    tessaro::DecimalEdit* speedX_;
    QCheckBox* onY_;
    tessaro::DecimalEdit* speedY_;
};

// "ランドスケープの設定": a layer drawn as a perspective plane.
class CLandscapeSettingDlg : public QDialog {
    Q_OBJECT
public:
    CLandscapeSettingDlg(LayerSettings& layer, QWidget* parent = nullptr);
    void accept() override;

private:
    LayerSettings& layer_;
    QCheckBox* on_;
    QSpinBox* angle_;
    QSpinBox* depth_;
    QButtonGroup* type_;
};

// The name of background layer i in the layer combo ("０番" .. "手前１５番").
QString LayerName(int layer);

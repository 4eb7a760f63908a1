// "ステージプレビュー": the 320 x 240 pixels of the stage under the view's
// test-play frame, drawn as the game draws them, with a player figure that
// can be dragged about to judge sizes and jumps.
#pragma once

#include <functional>

#include <QImage>

#include "editor/model/edit_map.h"
#include "editor/tools/tool_window.h"

// What one drawing of the preview needs: the stage pixel at its top-left,
// where the figure stands (window pixels) and whether it goes on top of the
// objects.
struct PreviewFrame {
    EditPoint stage;
    QPoint figure;
    bool figureOnTop = false;
};
using PreviewRenderer = std::function<QImage(const PreviewFrame& frame)>;

class CPreviewWnd : public ToolWindow {
    Q_OBJECT
public:
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 240;

    explicit CPreviewWnd(QWidget* owner = nullptr);

    // How the window is drawn (the renderer's), where the view's frame
    // stands in stage pixels, and what to do when the frame goes back to
    // the view's top-left.
    void SetRenderer(PreviewRenderer renderer) { renderer_ = std::move(renderer); }
    void SetFrameSource(std::function<EditPoint()> source) { frameSource_ = std::move(source); }
    void SetFrameReset(std::function<void()> reset) { frameReset_ = std::move(reset); }
    // "is_miko_always_top".
    void SetFigureOnTop(bool onTop) { figureOnTop_ = onTop; }
    // The size of the player figure's picture.
    void SetFigureSize(QSize size) { figureSize_ = size; }

    QPoint Figure() const { return figure_; }
    bool Dragging() const { return dragging_; }
    // What the window shows now (and its caption follows).
    QImage Render();
    // Draws the frame again (outside painting, which only shows it).
    void Refresh();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool OnFigure(QPoint p) const;
    // The figure stays inside the window.
    QPoint Confined(QPoint p) const;
    void BackToStart();

    PreviewRenderer renderer_;
    std::function<EditPoint()> frameSource_;
    std::function<void()> frameReset_;
    bool figureOnTop_ = false;
    QSize figureSize_{33, 66};
    QPoint figure_;
    QPoint grab_;
    bool dragging_ = false;
    QImage shown_;
};

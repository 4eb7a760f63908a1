/*
 * Keeps a finished picture of the stage and lets the player figure be dragged over it. Refresh
 * renders into shown_ through the renderer that was set, and painting only copies that picture.
 * Each change of the figure therefore needs a Refresh to be seen.
 */
#include "editor/tools/preview_wnd.h"

#include <algorithm>

#include <QMouseEvent>
#include <QPainter>

#include "editor/dialogs/obj_preview.h"

CPreviewWnd::CPreviewWnd(QWidget* owner) : ToolWindow("PREVIEW", QPoint(300, 200), false, owner) {
    setWindowTitle(QStringLiteral("ステージプレビュー"));
    setFixedSize(kWidth, kHeight);
    // Moves arrive without a pressed button too, which the hover cursor needs.
    setMouseTracking(true);
}

// Adds the frame's place in the view to the scroll position: scroll 640 and frame 16 give stage x
// 656. Without a renderer the picture is plain background.
QImage CPreviewWnd::Render() {
    EditPoint frame = frameSource_ ? frameSource_() : EditPoint{};
    PreviewFrame f{
        {g_editMap.scrollX + frame.x, g_editMap.scrollY + frame.y}, figure_, figureOnTop_};
    setWindowTitle(QStringLiteral("ステージプレビュー (%1,%2)").arg(f.stage.x).arg(f.stage.y));
    if (renderer_) return renderer_(f);
    QImage blank(kWidth, kHeight, QImage::Format_RGB32);
    blank.fill(tessaro::PreviewBackground());
    return blank;
}

void CPreviewWnd::Refresh() {
    if (isHidden() || isMinimized()) return;
    shown_ = Render();
    update();
}

void CPreviewWnd::paintEvent(QPaintEvent*) {
    if (isMinimized()) return;
    QPainter p(this);
    if (shown_.isNull())
        p.fillRect(rect(), tessaro::PreviewBackground());
    else
        p.drawImage(0, 0, shown_);
}

// Also drops a drag in progress. It renders nothing itself, so showEvent calls Refresh after it.
void CPreviewWnd::BackToStart() {
    figure_ = {0, 0};
    dragging_ = false;
    if (frameReset_) frameReset_();
}

void CPreviewWnd::showEvent(QShowEvent* event) {
    ToolWindow::showEvent(event);
    BackToStart();
    Refresh();
}

void CPreviewWnd::hideEvent(QHideEvent* event) {
    ToolWindow::hideEvent(event);
    BackToStart();
}

bool CPreviewWnd::OnFigure(QPoint p) const {
    return QRect(figure_, figureSize_).contains(p);
}

// A figure of 33 x 66 stays within x 0 to 287 and y 0 to 174. The inner max keeps the clamp's
// bounds in order for a figure larger than the window.
QPoint CPreviewWnd::Confined(QPoint p) const {
    return {std::clamp(p.x(), 0, std::max(0, kWidth - figureSize_.width())),
            std::clamp(p.y(), 0, std::max(0, kHeight - figureSize_.height()))};
}

void CPreviewWnd::mousePressEvent(QMouseEvent* event) {
    QPoint p = event->position().toPoint();
    if (event->button() != Qt::LeftButton || !OnFigure(p)) return;
    dragging_ = true;
    // The grabbed point stays under the mouse, so the figure does not jump.
    grab_ = p - figure_;
}

void CPreviewWnd::mouseMoveEvent(QMouseEvent* event) {
    QPoint p = event->position().toPoint();
    if (dragging_) {
        figure_ = Confined(p - grab_);
        Refresh();
        return;
    }
    setCursor(OnFigure(p) ? Qt::SizeAllCursor : Qt::ArrowCursor);
}

void CPreviewWnd::mouseReleaseEvent(QMouseEvent* event) {
    if (!dragging_ || event->button() != Qt::LeftButton) return;
    figure_ = Confined(event->position().toPoint() - grab_);
    dragging_ = false;
    Refresh();
}

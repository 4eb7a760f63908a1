// The editor's view window (`CTessaroView`): shows the prepared frame,
// passes mouse, keys and scroll bars to the view core, and gives the core
// its cursors, timers, popup menu and panes.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <QAbstractScrollArea>
#include <QImage>
#include <QTimer>

#include "editor/view/view_core.h"
#include "editor/view/view_host.h"

class CTessaroView : public QAbstractScrollArea, public ViewHost {
    Q_OBJECT
public:
    CTessaroView(const std::string& profile, EditorUi& ui, QWidget* parent = nullptr);
    ~CTessaroView() override;

    ViewCore& core() { return *core_; }
    // Prepares and shows the frame now (tests call it; the view calls it
    // from its event loop after a repaint request).
    void PrepareNow();
    const QImage& frame() const { return frame_; }
    ViewCursor cursorShape() const { return cursor_; }

    // Installed by the main frame and the tool windows.
    std::function<void(const QString&)> positionPane;
    std::function<void(const QString&)> zPane;
    std::function<bool()> previewVisible;
    std::function<void()> repaintPreview;
    std::function<void()> repaintPalette;
    std::function<void()> refreshMovePatInfo;
    // The bulk placement dialogs; without one the one-line form is asked.
    std::function<std::optional<BulkPlacement>(bool easy)> bulkPlacementDialog;
    // Runs a command of the popup menu.
    std::function<void(int command)> runCommand;
    std::function<void()> quit;

    // ViewHost.
    void Repaint() override;
    void RepaintPalette() override;
    void SetCursor(ViewCursor cursor) override;
    void StartDragTimer() override;
    void StopDragTimer() override;
    bool PreviewVisible() const override;
    void SetPositionPane(std::string_view text) override;
    void SetZPane(std::string_view text) override;
    void SetScrollBars(int32_t maxX, int32_t maxY, int32_t x, int32_t y) override;
    void ShowPopupMenu(const PopupMenuModel& menu, int32_t x, int32_t y) override;
    std::optional<BulkPlacement> AskBulkPlacement(bool easy) override;
    void RefreshToolTip() override;
    void RepaintPreview() override;
    void RefreshMovePatInfo() override;
    void Quit() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void ScrollBarMoved();

    std::unique_ptr<ViewCore> core_;
    QImage frame_;
    QTimer dragTimer_;
    bool repaintQueued_ = false;
    bool preparing_ = false;
    bool settingBars_ = false;
    ViewCursor cursor_ = ViewCursor::Arrow;
};

// The view (`g_view`); null while none is made.
extern CTessaroView* g_view;

// The frame of a back buffer as a picture: its top-left part in the
// editor's palette.
QImage SurfaceImage(const platform::Surface& surface, int width, int height);

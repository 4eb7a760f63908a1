/*
 * Restores a tool window's place and visibility from its profile section and reports each showing
 * and hiding by a signal. Loading and toggling both go through setVisible, so the show and hide
 * events are the one place that emits it.
 */
#include "editor/tools/tool_window.h"

#include <algorithm>

#include <QGuiApplication>
#include <QScreen>

#include "platform/base/profile.h"

// Only the pointer to `section` is kept, so the string must outlive the window; a literal does.
ToolWindow::ToolWindow(const char* section, QPoint defaultPos, bool defaultShow, QWidget* owner)
    : QWidget(owner, Qt::Tool),
      section_(section),
      defaultPos_(defaultPos),
      defaultShow_(defaultShow) {}

void ToolWindow::LoadPlacement(const std::string& profile) {
    int x = platform::GetProfileInt(section_, "x", defaultPos_.x(), profile);
    int y = platform::GetProfileInt(section_, "y", defaultPos_.y(), profile);
    bool show = platform::GetProfileInt(section_, "show", defaultShow_ ? 1 : 0, profile) != 0;
    // A place off every screen (another monitor, an edited profile) comes
    // back onto the screen.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect area = screen->availableVirtualGeometry();
        // On an area from 0 to 1919, x stays within 0 to 1879, leaving a strip to grab.
        x = std::clamp(x, area.left(), std::max(area.left(), area.right() - 40));
        y = std::clamp(y, area.top(), std::max(area.top(), area.bottom() - 40));
    }
    move(x, y);
    setVisible(show);
}

void ToolWindow::Toggle() {
    setVisible(isHidden());
}

void ToolWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    emit visibilityChanged(true);
}

void ToolWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    emit visibilityChanged(false);
}

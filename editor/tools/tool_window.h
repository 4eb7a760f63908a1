// A modeless tool window of the editor: a small window above the main
// window that takes its place and its visibility from the editor's profile
// ("Tessaro2.ini"), section by section (the main frame writes them at exit).
#pragma once

#include <string>

#include <QPoint>
#include <QWidget>

class ToolWindow : public QWidget {
    Q_OBJECT
public:
    // `section` of the profile; `x`, `y` and `show` are read with these defaults.
    ToolWindow(const char* section, QPoint defaultPos, bool defaultShow, QWidget* owner);

    // Moves the window to its stored place (kept on the screen) and shows
    // or hides it.
    virtual void LoadPlacement(const std::string& profile);
    // Shows a hidden window, hides a shown one.
    void Toggle();

    const char* Section() const { return section_; }

signals:
    // Shown or hidden by any means (a command, its close box, the profile).
    void visibilityChanged(bool visible);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    const char* section_;
    QPoint defaultPos_;
    bool defaultShow_;
};

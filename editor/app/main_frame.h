// The editor's main window (`CMainFrame`): menus, toolbar and status bar
// over the command table, the view in the middle, the window placement in
// "Tessaro2.ini", and the five tool windows' places at exit.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <QLabel>
#include <QMainWindow>
#include <QPointer>

#include "editor/app/editor_extensions.h"
#include "editor/io/editor_ui.h"
#include "editor/view/tessaro_view.h"

class QAction;
class QMenu;
class QToolBar;

class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    // The placement comes from section "WINDOW" of `profile`.
    CMainFrame(const std::string& profile, EditorUi& ui, QWidget* parent = nullptr);
    ~CMainFrame() override;

    CTessaroView& view() { return *view_; }
    ViewCore& core() { return view_->core(); }
    const std::string& profile() const { return profile_; }

    // The menu item, toolbar button or accelerator of a command (null for
    // a command the menus do not show).
    QAction* Action(int command) const;
    // Brings every action's enabled and checked state up to date.
    void UpdateActions();

    // A tool window of the frame: shown, placed and remembered in its
    // section at exit ("x", "y", "show"); `saveExtra` writes more keys.
    void SetToolWindow(ToolSlot slot, QWidget* window,
                       std::function<void(const std::string& profile)> saveExtra = {});
    QWidget* ToolWindow(ToolSlot slot) const;

    // The recent files' menu entries, 32811 on ("&%d %s\tCtrl+%d" texts are
    // the caller's); empty texts hide them.
    void SetRecentFileTexts(const std::vector<QString>& texts);

    // The close question of the view; true lets the frame close.  Without
    // one, unsaved changes are asked about.
    std::function<bool()> queryClose;

    QLabel* positionPane() const { return positionPane_; }
    QLabel* zPane() const { return zPane_; }
    // Shows the document's title: "<file> - Tessaro2", "無題 - Tessaro2".
    void ShowDocumentTitle(const std::string& fileName);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void BuildMenus();
    void BuildToolBar();
    void BuildStatusBar();
    void BindCommands();
    void SavePlacement();
    QAction* AddCommand(QMenu* menu, int command, const char* text, const char* shortcut = nullptr,
                        bool checkable = false);

    std::string profile_;
    EditorUi& ui_;
    CTessaroView* view_ = nullptr;
    QToolBar* toolBar_ = nullptr;
    QLabel* positionPane_ = nullptr;
    QLabel* zPane_ = nullptr;
    std::map<int, QAction*> actions_;
    std::string documentTitle_;
    struct Tool {
        QPointer<QWidget> window;
        std::function<void(const std::string&)> saveExtra;
    };
    std::array<Tool, kToolSlotCount> tools_;
};

// The section of a tool window in "Tessaro2.ini".
const char* ToolSection(ToolSlot slot);

// The frame (`g_mainFrame`, which also holds the status bar); null while none is made.
extern CMainFrame* g_mainFrame;

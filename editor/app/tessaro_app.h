// The editor's program (`CTessaroApp`): the start folder and its
// "Tessaro2.ini", the pictures, the main window (maximized when it was),
// the stage named on the command line, and the movement preview that steps
// every 17 ms while it runs.
#pragma once

#include <memory>
#include <string>

#include <QStringList>
#include <QTimer>

#include "editor/app/main_frame.h"
#include "editor/view/qt_editor_ui.h"

class CTessaroApp {
public:
    CTessaroApp();
    ~CTessaroApp();

    // Everything up to the shown main window.  `arguments` without the
    // program's name; `current` the folder the program was started in.
    // `qtBoxes`: message boxes become Qt's (tests keep their own sink).
    bool InitInstance(const QStringList& arguments, const std::string& current,
                      const std::string& programFolder, bool qtBoxes = true);
    // One step of the movement preview (the idle work); false when it is off.
    bool OnIdle();
    // The test-play stage goes when the program ends.
    void ExitInstance();

    CMainFrame* frame() { return frame_.get(); }
    const std::string& profile() const { return profile_; }

private:
    QtEditorUi ui_;
    std::unique_ptr<CMainFrame> frame_;
    std::string profile_;
    QTimer idle_;
    qint64 lastStep_ = 0;
};

/*
 * Starts, runs and ends the editor. InitInstance settles the working folder first, since the
 * profile path is built from it, then loads the pictures, makes the frame, opens a named stage and
 * starts a timer. The timer calls OnIdle, which steps the movement preview in g_movePat and
 * redraws through g_view. ExitInstance stops that timer before it destroys the frame.
 */
#include "editor/app/tessaro_app.h"

#include <unistd.h>

#include <filesystem>

#include <QDateTime>

#include "editor/app/start_folder.h"
#include "editor/io/stg_error_log.h"
#include "editor/model/move_pat_session.h"
#include "editor/model/view_state.h"
#include "editor/render/edit_pictures.h"
#include "editor/view/file_commands.h"
#include "editor/view/qt_messages.h"
#include "platform/base/profile.h"

#ifdef ZK_HAVE_EDITOR_TOOLS
#include "editor/app/editor_extensions.h"
#endif

CTessaroApp::CTessaroApp() = default;

CTessaroApp::~CTessaroApp() = default;

bool CTessaroApp::InitInstance(const QStringList& arguments, const std::string& current,
                               const std::string& programFolder, bool qtBoxes) {
    namespace fs = std::filesystem;
    g_startFolder = ChooseStartFolder(current, programFolder);
    std::error_code ec;
    fs::current_path(g_startFolder, ec);
    profile_ = g_startFolder + "/Tessaro2.ini";
    InstallStgErrorReport();

    if (qtBoxes) InstallQtMessageBoxes(nullptr);
    {
        // One box for the pictures that are not there, after the window.
        DeferredMessages later;
        LoadEditPictures();
        frame_ = std::make_unique<CMainFrame>(profile_, ui_);
        ui_.SetOwner(frame_.get());
        if (qtBoxes) InstallQtMessageBoxes(frame_.get());
        frame_->core().files.gameProgram = programFolder + "/zekrin2";
#ifdef ZK_HAVE_EDITOR_TOOLS
        InstallEditorTools(*frame_);
#endif
        if (platform::GetProfileInt("WINDOW", "maximized", 0, profile_))
            frame_->showMaximized();
        else
            frame_->show();
    }

    // A stage named on the command line is opened as the open command does.
    if (!arguments.isEmpty()) {
        fs::path named(arguments.front().toStdString());
        // The working folder may have changed above, so a relative name is joined to the folder
        // the program was started in: "a.stg" from "/home/x" becomes "/home/x/a.stg".
        if (named.is_relative()) named = fs::path(current) / named;
        frame_->core().files.OpenStageByName(named.lexically_normal().string());
    }

    idle_.setInterval(17);
    QObject::connect(&idle_, &QTimer::timeout, [this] { OnIdle(); });
    idle_.start();
    return true;
}

bool CTessaroApp::OnIdle() {
    if (!g_movePat.PreviewOn()) return false;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // A call 16 ms after the last step returns true without stepping: the result says the preview
    // is on, not that it moved.
    if (now - lastStep_ < 17) return true;
    lastStep_ = now;
    g_movePat.StepPreview();
    if (g_view) {
        g_view->RefreshMovePatInfo();
        g_view->Repaint();
    }
    return true;
}

void CTessaroApp::ExitInstance() {
    idle_.stop();
    // With no start folder set the path would begin at the root, so nothing is removed then. The
    // result of unlink is ignored, so a missing file does no harm.
    if (!g_startFolder.empty()) ::unlink((g_startFolder + "/" + kTestPlayStage).c_str());
    frame_.reset();
}

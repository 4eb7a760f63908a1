// A designer's session on the data set: a new stage from a template, a
// moving log placed from the palette with its movement file and a recorded
// track, the stage settings, the preview, save and reopen.
#include <unistd.h>

#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>

#include "editor/app/tessaro_app.h"
#include "editor/dialogs/move_pat_file_dlg.h"
#include "editor/dialogs/move_pat_speed_dlg.h"
#include "editor/dialogs/new_stage_dlg.h"
#include "editor/dialogs/stage_setting.h"
#include "editor/dialogs/stage_setting_pages.h"
#include "editor/model/edit_scene.h"
#include "editor/model/move_pat_session.h"
#include "editor/tools/preview_render.h"
#include "editor/tools/preview_wnd.h"
#include "tests/editor_tools/tools_fixture.h"

namespace {

namespace fs = std::filesystem;

// The working directory, the message sink and the edit globals belong to the whole process, so
// SetUp saves or resets them and TearDown restores the first two and empties the map.
class DesignerFlow : public ::testing::Test {
protected:
    void SetUp() override {
        const char* run = std::getenv("ZK_RUN_DIR");
        // Checked before use, as a path cannot be built from a null pointer; the failure also
        // skips the test body.
        ASSERT_NE(run, nullptr);
        runDir = run;
        previous = fs::current_path();
        Hooks() = {};
        g_selection.Clear();
        g_placeKind = -1;
        g_modified = g_drawFailed = g_surfacesLost = 0;
        // Answers each message box with Ok at once, so none waits for a user, and keeps its text
        // for the check at the end. The lambda holds this, so TearDown must put the former sink
        // back before the fixture is gone.
        sink = tessaro::SetMessageSink([this](const tessaro::MessageRequest& r) {
            boxes.push_back({r.text.toStdString(), r.caption.toStdString()});
            return tessaro::Answer::Ok;
        });
        // The process number keeps the file names apart when several runs share one folder.
        tag = std::to_string(::getpid());
    }
    void TearDown() override {
        tessaro::SetMessageSink(sink);
        for (const std::string& f : {Stage(), Track()}) fs::remove(runDir / f);
        fs::current_path(previous);
        g_editMap.DeleteAll();
        Hooks() = {};
    }
    std::string Stage() const { return "flow_" + tag + ".stg"; }
    std::string Track() const { return "flow_" + tag + ".mvf"; }

    fs::path runDir, previous;
    std::string tag;
    std::vector<Box> boxes;
    tessaro::MessageSink sink;
    platform::RecordingMessages modelBoxes;
};

TEST_F(DesignerFlow, FromATemplateToASavedStage) {
    CTessaroApp app;
    ASSERT_TRUE(app.InitInstance({}, runDir.string(), "/nowhere", false));
    CMainFrame& frame = *app.frame();
    ViewCore& core = frame.core();

    // A new stage from the first template: its texts and layers, no objects.
    RunModal<CNewStageDlg>([] { Commands().Run(ID_FILE_NEW); },
                           [](CNewStageDlg* d) {
                               auto* list = FindControl<QListWidget>(d, 1111);
                               list->setCurrentRow(1);
                               // accept() ends the dialog's modal loop; without it the command
                               // would not return.
                               d->accept();
                           });
    EXPECT_EQ(g_editMap.GetWidth(), 1600);
    EXPECT_FALSE(g_mainScene.layers[0].image.empty());
    frame.view().PrepareNow();

    // A moving log from the palette, placed with a click.
    QWidget* palette = frame.ToolWindow(ToolSlot::ObjectTool);
    FindControl<QToolButton>(palette, 1007)->click();
    ASSERT_EQ(g_placeKind, OBJ_MOVING_LOG);
    core.controller.OnLButtonDown(160, 96, {});
    core.controller.OnLButtonUp(160, 96);
    frame.view().PrepareNow();
    ASSERT_EQ(g_selection.Count(), 1);
    EditObject* log = g_selection.First();
    ASSERT_EQ(log->kind, OBJ_MOVING_LOG);
    // Leaves placing mode, so that the later press on the log drags it instead of placing another.
    g_placeKind = -1;

    // Its movement file, and a track drawn 20 pixels to the right at speed 2.
    const std::string track = Track();
    RunModal<CMovePatFileDlg>(
        [] { Commands().Run(ID_MOVEMENT_FILE); },
        [&](CMovePatFileDlg* d) {
            FindControl<QLineEdit>(d, 1088)->setText(QString::fromStdString(track));
            d->accept();
        });
    ASSERT_EQ(log->movePath, track);
    QWidget* movement = frame.ToolWindow(ToolSlot::MovementTool);
    // The same button starts and stops the recording: this first click asks for the speed, and the
    // second one below ends the track.
    RunModal<CMovePatSpeedDlg>([&] { FindControl<QToolButton>(movement, 1085)->click(); },
                               [](CMovePatSpeedDlg* d) {
                                   FindControl<QLineEdit>(d, 1092)->setText("2");
                                   d->accept();
                               });
    ASSERT_TRUE(g_movePat.Recording());
    EXPECT_EQ(movement->windowTitle(), QString::fromUtf8("動きの設定[保存中]"));
    // Copied before the drag, since the log may move with it while the target has to stay 20
    // pixels from the start.
    const int32_t x = log->viewX;
    const int32_t y = log->viewY;
    core.controller.OnLButtonDown(x, y, {});
    core.controller.OnMouseMove(x + 20, y);
    core.controller.OnLButtonUp(x + 20, y);
    FindControl<QToolButton>(movement, 1085)->click();
    EXPECT_FALSE(g_movePat.Recording());
    // 20 pixels at speed 2 make 10 steps, and with the starting point 11 points of 8 bytes; with
    // the other 12 bytes the file has 100. The bare name typed in the dialog was resolved against
    // the run folder.
    EXPECT_EQ(fs::file_size(runDir / track), 12u + 11 * 8);

    // The stage settings take a name; the preview draws the frame.
    RunModal<CStageSetting>(
        [] { Commands().Run(ID_STAGE_SETTINGS); },
        [](CStageSetting* sheet) {
            FindControl<QLineEdit>(sheet->Size(), 1101)->setText(QString::fromUtf8("試しの道"));
            sheet->accept();
        });
    EXPECT_EQ(core.texts.name, "試しの道");
    Commands().Run(ID_VIEW_PREVIEW);
    auto* preview = static_cast<CPreviewWnd*>(frame.ToolWindow(ToolSlot::Preview));
    ASSERT_TRUE(preview->isVisible());
    QImage shown = preview->Render();
    EXPECT_EQ(shown.size(), QSize(320, 240));
    EXPECT_EQ(g_drawFailed, 0);

    // Saved and opened again (the menu's recent file).
    const std::string stage = (runDir / Stage()).string();
    ASSERT_EQ(core.io.SaveStage(stage, false), SaveResult::Written);
    core.files.SetDocument(stage);
    // With the flag cleared the open has no unsaved changes to ask about; a question would also
    // land in boxes and fail the last check.
    g_modified = 0;
    ASSERT_TRUE(core.files.OpenStageByName(stage));
    EXPECT_TRUE(Commands().Enabled(ID_FILE_RECENT_FIRST));
    EXPECT_EQ(core.texts.name, "試しの道");
    bool found = false;
    // The map is searched, as log points to an object from before the reload and must not be used
    // any more.
    for (int32_t cy = 0; cy < g_editMap.GetHeight(); ++cy)
        for (int32_t cx = 0; cx < g_editMap.GetWidth(); ++cx)
            if (const EditObject* o = g_editMap.GetObject(cx, cy))
                found |= o->kind == OBJ_MOVING_LOG && o->movePath == track;
    EXPECT_TRUE(found);
    // front() is evaluated only when the check fails, and then boxes has at least one entry.
    EXPECT_TRUE(boxes.empty()) << boxes.front().text;
    app.ExitInstance();
}

}  // namespace

// The editor's main window with its dialogs and tool windows for each test:
// a start folder of its own, scripted answers to the editor's questions and
// to the dialogs' message boxes, picture sizes of a fixed table.
#pragma once

#include <memory>
#include <string>

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include "editor/app/editor_extensions.h"
#include "editor/app/main_frame.h"
#include "editor/dialogs/dialog_parts.h"
#include "editor/dialogs/message_box.h"
#include "editor/view/commands.h"
#include "tests/editor_dialogs/dialog_fixture.h"
#include "tests/editor_view/editor_fixture.h"

class ToolsTest : public ::testing::Test {
protected:
    // The globals outlive a test, so all that the tests rely on is put back here before the main
    // window is built on top of it. The process id and the counter keep folders apart, both
    // between tests and between test programs running at once.
    void SetUp() override {
        static int counter = 0;
        folder = editor_test::fs::temp_directory_path() /
                 ("zk-tools-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        editor_test::fs::remove_all(folder);
        editor_test::fs::create_directories(folder);
        previous = editor_test::fs::current_path();
        editor_test::fs::current_path(folder);
        g_startFolder = folder.string();
        Hooks() = {};
        InstallStgErrorReport();
        g_modified = g_drawFailed = g_surfacesLost = 0;
        g_placeKind = -1;
        g_draggingObjects = 0;
        g_screenFrame = {};
        g_selection.Clear();
        g_editPictures.Clear();
        g_editImageSizes.Reset();
        for (int32_t t = 0; t < kObjectTypeCount; ++t)
            g_editImageSizes.SetType(t, editor_test::TestTypeSize(t));
        // Answering Ok at once keeps a message box from waiting for a user. The sink captures this
        // fixture, so TearDown has to put the previous one back before the fixture is destroyed.
        previousSink = tessaro::SetMessageSink([this](const tessaro::MessageRequest& r) {
            boxes.push_back({r.text.toStdString(), r.caption.toStdString()});
            return tessaro::Answer::Ok;
        });
        frame = std::make_unique<CMainFrame>(profile(), ui);
        InstallEditorTools(*frame);
        g_editMap.scrollX = g_editMap.scrollY = 0;
    }
    // The window goes first, while the map, the hooks and the sink it may use are still in place.
    // The current directory is left before its folder is removed.
    void TearDown() override {
        frame.reset();
        g_editMap.DeleteAll();
        tessaro::SetMessageSink(previousSink);
        Hooks() = {};
        editor_test::fs::current_path(previous);
        std::error_code ec;
        editor_test::fs::remove_all(folder, ec);
    }

    std::string profile() const { return (folder / "Tessaro2.ini").string(); }
    ViewCore& core() { return frame->core(); }
    bool Enabled(int id) {
        // The actions are refreshed first, so the answer reflects what the test has just changed.
        frame->UpdateActions();
        return Commands().Enabled(id);
    }

    // Takes stage pixels, while the factory and PutObject take view pixels, hence the subtraction:
    // with scrollX 200, stage x 216 is passed as 16. The map owns the object; the returned pointer
    // is only borrowed.
    EditObject* Put(int32_t kind, int32_t x, int32_t y) {
        auto made = NewEditObject(kind, kind, x - g_editMap.scrollX, y - g_editMap.scrollY);
        EditObject* o = g_editMap.Adopt(std::move(made));
        EXPECT_EQ(g_editMap.PutObject(x - g_editMap.scrollX, y - g_editMap.scrollY, o, false), 1);
        g_editMap.UpdateViewPosition(*o);
        return o;
    }

    template <class D>
    static void WithModal(const std::function<void()>& open, const std::function<void(D*)>& act) {
        RunModal<D>(open, act);
    }
    template <class W>
    static W* Control(QWidget* dialog, int id) {
        return FindControl<W>(dialog, id);
    }

    editor_test::fs::path folder, previous;
    platform::RecordingMessages modelBoxes;
    editor_test::ScriptedUi ui;
    std::unique_ptr<CMainFrame> frame;
    std::vector<Box> boxes;
    tessaro::MessageSink previousSink;
};

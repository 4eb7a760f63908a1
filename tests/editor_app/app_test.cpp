// The editor's program under the offscreen platform: the window placement
// in "Tessaro2.ini", the menus and toolbar over the command table, the view
// widget's mouse events, and the start-up on the data set.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <QAction>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

#include "../editor_view/editor_fixture.h"
#include "editor/app/about_dialog.h"
#include "editor/app/main_frame.h"
#include "editor/app/start_folder.h"
#include "editor/app/tessaro_app.h"
#include "editor/view/commands.h"
#include "editor/view/qt_editor_ui.h"
#include "platform/base/path.h"
#include "platform/base/profile.h"

namespace {

namespace fs = std::filesystem;
using editor_test::ScriptedUi;

// Runs the editor's main window and application object against a folder made for each test, with
// scripted answers in place of dialogs. SetUp makes that folder current and resets the editor's
// global state, since the globals outlive a test. Frame() builds the window on first use, so a
// test that needs stored settings must write the profile before calling it. Closing the window
// writes the settings back, and Ini() reads them for the checks. The last test builds a
// CTessaroApp on the real data set instead.
class AppTest : public ::testing::Test {
protected:
    void SetUp() override {
        static int counter = 0;
        folder_ = fs::temp_directory_path() /
                  ("zk-editor-app-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        // Remembered before the switch, so that TearDown can go back.
        previous_ = fs::current_path();
        fs::current_path(folder_);
        g_startFolder = folder_.string();
        Hooks() = {};
        InstallStgErrorReport();
        // A g_modified left at 1 by an earlier test would make the next close ask about saving.
        g_modified = g_drawFailed = g_surfacesLost = 0;
        g_placeKind = -1;
        g_selection.Clear();
    }
    void TearDown() override {
        // The window goes first, while the map and the folder it works with still exist.
        frame_.reset();
        g_editMap.DeleteAll();
        Hooks() = {};
        // Leaves the folder before it is deleted; otherwise the process would stay in a directory
        // that is gone.
        fs::current_path(previous_);
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    std::string profile() const { return (folder_ / "Tessaro2.ini").string(); }
    int Ini(const char* section, const char* key) {
        // The default -12345 stands for a key that is not in the file, which lets a test tell "not
        // written" from 0.
        return platform::GetProfileInt(section, key, -12345, profile());
    }
    CMainFrame& Frame() {
        if (!frame_) frame_ = std::make_unique<CMainFrame>(profile(), ui_);
        return *frame_;
    }

    platform::RecordingMessages boxes_;
    ScriptedUi ui_;
    // Declared after ui_, which it is built with, because members are destroyed in reverse order.
    std::unique_ptr<CMainFrame> frame_;
    fs::path folder_, previous_;
};

TEST_F(AppTest, AFirstStartOpensA600By400WindowAt50And70) {
    // There is no profile yet, so the size and position are the built-in defaults.
    CMainFrame& f = Frame();
    EXPECT_EQ(f.size(), QSize(600, 400));
    EXPECT_EQ(f.pos(), QPoint(50, 70));
    EXPECT_EQ(g_screenLineOn, 0u);
    EXPECT_EQ(f.windowTitle(), QString::fromUtf8("無題 - Tessaro2"));
    f.show();
    f.close();
    // The close writes the placement even though nobody moved the window.
    EXPECT_EQ(Ini("WINDOW", "width"), 600);
    EXPECT_EQ(Ini("WINDOW", "height"), 400);
    EXPECT_EQ(Ini("WINDOW", "x"), 50);
    EXPECT_EQ(Ini("WINDOW", "y"), 70);
    EXPECT_EQ(Ini("WINDOW", "maximized"), 0);
    EXPECT_EQ(Ini("TESSARO", "SCREEN_LINE"), 0);
}

TEST_F(AppTest, ClosingWhileMaximizedKeepsTheEarlierPlacement) {
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // Frame() reads it.
    std::ofstream(profile()) << "[WINDOW]\nwidth=700\nheight=500\nx=10\ny=20\n"
                                "[TESSARO]\nSCREEN_LINE=1\n";
    CMainFrame& f = Frame();
    EXPECT_EQ(f.size(), QSize(700, 500));
    EXPECT_EQ(g_screenLineOn, 1u);
    f.showMaximized();
    ASSERT_TRUE(f.isMaximized());
    f.close();
    // The stored size stays the 700 of before, not that of the maximized window; the maximized
    // state has a key of its own.
    EXPECT_EQ(Ini("WINDOW", "width"), 700);
    EXPECT_EQ(Ini("WINDOW", "x"), 10);
    EXPECT_EQ(Ini("WINDOW", "maximized"), 1);
    EXPECT_EQ(Ini("TESSARO", "SCREEN_LINE"), 1);
}

TEST_F(AppTest, AStageThatIsNotSavedCanStopTheClose) {
    CMainFrame& f = Frame();
    f.show();
    g_modified = 1;
    // Cancel leaves the window open and g_mayClose at 0.
    ui_.answers = {UiAnswer::Cancel};
    EXPECT_FALSE(f.close());
    EXPECT_EQ(g_mayClose, 0);
    // The whole list is compared, so the question must have come exactly once so far.
    EXPECT_EQ(ui_.asked, std::vector<std::string>{"ファイルが変更されています。\n保存しますか？"});
    EXPECT_EQ(Ini("WINDOW", "width"), -12345);  // nothing written
    // With No the window closes although the stage is still unsaved.
    ui_.answers = {UiAnswer::No};
    EXPECT_TRUE(f.close());
    EXPECT_EQ(g_mayClose, 1);
}

TEST_F(AppTest, ToolWindowsAreRememberedInTheirSections) {
    CMainFrame& f = Frame();
    // The frame is the parent and so deletes this widget; the test must not.
    auto* tool = new QWidget(&f, Qt::Tool);
    tool->move(300, 200);
    tool->show();
    // The callback gets the profile's path at the close and can add keys of its own beside the
    // common ones.
    f.SetToolWindow(ToolSlot::Preview, tool, [](const std::string& p) {
        platform::WriteProfileInt("PREVIEW", "extra", 5, p);
    });
    f.show();
    f.close();
    EXPECT_EQ(Ini("PREVIEW", "show"), 1);  // shown when the frame closed
    EXPECT_EQ(Ini("PREVIEW", "x"), 300);
    EXPECT_EQ(Ini("PREVIEW", "extra"), 5);
}

TEST_F(AppTest, TheToolbarAndMenusRunTheCommandTable) {
    CMainFrame& f = Frame();
    auto* bar = f.findChild<QToolBar*>("toolbar128");
    ASSERT_NE(bar, nullptr);
    std::vector<int> ids;
    for (QAction* a : bar->actions()) {
        if (a->isSeparator()) {
            // 0 stands for a separator in the list compared below.
            ids.push_back(0);
            continue;
        }
        for (int id : {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_EDIT_CUT, ID_EDIT_COPY,
                       ID_EDIT_PASTE, ID_HELP})
            if (f.Action(id) == a) ids.push_back(id);
    }
    // The match is by pointer: the button on the bar is the same QAction that f.Action() returns,
    // so its state is shared.
    EXPECT_EQ(ids, (std::vector<int>{ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, 0, ID_EDIT_CUT,
                                     ID_EDIT_COPY, ID_EDIT_PASTE, 0, ID_HELP}));
    // A command bound by someone else runs from its menu item.
    int runs = 0;
    Commands().Bind(ID_EDIT_DELETE, {[&] { ++runs; }});
    // The enabled state is refreshed here, after the binding, before the test looks at it.
    f.UpdateActions();
    ASSERT_NE(f.Action(ID_EDIT_DELETE), nullptr);
    EXPECT_TRUE(f.Action(ID_EDIT_DELETE)->isEnabled());
    f.Action(ID_EDIT_DELETE)->trigger();
    EXPECT_EQ(runs, 1);
    // Commands no one bound are offered grayed.
    EXPECT_FALSE(f.Action(ID_RIBBON_COUNT)->isEnabled());
    // The command table outlives this test and the bound lambda refers to the local "runs", so the
    // binding must be cleared before returning.
    Commands().Bind(ID_EDIT_DELETE, {});
}

TEST_F(AppTest, TheAboutBoxShowsTheVersion) {
    CAboutDlg about;
    auto* version = about.findChild<QLabel*>("version");
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->text(), QString("Version 1.026"));
}

TEST_F(AppTest, TheViewPlacesWithTheMouseAndShowsTheFrameInThePalette) {
    CMainFrame& f = Frame();
    f.show();
    CTessaroView& v = f.view();
    // Brings the frame up to date now, without waiting for a paint event, so that its format can
    // be read.
    v.PrepareNow();
    ASSERT_EQ(v.frame().format(), QImage::Format_Indexed8);
    // The scroll position turns a y in the widget into a y on the map.
    const int32_t scrollY = g_editMap.scrollY;
    g_placeKind = OBJ_ROTATING_WHEEL;
    QWidget* port = v.viewport();
    QTest::mousePress(port, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    // Built by hand so that the event reports the left button as held, which makes the move a
    // drag.
    QMouseEvent move(QEvent::MouseMove, QPointF(44, 28), QPointF(), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(port, &move);
    QTest::mouseRelease(port, Qt::LeftButton, Qt::NoModifier, QPoint(44, 28));
    // Map cells are 8 pixels wide. The object is looked for where the drag ended, in column 44 / 8
    // = 5, not in column 20 / 8 = 2 where the button went down.
    const EditObject* o = g_editMap.GetObject(44 / 8, (scrollY + 28) / 8);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->kind, OBJ_ROTATING_WHEEL);
    EXPECT_EQ(f.positionPane()->text(), QString("(%1,%2)").arg(44).arg(scrollY + 28));
    // Press, drag and release together make a single undo step.
    EXPECT_EQ(f.core().undo.ReturnNum(), 1);
}

TEST_F(AppTest, TheGameIsStartedWithAnArgumentListThatNoShellSees) {
    const fs::path script = folder_ / "fake-game";
    // The script writes its arguments one to a line into its working folder, which also shows that
    // the folder was passed on.
    std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$PWD/args.txt\"\n";
    fs::permissions(script, fs::perms::owner_all);
    QtEditorUi ui;
    int code = 0;
    // A shell would replace "$$" with a process id; the name must arrive as it is.
    ASSERT_TRUE(ui.StartProgram(script.string(), {"-t", "$$$test.stg"}, folder_.string(), code));
    const fs::path args = folder_ / "args.txt";
    // StartProgram returns without waiting for the script, so the file is polled for up to 200 x
    // 10 ms.
    for (int i = 0; i < 200 && !fs::exists(args); ++i) QTest::qWait(10);
    // The redirection creates the file before printf fills it, so seeing it does not yet mean that
    // it is complete.
    QTest::qWait(20);
    std::ifstream in(args);
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(all, "-t\n$$$test.stg\n");
    EXPECT_FALSE(ui.StartProgram((folder_ / "no-such-game").string(), {}, folder_.string(), code));
    // A failed start also hands back an error code other than 0.
    EXPECT_NE(code, 0);
}

TEST_F(AppTest, TheStartFolderIsTheOneWithTheData) {
    fs::create_directories(folder_ / "bin" / "run" / "system" / "palette");
    std::ofstream(folder_ / "bin" / "run" / "system" / "palette" / "default.act") << "x";
    const std::string elsewhere = (folder_ / "elsewhere").string();
    fs::create_directories(elsewhere);
    // The first folder has no palette file, so the "run" folder under the second one is taken.
    EXPECT_EQ(ChooseStartFolder(elsewhere, (folder_ / "bin").string()),
              (folder_ / "bin" / "run").string());
    fs::create_directories(folder_ / "elsewhere" / "system" / "palette");
    std::ofstream(folder_ / "elsewhere" / "system" / "palette" / "default.act") << "x";
    // With the palette in both places, the first folder wins.
    EXPECT_EQ(ChooseStartFolder(elsewhere, (folder_ / "bin").string()), elsewhere);
    // If neither has the data, the first folder comes back, even one that does not exist.
    EXPECT_EQ(ChooseStartFolder((folder_ / "none").string(), ""), (folder_ / "none").string());
}

TEST_F(AppTest, StartedOnTheDataSetOnlyFilesThatAreNotThereAreReported) {
    const char* run = std::getenv("ZK_RUN_DIR");
    // The test needs ZK_RUN_DIR to name the data set and fails without it.
    ASSERT_NE(run, nullptr);
    const std::string stage = std::string(run) + "/system/tessaro/skeleton_sea.stg";
    {
        CTessaroApp app;
        ASSERT_TRUE(app.InitInstance({QString::fromStdString(stage)}, run, "/nowhere", false));
        EXPECT_EQ(g_startFolder, run);
        // The stage named on the command line is open.
        EXPECT_EQ(app.frame()->core().files.documentPath(), stage);
        EXPECT_EQ(app.frame()->windowTitle(), QString::fromUtf8("skeleton_sea.stg - Tessaro2"));
        EXPECT_EQ(app.frame()->core().texts.name, "海");
        for (const std::string& box : boxes_.texts()) {
            const std::string suffix = "の読み込みに失敗";
            // A box with any other text fails the test. The part before the suffix is a path
            // relative to the data set, and that file must really be absent.
            ASSERT_TRUE(box.ends_with(suffix)) << box;
            const std::string file = box.substr(0, box.size() - suffix.size());
            EXPECT_FALSE(platform::FileExists(std::string(run) + "/" + file)) << file;
        }
        // The editor's own pictures are all there.
        for (const char* own : {"image/tessaro/batu01.img", "image/tessaro/mask.img",
                                "image/tessaro/preview_line.img", "image/st1_bg/trans_block.img",
                                "image/tessaro/s_torii.img", "image/miko/miko_tool_stand.img"})
            for (const std::string& box : boxes_.texts())
                EXPECT_EQ(box.find(own), std::string::npos) << box;
        app.frame()->view().PrepareNow();
        EXPECT_EQ(g_drawFailed, 0);
        app.ExitInstance();
    }
    fs::current_path(folder_);
    // The start moved g_startFolder to the data set, so it is put back to this test's folder.
    g_startFolder = folder_.string();
}

}  // namespace

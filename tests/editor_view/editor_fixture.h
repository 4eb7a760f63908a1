// A fresh editor for each test: the start folder a temporary folder of its
// own, the view core with a scripted user interface and a recording window,
// picture sizes of a fixed table, and every message box recorded.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editor/io/stg_error_log.h"
#include "editor/model/edit_images.h"
#include "editor/model/edit_map.h"
#include "editor/model/edit_object.h"
#include "editor/model/edit_object_factory.h"
#include "editor/model/edit_scene.h"
#include "editor/model/editor_state.h"
#include "editor/model/enemy_number_table.h"
#include "editor/model/selection.h"
#include "editor/model/view_state.h"
#include "editor/render/edit_pictures.h"
#include "editor/view/view_core.h"
#include "platform/base/message.h"
#include "world/objects/object_types.h"

namespace editor_test {

namespace fs = std::filesystem;

inline std::vector<uint8_t> ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // A file that is missing or cannot be opened gives an empty vector, not an error, so a test
    // that must tell the two apart has to check for the file itself.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const fs::path& file, std::span<const uint8_t> bytes) {
    // Opening for output replaces what the file held before. Binary mode keeps line ends as they
    // are given.
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

inline std::string ReadText(const fs::path& file) {
    auto b = ReadBytes(file);
    // The bytes are taken over unchanged, with no conversion between encodings.
    return {b.begin(), b.end()};
}

// Answers from a script (Ok, or Yes for three buttons, once it runs out),
// with every question and program start recorded.
class ScriptedUi : public EditorUi {
public:
    UiAnswer Ask(std::string_view text, UiButtons buttons, UiIcon icon, std::string_view) override {
        asked.emplace_back(text);
        // asked and icons grow together, so the same index in both belongs to one question.
        icons.push_back(icon);
        if (!answers.empty()) {
            UiAnswer a = answers.front();
            answers.pop_front();
            return a;
        }
        return buttons == UiButtons::YesNoCancel ? UiAnswer::Yes : UiAnswer::Ok;
    }
    std::optional<std::string> OpenFileName(const FileFilter&) override { return Next(openNames); }
    std::optional<std::string> SaveFileName(const FileFilter&) override { return Next(saveNames); }
    bool StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const std::string& folder, int& code) override {
        // The attempt is recorded whether or not it succeeds; startFails only decides the result
        // and the code handed back.
        started.push_back({program, arguments, folder});
        code = startFails ? 2 : 0;
        return !startFails;
    }

    struct Start {
        std::string program;
        std::vector<std::string> arguments;
        std::string folder;
    };
    std::deque<UiAnswer> answers;
    std::vector<std::string> asked;
    std::vector<UiIcon> icons;
    // An entry may itself be empty, which plays a cancelled file dialog in the middle of a script.
    // A script that has run out gives the same answer.
    std::deque<std::optional<std::string>> openNames;
    std::deque<std::optional<std::string>> saveNames;
    std::vector<Start> started;
    bool startFails = false;

private:
    static std::optional<std::string> Next(std::deque<std::optional<std::string>>& q) {
        if (q.empty()) return std::nullopt;
        auto v = q.front();
        q.pop_front();
        return v;
    }
};

// The window of the view, recording what the core asks of it.
class RecordingHost : public ViewHost {
public:
    void Repaint() override { ++repaints; }
    void RepaintPalette() override { ++paletteRepaints; }
    void SetCursor(ViewCursor c) override { cursor = c; }
    // Only a flag: no ticks come from here, so a test that needs one calls the view's OnDragTimer
    // itself.
    void StartDragTimer() override { timer = true; }
    void StopDragTimer() override { timer = false; }
    bool PreviewVisible() const override { return preview; }
    void SetPositionPane(std::string_view t) override { position = std::string(t); }
    void SetZPane(std::string_view t) override { zPane = std::string(t); }
    void SetScrollBars(int32_t mx, int32_t my, int32_t x, int32_t y) override {
        maxX = mx;
        maxY = my;
        barX = x;
        barY = y;
    }
    void ShowPopupMenu(const PopupMenuModel& m, int32_t x, int32_t y) override {
        popups.push_back(m);
        popupAt = {x, y};
    }
    std::optional<BulkPlacement> AskBulkPlacement(bool easy) override {
        bulkEasy.push_back(easy);
        // The same answer is given at each call and is not used up; an empty one stands for a
        // cancelled dialog.
        return bulk;
    }
    void Quit() override { ++quits; }

    int repaints = 0, paletteRepaints = 0, quits = 0;
    ViewCursor cursor = ViewCursor::Arrow;
    bool timer = false;
    bool preview = false;
    std::string position, zPane;
    // The start value of -1 tells scroll bars that were never set from ones set to 0.
    int32_t maxX = -1, maxY = -1, barX = -1, barY = -1;
    std::vector<PopupMenuModel> popups;
    EditPoint popupAt;
    std::optional<BulkPlacement> bulk;
    std::vector<bool> bulkEasy;
};

// Pictures of a fixed size: 32 x 32 for every type (the stone and ground
// corners 16 x 16, coins and ribbons as their sheets), so that joins,
// corners and placements have sizes to work with.
inline EditSize TestTypeSize(int32_t type) {
    // Both EditorTest and ToolsTest fill their size table from here, and tests calculate with the
    // results: the full column test, for one, needs a stone block 32 pixels high. A changed size
    // moves hit points, steps and limits there.
    if ((type >= 14 && type <= 17) || (type >= 125 && type <= 128)) return {16, 16};
    if (type == OBJ_SOIL_BLOCK || type == OBJ_ICE_BLOCK || type == OBJ_HARD_SOIL_BLOCK)
        return {256, 64};
    if (type == OBJ_N_COIN) return {64, 20};
    if (type == OBJ_ZOMBIE || type == OBJ_RED_ZOMBIE) return {29, 96};
    if (type == 24 || type == 25) return {};
    return {32, 32};
}

class EditorTest : public ::testing::Test {
protected:
    // The editor's state is global and the current directory belongs to the whole process, so
    // whatever an earlier test left is reset here first. The view comes last, because its profile
    // path lies in the new folder and it works on the state prepared above.
    void SetUp() override {
        static int counter = 0;
        folder_ = fs::temp_directory_path() /
                  ("zk-editor-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        // Saved before the change, as TearDown has to return to it.
        previous_ = fs::current_path();
        fs::current_path(folder_);
        g_startFolder = folder_.string();
        Hooks() = {};
        InstallStgErrorReport();
        g_modified = g_drawFailed = g_surfacesLost = 0;
        g_placeKind = -1;
        g_draggingObjects = 0;
        g_screenLineOn = 0;
        g_screenFrame = {};
        g_editPictures.Clear();
        InstallEditorImageLoading();
        g_editImageSizes.Reset();
        for (int32_t t = 0; t < kObjectTypeCount; ++t) g_editImageSizes.SetType(t, TestTypeSize(t));
        // These two special pictures are not part of the type table, so they get their sizes
        // separately, after the reset.
        g_editImageSizes.SetSpecial(EditSpecialImage::HiddenCross, {12, 12});
        g_editImageSizes.SetSpecial(EditSpecialImage::Digits, {80, 14});
        view = std::make_unique<ViewCore>(profile(), ui, host);
        view->SetClientSize(640, 480);
        // Drops whatever was reported while the view was being set up, so that a test can compare
        // the list of texts as a whole.
        boxes.clear();
    }
    // The map's objects are deleted while the view still exists, then the view goes. The process
    // leaves the folder before it is removed.
    void TearDown() override {
        g_editMap.DeleteAll();
        view.reset();
        Hooks() = {};
        fs::current_path(previous_);
        std::error_code ec;
        // With an error code the removal does not throw, so a folder that cannot be deleted does
        // not fail the test.
        fs::remove_all(folder_, ec);
    }

    std::string profile() const { return (folder_ / "Tessaro2.ini").string(); }
    std::string Path(const std::string& name) const { return (folder_ / name).string(); }
    // Empty when no log was written, since ReadText gives an empty text for a missing file.
    std::string Log() const { return ReadText(folder_ / "stg_error.txt"); }

    // A grid of w x h cells seen from its top-left corner.
    void SmallGrid(int32_t w, int32_t h) {
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(g_editMap.Resize(w, h));
        // The ranges follow the new grid size, so they are brought up to date before the view
        // scrolls.
        view->UpdateScrollRanges();
        view->ScrollTo(0, 0);
    }

    // A new object of `kind` at stage pixel (x, y), unsnapped, drawn once.
    EditObject* Put(int32_t kind, int32_t x, int32_t y, bool snap = false) {
        // The factory and PutObject count from the view's corner, so the scroll position is taken
        // off the stage pixels: at scroll (160, 160) stage (240, 240) becomes (80, 80).
        auto made = NewEditObject(kind, kind, x - g_editMap.scrollX, y - g_editMap.scrollY);
        // From here on the map owns the object; o stays usable only until the map deletes it.
        EditObject* o = g_editMap.Adopt(std::move(made));
        EXPECT_EQ(g_editMap.PutObject(x - g_editMap.scrollX, y - g_editMap.scrollY, o, snap), 1);
        g_editMap.UpdateViewPosition(*o);
        return o;
    }

    int ObjectCount() const {
        int n = 0;
        for (int32_t y = 0; y < g_editMap.GetHeight(); ++y)
            for (int32_t x = 0; x < g_editMap.GetWidth(); ++x)
                n += g_editMap.GetObject(x, y) != nullptr;
        return n;
    }

    platform::RecordingMessages boxes;
    ScriptedUi ui;
    RecordingHost host;
    // Declared after ui and host, which it is built with, so it is destroyed before them even if
    // TearDown has not released it.
    std::unique_ptr<ViewCore> view;
    fs::path folder_;
    fs::path previous_;
};

}  // namespace editor_test

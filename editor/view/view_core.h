// The editor's view without its window (`CTessaroView`): the options, the
// four header texts, the undo queue, the drawing of each frame, scrolling,
// the edge auto-scroll of a drag and the Z-range commands.  Mouse and key
// editing is the EditController, the file commands the FileCommands.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "editor/io/editor_ui.h"
#include "editor/io/stage_io.h"
#include "editor/model/edit_geometry.h"
#include "editor/model/editor_options.h"
#include "editor/model/stage_texts.h"
#include "editor/model/undo_queue.h"
#include "editor/view/edit_controller.h"
#include "editor/view/file_commands.h"
#include "editor/view/view_host.h"
#include "platform/video/surface.h"

// Scroll bar codes, as the bars report them.
enum class ScrollCode : uint8_t {
    LineBack,  // -8
    LineOn,    // +8
    PageBack,  // -320
    PageOn,    // +320
    Thumb,     // the given position (the drag of the thumb ended)
    Tracking,  // the given position while the thumb is dragged
    Start,     // 0
    End,       // the range's maximum
};
// The new position of a bar (kept to 0 .. max).
int32_t ScrolledPosition(ScrollCode code, int32_t position, int32_t thumb, int32_t max);

// The edge auto-scroll of one timer tick for a mouse coordinate in a client
// area of `size` pixels: -16 within 20 pixels of the start, -8 within 40,
// +8 and +16 at the end.
int32_t EdgeScrollStep(int32_t coordinate, int32_t size);

class ViewCore {
public:
    // Reads the options of `profile` ("Tessaro2.ini"), resets both drawing
    // holders and the grid.
    ViewCore(std::string profile, EditorUi& ui, ViewHost& host);
    ~ViewCore();
    ViewCore(const ViewCore&) = delete;
    ViewCore& operator=(const ViewCore&) = delete;

    // One frame of the main view into back buffer 1 (the per-frame
    // preparation first: lists, joins, numbers, snapping).  Null when
    // nothing is to be shown (after a fatal drawing error).
    platform::Surface* PrepareFrame();

    // The client area changed (the scroll ranges follow).
    void SetClientSize(int32_t width, int32_t height);
    // Scroll bars: bar 0 horizontal, 1 vertical.
    void Scroll(int bar, ScrollCode code, int32_t thumb = 0);
    void ScrollTo(int32_t x, int32_t y);
    // Horizontal 0 .. stage width x 8 - client width, vertical 0 .. map
    // height x 8 - client height, each at least 0.
    int32_t MaxScrollX() const;
    int32_t MaxScrollY() const;
    void UpdateScrollRanges();
    // Timer 1 while objects are dragged: scrolls when the mouse is near an edge.
    void OnDragTimer();

    // The Z-range commands of both drawing holders (32804, 32806, 32805, 32808).
    void OnZShowAll();
    void OnZHideFront();
    void OnZHideBack();
    void OnZHideBoth();
    // 32778: the screen lines on or off.
    void OnScreenLine();

    const std::string& profile() const { return profile_; }
    EditorUi& ui() { return ui_; }
    ViewHost& host() { return host_; }
    int32_t ClientWidth() const { return clientWidth_; }
    int32_t ClientHeight() const { return clientHeight_; }
    // The Z pane's text ("Z範囲:[%3d,%3d]", or unpadded after showing all).
    static std::string ZPaneText(int32_t min, int32_t max, bool padded);

    EditorOptions options;
    StageTexts texts;
    UndoQueue undo;
    StageIo io;
    // The number of objects on the clipboard (the editing commands keep it).
    std::function<int()> clipboardCount;
    EditController controller;
    FileCommands files;
    uint32_t tipUpdate = 0;

private:
    void FirstDraw();
    bool FatalStop();
    int DrawFrame(platform::Surface& target);

    std::string profile_;
    EditorUi& ui_;
    ViewHost& host_;
    int32_t clientWidth_ = 1;
    int32_t clientHeight_ = 1;
    bool firstDraw_ = true;
    bool askSaveOnFailure_ = true;
};

// The one view (null while none is made).
extern ViewCore* g_viewCore;

/*
 * Keeps the scroll position, Z range and client size of the editor's view and draws the main
 * scene, with the selection above it, into back buffer 1. Commands and scroll calls change shared
 * globals such as `g_editMap` and the two scenes and then ask the host for a repaint; the drawing
 * itself waits for PrepareFrame. Scroll changes go through ScrollTo, which clamps them and tells
 * the bars, so a new client size also ends there by way of UpdateScrollRanges. While
 * `g_drawFailed` is set, PrepareFrame gives null, and the user is asked once whether to save
 * before the program quits.
 */
#include "editor/view/view_core.h"

#include <algorithm>
#include <cstdio>

#include "editor/model/draw_lists.h"
#include "editor/model/edit_map.h"
#include "editor/model/edit_object.h"
#include "editor/model/edit_scene.h"
#include "editor/model/editor_state.h"
#include "editor/model/enemy_number_table.h"
#include "editor/model/move_pat_session.h"
#include "editor/model/selection.h"
#include "editor/model/view_state.h"
#include "editor/render/edit_pictures.h"
#include "editor/render/edit_render.h"

ViewCore* g_viewCore = nullptr;

namespace {

std::string PositionText(int64_t x, int64_t y) {
    return "(" + std::to_string(x) + "," + std::to_string(y) + ")";
}

// Tries each lost surface even after one has failed, since `&=` does not short-circuit. The result
// is true only when all reloads worked.
bool RestoreSurfaces() {
    bool ok = RestoreEditPictures();
    for (EditScene* scene : {&g_mainScene, &g_previewScene})
        for (BgLayer& layer : scene->layers)
            if (layer.surface && layer.surface->IsLost()) ok &= layer.Reload() != 0;
    return ok;
}

}  // namespace

// Works in 64 bits, so a step near the int32 limits cannot wrap before the clamp. From position
// 100, PageBack gives -220, which is clamped to 0. A negative `max` is raised to 0 because
// std::clamp needs its lower bound not above the upper one.
int32_t ScrolledPosition(ScrollCode code, int32_t position, int32_t thumb, int32_t max) {
    int64_t p = position;
    switch (code) {
        case ScrollCode::LineBack:
            p -= 8;
            break;
        case ScrollCode::LineOn:
            p += 8;
            break;
        case ScrollCode::PageBack:
            p -= 320;
            break;
        case ScrollCode::PageOn:
            p += 320;
            break;
        case ScrollCode::Thumb:
        case ScrollCode::Tracking:
            p = thumb;
            break;
        case ScrollCode::Start:
            p = 0;
            break;
        case ScrollCode::End:
            p = max;
            break;
    }
    return static_cast<int32_t>(std::clamp<int64_t>(p, 0, std::max(max, 0)));
}

// The start edge is tested first and wins in a small area: with size 30, coordinate 15 gives -16
// although it is also near the end. With size 640, 600 gives 0, 601 to 620 give 8, and 621 upwards
// gives 16.
int32_t EdgeScrollStep(int32_t c, int32_t size) {
    if (c < 20) return -16;
    if (c < 40) return -8;
    if (c > size - 20) return 16;
    if (c > size - 40) return 8;
    return 0;
}

// Members are built in their declared order, not in the order of this list. `undo` therefore reads
// `profile` before it is moved into `profile_`, and `io` gets references to texts, undo and
// options that already exist. `controller` and `files` receive this object before `ui_` and
// `host_` are bound, so their constructors must not use either.
ViewCore::ViewCore(std::string profile, EditorUi& ui, ViewHost& host)
    : undo(ReadUndoTimes(profile)),
      io(texts, undo, options, ui),
      controller(*this),
      files(*this),
      profile_(std::move(profile)),
      ui_(ui),
      host_(host) {
    // The options are loaded before the scenes take their Z flags from them.
    options.Load(profile_);
    g_mainScene.Reset();
    g_previewScene.Reset();
    g_editMap.Init(&g_mainScene);
    g_previewScene.zFilterOn = options.isZRangePreviewOn;
    g_mainScene.drawOutside = options.isZRangeoutDraw;
    g_previewScene.drawOutside = options.isZRangeoutDraw;
    io.stageSized = [this] { UpdateScrollRanges(); };
    io.beforeReset = [] { g_movePat.EndForReset(); };
    g_viewCore = this;
}

ViewCore::~ViewCore() {
    // If another view has since taken over the pointer, it stays with that one.
    if (g_viewCore == this) g_viewCore = nullptr;
}

std::string ViewCore::ZPaneText(int32_t min, int32_t max, bool padded) {
    // Two numbers of up to 11 characters fit with the label, and snprintf would cut the text
    // rather than overrun.
    char text[64];
    std::snprintf(text, sizeof text, padded ? "Z範囲:[%3d,%3d]" : "Z範囲:[%d,%d]", min, max);
    return text;
}

bool ViewCore::FatalStop() {
    if (!g_drawFailed) return false;
    if (askSaveOnFailure_) {
        // Cleared before the question opens, so a frame prepared while the box is up does not ask
        // again. Quit follows whatever the answer is.
        askSaveOnFailure_ = false;
        if (ui_.Ask(
                "致命的なエラーが発生しました。\nアプリケーションを終了します。\n保存しますか？",
                UiButtons::OkCancel) == UiAnswer::Ok)
            files.OnFileSave();
        host_.Quit();
    }
    return true;
}

void ViewCore::FirstDraw() {
    firstDraw_ = false;
    g_placeKind = -1;
    host_.SetPositionPane("(0,0)");
    host_.SetZPane(ZPaneText(0, 255, true));
    // The view starts at the bottom of the map.
    UpdateScrollRanges();
    // The bottom depends on the client height, so this waits for the first frame. A map 300 cells
    // high in a client area of 480 pixels starts at 300 x 8 - 480 = 1920.
    ScrollTo(g_editMap.scrollX, MaxScrollY());
}

platform::Surface* ViewCore::PrepareFrame() {
    if (FatalStop()) return nullptr;
    // The flag stays set when a reload fails, so the next frame tries again.
    if (g_surfacesLost && RestoreSurfaces()) g_surfacesLost = 0;
    if (firstDraw_) FirstDraw();
    // The pane shows map pixels: mouse x 100 with the view scrolled by 640 reads 740. FirstDraw
    // has to come earlier, as it moves the scroll position and writes "(0,0)" to the same pane.
    // The sum is made in 64 bits to avoid overflow.
    host_.SetPositionPane(PositionText(int64_t{controller.mousePoint.x} + g_editMap.scrollX,
                                       int64_t{controller.mousePoint.y} + g_editMap.scrollY));
    g_editMap.clientRect = {0, 0, clientWidth_, clientHeight_};

    BuildMainDrawList();
    g_enemyNumberTable.Renumber();

    platform::Surface& target = BackBuffer1(clientWidth_, clientHeight_);
    DrawFrame(target);
    // Scroll sets this flag and one frame uses it up, so several scroll steps between two frames
    // cost one refresh.
    if (tipUpdate) {
        host_.RefreshToolTip();
        tipUpdate = 0;
    }
    if (host_.PreviewVisible()) host_.RepaintPreview();
    host_.RefreshMovePatInfo();
    // The failure flag is read again after drawing, so a failure raised during this frame already
    // gives null.
    return g_drawFailed ? nullptr : &target;
}

// Draws from back to front: scene, selected objects, their frames, then the tracks. The first
// failure returns 0 and leaves the rest undrawn.
int ViewCore::DrawFrame(platform::Surface& target) {
    SurfaceCanvas canvas(target, g_editMap.clientRect);
    if (!DrawMainScene(g_mainScene, canvas, g_screenLineOn != 0, host_.PreviewVisible())) return 0;

    // The selection above the front layers; dragged objects snapped to
    // their cells and joined where they would land.
    for (EditObject* o : g_selection.Objects()) {
        if (!o) continue;
        if (g_draggingObjects) {
            g_editMap.SnapToCell(*o);
            // The rectangle is recomputed after the snap so that it matches the position drawn.
            o->UpdateRect();
        }
        if (!o->Draw(canvas)) return 0;
    }
    auto selected = g_selection.Objects();
    // Counts down so that the frame of object 0 is drawn last, on top. The signed index lets an
    // empty selection start at -1 and skip the loop.
    for (int i = static_cast<int>(selected.size()) - 1; i >= 0; --i)
        if (selected[i] && !DrawSelectionFrame(canvas, *selected[i], i)) return 0;

    // The track being recorded, from the first selected object's position.
    if (g_movePat.Recording() && g_movePat.Object()) {
        const EditObject* first = g_selection.First();
        if (!DrawRecordedPath(canvas, g_movePat.Object()->pathPoints, g_editMap.scrollX,
                              g_editMap.scrollY, first ? first->viewX : 0,
                              first ? first->viewY : 0, options.movepatSolid != 0))
            return 0;
    }
    // The track "軌道を表示" asked for, once, from its object's position.
    if (const auto& shown = g_movePat.ShownTrack(); !shown.empty()) {
        // Track points are in map pixels, so the scroll position is taken off: a first point at x
        // 500 with scroll 420 starts at 80 in the view.
        const int ok = DrawRecordedPath(canvas, shown, g_editMap.scrollX, g_editMap.scrollY,
                                        shown[0].x - g_editMap.scrollX,
                                        shown[0].y - g_editMap.scrollY, options.movepatSolid != 0);
        // Cleared before the result is checked, so a failed draw uses up the request too. `shown`
        // may refer to the cleared list and must not be read after this.
        g_movePat.ClearShownTrack();
        if (!ok) return 0;
    }
    return 1;
}

void ViewCore::SetClientSize(int32_t width, int32_t height) {
    // At least one pixel, so an empty window still gives a valid client area.
    clientWidth_ = std::max(width, 1);
    clientHeight_ = std::max(height, 1);
    g_editMap.clientRect = {0, 0, clientWidth_, clientHeight_};
    UpdateScrollRanges();
    host_.Repaint();
}

// A cell is 8 pixels: 100 cells in 640 pixels leave 160 to scroll, while 50 cells fit and give 0.
// The product is 64-bit so that a large width cannot overflow.
int32_t ViewCore::MaxScrollX() const {
    return static_cast<int32_t>(
        std::max<int64_t>(0, int64_t{g_editMap.stageWidth} * 8 - clientWidth_));
}

int32_t ViewCore::MaxScrollY() const {
    return static_cast<int32_t>(
        std::max<int64_t>(0, int64_t{g_editMap.GetHeight()} * 8 - clientHeight_));
}

void ViewCore::UpdateScrollRanges() {
    // Scrolling to the present position clamps it to the new ranges and updates the bars.
    ScrollTo(g_editMap.scrollX, g_editMap.scrollY);
}

void ViewCore::ScrollTo(int32_t x, int32_t y) {
    g_editMap.scrollX = std::clamp(x, 0, MaxScrollX());
    g_editMap.scrollY = std::clamp(y, 0, MaxScrollY());
    host_.SetScrollBars(MaxScrollX(), MaxScrollY(), g_editMap.scrollX, g_editMap.scrollY);
    host_.Repaint();
}

void ViewCore::Scroll(int bar, ScrollCode code, int32_t thumb) {
    const bool horizontal = bar == 0;
    const int32_t position = horizontal ? g_editMap.scrollX : g_editMap.scrollY;
    const int32_t max = horizontal ? MaxScrollX() : MaxScrollY();
    // Steps and tracking ask for a tip refresh, the end of a thumb drag cancels a pending one, and
    // Start and End leave the flag alone.
    if (code == ScrollCode::Thumb)
        tipUpdate = 0;
    else if (code != ScrollCode::Start && code != ScrollCode::End)
        tipUpdate = 1;
    const int32_t to = ScrolledPosition(code, position, thumb, max);
    if (horizontal)
        ScrollTo(to, g_editMap.scrollY);
    else
        ScrollTo(g_editMap.scrollX, to);
}

void ViewCore::OnDragTimer() {
    if (!g_draggingObjects) return;
    const EditPoint m = controller.mousePoint;
    // A mouse outside the client area does not scroll, however near the edge it is.
    if (m.x < 0 || m.y < 0 || m.x >= clientWidth_ || m.y >= clientHeight_) return;
    const int32_t dx = EdgeScrollStep(m.x, clientWidth_);
    const int32_t dy = EdgeScrollStep(m.y, clientHeight_);
    // Away from the edges no repaint is asked for, which would otherwise happen at each tick.
    if (dx == 0 && dy == 0) return;
    ScrollTo(g_editMap.scrollX + dx, g_editMap.scrollY + dy);
}

void ViewCore::OnZShowAll() {
    for (EditScene* scene : {&g_mainScene, &g_previewScene}) {
        scene->SetZMax(255);
        scene->SetZMin(0);
    }
    host_.SetZPane(ZPaneText(0, 255, false));
    host_.Repaint();
}

namespace {

// The Z of the first selected object into both drawing holders.
bool ApplyFirstZ(bool setMin, bool setMax) {
    // With nothing selected both ranges stay as they are, and false tells the commands to skip the
    // pane and the repaint.
    const EditObject* first = g_selection.First();
    if (!first) return false;
    for (EditScene* scene : {&g_mainScene, &g_previewScene}) {
        if (setMax) scene->SetZMax(first->z);
        if (setMin) scene->SetZMin(first->z);
    }
    return true;
}

}  // namespace

// The first selected object's Z becomes the upper limit. The pane text is read back from the main
// scene, so it shows the limits really in force.
void ViewCore::OnZHideFront() {
    if (!ApplyFirstZ(false, true)) return;
    host_.SetZPane(ZPaneText(g_mainScene.zMin, g_mainScene.zMax, true));
    host_.Repaint();
}

void ViewCore::OnZHideBack() {
    if (!ApplyFirstZ(true, false)) return;
    host_.SetZPane(ZPaneText(g_mainScene.zMin, g_mainScene.zMax, true));
    host_.Repaint();
}

void ViewCore::OnZHideBoth() {
    if (!ApplyFirstZ(true, true)) return;
    host_.SetZPane(ZPaneText(g_mainScene.zMin, g_mainScene.zMax, true));
    host_.Repaint();
}

void ViewCore::OnScreenLine() {
    g_screenLineOn = g_screenLineOn ? 0 : 1;
    host_.Repaint();
}

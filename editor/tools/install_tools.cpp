// The dialogs and tool windows plugged into the main window: the five tool
// windows in their slots, and the commands of the edit, view and settings
// menus, the popup menus and the recent files bound in the command table.
#include <memory>

#include <QStatusBar>

#include "editor/app/editor_extensions.h"
#include "editor/app/main_frame.h"
#include "editor/dialogs/bulk_place_dlg.h"
#include "editor/dialogs/general_setting_dlg.h"
#include "editor/dialogs/message_box.h"
#include "editor/dialogs/move_pat_replace_dlg.h"
#include "editor/dialogs/new_stage_dlg.h"
#include "editor/dialogs/object_setting.h"
#include "editor/dialogs/undo_times_dlg.h"
#include "editor/model/edit_images.h"
#include "editor/model/edit_scene.h"
#include "editor/model/move_pat_session.h"
#include "editor/model/object_clipboard.h"
#include "editor/model/recent_files.h"
#include "editor/model/selection.h"
#include "editor/model/view_state.h"
#include "editor/tools/drop_window.h"
#include "editor/tools/editor_pictures_qt.h"
#include "editor/tools/move_pat_tool_wnd.h"
#include "editor/tools/obj_tool_wnd.h"
#include "editor/tools/preview_render.h"
#include "editor/tools/preview_wnd.h"
#include "editor/tools/stage_setting_command.h"
#include "editor/view/commands.h"
#include "editor/view/qt_messages.h"

namespace {

// What lives as long as the program: the clipboard and the recent files.
struct ToolState {
    // Handlers keep references to this member and to the recent files, so the state object must
    // stay at one address.
    ObjectClipboard clipboard;
    RecentFiles recent;
    int lastLayer = 0;       // the background page opens on it
    // Kept so that UnbindAll can find the ids without a second list.
    std::vector<int> bound;  // the commands bound here
};

// Created on first use and then reused; a reset assigns into the same object, so references to its
// members stay valid.
ToolState& State() {
    static ToolState state;
    return state;
}

// Binds a command of the dialogs and tool windows; when the frame goes, its
// commands go with it (the table outlives every frame).
void Bind(int id, CommandHandler handler) {
    Commands().Bind(id, std::move(handler));
    State().bound.push_back(id);
}

// Each id gets an empty action and a test that answers false. The old handlers hold references
// into the frame and its view, so leaving them in the table would let a command reach destroyed
// objects.
void UnbindAll() {
    for (int id : State().bound) Commands().Bind(id, {{}, [] { return false; }});
    State().bound.clear();
}

QString Text(const char* s) {
    return QString::fromUtf8(s);
}

// Sends every entry's text, empty places included, so the menu is rewritten as a whole after each
// change.
void ShowRecentFiles(CMainFrame& frame) {
    std::vector<QString> texts;
    for (int i = 0; i < RecentFiles::kCount; ++i)
        texts.push_back(QString::fromStdString(State().recent.MenuText(i)));
    frame.SetRecentFileTexts(texts);
}

// Connects the windows with the view and the global state, then gives each its slot. The view
// reaches the windows through its callbacks, and the windows reach the view through the functions
// set here.
void InstallWindows(CMainFrame& frame, CObjToolWnd* palette, CPreviewWnd* preview,
                    CMovePatToolWnd* movement) {
    ViewCore& core = frame.core();
    CTessaroView& view = frame.view();
    const std::string& profile = frame.profile();

    // A click in the palette sets the global kind; the opposite way goes through SetPlaceKind,
    // which emits nothing, so the two cannot call each other in a loop.
    QObject::connect(palette, &CObjToolWnd::placeKindChosen,
                     [](int32_t kind) { g_placeKind = kind; });
    palette->SetPlaceKind(g_placeKind);
    view.repaintPalette = [palette] { palette->SetPlaceKind(g_placeKind); };

    preview->SetRenderer(RenderPreview);
    // Drawn when the view asks, with the boxes of a failure shown afterwards.
    view.repaintPreview = [preview] {
        // Must be declared before the refresh, so that it is still alive while the drawing runs
        // and ends after it.
        DeferredMessages later;
        preview->Refresh();
    };
    // Returns the frame's value at the moment of the call, so the preview needs no notice when the
    // view scrolls.
    preview->SetFrameSource([] { return g_screenFrame; });
    preview->SetFrameReset([&view] {
        g_screenFrame = {0, 0};
        view.Repaint();
    });
    preview->SetFigureOnTop(core.options.isMikoAlwaysTop != 0);
    EditSize figure = g_editImageSizes.Special(EditSpecialImage::PlayerMarker);
    // An image without a size leaves the preview's own figure size in place.
    if (figure.width > 0 && figure.height > 0)
        preview->SetFigureSize({figure.width, figure.height});

    movement->SetStatusSink(
        [&frame](const QString& text) { frame.statusBar()->showMessage(text); });
    movement->SetRedraw([&view] { view.Repaint(); });
    view.refreshMovePatInfo = [movement] { movement->UpdateMovePatInfo(); };

    // The order must match the values of ToolSlot, because the loop below turns the array index
    // into the slot.
    ToolWindow* windows[kToolSlotCount] = {palette, preview, movement, new CStageSetWnd(&frame),
                                           new CMovePatExchangeWnd(&frame)};
    for (int slot = 0; slot < kToolSlotCount; ++slot) {
        ToolWindow* w = windows[slot];
        // Done before the visibility signal is connected, so restoring a window does not yet
        // update the frame or repaint the view.
        w->LoadPlacement(profile);
        std::function<void(const std::string&)> extra;
        // The palette alone has something to save beyond its placement; the other windows pass an
        // empty function.
        if (w == palette) extra = [palette](const std::string& p) { palette->SaveCategory(p); };
        frame.SetToolWindow(static_cast<ToolSlot>(slot), w, std::move(extra));
        // Showing or hiding a window by any route refreshes the menu's check marks, and the frame
        // as context ends the connection when it is destroyed.
        QObject::connect(w, &ToolWindow::visibilityChanged, &frame, [&frame, &view](bool) {
            frame.UpdateActions();
            view.Repaint();
        });
    }
}

// Binds the commands that change the stage or the selection. Each action ends with a repaint, and
// each comes with a test of whether it may run now. The tests build on one another: selected and
// pasteable both include idle.
void BindEditing(CMainFrame& frame) {
    ViewCore& core = frame.core();
    CTessaroView& view = frame.view();
    // Nothing edits the stage while the mouse is moving objects about.
    auto idle = [&core] { return !core.controller.Busy(); };
    // Captures idle by value, since these local functions are gone once binding is over while the
    // command table keeps its copies.
    auto selected = [idle] { return idle() && !g_selection.Empty(); };
    auto pasteable = [idle] { return idle() && !State().clipboard.Empty(); };
    auto done = [&view] { view.Repaint(); };
    ObjectClipboard& clip = State().clipboard;
    core.clipboardCount = [&clip] { return clip.Count(); };

    // The same action is bound under three ids, one each for the edit menu, the popup and the
    // stage, so they cannot drift apart.
    for (int id : {ID_EDIT_COPY, ID_POPUP_COPY, ID_STAGE_COPY})
        Bind(id, {[&clip, done] {
                      clip.Copy();
                      done();
                  },
                  selected});
    for (int id : {ID_EDIT_CUT, ID_POPUP_CUT, ID_STAGE_CUT})
        Bind(id, {[&clip, &core, done] {
                      clip.Cut(core.undo);
                      done();
                  },
                  selected});
    Bind(ID_EDIT_PASTE, {[&clip, &core, done] {
                             clip.Paste(core.undo);
                             done();
                         },
                         pasteable});
    // These paste at the popup point, which is read when the command runs and not when it is
    // bound; the edit menu's paste passes no point.
    for (int id : {ID_POPUP_PASTE, ID_STAGE_PASTE})
        Bind(id, {[&clip, &core, done] {
                      clip.Paste(core.undo, core.controller.popupPoint);
                      done();
                  },
                  pasteable});
    Bind(ID_EDIT_DELETE, {[&core, done] {
                              DeleteSelection(core.undo);
                              done();
                          },
                          selected});
    Bind(ID_EDIT_SELECT_ALL, {[done] {
                                  SelectAll();
                                  done();
                              },
                              idle});
    Bind(ID_EDIT_INVERT, {[done] {
                              InvertSelection();
                              done();
                          },
                          idle});
    Bind(ID_EDIT_UNDO, {[&core, done] {
                            UndoCommand(core.undo);
                            done();
                        },
                        [&core, idle] { return idle() && core.undo.ReturnNum() > 0; }});
    Bind(ID_EDIT_REDO, {[&core, done] {
                            RedoCommand(core.undo);
                            done();
                        },
                        [&core, idle] { return idle() && core.undo.ReplayNum() > 0; }});

    Bind(ID_OBJECT_SETTINGS, {[&frame, &core, done] {
                                  // Repaints only when the dialog reports a change, so cancelling
                                  // costs nothing.
                                  if (RunObjectSetting(&frame, core.undo)) done();
                              },
                              selected});
    Bind(ID_MOVEMENT_FILE, {[&frame, &core, done] {
                                if (RunMovePatFileSetting(&frame, core.undo)) done();
                            },
                            [selected] {
                                // The count is tested before First() is used, so the movable test
                                // looks at the one selected object.
                                return selected() && g_selection.Count() == 1 &&
                                       g_selection.First()->movable;
                            }});
    // The last layer is passed from the shared state, so it carries over from one opening of the
    // sheet to the next.
    Bind(ID_STAGE_SETTINGS, {[&frame] { RunStageSettings(frame, State().lastLayer); }, idle});
    Bind(ID_TRACK_BULKPLACE, {[&core, done] {
                                  g_movePat.OnTrackBulkPlace(core.undo);
                                  done();
                              },
                              [idle] { return idle() && MovePatSession::CanTrackBulkPlace(); }});

    // Lets the view ask for a bulk placement without knowing the dialog. Cancelling gives no
    // value, and the counts are converted to the view's 32-bit fields.
    view.bulkPlacementDialog = [&frame](bool easy) -> std::optional<BulkPlacement> {
        auto v = AskBulkPlace(&frame, easy);
        if (!v) return std::nullopt;
        return BulkPlacement{static_cast<int32_t>(v->columns), static_cast<int32_t>(v->rows),
                             v->spaceX, v->spaceY};
    };
    core.files.chooseNewStage = [&frame]() -> std::optional<int> {
        // Cancelling returns no value rather than this -1, so the caller can tell a refusal from a
        // number.
        int line = -1;
        CNewStageDlg dialog(line, &frame);
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        return line;
    };
}

// Binds the commands for showing windows, for the settings and for the recent files. The tool
// windows must already be in their slots, because they are fetched from the frame here.
void BindViewAndSettings(CMainFrame& frame, CPreviewWnd* preview) {
    ViewCore& core = frame.core();
    CTessaroView& view = frame.view();
    const std::pair<int, ToolSlot> toggles[] = {{ID_VIEW_OBJECT_TOOL, ToolSlot::ObjectTool},
                                                {ID_VIEW_PREVIEW, ToolSlot::Preview},
                                                {ID_VIEW_MOVEMENT_TOOL, ToolSlot::MovementTool},
                                                {ID_VIEW_STAGE_SET, ToolSlot::StageSet}};
    for (auto [id, slot] : toggles) {
        auto* window = static_cast<ToolWindow*>(frame.ToolWindow(slot));
        // The third function supplies the check mark and asks the window itself, so it stays right
        // when the window is closed by other means.
        Bind(id, {[window] { window->Toggle(); }, {}, [window] { return window->isVisible(); }});
    }

    Bind(ID_UNDO_TIMES, {[&frame] { CUndoTimesDlg(frame.profile(), &frame).exec(); }});
    Bind(ID_GENERAL_SETTINGS, {[&frame, &core, &view, preview] {
             CGeneralSettingDlg dialog(core.options, &frame);
             // Leaving here on cancel keeps the profile and both scenes as they were.
             if (dialog.exec() != QDialog::Accepted) return;
             core.options.Save(frame.profile());
             // The scenes and the preview hold their own copies of these options, so each accepted
             // change has to be passed on before the repaint. An option left out here would be
             // saved but not shown.
             g_mainScene.drawOutside = core.options.isZRangeoutDraw;
             g_previewScene.drawOutside = core.options.isZRangeoutDraw;
             g_previewScene.zFilterOn = core.options.isZRangePreviewOn;
             preview->SetFigureOnTop(core.options.isMikoAlwaysTop != 0);
             view.Repaint();
         }});
    Bind(ID_RIBBON_COUNT, {[&frame] {
             tessaro::ShowMessage(&frame, Text("リボンの数は%1です").arg(CountRibbons()),
                                  Text("リボンの数"));
         }});
    Bind(ID_MOVEMENT_NAME_REPLACE, {[&frame, &view] {
                                        CMovePatReplaceDlg dialog(&frame);
                                        dialog.exec();
                                        // Repaints however the dialog was closed; its result is
                                        // not looked at.
                                        view.Repaint();
                                    },
                                    [&core] { return !core.controller.Busy(); }});

    RecentFiles& recent = State().recent;
    recent.Load(frame.profile());
    // Adds the path, saves the list at once and rewrites the menu, so the profile and the menu
    // agree after each call. The same start folder is given here and when a full path is read
    // back.
    core.files.recentFile = [&frame, &recent](const std::string& path) {
        recent.Add(path, g_startFolder);
        recent.Save(frame.profile());
        ShowRecentFiles(frame);
    };
    for (int i = 0; i < RecentFiles::kCount; ++i) {
        // The ids must be consecutive: entry 3 answers to ID_FILE_RECENT_FIRST + 3. The index is
        // captured by value, since the loop variable is gone when the command runs.
        Bind(ID_FILE_RECENT_FIRST + i,
             {[&core, &recent, i] {
                  if (g_movePat.RefuseWhileRecording())
                      core.files.OpenStageByName(recent.FullPath(i, g_startFolder));
              },
              [&core, &recent, i] { return !core.controller.Busy() && recent.Holds(i); }});
    }
    // Shows the list just loaded, before any file has been opened.
    ShowRecentFiles(frame);
}

}  // namespace

// Plugs the tools into a new frame; the order of the steps matters. Pictures come before the
// windows, windows before the commands that toggle them, and the actions are updated once
// everything is bound.
void InstallEditorTools(CMainFrame& frame) {
    // The clipboard and the rest live as long as the view.
    State() = ToolState{};
    // Must precede the palette window, whose constructor already draws its button icons from the
    // installed picture source and background.
    InstallDialogPictures();
    // The signal comes when the frame is mostly destroyed, so the handler uses just the command
    // table and the shared state.
    QObject::connect(&frame, &QObject::destroyed, [] { UnbindAll(); });
    // The frame is passed as owner to every tool window, and none is deleted here.
    auto* palette = new CObjToolWnd(&frame);
    auto* preview = new CPreviewWnd(&frame);
    auto* movement = new CMovePatToolWnd(&frame);
    InstallWindows(frame, palette, preview, movement);
    BindEditing(frame);
    BindViewAndSettings(frame, preview);
    frame.UpdateActions();
}

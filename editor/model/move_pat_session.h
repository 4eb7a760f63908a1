// The movement tracks of the editor: recording a track with the mouse into
// the first selected object's movement file, continuing a recording,
// previewing a track on its object, showing it, and placing track pieces
// along it.  One process-wide instance, `g_movePat`; the commands are those
// the movement tool window's buttons send.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "editor/model/edit_map.h"
#include "editor/model/move_pat_recorder.h"
#include "editor/model/move_pat_values.h"

class EditObject;
class UndoQueue;

// What the commands need of the user interface.
class MovePatUi {
public:
    virtual ~MovePatUi() = default;
    // A caption-less box with an OK button.
    virtual void Message(std::string_view text) = 0;
    // The dialogs; false when cancelled.
    virtual bool AskSpeed(MovePatSpeedValues& values) = 0;
    virtual bool AskChange(MovePatChangeValues& values) = 0;
    virtual bool AskTrackInterval(TrackIntervalValues& values) = 0;
    // The movement window's caption shows a recording being made.
    virtual void SetSaving(bool saving) = 0;
    // The first pane of the status bar ("" gives it back).
    virtual void SetStatus(std::string_view text) = 0;
    // The preview's current point, shown in the movement window.
    virtual void SetCurrentFrame(int32_t frame) = 0;
    virtual void Redraw() = 0;
};

// Texts of the commands.
inline constexpr char kNoMovePatName[] = "ファイル名が指定されていないか、\n間違っています";
inline constexpr char kPressSaveAgain[] =
    "保存を終了するには\n保存ボタン（●）をもう一度押してください。";
inline constexpr char kRecordingRefusal[] = "動き設定中はこのコマンドは使えません。";
inline constexpr char kRecordingStatus[] =
    "Shiftキーを押しながらだと水平/垂直のみ描写、右クリックで速度/加速度途中変更";

class MovePatSession {
public:
    void SetUi(MovePatUi* ui) { ui_ = ui; }

    // 1085: starts a recording on the first selected movable object, or
    // ends the one running and writes its file.
    void OnRecord();
    // 1080: records on from the end of the object's track.
    void OnContinue();
    // 1082: reads the object's track and plays it on the object.
    void OnPlay();
    // 1083: pauses a running preview, or lets a paused one run on.
    void OnPause();
    // 1084: ends the preview.
    void OnStop();
    // 1096: the first selected object's track, to be drawn from its position.
    void OnShow();
    // Track pieces along the selected moving log's track, as one undo step.
    void OnTrackBulkPlace(UndoQueue& undo);
    // Exactly one object is selected and it is a moving log of either kind.
    static bool CanTrackBulkPlace();

    // A mouse position in view pixels while recording with the button down.
    void RecordPoint(int32_t viewX, int32_t viewY, bool axisOnly);
    // The speed change of a right click during a recording, with its pause.
    void ChangeSpeed();

    // One step of the preview (every 17 ms while it runs).
    void StepPreview();

    // A command that would disturb the recording answers with the refusal;
    // true when it may go on.
    bool RefuseWhileRecording();
    // The stage is about to be emptied or replaced: a recording ends
    // unwritten, the preview stops.
    void EndForReset();
    // The object is being deleted: whatever works on it ends.
    void Forget(const EditObject* object);

    bool Recording() const { return recorder_.recording; }
    bool PreviewOn() const { return previewOn_; }
    EditObject* Object() const { return object_; }
    int32_t PreviewFrame() const { return previewFrame_; }
    int32_t PreviewCount() const { return previewCount_; }
    bool PreviewBack() const { return previewBack_; }
    const MovePatRecorder& Recorder() const { return recorder_; }
    // The track OnShow gave, in stage pixels moved onto the object; empty
    // when none.  The view draws it once.
    const std::vector<formats::MovePatPoint>& ShownTrack() const { return shown_; }
    void ClearShownTrack() { shown_.clear(); }

private:
    // The first selected object when it is movable.
    static EditObject* MovableFirst();
    // The same when it has a movement-file name; the message when not.
    EditObject* NamedMovableFirst();
    // While recording: the message that asks for the save button, true.
    bool AskForSave();
    // Opens the speed dialog and starts recording on `object` with `points`.
    bool StartRecording(EditObject* object, MovePatSpeedValues values);
    void EndRecording();
    // Reads the object's file into its points and path flags; the message
    // on failure.
    bool LoadTrack(EditObject* object, std::string_view failure);
    void Message(std::string_view text);

    MovePatUi* ui_ = nullptr;
    MovePatRecorder recorder_;
    EditObject* object_ = nullptr;  // `g_movePatObject`
    bool previewOn_ = false;        // `g_movePreviewOn`
    int32_t previewFrame_ = 0;      // `g_movePreviewFrame`
    int32_t previewCount_ = 0;      // `g_movePreviewCount`
    bool previewBack_ = false;      // `g_movePreviewBack`
    std::vector<formats::MovePatPoint> shown_;
};

extern MovePatSession g_movePat;

// The movement window's information text (`UpdateMovePatInfo`).
std::string MovePatInfoText(int32_t currentFrame, int32_t frameCount);

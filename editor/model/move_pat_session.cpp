/*
 * Records, previews and shows movement tracks and places pieces along them, working on the points
 * held in the selected object. Recording and preview share `object_`, the object being worked on,
 * or null. A recording grows the points through RecordPoint and ChangeSpeed until a second
 * OnRecord writes them out; a preview loads them with LoadTrack and walks them in StepPreview.
 * Commands that set `object_` call OnStop first, which drops an old preview but leaves a running
 * recording alone.
 */
#include "editor/model/move_pat_session.h"

#include <cmath>

#include "editor/model/edit_object.h"
#include "editor/model/edit_object_factory.h"
#include "editor/model/editor_state.h"
#include "editor/model/selection.h"
#include "editor/model/subdir_path.h"
#include "editor/model/track_placement.h"
#include "editor/model/undo_queue.h"
#include "formats/movement_file.h"
#include "platform/base/textfile.h"
#include "world/objects/object_types.h"

using formats::MovePatPoint;

MovePatSession g_movePat;

namespace {

MovePatPoint StagePosition(const EditObject& o) {
    return {o.StageX(), o.StageY()};
}

MovePatPoint Scroll() {
    return {g_editMap.scrollX, g_editMap.scrollY};
}

bool HasName(const EditObject& o) {
    return !o.movePath.empty();
}

}  // namespace

void MovePatSession::Message(std::string_view text) {
    if (ui_)
        ui_->Message(text);
    else
        ShowEditorMessage(text);
}

// Only the first selected object counts: when it cannot move, a movable one behind it is not
// looked for.
EditObject* MovePatSession::MovableFirst() {
    EditObject* o = g_selection.First();
    return o && o->movable ? o : nullptr;
}

// An immovable first object gives null without a message; only the missing name is reported.
EditObject* MovePatSession::NamedMovableFirst() {
    EditObject* o = MovableFirst();
    if (o && !HasName(*o)) {
        Message(kNoMovePatName);
        return nullptr;
    }
    return o;
}

bool MovePatSession::AskForSave() {
    if (!recorder_.recording) return false;
    Message(kPressSaveAgain);
    return true;
}

// The result has the opposite sense of AskForSave: false tells the caller to stop here, true does
// there.
bool MovePatSession::RefuseWhileRecording() {
    if (!recorder_.recording) return true;
    Message(kRecordingRefusal);
    return false;
}

// Cancelling the dialog changes neither the object nor the recorder, so the callers only have to
// put back the points they moved out. The recorder keeps the acceleration already multiplied by
// gravity: 2.4 from the dialog is stored as 1.0.
bool MovePatSession::StartRecording(EditObject* o, MovePatSpeedValues v) {
    if (!ui_ || !ui_->AskSpeed(v)) return false;
    recorder_.speed = v.speed;
    recorder_.acceleration = v.acceleration * kGravity;
    o->pathRepeat = v.repeat;
    o->pathRoundTrip = v.roundTrip;
    o->pathStartWhenRidden = v.startWhenRidden;
    o->pathVanishAtEnd = v.vanishAtEnd;
    o->pathStaysOffScreen = v.staysOffScreen;
    g_selection.Set({o});
    object_ = o;
    recorder_.recording = true;
    ui_->SetSaving(true);
    ui_->SetStatus(kRecordingStatus);
    return true;
}

void MovePatSession::EndRecording() {
    recorder_.recording = false;
    // Only the pointer goes; the object keeps its recorded points, which a later OnStop no longer
    // reaches.
    object_ = nullptr;
    if (ui_) {
        ui_->SetSaving(false);
        ui_->SetStatus("");
        ui_->Redraw();
    }
}

void MovePatSession::OnRecord() {
    if (recorder_.recording) {
        EditObject* o = object_;
        // The file is created by the name the stage holds: only a name
        // below the start folder is written.
        if (!IsWritableMovePatName(o->movePath)) {
            Message(kNoMovePatName);
            return;
        }
        formats::MovePatFile file;
        file.repeat = o->pathRepeat;
        file.roundTrip = o->pathRoundTrip;
        file.startWhenRidden = o->pathStartWhenRidden;
        file.vanishAtEnd = o->pathVanishAtEnd;
        file.staysOffScreen = o->pathStaysOffScreen;
        file.points = o->pathPoints;
        if (!formats::SaveMovePatFile(o->movePath, file)) {
            // Nothing was written; the recording goes on.
            Message("ファイルの保存に失敗しました。");
            return;
        }
        EndRecording();
        return;
    }
    OnStop();
    EditObject* o = NamedMovableFirst();
    if (!o) return;
    MovePatSpeedValues v;
    v.speed = 1.0;
    v.repeat = v.roundTrip = 1;
    // Set aside so that a cancelled speed dialog can restore them; the recording itself starts
    // from an empty list.
    std::vector<MovePatPoint> old = std::move(o->pathPoints);
    o->pathPoints.clear();
    o->pathPoints.reserve(MovePatRecorder::kInitialRoom);
    if (!StartRecording(o, v)) o->pathPoints = std::move(old);
}

void MovePatSession::OnContinue() {
    if (AskForSave()) return;
    OnStop();
    EditObject* o = MovableFirst();
    if (!o || !HasName(*o)) {
        Message(kNoMovePatName);
        return;
    }
    object_ = o;
    auto bytes = platform::ReadFileBytes(o->movePath);
    if (!bytes) {
        // No track yet: a new recording.
        object_ = nullptr;
        // OnRecord runs OnStop again. With `object_` null that returns early and leaves the points
        // alone, so a cancelled dialog can still restore them.
        OnRecord();
        return;
    }
    auto file = formats::ReadMovePat(*bytes);
    if (!file) {
        ReportEditorError("ファイルの読み込みに失敗しました");
        object_ = nullptr;
        return;
    }
    MovePatSpeedValues v;
    v.speed = 1.0;
    v.repeat = file->repeat;
    v.roundTrip = file->roundTrip;
    v.startWhenRidden = file->startWhenRidden;
    v.vanishAtEnd = file->vanishAtEnd;
    v.staysOffScreen = file->staysOffScreen;
    std::vector<MovePatPoint> old = std::move(o->pathPoints);
    o->pathPoints = std::move(file->points);
    // A long track gets as much free room again for the part to be added; a short one gets at
    // least the recorder's initial room.
    o->pathPoints.reserve(std::max(MovePatRecorder::kInitialRoom, 2 * o->pathPoints.size()));
    if (!StartRecording(o, v)) {
        o->pathPoints = std::move(old);
        object_ = nullptr;
    }
}

// A failed read leaves the object as it was. Of the flags only repeat and round trip are taken
// over, the two that the preview and the piece placement use.
bool MovePatSession::LoadTrack(EditObject* o, std::string_view failure) {
    auto file = formats::LoadMovePatFile(o->movePath);
    if (!file) {
        Message(failure);
        return false;
    }
    o->pathRepeat = file->repeat;
    o->pathRoundTrip = file->roundTrip;
    o->pathPoints = std::move(file->points);
    return true;
}

void MovePatSession::OnPlay() {
    if (AskForSave()) return;
    OnStop();
    EditObject* o = NamedMovableFirst();
    if (!o) return;
    g_selection.Set({o});
    object_ = o;
    if (!LoadTrack(o, "ファイルの読み込みエラー")) {
        object_ = nullptr;
        return;
    }
    previewCount_ = static_cast<int32_t>(o->pathPoints.size());
    previewFrame_ = 0;
    previewBack_ = false;
    o->previewOffsetX = o->previewOffsetY = 0;
    previewOn_ = true;
}

void MovePatSession::OnPause() {
    if (AskForSave()) return;
    // A paused preview is told from a stopped one by its frame: OnStop sets that to 0 and
    // `object_` to null, so there is nothing to run on.
    if (previewOn_)
        previewOn_ = false;
    else if (object_ && previewFrame_ > 0)
        previewOn_ = true;
}

void MovePatSession::OnStop() {
    // Stands before the recording check, so the shown frame goes back to 0 even when the rest is
    // refused.
    if (ui_) ui_->SetCurrentFrame(0);
    if (AskForSave()) return;
    if (!object_) return;
    previewOn_ = false;
    object_->previewOffsetX = object_->previewOffsetY = 0;
    // The loaded points are dropped with the preview; OnPlay reads them from the file again.
    object_->pathPoints.clear();
    previewFrame_ = 0;
    previewBack_ = false;
    object_ = nullptr;
    if (ui_) ui_->Redraw();
}

void MovePatSession::OnShow() {
    if (AskForSave()) return;
    shown_.clear();
    EditObject* o = g_selection.First();
    if (!o) return;
    constexpr char kCannot[] = "このオブジェクトは動かせないか、\nファイル名が無効です";
    if (!o->movable || !HasName(*o)) {
        Message(kCannot);
        return;
    }
    if (!LoadTrack(o, kCannot)) return;
    if (o->pathPoints.empty()) return;
    // Shifted so that the first point lies on the object.
    int32_t dx = o->StageX() - o->pathPoints[0].x;
    int32_t dy = o->StageY() - o->pathPoints[0].y;
    // With the object at (132, 40) and the first point at (100, 50) the shift is (32, -10), so a
    // point at (110, 50) is shown at (142, 40). The object's own points stay unshifted.
    for (const MovePatPoint& p : o->pathPoints) shown_.push_back({p.x + dx, p.y + dy});
    if (ui_) ui_->Redraw();
}

bool MovePatSession::CanTrackBulkPlace() {
    if (g_selection.Count() != 1) return false;
    int32_t kind = g_selection.First()->kind;
    return kind == OBJ_MOVING_LOG || kind == OBJ_MOVING_SPIKE_LOG;
}

void MovePatSession::OnTrackBulkPlace(UndoQueue& undo) {
    if (!CanTrackBulkPlace() || !ui_) return;
    TrackIntervalValues interval;
    if (!ui_->AskTrackInterval(interval)) return;
    EditObject* o = g_selection.First();
    if (!HasName(*o)) {
        Message(kNoMovePatName);
        return;
    }
    OnStop();
    // Stays set after the placement, so that the next OnStop clears the points loaded here.
    object_ = o;
    if (!LoadTrack(o, "ファイルの読み込みエラー")) {
        object_ = nullptr;
        return;
    }
    previewCount_ = static_cast<int32_t>(o->pathPoints.size());
    std::vector<TrackPiece> pieces =
        TrackPieces(o->pathPoints, interval, o->pathRepeat != 0, o->pathRoundTrip != 0);
    if (pieces.empty()) return;
    std::vector<EditObject*> placed;
    // View coordinates, as PutObject takes them: stage x 400 with a scroll of 100 gives 332.
    int32_t baseX = o->StageX() - g_editMap.scrollX + 32;
    int32_t baseY = o->StageY() - g_editMap.scrollY;
    for (const TrackPiece& piece : pieces) {
        int32_t x = baseX + piece.dx;
        int32_t y = baseY + piece.dy;
        EditObject* made = PlaceNewEditObject(piece.kind, -1, x, y, false);
        if (!made) continue;
        if (!g_editMap.PutObject(x, y, made, false)) {
            // A piece that found no cell is deleted at once and stays out of the undo step, which
            // lists only what was placed.
            g_editMap.DeleteObject(made);
            continue;
        }
        // Held at the stage's edge: a piece at stage x 500 gets 380, one at 100 gets 0 and not
        // -20.
        made->retryX = std::max(0, made->StageX() - 120);
        made->retryY = std::max(0, made->StageY() - 105);
        placed.push_back(made);
    }
    if (!placed.empty()) undo.RecordAfter(placed, false);
    if (ui_) ui_->Redraw();
}

void MovePatSession::RecordPoint(int32_t viewX, int32_t viewY, bool axisOnly) {
    if (!recorder_.recording || !object_) return;
    if (recorder_.Record(object_->pathPoints, StagePosition(*object_), Scroll(), viewX, viewY,
                         axisOnly) &&
        ui_)
        ui_->Redraw();
}

void MovePatSession::ChangeSpeed() {
    if (!recorder_.recording || !object_ || !ui_) return;
    MovePatChangeValues v;
    v.speed = recorder_.speed;
    // The dialog shows a multiple of gravity, so the stored value is divided here and multiplied
    // again after the dialog.
    v.acceleration = recorder_.acceleration / kGravity;
    if (!ui_->AskChange(v)) return;
    recorder_.speed = v.speed;
    recorder_.acceleration = v.acceleration * kGravity;
    if (v.pauseFrames != 0)
        MovePatRecorder::AddPause(object_->pathPoints, StagePosition(*object_), v.pauseFrames);
    ui_->Redraw();
}

// Moves the preview by one point, adding the difference of neighbouring points to the offset. With
// x values 0, 10, 30 and a round trip the offset runs 0, 10, 30, 10, 0; then it starts forward
// again if the track repeats, or rests at frame 0.
void MovePatSession::StepPreview() {
    if (!previewOn_ || !object_) return;
    const auto& points = object_->pathPoints;
    // The points can be replaced while the preview runs, since OnShow reloads them, so the smaller
    // count is the limit for the indexes below.
    int32_t count = std::min<int32_t>(previewCount_, static_cast<int32_t>(points.size()));
    auto forward = [&] {
        object_->previewOffsetX += points[previewFrame_ + 1].x - points[previewFrame_].x;
        object_->previewOffsetY += points[previewFrame_ + 1].y - points[previewFrame_].y;
        ++previewFrame_;
    };
    auto back = [&] {
        object_->previewOffsetX -= points[previewFrame_].x - points[previewFrame_ - 1].x;
        object_->previewOffsetY -= points[previewFrame_].y - points[previewFrame_ - 1].y;
        --previewFrame_;
    };
    // One point or none gives no step, and a frame behind a shortened track is not used as an
    // index.
    if (count > 1 && previewFrame_ < count) {
        if (!previewBack_) {
            if (previewFrame_ + 1 < count) {
                forward();
            } else if (!object_->pathRoundTrip) {
                // At the end of a one-way track a repeat spends this step on the jump back to the
                // first point; without a repeat the object stays at the last one.
                if (object_->pathRepeat) {
                    previewFrame_ = 0;
                    object_->previewOffsetX = object_->previewOffsetY = 0;
                }
            } else {
                previewBack_ = true;
                back();
            }
        } else if (previewFrame_ >= 1) {
            back();
        } else if (object_->pathRepeat) {
            previewBack_ = false;
            forward();
        }
    }
    if (ui_) {
        ui_->SetCurrentFrame(previewFrame_);
        ui_->Redraw();
    }
}

void MovePatSession::EndForReset() {
    // Must come first: during a recording OnStop would only ask for the save button. EndRecording
    // also clears `object_`, so OnStop then leaves the recorded object alone.
    if (recorder_.recording) EndRecording();
    OnStop();
    shown_.clear();
}

// A null argument matches whatever object is in work. Unlike OnStop this writes nothing into the
// object, which is about to go.
void MovePatSession::Forget(const EditObject* o) {
    if (!object_ || (o && o != object_)) return;
    bool wasRecording = recorder_.recording;
    recorder_.recording = false;
    previewOn_ = false;
    previewFrame_ = 0;
    previewBack_ = false;
    object_ = nullptr;
    shown_.clear();
    if (wasRecording && ui_) {
        ui_->SetSaving(false);
        ui_->SetStatus("");
    }
}

std::string MovePatInfoText(int32_t currentFrame, int32_t frameCount) {
    const EditObject* o = g_selection.First();
    if (!o) return "";
    if (!o->movable) return "動きの設定はできません";
    if (o->movePath.empty()) return "未設定";
    return "ファイル名：" + o->movePath + "\n現在のフレーム：" + std::to_string(currentFrame) +
           "\nフレーム総数：" + std::to_string(frameCount);
}

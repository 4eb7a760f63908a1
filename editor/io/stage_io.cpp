/*
 * Moves a stage between its file format and the editor's globals: the grid, the two scenes' layers
 * and the shared texts. A load empties the stage, checks the magic, parses the bytes, then applies
 * texts and layers, the header and last the objects, which need the grid in place. The first
 * game's import takes the same road but converts each record on the way. A save asks its checks,
 * builds all bytes in memory with temporary corner pieces and then replaces the file in one step.
 */
#include "editor/io/stage_io.h"

#include <string>

#include "editor/io/stg_error_log.h"
#include "editor/model/edit_map.h"
#include "editor/model/edit_scene.h"
#include "editor/model/editor_state.h"
#include "editor/model/enemy_number_table.h"
#include "editor/model/selection.h"
#include "editor/model/stage_model.h"
#include "editor/model/terrain_join.h"
#include "editor/model/undo_queue.h"
#include "formats/first_stage_file.h"
#include "platform/base/textfile.h"

namespace {

constexpr char kOpenFailed[] = "ファイルのOPENに失敗";
constexpr char kReadFailed[] = "ファイルの読み込みに失敗";
constexpr char kUnsupported[] = "このファイル形式には対応していません。";

// Each scene's layer takes the entry by itself, so a named picture is requested from the loader
// twice, once for each scene.
void SetLayersOfBothScenes(const std::array<formats::StageLayer, formats::kStageLayerCount>& l) {
    for (int i = 0; i < formats::kStageLayerCount; ++i) {
        g_mainScene.layers[static_cast<size_t>(i)].SetFromEntry(l[static_cast<size_t>(i)]);
        g_previewScene.layers[static_cast<size_t>(i)].SetFromEntry(l[static_cast<size_t>(i)]);
    }
}

// A record the editor cannot hold: one line in the log, no box.
void LogRefusedRecord(const formats::ObjectRecord& r) {
    WriteStgErrorLog("セル(" + std::to_string(r.cellX) + ", " + std::to_string(r.cellY) +
                     ")のオブジェクト（種類" + std::to_string(r.type) + "、基本の種類" +
                     std::to_string(r.kind) + "）はエディタで扱えないので読み込みません");
}

// Removes the inner corners again on every way out of a save.
struct CornerPieces {
    CornerPieces() { AddValleyCorners(); }
    ~CornerPieces() { RemoveValleyCorners(); }
    CornerPieces(const CornerPieces&) = delete;
    CornerPieces& operator=(const CornerPieces&) = delete;
};

}  // namespace

StageIo::StageIo(StageTexts& texts, UndoQueue& undo, const EditorOptions& options, EditorUi& ui)
    : texts_(texts), undo_(undo), options_(options), ui_(ui) {}

// The callback runs first, while the stage is still whole. Selection and draw lists hold plain
// object pointers, so they are emptied before the grid is cleared; otherwise they could point at
// objects that are gone.
void StageIo::ResetStage() {
    if (beforeReset) beforeReset();
    texts_.Clear();
    g_selection.Clear();
    // The layers and lists of both drawing holders; their Z ranges stay.
    for (EditScene* scene : {&g_mainScene, &g_previewScene}) {
        for (BgLayer& layer : scene->layers) layer.Reset();
        scene->ClearDrawList();
    }
    g_editMap.Clear();
    undo_.Clear();
    g_enemyNumberTable.Reset();
}

bool StageIo::PreSaveChecks() {
    // Renumbering comes first so that the test of number 0 sees the current numbering. Each check
    // below asks on its own, and an answer other than Ok ends the save.
    g_enemyNumberTable.Renumber();
    if (g_enemyNumberTable.TimeAtZero() &&
        ui_.Ask("敵システムの0番が時間出現設定になっています。\n保存しますか？",
                UiButtons::OkCancel) != UiAnswer::Ok)
        return false;
    // The width counts cells of 8 pixels, the start position pixels; the product is taken in 64
    // bits so it cannot overflow. With a width of 200, a start at 1600 passes and 1601 asks.
    if (int64_t{g_editMap.stageWidth} * 8 < g_editMap.startX &&
        ui_.Ask("スタート座標がマップの中に入っていません。\n保存しますか？",
                UiButtons::OkCancel) != UiAnswer::Ok)
        return false;
    if (int ribbons = CountRibbons(); ribbons != 5) {
        const std::string text = "現在のリボンの数は" + std::to_string(ribbons) +
                                 "です。\n5つにしてください。\n保存しますか？";
        if (ui_.Ask(text, UiButtons::OkCancel) != UiAnswer::Ok) return false;
    }
    return true;
}

formats::StageFile StageIo::MakeStageFile() const {
    formats::StageFile file;
    file.header = MakeStageHeader();
    file.name = texts_.name;
    file.music = texts_.music;
    file.titleImage = texts_.titleImage;
    file.palette = texts_.palette;
    // The author comes from the editor's options, not from the loaded stage: TakeTextsAndLayers
    // does not carry over a file's author, so a save stores the current creator name.
    file.author = options_.creatorName;
    for (int i = 0; i < formats::kStageLayerCount; ++i)
        file.layers[static_cast<size_t>(i)] = g_mainScene.layers[static_cast<size_t>(i)].ToEntry();
    file.objects = CollectStageObjects();
    return file;
}

SaveResult StageIo::SaveStage(const std::string& path, bool checks) {
    if (checks && !PreSaveChecks()) return SaveResult::Cancelled;
    // The lambda limits the life of the corner pieces: they are in the grid while the objects are
    // collected and encoded, and are gone again before an error box opens or the disk is written.
    auto bytes = [this] {
        CornerPieces corners;
        return formats::WriteStage(MakeStageFile());
    }();
    if (!bytes) {
        StgErrorBox("ファイルの書き込みに失敗");
        return SaveResult::Failed;
    }
    if (!platform::WriteFileAtomically(path, *bytes)) {
        StgErrorBox("ファイルの生成に失敗");
        return SaveResult::Failed;
    }
    return SaveResult::Written;
}

bool StageIo::CheckMagic(std::span<const uint8_t> bytes, LoadResult& result) {
    // Failed is the preset that the Short case keeps; the refusals overwrite it. Refusals are told
    // through the interface alone, while too few bytes count as a read error and also reach the
    // log.
    result = LoadResult::Failed;
    switch (formats::PeekStageMagic(bytes)) {
        case formats::StageMagic::Stg2:
            return true;
        case formats::StageMagic::Nstg:
            ui_.Tell("このファイルはバージョンが古いので、開けません。");
            result = LoadResult::Refused;
            return false;
        case formats::StageMagic::Other:
            ui_.Tell(kUnsupported);
            result = LoadResult::Refused;
            return false;
        case formats::StageMagic::Short:
            break;
    }
    StgErrorBox(kReadFailed);
    return false;
}

void StageIo::TakeTextsAndLayers(const formats::StageFile& file) {
    texts_.name = file.name;
    texts_.music = file.music;
    texts_.titleImage = file.titleImage;
    texts_.palette = file.palette;
    SetLayersOfBothScenes(file.layers);
}

LoadResult StageIo::LoadStage(const std::string& path, int32_t dx, int32_t dy) {
    // An empty path counts as success and leaves the current stage as it is, because the test
    // stands before the reset.
    if (path.empty()) return LoadResult::Loaded;
    // LoadStageBytes resets again for callers that bring their own bytes; this earlier reset makes
    // the stage empty even when the file cannot be opened. On a normal load beforeReset therefore
    // runs twice and must bear that.
    ResetStage();
    auto bytes = platform::ReadFileBytes(path);
    if (!bytes) {
        StgErrorBox(kOpenFailed);
        return LoadResult::Failed;
    }
    return LoadStageBytes(*bytes, dx, dy);
}

LoadResult StageIo::LoadStageBytes(std::span<const uint8_t> bytes, int32_t dx, int32_t dy) {
    ResetStage();
    LoadResult result;
    if (!CheckMagic(bytes, result)) return result;
    auto file = formats::ReadStage(bytes, formats::StageReadMode::Editor);
    if (!file) {
        StgErrorBox(kReadFailed);
        return LoadResult::Failed;
    }
    TakeTextsAndLayers(*file);
    // A size the grid refuses is told and the grid it has stays: the
    // objects are then brought into it as placing brings them.
    LoadStageHeader(file->header);
    // Records the reader refused cost one log line each; the remaining objects still load.
    for (const formats::RefusedObject& r : file->refused) WriteStgErrorLog(formats::RefusalText(r));
    LoadStageObjects(file->objects, dx, dy, LogRefusedRecord);
    if (stageSized) stageSized();
    return LoadResult::Loaded;
}

// Parses everything before changing anything, so a failure keeps the present texts and layers.
// Grid, objects and undo queue stay as they are in either case.
LoadResult StageIo::ReplaceBackground(const std::string& path) {
    auto bytes = platform::ReadFileBytes(path);
    if (!bytes) {
        StgErrorBox(kOpenFailed);
        return LoadResult::Failed;
    }
    LoadResult result;
    if (!CheckMagic(*bytes, result)) return result;
    auto file = formats::ReadStageLayers(*bytes, formats::StageReadMode::Editor);
    if (!file) {
        StgErrorBox(kReadFailed);
        return LoadResult::Failed;
    }
    TakeTextsAndLayers(*file);
    return LoadResult::Loaded;
}

// Edits the record in place. No rule's result falls into a later rule's range, so at most one
// applies: type 31 becomes 78 of kind 77, 36 becomes 85 and 40 becomes 91, both of kind 84. New
// rules must keep an eye on this order.
bool MapFirstGameRecord(formats::ObjectRecord& r) {
    const int32_t t = r.type;
    // Types that are dropped; the test comes before the rules, so such a record is returned
    // unchanged.
    if ((t >= 14 && t <= 17) || t == 24 || t == 25 || t == 43 || (t >= 61 && t <= 65)) return false;
    if (r.type >= 30 && r.type <= 33) {
        r.type += 47;
        r.kind = 77;
    }
    // Type 34 shares its target 79 with type 32, but is also moved by two cells in x.
    if (r.type == 34) {
        r.type = 79;
        r.kind = 77;
        r.cellX += 2;
    }
    if (r.type >= 35 && r.type <= 38) {
        r.type += 49;
        r.kind = 84;
    }
    if (r.type >= 39 && r.type <= 42) {
        r.type += 51;
        r.kind = 84;
    }
    if (r.type == 55) {
        r.type = 54;
        r.kind = 54;
        r.movable = 1;
    }
    return true;
}

LoadResult StageIo::ImportFirstStage(const std::string& path) {
    if (path.empty()) return LoadResult::Loaded;
    ResetStage();
    // Set before the file is read, so the stage counts as modified even when the import fails.
    g_modified = 1;
    auto bytes = platform::ReadFileBytes(path);
    if (!bytes) {
        StgErrorBox(kOpenFailed);
        return LoadResult::Failed;
    }
    return ImportFirstStageBytes(*bytes);
}

LoadResult StageIo::ImportFirstStageBytes(std::span<const uint8_t> bytes) {
    ResetStage();
    g_modified = 1;
    switch (formats::PeekStageMagic(bytes)) {
        case formats::StageMagic::Nstg:
            break;
        case formats::StageMagic::Stg2:
            ui_.Tell("このファイルは２のステージファイルです。");
            return LoadResult::Refused;
        case formats::StageMagic::Other:
            ui_.Tell(kUnsupported);
            return LoadResult::Refused;
        case formats::StageMagic::Short:
            StgErrorBox(kReadFailed);
            return LoadResult::Failed;
    }
    auto file = formats::ReadFirstStage(bytes);
    if (!file) {
        StgErrorBox(kReadFailed);
        return LoadResult::Failed;
    }
    // The grid gets a fixed 1600 x 90, which is 144000 cells and below its limit of 200000; the
    // stage width inside it comes from the file.
    g_editMap.Resize(1600, 90);
    g_editMap.stageWidth = file->header.stageWidth;
    g_editMap.startX = file->header.startX;
    g_editMap.startY = file->header.startY;
    for (const formats::RefusedObject& r : file->refused) WriteStgErrorLog(formats::RefusalText(r));
    std::vector<formats::StageObject> objects;
    objects.reserve(file->objects.size());
    // Taken by value because the mapping changes the record. Dropped types vanish without a log
    // line, unlike the refused ones above.
    for (formats::StageObject object : file->objects)
        if (MapFirstGameRecord(object.record)) objects.push_back(std::move(object));
    LoadStageObjects(objects, 0, 0, LogRefusedRecord);
    if (stageSized) stageSized();
    RefreshHitMasks();
    g_modified = 1;
    return LoadResult::Loaded;
}

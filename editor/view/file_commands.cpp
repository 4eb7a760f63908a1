/*
 * Runs the file commands and keeps three things in step: the stage held in g_editMap, the
 * g_modified flag and the path the stage is bound to. New, open and import first go through
 * SaveIfModified, which can lead on to Save, SaveAs and SaveTo, and they stop when it returns
 * false. Binding goes through SetDocument, which also reports the title. Test play saves a copy
 * under its own name and leaves both the binding and the flag alone.
 */
#include "editor/view/file_commands.h"

#include <array>
#include <filesystem>

#include "editor/io/stg_error_log.h"
#include "editor/model/edit_map.h"
#include "editor/model/editor_state.h"
#include "editor/model/view_state.h"
#include "editor/view/view_core.h"
#include "formats/template_stages.h"

namespace {

constexpr const auto& kTemplates = formats::kTemplateStages;
// The list and the public count are declared apart; a template added to only one of them stops the
// build, so the index check in TemplateStagePath stays valid.
static_assert(kTemplates.size() == kTemplateStageCount);

// A path relative to the start folder made whole.
std::string InStartFolder(std::string_view path) {
    std::filesystem::path p(path);
    // With the start folder /ed, "a.stg" becomes /ed/a.stg. An absolute path, or any path while no
    // start folder is set, comes back unchanged.
    if (p.is_absolute() || g_startFolder.empty()) return std::string(path);
    return (std::filesystem::path(g_startFolder) / p).string();
}

std::string FileNameOf(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

}  // namespace

// Choice 0 is the empty stage, so template n sits at element n - 1: 1 reads element 0 and 11 reads
// element 10. Any other index gives an empty view.
std::string_view TemplateStagePath(int index) {
    if (index < 1 || index > kTemplateStageCount) return {};
    return kTemplates[static_cast<size_t>(index - 1)];
}

FileCommands::FileCommands(ViewCore& view) : view_(view) {}

// An empty path unbinds the document and clears the title. Otherwise the whole path is kept, while
// the title gets the file name only.
void FileCommands::SetDocument(const std::string& path) {
    documentPath_ = path.empty() ? std::string() : InStartFolder(path);
    if (titleChanged) titleChanged(documentPath_.empty() ? std::string() : FileNameOf(path));
}

// Only Written changes the binding, the recent files and the flag. After the other two results
// g_modified keeps its value, so the next command that replaces the stage still asks. Cancelled is
// silent because the designer chose it.
bool FileCommands::SaveTo(const std::string& path) {
    switch (view_.io.SaveStage(path, view_.options.isSavingStageError != 0)) {
        case SaveResult::Written:
            SetDocument(path);
            if (recentFile) recentFile(documentPath_);
            g_modified = 0;
            return true;
        case SaveResult::Failed:
            view_.ui().Tell("ファイルの保存に失敗しました。");
            return false;
        case SaveResult::Cancelled:
            return false;
    }
    return false;
}

bool FileCommands::SaveAs() {
    auto chosen = view_.ui().SaveFileName(StageFileFilter());
    if (!chosen) return false;
    const std::string name = FileNameOf(*chosen);
    // Only the file name is compared, so the two scratch names are refused in every folder.
    if (name == kResizeScratchStage || name == kTestPlayStage) {
        view_.ui().Tell(
            "この名前はシステムで使用しているので保存できません。\n別の名前にしてください。");
        return false;
    }
    return SaveTo(*chosen);
}

bool FileCommands::Save() {
    if (documentPath_.empty()) return SaveAs();
    return SaveTo(documentPath_);
}

// True means the caller may discard the stage: it was unchanged, was written, or the designer
// answered No.
bool FileCommands::SaveIfModified(bool questionIcon) {
    if (!g_modified) return true;
    switch (view_.ui().Ask("ファイルが変更されています。\n保存しますか？", UiButtons::YesNoCancel,
                           questionIcon ? UiIcon::Question : UiIcon::Exclamation)) {
        case UiAnswer::Yes:
            // A save that did not happen keeps the stage: nothing is lost.
            return Save();
        case UiAnswer::No:
            return true;
        default:
            return false;
    }
}

void FileCommands::OnFileNew() {
    if (!SaveIfModified(true)) return;
    // Asked after the save question, so cancelling here leaves the stage as it is. Without a
    // dialog the choice is 0, which skips the template load below.
    std::optional<int> choice = chooseNewStage ? chooseNewStage() : std::optional<int>(0);
    if (!choice) return;
    view_.io.ResetStage();
    if (*choice >= 1 && *choice <= kTemplateStageCount)
        view_.io.LoadStage(InStartFolder(TemplateStagePath(*choice)));
    // Only the template's texts and layers stay.
    g_editMap.Resize(1600, 90);
    g_editMap.startY = 480;
    SetDocument("");
    g_modified = 0;
    view_.UpdateScrollRanges();
    view_.host().Repaint();
}

bool FileCommands::OpenStageByName(const std::string& path) {
    if (!SaveIfModified(false)) return false;
    const std::string whole = InStartFolder(path);
    const LoadResult result = view_.io.LoadStage(whole);
    // Cleared whatever the result: the old stage was saved or given up in the question above, and
    // after a failed load there is nothing left of it to save.
    g_modified = 0;
    if (result != LoadResult::Loaded) {
        // The emptied stage is not bound to a file it did not come from.
        if (result == LoadResult::Failed) view_.ui().Tell("ファイルの読み込みに失敗しました。");
        SetDocument("");
        view_.host().Repaint();
        return false;
    }
    SetDocument(whole);
    if (recentFile) recentFile(whole);
    view_.host().Repaint();
    return true;
}

void FileCommands::OnFileOpen() {
    if (auto chosen = view_.ui().OpenFileName(StageFileFilter())) OpenStageByName(*chosen);
}

void FileCommands::OnFileSave() {
    Save();
}

void FileCommands::OnFileSaveAs() {
    SaveAs();
}

void FileCommands::OnBgReplace() {
    auto chosen = view_.ui().OpenFileName(StageFileFilter());
    if (!chosen) return;
    view_.io.ReplaceBackground(*chosen);
    // The binding stays, so the next Save writes the new background into the current file.
    g_modified = 1;
    view_.host().Repaint();
}

void FileCommands::OnImportFirst() {
    auto chosen = view_.ui().OpenFileName(StageFileFilter());
    if (!chosen || chosen->empty()) return;
    // The stage is replaced: unsaved changes first, and the import is a new
    // stage that no file holds yet.
    if (!SaveIfModified(false)) return;
    view_.io.ImportFirstStage(*chosen);
    SetDocument("");
    // With no path and the flag set, the next Save asks for a name, and replacing the stage asks
    // first.
    g_modified = 1;
    view_.UpdateScrollRanges();
    view_.host().Repaint();
}

void FileCommands::OnTestPlay() {
    // The start position lives in the map that SaveStage writes, so it is changed for the save and
    // put back after it. With the frame at x 100 and scrollX 640, the test stage starts at x 740.
    const int32_t startX = g_editMap.startX, startY = g_editMap.startY;
    if (!view_.options.isTestplayAlwaysFirst) {
        g_editMap.startX = g_screenFrame.x + g_editMap.scrollX;
        g_editMap.startY = g_screenFrame.y + g_editMap.scrollY;
    }
    const SaveResult saved = view_.io.SaveStage(InStartFolder(kTestPlayStage), false);
    // Restored before the result is looked at, so a save that did not succeed cannot leave the
    // temporary start in the edited stage.
    g_editMap.startX = startX;
    g_editMap.startY = startY;
    // The game never starts on a stale or missing test stage.
    if (saved != SaveResult::Written) return;
    int code = 0;
    if (!view_.ui().StartProgram(gameProgram, {"-t", kTestPlayStage},
                                 g_startFolder.empty() ? "." : g_startFolder, code))
        StgErrorBoxCode(code, "ザルバ！ミルダ２の起動に失敗");
}

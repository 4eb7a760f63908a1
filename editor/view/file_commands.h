// The file menu of the view: new (empty or from a template), open, save,
// save as, replacing the background, importing a stage of the first game,
// and test play.  The document keeps only the current file's path.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "editor/io/stage_io.h"

class ViewCore;

// Commands of the file menu without numbers of their own.
enum : int {
    ID_BG_REPLACE = 32830,
    ID_IMPORT_FIRST = 32831,
    ID_TEST_PLAY = 32832,
};

// The template stages of a new stage, after the empty entry.
inline constexpr int kTemplateStageCount = 11;
std::string_view TemplateStagePath(int index);  // 1 .. 11

inline constexpr char kTestPlayStage[] = "$$$test.stg";
inline constexpr char kResizeScratchStage[] = "$$$$$$tmp.stg";

class FileCommands {
public:
    explicit FileCommands(ViewCore& view);

    void OnFileNew();
    void OnFileOpen();
    void OnFileSave();
    void OnFileSaveAs();
    void OnBgReplace();
    void OnImportFirst();
    void OnTestPlay();

    // Opens a stage by name (the open command, the recent files, the
    // command line): asks about unsaved changes, reads it, binds the
    // document to it.  False when nothing was opened.
    bool OpenStageByName(const std::string& path);
    // "ファイルが変更されています。\n保存しますか？" when the stage is modified;
    // false when the designer cancelled or the save did not happen.
    bool SaveIfModified(bool questionIcon);
    // Saves to the document's path (or asks for one); true when written.
    bool Save();

    // The document (`CTessaroDoc`): the current file's path, "" when new.
    const std::string& documentPath() const { return documentPath_; }
    void SetDocument(const std::string& path);

    // The new-stage dialog: 0 the empty stage, 1 to 11 a template; nothing
    // when cancelled.  Without one a new stage is empty.
    std::function<std::optional<int>()> chooseNewStage;
    // A stage was opened or saved under this path (the recent files).
    std::function<void(const std::string& path)> recentFile;
    // The document's title changed (the file's name, "" when new).
    std::function<void(const std::string& title)> titleChanged;
    // The game program test play starts.
    std::string gameProgram = "zekrin2";

private:
    bool SaveAs();
    bool SaveTo(const std::string& path);

    ViewCore& view_;
    std::string documentPath_;
};

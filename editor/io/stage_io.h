// Reading and writing the stage being edited: the grid, the layers of both
// drawing holders and the four header texts, through the shared stage
// format.  Messages go through the editor's error report and the interface.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "editor/io/editor_ui.h"
#include "editor/model/editor_options.h"
#include "editor/model/stage_texts.h"
#include "formats/stage_file.h"

class UndoQueue;

enum class SaveResult : uint8_t {
    Written,
    Failed,     // reported; an old file is untouched
    Cancelled,  // the designer cancelled at a pre-save check; nothing written
};

enum class LoadResult : uint8_t {
    Loaded,
    Refused,  // another format: its message was shown, the stage is empty
    Failed,   // could not be opened or read (reported); the stage is empty
};

class StageIo {
public:
    StageIo(StageTexts& texts, UndoQueue& undo, const EditorOptions& options, EditorUi& ui);

    // Runs before the stage is emptied (the movement preview stops).
    std::function<void()> beforeReset;
    // The grid's size or the stage width changed (the view's scroll ranges).
    std::function<void()> stageSized;

    // Empties the stage: header texts, selection, layers of both drawing
    // holders, grid, undo queue and enemy numbers.
    void ResetStage();

    // Writes the stage (the pre-save checks first when `checks`).  The
    // inner-corner pieces exist only while the file is made.
    SaveResult SaveStage(const std::string& path, bool checks);
    // The file the stage would be written as (inner corners as they are now).
    formats::StageFile MakeStageFile() const;

    // Replaces the stage by the file's; objects move by (dx, dy) cells.
    LoadResult LoadStage(const std::string& path, int32_t dx = 0, int32_t dy = 0);
    // The same from the file's bytes.
    LoadResult LoadStageBytes(std::span<const uint8_t> bytes, int32_t dx = 0, int32_t dy = 0);
    // Only the four texts and the 32 layers of another stage.
    LoadResult ReplaceBackground(const std::string& path);
    // A stage of the first game ("NSTG"), its types brought to this game's.
    LoadResult ImportFirstStage(const std::string& path);
    LoadResult ImportFirstStageBytes(std::span<const uint8_t> bytes);

private:
    // The pre-save checks; false when the designer cancelled.
    bool PreSaveChecks();
    // Checks the magic the way the editor's reader does; false after its message.
    bool CheckMagic(std::span<const uint8_t> bytes, LoadResult& result);
    void TakeTextsAndLayers(const formats::StageFile& file);

    StageTexts& texts_;
    UndoQueue& undo_;
    const EditorOptions& options_;
    EditorUi& ui_;
};

// The first game's object types brought to this game's (the import's rules,
// each applied to the type the earlier ones left); false for a dropped record.
bool MapFirstGameRecord(formats::ObjectRecord& record);

// Arbitrary bytes opened in the stage editor: read as a stage ("STG2") and
// imported as a stage of the first game ("NSTG") into the editor's grid,
// then written again.  Whatever was taken must be writable.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "editor/io/stage_io.h"
#include "fuzz/scratch_dir.h"
#include "editor/model/edit_map.h"
#include "editor/model/edit_scene.h"
#include "editor/model/editor_state.h"
#include "editor/model/undo_queue.h"
#include "platform/base/message.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool once = [] {
        platform::SetMessageSink([](const platform::Message&) {});
        Hooks().reportError = [](std::string_view) {};
        g_editMap.Init(&g_mainScene);
        return true;
    }();
    (void)once;
    const fuzz::Scratch::Inside inside;  // the editor's error log lands here
    static NullEditorUi ui;
    static StageTexts texts;
    static EditorOptions options;
    static UndoQueue undo(4);
    StageIo io(texts, undo, options, ui);
    const std::span<const uint8_t> bytes(data, size);
    for (int pass = 0; pass < 2; ++pass) {
        const LoadResult r = pass == 0 ? io.LoadStageBytes(bytes) : io.ImportFirstStageBytes(bytes);
        if (r != LoadResult::Loaded) continue;
        formats::StageFile file = io.MakeStageFile();
        // Texts that have no Shift-JIS form were read as replacement
        // characters; everything else the grid holds must be writable.
        auto written = formats::WriteStage(file);
        if (!written && written.error() != formats::FormatError::Unencodable &&
            written.error() != formats::FormatError::BadLength)
            std::abort();
    }
    return 0;
}

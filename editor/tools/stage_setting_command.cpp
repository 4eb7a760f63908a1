/*
 * Runs the stage settings sheet as a modal dialog. The values are gathered from the stage, edited
 * by the sheet, and on acceptance written back to the grid, the texts and the layers. Cancelling
 * writes nothing back.
 */
#include "editor/tools/stage_setting_command.h"

#include "editor/app/main_frame.h"
#include "editor/dialogs/message_box.h"
#include "editor/dialogs/stage_setting.h"
#include "editor/model/edit_scene.h"
#include "editor/model/editor_state.h"
#include "editor/model/move_pat_session.h"

void RunStageSettings(CMainFrame& frame, int& lastLayer) {
    // A resize replaces every object, the one being recorded too.
    if (!g_movePat.RefuseWhileRecording()) return;
    ViewCore& core = frame.core();
    // Read once, so that filling and applying work with the same width setting.
    const bool width320 = core.options.isStageWidth320 != 0;
    StageSheetValues values;
    values.stage = FillStageSettings(width320);
    values.stage.name = core.texts.name;
    values.stage.music = core.texts.music;
    values.stage.logo = core.texts.titleImage;
    values.stage.palette = core.texts.palette;
    for (int i = 0; i < EditScene::kLayerCount; ++i)
        values.layers[i] = LayerSettingsOf(g_mainScene.layers[i].ToEntry());
    values.currentLayer = lastLayer;
    // The sheet changes `values`, so this copy keeps what it opened with; applying the settings
    // takes both.
    const StageSheetValues shown = values;

    CStageSetting sheet(values, &frame);
    if (sheet.exec() == QDialog::Accepted) {
        StageSizeResult size = ApplyStageSettings(values.stage, shown.stage, width320, core.undo);
        // A refused size does not end the command: the texts and layers below are still taken
        // over.
        if (size == StageSizeResult::Refused)
            tessaro::ShowMessage(&frame, QString::fromUtf8(kMapTooLarge), QStringLiteral("エラー"),
                                 tessaro::Buttons::Ok, tessaro::Icon::Exclamation);
        core.texts.name = values.stage.name;
        core.texts.music = values.stage.music;
        core.texts.titleImage = values.stage.logo;
        core.texts.palette = values.stage.palette;
        for (int i = 0; i < EditScene::kLayerCount; ++i) {
            // One entry goes to both holders, so the view and the preview keep the same layers.
            formats::StageLayer entry = LayerEntryOf(values.layers[i]);
            g_mainScene.layers[i].SetFromEntry(entry);
            g_previewScene.layers[i].SetFromEntry(entry);
        }
        lastLayer = values.currentLayer;
        // Set on every acceptance, even when no value was changed.
        g_modified = 1;
        core.UpdateScrollRanges();
        // After a change of size the view shows the bottom of the map.
        if (size != StageSizeResult::Kept) core.ScrollTo(g_editMap.scrollX, core.MaxScrollY());
    }
    // Runs after a cancel too.
    core.UpdateScrollRanges();
    frame.view().Repaint();
}

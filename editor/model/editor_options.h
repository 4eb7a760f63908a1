// The editor's options of section "TESSARO" in "Tessaro2.ini", read once
// when the view is made and rewritten by the general settings dialog.
#pragma once

#include <cstdint>
#include <string>

inline constexpr char kTessaroSection[] = "TESSARO";

struct EditorOptions {
    uint8_t continueObjSelect =
        1;                        // "continue_obj_select": the kind stays chosen after a placement
    uint8_t movepatSolid = 0;     // "movepat_solid": a recorded path as dots
    uint8_t isStageWidth320 = 1;  // "is_stage_width_320"
    uint8_t isSavingStageError = 1;      // "is_saving_stage_error": checks before saving
    uint8_t isMatomePutEasy = 0;         // "is_matome_put_easy": the one-line bulk dialog
    uint8_t isZRangeoutDraw = 1;         // "is_z_rangeout_draw"
    uint8_t isMikoAlwaysTop = 0;         // "is_miko_always_top"
    uint8_t isZRangePreviewOn = 0;       // "is_z_range_preview_on"
    std::string creatorName;             // "STAGE_CREATER_NAME": the author of every saved stage
    uint32_t isTestplayAlwaysFirst = 0;  // "is_testplay_always_first"

    // The keys of `file` (the defaults above for missing ones).
    void Load(const std::string& file);
    // Writes every key; false when one could not be written.
    bool Save(const std::string& file) const;
};

// "undo_times" of the section (default 256), kept to 1 .. 256.
int ReadUndoTimes(const std::string& file);

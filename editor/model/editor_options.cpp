/*
 * Moves the options between the struct and one ini section through a table that pairs a key with a
 * byte member. Load and Save walk the same table, so a flag is read and written under one key. The
 * creator name and the test play value have other types and follow by hand in both.
 */
#include "editor/model/editor_options.h"

#include <algorithm>

#include "platform/base/profile.h"

namespace {

struct FlagKey {
    const char* key;
    uint8_t EditorOptions::*field;
};

// A new byte option needs its member and one row here to be both loaded and saved.
constexpr FlagKey kFlags[] = {
    {"continue_obj_select", &EditorOptions::continueObjSelect},
    {"movepat_solid", &EditorOptions::movepatSolid},
    {"is_stage_width_320", &EditorOptions::isStageWidth320},
    {"is_saving_stage_error", &EditorOptions::isSavingStageError},
    {"is_matome_put_easy", &EditorOptions::isMatomePutEasy},
    {"is_z_rangeout_draw", &EditorOptions::isZRangeoutDraw},
    {"is_miko_always_top", &EditorOptions::isMikoAlwaysTop},
    {"is_z_range_preview_on", &EditorOptions::isZRangePreviewOn},
};

constexpr char kCreatorKey[] = "STAGE_CREATER_NAME";
constexpr char kTestPlayKey[] = "is_testplay_always_first";

}  // namespace

void EditorOptions::Load(const std::string& file) {
    // A fresh object supplies the fallbacks, so a missing key gives the member's initial value and
    // not what this object held before.
    const EditorOptions defaults;
    for (const FlagKey& f : kFlags)
        this->*f.field = static_cast<uint8_t>(
            platform::GetProfileInt(kTessaroSection, f.key, defaults.*f.field, file));
    creatorName = platform::GetProfileString(kTessaroSection, kCreatorKey, "", file);
    isTestplayAlwaysFirst =
        static_cast<uint32_t>(platform::GetProfileInt(kTessaroSection, kTestPlayKey, 0, file));
}

bool EditorOptions::Save(const std::string& file) const {
    bool ok = true;
    // The &= does not short-circuit: after a failed write the remaining keys are still tried, and
    // the failure stays in the result.
    for (const FlagKey& f : kFlags)
        ok &= platform::WriteProfileInt(kTessaroSection, f.key, this->*f.field, file);
    ok &= platform::WriteProfileString(kTessaroSection, kCreatorKey, creatorName, file);
    ok &= platform::WriteProfileInt(kTessaroSection, kTestPlayKey,
                                    static_cast<int>(isTestplayAlwaysFirst), file);
    return ok;
}

int ReadUndoTimes(const std::string& file) {
    // A stored 0 becomes 1 and a stored 1000 becomes 256.
    return std::clamp(platform::GetProfileInt(kTessaroSection, "undo_times", 256, file), 1, 256);
}

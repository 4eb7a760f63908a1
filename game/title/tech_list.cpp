/*
 * Loads the technique titles and notes which of them have an explanation script. LoadShownTechList
 * picks between the two list files by the learned flags in g_config, so the config must be loaded
 * before it is called.
 */
#include "game/title/tech_list.h"

#include <cerrno>
#include <optional>

#include "engine/base/error.h"
#include "formats/stage_set_file.h"
#include "platform/base/path.h"
#include "platform/base/textfile.h"
#include "world/play_globals.h"

TechList LoadTechList(const std::string& path) {
    TechList list;
    std::optional<std::vector<uint8_t>> bytes;
    if (std::optional<std::string> resolved = platform::ResolveDataPath(path))
        bytes = platform::ReadFileBytes(*resolved);
    if (!bytes) {
        ErrorBoxLastError(path + "のOPENに失敗");
        return list;
    }
    formats::Result<formats::StageSetFile> set = formats::ReadStageSet(*bytes);
    if (!set) {
        errno = EINVAL;
        ErrorBoxLastError(path + "の読み込みに失敗");
        return list;
    }
    // Titles beyond kTechniqueCount are cut off before the scripts are looked up, which keeps
    // hasText the same length as titles.
    list.titles = formats::StageSetEntries(*set);
    if (list.titles.size() > size_t(formats::kTechniqueCount))
        list.titles.resize(formats::kTechniqueCount);
    for (size_t i = 0; i < list.titles.size(); ++i) {
        const std::string script = "system/tech/tech" + std::to_string(i + 1) + ".txt";
        list.hasText.push_back(platform::FileExists(script) ? 1 : 0);
    }
    return list;
}

// Counts only flags equal to 1; any other value means not learned.
bool AllTechMastered(int n) {
    if (n < 0 || n > formats::kTechniqueCount) return false;
    for (int i = 0; i < n; ++i)
        if (g_config.techLearned[size_t(i)] != 1) return false;
    return true;
}

// The first list is loaded in either case, so its error message can appear even when the second
// one is shown. If the second fails to load, the result is empty and does not fall back to the
// first.
TechList LoadShownTechList() {
    TechList list = LoadTechList(kTechList);
    if (AllTechMastered(kTechsForMasterList)) list = LoadTechList(kMasterTechList);
    return list;
}

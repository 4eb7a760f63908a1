// The title's lists and its background stage: the menu list files, the play
// records, the techniques, the user stages, the stage-set check and the
// background's palette and layers.
#include <cerrno>
#include <optional>

#include "engine/base/error.h"
#include "engine/sprite/sprite_list.h"
#include "game/app/game_globals.h"
#include "game/scenes/title_scene.h"
#include "game/stage/background_layers.h"
#include "game/stage/stage_reader.h"
#include "game/title/menu_list.h"
#include "platform/base/path.h"
#include "platform/base/textfile.h"

// Parses into a local list first, so a file that is missing or malformed leaves the old items and
// colour in use. The cursor is not touched, and a shorter list needs it brought back within range
// before DrawWheel runs.
int TitleScene::LoadMenuList(std::string_view path, uint32_t colour) {
    const std::string name(path);
    std::optional<std::vector<uint8_t>> bytes;
    if (std::optional<std::string> resolved = platform::ResolveDataPath(path))
        bytes = platform::ReadFileBytes(*resolved);
    if (!bytes) {
        ErrorBoxLastError(name + "が見つかりません。");
        return 0;
    }
    std::optional<std::vector<std::string>> read = ParseMenuList(
        std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    if (!read) {
        errno = EINVAL;
        ErrorBoxLastError(name + "の読み込みに失敗");
        return 0;
    }
    items = std::move(*read);
    menuColour = colour;
    return 1;
}

void TitleScene::ListReplays() {
    replays.clear();
    ScanReplays("playsave", replays);
    // Also called for an empty list, so TakeReplay has to cope with index 0 not existing.
    TakeReplay(0);
}

void TitleScene::LoadTechList() {
    techs = LoadShownTechList();
}

int TitleScene::BuildUserStageList() {
    userStages = ScanUserStages();
    return 1;
}

int TitleScene::ListUserStageReplays() {
    replays.clear();
    // A cursor outside the user stages leaves the list empty. The leading :: calls the free
    // function; without it the name would find this member.
    if (g_menuCursor >= 0 && size_t(g_menuCursor) < userStages.size())
        replays = ::ListUserStageReplays(userStages[size_t(g_menuCursor)]);
    TakeReplay(0);
    return 1;
}

// Nothing is read from the file: the result rests on its existence. A nonzero notStageSet shows
// the message and returns 1 without looking at the path.
int TitleScene::ReadStageSetHeader(std::string_view path, int notStageSet) {
    const std::string name(path);
    if (notStageSet) {
        ErrorBoxLastError(name + "はステージセットファイルではありません");
        return 1;
    }
    std::optional<std::string> resolved = platform::ResolveDataPath(path);
    if (!resolved || !platform::FileExists(*resolved)) {
        errno = ENOENT;
        ErrorBoxLastError(name + "のOPENに失敗");
        return 0;
    }
    return 1;
}

int TitleScene::LoadStagePalette(std::string_view path) {
    return ::LoadStagePalette(path, tranBase);
}

int TitleScene::LoadStageLayers(std::string_view path) {
    return LoadBackgroundLayers(path, layers);
}

// Works on the same layers that LoadStageLayers fills, so that must have run first.
int TitleScene::RestoreStageLayers(std::string_view path) {
    return RestoreBackgroundLayers(path, layers);
}

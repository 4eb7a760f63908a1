// The title's calls on the playing scenes.
#include "game/play/play_record.h"
#include "game/scenes/game_scene.h"
#include "game/scenes/title_scene.h"

void SetUserStageOf(Scene* scene, const std::string& path) {
    if (auto* game = dynamic_cast<GameScene*>(scene)) game->SetUserStage(path);
}

void ClearUserStageOf(Scene* scene) {
    if (auto* game = dynamic_cast<GameScene*>(scene)) game->userStage = 0;
}

// A scene that is no GameScene, or null, makes the cast null and counts as playing a course.
bool PlaysCourse(Scene* scene) {
    auto* game = dynamic_cast<GameScene*>(scene);
    return !game || !game->userStage;
}

void LoadPlayRecordFor(const std::string& path) {
    // Playback is stopped before the new record is loaded.
    StopPlayback();
    LoadPlayRecord(path);
}

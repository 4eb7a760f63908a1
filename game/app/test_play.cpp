/*
 * Turns the command line into a test play request and carries it out by switching scenes. WinMain
 * does both after LinkScenes, and calls StartTestPlay only when the name fits.
 */
#include "game/app/test_play.h"

#include "game/app/game_globals.h"
#include "game/scenes/game_scene.h"
#include "game/scenes/scene_set.h"

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

}  // namespace

TestPlayRequest ParseTestPlay(std::span<const std::string_view> args) {
    std::string line;
    for (std::string_view arg : args) {
        if (!line.empty()) line += ' ';
        line += arg;
    }
    TestPlayRequest request;
    // Only the prefix counts: "-tfoo.stg" and "-t foo.stg" both name "foo.stg", while a bare "-t"
    // is a request with an empty name.
    if (!line.starts_with("-t")) return request;
    request.requested = true;
    size_t begin = 2;
    while (begin < line.size() && IsBlank(line[begin])) ++begin;
    // The name ends at the next blank, so "-t my map.stg" gives "my".
    size_t end = begin;
    while (end < line.size() && !IsBlank(line[end])) ++end;
    if (end - begin > kMaxTestPlayName) {
        request.nameTooLong = true;
        return request;
    }
    request.stageName = line.substr(begin, end - begin);
    return request;
}

void StartTestPlay(const std::string& stageName) {
    g_courseNo = 1;
    g_stageNo = 0;
    auto* game = dynamic_cast<GameScene*>(Scenes().game);
    // Without a game scene or a current scene nothing is switched, though course and stage are
    // already set.
    if (!game || !g_currentScene) return;
    g_currentScene->Leave();
    g_currentScene = game;
    game->Enter();
    game->ClearStage();
    game->LoadStage(stageName);
    game->StartStage();
    game->testPlay = 1;
}

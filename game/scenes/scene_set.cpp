#include "game/scenes/scene_set.h"

#include "game/scenes/game_scene.h"
#include "game/scenes/logo_scene.h"

SceneSet& Scenes() {
    static SceneSet scenes{.logo = &g_logoScene, .game = &TheGameScene()};
    return scenes;
}

namespace {

// Each scene's first successor.
struct NextLink {
    Scene* SceneSet::*from;
    Scene* SceneSet::*to;
};

constexpr NextLink kNextLinks[] = {
    {&SceneSet::logo, &SceneSet::title},      {&SceneSet::title, &SceneSet::game},
    {&SceneSet::game, &SceneSet::ending},     {&SceneSet::gameOver, &SceneSet::logo},
    {&SceneSet::ending, &SceneSet::logo},     {&SceneSet::demo, &SceneSet::logo},
    {&SceneSet::replay, &SceneSet::title},    {&SceneSet::timeAttack, &SceneSet::ending},
    {&SceneSet::technique, &SceneSet::title}, {&SceneSet::techniqueExplain, &SceneSet::title},
};

}  // namespace

int LinkScenes() {
    SceneSet& s = Scenes();
    if (!s.logo->Enter()) return 0;
    for (const NextLink& link : kNextLinks) {
        if (Scene* from = s.*link.from) from->next = s.*link.to;
    }
    if (auto* game = dynamic_cast<GameScene*>(s.game)) {
        game->gameOverScene = s.gameOver;
        game->titleScene = s.title;
    }
    g_currentScene = s.logo;
    return 1;
}

#include "game/scenes/scene_set.h"

#include "game/scenes/demo_scene.h"
#include "game/scenes/ending_scene.h"
#include "game/scenes/game_over_scene.h"
#include "game/scenes/game_scene.h"
#include "game/scenes/logo_scene.h"
#include "game/scenes/replay_scene.h"
#include "game/scenes/technique_explain_scene.h"
#include "game/scenes/technique_scene.h"
#include "game/scenes/time_attack_scene.h"
#include "game/scenes/title_scene.h"

SceneSet& Scenes() {
    static SceneSet scenes{.logo = &g_logoScene,
                           .title = &g_titleScene,
                           .game = &TheGameScene(),
                           .gameOver = &g_gameOverScene,
                           .ending = &TheEndingScene(),
                           .demo = &g_demoScene,
                           .replay = &TheReplayScene(),
                           .timeAttack = &TheTimeAttackScene(),
                           .technique = &TheTechniqueScene(),
                           .techniqueExplain = &TheTechniqueExplainScene()};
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
        // Until there is an ending, the end of a course returns to the title.
        if (!s.ending) game->next = s.title;
    }
    // Every playing scene returns to the title through its "title" pointer.
    for (Scene* playing : {s.game, s.replay, s.timeAttack, s.technique, s.techniqueExplain})
        if (auto* scene = dynamic_cast<GameScene*>(playing)) scene->titleScene = s.title;
    // A demo never reaches the game-over or the title scene; should a record
    // go on past its goal or its player be lost, the logo follows.
    if (auto* demo = dynamic_cast<DemoScene*>(s.demo)) {
        demo->gameOverScene = s.logo;
        demo->titleScene = s.logo;
    }
    if (auto* title = dynamic_cast<TitleScene*>(s.title)) {
        title->demoScene = s.demo;
        title->replayScene = s.replay;
        title->timeAttackScene = s.timeAttack;
        title->gameScene = s.game;
        title->techniqueScene = s.technique;
        title->explainScene = s.techniqueExplain;
    }
    if (auto* gameOver = dynamic_cast<GameOverScene*>(s.gameOver)) gameOver->continueScene = s.game;
    g_currentScene = s.logo;
    return 1;
}

// The scene singletons and their links.  A scene that is not there is null:
// its successors are not linked, and a hand-over to it ends the program.
#pragma once

#include "game/scenes/scene.h"

struct SceneSet {
    Scene* logo = nullptr;
    Scene* title = nullptr;
    Scene* game = nullptr;
    Scene* gameOver = nullptr;
    Scene* ending = nullptr;
    Scene* demo = nullptr;
    Scene* replay = nullptr;
    Scene* timeAttack = nullptr;
    Scene* technique = nullptr;
    Scene* techniqueExplain = nullptr;
};

SceneSet& Scenes();

// Enters the logo scene, links every scene to its successors and makes the
// logo scene current.  0 when the logo scene's Enter failed.
int LinkScenes();

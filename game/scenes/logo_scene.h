// The first scene of every run: the maker's name in two halves, the first
// sliding into place, both uncovered from left to right, then the logo
// opening from its middle line while it rises; after a pause the title.
// Any action button skips to the last phase.
#pragma once

#include <cstdint>

#include "engine/sprite/sprite.h"
#include "game/scenes/scene.h"

class LogoScene : public Scene {
public:
    int Enter() override;
    void Leave() override;
    int Frame() override;
    int Restore() override;

    // Polls the input and skips to the last phase on an action button; 0
    // when a poll failed.
    int Input();

    Sprite nameA;
    Sprite nameB;
    Sprite logo;
    IntRect nameARect;  // the full source rectangles, as loaded
    IntRect nameBRect;
    IntRect logoRect;
    uint32_t backColor = 240;
    uint32_t frameCounter = 0;
    uint32_t phase = 0;

private:
    int StepPhase();
};

extern LogoScene g_logoScene;

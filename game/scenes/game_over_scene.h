// After a miss with no lives left: "GAME OVER" with the dizzy shrine maiden,
// then the choice of "続ける" (the game scene again at the same stage, with
// five lives) and "やめる" (back to the logo), each after a short pose.
#pragma once

#include <array>
#include <cstdint>

#include "engine/sound/static_sound.h"
#include "engine/sprite/ani_init.h"
#include "engine/sprite/sprite.h"
#include "engine/sprite/text_sprite.h"
#include "game/scenes/scene.h"
#include "world/player/player.h"

class GameOverScene : public Scene {
public:
    // `goState`.
    enum : int32_t { kWaiting = 0, kMenu = 1, kLeaving = 2 };

    int Enter() override;
    void Leave() override;
    int Frame() override;
    int Restore() override;

    // This frame's buttons; 0 when a device poll failed.
    int Input();

    Scene* continueScene = nullptr;          // the game scene
    Player player;                           // for her images and poses only
    std::array<TextSprite, 2> gameOverText;  // white, and its grey shadow
    std::array<TextSprite, 2> continueText;
    std::array<TextSprite, 2> quitText;
    Sprite choiceStar;
    AniInit choiceStarAni;
    uint8_t bgColour = 0;
    int32_t goState = kWaiting;
    int32_t goChoice = 1;  // 0 continue, 1 quit
    int32_t goCounter = 0;
    StaticSound gameOverSound;
    StaticSound selectSound;

private:
    void ShowMenu();
    void MoveStar();
};

extern GameOverScene g_gameOverScene;

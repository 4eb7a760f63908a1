// Playback of one play record: a saved record, a user stage's record or the
// model run of a technique.  The game scene playing with the recorded input;
// it ends at the first button, at the end of the record, or when the game
// would start another attempt, and always returns to the title.
#pragma once

#include "game/scenes/game_scene.h"

class ReplayScene : public GameScene {
public:
    int Enter() override;
    void Leave() override;
    int Frame() override;
    // A miss with lives left ends the replay: one attempt at one stage.
    void StartStage() override;
};

ReplayScene& TheReplayScene();

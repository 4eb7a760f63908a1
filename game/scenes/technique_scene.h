// Practice of one technique stage: the game scene in which a miss asks
// "もう一度チャレンジしますか？" instead of costing a life, and a clear shows
// "テクニック修得!!", marks the technique learned in "config.bin" and returns
// to the title.
#pragma once

#include "game/scenes/game_scene.h"

class TechniqueScene : public GameScene {
public:
    void PlayerDeadStep() override;
    void StageClearStep() override;
    int InputStep() override;

private:
    // The replay-save prompt of either sequence, with its text at `height`.
    void ShowSavePrompt(int32_t height);
    void ShowTryAgain();
    // The try-again prompt's KEY_A; true when the scene was left.
    bool AnswerTryAgain(uint8_t& held, uint8_t& pressed, uint8_t& released);
};

TechniqueScene& TheTechniqueScene();

// Time attack: one stage against the clock.  The game scene in which every
// miss reloads the stage and starts it again, lives never run out, the best
// time of the stage is shown with the translucent ghost of the run that made
// it, and a clear returns to the title after saving a better time.
#pragma once

#include <array>

#include "engine/sprite/number_sprite.h"
#include "game/scenes/game_scene.h"
#include "game/scenes/time_attack_record.h"

class TimeAttackScene : public GameScene, public TimeAttackRecord {
public:
    TimeAttackScene();

    int Enter() override;
    void Leave() override;
    int Restore() override;
    void StageClearStep() override;
    void StartStage() override;

    Player ghost;  // never in the display list
    NumberSprite minutesDigits, secondsDigits, hundredthsDigits;
    std::array<Sprite, 2> separators;

protected:
    // The world's step, then the run's frame and the ghost's.
    int StepWorld() override;
    // The display list, the ghost above it, then the best time.
    int DrawWorld() override;

private:
    // The folder's "timeattack.bin" of the stage to be played; empty
    // without such a stage.
    std::string RecordPathOfStage();
    void MoveGhost();
    bool GhostShows() const;
    int DrawBestTime();
};

TimeAttackScene& TheTimeAttackScene();

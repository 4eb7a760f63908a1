// The fish: waits below the stage's bottom, leaps straight up to the height
// it was placed at, falls back and waits again.  It touches nothing while it
// waits; floors, ceilings and platforms do nothing to it.
#pragma once

#include <cstdint>

#include "world/enemies/enemy.h"
#include "world/enemies/floater.h"

class Fish : public Floater<Enemy> {
public:
    int32_t interval = 0;    // frames between jumps
    double jumpSpeed = 0.0;  // upward speed that reaches the placed height
    int32_t waitCounter = 0;
    int32_t waitFrames = 0;

    // "image/fish/fish.img" with "image/fish/fai/fish.fai" for both walking
    // animations; `topY` is the height (a world y) the template jumps to.
    // 0 when a file fails.
    int LoadTemplate(int32_t interval, double topY);

    // A clone of the template; the second form also aims the jump at the
    // world y `placedY` of its stage record.
    int InitFrom(const Enemy& tmpl) override;
    int InitFrom(const Enemy& tmpl, double placedY);

    // The speed that takes a jump from the stage's bottom up to `topY` (0
    // for a height at or below the bottom).
    static double JumpSpeedTo(double topY);

    void Action1() override;  // jumping
    void Action2() override;  // waiting
    void OnAniEndAction() override;

private:
    // Back under the stage's bottom, waiting.
    void Submerge();
};

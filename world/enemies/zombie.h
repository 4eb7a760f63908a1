// The zombie (and the red zombie): walks at half a pixel a frame, turns at
// walls and other enemies, and with a ledge sensor at the edge of its ground.
// The game scene loads its template with Enemy::LoadTemplate and the walking
// pair itself.
#pragma once

#include "world/enemies/walker.h"

class Zombie : public Walker {
public:
    static constexpr double kSpeed = 0.5;

    void OnAniEndAction() override;
    void OnWallLeft(Sprite& other, const IntRect& own, const IntRect& theirs) override;
    void OnWallRight(Sprite& other, const IntRect& own, const IntRect& theirs) override;
};

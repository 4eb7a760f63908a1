// The skeleton: hops along under light gravity, a new hop on every landing;
// a wall only stops it until the next landing sends it on again.  Its
// template is Enemy::LoadTemplate; the game scene loads its walking pair.
#pragma once

#include "world/enemies/walker.h"

class Skeleton : public Walker {
public:
    static constexpr double kSpeed = 0.7;
    static constexpr double kGravity = 0.2;
    static constexpr double kHopSpeed = -6.0;

    void OnAniEndAction() override;
    void OnWallLeft(Sprite& other, const IntRect& own, const IntRect& theirs) override;
    void OnWallRight(Sprite& other, const IntRect& own, const IntRect& theirs) override;
    void OnFloor(Sprite& other, const IntRect& own, const IntRect& theirs) override;
};

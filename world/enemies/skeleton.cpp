/*
 * Keeps the skeleton hopping: a landing sets the hop speed and the pace the way it faces, while a
 * wall stops it without turning it.
 */
#include "world/enemies/skeleton.h"

#include "world/enemies/enemy_kit.h"

void Skeleton::OnAniEndAction() {
    SetCommand(1);
    vx = enemy_kit::ByFacing(facing == 1, kSpeed);
    gravity = kGravity;
}

void Skeleton::OnWallLeft(Sprite& other, const IntRect& own, const IntRect& theirs) {
    WallOnLeft(other, own, theirs, 0.0);
}

void Skeleton::OnWallRight(Sprite& other, const IntRect& own, const IntRect& theirs) {
    WallOnRight(other, own, theirs, 0.0);
}

void Skeleton::OnFloor(Sprite& other, const IntRect& own, const IntRect& theirs) {
    // Only a landing sends it off again: rising past a floor's top is none.
    const bool landing = vy >= 0.0;
    Enemy::OnFloor(other, own, theirs);
    if (!landing) return;
    // Set after the base reaction, so that the hop speed is what remains.
    vy = kHopSpeed;
    vx = enemy_kit::ByFacing(facing == 1, kSpeed);
}

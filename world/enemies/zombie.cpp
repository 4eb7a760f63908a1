/*
 * Sets the zombie walking the way it faces when an animation ends, and turns it back from walls at
 * that speed.
 */
#include "world/enemies/zombie.h"

#include "world/enemies/enemy_kit.h"

void Zombie::OnAniEndAction() {
    SetCommand(1);
    vx = enemy_kit::ByFacing(facing == 1, kSpeed);
}

void Zombie::OnWallLeft(Sprite& other, const IntRect& own, const IntRect& theirs) {
    WallOnLeft(other, own, theirs, kSpeed);
}

void Zombie::OnWallRight(Sprite& other, const IntRect& own, const IntRect& theirs) {
    WallOnRight(other, own, theirs, kSpeed);
}

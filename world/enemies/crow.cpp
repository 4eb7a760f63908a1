/*
 * Loads the crow's image and its two walking animations, starting with the right one. When an
 * animation ends, command 1 begins with gravity off and a horizontal speed taken from `facing`;
 * wall contacts on either side use the same kSpeed.
 */
#include "world/enemies/crow.h"

#include "world/enemies/enemy_kit.h"

int Crow::LoadTemplate() {
    if (!Enemy::LoadTemplate("image/karasu/karasu.img", 150, enemy_kit::kTemplateFlags)) return 0;
    if (!LoadShared(walkRight, "image/karasu/fai/walk_right.fai")) return 0;
    if (!LoadShared(walkLeft, "image/karasu/fai/walk_left.fai")) return 0;
    SetAni(walkRight.get());
    return 1;
}

void Crow::OnAniEndAction() {
    SetCommand(1);
    gravity = 0.0;
    vx = enemy_kit::ByFacing(facing == 1, kSpeed);
}

void Crow::OnWallLeft(Sprite& other, const IntRect& own, const IntRect& theirs) {
    WallOnLeft(other, own, theirs, kSpeed);
}

void Crow::OnWallRight(Sprite& other, const IntRect& own, const IntRect& theirs) {
    WallOnRight(other, own, theirs, kSpeed);
}

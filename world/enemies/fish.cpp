/*
 * Runs a cycle of two commands: 2 counts frames at the stage's bottom, 1 is the leap. Action2
 * starts the leap with a speed worked out from the wanted height, the enemy's shared Move slows it
 * and brings it back, and Action1 submerges it once it is below the bottom again.
 */
#include "world/enemies/fish.h"

#include <cmath>

#include "world/enemies/enemy_kit.h"
#include "world/stage/stage_math.h"

int Fish::LoadTemplate(int32_t frames, double topY) {
    interval = waitFrames = frames;
    waitCounter = 0;
    if (!Enemy::LoadTemplate("image/fish/fish.img", 150, enemy_kit::kTemplateFlags)) return 0;
    if (!LoadShared(walkRight, "image/fish/fai/fish.fai")) return 0;
    if (!LoadShared(walkLeft, "image/fish/fai/fish.fai")) return 0;
    SetAni(walkRight.get());
    // It spends its waits below the screen.
    killOffscreen = 0;
    jumpSpeed = JumpSpeedTo(topY);
    return 1;
}

int Fish::InitFrom(const Enemy& tmpl) {
    const int result = Enemy::InitFrom(tmpl);
    if (const auto* t = dynamic_cast<const Fish*>(&tmpl)) {
        interval = t->interval;
        jumpSpeed = t->jumpSpeed;
        waitCounter = t->waitCounter;
        waitFrames = t->waitFrames;
    }
    return result;
}

int Fish::InitFrom(const Enemy& tmpl, double placedY) {
    const int result = InitFrom(tmpl);
    // Replaces the speed just copied from the template, so clones of one template can leap to
    // different heights.
    jumpSpeed = JumpSpeedTo(placedY);
    return result;
}

double Fish::JumpSpeedTo(double topY) {
    // From v * v = 2 * g * h: a height of 120 at gravity 5/12 gives a speed of 10.
    const double height = enemy_kit::StageBottom() - topY;
    // A place below the bottom would ask for the root of a negative number.
    return height > 0.0 ? std::sqrt(2.0 * kDefaultGravity * height) : 0.0;
}

void Fish::Submerge() {
    // No floor holds the fish while it waits, so Move would otherwise pull it down each frame.
    gravity = 0.0;
    waitFrames = interval;
    waitCounter = 0;
    vy = 0.0;
    // posY is a screen position, so the scroll is taken off the world y.
    posY = enemy_kit::StageBottom() - g_stageMap.scrollY;
    y = TruncToInt32(posY);
    flags &= ~uint32_t(SP_HITRECT);
}

void Fish::OnAniEndAction() {
    Submerge();
    SetCommand(2);
}

void Fish::Action2() {
    waitCounter += 1;
    // A wait of 60 leaps on the 61st call.
    if (waitCounter <= waitFrames) return;
    gravity = kDefaultGravity;
    vy = -jumpSpeed;
    posY += vy;
    y = TruncToInt32(posY);
    SetCommand(1);
    flags |= SP_HITRECT;
}

void Fish::Action1() {
    if (posY + g_stageMap.scrollY > enemy_kit::StageBottom()) {
        Submerge();
        SetCommand(2);
    }
}

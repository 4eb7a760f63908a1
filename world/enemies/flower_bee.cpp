/*
 * Alternates between a timed wait (command 1) and a shot (command 2) that sends out a bee from a
 * fixed ring. Every bee lives inside its flower and is reused, so a launch allocates nothing. A
 * launched bee goes into the global lists and moves on its own from there.
 */
#include "world/enemies/flower_bee.h"

#include "engine/sprite/sprite_list.h"
#include "world/effects/shared_sounds.h"
#include "world/enemies/enemy_kit.h"
#include "world/stage/stage_map.h"
#include "world/stage/stage_math.h"

namespace {

// Where a bee leaves the flower.
constexpr double kMouthRight = 20.0, kMouthY = 5.0;

constexpr const char* kFlowerImage = "image/flower_bee/shot_flower.img";
constexpr const char* kBeeImage = "image/flower_bee/bee.img";

}  // namespace

void FlowerBee::BuildRing() {
    for (int i = 0; i < kBeeCount; ++i) {
        // The nodes point into this object's own arrays, so a clone must build its own ring. The
        // last node leads back to the first: (7 + 1) % 8 is 0.
        beeRing[i].bee = &bees[i];
        beeRing[i].next = &beeRing[(i + 1) % kBeeCount];
    }
    nextBee = &beeRing[0];
}

void FlowerBee::DuplicateShotSound() {
    // A shared sound that did not load was reported by its loader.
    if (g_shotBeeSound.loaded())
        shotSound.Duplicate(g_shotBeeSound);
    else
        shotSound.Release();
}

int FlowerBee::LoadTemplate(double speed, int32_t frames, int32_t z, uint32_t spriteFlags) {
    beeSpeed = speed;
    // Set before the base load, whose command -1 reaches StartFall here and copies the interval
    // into shotWait.
    interval = frames;
    shotTimer = 0;
    if (!Enemy::LoadTemplate(kFlowerImage, z, spriteFlags)) return 0;
    if (!LoadShared(walkRight, "image/flower_bee/fai/flower_right.fai") ||
        !LoadShared(walkLeft, "image/flower_bee/fai/flower_left.fai") ||
        !LoadShared(shotRight, "image/flower_bee/fai/shot_right.fai") ||
        !LoadShared(shotLeft, "image/flower_bee/fai/shot_left.fai"))
        return 0;
    SetAni(walkRight.get());
    // The template fills only its first bee; InitFrom copies that one into all eight bees of a
    // clone.
    Enemy& bee = bees[0];
    if (!bee.LoadTemplate(kBeeImage, z - 1, spriteFlags)) return 0;
    if (!LoadShared(bee.walkRight, "image/flower_bee/fai/bee_right.fai") ||
        !LoadShared(bee.walkLeft, "image/flower_bee/fai/bee_left.fai"))
        return 0;
    bee.SetAni(bee.walkLeft.get());
    BuildRing();
    DuplicateShotSound();
    return 1;
}

int FlowerBee::InitFrom(const Enemy& tmpl) {
    int result = Enemy::InitFrom(tmpl);
    const auto* t = dynamic_cast<const FlowerBee*>(&tmpl);
    if (!t) return result;
    shotRight = t->shotRight;
    shotLeft = t->shotLeft;
    beeSpeed = t->beeSpeed;
    interval = t->interval;
    for (Enemy& bee : bees)
        if (!bee.InitFrom(t->bees[0])) result = 0;
    BuildRing();
    DuplicateShotSound();
    return result;
}

void FlowerBee::Release() {
    for (Enemy& bee : bees) bee.Release();
    // A shot animation may be the one on show, which DropShared checks before letting it go.
    DropShared(shotRight);
    DropShared(shotLeft);
    shotSound.Release();
    Enemy::Release();
}

int FlowerBee::Restore(std::string_view) {
    if (!Enemy::Restore(kFlowerImage)) return 0;
    return bees[0].Restore(kBeeImage);
}

void FlowerBee::RestartTimer() {
    shotTimer = 0;
    shotWait = interval;
}

void FlowerBee::StartFall(int32_t previous) {
    Enemy::StartFall(previous);
    RestartTimer();
}

void FlowerBee::WalkOn() {
    // The shot animation carries the facing, so the flower walks on the way it was shooting.
    SetAni(WalkFacing(ani && ani->faceRight));
    SetCommand(1);
    RestartTimer();
}

void FlowerBee::Action1() {
    shotTimer += 1;
    // An interval of 60 starts the shot on the 61st call.
    if (shotTimer <= shotWait) return;
    SetAni(ani && ani->faceRight ? shotRight.get() : shotLeft.get());
    SetCommand(2);
}

void FlowerBee::Action2() {
    if (!aniFinished) return;
    // Launch reads the facing from the shot animation, so it comes before WalkOn replaces that.
    Launch(*nextBee->bee);
    shotSound.Play(0);
    nextBee = nextBee->next;
    WalkOn();
}

void FlowerBee::Action3() {
    if (aniFinished) WalkOn();
}

void FlowerBee::Launch(Enemy& bee) {
    const uint8_t right = ani && ani->faceRight ? 1 : 0;
    bee.facing = right;
    // Command -1 picks the walking animation from facing, clears the speed and restores default
    // gravity. Facing must therefore be set before it, and gravity and vx after it, or the bee
    // would hang still and then drop.
    bee.SetCommand(-1);
    bee.gravity = 0.0;
    bee.vx = enemy_kit::ByFacing(right, beeSpeed);
    // A flower at (100, 50) releases its bee at (120, 55) facing right and at (100, 55) facing
    // left.
    bee.posX = right ? posX + kMouthRight : posX;
    bee.posY = posY + kMouthY;
    bee.x = TruncToInt32(bee.posX);
    bee.y = TruncToInt32(bee.posY);
    // A bee still flying from an earlier round starts over, listed once.
    if (bee.inList) {
        g_spriteList.Remove(&bee);
        g_stageMap.RemoveActive(&bee);
    }
    g_spriteList.Add(&bee);
    g_stageMap.AddActive(&bee);
}

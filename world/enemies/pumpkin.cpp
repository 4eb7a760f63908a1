/*
 * Switches the pumpkin between a walk and a run. HitObjects measures how far off the nearest solid
 * object in the sensor is, Action2 compares that with the player's distance and picks command 1 or
 * 3, and SetCommand turns the command into a frame duration and a speed through Pace. Walls and
 * turns go back to command 1.
 */
#include "world/enemies/pumpkin.h"

#include <cstdlib>

#include "engine/sprite/sprite_list.h"
#include "world/enemies/enemy_kit.h"
#include "world/objects/hit_attr.h"

namespace {

// What the sensor takes for a solid object.
bool SensorSolid(int32_t attr) {
    switch (attr) {
        case HIT_SOLID:
        case HIT_SOLID_NOTOOL:
        case HIT_BREAKABLE:
        case HIT_ICE:
        case HIT_BREAKABLE_STOP:
        case HIT_SWITCH:
        case HIT_SOLID2:
            return true;
        default:
            return false;
    }
}

constexpr int32_t kSensorRect = 2;

}  // namespace

int Pumpkin::LoadTemplate(int32_t z, uint32_t spriteFlags) {
    if (!Enemy::LoadTemplate("image/pumpkin/pumpkin.img", z, spriteFlags)) return 0;
    if (!LoadShared(walkRight, "image/pumpkin/fai/walk_right.fai")) return 0;
    if (!LoadShared(walkLeft, "image/pumpkin/fai/walk_left.fai")) return 0;
    SetAni(walkRight.get());
    return 1;
}

void Pumpkin::SetCommand(int32_t value) {
    Enemy::SetCommand(value);
    // A command other than 1 and 3 leaves the pace as it is.
    if (value == 1)
        Pace(kWalkTicks, kSpeed);
    else if (value == 3)
        Pace(kRunTicks, kRunSpeed);
}

void Pumpkin::Pace(uint32_t ticks, double speed) {
    // The tables are the template's: every pumpkin takes the new pace.
    enemy_kit::SetDurations(walkRight.get(), ticks);
    enemy_kit::SetDurations(walkLeft.get(), ticks);
    vx = enemy_kit::ByFacing(ani ? ani->faceRight : 0, speed);
}

void Pumpkin::Action2() {
    const Sprite* player = enemy_kit::PlayerSprite();
    if (!player) return;
    const int64_t distance = std::llabs(int64_t(x) - player->x);
    // With a solid object 90 away, a player at 120 gives the walk and one at 90 or nearer the run.
    SetCommand(distance > solidDistance ? 1 : 3);
}

void Pumpkin::HitObjects() {
    Enemy::HitObjects();
    // The sensor search is a second pass over the list, so it starts with the marks cleared.
    g_spriteList.ClearHitMarks();
    // Reset before the early return, so that a pass without the sensor does not keep an old
    // distance.
    solidDistance = kSensorReach;
    if (!inList || !hit::RectPassRuns(*this, kSensorRect)) return;
    int32_t ownIndex = -1, otherIndex = -1;
    uint32_t side = 0;
    while (Sprite* other =
               g_spriteList.HitCheck(this, &ownIndex, &otherIndex, &side, kSensorRect)) {
        if (hit::RectAttr(*this, kSensorRect) != HIT_TOUCH) continue;
        if (!SensorSolid(hit::RectAttr(*other, otherIndex))) continue;
        const int64_t d = std::llabs(int64_t(other->x) - x);
        if (d < solidDistance) solidDistance = int32_t(d);
    }
}

void Pumpkin::OnWallLeft(Sprite& other, const IntRect& own, const IntRect& theirs) {
    Zombie::OnWallLeft(other, own, theirs);
    // Comes after the base reaction: Pace takes the direction from the animation that reaction has
    // just set.
    SetCommand(1);
}

void Pumpkin::OnWallRight(Sprite& other, const IntRect& own, const IntRect& theirs) {
    Zombie::OnWallRight(other, own, theirs);
    SetCommand(1);
}

void Pumpkin::TurnAround() {
    Enemy::TurnAround();
    SetCommand(1);
}

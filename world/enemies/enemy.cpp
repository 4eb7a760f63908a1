// The enemy's life: template loading, clones, commands, the frame's move and
// its defeat.
#include "world/enemies/enemy.h"

#include "engine/sprite/sprite_list.h"
#include "world/effects/effect_proto.h"
#include "world/effects/shared_sounds.h"
#include "world/stage/stage_map.h"

EnemyCarrierHook g_enemyCarrierHook = nullptr;

namespace {

// The falling enemy's top: it has left the bottom of the screen.
constexpr double kDefeatFallLine = 240.0;
constexpr double kDefeatJumpSpeed = -6.0;
constexpr double kDefeatFallGravity = 0.6;
constexpr double kHitEffectOffset = 20.0;

// Keeps the exact position and its integer copy in step. The cast drops the fraction toward zero,
// so 12.7 becomes 12 and -0.5 becomes 0.
void PlaceAt(Sprite& s, double x, double y) {
    s.posX = x;
    s.posY = y;
    s.x = int32_t(x);
    s.y = int32_t(y);
}

// Puts an object into the display list and the active list.
void Appear(Sprite& s) {
    g_spriteList.Add(&s);
    g_stageMap.AddActive(&s);
}

}  // namespace

void Enemy::Release() {
    Sprite::Release();
    DropShared(walkRight);
    DropShared(walkLeft);
    hitSound.Release();
}

void Enemy::DropShared(SharedAni& table) {
    // The comparison has to come before the reset: afterwards the table may be freed, and ani with
    // the hit pointers taken from it would dangle.
    if (table && ani == table.get()) {
        ani = nullptr;
        hitRects = nullptr;
        hitAttrs = nullptr;
        hitCount = 0;
    }
    table.reset();
}

int Enemy::LoadShared(SharedAni& table, std::string_view name) {
    // Loading goes into a new table, so a failed file leaves the old one in place, and clones that
    // hold the old one keep it. The current animation is not switched here; callers do that with
    // SetAni.
    auto fresh = std::make_shared<AniInit>();
    if (!fresh->Load(name)) return 0;
    table = std::move(fresh);
    return 1;
}

int Enemy::Restore(std::string_view name) {
    return Sprite::Restore(name) ? 1 : 0;
}

void Enemy::SetCommand(int32_t value) {
    // Read before the base call replaces it, because both hooks are handed the command that was
    // left.
    const int32_t previous = command;
    Sprite::SetCommand(value);
    // The hooks run last, so a command set inside one of them stands: a big ghost's StartFall ends
    // in command 1, not -1.
    if (value == -2)
        Defeat(previous);
    else if (value == -1)
        StartFall(previous);
}

void Enemy::Move() {
    Sprite::Move();
    HitObjects();
    // HitObjects has just renewed maxY, so gravity acts only in a frame without a floor. At the
    // default 5/12 a frame, a fall from rest reaches the cap of 10 after 24 frames.
    if (maxY == kNoFloor) {
        vy += gravity;
        if (vy > kMaxFallSpeed) vy = kMaxFallSpeed;
    }
    // The object follows its carrier only while it is unlisted. Once Defeat has listed it, moving
    // it here as well would pull it back to the enemy.
    if (carried && command != -2 && !carried->inList) {
        carried->Move();
        PlaceAt(*carried, posX + carryOffsetX, posY + carryOffsetY);
    }
}

int Enemy::Draw() {
    if (!Sprite::Draw()) return 0;
    if (carried && command != -2 && !carried->inList && !carried->Draw()) return 0;
    return 1;
}

void Enemy::OnPathStep() {
    EmptyMethod();
}
void Enemy::Action1() {
    EmptyMethod();
}
void Enemy::Action2() {
    EmptyMethod();
}
void Enemy::Action3() {
    EmptyMethod();
}
void Enemy::Action4() {
    EmptyMethod();
}
void Enemy::Action5() {
    EmptyMethod();
}
void Enemy::Action6() {
    EmptyMethod();
}
void Enemy::Action7() {
    EmptyMethod();
}
void Enemy::Action8() {
    EmptyMethod();
}
void Enemy::Action9() {
    EmptyMethod();
}

void Enemy::Action10() {
    carried = nullptr;
}

void Enemy::OnAniEndAction() {
    SetCommand(1);
}

void Enemy::DieAtAniEnd() {
    vx = 0.0;
    // Defeat set gravity to 0, so this is the pull on the beaten enemy: from -6 the rise is used
    // up after ten calls, then it drops until its top reaches 240.
    vy += kDefeatFallGravity;
    if (posY >= kDefeatFallLine) dead = 1;
}

int Enemy::InitFrom(const Enemy& tmpl) {
    Sprite::Copy(tmpl);
    walkRight = tmpl.walkRight;
    walkLeft = tmpl.walkLeft;
    gravity = tmpl.gravity;
    facing = tmpl.facing;
    carried = tmpl.carried;
    carryOffsetX = tmpl.carryOffsetX;
    carryOffsetY = tmpl.carryOffsetY;
    InitEffect();
    // The result speaks only for the sound. On 0 the clone is still complete, with its walking
    // tables shared and the template's carried pointer copied.
    return LoadSound();
}

void Enemy::InitEffect() {
    CopyEffect(hitEffect, g_hitEffect);
}

int Enemy::LoadSound() {
    // A shared sound that did not load was reported once by its loader; its
    // enemies go without it quietly.
    if (!g_hitPokaSound.loaded()) {
        hitSound.Release();
        return 0;
    }
    return hitSound.Duplicate(g_hitPokaSound) ? 1 : 0;
}

void Enemy::StartFall(int32_t) {
    gravity = kDefaultGravity;
    vx = vy = 0.0;
    minY = kNoCeiling;
    maxY = kNoFloor;
    flags |= SP_ANIMATE | SP_HITRECT;
    // Chosen by the facing field, not by the current animation, so a caller must set facing before
    // it gives command -1.
    SetAni(facing == 1 ? walkRight.get() : walkLeft.get());
}

void Enemy::Defeat(int32_t) {
    flags &= ~uint32_t(SP_ANIMATE | SP_HITRECT);
    vy = kDefeatJumpSpeed;
    // Without this, Move would add its own gravity to the one in DieAtAniEnd.
    gravity = 0.0;
    ShowHitEffect();
    if (carried && !carried->inList) Appear(*carried);
}

void Enemy::ShowHitEffect() {
    PlaceAt(hitEffect, posX - kHitEffectOffset, posY - kHitEffectOffset);
    // A flash still playing from an earlier hit starts over, listed once.
    if (hitEffect.inList) {
        g_spriteList.Remove(&hitEffect);
        g_stageMap.RemoveActive(&hitEffect);
    }
    Appear(hitEffect);
    hitEffect.ResetAni();
    hitSound.Play(0);
}

void Enemy::TurnAround() {
    SetAni(OtherWalk());
    vx = -vx;
}

AniInit* Enemy::OtherWalk() {
    // With no current animation this picks walkRight.
    return WalkFacing(ani && ani->faceRight ? 0 : 1);
}

AniInit* Enemy::WalkFacing(uint32_t right) const {
    return right ? walkRight.get() : walkLeft.get();
}

int Enemy::LoadTemplate(std::string_view imageName, int32_t z, uint32_t spriteFlags) {
    if (!Load(imageName, z, spriteFlags)) return 0;
    InitEffect();
    LoadSound();
    gravity = kDefaultGravity;
    facing = 0;
    carried = nullptr;
    carryOffsetX = carryOffsetY = 0;
    gridFlag = 1;
    // Reaches the subclass's StartFall before its walking animations are loaded, so whatever that
    // override reads must be set before this call, and the animation chosen after it.
    SetCommand(-1);
    return 1;
}

void Enemy::Carry(Sprite* object, int32_t offsetX, int32_t offsetY) {
    carried = object;
    carryOffsetX = offsetX;
    carryOffsetY = offsetY;
    if (object && g_enemyCarrierHook) g_enemyCarrierHook(*object, this);
}

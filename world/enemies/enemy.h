// The base of every enemy: a walking pair of animations, a facing, gravity,
// an optional carried object, a hit flash and sound for its defeat, and a
// contact pass against the stage's solid objects that calls the reactions
// below.  Enemies move in the display list's MoveAll once activated.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string_view>

#include "engine/sound/static_sound.h"
#include "engine/sprite/ani_init.h"
#include "engine/sprite/sprite.h"
#include "world/stage/floor_limits.h"

class Enemy;

// An animation that a template shares with its clones: retiming it (the
// pumpkin's pace, the ghosts' flight) retimes every one of them.  The last
// holder frees it, so no clone reads released tables.
using SharedAni = std::shared_ptr<AniInit>;

// Tells a carried object who carries it (the item's SetCarrier); set by the
// item code, none until then.
using EnemyCarrierHook = void (*)(Sprite& object, Enemy* carrier);
extern EnemyCarrierHook g_enemyCarrierHook;

class Enemy : public Sprite {
public:
    // The limits while nothing holds the enemy (shared by every actor).
    static constexpr int32_t kNoFloor = ::kNoFloor;
    static constexpr int32_t kNoCeiling = ::kNoCeiling;
    static constexpr double kDefaultGravity = 5.0 / 12.0;
    static constexpr double kMaxFallSpeed = 10.0;

    // Fields after the sprite's, in this order.
    Sprite hitEffect;
    StaticSound hitSound;
    SharedAni walkRight, walkLeft;  // shared with the template
    uint8_t facing = 0;             // 1 right, 0 left
    double gravity = kDefaultGravity;
    Sprite* carried = nullptr;
    int32_t carryOffsetX = 0, carryOffsetY = 0;

    Enemy() = default;

    // The sprite operations this class fills.
    void Release() override;
    int Restore(std::string_view name) override;
    void SetCommand(int32_t command) override;
    void Move() override;
    int Draw() override;
    void OnPathStep() override;
    void Action1() override;
    void Action2() override;
    void Action3() override;
    void Action4() override;
    void Action5() override;
    void Action6() override;
    void Action7() override;
    void Action8() override;
    void Action9() override;
    void Action10() override;
    void OnAniEndAction() override;
    void DieAtAniEnd() override;

    // The enemy operations, in slot order after the sprite's.
    virtual int InitFrom(const Enemy& tmpl);
    virtual void HitObjects();
    virtual void InitEffect();
    virtual int LoadSound();
    virtual void StartFall(int32_t previous);
    virtual void Defeat(int32_t previous);
    virtual void OnWallLeft(Sprite& other, const IntRect& own, const IntRect& theirs);
    virtual void OnWallRight(Sprite& other, const IntRect& own, const IntRect& theirs);
    virtual void OnFloor(Sprite& other, const IntRect& own, const IntRect& theirs);
    virtual void OnCeiling(Sprite& other, const IntRect& own, const IntRect& theirs);
    virtual void OnBlock(Sprite& other, const IntRect& own, const IntRect& theirs, uint32_t side);
    virtual void TurnAround();

    // Loads the template's image and readies it; 0 when the image fails.
    // The subclass loads the walking animations afterwards.
    int LoadTemplate(std::string_view imageName, int32_t z, uint32_t spriteFlags);
    // Carries `object`, drawn at (x + offsetX, y + offsetY).
    void Carry(Sprite* object, int32_t offsetX, int32_t offsetY);

    // The reactions that do nothing.
    void Ignore(Sprite&, const IntRect&, const IntRect&) {}
    void IgnoreBlock(Sprite&, const IntRect&, const IntRect&, uint32_t) {}

    // The walking animation that faces the other way from the current one.
    AniInit* OtherWalk();
    // The walking animation of a facing (nonzero: right).
    AniInit* WalkFacing(uint32_t right) const;

    // Reads an animation into a new table for `ani`; 0 when it fails.
    static int LoadShared(SharedAni& ani, std::string_view name);

protected:
    // Shows the hit flash at (x - 20, y - 20), listed once, and plays the hit
    // sound.
    void ShowHitEffect();
    // Moves the enemy so that its rectangle `own` rests with its bottom on
    // `floor` (a screen y), which becomes the floor limit; vy = 0.
    void StandAt(int32_t floor, const IntRect& own);
    // Sets the enemy's y so that `own`'s top lies at the ceiling `ceiling`.
    void HangAt(int32_t ceiling, const IntRect& own);
    // vx = 0 and the own rectangle's left edge on the other's right edge.
    void StopAtRightEdgeOf(const Sprite& other, const IntRect& own, const IntRect& theirs);
    // vx = 0 and the own rectangle's right edge on the other's left edge.
    void StopAtLeftEdgeOf(const Sprite& other, const IntRect& own, const IntRect& theirs);

    // Forgets a shared table (and stops showing it when it is current).
    void DropShared(SharedAni& table);

private:
    void SlopeContact(Sprite& other, const IntRect& own, const IntRect& theirs, uint32_t side);
    void SlopeFloor(double surface, const IntRect& own);
    void FirstPass();
    bool LedgeGroundFound();
};

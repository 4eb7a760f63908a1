// The milda: the player's throwable tool, a sprite of its own in the display
// list and the stage's active list.  Its mode byte picks what it does each
// frame; SetMode runs the exit action of the old mode and the entry action of
// the new one.  The player's states and contact pass drive the changes; its
// own handlers (milda_modes.cpp) and contact pass (milda_contact.cpp) do the
// rest.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/sound/static_sound.h"
#include "engine/sprite/ani_init.h"
#include "engine/sprite/sprite.h"
#include "world/objects/hit_attr.h"

class Player;

// `MildaMode`.
enum MildaMode : uint8_t {
    MILDA_NOTLIVE = 0,          // not in play: parked off screen
    MILDA_HELD = 1,             // in the player's hands (also while she rides it)
    MILDA_APPEAR = 2,           // summoned: flies in from the left edge
    MILDA_APPEAR_BACK = 3,      // flies back leftwards at her height
    MILDA_ATTACK = 4,           // thrown
    MILDA_PUT = 5,              // lying on the ground
    MILDA_SUMMON = 6,           // called back: appears or recalls next frame
    MILDA_RECALL = 7,           // flies straight back to her
    MILDA_COMEON = 8,           // homing flight towards her
    MILDA_STOP = 9,             // a homing milda stopped: falls
    MILDA_ATTACK_CANCEL = 10,   // bounced off something
    MILDA_SIDEPUT = 11,         // stuck sideways in a wall
    MILDA_UPPUT = 12,           // stuck upward in a ceiling
    MILDA_ATTACK_CANCEL2 = 13,  // bounced off an enemy it hit
    MILDA_SHAKE = 14,           // a side-stuck milda shaking
    MILDA_SHAKE_UP = 15,        // an up-stuck milda shaking
    MILDA_SIDEPUT2 = 16,        // stuck sideways in ice
    MILDA_UPPUT2 = 17,          // stuck upward in ice
    MILDA_SIDEPUT_CANCEL = 18,  // a side-stuck milda that lost its support
    MILDA_UPPUT_CANCEL = 19,    // an up-stuck milda that lost its support
    MILDA_MODE_COUNT = 20,
};

// The milda's animations, by the stem of their file.
enum MildaAnim : int32_t {
    MILDA_ANI_NOTLIVE,
    MILDA_ANI_APPEAR_RIGHT,
    MILDA_ANI_APPEAR_LEFT,
    MILDA_ANI_ATTACK,
    MILDA_ANI_ATTACK_TATE,
    MILDA_ANI_PUT_RIGHT,
    MILDA_ANI_PUT_LEFT,
    MILDA_ANI_GET_AND_ATTACK,
    MILDA_ANI_GET_AND_ATTACK_TATE,
    MILDA_ANI_FLY_COMEON_RIGHT,
    MILDA_ANI_FLY_COMEON_LEFT,
    MILDA_ANI_ATTACK_CANCEL,
    MILDA_ANI_ATTACK_CANCEL_TATE,
    MILDA_ANI_RIGHTPUT,
    MILDA_ANI_LEFTPUT,
    MILDA_ANI_UPPUT,
    MILDA_ANI_SHAKE_RIGHT,
    MILDA_ANI_SHAKE_LEFT,
    MILDA_ANI_SHAKE_UP,
    MILDA_ANI_RIGHTPUT_CANCEL,
    MILDA_ANI_LEFTPUT_CANCEL,
    MILDA_ANI_UPPUT_CANCEL,
    MILDA_ANI_COUNT,
};

class Milda : public Sprite {
public:
    static constexpr int32_t kTrailSprites = 32;
    static constexpr double kParkedX = -60.0;
    static constexpr int32_t kZOrder = 155;
    static constexpr int32_t kPutZOrder = 129;  // lying, it shows above her feet
    // The ceiling limit a support probe leaves: the milda is held.
    static constexpr int32_t kSupported = -240;

    // Fields after the sprite's, in this order.
    Player* owner = nullptr;
    std::array<Sprite, kTrailSprites> trail;  // sparkles of the flight
    Sprite sideSmoke;
    std::array<Sprite, 2> smoke;
    StaticSound throwSound, comeSound, flySound, reflectSound;
    uint8_t mode = MILDA_NOTLIVE;
    int32_t trailTimer = 0;
    int32_t trailNext = 0;
    uint8_t ownerHanging = 0;  // the player hangs from it
    uint8_t iceContact = 0;    // its support probe met ice in the last pass
    int32_t ownerId = 0;       // the owner's id: she catches only her own milda
    uint8_t stuckToPlatform = 0;
    int32_t unsupportedFrames = 0;
    double gravity = 5.0 / 12.0;
    double friction = 0.05;
    std::vector<SurfacePtr> ringSurfaces;  // afterimage ring: each entry's image
    std::vector<IntRect> ringRects;        // and source rectangle
    SurfacePtr imgNormal, imgAttack, imgAttackTate, imgPut, imgAppear, imgShake;
    std::array<AniInit, MILDA_ANI_COUNT> anis;
    // The direction panel that sent it on last, until it has left the panel
    // (a panel sends it on once a visit).
    const Sprite* redirectPanel = nullptr;

    Milda() = default;

    AniInit& Ani(MildaAnim which) { return anis[size_t(which)]; }
    // The current animation is `which`.
    bool AniIs(MildaAnim which) const { return ani == &anis[size_t(which)]; }
    // The facing byte of the current animation (none counts as right).
    bool FacingRight() const { return !ani || ani->faceRight != 0; }

    // A sprite without an image and the milda's start values; the result of
    // the sprite's creation.
    int Init(int32_t x, int32_t y, int32_t z_order, uint32_t flags);
    // Takes the owner, loads the images, animations and sounds, puts the
    // milda out of play (MILDA_NOTLIVE) and readies its effects.  0 when the
    // attack image cannot be loaded (nothing else is loaded then), otherwise
    // the result of the last sound load.
    int Load(Player* owner);
    void Release() override;
    using Sprite::Restore;
    // The images again after a surface loss; 0 at the first failure.
    int Restore();
    // Its sparkles and smoke puffs, copied from the effect prototypes.
    void InitEffects();

    void SetMode(uint8_t newMode);
    int IsPut() const { return IsPutMode(mode) ? 1 : 0; }
    // The placed modes: on the ground, stuck in a wall or ceiling, shaking.
    static bool IsPutMode(uint8_t m) {
        return m == MILDA_PUT || m == MILDA_SIDEPUT || m == MILDA_UPPUT || m == MILDA_SHAKE ||
               m == MILDA_SHAKE_UP || m == MILDA_SIDEPUT2 || m == MILDA_UPPUT2;
    }
    // Stuck sideways (she can hang from it) and stuck upward (she can hang
    // under it), shaking included.
    bool IsStuckSideways() const {
        return mode == MILDA_SIDEPUT || mode == MILDA_SIDEPUT2 || mode == MILDA_SHAKE;
    }
    bool IsStuckUpward() const {
        return mode == MILDA_UPPUT || mode == MILDA_UPPUT2 || mode == MILDA_SHAKE_UP;
    }
    // Velocity toward 0 by `amount`; within `amount` of 0 it becomes 0.
    void FrictionX(double amount);
    void FrictionY(double amount);

    // Its move: the sprite's, the mode's handler, the contact pass.
    void Move() override { Update(); }
    void Update();

    int AllocAfterImage(int32_t count, int32_t interval) override;
    void FreeAfterImage() override;
    void StartAfterImage() override;
    void RecordAfterImage() override;
    int DrawAfterImage() override;

    // ---- The handlers of the modes ------------------------------------------
    void ModeNotLive();
    void ModeHeld();
    void ModeAppear();
    void ModeAppearBack();
    void ModeAttack();
    void ModePut();
    void ModeSummon();
    void ModeRecall();
    void ModeComeOn();
    void ModeStop();
    void ModeAttackCancel();
    void ModeSidePut();
    void ModeUpPut();
    void ModeFall();
    void ModeShake();
    void ModeShakeUp();
    void ModeSidePut2();
    void ModeUpPut2();

    // What the milda touched this frame.
    void HitObjects();

protected:
    // The exit action of `from` and the entry action of the new mode.
    void ExitMode(uint8_t from, uint8_t to);
    void EnterMode(uint8_t from);
    // The handler of the current mode (one a mode).
    void RunMode();
    // A smoke puff or sparkle shown at (x, y) with `animation` (none: its own).
    void Place(Sprite& effect, double px, double py, AniInit* animation = nullptr);
    void LaySparkle(int32_t k, double px, double py);

    // Shared steps of the handlers.
    void Fall();
    // Out of the area around the screen: parked out of play (true).
    bool BoundsCheck(bool blinkOff = false);
    // Two unsupported contact passes in a row: to `cancel` (true).
    bool SupportLost(uint8_t cancel);
    // Out of play at the parking place.
    void Park();

    // The contact pass's own parts.
    IntRect OwnRect(int32_t rect) const;
    static IntRect MetRect(const Sprite& object, int32_t rect);
    void TipContact(Sprite& object, int32_t attr, const IntRect& met, uint32_t side);
    bool SolidBounce(uint32_t side);
    void Bounce(double bvx, double bvy, uint8_t cancelMode);
    void Redirect(Sprite& object);
    void Reflect(Sprite& object);
    void BodyContact(Sprite& object, int32_t attr, const IntRect& met, uint32_t side);
    void DropOff();
    void ProbeContact(hit::MildaPart probe, Sprite& object, int32_t attr, const IntRect& met,
                      uint32_t side);
    void SupportContact(hit::MildaPart probe, Sprite& object, int32_t attr, const IntRect& met,
                        uint32_t side);
};

// The milda of the active player (the one cover blocks centre their flash on).
const Sprite* ActiveMilda();

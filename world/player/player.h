// The shrine maiden the user steers: a sprite that owns her milda and its
// balloon, her images, animations and sounds, her physics constants and her
// action state.  Once a frame the scene hands her the input bytes (KeyInput,
// which runs the state's handler); the display list then moves her (Update:
// motion, the screen-edge checks, the contact pass, gravity, falling out).
//
// Sprite fields with a meaning of their own here: `spareB` holds the hearts,
// `spareCount` the one-way reference line (a signed screen y: the floor while
// she stands, else the highest feet y since she left the ground), `maxY` and
// `minY` the floor and ceiling limits the contact pass sets every frame.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/input/input_device.h"
#include "engine/sound/static_sound.h"
#include "engine/sprite/ani_init.h"
#include "engine/sprite/sprite.h"
#include "world/effects/circle_effect.h"
#include "world/milda/milda.h"
#include "world/milda/milda_balloon.h"
#include "world/objects/hit_attr.h"
#include "world/player/player_state.h"

class Player : public Sprite {
public:
    static constexpr int32_t kMaxHearts = 3;
    static constexpr int32_t kInvincibleUpdates = 120;  // the counter's last value
    static constexpr double kTerminalSpeed = 10.0;
    static constexpr int32_t kZOrder = 128;
    static constexpr uint32_t kFlags = SP_COLORKEY | SP_ANIMATE | SP_MOVE | SP_HITRECT;

    // Fields after the sprite's, in this order.
    uint8_t held = 0, pressed = 0, released = 0;  // this frame's input bytes
    Milda milda;
    MildaBalloon balloon;
    std::array<CircleEffect, 2> summonCircles;
    uint8_t state = PLAYER_NONE;
    uint32_t hitFlags = 0;  // bit 0: the invincibility after a hit runs
    double speedX = 0.0, speedY = 0.0;
    uint8_t airborne = 0;
    uint8_t invincible = 0;  // damage is ignored
    int32_t id = 0;          // 0 the player, -1 the time-attack ghost
    uint8_t floatAllowed = 0;
    int32_t type = 0;  // character type, 0 to 2
    int32_t maxSpeed = 2;
    double accel = 0.1;
    double friction = 0.05;
    double gravity = 5.0 / 12.0;
    double jumpSpeed = -9.0;
    uint8_t scrollOutCheck = 0;  // the screen-edge and auto-scroll checks run
    int32_t catchRiseLimit = -10;
    int32_t riseLimit = -12;
    int32_t invincibleCounter = 0;
    int32_t damageTimer = 0;
    int32_t idleCounter = 0;
    int32_t stillCounter = 0;
    int32_t floatCounter = 0;
    int32_t climbCounter = 0;
    int32_t hangSlideCounter = 0;
    int32_t scriptStep = 0;
    int32_t piyoCounter = 0;  // also the counter of the entry and goal scripts
    int32_t rodePlatform = 0;
    uint8_t climbPhase = 0;
    uint8_t throwDone = 0;
    double hangOffset = 0.0;  // her y minus the milda's while hanging under it
    int32_t onIce = 0;
    std::array<SurfacePtr, PIMG_COUNT> images;
    std::array<AniInit, 2 * PANI_PAIRS> anis;
    std::array<StaticSound, PSND_COUNT> sounds;
    std::array<Sprite, 4> brakeSmoke;
    std::array<Sprite, 2> heartBreak;  // the left and the right half of a lost heart
    std::array<AniInit, 2> heartBreakAni;
    std::vector<SurfacePtr> afterSurfaces;  // afterimage ring: each slot's image
    std::vector<IntRect> afterRects;        // and source rectangle

    Player() = default;

    // ---- Life --------------------------------------------------------------
    // Makes her the active player (g_player); 0 with a message for a type
    // outside 0 to 2.
    int Init(int32_t z_order, uint32_t flags);
    // Loads everything and starts the fly-in.  0 with the loader's message
    // when an image, animation or sound of hers is missing (she is then not
    // to be played).
    int Load(int32_t id);
    // A ghost of `source`: shares its images, copies its animations, loads
    // sounds and heart-break halves of its own; no milda of its own.
    int Clone(const Player& source);
    using Sprite::Restore;
    // Reloads the images after a surface loss; 0 at the first failure.
    int Restore();
    void Release() override;
    int LoadSounds();
    void ReleaseSounds();
    // The brake-smoke clones and the heart-break halves; 0 at the first
    // failed load.
    int LoadHeartBreak();
    void ReleaseHeartBreak();

    // ---- Each frame ----------------------------------------------------------
    void Move() override { Update(); }
    void Update();
    void CheckScrollOut();
    void HitObjects();
    void UpdateInvincible();
    void SetHitFlag(uint32_t bits);
    void DieAtAniEnd() override;

    // Speeds: toward 0 by `amount`, and acceleration within the maximum speed.
    void FrictionX(double amount);
    void FrictionY(double amount);
    void AccelX(double amount);

    int IsHanging() const { return state >= PLAYER_HANG && state <= PLAYER_HANG_MOVE; }
    int IsHangingUp() const { return state == PLAYER_HANGUP || state == PLAYER_HANGUP_CLIMB; }
    // Turns her round and hangs her up under the milda.
    void StartHangUp();

    int AllocAfterImage(int32_t count, int32_t interval) override;
    void FreeAfterImage() override;
    void StartAfterImage() override;
    void RecordAfterImage() override;
    int DrawAfterImage() override;

    // ---- Input and state ---------------------------------------------------
    // The frame's input: recorded or played back, the pause toggled, the key
    // display fed and the state's handler run.
    void KeyInput(uint8_t held, uint8_t pressed, uint8_t released);
    void SetState(uint8_t newState);
    void StartFlyIn();
    void StartWalkIn();

    // ---- Reading her -------------------------------------------------------
    int32_t Hearts() const { return spareB; }
    void SetHearts(int32_t hearts) { spareB = hearts; }
    int32_t OneWayLine() const { return int32_t(spareCount); }
    void SetOneWayLine(int32_t line) { spareCount = uint32_t(line); }
    // The facing byte of the current animation (none counts as right).
    bool FacingRight() const { return !ani || ani->faceRight != 0; }
    AniInit* AniOf(int32_t pair, bool right) { return &anis[size_t(2 * pair + (right ? 0 : 1))]; }
    // The current animation is the given member of a pair.
    bool AniIs(int32_t pair, bool right) const {
        return ani == &anis[size_t(2 * pair + (right ? 0 : 1))];
    }
    // Nothing is under her: the floor limit is the "no floor" value.
    bool NoFloor() const;
    bool MildaHeld() const { return milda.mode == MILDA_HELD; }
    // Puts on image `image` with the member of `pair` for `right`.
    void SetLook(int32_t image, int32_t pair, bool right);
    // The current animation showing its third frame at once (the frame
    // number stays).
    void FallingPose();

    // ---- State handlers --------------------------------------------------
    void ActStand();
    void ActWalk();
    void ActRun();
    void ActBrake();
    void ActSit();
    void ActJump();
    void ActSitAir();
    void ActDamage();
    void ActDamageAir();
    void ActPutAttackU();
    void ActPutAttackD();
    void ActPutAttack();
    void ActSkyPutAttack();
    void ActSkyPutAttackD();
    void ActSkyPutAttackU();
    void ActDead();
    void ActPiyo();
    void ActDying();
    void ActLookup();
    void ActReput();
    void ActScrollPushed();
    void ActHScrollPushed();
    void ActEnter();
    void ActGoal();
    // With the milda in her hands (player_held.cpp).
    void ActHStand();
    void ActHWalk();
    void ActHJump();
    void ActHSkyCatch();
    void ActHCatch();
    void ActHFly();
    void ActHSkyThrowU();
    void ActHSkyThrowD();
    void ActHSkyThrowLR();
    void ActHDamage();
    void ActHDamageAir();
    void ActHThrowLR();
    void ActHThrowU();
    void ActHPut();
    void ActHBrake();
    void ActHSit();
    void ActHSitAir();
    void ActHRun();
    void ActHLookup();
    void ActHFloat();
    // Hanging (player_hang.cpp).
    void ActHang();
    void ActHangUp();
    void ActHangUpClimb();
    void ActHangStill();
    void ActHangMove();

    // Steps the handlers share.
    void SummonMilda();
    void SummonPutMilda();

protected:
    // The handler of the current state; states without one do nothing.
    void RunStateHandler();

    // The animation alone (the image stays).
    void SetPairAni(int32_t pair, bool right) { SetAni(AniOf(pair, right)); }
    void PlaySound(PlayerSound which) { sounds[size_t(which)].Play(0); }

    // Shared steps of the handlers on foot.
    void StopHoming();
    void JumpStart(int32_t pair, bool right);
    void FallStart(int32_t pair, bool right);
    // A jump in the crouching pose, without the jump sound.
    void CrouchJump(uint8_t airState);
    // What every start of a stage clears.
    void ResetForStart();
    // The put step on the ground: true when it changed the state (the handler
    // stops).  `reput` is the handler's own test for the milda button
    // pressed alone: true (and PLAYER_REPUT entered) when it ends the step.
    enum class PutTest : uint8_t { Reput, ReputSlow, ScrollStop, None };
    bool GroundPutStep(PutTest test);
    // A throw of the placed milda chosen by the direction held with the milda
    // button pressed: true when one started.
    bool StartPutAttack(bool inAir);
    bool AirPutStep();
    bool ReputTest(bool slow);
    void IdleJitter();
    // Crouching still counts up to looking down.
    void LookDown();
    // The rest of the scroll-pushed crouch: staying down or standing up.
    void PushedSteps(bool withMilda);
    void ThrowPlacedMilda(int32_t throwKind);
    // The put attacks on the ground and in the air, by throw.
    void GroundThrow(int32_t throwKind);
    void SkyThrow(int32_t throwKind);
    void RestartCircles();
    // The four brake puffs at her feet; `rightOffset` from her frame's right
    // edge when she faces right.
    void PlaceBrakeSmoke(double rightOffset);
    void ExitState(uint8_t from, uint8_t to);
    void EnterState(uint8_t from);
    void RecordFrame(uint8_t h, uint8_t p, uint8_t r);
    void PlaybackFrame();

    // The contact pass's own parts.
    void MainPass();
    void SensorPass(int32_t rect);
    // Rectangle `rect` of her current frame, and of the met object's.
    IntRect OwnRect(int32_t rect) const;
    static IntRect MetRect(const Sprite& object, int32_t rect);
    void ReactTo(hit::PlayerContact contact, Sprite& object, int32_t met, int32_t attr,
                 uint32_t side);
    void SenseContact(hit::SensorContact contact, Sprite& object, int32_t met, int32_t attr,
                      uint32_t side, int32_t rect);
    void SolidContact(Sprite& object, const IntRect& met, uint32_t side, bool ice);
    void PlatformContact(Sprite& object, int32_t met, uint32_t side);
    void SlopeContact(Sprite& object, const IntRect& met, uint32_t side);
    bool MayTakeMilda(const Sprite& object) const;
    bool MayBeHurt() const;
    void CatchMilda(Milda& m);
    void MountMilda(Milda& m);
    void KnockBack(uint32_t side);
    void LoseHeart(const Sprite& object);
    void TakeCheckpoint(Sprite& object);
    void CollectCoins(int32_t coins);
    // Steps of the reactions: with `rect` her tested rectangle.
    void StandUpFromHold();
    void LetGoOfBar();
    void Drop();
    void HangUpBump(uint32_t side);
    void Land(int32_t floorTop, int32_t rect);
    void Bump(int32_t ceilingBottom, int32_t rect);
    // Out of the object to its left (`toLeft`) or right: her speed stops.
    void PushOut(const Sprite& object, const IntRect& met, int32_t rect, bool toLeft);
    void Ride(Sprite& object, int32_t met);
    void HangUnder(double mildaX);

    // Steps of the states with the milda in hand (player_held.cpp).
    void HJumpStart(bool right);
    void HFallStart(bool right);
    // Puts on `image` with the member of `pair` and enters `newState`.
    void StartHeld(int32_t image, int32_t pair, bool right, uint8_t newState);
    // A throw chosen by the direction held with the milda button pressed:
    // true when one started.  `upDownRight`: the side of the up and down
    // throws.
    bool GroundThrowChoice();
    bool AirThrowChoice(bool upDownRight);
    void LandAfterAirThrow();
    // The throw animation shows `frame` with the milda still in her hands.
    bool AtThrowFrame(int32_t frame) const;
    int32_t LastButOneFrame() const;
    // The milda leaves her hands as the current throw state throws it.
    void ThrowHeldMilda();
    void SkyThrowFromHands(int32_t throwFrame);
    void GroundThrowFromHands();
    // The run's frame durations by her speed.
    void PaceRun();

    // Steps of the hanging states (player_hang.cpp).
    void RecentreView();
    // Into PLAYER_HJUMP falling, with the milda in her hands.
    void TakeMildaBack(bool withSound);
    // Her x hanging under the milda, facing right or left.
    double HangUpX(bool right) const;
    void HangUpJumpOff();
    // The jump or the milda button: true when she left the hang.
    bool HangUpLeaves();
    void HangUpDrop();
    // Off the ice she takes the milda back; the view follows her.
    void HangUpFollow();
    // The steps hanging from a bar and moving along it share: true when she
    // left the bar.
    bool BarSteps(double dropBy);

    // The flags of one contact pass.
    uint8_t passRiding = 0;   // she stood on a moving platform
    uint8_t passMayGrab = 0;  // a hang sensor met a handle or bar while she fell
};

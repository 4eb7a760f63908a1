// The player's states on foot, with the milda out of her hands: standing,
// walking, running, braking, crouching, jumping, being hit, the throws of
// the placed milda, dying, looking up and picking the milda up again; and
// the steps they share with the other states.
#include <cmath>
#include <cstdlib>

#include "engine/sprite/sprite_list.h"
#include "platform/base/random.h"
#include "world/play_globals.h"
#include "world/player/player.h"
#include "world/stage/stage_map.h"

namespace {

// The values index the columns of the tables in ThrowShift, so the order here and there must
// agree.
enum Throw : int32_t { kThrowUp, kThrowDown, kThrowSideways };

// The milda's y shift at a throw, by the mode it lay in.
double ThrowShift(int32_t kind, uint8_t mode) {
    // Negative values raise the milda, positive ones lower it. One placed in MILDA_SIDEPUT and
    // thrown down starts 40 lower; one in MILDA_PUT thrown sideways starts 10 higher.
    static constexpr double kPut[] = {-10.0, -20.0, -10.0};
    static constexpr double kSide[] = {20.0, 40.0, 7.0};
    static constexpr double kUp[] = {0.0, 0.0, -25.0};
    switch (mode) {
        case MILDA_PUT:
            return kPut[kind];
        case MILDA_SIDEPUT:
            return kSide[kind];
        case MILDA_UPPUT:
            return kUp[kind];
        default:
            return 0.0;  // the other placed modes lie where they are
    }
}

// The bottom of rectangle 0 of the first frame of the current animation.
int32_t FirstBottom(const Sprite& s) {
    // Frame 0 is used whatever frame is showing, so the floor comparison in ReputTest does not
    // shift while an animation plays. Without rectangles the bottom counts as 0.
    const IntRect* r = s.ani && s.ani->hitsPerFrame > 0 ? s.ani->HitRectsOf(0) : nullptr;
    return r ? r[0].bottom : 0;
}

}  // namespace

// ---- Shared steps -------------------------------------------------------------

void Player::RestartCircles() {
    // The first circle opens on her centre, the second on the milda's. There are two centres, so
    // summonCircles must not be longer than that.
    const double centres[2][2] = {
        {double(x + frameWidth / 2), double(y + frameHeight / 2)},
        {double(milda.x + milda.frameWidth / 2), double(milda.y + milda.frameHeight / 2)}};
    for (size_t i = 0; i < summonCircles.size(); ++i) {
        CircleEffect& c = summonCircles[i];
        c.Start();
        c.posX = centres[i][0];
        c.posY = centres[i][1];
        c.x = int32_t(c.posX);
        c.y = int32_t(c.posY);
        // A circle still running is restarted where it is in the list, never added twice.
        if (!c.inList) g_spriteList.Add(&c);
    }
}

void Player::SummonMilda() {
    // A milda that is not live is summoned without circles or sounds. The switch then covers the
    // cancelled modes, which get both; placed ones are left to SummonPutMilda.
    if (milda.mode == MILDA_NOTLIVE) milda.SetMode(MILDA_SUMMON);
    switch (milda.mode) {
        case MILDA_ATTACK_CANCEL:
        case MILDA_ATTACK_CANCEL2:
        case MILDA_SIDEPUT_CANCEL:
        case MILDA_UPPUT_CANCEL:
            milda.SetMode(MILDA_SUMMON);
            RestartCircles();
            PlaySound(PSND_MILDA_RECALL);
            PlaySound(PSND_VOICE_RECALL);
            break;
        default:
            break;
    }
}

void Player::SummonPutMilda() {
    // Recalling a placed milda plays the recall sound but not the voice that SummonMilda adds.
    if (!milda.IsPut()) return;
    milda.SetMode(MILDA_SUMMON);
    RestartCircles();
    PlaySound(PSND_MILDA_RECALL);
}

void Player::StopHoming() {
    // Runs on the same button press as SummonMilda. The mode decides which of the two acts, so one
    // press can serve both.
    if (milda.mode == MILDA_COMEON && (pressed & KEY_A)) milda.SetMode(MILDA_STOP);
}

// speedY is replaced, not added to, so a jump is equally strong whatever her vertical speed was.
void Player::JumpStart(int32_t pair, bool right) {
    SetLook(PIMG_JUMP, pair, right);
    speedY = jumpSpeed;
    airborne = 1;
    SetState(PLAYER_JUMP);
    PlaySound(PSND_JUMP);
}

// Sets no look and plays no sound: she keeps the crouching pose in the air.
void Player::CrouchJump(uint8_t airState) {
    speedY = jumpSpeed;
    airborne = 1;
    SetState(airState);
}

// Unlike JumpStart this leaves speedY alone, so she starts to fall from the speed she has.
void Player::FallStart(int32_t pair, bool right) {
    SetLook(PIMG_JUMP, pair, right);
    FallingPose();
    airborne = 1;
    SetState(PLAYER_JUMP);
}

// Needs a fresh press of the button together with a held direction; the callers check first that
// the milda is placed. False means nothing was changed, which leaves the button alone free for
// recalling.
bool Player::StartPutAttack(bool inAir) {
    struct Move {
        int32_t image, pair;
        uint8_t state;
    };
    // Sideways, up and down, on the ground and in the air.
    static constexpr Move kMoves[2][3] = {
        {{PIMG_PUTATTACK_LR, PANI_PUTATTACK, PLAYER_PUTATTACK},
         {PIMG_PUTATTACK_U, PANI_PUTATTACK_U, PLAYER_PUTATTACK_U},
         {PIMG_PUTATTACK_D, PANI_PUTATTACK_D, PLAYER_PUTATTACK_D}},
        {{PIMG_SKYPUTATTACK_LR, PANI_SKYPUTATTACK, PLAYER_SKYPUTATTACK},
         {PIMG_PUTATTACK_U, PANI_PUTATTACK_U, PLAYER_SKYPUTATTACK_U},
         {PIMG_SKYPUTATTACK_D, PANI_SKYPUTATTACK_D, PLAYER_SKYPUTATTACK_D}},
    };
    if (!(pressed & KEY_A)) return false;
    const Move* moves = kMoves[inAir ? 1 : 0];
    const Move* move = nullptr;
    bool right = FacingRight();
    // Sideways comes before up, and up before down: right and up together give a sideways throw.
    // With left and right both held, right wins. Up and down keep her facing.
    if (held & (KEY_RIGHT | KEY_LEFT)) {
        move = &moves[0];
        right = (held & KEY_RIGHT) != 0;
    } else if (held & KEY_UP) {
        move = &moves[1];
    } else if (held & KEY_DOWN) {
        move = &moves[2];
    }
    if (!move) return false;
    SetLook(move->image, move->pair, right);
    SetState(move->state);
    return true;
}

// True means a new state was set and the caller must return at once, or its remaining steps would
// overwrite that state. False lets the caller finish its step, even when the milda has just been
// recalled.
bool Player::GroundPutStep(PutTest test) {
    if (!milda.IsPut()) return false;
    if (StartPutAttack(false)) return true;
    // What is left: the milda button alone.
    if (!(pressed & KEY_A) || (held & KEY_DOWN)) return false;
    switch (test) {
        case PutTest::Reput:
        case PutTest::ReputSlow:
            // Close enough to the milda she picks it up by hand; if the test fails, the same press
            // recalls it below.
            if (ReputTest(test == PutTest::ReputSlow)) return true;
            break;
        case PutTest::ScrollStop:
            g_stageMap.g_scrollRequest = 0.0;
            break;
        case PutTest::None:
            break;
    }
    SummonPutMilda();
    return false;
}

bool Player::AirPutStep() {
    if (!milda.IsPut()) return false;
    if (StartPutAttack(true)) return true;
    // In the air there is no picking up by hand, so the button alone always recalls.
    if ((pressed & KEY_A) && !(held & KEY_DOWN)) SummonPutMilda();
    return false;
}

// She can pick the milda up when it lies in MILDA_PUT, their centres are near and both stand on
// the same floor line. That last comparison is exact, so a fraction of a pixel between the two
// floor lines is enough to refuse.
bool Player::ReputTest(bool slow) {
    if (milda.mode != MILDA_PUT) return false;
    // The fraction is cut off first, so 1.9 still counts as slow and 2.0 does not.
    if (slow && std::fabs(std::trunc(speedX)) > 1.0) return false;
    const double centre = posX + (ani ? ani->anchorX : 0);
    const double mildaCentre = milda.posX + double(milda.frameWidth / 2);
    // Cut off in the same way: a distance of 19.9 passes, 20.0 fails.
    if (std::fabs(std::trunc(centre - mildaCentre)) >= 20.0) return false;
    // Both on the same floor line.
    if (posY + FirstBottom(*this) != milda.posY + FirstBottom(milda)) return false;
    SetState(PLAYER_REPUT);
    return true;
}

void Player::IdleJitter() {
    if (!ani || ani->durations.empty()) return;
    // This is a reference into the animation itself, so the changed duration stays there and the
    // next call goes on from it.
    uint32_t& first = ani->durations[0];
    first += uint32_t(platform::Random() % 60 - 30);
    // The sum is unsigned: 10 with a change of -20 wraps to a huge number, which the upper test
    // catches, and the duration goes back to 180.
    if (first > 360 || first < 8) first = 180;
}

void Player::ThrowPlacedMilda(int32_t kind) {
    const bool right = FacingRight();
    milda.vx = kind == kThrowSideways ? (right ? 10.0 : -10.0) : 0.0;
    milda.vy = kind == kThrowUp ? -10.0 : kind == kThrowDown ? 10.0 : 0.0;
    // Sideways throws use one image of the milda, up and down share the other.
    if (kind == kThrowSideways)
        milda.SetSurfaceAni(milda.imgAttack, &milda.Ani(MILDA_ANI_GET_AND_ATTACK));
    else
        milda.SetSurfaceAni(milda.imgAttackTate, &milda.Ani(MILDA_ANI_GET_AND_ATTACK_TATE));
    // The shift depends on the mode it lay in, so it must be read before SetMode makes it an
    // attack.
    milda.posY += ThrowShift(kind, milda.mode);
    milda.y = int32_t(milda.posY);
    milda.SetMode(MILDA_ATTACK);
}

// ---- Standing, walking, running, braking ----------------------------------------

void Player::ActStand() {
    if (pressed & KEY_A) SummonMilda();
    // A jump is handled before the placed-milda step, so pressing both buttons jumps and starts no
    // throw.
    if (pressed & KEY_C) return JumpStart(PANI_JUMP, FacingRight());
    StopHoming();
    if (GroundPutStep(PutTest::Reput)) return;
    // There is no return here: a direction or down held as well sets its own state afterwards and
    // wins over looking up.
    if (held & KEY_UP) SetState(PLAYER_LOOKUP);
    if ((held & KEY_RIGHT) && (held & KEY_LEFT)) return;
    if (held & (KEY_RIGHT | KEY_LEFT)) {
        const bool right = held & KEY_RIGHT;
        // On ice she goes straight to running, since ActWalk would switch her there in any case.
        if (onIce)
            SetLook(PIMG_RUN, PANI_RUN, right);
        else
            SetLook(PIMG_WALK, PANI_WALK, right);
        SetState(onIce ? PLAYER_RUN : PLAYER_WALK);
        speedX += right ? accel : -accel;
        return;
    }
    if (held & KEY_DOWN) {
        SetLook(PIMG_SIT, PANI_SIT, FacingRight());
        return SetState(PLAYER_SIT);
    }
    if (NoFloor()) return FallStart(PANI_JUMP, FacingRight());
    // Only the standing pair has its duration varied; the other animations of this state keep
    // theirs.
    if (AniIs(PANI_STAND, true) || AniIs(PANI_STAND, false)) IdleJitter();
}

void Player::ActWalk() {
    const bool walkRight = AniIs(PANI_WALK, true);
    if (pressed & KEY_A) SummonMilda();
    if (pressed & KEY_C) return JumpStart(PANI_JUMP, walkRight);
    StopHoming();
    if (GroundPutStep(PutTest::ReputSlow)) return;
    const bool r = held & KEY_RIGHT, l = held & KEY_LEFT;
    // Up to a speed of 1 she turns on the spot. Faster than that, turning off the ice goes through
    // the brake, which keeps the old facing until she has slowed down.
    if (speedX >= -1.0 && speedX <= 1.0) {
        if (r) SetPairAni(PANI_WALK, true);
        if (l) SetPairAni(PANI_WALK, false);
    }
    if (speedX >= 1.0 || speedX <= -1.0) {
        if (r && !FacingRight()) {
            if (!onIce) {
                SetLook(PIMG_BRAKE, PANI_BRAKE, false);
                return SetState(PLAYER_BRAKE);
            }
            SetPairAni(PANI_WALK, true);
        }
        if (l && FacingRight()) {
            if (!onIce) {
                SetLook(PIMG_BRAKE, PANI_BRAKE, true);
                return SetState(PLAYER_BRAKE);
            }
            SetPairAni(PANI_WALK, false);
        }
    }
    if (r) AccelX(accel);
    if (l) AccelX(-accel);
    if (onIce) {
        SetLook(PIMG_RUN, PANI_RUN, FacingRight());
        return SetState(PLAYER_RUN);
    }
    // Running starts at exactly 2.0 and ActRun returns to walking only below it, so a steady 2.0
    // does not flip between the two.
    if (speedX >= 2.0 || speedX <= -2.0) {
        SetLook(PIMG_RUN, PANI_RUN, speedX >= 2.0);
        return SetState(PLAYER_RUN);
    }
    // Read again, because the turns above may have changed the animation since walkRight was
    // taken.
    const bool nowRight = AniIs(PANI_WALK, true);
    if (held & KEY_DOWN) {
        SetLook(PIMG_SIT, PANI_SIT, nowRight);
        if (speedX < 1.0) speedX *= 0.5;
        return SetState(PLAYER_SIT);
    }
    if (NoFloor()) return FallStart(PANI_JUMP, nowRight);
    // With both directions held the two accelerations are opposite, so doubled friction brings her
    // to a stop.
    if (r && l)
        FrictionX(2.0 * friction);
    else if (!r && !l)
        FrictionX(friction);
    if (speedX == 0.0) {
        SetLook(PIMG_STAND, PANI_STAND, nowRight);
        SetState(PLAYER_STAND);
    }
}

void Player::ActRun() {
    if (pressed & KEY_A) SummonMilda();
    if (pressed & KEY_C) return JumpStart(PANI_JUMP, AniIs(PANI_RUN, true));
    StopHoming();
    if (GroundPutStep(PutTest::None)) return;
    const bool r = held & KEY_RIGHT, l = held & KEY_LEFT;
    if (r && !FacingRight()) {
        if (!onIce) {
            SetLook(PIMG_BRAKE, PANI_BRAKE, false);
            return SetState(PLAYER_BRAKE);
        }
        SetPairAni(PANI_RUN, true);
    }
    if (l && FacingRight()) {
        if (!onIce) {
            SetLook(PIMG_BRAKE, PANI_BRAKE, true);
            return SetState(PLAYER_BRAKE);
        }
        SetPairAni(PANI_RUN, false);
    }
    if (r) AccelX(accel);
    if (l) AccelX(-accel);
    const bool runRight = AniIs(PANI_RUN, true);
    if (held & KEY_DOWN) {
        SetLook(PIMG_SIT, PANI_SIT, runRight);
        return SetState(PLAYER_SIT);
    }
    if (NoFloor()) return FallStart(PANI_JUMP, runRight);
    if (!r && !l) FrictionX(friction);
    // On ice she goes on running at any speed above zero and never drops to walking; otherwise
    // ActWalk would send her straight back.
    if (!onIce) {
        if (speedX > 0.0 && speedX < 2.0) {
            SetLook(PIMG_WALK, PANI_WALK, true);
            return SetState(PLAYER_WALK);
        }
        if (speedX < 0.0 && speedX > -2.0) {
            SetLook(PIMG_WALK, PANI_WALK, false);
            return SetState(PLAYER_WALK);
        }
    }
    if (speedX == 0.0) {
        SetLook(PIMG_STAND, PANI_STAND, runRight);
        return SetState(PLAYER_STAND);
    }
    PaceRun();
}

void Player::PaceRun() {
    // Faster running shows its frames faster.
    if (!ani) return;
    // Whole speeds set the pace: speed 4 gives 20 / 4 = 5 per frame, speed 3 gives 6, and below 1
    // the division is avoided and 20 is used. On ice it is a fixed 2, so her legs race however
    // slowly she slides.
    const int32_t whole = int32_t(std::fabs(std::trunc(speedX)));
    const uint32_t each = onIce ? 2u : whole > 0 ? uint32_t(20 / whole) : 20u;
    for (uint32_t& d : ani->durations) d = each;
}

void Player::ActBrake() {
    // Braking in the left pose means she is turning to the right, so brakeLeft is passed on below
    // as the new facing.
    const bool brakeLeft = AniIs(PANI_BRAKE, false);
    if (pressed & KEY_A) SummonMilda();
    if (pressed & KEY_C) return JumpStart(PANI_JUMP, brakeLeft);
    if (held & KEY_DOWN) {
        SetLook(PIMG_SIT, PANI_SIT, brakeLeft);
        return SetState(PLAYER_SIT);
    }
    StopHoming();
    if (GroundPutStep(PutTest::None)) return;
    const bool r = held & KEY_RIGHT, l = held & KEY_LEFT;
    // Pressing the old direction again calls the brake off and she walks on.
    if (AniIs(PANI_BRAKE, true) && r && !l) {
        SetLook(PIMG_WALK, PANI_WALK, true);
        return SetState(PLAYER_WALK);
    }
    if (brakeLeft && l && !r) {
        SetLook(PIMG_WALK, PANI_WALK, false);
        return SetState(PLAYER_WALK);
    }
    // Above maxSpeed the brake is twice as hard: with the normal friction of 0.05 it is 0.2
    // instead of 0.1.
    if (std::fabs(speedX) > double(maxSpeed))
        FrictionX(4.0 * friction);
    else
        FrictionX(2.0 * friction);
    if (NoFloor()) return FallStart(PANI_JUMP, brakeLeft);
    if (speedX == 0.0) {
        // She leaves the brake already facing the new way, and the walking state takes over from a
        // standstill.
        SetLook(PIMG_WALK, PANI_WALK, brakeLeft);
        SetState(PLAYER_WALK);
    }
}

// ---- Crouching and the air ---------------------------------------------------

void Player::ActSit() {
    if (pressed & KEY_A) SummonMilda();
    if (pressed & KEY_C) return CrouchJump(PLAYER_SIT_AIR);
    StopHoming();
    if (GroundPutStep(PutTest::ScrollStop)) return;
    LookDown();
    if (!(held & KEY_DOWN)) {
        if (speedX == 0.0) {
            SetLook(PIMG_STAND, PANI_STAND, AniIs(PANI_SIT, true));
            return SetState(PLAYER_STAND);
        }
        // A slide that is still going leads into walking, faced by the direction of movement
        // rather than by the crouch.
        SetLook(PIMG_WALK, PANI_WALK, speedX > 0.0);
        return SetState(PLAYER_WALK);
    }
    // Crouching slides farther than walking to a halt, 0.04 against 0.05 at normal friction.
    // Without a floor she goes on crouched in the air.
    if (!NoFloor()) return FrictionX(0.8 * friction);
    airborne = 1;
    SetState(PLAYER_SIT_AIR);
}

void Player::ActJump() {
    if (pressed & KEY_A) SummonMilda();
    // Steering in the air has half the strength it has on the ground, and stops adding once
    // maxSpeed is reached.
    if ((held & KEY_RIGHT) && speedX < double(maxSpeed)) AccelX(0.5 * accel);
    if ((held & KEY_LEFT) && speedX > -double(maxSpeed)) AccelX(-0.5 * accel);
    // Letting go of the button early cuts the rise short.
    if ((released & KEY_C) && speedY < -4.0) speedY = -4.0;
    if (speedY > 0.0) FallingPose();
    StopHoming();
    if (AirPutStep()) return;
    if (NoFloor()) return;
    // Land clears only vy, so her own fall speed has to be zeroed here, or it would still be there
    // in the next state.
    speedY = 0.0;
    airborne = 0;
    if (speedX == 0.0) {
        SetLook(PIMG_STAND, PANI_STAND, FacingRight());
        return SetState(PLAYER_STAND);
    }
    SetLook(PIMG_WALK, PANI_WALK, speedX >= 0.0);
    SetState(PLAYER_WALK);
}

void Player::ActSitAir() {
    if ((released & KEY_C) && speedY < -4.0) speedY = -4.0;
    if (pressed & KEY_A) SummonMilda();
    StopHoming();
    if (AirPutStep()) return;
    if (!NoFloor()) {
        speedY = 0.0;
        airborne = 0;
        return SetState(PLAYER_SIT);
    }
    // Crouched in the air she can push only towards the side she faces, at a quarter of the ground
    // strength; the opposite key does nothing.
    if (AniIs(PANI_SIT, true)) {
        if (held & KEY_RIGHT) AccelX(0.25 * accel);
    } else if (held & KEY_LEFT) {
        AccelX(-0.25 * accel);
    }
}

// ---- Being hit ---------------------------------------------------------------

void Player::ActDamage() {
    const bool right = AniIs(PANI_DAMAGE_A, true);
    if (pressed & KEY_A) SummonMilda();
    // A jump breaks off the hurt state without waiting for the timer.
    if (pressed & KEY_C) return JumpStart(PANI_JUMP, right);
    if (NoFloor()) {
        airborne = 1;
        return SetState(PLAYER_DAMAGE_AIR);
    }
    // ActDamageAir counts on the same timer, and neither passes to the other with a reset of its
    // own, so the time in the air and on the floor adds up.
    if (damageTimer > 30) {
        damageTimer = 0;
        SetLook(PIMG_WALK, PANI_WALK, right);
        return SetState(PLAYER_WALK);
    }
    ++damageTimer;
    FrictionX(friction);
}

void Player::ActDamageAir() {
    if (pressed & KEY_A) SummonMilda();
    // Checked before the floor, so when the time runs out in the air she goes into an ordinary
    // fall and regains control.
    if (damageTimer > 30) {
        damageTimer = 0;
        return FallStart(PANI_JUMP, AniIs(PANI_DAMAGE_A, true));
    }
    airborne = 1;
    ++damageTimer;
    if (!NoFloor()) {
        SetState(PLAYER_DAMAGE);
        speedY = 0.0;
        airborne = 0;
        return;
    }
    // The hurt pose flickers irregularly (its first frame's duration only).
    if (ani && !ani->durations.empty())
        ani->durations[0] += uint32_t(platform::Random() % 1000 - 500);
}

// ---- Throwing the placed milda -------------------------------------------------

void Player::GroundThrow(int32_t kind) {
    if (pressed & KEY_A) SummonMilda();
    FrictionX(friction);
    // The milda leaves on the frame with index 2. That frame can last several steps, and throwDone
    // keeps the throw from being repeated in them.
    if (frameIndex == 2 && !throwDone) {
        throwDone = 1;
        ThrowPlacedMilda(kind);
        PlaySound(PSND_VOICE_ATTACK);
    }
    if (!aniFinished) return;
    // The throw runs to its last frame first; what speed friction has left then decides between
    // standing and walking.
    if (speedX == 0.0) {
        SetLook(PIMG_STAND, PANI_STAND, FacingRight());
        return SetState(PLAYER_STAND);
    }
    SetLook(PIMG_WALK, PANI_WALK, speedX > 0.0);
    SetState(PLAYER_WALK);
}

void Player::SkyThrow(int32_t kind) {
    if (pressed & KEY_A) SummonMilda();
    if (frameIndex == 2 && !throwDone) {
        throwDone = 1;
        // Noted before the throw, which changes the mode. In the air the attack voice is heard
        // only for a milda that lay in MILDA_PUT, while GroundThrow plays it for any.
        const bool lying = milda.mode == MILDA_PUT;
        ThrowPlacedMilda(kind);
        if (lying) PlaySound(PSND_VOICE_ATTACK);
    }
    // The floor is what ends an air throw: while there is none, a finished animation turns into a
    // fall and an unfinished one goes on.
    if (NoFloor()) {
        if (aniFinished) FallStart(PANI_JUMP, FacingRight());
        return;
    }
    // Landed (before the throw frame too: then there is no throw).
    speedY = 0.0;
    airborne = 0;
    if (speedX != 0.0) {
        SetLook(PIMG_WALK, PANI_WALK, speedX >= 0.0);
        return SetState(PLAYER_WALK);
    }
    SetLook(PIMG_STAND, PANI_STAND, FacingRight());
    SetState(PLAYER_STAND);
}

void Player::ActPutAttackU() {
    GroundThrow(kThrowUp);
}
void Player::ActPutAttackD() {
    GroundThrow(kThrowDown);
}
void Player::ActPutAttack() {
    GroundThrow(kThrowSideways);
}
void Player::ActSkyPutAttack() {
    SkyThrow(kThrowSideways);
}
void Player::ActSkyPutAttackD() {
    SkyThrow(kThrowDown);
}
void Player::ActSkyPutAttackU() {
    SkyThrow(kThrowUp);
}

// ---- Dying, looking up, picking the milda up ------------------------------------

void Player::ActDead() {
    // Set to zero on every step, so nothing that gave her speed can slide her along.
    speedX = 0.0;
    if (!aniFinished) return;
    SetLook(PIMG_PIYO, PANI_PIYO, FacingRight());
    SetState(PLAYER_PIYO);
}

void Player::ActPiyo() {
    ++piyoCounter;
    speedX = 0.0;
    // An equality test on a counter that keeps rising, so the voice is heard once.
    if (piyoCounter == 65) PlaySound(PSND_VOICE_DOWN);
}

void Player::ActDying() {
    // Both are set before the floor is looked for, so nothing can hurt her again while she is
    // still falling.
    invincible = 1;
    hitFlags = 0;
    if (NoFloor()) return;
    SetLook(PIMG_DEAD, PANI_DEAD, FacingRight());
    airborne = 0;
    // The miss is reported on landing, not when the last heart goes: a fatal hit in the air lets
    // her come down first.
    g_miss = 1;
    SetState(PLAYER_DEAD);
}

void Player::ActLookup() {
    if (pressed & KEY_A) SummonMilda();
    if (!(held & KEY_UP)) return SetState(PLAYER_STAND);
    // Looking up still for a while raises the view.
    if (++stillCounter > 30) g_stageMap.g_scrollRequest = -1.0;
    // SummonMilda above does not touch a placed milda, so the same press can still throw it upward
    // here.
    if (milda.IsPut() && (held & KEY_UP) && (pressed & KEY_A)) {
        SetLook(PIMG_PUTATTACK_U, PANI_PUTATTACK_U, FacingRight());
        return SetState(PLAYER_PUTATTACK_U);
    }
    if (pressed & KEY_C) return JumpStart(PANI_JUMP, FacingRight());
    if (NoFloor()) return FallStart(PANI_JUMP, FacingRight());
    IdleJitter();
}

void Player::ActReput() {
    // Started by ReputTest; the milda counts as back in her hands only when the animation has run
    // out.
    if (aniFinished) SetState(PLAYER_HSTAND);
}

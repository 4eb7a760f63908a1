// The player's states with the milda in her hands: moving with it, throwing
// it (sideways and up on the ground; up, down and sideways in the air),
// putting it down, catching it, riding it and floating with it.
#include <algorithm>
#include <cmath>

#include "world/player/player.h"
#include "world/stage/stage_map.h"

namespace {

// Speed given to the milda along one axis, the other being zero. Her own speed is not added to it.
constexpr double kThrowSpeed = 10.0;
// The counter is raised before the comparison, so 50 frames of floating pass and the 51st ends it.
constexpr int32_t kFloatFrames = 50;
constexpr double kFloatStart = 2.0;  // falling at least this fast she can float
// Frame of the putting animation that plays the sound. The milda itself is laid down only when the
// animation has ended.
constexpr int32_t kPutFrame = 2;
constexpr int32_t kDownThrowFrame = 2;

}  // namespace

// ---- Shared steps -------------------------------------------------------------

void Player::HJumpStart(bool right) {
    // speedX is left alone, so a walk or run carries over into the jump.
    SetLook(PIMG_HJUMP, PANI_HJUMP, right);
    speedY = jumpSpeed;
    airborne = 1;
    SetState(PLAYER_HJUMP);
    PlaySound(PSND_JUMP);
}

// Shares its look and state with the jump but keeps speedY, so ActHJump handles both and lands her
// in either case.
void Player::HFallStart(bool right) {
    SetLook(PIMG_HJUMP, PANI_HJUMP, right);
    FallingPose();
    airborne = 1;
    SetState(PLAYER_HJUMP);
}

// Also used for the plain stand and walk once the milda has left her hands. The facing is passed
// by value, so callers can read it from the old animation before SetLook replaces it.
void Player::StartHeld(int32_t image, int32_t pair, bool right, uint8_t newState) {
    SetLook(image, pair, right);
    SetState(newState);
}

// Up wins over right, and right over left. Used by the run and the brake. Standing and walking
// make their own choice, because there A without a direction puts the milda down.
bool Player::GroundThrowChoice() {
    if (!(pressed & KEY_A)) return false;
    if (held & KEY_UP) {
        StartHeld(PIMG_HSKYTHROW_U, PANI_HSKYTHROW_U, FacingRight(), PLAYER_HTHROW_U);
    } else if (held & KEY_RIGHT) {
        StartHeld(PIMG_HTHROW_R, PANI_HTHROW_LR, true, PLAYER_HTHROW_LR);
    } else if (held & KEY_LEFT) {
        StartHeld(PIMG_HTHROW_L, PANI_HTHROW_LR, false, PLAYER_HTHROW_LR);
    } else {
        // A alone starts nothing here, and the caller goes on with its run or brake.
        return false;
    }
    return true;
}

// Unlike the ground choice, this takes every press of A: with neither up nor down held it becomes
// a sideways throw. upDownRight is the facing for the up and down throws only. The sideways one
// follows the keys, then her facing.
bool Player::AirThrowChoice(bool upDownRight) {
    if (!(pressed & KEY_A)) return false;
    if (held & KEY_UP) {
        StartHeld(PIMG_HSKYTHROW_U, PANI_HSKYTHROW_U, upDownRight, PLAYER_HSKYTHROW_U);
    } else if (held & KEY_DOWN) {
        StartHeld(upDownRight ? PIMG_HSKYTHROW_D_R : PIMG_HSKYTHROW_D_L, PANI_HSKYTHROW_D,
                  upDownRight, PLAYER_HSKYTHROW_D);
    } else {
        const bool right = (held & KEY_RIGHT) ? true : (held & KEY_LEFT) ? false : FacingRight();
        StartHeld(right ? PIMG_HSKYTHROW_R : PIMG_HSKYTHROW_L, PANI_HSKYTHROW_LR, right,
                  PLAYER_HSKYTHROW_LR);
    }
    return true;
}

// Ends an air throw cut short by the floor. Whether the milda has already left her hands decides
// between the held and the plain states. When she is moving, the walk faces the way of speedX and
// not the way of the throw.
void Player::LandAfterAirThrow() {
    speedY = 0.0;
    airborne = 0;
    const bool right = FacingRight();
    if (MildaHeld()) {
        // Down before the throw: it is still in her hands.
        milda.SetSurfaceAni(nullptr, &milda.Ani(MILDA_ANI_NOTLIVE));
        milda.SetMode(MILDA_HELD);
        if (speedX != 0.0) return StartHeld(PIMG_HWALK, PANI_HWALK, speedX > 0.0, PLAYER_HWALK);
        return StartHeld(PIMG_HSTAND, PANI_HSTAND, right, PLAYER_HSTAND);
    }
    if (speedX != 0.0) return StartHeld(PIMG_WALK, PANI_WALK, speedX > 0.0, PLAYER_WALK);
    StartHeld(PIMG_STAND, PANI_STAND, right, PLAYER_STAND);
}

// The held test keeps the throw to one time even if the frame stays up for several updates, since
// ThrowHeldMilda takes the milda out of MILDA_HELD.
bool Player::AtThrowFrame(int32_t frame) const {
    return MildaHeld() && ani && frameIndex == frame;
}

// Frames count from 0, so an animation of 8 frames gives 6. Without an animation the result is -1,
// and AtThrowFrame refuses that case as well.
int32_t Player::LastButOneFrame() const {
    return ani ? ani->frameCount - 2 : -1;
}

// Places and launches the milda according to the current state, so it must be called before the
// throw state is left. The starting point is the middle of her frame across and its lower edge
// down, and each throw then shifts it.
void Player::ThrowHeldMilda() {
    const double h = frameHeight;
    // The halves are whole-number divisions: a frame 41 wide gives 20.0.
    const double half = double(frameWidth / 2), halfH = double(frameHeight / 2);
    double mx = posX + half, my = posY + h, mvx = 0.0, mvy = 0.0;
    bool sideways = false;
    switch (state) {
        case PLAYER_HTHROW_LR: {
            const bool right = AniIs(PANI_HTHROW_LR, true);
            sideways = true;
            mvx = right ? kThrowSpeed : -kThrowSpeed;
            // With posX 100 and a frame 40 wide, a throw to the right starts at 95 and one to the
            // left at 110.
            mx = posX + half + (right ? -25.0 : -10.0);
            my = posY + h - 25.0;
            break;
        }
        // The ground and air throws upward share one animation, so only the state tells them
        // apart. From the ground the milda starts 10 above her lower edge, in the air right at it.
        case PLAYER_HTHROW_U:
            mvy = -kThrowSpeed;
            my = posY + h - 10.0;
            break;
        case PLAYER_HSKYTHROW_U:
            mvy = -kThrowSpeed;
            break;
        case PLAYER_HSKYTHROW_D:
            mvy = kThrowSpeed;
            my = posY + halfH + 30.0;
            break;
        case PLAYER_HSKYTHROW_LR: {
            const bool right = AniIs(PANI_HSKYTHROW_LR, true);
            sideways = true;
            mvx = right ? kThrowSpeed : -kThrowSpeed;
            mx = posX + half + (right ? 0.0 : -20.0);
            // Her vertical speed shifts the start: falling at 4 puts the milda 4 lower, rising at
            // 4 puts it 4 higher.
            my = posY + h - 25.0 + speedY;
            break;
        }
        default:
            // In any other state the milda is left untouched and stays in her hands.
            return;
    }
    // Its picture first, so that its place is where the throw puts it.
    if (sideways)
        milda.SetSurfaceAni(milda.imgAttack, &milda.Ani(MILDA_ANI_ATTACK));
    else
        milda.SetSurfaceAni(milda.imgAttackTate, &milda.Ani(MILDA_ANI_ATTACK_TATE));
    milda.posX = mx;
    milda.posY = my;
    milda.x = int32_t(mx);
    milda.y = int32_t(my);
    milda.vx = mvx;
    milda.vy = mvy;
    milda.SetMode(MILDA_ATTACK);
}

// ---- On the ground ---------------------------------------------------------------

void Player::ActHStand() {
    const bool right = FacingRight();
    if (pressed & KEY_C) return HJumpStart(right);
    if (pressed & KEY_A) {
        if (held & KEY_UP)
            return StartHeld(PIMG_HSKYTHROW_U, PANI_HSKYTHROW_U, right, PLAYER_HTHROW_U);
        if (held & KEY_RIGHT)
            return StartHeld(PIMG_HTHROW_R, PANI_HTHROW_LR, true, PLAYER_HTHROW_LR);
        // Up and right have already returned, so if left is not held either, A was pressed alone
        // and she puts the milda down.
        if (!(held & KEY_LEFT)) return StartHeld(PIMG_HPUT, PANI_HPUT, right, PLAYER_HPUT);
        return StartHeld(PIMG_HTHROW_L, PANI_HTHROW_LR, false, PLAYER_HTHROW_LR);
    }
    // There is no return here: the steps below can still replace this state, so up together with
    // right ends in walking.
    if (held & KEY_UP) SetState(PLAYER_HLOOKUP);
    if ((held & KEY_RIGHT) && (held & KEY_LEFT)) return;
    if (held & (KEY_RIGHT | KEY_LEFT)) {
        const bool toRight = held & KEY_RIGHT;
        // On ice she goes straight to the run, because ActHWalk would send her there anyway.
        if (onIce)
            StartHeld(toRight ? PIMG_HRUNR : PIMG_HRUNL, PANI_HRUN, toRight, PLAYER_HRUN);
        else
            StartHeld(PIMG_HWALK, PANI_HWALK, toRight, PLAYER_HWALK);
        speedX += toRight ? accel : -accel;
        return;
    }
    if (held & KEY_DOWN) return StartHeld(PIMG_HSIT, PANI_HSIT, FacingRight(), PLAYER_HSIT);
    if (NoFloor()) return HFallStart(FacingRight());
    if (AniIs(PANI_HSTAND, true) || AniIs(PANI_HSTAND, false)) IdleJitter();
}

// Between -1 and 1 she turns on the spot and can put the milda down. Beyond that, a key against
// her facing starts the brake, or on ice just turns her while she keeps sliding.
void Player::ActHWalk() {
    const bool walkRight = AniIs(PANI_HWALK, true);
    const bool r = held & KEY_RIGHT, l = held & KEY_LEFT;
    if (pressed & KEY_C) return HJumpStart(walkRight);
    if (pressed & KEY_A) {
        if (held & KEY_UP)
            return StartHeld(PIMG_HSKYTHROW_U, PANI_HSKYTHROW_U, walkRight, PLAYER_HTHROW_U);
        if (r) return StartHeld(PIMG_HTHROW_R, PANI_HTHROW_LR, true, PLAYER_HTHROW_LR);
        // Above this speed A without a direction does nothing, and the walk goes on.
        if (!l && speedX >= -1.0 && speedX <= 1.0)
            return StartHeld(PIMG_HPUT, PANI_HPUT, FacingRight(), PLAYER_HPUT);
        if (l) return StartHeld(PIMG_HTHROW_L, PANI_HTHROW_LR, false, PLAYER_HTHROW_LR);
    }
    if (speedX >= -1.0 && speedX <= 1.0) {
        if (r) SetPairAni(PANI_HWALK, true);
        if (l) SetPairAni(PANI_HWALK, false);
    }
    if (speedX > 1.0 || speedX < -1.0) {
        if (r && !FacingRight()) {
            if (!onIce) return StartHeld(PIMG_HBRAKE, PANI_HBRAKE, false, PLAYER_HBRAKE);
            SetPairAni(PANI_HWALK, true);
        }
        if (l && FacingRight()) {
            if (!onIce) return StartHeld(PIMG_HBRAKE, PANI_HBRAKE, true, PLAYER_HBRAKE);
            SetPairAni(PANI_HWALK, false);
        }
    }
    if (r) AccelX(accel);
    if (l) AccelX(-accel);
    if (onIce) {
        const bool right = FacingRight();
        return StartHeld(right ? PIMG_HRUNR : PIMG_HRUNL, PANI_HRUN, right, PLAYER_HRUN);
    }
    // The run begins at 2.0 itself, and ActHRun goes back to walking only strictly below it, so at
    // exactly 2.0 the two states do not alternate.
    if (speedX >= 2.0) return StartHeld(PIMG_HRUNR, PANI_HRUN, true, PLAYER_HRUN);
    if (speedX <= -2.0) return StartHeld(PIMG_HRUNL, PANI_HRUN, false, PLAYER_HRUN);
    if (held & KEY_DOWN) return StartHeld(PIMG_HSIT, PANI_HSIT, FacingRight(), PLAYER_HSIT);
    // Read again because the steps above may have turned her since walkRight was taken.
    const bool nowRight = AniIs(PANI_HWALK, true);
    if (NoFloor()) return HFallStart(nowRight);
    // Both keys cancel each other and brake twice as hard as no key. With a single key held there
    // is no friction at all.
    if (r && l)
        FrictionX(2.0 * friction);
    else if (!r && !l)
        FrictionX(friction);
    if (speedX == 0.0) StartHeld(PIMG_HSTAND, PANI_HSTAND, nowRight, PLAYER_HSTAND);
}

void Player::ActHRun() {
    const bool r = held & KEY_RIGHT, l = held & KEY_LEFT;
    if (pressed & KEY_C) return HJumpStart(FacingRight());
    if (r && !FacingRight()) {
        if (!onIce) return StartHeld(PIMG_HBRAKE, PANI_HBRAKE, false, PLAYER_HBRAKE);
        // The run has a separate image for each side, so turning needs SetLook, where the walk
        // only swaps its animation.
        SetLook(PIMG_HRUNR, PANI_HRUN, true);
    }
    if (l && FacingRight()) {
        if (!onIce) return StartHeld(PIMG_HBRAKE, PANI_HBRAKE, true, PLAYER_HBRAKE);
        SetLook(PIMG_HRUNL, PANI_HRUN, false);
    }
    if (r) AccelX(accel);
    if (l) AccelX(-accel);
    // Tested before the throw, so with down held A does not throw from the run.
    if (held & KEY_DOWN) return StartHeld(PIMG_HSIT, PANI_HSIT, FacingRight(), PLAYER_HSIT);
    if (GroundThrowChoice()) return;
    if (NoFloor()) return HFallStart(FacingRight());
    if (!r && !l) FrictionX(friction);
    // Skipped on ice, where ActHWalk would return her to the run at once. Zero speed is left out
    // of both ranges and leads to standing below.
    if (!onIce) {
        if (speedX > 0.0 && speedX < 2.0)
            return StartHeld(PIMG_HWALK, PANI_HWALK, true, PLAYER_HWALK);
        if (speedX < 0.0 && speedX > -2.0)
            return StartHeld(PIMG_HWALK, PANI_HWALK, false, PLAYER_HWALK);
    }
    if (speedX == 0.0) return StartHeld(PIMG_HSTAND, PANI_HSTAND, FacingRight(), PLAYER_HSTAND);
    PaceRun();
}

// The brake animation shows the way she slides, while the key points the other way. brakeLeft
// therefore serves as the facing to the right for the jump, the fall and the walk that follow:
// sliding left, she comes out facing right.
void Player::ActHBrake() {
    const bool brakeLeft = AniIs(PANI_HBRAKE, false);
    const bool r = held & KEY_RIGHT, l = held & KEY_LEFT;
    if (pressed & KEY_C) return HJumpStart(brakeLeft);
    // Holding only the key for the way she slides calls the brake off.
    if (AniIs(PANI_HBRAKE, true) && r && !l)
        return StartHeld(PIMG_HWALK, PANI_HWALK, true, PLAYER_HWALK);
    if (brakeLeft && l && !r) return StartHeld(PIMG_HWALK, PANI_HWALK, false, PLAYER_HWALK);
    if (GroundThrowChoice()) return;
    if (held & KEY_DOWN) return StartHeld(PIMG_HSIT, PANI_HSIT, !FacingRight(), PLAYER_HSIT);
    if (std::fabs(speedX) > double(maxSpeed))
        FrictionX(4.0 * friction);
    else
        FrictionX(2.0 * friction);
    if (NoFloor()) return HFallStart(brakeLeft);
    // Goes to the walk even at zero speed. With no key held, ActHWalk then brings her to a stand,
    // already turned round.
    if (speedX == 0.0) StartHeld(PIMG_HWALK, PANI_HWALK, brakeLeft, PLAYER_HWALK);
}

void Player::ActHSit() {
    if (pressed & KEY_C) return CrouchJump(PLAYER_HSIT_AIR);
    LookDown();
    if ((held & KEY_DOWN) && (pressed & KEY_A) && speedX >= -1.0 && speedX <= 1.0)
        return StartHeld(PIMG_HPUT, PANI_HPUT, FacingRight(), PLAYER_HPUT);
    if (!(held & KEY_DOWN)) {
        if (speedX == 0.0)
            return StartHeld(PIMG_HSTAND, PANI_HSTAND, AniIs(PANI_HSIT, true), PLAYER_HSTAND);
        return StartHeld(PIMG_HWALK, PANI_HWALK, speedX > 0.0, PLAYER_HWALK);
    }
    // On the floor she slides on with reduced friction. When the floor ends, only the state
    // changes: the sitting animation stays, and ActHSitAir reads her side from it.
    if (!NoFloor()) return FrictionX(0.8 * friction);
    airborne = 1;
    SetState(PLAYER_HSIT_AIR);
}

void Player::ActHSitAir() {
    // Letting go of the button early cuts the rise: -9 becomes -4, while -3 or a fall is left as
    // it is.
    if ((released & KEY_C) && speedY < -4.0) speedY = -4.0;
    if (!NoFloor()) {
        speedY = 0.0;
        airborne = 0;
        return SetState(PLAYER_HSIT);
    }
    // Crouched in the air she can push only the way she faces, at a quarter of the ground
    // acceleration.
    if (AniIs(PANI_HSIT, true)) {
        if (held & KEY_RIGHT) AccelX(0.25 * accel);
    } else if (held & KEY_LEFT) {
        AccelX(-0.25 * accel);
    }
    AirThrowChoice(FacingRight());
}

void Player::ActHLookup() {
    if (!(held & KEY_UP)) return SetState(PLAYER_HSTAND);
    // Looking up still for a while raises the view.
    if (++stillCounter > 30) g_stageMap.g_scrollRequest = -1.0;
    if (pressed & KEY_C) return HJumpStart(FacingRight());
    // Up is known to be held here, so A needs no further direction.
    if (pressed & KEY_A)
        return StartHeld(PIMG_HSKYTHROW_U, PANI_HSKYTHROW_U, FacingRight(), PLAYER_HTHROW_U);
    if (NoFloor()) return HFallStart(FacingRight());
    IdleJitter();
}

// ---- In the air -----------------------------------------------------------------

void Player::ActHJump() {
    // The limit is tested before pushing, so a speed already above maxSpeed is not added to, nor
    // cut down to it here.
    if ((held & KEY_RIGHT) && speedX < double(maxSpeed)) AccelX(0.5 * accel);
    if ((held & KEY_LEFT) && speedX > -double(maxSpeed)) AccelX(-0.5 * accel);
    if ((released & KEY_C) && speedY < -4.0) speedY = -4.0;
    // Once a jump, holding the button while falling floats her.
    if (floatAllowed && (held & KEY_C) && speedY >= kFloatStart) return SetState(PLAYER_HFLOAT);
    if (AirThrowChoice(AniIs(PANI_HJUMP, true))) return;
    if (speedY > 0.0) FallingPose();
    if (NoFloor()) return;
    speedY = 0.0;
    airborne = 0;
    if (speedX == 0.0)
        return StartHeld(PIMG_HSTAND, PANI_HSTAND, AniIs(PANI_HJUMP, true), PLAYER_HSTAND);
    StartHeld(PIMG_HWALK, PANI_HWALK, speedX >= 0.0, PLAYER_HWALK);
}

void Player::ActHFloat() {
    // Floating halves her top speed: friction brings a faster speed down towards it, and the keys
    // push only below it.
    const double slow = double(maxSpeed / 2);
    if (std::fabs(speedX) > slow) FrictionX(friction);
    if ((held & KEY_RIGHT) && speedX < slow) AccelX(0.5 * accel);
    if ((held & KEY_LEFT) && speedX > -slow) AccelX(-0.5 * accel);
    if (AirThrowChoice(FacingRight())) return;
    if (!NoFloor()) {
        speedY = 0.0;
        airborne = 0;
        if (speedX == 0.0) return StartHeld(PIMG_HSTAND, PANI_HSTAND, FacingRight(), PLAYER_HSTAND);
        return StartHeld(PIMG_HWALK, PANI_HWALK, speedX >= 0.0, PLAYER_HWALK);
    }
    // The counter advances only while the button is held. Either ending goes back to ActHJump,
    // which looks after the rest of the fall.
    if (!(held & KEY_C) || ++floatCounter > kFloatFrames) {
        SetState(PLAYER_HJUMP);
        FallingPose();
        airborne = 1;
        return;
    }
    // Her fall slows and turns into a slow rise (the update adds the gravity
    // again).
    speedY -= gravity;
    // Worked through with gravity taken out: 3.0 becomes 2.5, then about 2.08, and so on down to
    // 0.1. Scaling alone would never cross zero, so the next step sets -0.1. From there the rise
    // grows to -0.1125 and onward, up to the limit of -1.0.
    if (speedY > 0.1) {
        speedY -= speedY / 6.0;
    } else if (speedY > 0.0) {
        speedY = -0.1;
    } else {
        speedY *= 1.125;
        if (speedY < -1.0) speedY = -1.0;
    }
}

void Player::ActHSkyCatch() {
    // Unlike in ActHJump, floatAllowed is not asked for here.
    if ((held & KEY_C) && speedY >= kFloatStart) return SetState(PLAYER_HFLOAT);
    if (AirThrowChoice(FacingRight())) return;
    if (!NoFloor()) {
        speedY = 0.0;
        airborne = 0;
        // Ends the catch at once through HFallStart below. ActHJump then finds the floor and
        // chooses between standing and walking.
        aniFinished = 1;
    }
    if (aniFinished || speedY < -5.0) HFallStart(FacingRight());
}

void Player::ActHCatch() {
    if (pressed & KEY_C) {
        // The catching pose looks against the way she goes on. Caught facing right, she jumps left
        // unless right is held; caught facing left, she jumps right unless left is held. The fall
        // below reverses her facing likewise.
        const bool right = AniIs(PANI_HCATCH, true) ? (held & KEY_RIGHT) != 0 : !(held & KEY_LEFT);
        HJumpStart(right);
        if (std::fabs(speedX) > 2.0) PlaySound(PSND_VOICE_HOPSTEP);
        return;
    }
    if (pressed & KEY_A) {
        if (held & KEY_RIGHT)
            return StartHeld(PIMG_HTHROW_R, PANI_HTHROW_LR, true, PLAYER_HTHROW_LR);
        if (held & KEY_LEFT)
            return StartHeld(PIMG_HTHROW_L, PANI_HTHROW_LR, false, PLAYER_HTHROW_LR);
    }
    if (NoFloor()) return HFallStart(!FacingRight());
    // Zero speed counts as moving right.
    if (aniFinished) StartHeld(PIMG_HWALK, PANI_HWALK, !(speedX < 0.0), PLAYER_HWALK);
}

void Player::ActHFly() {
    const bool flyRight = AniIs(PANI_HFLY, true);
    // A ride needs speed: standing still she drops off.
    if (speedX == 0.0) return HFallStart(flyRight);
    if ((held & KEY_RIGHT) && speedX < double(maxSpeed)) AccelX(0.5 * accel);
    if ((held & KEY_LEFT) && speedX > -double(maxSpeed)) AccelX(-0.5 * accel);
    // Down makes her sink at 1.0 or faster, and the steps below then ease that off again.
    if ((held & KEY_DOWN) && speedY < 1.0) speedY = 1.0;
    if (AirThrowChoice(flyRight)) return;
    if (pressed & KEY_C) return HFallStart(flyRight);
    if (speedY < 0.0) FrictionY(0.02);
    // Takes back nearly all of one update's gravity, so the ride sinks very slowly.
    const double g = gravity * 0.99;
    if (speedY > g) speedY -= g;
    // Closes 1/32 of the gap to -0.2 each time: 1.0 becomes 0.9625. It stops working once speedY
    // is 0.2 or less.
    if (speedY > 0.2) speedY += (-0.2 - speedY) * 0.03125;
    if (NoFloor()) return;
    speedY = 0.0;
    airborne = 0;
    // Having touched the floor, she stays in this state and slides until friction has used up her
    // speed.
    FrictionX(2.0 * friction);
    if (speedX == 0.0) StartHeld(PIMG_HSTAND, PANI_HSTAND, flyRight, PLAYER_HSTAND);
}

// ---- Throws and the put -------------------------------------------------------------

void Player::SkyThrowFromHands(int32_t throwFrame) {
    // The floor is tested before the throw frame, so if she lands in that same update the milda
    // stays in her hands.
    if (!NoFloor()) return LandAfterAirThrow();
    if (AtThrowFrame(throwFrame)) {
        ThrowHeldMilda();
        PlaySound(PSND_VOICE_ATTACK);
    }
    // Tried only once the milda has left her hands. A true result ends the step, so nothing below
    // may overrule it.
    if (!MildaHeld() && AirPutStep()) return;
    if (aniFinished) {
        airborne = 1;
        return FallStart(PANI_JUMP, FacingRight());
    }
    if (pressed & KEY_A) SummonMilda();
}

void Player::ActHSkyThrowU() {
    SkyThrowFromHands(LastButOneFrame());
}

void Player::ActHSkyThrowLR() {
    SkyThrowFromHands(LastButOneFrame());
}

void Player::ActHSkyThrowD() {
    // Of the three air throws, only this one lets her steer while it lasts.
    if ((held & KEY_RIGHT) && speedX < double(maxSpeed)) AccelX(0.5 * accel);
    if ((held & KEY_LEFT) && speedX > -double(maxSpeed)) AccelX(-0.5 * accel);
    if (pressed & KEY_A) SummonMilda();
    if (!NoFloor()) return LandAfterAirThrow();
    if (AtThrowFrame(kDownThrowFrame)) {
        ThrowHeldMilda();
        // Judged before the push below changes speedY.
        const bool fast = std::fabs(speedX) > 3.0 && speedY <= 0.0;
        PlaySound(fast ? PSND_VOICE_S_JUMP : PSND_VOICE_ATTACK);
        // The throw pushes her up.
        speedY -= std::max(10.0, std::fabs(3.0 * speedX));
        // The push is 10, or three times her sideways speed if that is more. At speedX 5 and
        // speedY 2 the result is 2 - 15 = -13, and riseLimit is the furthest upward it may go.
        if (speedY < double(riseLimit)) speedY = double(riseLimit);
    }
    if (!MildaHeld() && AirPutStep()) return;
    if (aniFinished) {
        airborne = 1;
        FallStart(PANI_JUMP, FacingRight());
        posY += 5.0;
        y = int32_t(posY);
    }
}

// Shared by the sideways and upward ground throws; ThrowHeldMilda tells them apart by the state.
// Friction acts throughout, so a throw from a run slides on and may end in walking.
void Player::GroundThrowFromHands() {
    FrictionX(friction);
    if (AtThrowFrame(LastButOneFrame())) {
        ThrowHeldMilda();
        PlaySound(PSND_VOICE_ATTACK);
    }
    if (!MildaHeld() && GroundPutStep(PutTest::Reput)) return;
    if (pressed & KEY_A) SummonMilda();
    if (!aniFinished) return;
    if (speedX == 0.0) return StartHeld(PIMG_STAND, PANI_STAND, FacingRight(), PLAYER_STAND);
    StartHeld(PIMG_WALK, PANI_WALK, speedX >= 0.0, PLAYER_WALK);
}

void Player::ActHThrowLR() {
    GroundThrowFromHands();
}

void Player::ActHThrowU() {
    GroundThrowFromHands();
}

void Player::ActHPut() {
    speedX = 0.0;
    // The frame can last several updates, and throwDone keeps the sound to one.
    if (frameIndex == kPutFrame && !throwDone) {
        throwDone = 1;
        PlaySound(PSND_MILDA_PUT);
    }
    if (!aniFinished) return;
    // Read before StartHeld replaces the putting animation.
    const bool right = AniIs(PANI_HPUT, true);
    StartHeld(PIMG_STAND, PANI_STAND, right, PLAYER_STAND);
    // The milda lies at her feet, in front of her.
    milda.SetSurfaceAni(milda.imgPut, &milda.Ani(MILDA_ANI_PUT_RIGHT));
    // Lines up the lower edges, using the heights of the pictures just set: with posY 100, her
    // frame 48 high and the milda 8 high, it lies at 140.
    milda.posY = posY + frameHeight - milda.frameHeight;
    milda.y = int32_t(milda.posY);
    milda.SetMode(MILDA_PUT);
    milda.vx = milda.vy = 0.0;
    if (FacingRight()) {
        milda.posX = posX + 15.0;
        milda.x = int32_t(milda.posX);
    } else {
        milda.posX = posX - 1.0;
        milda.x = int32_t(milda.posX);
        // The animation for the right side was set above, so only the left needs a change.
        milda.SetAni(&milda.Ani(MILDA_ANI_PUT_LEFT));
    }
}

// ---- Being hit --------------------------------------------------------------------

void Player::ActHDamage() {
    const bool right = AniIs(PANI_HDAMAGE_A, true);
    if (pressed & KEY_C) return HJumpStart(right);
    // damageTimer is kept on the way into the air and back, so both states count one shared
    // stretch of being hit.
    if (NoFloor()) {
        airborne = 1;
        return SetState(PLAYER_HDAMAGE_AIR);
    }
    // Starting from 0, the timer reaches 31 after 31 updates, and the next one lets her go.
    if (damageTimer > 30) {
        damageTimer = 0;
        return StartHeld(PIMG_HWALK, PANI_HWALK, right, PLAYER_HWALK);
    }
    ++damageTimer;
    FrictionX(friction);
}

void Player::ActHDamageAir() {
    if (damageTimer > 30) {
        damageTimer = 0;
        return HFallStart(AniIs(PANI_HDAMAGE_A, true));
    }
    airborne = 1;
    ++damageTimer;
    if (NoFloor()) return;
    // Back on the floor the ground state goes on with the same count, now with friction.
    SetState(PLAYER_HDAMAGE);
    speedY = 0.0;
    airborne = 0;
}

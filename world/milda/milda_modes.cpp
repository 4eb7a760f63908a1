// What the milda does each frame in each mode: gravity and friction, the
// appear, recall and homing flights with their sparkle trails, the support
// of a stuck milda, the ice slides, and the bounds beyond which it goes out
// of play.
#include <cmath>

#include "platform/base/random.h"
#include "world/milda/milda.h"
#include "world/player/player.h"
#include "world/stage/floor_limits.h"

namespace {

// The area around the screen in which the milda stays in play.
constexpr double kAreaLeft = -160.0, kAreaRight = 480.0;
constexpr double kAreaTop = -120.0, kAreaBottom = 360.0;
constexpr double kFallLimit = 10.0;
// The turn point lies 40 short of kAreaRight, so the way back starts inside the right limit that
// ModeAppearBack tests, as long as one frame moves it less than 40.
constexpr double kAppearSpeed = 8.0, kAppearTurnX = 440.0, kAppearAbove = 80.0;
constexpr double kReturnSpeed = -4.0, kReturnBelow = 30.0, kReturnEndX = -120.0;
constexpr double kRecallTop = 10.0;
constexpr double kHomingSteer = 0.5;
constexpr double kSparkleSpacing = 15.0;
constexpr int32_t kSparkles = 32;
constexpr int32_t kHomingSparkleFrames = 2;  // one every third frame
constexpr double kIceSlideFactor = 0.2, kIceSlideLimit = 4.0;
constexpr int32_t kUnsupportedLimit = 2;

}  // namespace

// The switch reads the mode once, so a handler that calls SetMode hands over to the new mode's
// handler at the next call. The three cancel modes that share ModeFall differ in nothing here.
void Milda::RunMode() {
    switch (mode) {
        case MILDA_NOTLIVE:
            return ModeNotLive();
        case MILDA_HELD:
            return ModeHeld();
        case MILDA_APPEAR:
            return ModeAppear();
        case MILDA_APPEAR_BACK:
            return ModeAppearBack();
        case MILDA_ATTACK:
            return ModeAttack();
        case MILDA_PUT:
            return ModePut();
        case MILDA_SUMMON:
            return ModeSummon();
        case MILDA_RECALL:
            return ModeRecall();
        case MILDA_COMEON:
            return ModeComeOn();
        case MILDA_STOP:
            return ModeStop();
        case MILDA_ATTACK_CANCEL:
            return ModeAttackCancel();
        case MILDA_SIDEPUT:
            return ModeSidePut();
        case MILDA_UPPUT:
            return ModeUpPut();
        case MILDA_ATTACK_CANCEL2:
        case MILDA_SIDEPUT_CANCEL:
        case MILDA_UPPUT_CANCEL:
            return ModeFall();
        case MILDA_SHAKE:
            return ModeShake();
        case MILDA_SHAKE_UP:
            return ModeShakeUp();
        case MILDA_SIDEPUT2:
            return ModeSidePut2();
        case MILDA_UPPUT2:
            return ModeUpPut2();
        default:
            return;  // no mode: it keeps still
    }
}

// ---- Shared steps --------------------------------------------------------------

void Milda::Fall() {
    // Positive vy is downward and the cap works in that direction alone: with a gravity of 0.5,
    // 9.8 becomes 10.3 and is cut to 10, while a rise at -15 becomes -14.5 and is left so.
    vy += gravity;
    if (vy > kFallLimit) vy = kFallLimit;
}

// Used by BoundsCheck. x is the whole-number copy of posX, so the two are written together; a
// change to posX alone would leave them apart until something else copies it.
void Milda::Park() {
    SetSurfaceAni(nullptr, &Ani(MILDA_ANI_NOTLIVE));
    vy = 0.0;
    posX = kParkedX;
    x = int32_t(posX);
    SetMode(MILDA_NOTLIVE);
}

// The limits themselves count as inside: posX 480 stays in play, 480.5 parks it. True means the
// mode is now MILDA_NOTLIVE, so a caller that goes on afterwards must not act on the old mode.
// blinkOff also ends a blink, so that it is not carried out of play.
bool Milda::BoundsCheck(bool blinkOff) {
    if (posY >= kAreaTop && posY <= kAreaBottom && posX >= kAreaLeft && posX <= kAreaRight)
        return false;
    Park();
    if (blinkOff) {
        blinking = 0;
        blinkHidden = 0;
    }
    return true;
}

// Side puts are held through minY too, not just upward ones. With a limit of 2, the first frame
// counted without support is forgiven and the second switches to the cancel mode. After true the
// caller must return at once, or it could overwrite that mode.
bool Milda::SupportLost(uint8_t cancel) {
    if (minY != kNoCeiling) return false;
    if (++unsupportedFrames < kUnsupportedLimit) return false;
    SetMode(cancel);
    return true;
}

// Sparkle numbers past the trail are dropped here, so callers may count up to kSparkles whatever
// the size of the trail. The sign is tested before the cast, which would turn -1 into a huge
// index.
void Milda::LaySparkle(int32_t k, double px, double py) {
    if (k < 0 || k >= kTrailSprites) return;
    Place(trail[size_t(k)], px, py);
}

// ---- The handlers ----------------------------------------------------------------

void Milda::ModeNotLive() {
    posX = kParkedX;
    x = int32_t(posX);
}

void Milda::ModeHeld() {
    vx = 0.0;
    posX = 0.0;
    x = 0;
}

void Milda::ModeAppear() {
    // Sparkle k waits until posX has passed 15 * k, so number 4 needs more than 60. At most one is
    // laid in a frame, which spreads the trail out behind the flight.
    if (kSparkleSpacing * trailTimer < posX && trailTimer < kSparkles) {
        // For a non-negative random number r7 runs from -3 to 3, a scatter of up to 30 to either
        // side, and r20 from 0 to 19, downward only.
        const int r7 = platform::Random() % 7 - 3;
        const int r20 = platform::Random() % 20;
        LaySparkle(trailTimer, posX + 10.0 * r7, posY + r20);
        ++trailTimer;
    }
    if (posX < kAreaLeft) {
        SetSurfaceAni(nullptr, &Ani(MILDA_ANI_NOTLIVE));
        posX = kParkedX;
        x = int32_t(posX);
        return SetMode(MILDA_NOTLIVE);
    }
    if (posX < kAppearTurnX) {
        vx = kAppearSpeed;
        return;
    }
    // Across the screen: back at her height, where she can catch it.
    posY = (owner ? owner->posY : 0.0) + kReturnBelow;
    y = int32_t(posY);
    SetAni(&Ani(MILDA_ANI_APPEAR_LEFT));
    SetMode(MILDA_APPEAR_BACK);
}

void Milda::ModeAppearBack() {
    // The mirror of the outward trail, counted from the right edge of the screen: sparkle 4 waits
    // until posX is below kScreenWidth - 60. Adding frameWidth puts it at the right end, which is
    // the rear on the way left.
    if (kScreenWidth - kSparkleSpacing * trailTimer > posX && trailTimer < kSparkles) {
        const int r7 = platform::Random() % 7 - 3;
        const int r20 = platform::Random() % 20;
        LaySparkle(trailTimer, posX + frameWidth - 10.0 * r7, posY + r20);
        ++trailTimer;
    }
    if (posX > kAreaRight) {
        SetSurfaceAni(nullptr, &Ani(MILDA_ANI_NOTLIVE));
        posX = kParkedX;
        x = int32_t(posX);
        return SetMode(MILDA_NOTLIVE);
    }
    if (posX > kReturnEndX) {
        vx = kReturnSpeed;
        return;
    }
    // Out to the left uncaught.
    vx = 0.0;
    // posX is left where it is, since ModeNotLive sets it to kParkedX on its next run.
    SetSurfaceAni(nullptr, &Ani(MILDA_ANI_NOTLIVE));
    SetMode(MILDA_NOTLIVE);
}

void Milda::ModeAttack() {
    BoundsCheck();
}

void Milda::ModePut() {
    // Gravity acts only while no floor is recorded in maxY; on a floor vy is left as it is.
    if (maxY == kNoFloor) Fall();
    BoundsCheck();
}

void Milda::ModeSummon() {
    // The mode is already MILDA_SUMMON here, so the animation tells whether it was out of play.
    // Both branches set another mode, so a summon lasts one run.
    if (AniIs(MILDA_ANI_NOTLIVE)) {
        // Out of play: it flies in from the left, above her.
        SetSurfaceAni(imgAppear, &Ani(MILDA_ANI_APPEAR_RIGHT));
        posX = kParkedX;
        x = int32_t(posX);
        posY = (owner ? owner->posY : 0.0) - kAppearAbove;
        y = int32_t(posY);
        return SetMode(MILDA_APPEAR);
    }
    blinking = 0;
    blinkHidden = 0;
    SetMode(MILDA_RECALL);
}

// Speeds the flight up by 1 a frame without turning it. A velocity of (3, 4) has speed 5, is
// scaled by 6 / 5 and becomes (3.6, 4.8); one faster than 10 is brought down to 10.
void Milda::ModeRecall() {
    const double s = std::sqrt(vx * vx + vy * vy);
    // A recall that found no direction keeps still.
    if (s > 0.0) {
        const double n = std::fmin(s + 1.0, kRecallTop);
        vx = vx * n / s;
        vy = vy * n / s;
    }
    BoundsCheck();
}

void Milda::ModeComeOn() {
    // The counter is raised after this test, so it reads 1 and 2 on the two frames after a sparkle
    // and 3 on the third, which lays the next.
    if (trailTimer > kHomingSparkleFrames) {
        const int r7 = platform::Random() % 7 - 3;
        const int r20 = platform::Random() % 20;
        LaySparkle(trailNext, FacingRight() ? posX + 10.0 * r7 : posX + frameWidth - 10.0 * r7,
                   posY + r20);
        trailTimer = 0;
        // The trail is used as a ring: after the last sprite the first one is placed anew.
        if (++trailNext >= kTrailSprites) trailNext = 0;
    }
    ++trailTimer;
    // Steered with its front end toward her feet.
    if (owner) {
        const double dx = owner->posX + double(owner->frameWidth / 2) - (posX + frameWidth - 5.0);
        const double dy =
            owner->posY + owner->frameHeight - 10.0 - (posY + double(frameHeight / 2));
        const double d = std::sqrt(dx * dx + dy * dy);
        // Right on the target there is no direction: no steering this frame.
        if (d > 0.0) {
            // The pull has a fixed strength of 0.5 in whatever direction the target lies: for dx
            // 30 and dy 40, d is 50 and the velocity gains (0.3, 0.4). It adds to the old
            // velocity, so the flight curves instead of turning at once.
            vx += kHomingSteer * dx / d;
            vy += kHomingSteer * dy / d;
        }
    }
    // A vx of exactly 0 keeps the present facing.
    if (FacingRight() && vx < 0.0) SetAni(&Ani(MILDA_ANI_FLY_COMEON_LEFT));
    if (!FacingRight() && vx > 0.0) SetAni(&Ani(MILDA_ANI_FLY_COMEON_RIGHT));
    BoundsCheck();
}

void Milda::ModeStop() {
    Fall();
    BoundsCheck();
}

void Milda::ModeAttackCancel() {
    Fall();
    FrictionX(friction);
    BoundsCheck(true);
}

void Milda::ModeFall() {
    Fall();
    BoundsCheck(true);
}

void Milda::ModeSidePut() {
    if (SupportLost(MILDA_SIDEPUT_CANCEL)) return;
    BoundsCheck();
}

void Milda::ModeUpPut() {
    if (SupportLost(MILDA_UPPUT_CANCEL)) return;
    BoundsCheck();
}

void Milda::ModeShake() {
    // Support is tested before the animation, so a shake that ends on the frame the support is
    // lost falls instead of going back to MILDA_SIDEPUT.
    if (SupportLost(MILDA_SIDEPUT_CANCEL)) return;
    if (aniFinished) SetMode(MILDA_SIDEPUT);
}

void Milda::ModeShakeUp() {
    if (SupportLost(MILDA_UPPUT_CANCEL)) return;
    if (aniFinished) SetMode(MILDA_UPPUT);
}

void Milda::ModeSidePut2() {
    if (!ownerHanging) {
        FrictionY(friction);
    } else {
        // Her weight pulls it down the ice.
        vy += gravity * kIceSlideFactor;
        // Caps the slide at 4, well under the 10 of a free fall. With a gravity of 0.5 each frame
        // adds 0.1.
        if (vy > kIceSlideLimit) vy = kIceSlideLimit;
    }
    BoundsCheck();
}

void Milda::ModeUpPut2() {
    FrictionX(friction);
    BoundsCheck();
}

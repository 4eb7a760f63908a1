// The player hanging: from the milda stuck in a wall, below the milda stuck
// in a ceiling or a moving platform (and pulling herself up on it), and from
// a bar, moving along it hand over hand.
#include <algorithm>
#include <cmath>

#include "world/player/player.h"
#include "world/stage/stage_map.h"

namespace {

constexpr double kHangBelowWall = 10.0;  // her y above the wall-stuck milda's
constexpr double kMinHangOffset = 12.0, kDropHangOffset = 48.0;
constexpr int32_t kSlipAfter = 15;
constexpr double kSlip = 0.3;
constexpr double kHangUpRight = -14.0, kHangUpLeft = 3.0;  // her x from the milda's
constexpr int32_t kClimbStepFrames = 6;                    // a phase lasts 7 frames
constexpr uint8_t kClimbPhases = 5;
constexpr int32_t kRecentreBand = 40;

}  // namespace

// ---- Shared steps -------------------------------------------------------------

void Player::RecentreView() {
    const int32_t e = frameHeight / 2 - 120 + int32_t(posY);
    if (e < -kRecentreBand) g_stageMap.g_scrollRequest = -1.0;
    if (e > kRecentreBand) g_stageMap.g_scrollRequest = 1.0;
}

void Player::TakeMildaBack(bool withSound) {
    HFallStart(FacingRight());
    milda.SetMode(MILDA_HELD);
    if (withSound) PlaySound(PSND_MILDA_REPUT);
}

double Player::HangUpX(bool right) const {
    return milda.posX + milda.vx + (right ? kHangUpRight : kHangUpLeft);
}

void Player::HangUpJumpOff() {
    const bool right = (held & KEY_RIGHT) ? true : (held & KEY_LEFT) ? false : FacingRight();
    SetState(PLAYER_JUMP);
    SetLook(PIMG_JUMP, PANI_NOTHANG_JUMP, right);
    airborne = 1;
    speedY = 0.5 * jumpSpeed;
    PlaySound(PSND_JUMP);
    const bool nowRight = FacingRight();
    speedX = nowRight ? 2.0 : -2.0;
    posX += nowRight ? 5.0 : -5.0;
    x = int32_t(posX);
    // Off a milda stuck in ice she jumps without shaking it.
    if (milda.mode != MILDA_UPPUT2) milda.SetMode(MILDA_SHAKE_UP);
}

bool Player::HangUpLeaves() {
    if (pressed & KEY_C) {
        HangUpJumpOff();
        return true;
    }
    if (pressed & KEY_A) {
        speedX = milda.vx;
        TakeMildaBack(true);
        return true;
    }
    return false;
}

void Player::HangUpDrop() {
    speedX = milda.vx;
    Drop();
}

void Player::HangUpFollow() {
    const StageMap& map = g_stageMap;
    // Off the ice with her hanging: she takes the milda back.
    if (milda.mode == MILDA_UPPUT2 && !milda.iceContact) {
        speedX = milda.vx;
        return TakeMildaBack(false);
    }
    if (map.autoScrollX || map.autoScrollY) return;
    StageMap& view = g_stageMap;
    const int32_t ex = int32_t(posX) + (ani ? ani->anchorX : 0) - 160;
    if (milda.mode == MILDA_UPPUT2) {
        if (ex < -10 || ex > 10) view.g_scrollRequestX = milda.vx;
        return;
    }
    if (milda.stuckToPlatform) {
        view.g_scrollRequestX = milda.vx;
        view.g_scrollRequest = double(milda.frameHeight / 2 - 120 + int32_t(milda.posY));
        return;
    }
    if (ex < 0) view.g_scrollRequestX = -1.0;
    if (ex > 0) view.g_scrollRequestX = 1.0;
    RecentreView();
}

// ---- Hanging from the milda -------------------------------------------------------

void Player::ActHang() {
    // The milda is no longer stuck in the wall (it came loose, or went out of
    // play): she falls.
    if (!milda.IsStuckSideways()) return FallStart(PANI_JUMP, FacingRight());
    speedY = 0.0;
    posY = milda.posY - kHangBelowWall + milda.vy;
    y = int32_t(posY);
    // Kept against the milda.
    const bool mildaRight = milda.FacingRight(), right = FacingRight();
    const double d = posX - milda.posX;
    if (mildaRight && right && d > 0.0) posX = milda.posX;
    if (mildaRight && !right && d > 5.0) posX = milda.posX + 5.0;
    if (!mildaRight && right && d < 5.0) posX = milda.posX + 5.0;
    if (!mildaRight && !right && d < 10.0) posX = milda.posX + 10.0;
    x = int32_t(posX);
    if (pressed & KEY_C) {
        const bool toRight = (held & KEY_RIGHT) ? true : (held & KEY_LEFT) ? false : FacingRight();
        if (held & KEY_RIGHT) speedX = 1.0;
        if (!(held & KEY_RIGHT) && (held & KEY_LEFT)) speedX = -1.0;
        JumpStart(PANI_JUMP, toRight);
        if (milda.mode != MILDA_SIDEPUT2) milda.SetMode(MILDA_SHAKE);
        return;
    }
    if (pressed & KEY_DOWN) {
        speedY = milda.vy;
        // Letting go: no hang sensors, or she grabs the handle again.
        return Drop();
    }
    if (pressed & KEY_A) {
        speedY = milda.vy;
        return TakeMildaBack(true);
    }
    if (milda.mode == MILDA_SIDEPUT2) {
        // Sliding down the ice with her: off it, she takes the milda back.
        if (!milda.iceContact) {
            speedY = milda.vy;
            return TakeMildaBack(false);
        }
        const int32_t e = frameHeight / 2 - 120 + int32_t(posY);
        if (e < -kRecentreBand || e > kRecentreBand) g_stageMap.g_scrollRequest = milda.vy;
        return;
    }
    RecentreView();
}

void Player::ActHangUp() {
    if (!milda.IsStuckUpward()) return FallStart(PANI_JUMP, FacingRight());
    speedY = 0.0;
    posX = HangUpX(FacingRight());
    x = int32_t(posX);
    hangOffset = std::max(hangOffset, kMinHangOffset);
    posY = milda.posY + hangOffset;
    y = int32_t(posY);
    if (HangUpLeaves()) return;
    if (pressed & KEY_UP) {
        SetState(PLAYER_HANGUP_CLIMB);
        if (milda.stuckToPlatform) {
            g_stageMap.g_scrollRequestX = milda.vx;
            g_stageMap.g_scrollRequest = double(milda.frameHeight / 2 - 120 + int32_t(milda.posY));
        }
        return;
    }
    if ((pressed & KEY_DOWN) || hangOffset >= kDropHangOffset) return HangUpDrop();
    if (FacingRight() && (pressed & KEY_LEFT)) {
        SetPairAni(PANI_HANGUP, false);
        posX = HangUpX(false);
        x = int32_t(posX);
        return;
    }
    if (!FacingRight() && (pressed & KEY_RIGHT)) {
        SetPairAni(PANI_HANGUP, true);
        posX = HangUpX(true);
        x = int32_t(posX);
        return;
    }
    // After a while she slowly slips down the staff.
    if (++hangSlideCounter > kSlipAfter) {
        speedY = kSlip;
        hangOffset += kSlip;
    }
    HangUpFollow();
}

void Player::ActHangUpClimb() {
    if (!milda.IsStuckUpward()) return FallStart(PANI_JUMP, FacingRight());
    speedY = 0.0;
    posX = HangUpX(FacingRight());
    x = int32_t(posX);
    if (HangUpLeaves()) return;
    if ((pressed & KEY_DOWN) || posY - milda.posY >= kDropHangOffset) return HangUpDrop();
    if (!FacingRight() && (pressed & KEY_RIGHT)) {
        SetLook(PIMG_HANGUP, PANI_HANGUP, true);
        SetState(PLAYER_HANGUP);
        posX = HangUpX(true);
        x = int32_t(posX);
        return;
    }
    if (FacingRight() && (pressed & KEY_LEFT)) {
        SetLook(PIMG_HANGUP, PANI_HANGUP, false);
        SetState(PLAYER_HANGUP);
        posX = HangUpX(false);
        x = int32_t(posX);
        return;
    }
    // Five phases of seven frames: two pulls up, two frames back, a rest.
    if (climbPhase < kClimbPhases) {
        if (++climbCounter > kClimbStepFrames) {
            climbCounter = 0;
            const int32_t last = ani ? std::max(0, ani->frameCount - 1) : 0;
            auto frame = [&](int32_t step) { SetFrame(std::clamp(frameIndex + step, 0, last)); };
            switch (climbPhase) {
                case 0:
                    hangOffset -= 5.0;
                    frame(1);
                    break;
                case 1:
                    hangOffset -= 6.0;
                    frame(1);
                    break;
                case 2:
                case 3:
                    frame(-1);
                    break;
                default:
                    break;
            }
            ++climbPhase;
        }
    } else {
        SetState(PLAYER_HANGUP);
    }
    hangOffset = std::max(hangOffset, kMinHangOffset);
    posY = milda.posY + hangOffset;
    y = int32_t(posY);
    HangUpFollow();
}

// ---- Hanging from a bar --------------------------------------------------------------

bool Player::BarSteps(double dropBy) {
    if (pressed & KEY_A) SummonMilda();
    if (pressed & KEY_C) {
        const bool right = (held & KEY_RIGHT) ? true : (held & KEY_LEFT) ? false : FacingRight();
        JumpStart(PANI_JUMP, right);
        return true;
    }
    if (pressed & KEY_DOWN) {
        // Letting go: no hang sensors, or she grabs the bar again.
        Drop();
        posY += dropBy;
        y = int32_t(posY);
        return true;
    }
    StopHoming();
    return AirPutStep();
}

void Player::ActHangStill() {
    if (BarSteps(1.0)) return;
    if (!(held & (KEY_RIGHT | KEY_LEFT))) {
        FrictionX(2.0 * friction);
        return RecentreView();
    }
    // The way held does not turn her.
    SetLook(PIMG_HANGMOVE, PANI_HANG_MOVE, FacingRight());
    SetState(PLAYER_HANG_MOVE);
}

void Player::ActHangMove() {
    if (BarSteps(5.0)) return;
    const bool r = held & KEY_RIGHT, l = held & KEY_LEFT;
    if (r) AccelX(accel);
    if (l) AccelX(-accel);
    if (r == l) FrictionX(2.0 * friction);
    if (speedX == 0.0 && frameIndex == 0) {
        SetLook(PIMG_HANG, PANI_HANG, FacingRight());
        SetState(PLAYER_HANG_STILL);
        if (ani && ani->frameCount > 0) SetFrame(ani->frameCount - 1);
        posY += 1.0;
        y = int32_t(posY);
        return;
    }
    RecentreView();
}

// The player's sensor rectangles: rectangle 1 for bars, barriers, walls and
// the floors and ceilings she meets in the air; rectangle 2 for hanging up
// under the milda and sticking the held milda into walls and ceilings;
// rectangle 3 for grabbing a bar or the placed milda's handle.
#include <algorithm>

#include "engine/sprite/sprite_list.h"
#include "world/objects/hit_attr.h"
#include "world/player/player.h"

// Asks the sprite list for one contact of the given rectangle at a time until none is left,
// classifies it by both attributes and the side, and lets SenseContact act on it. That step adds
// the tests on motion, keys and the milda, then moves her or changes her state. Contacts are
// handled in turn, so a later one meets the position, speed and state an earlier one left.
void Player::SensorPass(int32_t rect) {
    int32_t own = 0, met = 0;
    uint32_t side = 0;
    while (Sprite* object = g_spriteList.HitCheck(this, &own, &met, &side, rect)) {
        const int32_t attr = hit::RectAttr(*object, met);
        const hit::SensorContact contact = hit::PlayerSensorContactOf(
            rect, hit::RectAttr(*this, rect), attr, side, object->hitSideMask);
        SenseContact(contact, *object, met, attr, side, rect);
    }
}

// Places her after SetState, so the exit action of the old state cannot shift the result. With the
// milda at 200 she hangs at 186 facing right and at 203 facing left. The height difference is kept
// in hangOffset.
void Player::HangUnder(double mildaX) {
    const bool right = FacingRight();
    SetLook(PIMG_HANGUP, PANI_HANGUP, right);
    SetState(PLAYER_HANGUP);
    posX = mildaX + (right ? -14.0 : 3.0);
    x = int32_t(posX);
    vx = vy = 0.0;
    speedX = speedY = 0.0;
    hangOffset = posY - milda.posY;
}

void Player::SenseContact(hit::SensorContact contact, Sprite& object, int32_t met, int32_t attr,
                          uint32_t side, int32_t rect) {
    using S = hit::SensorContact;
    const IntRect m = MetRect(object, met);
    const IntRect r = OwnRect(rect);
    switch (contact) {
        case S::ArmGrab:
            // Lets the two grabbing cases at the end act; without this flag they do nothing.
            if (speedY > 0.0) passMayGrab = 1;
            return;
        case S::WallStop:
            // She is not held back while moving away from the wall by herself. On a platform she
            // is pushed out whatever her direction.
            if (side == HIT_SIDE_LEFT && !(vx < 0.0 && !rodePlatform))
                PushOut(object, m, rect, true);
            if (side == HIT_SIDE_RIGHT && !(vx > 0.0 && !rodePlatform))
                PushOut(object, m, rect, false);
            return;
        case S::AirLand:
            if (airborne && vy >= 0.0) Land(object.y + m.top, rect);
            return;
        case S::AirBump:
            // A platform can carry her into a ceiling without any upward speed of her own, hence
            // the second condition.
            if (airborne && (vy < 0.0 || rodePlatform)) Bump(object.y + m.bottom, rect);
            return;
        case S::BarTop:
            // Rising, she passes through the bar; otherwise her rectangle's bottom is set on its
            // top.
            if (vy < 0.0) return;
            posY = object.posY + m.top - r.bottom;
            y = int32_t(posY);
            speedY = 0.0;
            return;
        case S::Barrier:
            // Stops her only when she moves towards the barrier and its edge still lies ahead, so
            // one she has already passed does not pull her back.
            if (vx > 0.0 && object.posX + m.left > posX)
                PushOut(object, m, rect, true);
            else if (vx < 0.0 && object.posX + m.right < posX + r.right)
                PushOut(object, m, rect, false);
            return;
        case S::HangUpUnderMilda:
            if (speedY >= 0.0) HangUnder(milda.posX);
            return;
        case S::WallPut: {
            if (!MildaHeld() || !(held & KEY_A)) return;
            const bool right = FacingRight();
            milda.posY = posY + 45.0;
            milda.y = int32_t(milda.posY);
            milda.SetMode(attr == HIT_ICE ? MILDA_SIDEPUT2 : MILDA_SIDEPUT);
            milda.SetAni(&milda.Ani(right ? MILDA_ANI_RIGHTPUT : MILDA_ANI_LEFTPUT));
            milda.posX =
                right ? double(object.x + m.left - milda.frameWidth) : double(object.x + m.right);
            milda.x = int32_t(milda.posX);
            SetLook(PIMG_HANG, PANI_HANG, right);
            SetState(PLAYER_HANG);
            // The milda went in 45 below her and she hangs 10 above it, so she ends 35 lower: from
            // 100, the milda is at 145 and she at 135.
            posY = milda.posY - 10.0;
            y = int32_t(posY);
            // Moves her away from the wall only. Facing right with the milda at 200, a posX of 210
            // becomes 205 and 198 stays.
            posX = right ? std::min(posX, milda.posX + 5.0) : std::max(posX, milda.posX + 5.0);
            x = int32_t(posX);
            vx = vy = 0.0;
            speedX = speedY = 0.0;
            PlaySound(PSND_MILDA_PUT);
            return;
        }
        case S::CeilPut: {
            if (!airborne || !MildaHeld() || !(held & KEY_A)) return;
            const bool right = FacingRight();
            if (attr == HIT_ICE) {
                milda.SetMode(MILDA_UPPUT2);
                // Must be read before HangUnder, which sets speedX to zero.
                milda.vx = speedX;
            } else {
                milda.SetMode(MILDA_UPPUT);
            }
            if (attr == HIT_PLATFORM) {
                milda.stuckToPlatform = 1;
                // Sticking the milda into a platform also sets its path going.
                object.pathActive = 1;
            }
            milda.posY = object.posY + m.bottom;
            milda.y = int32_t(milda.posY);
            milda.posX = posX + (right ? 35.0 : 18.0);
            milda.x = int32_t(milda.posX);
            HangUnder(milda.posX);
            PlaySound(PSND_MILDA_PUT);
            return;
        }
        case S::HangStill:
            // Needs a fall, the flag from ArmGrab and free hands.
            if (speedY <= 0.0 || !passMayGrab || MildaHeld()) return;
            SetLook(PIMG_HANG, PANI_HANG, FacingRight());
            SetState(PLAYER_HANG_STILL);
            posY = object.posY - 10.0;
            y = int32_t(posY);
            vy = speedY = 0.0;
            // Half the sideways speed is kept here, whereas grabbing the milda's handle below
            // stops her fully.
            speedX *= 0.5;
            return;
        case S::HangUnderMilda:
            if (speedY <= 0.0 || !passMayGrab) return;
            SetLook(PIMG_HANG, PANI_HANG, FacingRight());
            SetState(PLAYER_HANG);
            posY = milda.posY - 10.0;
            y = int32_t(posY);
            vx = vy = 0.0;
            speedX = speedY = 0.0;
            return;
        case S::None:
            return;
    }
}

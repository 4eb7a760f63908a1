// The player's frame as the display list moves her: motion, the screen-edge
// checks, the contact pass, invincibility, gravity and falling out; her speed
// helpers and her afterimages.
#include <algorithm>
#include <cmath>

#include "engine/sprite/sprite_list.h"
#include "world/effects/world_after_image.h"
#include "world/play_globals.h"
#include "world/player/player.h"
#include "world/stage/floor_limits.h"
#include "world/stage/stage_map.h"

namespace {

// Rectangle 0 of her current frame (none: an empty one at her position).
IntRect Rect0(const Sprite& s) {
    // The rectangle belongs to the current frame, so it has to be fetched again after SetState,
    // SetLook or SetFrame; a copy taken earlier may describe another pose.
    const IntRect* rects = s.FrameHitRects();
    return rects ? rects[0] : IntRect{};
}

constexpr double kFallOutY = 240.0;

}  // namespace

// Move runs first so that the edge checks and HitObjects work from the new position. Gravity is
// added after CheckScrollOut has copied speedY to vy, so it reaches vy at the next copy.
void Player::Update() {
    Sprite::Move();
    CheckScrollOut();
    HitObjects();
    if (hitFlags & 1) UpdateInvincible();
    if (NoFloor()) {
        speedY += gravity;
        if (speedY > kTerminalSpeed) speedY = kTerminalSpeed;
        // In the air the one-way line is the highest point her feet have reached: feet at 180, 150
        // and then 170 leave it at 150. On a floor it goes back to maxY.
        SetOneWayLine(std::min<int32_t>(OneWayLine(), y + Rect0(*this).bottom));
    } else {
        SetOneWayLine(maxY);
    }
    if (g_config.afterImage && (effects & SP_EFFECT_AFTERIMAGE) && std::fabs(speedX) <= 2.0 &&
        speedY > -1.0)
        StopAfterImage();
    if (posY > kFallOutY && state != PLAYER_GOAL && state != PLAYER_DEAD && state != PLAYER_PIYO) {
        // PLAYER_DEAD also keeps this block from running again next frame, since the test above
        // excludes that state. Clearing cameraOn stops the automatic scroll.
        g_miss = 1;
        if (inList) g_spriteList.Remove(this);
        SetState(PLAYER_DEAD);
        y = 300;
        g_stageMap.cameraOn = 0;
    }
}

void Player::CheckScrollOut() {
    if (scrollOutCheck) {
        const IntRect r = Rect0(*this);
        const StageMap& map = g_stageMap;
        // Letting go of a hold at an edge: falling in the pose of a jump off it.
        auto letGo = [&] {
            const bool right = FacingRight();
            SetState(PLAYER_JUMP);
            SetLook(PIMG_JUMP, PANI_NOTHANG_JUMP, right);
            SetFrame(2);
            airborne = 1;
        };
        auto pushedOff = [&](double at) {
            posX = at;
            x = int32_t(at);
            g_miss = 1;
            dead = 1;
            SetState(PLAYER_DEAD);
        };
        bool out = false;
        if (state != PLAYER_DEAD && state != PLAYER_PIYO && state != PLAYER_DYING) {
            if (map.autoScrollX && map.autoSpeedX > 0.0 && x + r.right < 0) {
                pushedOff(-53.0);
                out = true;
            } else if (map.autoScrollX && map.autoSpeedX < 0.0 && x + r.left > 320) {
                pushedOff(373.0);
                out = true;
            } else if (map.autoScrollY && map.autoSpeedY > 0.0 && y + r.bottom < 0) {
                // Standing above the top edge takes two checks to kill: the first puts her in a
                // pushed state, the next finds her still pushed and not airborne. The state is
                // therefore read before it is changed below.
                const bool pushed = state == PLAYER_SCROLL_PUSHED || state == PLAYER_HSCROLL_PUSHED;
                if (pushed && !airborne) {
                    g_miss = 1;
                    SetState(PLAYER_DEAD);
                    out = true;
                } else if (!airborne) {
                    SetState(MildaHeld() ? PLAYER_HSCROLL_PUSHED : PLAYER_SCROLL_PUSHED);
                }
                const IntRect rr = Rect0(*this);
                if (!out && y + rr.bottom < 0) {
                    if (airborne) {
                        // She is held with the rectangle's top 40 pixels above the screen: top 8
                        // gives posY -48. A rising speed becomes the scroll speed, or 0 once the
                        // view has reached the bottom limit.
                        posY = -40.0 - rr.top;
                        y = int32_t(posY);
                        if (speedY < 0.0) {
                            const bool atBottom =
                                map.viewBottom >= StageMap::kCellSize * map.limitBottom;
                            speedY = atBottom ? 0.0 : map.autoSpeedY;
                            vy = speedY;
                        }
                    }
                    if (IsHanging()) letGo();
                }
            }
        }
        // After a push off the screen the edge clamps are skipped; they would bring posX -53
        // straight back to the edge.
        if (!out) {
            const double scrollSpeed = map.autoSpeedX;
            // At an edge a still player walks along with a horizontal scroll.
            auto walkAlong = [&] {
                if (scrollSpeed == 0.0) return;
                if (state != PLAYER_STAND && state != PLAYER_LOOKUP && state != PLAYER_HSTAND &&
                    state != PLAYER_HLOOKUP)
                    return;
                const bool withMilda = MildaHeld();
                SetState(withMilda ? PLAYER_HWALK : PLAYER_WALK);
                SetLook(withMilda ? PIMG_HWALK : PIMG_WALK, withMilda ? PANI_HWALK : PANI_WALK,
                        scrollSpeed > 0.0);
            };
            const IntRect edge = Rect0(*this);
            if (x + edge.left < 0) {
                if (IsHanging()) letGo();
                walkAlong();
                // At this edge she goes at least as fast as the scroll: speed -2 under a scroll of
                // 1.5 becomes 1.5, and under no scroll 0.
                if (speedX < scrollSpeed) speedX = scrollSpeed;
                posX = -double(Rect0(*this).left);
                x = int32_t(posX);
            }
            const IntRect edge2 = Rect0(*this);
            if (x + edge2.right > 320) {
                if (IsHanging()) letGo();
                walkAlong();
                if (speedX > scrollSpeed) speedX = scrollSpeed;
                posX = 320.0 - Rect0(*this).right;
                x = int32_t(posX);
            }
        }
    }
    // The camera sets vx and vy to 0 when it takes over a step; speedX and speedY keep the real
    // speed and refill them here.
    vx = speedX;
    vy = speedY;
}

// With kInvincibleUpdates at 3, say, four calls count up to 4 and the fifth ends it. Clearing
// hitFlags stops Update from calling this until a flag is set again.
void Player::UpdateInvincible() {
    if (invincibleCounter <= kInvincibleUpdates) {
        ++invincibleCounter;
        return;
    }
    invincible = 0;
    blinking = 0;
    blinkHidden = 0;
    invincibleCounter = 0;
    hitFlags = 0;
}

void Player::SetHitFlag(uint32_t bits) {
    hitFlags |= bits;
    // The comparison is exact: 3 would set bit 0, and with it the timer, without starting
    // invincibility here.
    if (bits == 1) {
        invincible = 1;
        blinking = 1;
    }
}

void Player::DieAtAniEnd() {
    SetState(PLAYER_DYING);
    SetHearts(0);
    blinking = 0;
    blinkHidden = 0;
}

// Moves the speed towards zero without crossing it: 0.3 less 0.5 stops at 0 rather than turning to
// -0.2. The amount must not be negative, or the speed would grow.
void Player::FrictionX(double amount) {
    if (speedX > 0.0)
        speedX = speedX <= amount ? 0.0 : speedX - amount;
    else if (speedX < 0.0)
        speedX = speedX >= -amount ? 0.0 : speedX + amount;
}

void Player::FrictionY(double amount) {
    if (speedY > 0.0)
        speedY = speedY <= amount ? 0.0 : speedY - amount;
    else if (speedY < 0.0)
        speedY = speedY >= -amount ? 0.0 : speedY + amount;
}

// Above the top speed only friction acts, unless it brings her back into range in the same call.
// With maxSpeed 2, friction 0.5 and amount 0.2, 3.0 becomes 2.5, while 2.3 drops to 1.8 and then
// rises to 2.0.
void Player::AccelX(double amount) {
    const double top = double(maxSpeed);
    if (speedX > top || speedX < -top) FrictionX(friction);
    if (speedX >= -top && speedX <= top) speedX = std::clamp(speedX + amount, -top, top);
}

void Player::StartHangUp() {
    const bool right = !FacingRight();
    SetLook(PIMG_HANGUP, PANI_HANGUP, right);
    SetState(PLAYER_HANGUP);
    // The position is taken one step ahead of milda: posX 100 and vx 2 give 88 facing right and
    // 105 facing left.
    posX = milda.posX + milda.vx + (right ? -14.0 : 3.0);
    x = int32_t(posX);
}

// ---- Afterimages: each slot keeps a world position, the image and the frame.

int Player::AllocAfterImage(int32_t count, int32_t interval) {
    return world_after_image::Alloc(*this, {afterSurfaces, afterRects}, count, interval);
}

void Player::FreeAfterImage() {
    world_after_image::Free(*this, {afterSurfaces, afterRects});
}

void Player::StartAfterImage() {
    world_after_image::Start(*this, {afterSurfaces, afterRects});
}

void Player::RecordAfterImage() {
    world_after_image::Record(*this, {afterSurfaces, afterRects});
}

int Player::DrawAfterImage() {
    return world_after_image::Draw(*this, {afterSurfaces, afterRects});
}

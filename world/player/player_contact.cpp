// The player's contact pass: what touching the world does to her.  Her
// rectangle 0 meets floors, ceilings, walls, slopes, platforms, hazards,
// pickups, the checkpoint, the goal and her milda; her rectangles 1 to 3 are
// sensors for bars, walls and ceilings (player_sensors.cpp).
#include <algorithm>

#include "engine/sprite/sprite_list.h"
#include "world/effects/shared_sounds.h"
#include "world/objects/hit_attr.h"
#include "world/play_globals.h"
#include "world/player/player.h"
#include "world/stage/floor_limits.h"
#include "world/stage/stage_map.h"

namespace {

// This depth decides two things in SlopeContact: how far her feet may be under the surface and
// still be lifted onto it, and whether a touch from the side is floor or wall. With the surface at
// 200, feet at 208 stand on the slope, while feet at 212 on a side touch are treated as a wall.
constexpr double kSlopeReach = 10.0;  // how far she sinks into a slope and still stands on it

}  // namespace

// A missing or out-of-range rectangle comes back as a default IntRect, so callers do their
// arithmetic without a null check. The index is held against her own hitCount, where MetRect uses
// the fixed number of slots.
IntRect Player::OwnRect(int32_t rect) const {
    const IntRect* rects = FrameHitRects();
    return rects && rect >= 0 && uint32_t(rect) < hitCount ? rects[rect] : IntRect{};
}

IntRect Player::MetRect(const Sprite& object, int32_t rect) {
    const IntRect* rects = object.FrameHitRects();
    return rects && rect >= 0 && rect < AniInit::kHitSlots ? rects[rect] : IntRect{};
}

void Player::HitObjects() {
    g_spriteList.ClearHitMarks();
    maxY = kNoFloor;
    minY = kNoCeiling;
    onIce = 0;
    accel = 0.1;
    friction = 0.05;
    passRiding = 0;
    passMayGrab = 0;
    MainPass();
    // Copied only after the main pass: during that pass rodePlatform still tells whether she rode
    // a platform in the pass before, and the ceiling and wall tests rely on that.
    rodePlatform = passRiding;
    for (int32_t rect = 1; rect <= 3; ++rect) {
        // The first sensor that does not run ends the loop, so a stopped rectangle 1 also skips 2
        // and 3.
        if (!hit::RectPassRuns(*this, rect)) break;
        g_spriteList.ClearHitMarks();
        SensorPass(rect);
    }
}

// ---- The steps the reactions share -----------------------------------------------

void Player::StandUpFromHold() {
    // The vy of 1.0 points downward, so the landing tests that follow in the callers (vy >= 0.0)
    // succeed in the same contact.
    if (!IsHanging()) return;
    SetState(PLAYER_STAND);
    vy = 1.0;
}

// Tests the plain hang state alone. The other holding states pass through unchanged, and the
// callers handle them next with IsHangingUp or IsHanging.
void Player::LetGoOfBar() {
    if (state != PLAYER_HANG) return;
    SetState(PLAYER_JUMP);
    vy = 1.0;
}

// Her facing is read before the state and look change, so the falling pose keeps the side she had.
void Player::Drop() {
    const bool right = FacingRight();
    SetState(PLAYER_JUMP);
    SetLook(PIMG_JUMP, PANI_NOTHANG_JUMP, right);
    FallingPose();
    airborne = 1;
}

// A milda that moves sideways cannot hold her: she loses her speed and falls. With a still milda,
// each side starts the hang-up for one facing only; the other facing leaves her state as it is.
void Player::HangUpBump(uint32_t side) {
    if (milda.vx != 0.0) {
        speedX = 0.0;
        return Drop();
    }
    if ((side == HIT_SIDE_LEFT && !FacingRight()) || (side == HIT_SIDE_RIGHT && FacingRight()))
        StartHangUp();
}

// Sets posY so that the rectangle's bottom lies on the floor line: floor top 300 and a bottom of
// 60 give posY 240. Callers must check that she is not rising. Only vy is cleared here; speedY is
// left for the airborne states, which zero it when they see the floor.
void Player::Land(int32_t floorTop, int32_t rect) {
    maxY = floorTop;
    posY = double(maxY) - OwnRect(rect).bottom;
    y = int32_t(posY);
    vy = 0.0;
}

// The counterpart of Land for ceilings: a ceiling bottom at 100 and a rectangle top of 8 give posY
// 92. speedY is cleared too, otherwise her own rise would go on pressing her into the ceiling.
void Player::Bump(int32_t ceilingBottom, int32_t rect) {
    minY = ceilingBottom;
    speedY = 0.0;
    vy = 0.0;
    posY = double(minY) - OwnRect(rect).top;
    y = int32_t(posY);
}

// Places her flush against the met rectangle. With toLeft, met.left 0 and her right edge at 40,
// the offset is -40, so an object at posX 200.5 puts her at 160.5. x and posX each start from the
// object's matching value, which keeps its fraction in posX.
void Player::PushOut(const Sprite& object, const IntRect& met, int32_t rect, bool toLeft) {
    const IntRect r = OwnRect(rect);
    const int32_t edge = toLeft ? met.left - r.right : met.right - r.left;
    speedX = 0.0;
    vx = 0.0;
    x = object.x + edge;
    posX = object.posX + edge;
}

// Standing on a moving platform: it moves first, and she goes with it.
void Player::Ride(Sprite& object, int32_t metIndex) {
    int32_t dx1 = 0, dy1 = 0, dx2 = 0, dy2 = 0;
    // The path delta is read on both sides of the move: the first pair describes the step before
    // it, the second the step after.
    object.GetPathDelta(&dx1, &dy1, 0);
    object.pathActive = 1;
    passRiding = 1;
    // skipMove keeps the platform from moving twice when she meets it again; PlatformContact
    // honours the same flag.
    if (!object.skipMove) {
        object.Move();
        object.skipMove = 1;
    }
    object.GetPathDelta(&dx2, &dy2, 0);
    // The platform's step goes into vx but not into speedX, so her own speed stays separate: a
    // step of 2 with speedX 1.5 gives vx 3.5.
    vx = dx2 + speedX;
    maxY = object.y + MetRect(object, metIndex).top;
    // Close to the top (posY up to 40) on a rising platform, the delta from after the move is used
    // instead of the earlier one.
    vy = posY <= 40.0 && dy1 < 0 ? dy2 : dy1;
    // On a descending platform she is set straight onto its new top, so no gap opens under her
    // feet. A top now at 302 and a bottom of 60 give posY 242.
    if (dy1 > 0 && speedY >= 0.0) {
        posY = double(maxY) - OwnRect(0).bottom;
        y = int32_t(posY);
    }
}

// ---- The main pass ------------------------------------------------------------

void Player::MainPass() {
    int32_t own = 0, met = 0;
    uint32_t side = 0;
    // Each reaction runs before the next HitCheck call, so later contacts are handled from the
    // position, speed and state that earlier ones left.
    while (Sprite* object = g_spriteList.HitCheck(this, &own, &met, &side, 0)) {
        const int32_t attr = hit::RectAttr(*object, met);
        const hit::PlayerContact contact = hit::PlayerContactOf(hit::RectAttr(*this, 0), attr);
        // Contacts on a side that does not count for their kind are dropped here, so the reactions
        // need not filter them again.
        if (!hit::SideCounts(hit::PlayerContactSides(contact), side)) continue;
        ReactTo(contact, *object, met, attr, side);
    }
}

// The dynamic_cast also protects the callers: ReactTo uses static_cast to Milda only after this
// has returned true. The test state < PLAYER_ENTER depends on the order of the state values, here
// and in MayBeHurt.
bool Player::MayTakeMilda(const Sprite& object) const {
    const auto* m = dynamic_cast<const Milda*>(&object);
    if (!m || m->ownerId != id) return false;
    if (state == PLAYER_DEAD || state == PLAYER_DYING || state == PLAYER_PIYO) return false;
    return state < PLAYER_ENTER && !IsHanging();
}

bool Player::MayBeHurt() const {
    return state < PLAYER_ENTER && state != PLAYER_COMPLETE && state != PLAYER_PISU &&
           state != PLAYER_HPISU && !invincible;
}

void Player::CatchMilda(Milda& m) {
    if (!airborne) {
        // On the ground she turns towards the milda: one flying left (vx below 0) makes her face
        // right. In the air she keeps her facing, and the milda's direction picks the pair
        // instead.
        SetLook(PIMG_HCATCH, PANI_HCATCH, m.vx < 0.0);
        SetState(PLAYER_HCATCH);
    } else {
        const bool right = FacingRight();
        SetLook(PIMG_HSKYCATCH, m.vx >= 0.0 ? PANI_HSKYCATCH : PANI_HSKYCATCH2, right);
        SetState(PLAYER_HSKYCATCH);
    }
    // A quarter of the milda's speed passes to her, so a vx of 8 adds 2. This must come before its
    // speed is zeroed below.
    speedX += 0.25 * m.vx;
    // Only an upward milda lifts her. The limit then caps the total rise, and on the ground the
    // vertical part is discarded altogether.
    if (m.vy < 0.0) speedY += 0.25 * m.vy;
    if (speedY < double(catchRiseLimit)) speedY = double(catchRiseLimit);
    if (!airborne) speedY = 0.0;
    m.vx = m.vy = 0.0;
    m.SetMode(MILDA_HELD);
    if (g_config.afterImage) {
        if (speedX > 3.0 || speedX < -3.0) StartAfterImage();
        if (speedY < -5.0) StartAfterImage();
    }
}

void Player::MountMilda(Milda& m) {
    SetLook(PIMG_HFLY, PANI_HFLY, !m.ani || m.ani->faceRight != 0);
    SetState(PLAYER_HFLY);
    // A rise is cancelled but a fall is kept, so mounting never carries her upward by itself.
    if (speedY < 0.0) speedY = 0.0;
    PlaySound(PSND_MILDA_CATCH);
    speedX += 0.25 * m.vx;
    m.vx = m.vy = 0.0;
    m.SetSurfaceAni(nullptr, &m.Ani(MILDA_ANI_NOTLIVE));
    m.SetMode(MILDA_HELD);
}

void Player::KnockBack(uint32_t side) {
    // Read before SetState, because both the new state and the look depend on whether she held the
    // milda at the moment of the hit.
    const bool withMilda = MildaHeld();
    SetState(withMilda ? PLAYER_HDAMAGE_AIR : PLAYER_DAMAGE_AIR);
    const int32_t image = withMilda ? PIMG_HDAMAGE : PIMG_DAMAGE;
    const int32_t pair = withMilda ? PANI_HDAMAGE_A : PANI_DAMAGE_A;
    // The side is that of the met object: hit on its left, she looks right at it and is thrown
    // left at 2.0. Top counts as left and bottom as right, so vertical hits push her sideways too.
    if (side == HIT_SIDE_TOP || side == HIT_SIDE_LEFT) {
        SetLook(image, pair, true);
        speedX = -2.0;
    } else if (side == HIT_SIDE_BOTTOM || side == HIT_SIDE_RIGHT) {
        SetLook(image, pair, false);
        speedX = 2.0;
    }
}

void Player::LoseHeart(const Sprite& object) {
    // The heart lost breaks in two on the status display.
    const int32_t hearts = Hearts();
    // Computed from the count before the loss: with 3 hearts the halves start at 242 and 255. The
    // array has two entries, so heartBreak must not hold more sprites than that.
    const double at[2] = {320.0 - 26.0 * hearts, 333.0 - 26.0 * hearts};
    for (size_t i = 0; i < heartBreak.size(); ++i) {
        Sprite& half = heartBreak[i];
        half.posX = at[i];
        half.posY = 35.0;
        half.x = int32_t(half.posX);
        half.y = int32_t(half.posY);
        half.ResetAni();
        // A half still in the list from an earlier hit is restarted in place rather than added a
        // second time.
        if (!half.inList) g_spriteList.Add(&half);
    }
    // The object's spareA is the number of hearts taken, with zero as the floor: 1 heart and a
    // spareA of 2 leave 0. Dying then replaces the knocked-back state that KnockBack has just set.
    SetHearts(std::max(0, hearts - object.spareA));
    if (Hearts() <= 0)
        SetState(PLAYER_DYING);
    else
        SetHitFlag(1);
}

void Player::TakeCheckpoint(Sprite& object) {
    // A torii reacts to its first touch only: it sinks away from then on.
    if (object.command == -2) return;
    object.SetCommand(-2);
    g_checkpoint = 1;
    // The checkpoint keeps the object's address, not a copy.
    g_checkpointObject = &object;
    g_checkpointFrame = g_frameCount;
    if (Hearts() < kMaxHearts) SetHearts(Hearts() + 1);
}

void Player::CollectCoins(int32_t coins) {
    g_coins += coins;
    // The remainder carries over: 99 coins plus 5 give one life and leave 4.
    if (g_coins < 100) return;
    g_lifeUpSound.Play(0);
    g_coins -= 100;
    g_lives += 1;
}

// Turns one classified contact into its effect. The side matters only to damage, solids, platforms
// and slopes; the other kinds react the same from wherever they are met.
void Player::ReactTo(hit::PlayerContact contact, Sprite& object, int32_t met, int32_t attr,
                     uint32_t side) {
    using C = hit::PlayerContact;
    const IntRect m = MetRect(object, met);
    const int32_t top = object.y + m.top;
    switch (contact) {
        case C::CatchMilda:
            if (MayTakeMilda(object)) CatchMilda(static_cast<Milda&>(object));
            return;
        case C::MountMilda:
            if (MayTakeMilda(object) && state != PLAYER_HSKYTHROW_LR && state != PLAYER_HTHROW_LR)
                MountMilda(static_cast<Milda&>(object));
            return;
        case C::Damage:
            if (!MayBeHurt()) return;
            KnockBack(side);
            return LoseHeart(object);
        case C::FatalDamage:
            if (!MayBeHurt()) return;
            KnockBack(side);
            // LoseHeart is passed over here: all hearts go at once, whatever spareA says, and no
            // breaking heart is shown.
            SetHearts(0);
            return SetState(PLAYER_DYING);
        case C::Touch:
            return object.Action2();
        case C::Press:
            return object.Action3();
        case C::Checkpoint:
            return TakeCheckpoint(object);
        case C::Coin:
        case C::Ribbon:
        case C::OneUp: {
            // Collected once: the item is on its way out after its -2.
            if (object.command == -2) return;
            object.SetCommand(-2);
            const hit::PickupGain gain = hit::PickupOf(attr);
            if (gain.coins) CollectCoins(gain.coins);
            g_ribbons += gain.ribbons;
            g_lives += gain.lives;
            return;
        }
        case C::Goal:
            if (state < PLAYER_ENTER) g_goal = 1;
            return;
        case C::Solid:
        case C::Ice:
            return SolidContact(object, m, side, contact == C::Ice);
        case C::OneWayFloor:
            // y grows downward, so a line greater than the top means she is still below the
            // floor's edge and passes through it.
            if (OneWayLine() > top) return;
            StandUpFromHold();
            if (vy >= 0.0) Land(top, 0);
            return;
        case C::Platform:
            return PlatformContact(object, met, side);
        case C::PlatformOneWay:
            StandUpFromHold();
            // The test uses speedY, her own speed, because Ride puts the platform's motion into
            // vy, which is negative on a rising platform.
            if (speedY >= 0.0) Ride(object, met);
            return;
        case C::Slope:
            return SlopeContact(object, m, side);
        case C::SinkingFloor:
            StandUpFromHold();
            // The floor sinks by 3 on every such contact, even when she is rising. Landing
            // therefore uses object.y again and not top, which was computed before the floor
            // moved, and the view is asked to scroll by the same 3.
            object.posY += 3.0;
            object.y = int32_t(object.posY);
            if (vy >= 0.0) {
                Land(object.y + m.top, 0);
                g_stageMap.g_scrollRequest = 3.0;
            }
            return;
        case C::None:
            return;
    }
}

void Player::SolidContact(Sprite& object, const IntRect& m, uint32_t side, bool ice) {
    switch (side) {
        case HIT_SIDE_TOP:
            StandUpFromHold();
            if (vy >= 0.0) Land(object.y + m.top, 0);
            // Ice changes her handling only when met from above; its walls and undersides act like
            // any solid.
            if (ice) {
                onIce = 1;
                accel = 0.05;
                friction = 0.02;
            }
            return;
        case HIT_SIDE_BOTTOM:
            // Without the rodePlatform test, a platform carrying her upward could press her
            // through a ceiling while her own vy is not negative.
            if (vy < 0.0 || rodePlatform) Bump(object.y + m.bottom, 0);
            return;
        case HIT_SIDE_LEFT: {
            LetGoOfBar();
            if (IsHangingUp()) return HangUpBump(side);
            const IntRect r = OwnRect(0);
            // She is stopped when moving towards the wall, or when the platform she rode would
            // bring her into it. With posX 160, speedX 1, a right edge of 40 and the object at
            // 200, 201 is past 200 and she is pushed out.
            if (vx >= 0.0 || (rodePlatform && posX + speedX + r.right > object.posX))
                PushOut(object, m, 0, true);
            return;
        }
        case HIT_SIDE_RIGHT: {
            LetGoOfBar();
            if (IsHangingUp()) return HangUpBump(side);
            const IntRect r = OwnRect(0);
            if (vx <= 0.0 || (rodePlatform && posX + speedX + r.left < object.posX + m.right))
                PushOut(object, m, 0, false);
            return;
        }
        default:
            return;
    }
}

void Player::PlatformContact(Sprite& object, int32_t met, uint32_t side) {
    const IntRect m = MetRect(object, met);
    switch (side) {
        case HIT_SIDE_TOP:
            StandUpFromHold();
            if (speedY >= 0.0) Ride(object, met);
            return;
        case HIT_SIDE_BOTTOM: {
            if (IsHanging()) {
                SetState(PLAYER_JUMP);
                airborne = 1;
                vy = 1.0;
                FallingPose();
            }
            // Tested after the hold is released, so a hanging player is knocked off even when she
            // is not rising.
            if (speedY >= 0.0) return;
            int32_t dx = 0, dy = 0;
            // The delta is taken before the move, while minY below uses the platform's position
            // after it.
            object.GetPathDelta(&dx, &dy, 0);
            if (!object.skipMove) {
                object.Move();
                object.skipMove = 1;
            }
            passRiding = 1;
            minY = object.y + MetRect(object, met).bottom;
            // A descending platform passes its speed on, so she is driven down with it: a dy of 3
            // gives speedY 3, and a rising or level one gives 0.
            speedY = dy > 0 ? double(dy) : 0.0;
            posY = double(minY) - OwnRect(0).top;
            y = int32_t(posY);
            return;
        }
        case HIT_SIDE_LEFT:
        case HIT_SIDE_RIGHT: {
            LetGoOfBar();
            if (IsHangingUp()) return HangUpBump(side);
            const bool left = side == HIT_SIDE_LEFT;
            // PushOut zeroes speedX, so after a push the vx set below is the platform's speed
            // alone.
            if ((left ? vx >= 0.0 : vx <= 0.0) || rodePlatform) {
                if (IsHanging()) SetState(PLAYER_JUMP);
                PushOut(object, m, 0, left);
            }
            // The platform pushes her along.
            vx = speedX + object.vx;
            return;
        }
        default:
            return;
    }
}

void Player::SlopeContact(Sprite& object, const IntRect& m, uint32_t side) {
    const IntRect r = OwnRect(0);
    // The slope's height is looked up under the right edge of her rectangle, in the slope's own
    // columns.
    const int32_t column = int32_t(posX - object.posX + r.right);
    // Query gives a height measured from the slope's bottom: posY 100, frame height 64 and a
    // height of 24 put the surface at 140.
    const double surface = object.posY + object.frameHeight - object.Query(column);
    const double feet = posY + r.bottom;
    const double d = feet - surface;
    auto stand = [&] {
        if (vy < 0.0) return;
        // Feet at 146 over a surface at 140 are 6 deep and get lifted. With vy exactly 0 she is
        // set onto the surface at any depth, even from above it, which keeps her on the slope as
        // it falls away under her.
        if ((d > 0.0 && d <= kSlopeReach) || vy == 0.0) {
            maxY = int32_t(surface);
            // posY keeps the surface's fraction, while maxY and y are cut to whole pixels.
            posY = surface - r.bottom;
            y = int32_t(posY);
        }
    };
    switch (side) {
        case HIT_SIDE_TOP:
            return stand();
        case HIT_SIDE_BOTTOM:
            if (vy < 0.0) Bump(object.y + m.bottom, 0);
            return;
        case HIT_SIDE_LEFT:
        case HIT_SIDE_RIGHT:
            // A side touch no deeper than the reach is a step onto the slope; deeper ones act as a
            // wall, and only against movement that is not already leading away from it.
            if (feet - kSlopeReach <= surface) return stand();
            if (side == HIT_SIDE_LEFT && !(vx < 0.0)) PushOut(object, m, 0, true);
            if (side == HIT_SIDE_RIGHT && !(vx > 0.0)) PushOut(object, m, 0, false);
            return;
        default:
            return;
    }
}

// The milda's contact pass: what it does to the world and the world to it.
// Its rectangle 0 is the tip of a thrown milda, the body of a lying one or a
// probe of a stuck one; its rectangle 1 tells a stuck milda that it is still
// held and carries a lying one along with a moving platform.
#include <cmath>
#include <cstdlib>

#include "engine/sprite/sprite_list.h"
#include "world/blocks/cover_block.h"
#include "world/devices/direction_panel.h"
#include "world/effects/shared_sounds.h"
#include "world/milda/milda.h"
#include "world/objects/hit_attr.h"
#include "world/player/player.h"
#include "world/stage/floor_limits.h"

namespace {

// Y grows downward, so the negative bounce speeds throw the milda up, while the positive ceiling
// bounce pushes it back down.
constexpr double kSlopeReach = 10.0;
constexpr double kRedirectSpeed = 10.0;
constexpr double kFloorBounce = -5.0;  // falling onto a floor: straight up
constexpr double kSideBounceX = 1.0, kSideBounceY = -4.0;
constexpr double kCeilingBounce = 0.5;
constexpr double kEnemyBounce = -4.0;
constexpr double kCatcherDrop = 20.0;
constexpr double kSideStuckRaise = 5.0, kUpStuckShift = 7.0;

// The blocks that hold a stuck milda by its rectangle 1 (ice holds it too,
// without stopping its slide).
bool Holds(int32_t attr) {
    // HIT_PLATFORM is not in the list because the ceiling probe treats platforms in a branch of
    // its own.
    return attr == HIT_SOLID || attr == HIT_BREAKABLE || attr == HIT_BREAKABLE_STOP ||
           attr == HIT_SWITCH || attr == HIT_SOLID2;
}

}  // namespace

IntRect Milda::OwnRect(int32_t rect) const {
    const IntRect* rects = FrameHitRects();
    // A missing or out-of-range rectangle comes back empty, so the callers then compute with zero
    // offsets instead of reading past the frame's rectangles.
    return rects && rect >= 0 && uint32_t(rect) < hitCount ? rects[rect] : IntRect{};
}

IntRect Milda::MetRect(const Sprite& object, int32_t rect) {
    const IntRect* rects = object.FrameHitRects();
    return rects && rect >= 0 && rect < AniInit::kHitSlots ? rects[rect] : IntRect{};
}

// Walks the sprite list once for each rectangle. The second walk looks up its part only after the
// first has ended, so a mode or animation change made by a strike or by sticking already counts
// there.
void Milda::HitObjects() {
    // Pass 1: rectangle 0.  Its part is what it was when the pass began:
    // a tip that struck something goes on reacting as a tip in this frame.
    g_spriteList.ClearHitMarks();
    // Both limits are opened again on each pass, so a floor or a support holds only while its
    // contact sets the limit anew.
    maxY = kNoFloor;
    minY = kNoCeiling;
    const hit::MildaPart part0 = hit::MildaPartOf(0, hit::RectAttr(*this, 0));
    bool onPanel = false;
    int32_t own = 0, met = 0;
    uint32_t side = 0;
    while (Sprite* object = g_spriteList.HitCheck(this, &own, &met, &side, 0)) {
        const int32_t attr = hit::RectAttr(*object, met);
        const IntRect m = MetRect(*object, met);
        switch (part0) {
            case hit::MildaPart::Tip:
                // Turned homing it strikes nothing more (the catcher moved it
                // down, maybe onto a floor).
                if (mode == MILDA_COMEON) break;
                // The panel that last sent the milda on is skipped while they still touch. The
                // contact is only noted, so that the pointer survives the end of the pass.
                if (attr == HIT_REDIRECT && object == redirectPanel) {
                    onPanel = true;
                    break;
                }
                TipContact(*object, attr, m, side);
                // TipContact may just have made this object the redirectPanel. Without noting it
                // here, the pointer would be cleared after the loop and the panel would act again
                // on the next frame.
                if (attr == HIT_REDIRECT && object == redirectPanel) onPanel = true;
                break;
            case hit::MildaPart::Body:
                BodyContact(*object, attr, m, side);
                break;
            case hit::MildaPart::SideProbe:
            case hit::MildaPart::Handle:
            case hit::MildaPart::UpProbe:
            case hit::MildaPart::FloorProbe:
                ProbeContact(part0, *object, attr, m, side);
                break;
            default:
                break;
        }
    }
    if (!onPanel) redirectPanel = nullptr;

    // Pass 2: rectangle 1.
    if (!hit::RectPassRuns(*this, 1)) return;
    // Cleared only when the second pass really runs. When it doesn't, the early return keeps the
    // last result and also skips the checks for coming loose from ice.
    iceContact = 0;
    g_spriteList.ClearHitMarks();
    const hit::MildaPart part1 = hit::MildaPartOf(1, hit::RectAttr(*this, 1));
    while (Sprite* object = g_spriteList.HitCheck(this, &own, &met, &side, 1)) {
        const int32_t attr = hit::RectAttr(*object, met);
        if (part1 != hit::MildaPart::None)
            SupportContact(part1, *object, attr, MetRect(*object, met), side);
    }
    if (iceContact) return;
    // Off the ice with nobody hanging from it: it comes loose.  (With her
    // hanging, her handler takes it back.)
    if (mode == MILDA_SIDEPUT2 && !ownerHanging) {
        // The facing comes from the current animation; as an argument it is evaluated before the
        // call replaces that animation.
        SetSurfaceAni(imgNormal,
                      &Ani(FacingRight() ? MILDA_ANI_RIGHTPUT_CANCEL : MILDA_ANI_LEFTPUT_CANCEL));
        SetMode(MILDA_SIDEPUT_CANCEL);
    }
    if (!iceContact && mode == MILDA_UPPUT2 && !ownerHanging) {
        SetSurfaceAni(imgNormal, &Ani(MILDA_ANI_UPPUT_CANCEL));
        SetMode(MILDA_UPPUT_CANCEL);
    }
}

// ---- The tip -------------------------------------------------------------------

void Milda::Bounce(double bvx, double bvy, uint8_t cancelMode) {
    // The rebound speed is stored before SetMode, so the exit and entry actions find the new
    // velocity and not that of the impact.
    vx = bvx;
    vy = bvy;
    SetMode(cancelMode);
}

// Bounces only when the velocity leads into the struck face, and returns whether it did. On the
// right face vx = -8 gives a rebound of (1, -4), while vx = 8 is already leaving and changes
// nothing.
bool Milda::SolidBounce(uint32_t side) {
    switch (side) {
        case HIT_SIDE_TOP:
            if (vy > 0.0) {
                Bounce(0.0, kFloorBounce, MILDA_ATTACK_CANCEL);
            } else if (vx > 0.0) {
                // A top contact without downward speed comes from a level or rising flight. It is
                // treated like a wall hit: vx = 10, vy = 0 rebounds as (-1, -4).
                Bounce(-kSideBounceX, kSideBounceY, MILDA_ATTACK_CANCEL);
            } else if (vx < 0.0) {
                Bounce(kSideBounceX, kSideBounceY, MILDA_ATTACK_CANCEL);
            } else {
                return false;
            }
            return true;
        case HIT_SIDE_BOTTOM:
            if (!(vy < 0.0)) return false;
            Bounce(0.0, kCeilingBounce, MILDA_ATTACK_CANCEL);
            return true;
        case HIT_SIDE_RIGHT:
            if (!(vx < 0.0)) return false;
            Bounce(kSideBounceX, kSideBounceY, MILDA_ATTACK_CANCEL);
            return true;
        case HIT_SIDE_LEFT:
            if (!(vx > 0.0)) return false;
            Bounce(-kSideBounceX, kSideBounceY, MILDA_ATTACK_CANCEL);
            return true;
        default:
            return false;
    }
}

// The attribute selects the reaction, and a contact on a side that reaction doesn't accept is
// dropped before anything happens. Break and Cover leave the mode and velocity alone, so the
// flight carries on through them.
void Milda::TipContact(Sprite& object, int32_t attr, const IntRect&, uint32_t side) {
    using T = hit::MildaTipContact;
    const T contact = hit::MildaTipContactOf(attr);
    if (!hit::SideCounts(hit::MildaTipContactSides(contact), side)) return;
    switch (contact) {
        case T::Defeat:
            object.SetCommand(-2);
            return Bounce(0.0, kEnemyBounce, MILDA_ATTACK_CANCEL2);
        case T::ToughHit:
            // spareB holds the hits left: going from 2 to 1 sends command 2 and a push, going from
            // 1 to 0 sends -2.
            object.spareB -= 1;
            if (object.spareB <= 0) {
                object.SetCommand(-2);
            } else {
                object.SetCommand(2);
                // The push is half the impact speed, so vx = 10 passes on 5. It has to be taken
                // before Bounce overwrites vx and vy.
                object.vx = vx / 2.0;
                object.vy = vy / 2.0;
            }
            return Bounce(0.0, kEnemyBounce, MILDA_ATTACK_CANCEL2);
        case T::ShieldKnockBack:
            object.SetCommand(4);
            object.vx = vx / 2.0;
            object.vy = vy / 2.0;
            return Bounce(0.0, kEnemyBounce, MILDA_ATTACK_CANCEL);
        case T::Solid:
            SolidBounce(side);
            return;
        case T::FloorFromAbove:
            if (vy > 0.0) Bounce(0.0, kFloorBounce, MILDA_ATTACK_CANCEL);
            return;
        case T::Platform:
            // The two tests can't both fire for one contact, since they need different sides. A
            // contact from the left or right does nothing.
            if (side == HIT_SIDE_TOP && vy > 0.0) Bounce(0.0, kFloorBounce, MILDA_ATTACK_CANCEL);
            if (side == HIT_SIDE_BOTTOM && vy < 0.0)
                Bounce(0.0, kCeilingBounce, MILDA_ATTACK_CANCEL);
            return;
        case T::Break:
            object.SetCommand(-2);
            return;
        case T::BreakStop:
            // The block gets its command only if the tip really bounced, so one touched by a tip
            // that is moving away stays whole.
            if (!SolidBounce(side)) return;
            object.SetCommand(-2);
            // The block's own sound plays instead.
            g_hitBlockSound.Stop();
            return;
        case T::Switch:
            // Unlike BreakStop, the action runs first and whatever SolidBounce returns, so even a
            // tip that doesn't rebound works the switch.
            object.Action3();
            SolidBounce(side);
            g_hitBlockSound.Stop();
            return;
        case T::Cover:
            if (CoverBlock::BreaksFrom(object.spareBits, vx, vy)) object.SetCommand(-2);
            return;
        case T::Catcher:
            // Only a flight that is mainly sideways turns homing.
            if (std::fabs(std::trunc(vx)) > std::fabs(std::trunc(vy))) {
                SetMode(MILDA_COMEON);
                posY += kCatcherDrop;
                y = int32_t(posY);
                object.SetCommand(1);
            }
            return;
        case T::Reflect:
            return Reflect(object);
        case T::Redirect:
            return Redirect(object);
        case T::Passes:
            return;
    }
}

void Milda::Reflect(Sprite& object) {
    // The larger component is reversed and the other is replaced by the owner's speed on that
    // axis. With (10, 0) and an owner moving at vy = 3 the result is (-10, 3). Equal components
    // count as sideways flight, and without an owner the other axis becomes 0.
    if (std::fabs(vx) >= std::fabs(vy)) {
        SetSurfaceAni(imgAttack, &Ani(MILDA_ANI_GET_AND_ATTACK));
        vx = -vx;
        vy = owner ? owner->vy : 0.0;
    } else {
        SetSurfaceAni(imgAttackTate, &Ani(MILDA_ANI_GET_AND_ATTACK_TATE));
        vy = -vy;
        vx = owner ? owner->vx : 0.0;
    }
    Place(smoke[1], posX, posY);
    reflectSound.Play(0);
    object.SetCommand(1);
}

void Milda::Redirect(Sprite& object) {
    const auto* panel = dynamic_cast<const DirectionPanel*>(&object);
    // An object that isn't a DirectionPanel gives DIRECTION_NONE: velocity and animation stay as
    // they are, but the milda is still moved onto the object and the object still gets its
    // command.
    const int32_t direction = panel ? panel->direction : DIRECTION_NONE;
    switch (direction) {
        case DIRECTION_RIGHT:
        case DIRECTION_LEFT:
            SetSurfaceAni(imgAttack, &Ani(MILDA_ANI_GET_AND_ATTACK));
            vx = direction == DIRECTION_RIGHT ? kRedirectSpeed : -kRedirectSpeed;
            vy = 0.0;
            break;
        case DIRECTION_UP:
        case DIRECTION_DOWN:
            SetSurfaceAni(imgAttackTate, &Ani(MILDA_ANI_GET_AND_ATTACK_TATE));
            vx = 0.0;
            vy = direction == DIRECTION_UP ? -kRedirectSpeed : kRedirectSpeed;
            break;
        default:
            break;
    }
    // The puff is placed before the position changes, so it appears where the milda met the panel
    // and not where it is sent on from.
    Place(smoke[1], posX, posY);
    reflectSound.Play(0);
    object.SetCommand(2);
    posX = object.posX;
    posY = object.posY;
    x = object.x;
    y = object.y;
    // Sent on from the panel's own place: it is not sent on again before it
    // has left the panel.
    redirectPanel = &object;
}

// ---- The body ------------------------------------------------------------------

void Milda::DropOff() {
    // Knocks the milda loose with a hop straight up. Besides the body contact, the Handle and
    // FloorProbe parts come here when they meet an enemy shield.
    SetSurfaceAni(imgAttackTate, &Ani(MILDA_ANI_ATTACK_CANCEL_TATE));
    Bounce(0.0, kEnemyBounce, MILDA_ATTACK_CANCEL);
}

void Milda::BodyContact(Sprite& object, int32_t attr, const IntRect& m, uint32_t side) {
    using B = hit::MildaBodyContact;
    const B contact = hit::MildaBodyContactOf(attr);
    if (!hit::SideCounts(hit::MildaBodyContactSides(contact), side)) return;
    const IntRect r = OwnRect(0);
    switch (contact) {
        case B::Floor:
            // A rising milda ignores the floor; otherwise a hop that starts on it would be pulled
            // back down at once.
            if (vy < 0.0) return;
            // The floor's top becomes the lower limit and the milda's rectangle is set on it:
            // object.y = 200, m.top = 0 and r.bottom = 24 give maxY = 200 and posY = 176.
            maxY = object.y + m.top;
            vy = 0.0;
            posY = double(maxY) - r.bottom;
            y = int32_t(posY);
            return;
        case B::Slope: {
            if (side != HIT_SIDE_TOP || vy < 0.0) return;
            // The slope is sampled under the right edge of the milda's rectangle, in the slope's
            // own coordinates. Query's result is measured up from the bottom of the frame: posY =
            // 100, frameHeight = 32 and a result of 12 put the surface at 120.
            const int32_t column = int32_t(posX - object.posX + r.right);
            const double surface = object.posY + object.frameHeight - object.Query(column);
            const double d = r.bottom + posY - surface;
            // d is how far the bottom edge lies below the surface. A falling milda is lifted onto
            // it only from a depth of up to 10; one with vy = 0 is set on the surface at any
            // distance, above or below.
            if ((d > 0.0 && d <= kSlopeReach) || vy == 0.0) {
                maxY = int32_t(surface);
                posY = surface - r.bottom;
                y = int32_t(posY);
            }
            return;
        }
        case B::DropOff:
            return DropOff();
        case B::None:
            return;
    }
}

// ---- The probes of rectangle 0 ----------------------------------------------------

void Milda::ProbeContact(hit::MildaPart probe, Sprite& object, int32_t attr, const IntRect& m,
                         uint32_t side) {
    using P = hit::MildaPart;
    // A contact that isn't clearly on one side is ignored, because the cases below derive the new
    // position from that side.
    if (!hit::MildaProbeReacts(probe, attr) || !hit::IsOneSide(side)) return;
    const bool shield = attr == HIT_ENEMY_SHIELD;
    const IntRect r = OwnRect(0);
    switch (probe) {
        case P::SideProbe: {
            // Read before SetMode, which may change the animation that the facing is taken from.
            const bool wasRight = FacingRight();
            if (side == HIT_SIDE_TOP || side == HIT_SIDE_BOTTOM) {
                SetMode(MILDA_SIDEPUT);
                posY -= kSideStuckRaise;
                vx = 0.0;
                // Worked out after SetMode, so the facing and frameWidth are those the new mode
                // leaves. Facing right, a block edge at 300 and a width of 48 give posX = 252.
                posX = FacingRight() ? object.posX + m.left - frameWidth : object.posX + m.right;
            } else if (side == HIT_SIDE_LEFT && wasRight) {
                SetMode(MILDA_SIDEPUT);
                posX = object.posX + m.left - frameWidth;
                posY -= kSideStuckRaise;
            } else if (side == HIT_SIDE_RIGHT && !wasRight) {
                SetMode(MILDA_SIDEPUT);
                posX = object.posX + m.right;
                posY -= kSideStuckRaise;
            } else {
                return;
            }
            x = int32_t(posX);
            y = int32_t(posY);
            return;
        }
        case P::Handle:
            if (shield) return DropOff();
            // Rests on the object only while falling and with nobody hanging from it; the check on
            // vy also leaves a rising milda alone.
            if (side == HIT_SIDE_TOP && vy > 0.0 && !ownerHanging) {
                vy = 0.0;
                posY = object.posY + m.top - r.bottom;
                y = int32_t(posY);
            }
            return;
        case P::UpProbe: {
            if (side == HIT_SIDE_TOP) return;
            const double ceiling = object.posY + m.bottom;
            // A ceiling edge below the top of the owner's sprite is refused: with the owner at
            // posY = 200, an edge at 220 doesn't take the milda, one at 180 does.
            if (owner && ceiling > owner->posY) return;
            SetMode(MILDA_UPPUT);
            posY = ceiling;
            y = int32_t(posY);
            posX -= kUpStuckShift;
            x = int32_t(posX);
            return;
        }
        case P::FloorProbe:
            if (shield) return DropOff();
            // Only movement into the wall is stopped. Subtracting the rectangle's own offset makes
            // its edge flush, not the frame's: a wall edge at 300 with r.left = 8 gives posX =
            // 292.
            if (side == HIT_SIDE_RIGHT && vx < 0.0) {
                vx = 0.0;
                posX = object.posX + m.right - r.left;
                x = int32_t(posX);
            } else if (side == HIT_SIDE_LEFT && vx > 0.0) {
                vx = 0.0;
                posX = object.posX + m.left - r.right;
                x = int32_t(posX);
            }
            return;
        default:
            return;
    }
}

// ---- The probes of rectangle 1 ----------------------------------------------------

void Milda::SupportContact(hit::MildaPart probe, Sprite& object, int32_t attr, const IntRect& m,
                           uint32_t side) {
    using P = hit::MildaPart;
    if (!hit::MildaProbeReacts(probe, attr) || !hit::IsOneSide(side)) return;
    // Marks this pass as supported and restarts the count of unsupported passes, so only misses
    // since the last contact add up.
    auto held = [&] {
        minY = kSupported;
        unsupportedFrames = 0;
    };
    switch (probe) {
        case P::WallProbe:
            if (hit::IsSlippery(attr)) {
                held();
                // Keeps the end of HitObjects from putting an ice-stuck milda into its cancel
                // mode.
                iceContact = 1;
            } else if (Holds(attr) && hit::MaskAllowsSideways(object.hitSideMask)) {
                vy = 0.0;
                held();
            }
            return;
        case P::CeilProbe:
            if (hit::IsSlippery(attr)) {
                held();
                iceContact = 1;
            } else if (attr == HIT_PLATFORM) {
                if (!stuckToPlatform) return;
                // Stuck in a moving platform: it goes where the platform goes.
                held();
                int32_t dx = 0, dy = 0;
                object.GetPathDelta(&dx, &dy, 0);
                vy = 0.0;
                // Without skipMove the platform's step is added in advance: object.y = 100,
                // m.bottom = 16 and dy = 2 give posY = 118, against 116 with skipMove. In that
                // case dx is also fetched again, and the later value becomes vx.
                if (object.skipMove) {
                    posY = double(object.y + m.bottom);
                } else {
                    posY = double(object.y + dy + m.bottom);
                    object.GetPathDelta(&dx, &dy, 1);
                }
                y = int32_t(posY);
                vx = dx;
            } else if (Holds(attr) && side != HIT_SIDE_TOP &&
                       hit::MaskAllowsBottom(object.hitSideMask) && !stuckToPlatform) {
                // Reached only when the milda isn't stuck to a platform, so a block beside a
                // moving platform can't pull it out of place.
                posY = object.posY + m.bottom;
                y = int32_t(posY);
                vy = 0.0;
                held();
            }
            return;
        case P::CarryProbe: {
            int32_t dx = 0, dy = 0;
            object.GetPathDelta(&dx, &dy, 0);
            vy = 0.0;
            // Sideways the milda is carried through its own velocity, while its height is set
            // directly below.
            vx = dx;
            // Frame 0's rectangle is used whatever frame is showing, so the resting height doesn't
            // vary with the animation. Without one the offset is 0.
            const IntRect* first = ani && ani->hitsPerFrame > 0 ? ani->HitRectsOf(0) : nullptr;
            const int32_t b = first ? first[0].bottom : 0;
            // With skipMove set, an upward step is dropped but a downward one still applies: dy =
            // -2 gives 0, dy = 3 gives 3.
            const int32_t step = object.skipMove && dy <= 0 ? 0 : dy;
            posY = double(object.y - b + step + m.top);
            y = int32_t(posY);
            return;
        }
        default:
            return;
    }
}

// The hit attribute table and the rules the contact passes share.
#include "world/objects/hit_attr.h"

#include <algorithm>
#include <iterator>

#include "engine/sprite/sprite.h"

namespace hit {

namespace {

// Short forms of the pass bits for the last two columns, ownOf and metBy. A 0 there means that no
// pass uses the code in that role.
constexpr uint8_t P = PASS_PLAYER, M = PASS_MILDA, E = PASS_ENEMY;

// The contact functions below switch on the codes themselves and do not read these rows, so a
// changed reaction has to be made in both places. Rows must stay in ascending order of code for
// Find.
constexpr HitAttrRow kRows[] = {
    {HIT_BODY, "HIT_BODY", "the player's rectangle 0", P, 0},
    {HIT_SENSE_HANG, "HIT_SENSE_HANG", "player sensor, rectangle 1", P, 0},
    {HIT_SENSE_WALL, "HIT_SENSE_WALL", "player sensor, rectangle 1", P, 0},
    {HIT_SENSE_AIR, "HIT_SENSE_AIR", "player sensor, rectangle 1, only while airborne", P, 0},
    {HIT_SENSE_BAR, "HIT_SENSE_BAR", "player sensor, rectangle 1", P, 0},
    {HIT_SENSE_HANG2, "HIT_SENSE_HANG2", "player sensor, rectangle 1", P, 0},
    {HIT_SENSE_HANGUP, "HIT_SENSE_HANGUP", "player sensor, rectangle 2", P, 0},
    {HIT_SENSE_WALL_PUT, "HIT_SENSE_WALL_PUT", "player sensor, rectangle 2", P, 0},
    {HIT_SENSE_CEIL_PUT, "HIT_SENSE_CEIL_PUT", "player sensor, rectangle 2, only while airborne", P,
     0},
    {HIT_SENSE_HANG_STILL, "HIT_SENSE_HANG_STILL", "player sensor, rectangle 2", P, 0},
    {HIT_SENSE_GRAB, "HIT_SENSE_GRAB", "player sensor, rectangle 3", P, 0},
    {HIT_MILDA_CATCH, "HIT_MILDA_CATCH", "milda rectangle", 0, P},
    {HIT_MILDA_TIP, "HIT_MILDA_TIP", "milda tip, thrown sideways", M, 0},
    {HIT_MILDA_BODY, "HIT_MILDA_BODY", "milda body", M, 0},
    {HIT_MILDA_TIP_V, "HIT_MILDA_TIP_V", "milda tip, thrown up or down", M, P},
    {HIT_MILDA_RIDE, "HIT_MILDA_RIDE", "top of the milda", 0, P},
    {HIT_MILDA_SIDE_PROBE, "HIT_MILDA_SIDE_PROBE", "milda probe", M, 0},
    {HIT_MILDA_HANDLE, "HIT_MILDA_HANDLE", "milda probe", M, P},
    {HIT_MILDA_UP_PROBE, "HIT_MILDA_UP_PROBE", "milda probe", M, 0},
    {HIT_MILDA_FLOOR_PROBE, "HIT_MILDA_FLOOR_PROBE", "milda probe", M, P},
    {HIT_MILDA_CARRY_PROBE, "HIT_MILDA_CARRY_PROBE", "milda rectangle 1", M, 0},
    {HIT_MILDA_CEIL_PROBE, "HIT_MILDA_CEIL_PROBE", "milda rectangle 1", M, 0},
    {HIT_MILDA_WALL_PROBE, "HIT_MILDA_WALL_PROBE", "milda rectangle 1", M, 0},
    {HIT_ENEMY, "HIT_ENEMY", "creature body", E, P | M | E},
    {HIT_LEDGE, "HIT_LEDGE", "creature ledge sensor, rectangle 1", E, 0},
    {HIT_HAZARD, "HIT_HAZARD", "hazard", 0, P},
    {HIT_ENEMY_TOUGH, "HIT_ENEMY_TOUGH", "creature body with hit points", 0, P | M},
    {HIT_ENEMY_SHIELD, "HIT_ENEMY_SHIELD", "creature body that cannot be defeated", 0, P | M},
    {HIT_ENEMY_SOLID, "HIT_ENEMY_SOLID", "creature body that is solid", E, P | M | E},
    {HIT_ENEMY2, "HIT_ENEMY2", "creature body", 0, P | M},
    {HIT_TOUCH, "HIT_TOUCH", "touch trigger", 0, P},
    {HIT_SOLID, "HIT_SOLID", "solid block", 0, P | M | E},
    {HIT_ONEWAY, "HIT_ONEWAY", "floor passable from below", 0, P | M | E},
    {HIT_PLATFORM, "HIT_PLATFORM", "moving platform (follows a movement path)", 0, P | M | E},
    {HIT_SLOPE, "HIT_SLOPE", "surface whose height at a column comes from the object's Query", 0,
     P | M | E},
    {HIT_CHECKPOINT, "HIT_CHECKPOINT", "checkpoint", 0, P},
    {HIT_N_COIN, "HIT_N_COIN", "coin", 0, P},
    {HIT_S_COIN, "HIT_S_COIN", "large coin", 0, P},
    {HIT_RIBBON, "HIT_RIBBON", "ribbon", 0, P},
    {HIT_GOAL, "HIT_GOAL", "goal", 0, P},
    {HIT_ONE_UP, "HIT_ONE_UP", "extra life", 0, P},
    {HIT_COVER, "HIT_COVER", "cover block", 0, M},
    {HIT_SOLID_NOTOOL, "HIT_SOLID_NOTOOL", "block that stops the player and creatures", 0,
     P | M | E},
    {HIT_MILDA_CATCHER, "HIT_MILDA_CATCHER", "homing trigger", 0, M},
    {HIT_BREAKABLE, "HIT_BREAKABLE", "breakable block", 0, P | M | E},
    {HIT_PLAYER_WALL, "HIT_PLAYER_WALL", "wall for the player", 0, P | M},
    {HIT_REFLECTOR, "HIT_REFLECTOR", "reflector", 0, M},
    {HIT_ICE, "HIT_ICE", "ice block", 0, P | M | E},
    {HIT_BREAKABLE_STOP, "HIT_BREAKABLE_STOP", "breakable block that stops the milda", 0,
     P | M | E},
    {HIT_PLATFORM_ONEWAY, "HIT_PLATFORM_ONEWAY", "moving platform passable from below", 0, P | M},
    {HIT_DEADLY, "HIT_DEADLY", "deadly hazard", 0, P},
    {HIT_ONEWAY2, "HIT_ONEWAY2", "floor passable from below", 0, P | M | E},
    {HIT_BAR, "HIT_BAR", "bar to hang from", 0, P},
    {HIT_PLAYER_BARRIER, "HIT_PLAYER_BARRIER", "barrier for the player", 0, P},
    {HIT_REDIRECT, "HIT_REDIRECT", "direction panel", 0, M},
    {HIT_SOLID_SCROLL, "HIT_SOLID_SCROLL", "sinking floor", 0, P | M | E},
    {HIT_SWITCH, "HIT_SWITCH", "switch block", 0, P | M | E},
    {HIT_PRESS, "HIT_PRESS", "press trigger", 0, P},
    {HIT_SOLID2, "HIT_SOLID2", "solid block", 0, P | M | E},
};

// Equal neighbours fail as well, so a code listed twice is caught along with one out of place.
constexpr bool Ascending() {
    for (size_t i = 1; i < std::size(kRows); ++i)
        if (kRows[i - 1].code >= kRows[i].code) return false;
    return true;
}
// Stops the build when the order is broken; the binary search in Find would otherwise miss rows
// without a sign.
static_assert(Ascending());

// The codes that stop the player's wall sensor (and, with HIT_PLATFORM, her
// airborne sensor).
constexpr bool IsSensorWall(int32_t a) {
    // HIT_PLAYER_WALL is the one code here that IsPutSurface lacks: it stops her sensor, but the
    // held milda does not stick into it.
    return a == HIT_SOLID || a == HIT_BREAKABLE || a == HIT_PLAYER_WALL || a == HIT_ICE ||
           a == HIT_BREAKABLE_STOP || a == HIT_SWITCH || a == HIT_SOLID2;
}
// The walls and ceilings the held milda sticks into (with HIT_PLATFORM for
// ceilings).
constexpr bool IsPutSurface(int32_t a) {
    return a == HIT_SOLID || a == HIT_BREAKABLE || a == HIT_ICE || a == HIT_BREAKABLE_STOP ||
           a == HIT_SWITCH || a == HIT_SOLID2;
}

}  // namespace

std::span<const HitAttrRow> Table() {
    // The span views the constant table, which lives as long as the program, so callers may keep
    // it.
    return kRows;
}

const HitAttrRow* Find(int32_t code) {
    // lower_bound gives the first row whose code is not below the one sought, so a gap lands on
    // its neighbour: 1002 finds the row of 1003.
    const auto it = std::lower_bound(std::begin(kRows), std::end(kRows), code,
                                     [](const HitAttrRow& r, int32_t c) { return r.code < c; });
    // The end test has to come first, since a code above the last row, such as 1040, leaves no row
    // to read. The comparison then rejects a neighbour found for a gap.
    return it != std::end(kRows) && it->code == code ? &*it : nullptr;
}

int32_t RectAttr(const Sprite& sprite, int32_t rect) {
    // This check also bounds the index used below: a negative rect, or one at or past hitCount,
    // never reaches the array. A frame without attributes gives the same inert code.
    if (!RectPassRuns(sprite, rect)) return kNoHitAttr;
    const uint32_t* attrs = sprite.FrameHitAttrs();
    return attrs ? FromStored(attrs[rect]) : kNoHitAttr;
}

bool RectPassRuns(const Sprite& sprite, int32_t rect) {
    return RectPassRuns(sprite.hitCount, rect);
}

// ---- The player --------------------------------------------------------------

PlayerContact PlayerContactOf(int32_t ownRect0, int32_t other) {
    using C = PlayerContact;
    // Her attribute decides before anything else, so a frame whose rectangle 0 has another code
    // takes no damage, picks up nothing and lands on nothing in this pass.
    if (ownRect0 != HIT_BODY) return C::None;
    switch (other) {
        // Only the upward or downward tip can be caught; the sideways HIT_MILDA_TIP falls to the
        // default and does nothing to her.
        case HIT_MILDA_CATCH:
        case HIT_MILDA_TIP_V:
            return C::CatchMilda;
        case HIT_MILDA_RIDE:
            return C::MountMilda;
        case HIT_ENEMY:
        case HIT_HAZARD:
        case HIT_ENEMY_TOUGH:
        case HIT_ENEMY_SHIELD:
        case HIT_ENEMY2:
            return C::Damage;
        case HIT_DEADLY:
            return C::FatalDamage;
        case HIT_TOUCH:
            return C::Touch;
        case HIT_PRESS:
            return C::Press;
        case HIT_SOLID:
        // This creature body acts as a block and not as damage, which is why IsHazard leaves it
        // out too.
        case HIT_ENEMY_SOLID:
        case HIT_SOLID_NOTOOL:
        case HIT_BREAKABLE:
        case HIT_PLAYER_WALL:
        case HIT_BREAKABLE_STOP:
        case HIT_SWITCH:
        case HIT_SOLID2:
            return C::Solid;
        // Kept apart from Solid so that the pass can tell slippery ground from the contact alone.
        case HIT_ICE:
            return C::Ice;
        case HIT_ONEWAY:
        case HIT_ONEWAY2:
            return C::OneWayFloor;
        case HIT_PLATFORM:
            return C::Platform;
        case HIT_PLATFORM_ONEWAY:
            return C::PlatformOneWay;
        case HIT_SLOPE:
            return C::Slope;
        case HIT_SOLID_SCROLL:
            return C::SinkingFloor;
        case HIT_CHECKPOINT:
            return C::Checkpoint;
        case HIT_N_COIN:
        case HIT_S_COIN:
            return C::Coin;
        case HIT_RIBBON:
            return C::Ribbon;
        case HIT_ONE_UP:
            return C::OneUp;
        case HIT_GOAL:
            return C::Goal;
        // HIT_BAR and HIT_PLAYER_BARRIER end here as well: her sensors answer them, not her body.
        default:
            return C::None;
    }
}

// The result is a set of side bits to be tested with SideCounts. A one-way floor gives 1, so a
// contact on its top (1) counts and one on its bottom (2) does not.
uint32_t PlayerContactSides(PlayerContact contact) {
    switch (contact) {
        case PlayerContact::None:
            return 0;
        case PlayerContact::OneWayFloor:
        case PlayerContact::PlatformOneWay:
        case PlayerContact::SinkingFloor:
            return 1;
        default:
            // Damage, pickups and triggers take any side, just as full solids do.
            return kAllSides;
    }
}

PickupGain PickupOf(int32_t other) {
    switch (other) {
        // The fields are coins, ribbons and lives in that order, so a large coin is worth ten
        // small ones. A code that is no pickup gives zeros, which can be added without a test.
        case HIT_N_COIN:
            return {1, 0, 0};
        case HIT_S_COIN:
            return {10, 0, 0};
        case HIT_RIBBON:
            return {0, 1, 0};
        case HIT_ONE_UP:
            return {0, 0, 1};
        default:
            return {};
    }
}

// A top contact on HIT_PLATFORM goes in as 1 and comes out as 2, while one on HIT_SOLID stays 1.
// The other sides are returned unchanged.
uint32_t CeilPutSide(int32_t other, uint32_t side) {
    return side == 1 && (other == HIT_SOLID2 || other == HIT_PLATFORM) ? 2 : side;
}

SensorContact PlayerSensorContactOf(int32_t rect, int32_t own, int32_t other, uint32_t side,
                                    uint32_t otherMask) {
    using S = SensorContact;
    // Values with several bits, such as 3 for top and bottom together, are turned away here, so
    // the tests below can compare the side with a single bit.
    if (!IsOneSide(side)) return S::None;
    // A sensor code counts only in its own rectangle: HIT_SENSE_HANG carried by rectangle 2 finds
    // no case there and gives None.
    if (rect == 1) {
        switch (own) {
            case HIT_SENSE_HANG:
                return other == HIT_MILDA_HANDLE || other == HIT_BAR ? S::ArmGrab : S::None;
            case HIT_SENSE_WALL:
                // Tops and bottoms are left out, so standing on a block does not stop her
                // sideways.
                return IsSensorWall(other) && (side & kSidewaysSides) ? S::WallStop : S::None;
            case HIT_SENSE_AIR:
                if (!IsSensorWall(other) && other != HIT_PLATFORM) return S::None;
                // Left and right edges give nothing here; they are the business of HIT_SENSE_WALL.
                return side == 1 ? S::AirLand : side == 2 ? S::AirBump : S::None;
            case HIT_SENSE_BAR:
                if (other == HIT_BAR) return side == 1 ? S::BarTop : S::None;
                return other == HIT_PLAYER_BARRIER ? S::Barrier : S::None;
            // Differs from HIT_SENSE_HANG in leaving out the milda's handle.
            case HIT_SENSE_HANG2:
                return other == HIT_BAR ? S::ArmGrab : S::None;
            default:
                return S::None;
        }
    }
    if (rect == 2) {
        switch (own) {
            case HIT_SENSE_HANGUP:
                return other == HIT_MILDA_FLOOR_PROBE ? S::HangUpUnderMilda : S::None;
            case HIT_SENSE_WALL_PUT:
                // The met object's mask is asked whether its left or right may be touched at all;
                // a block open only at its top cannot take the milda in its side.
                return IsPutSurface(other) && MaskAllowsSideways(otherMask) ? S::WallPut : S::None;
            case HIT_SENSE_CEIL_PUT:
                // The side is first passed through CeilPutSide, so a top contact on HIT_SOLID2 or
                // HIT_PLATFORM is accepted, while one on HIT_SOLID is refused. The mask must allow
                // the bottom in either case.
                return (IsPutSurface(other) || other == HIT_PLATFORM) &&
                               CeilPutSide(other, side) != 1 && MaskAllowsBottom(otherMask)
                           ? S::CeilPut
                           : S::None;
            case HIT_SENSE_HANG_STILL:
                return other == HIT_BAR ? S::HangStill : S::None;
            default:
                return S::None;
        }
    }
    // Rectangle 3 has this one sensor. A bar gives the same reaction as HIT_SENSE_HANG_STILL does
    // in rectangle 2; the handle gives one of its own.
    if (rect == 3 && own == HIT_SENSE_GRAB) {
        if (other == HIT_BAR) return S::HangStill;
        if (other == HIT_MILDA_HANDLE) return S::HangUnderMilda;
    }
    return S::None;
}

// ---- The milda ---------------------------------------------------------------

MildaPart MildaPartOf(int32_t rect, int32_t own) {
    using P = MildaPart;
    // Rectangle and code must agree, so a carry probe in rectangle 0 or a tip in rectangle 1 is no
    // part at all.
    if (rect == 0) {
        switch (own) {
            case HIT_MILDA_TIP:
            // Both tips become one part, so a pass that needs the direction of the throw has to
            // take it from elsewhere.
            case HIT_MILDA_TIP_V:
                return P::Tip;
            case HIT_MILDA_BODY:
                return P::Body;
            case HIT_MILDA_SIDE_PROBE:
                return P::SideProbe;
            case HIT_MILDA_HANDLE:
                return P::Handle;
            case HIT_MILDA_UP_PROBE:
                return P::UpProbe;
            case HIT_MILDA_FLOOR_PROBE:
                return P::FloorProbe;
            // HIT_MILDA_CATCH and HIT_MILDA_RIDE end here: the player's pass reacts to them, not
            // the milda's own.
            default:
                return P::None;
        }
    }
    if (rect == 1) {
        switch (own) {
            case HIT_MILDA_CARRY_PROBE:
                return P::CarryProbe;
            case HIT_MILDA_CEIL_PROBE:
                return P::CeilProbe;
            case HIT_MILDA_WALL_PROBE:
                return P::WallProbe;
            default:
                return P::None;
        }
    }
    return P::None;
}

MildaTipContact MildaTipContactOf(int32_t other) {
    using T = MildaTipContact;
    switch (other) {
        case HIT_ENEMY:
        case HIT_ENEMY2:
            return T::Defeat;
        case HIT_ENEMY_TOUGH:
            return T::ToughHit;
        case HIT_ENEMY_SHIELD:
            return T::ShieldKnockBack;
        case HIT_SOLID:
        case HIT_ENEMY_SOLID:
        case HIT_ICE:
        // To the tip this is a solid from any side, whereas the player meets it from above only.
        case HIT_SOLID_SCROLL:
        case HIT_SOLID2:
            return T::Solid;
        case HIT_ONEWAY:
            return T::FloorFromAbove;
        case HIT_PLATFORM:
            return T::Platform;
        case HIT_BREAKABLE:
            return T::Break;
        case HIT_BREAKABLE_STOP:
            return T::BreakStop;
        case HIT_SWITCH:
            return T::Switch;
        case HIT_COVER:
            return T::Cover;
        case HIT_MILDA_CATCHER:
            return T::Catcher;
        case HIT_REFLECTOR:
            return T::Reflect;
        case HIT_REDIRECT:
            return T::Redirect;
        default:
            // The tip flies through HIT_ONEWAY2, HIT_SOLID_NOTOOL, HIT_PLAYER_WALL and HIT_SLOPE,
            // though the body lands on each of them.
            return T::Passes;
    }
}

uint32_t MildaTipContactSides(MildaTipContact contact) {
    switch (contact) {
        case MildaTipContact::Passes:
            return 0;
        // A throw from below goes through such a floor, because only its top (1) is in the set.
        case MildaTipContact::FloorFromAbove:
            return 1;
        default:
            return kAllSides;
    }
}

MildaBodyContact MildaBodyContactOf(int32_t other) {
    switch (other) {
        case HIT_SOLID:
        case HIT_ONEWAY:
        case HIT_SOLID_NOTOOL:
        case HIT_BREAKABLE:
        case HIT_PLAYER_WALL:
        case HIT_REFLECTOR:
        case HIT_ICE:
        case HIT_BREAKABLE_STOP:
        case HIT_ONEWAY2:
        case HIT_SOLID_SCROLL:
        case HIT_SWITCH:
        case HIT_SOLID2:
        case HIT_ENEMY_SOLID:
            // Many kinds of block are one Floor to the body, since it just comes to rest on their
            // tops; MildaBodyContactSides narrows the contact to side 1.
            return MildaBodyContact::Floor;
        case HIT_SLOPE:
            return MildaBodyContact::Slope;
        case HIT_ENEMY_SHIELD:
            return MildaBodyContact::DropOff;
        default:
            return MildaBodyContact::None;
    }
}

uint32_t MildaBodyContactSides(MildaBodyContact contact) {
    switch (contact) {
        case MildaBodyContact::None:
            return 0;
        case MildaBodyContact::Floor:
            return 1;
        default:
            // Slope and DropOff take any single side.
            return kAllSides;
    }
}

bool MildaProbeReacts(MildaPart probe, int32_t other) {
    // The blocks that hold a stuck or resting milda.
    const bool holding = other == HIT_SOLID || other == HIT_BREAKABLE || other == HIT_ICE ||
                         other == HIT_BREAKABLE_STOP || other == HIT_SWITCH || other == HIT_SOLID2;
    switch (probe) {
        case MildaPart::SideProbe:
        case MildaPart::UpProbe:
            // A shorter list than the holding one: ice, for example, gives no answer to these two
            // probes, though it can hold a milda that is already stuck.
            return other == HIT_SOLID || other == HIT_ONEWAY || other == HIT_BREAKABLE;
        case MildaPart::Handle:
        case MildaPart::FloorProbe:
            return holding || other == HIT_PLATFORM || other == HIT_ENEMY_SHIELD;
        case MildaPart::CarryProbe:
            // Both kinds of moving platform carry the milda. For HIT_PLATFORM_ONEWAY this is its
            // one reaction among the milda's rules.
            return other == HIT_PLATFORM || other == HIT_PLATFORM_ONEWAY;
        case MildaPart::CeilProbe:
            // A ceiling may be a moving platform, but a wall may not; that is the whole difference
            // from WallProbe below.
            return holding || other == HIT_PLATFORM;
        case MildaPart::WallProbe:
            return holding;
        default:
            // Tip and Body come here too, as they have their own contact functions.
            return false;
    }
}

// ---- The enemies -------------------------------------------------------------

EnemyContact EnemyContactOf(int32_t ownRect0, int32_t other) {
    using C = EnemyContact;
    // Creatures with other bodies, such as HIT_ENEMY_TOUGH, get None from this function whatever
    // they meet.
    if (!EnemyPassRuns(ownRect0)) return C::None;
    switch (other) {
        case HIT_SOLID:
        case HIT_SOLID_NOTOOL:
        case HIT_BREAKABLE:
        case HIT_ICE:
        case HIT_BREAKABLE_STOP:
        case HIT_SOLID_SCROLL:
        case HIT_SWITCH:
        case HIT_SOLID2:
            return C::Solid;
        case HIT_ONEWAY:
        case HIT_ONEWAY2:
            return C::FloorFromAbove;
        case HIT_ENEMY:
        case HIT_ENEMY_SOLID:
            return C::CreatureWall;
        case HIT_PLATFORM:
            return C::Platform;
        case HIT_SLOPE:
            return C::Slope;
        default:
            // HIT_PLAYER_WALL and HIT_PLAYER_BARRIER land here, so creatures walk through what
            // holds the player back.
            return C::None;
    }
}

uint32_t EnemyContactSides(EnemyContact contact) {
    switch (contact) {
        case EnemyContact::None:
            return 0;
        case EnemyContact::FloorFromAbove:
            return 1;
        case EnemyContact::CreatureWall:
            // Creatures block each other at the left and right (4 and 8) only; one that meets
            // another's top or bottom gets no reaction.
            return kSidewaysSides;
        default:
            return kAllSides;
    }
}

bool EnemyLedgeGround(int32_t ownRect1, int32_t other, uint32_t side) {
    // The sides taken are 1 + 4 + 8 = 13, so a contact on a bottom (2) is no ground: 13 and 2
    // share no bit.
    if (ownRect1 != HIT_LEDGE || !SideCounts(1 | kSidewaysSides, side)) return false;
    // Narrower than the floors of EnemyContactOf: a creature can stand on HIT_SOLID2, HIT_PLATFORM
    // or HIT_SLOPE, but this sensor does not report them as ground.
    switch (other) {
        case HIT_SOLID:
        case HIT_ONEWAY:
        case HIT_BREAKABLE:
        case HIT_ICE:
        case HIT_BREAKABLE_STOP:
        case HIT_ONEWAY2:
        case HIT_SOLID_SCROLL:
        case HIT_SWITCH:
            return true;
        default:
            return false;
    }
}

}  // namespace hit

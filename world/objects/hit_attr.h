// Hit attributes: what each hit rectangle of an animation frame is, and the
// rules by which the contact passes of the player, the milda and the enemies
// pick their reaction from their own rectangle's attribute, the met
// rectangle's attribute and the side met.  The passes themselves (speeds,
// states, positions) are their own; these are the parts they share.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

class Sprite;

// `HitAttr`: a signed 32-bit number per hit rectangle per frame.
enum HitAttr : int32_t {
    // The player's rectangle 0 and her sensors (rectangles 1, 2, 3).
    HIT_BODY = 0,
    HIT_SENSE_HANG = 11,
    HIT_SENSE_WALL = 12,
    HIT_SENSE_AIR = 13,
    HIT_SENSE_BAR = 14,
    HIT_SENSE_HANG2 = 15,
    HIT_SENSE_HANGUP = 21,
    HIT_SENSE_WALL_PUT = 22,
    HIT_SENSE_CEIL_PUT = 23,
    HIT_SENSE_HANG_STILL = 24,
    HIT_SENSE_GRAB = 31,
    // The milda's rectangles.
    HIT_MILDA_CATCH = 50,
    HIT_MILDA_TIP = 51,
    HIT_MILDA_BODY = 52,
    HIT_MILDA_TIP_V = 53,
    HIT_MILDA_RIDE = 54,
    HIT_MILDA_SIDE_PROBE = 56,
    HIT_MILDA_HANDLE = 57,
    HIT_MILDA_UP_PROBE = 58,
    HIT_MILDA_FLOOR_PROBE = 59,
    HIT_MILDA_CARRY_PROBE = 71,
    HIT_MILDA_CEIL_PROBE = 72,
    HIT_MILDA_WALL_PROBE = 73,
    // Creature parts.
    HIT_ENEMY = 100,
    HIT_LEDGE = 101,
    HIT_HAZARD = 102,
    HIT_ENEMY_TOUGH = 103,
    HIT_ENEMY_SHIELD = 104,
    HIT_ENEMY_SOLID = 105,
    HIT_ENEMY2 = 106,
    HIT_TOUCH = 107,
    // Stage surfaces, devices and pickups.
    HIT_SOLID = 1000,
    HIT_ONEWAY = 1001,
    HIT_PLATFORM = 1003,
    HIT_SLOPE = 1004,
    HIT_CHECKPOINT = 1007,
    HIT_N_COIN = 1008,
    HIT_S_COIN = 1009,
    HIT_RIBBON = 1010,
    HIT_GOAL = 1011,
    HIT_ONE_UP = 1012,
    HIT_COVER = 1013,
    HIT_SOLID_NOTOOL = 1014,
    HIT_MILDA_CATCHER = 1015,
    HIT_BREAKABLE = 1016,
    HIT_PLAYER_WALL = 1020,
    HIT_REFLECTOR = 1021,
    HIT_ICE = 1022,
    HIT_BREAKABLE_STOP = 1026,
    HIT_PLATFORM_ONEWAY = 1030,
    HIT_DEADLY = 1031,
    HIT_ONEWAY2 = 1032,
    HIT_BAR = 1033,
    HIT_PLAYER_BARRIER = 1034,
    HIT_REDIRECT = 1035,
    HIT_SOLID_SCROLL = 1036,
    HIT_SWITCH = 1037,
    HIT_PRESS = 1038,
    HIT_SOLID2 = 1039,
};

// The attribute read for a rectangle that is not there; inert like every
// code no pass tests.
inline constexpr int32_t kNoHitAttr = INT32_MIN;

namespace hit {

// The passes, as bits.
enum : uint8_t {
    PASS_PLAYER = 1,
    PASS_MILDA = 2,
    PASS_ENEMY = 4,
};

// One listed code: its constant, what the rectangle is, the passes that test
// it as their own rectangle's code and those that react on meeting it.
struct HitAttrRow {
    int32_t code;
    std::string_view name;
    std::string_view what;
    uint8_t ownOf;
    uint8_t metBy;
};

// The listed codes in ascending order.
std::span<const HitAttrRow> Table();
// The row of a code, or null: such a code is inert.
const HitAttrRow* Find(int32_t code);
inline bool IsInert(int32_t code) {
    return Find(code) == nullptr;
}

// The ranges in use.
enum class HitRange : uint8_t { None, Player, Milda, Creature, Stage };
constexpr HitRange RangeOf(int32_t code) {
    if (code >= 0 && code <= 31) return HitRange::Player;
    if (code >= 50 && code <= 73) return HitRange::Milda;
    if (code >= 100 && code <= 107) return HitRange::Creature;
    if (code >= 1000 && code <= 1039) return HitRange::Stage;
    return HitRange::None;
}

// ".fai" files store the attribute as u32; the bits are the signed code.
constexpr int32_t FromStored(uint32_t stored) {
    return int32_t(stored);
}

// The attribute of rectangle `rect` of the sprite's current frame, or
// kNoHitAttr when the frame has no such rectangle.
int32_t RectAttr(const Sprite& sprite, int32_t rect);

// ---- Contact sides ----------------------------------------------------------

// `HitSide`: the side of the met (listed) object: 1 its top, 2 its bottom,
// 4 its right edge, 8 its left edge.
inline constexpr uint32_t kAllSides = 15;
inline constexpr uint32_t kSidewaysSides = 4 | 8;

// Exactly one side; values with several bits count as none.
constexpr bool IsOneSide(uint32_t side) {
    return side == 1 || side == 2 || side == 4 || side == 8;
}
// A reaction that takes `sides` answers a contact on `side`.
constexpr bool SideCounts(uint32_t sides, uint32_t side) {
    return IsOneSide(side) && (sides & side) != 0;
}
// An object is met at all only through a side its mask allows; a mask
// without side bits makes it untouchable.
constexpr bool Touchable(uint32_t hitSideMask) {
    return (hitSideMask & kAllSides) != 0;
}
constexpr bool MaskAllowsSideways(uint32_t hitSideMask) {
    return (hitSideMask & kSidewaysSides) != 0;
}
constexpr bool MaskAllowsBottom(uint32_t hitSideMask) {
    return (hitSideMask & 2) != 0;
}

// A frame of `hitsPerFrame` rectangles has rectangle `rect`, so that
// rectangle's pass runs: rectangle 1's with two or more, rectangle 2's with
// three or more, rectangle 3's with four or more.
constexpr bool RectPassRuns(uint32_t hitsPerFrame, int32_t rect) {
    return rect >= 0 && rect < 16 && hitsPerFrame > uint32_t(rect);
}
bool RectPassRuns(const Sprite& sprite, int32_t rect);

// ---- Shared kinds of surface ------------------------------------------------

constexpr bool IsSlippery(int32_t other) {
    return other == HIT_ICE;
}
// Pickups the player collects.
constexpr bool IsCollectible(int32_t other) {
    return other == HIT_N_COIN || other == HIT_S_COIN || other == HIT_RIBBON || other == HIT_ONE_UP;
}
// Rectangles that hurt the player (HIT_DEADLY fatally).
constexpr bool IsHazard(int32_t other) {
    return other == HIT_ENEMY || other == HIT_HAZARD || other == HIT_ENEMY_TOUGH ||
           other == HIT_ENEMY_SHIELD || other == HIT_ENEMY2 || other == HIT_DEADLY;
}

// ---- The player --------------------------------------------------------------

// Her main pass (rectangle 0), by the met attribute.
enum class PlayerContact : uint8_t {
    None,
    CatchMilda,      // HIT_MILDA_CATCH, HIT_MILDA_TIP_V (her own milda)
    MountMilda,      // HIT_MILDA_RIDE
    Damage,          // creature bodies and HIT_HAZARD
    FatalDamage,     // HIT_DEADLY
    Touch,           // HIT_TOUCH: the object's Action2
    Press,           // HIT_PRESS: the object's Action3
    Solid,           // floor, ceiling and wall
    Ice,             // solid and slippery
    OneWayFloor,     // lands from above only
    Platform,        // rides it from above; ceiling, pushing walls
    PlatformOneWay,  // rides it from above only
    Slope,           // floor by the object's height query
    SinkingFloor,    // a floor from above only that sinks under her
    Checkpoint,
    Coin,  // HIT_N_COIN and HIT_S_COIN (PickupOf tells how many)
    Ribbon,
    OneUp,
    Goal,
};

// Nothing unless her rectangle 0 carries HIT_BODY: then she touches nothing
// in the main pass, whatever she meets.
PlayerContact PlayerContactOf(int32_t ownRect0, int32_t other);
// The sides a main-pass reaction takes.
uint32_t PlayerContactSides(PlayerContact contact);

struct PickupGain {
    int32_t coins = 0;
    int32_t ribbons = 0;
    int32_t lives = 0;
    friend constexpr bool operator==(const PickupGain&, const PickupGain&) = default;
};
PickupGain PickupOf(int32_t other);

// Her sensor passes (rectangles 1, 2 and 3), by her sensor's code and the met
// one.  The conditions on her motion and state (falling, airborne, the milda
// held, the tool button) are the pass's own.
enum class SensorContact : uint8_t {
    None,
    ArmGrab,           // 11 on a handle or bar, 15 on a bar (while falling)
    WallStop,          // 12 at a left or right edge
    AirLand,           // 13 on a top (while airborne)
    AirBump,           // 13 on a bottom (while airborne)
    BarTop,            // 14 stands on a bar
    Barrier,           // 14 stopped sideways by HIT_PLAYER_BARRIER
    HangUpUnderMilda,  // 21 on the milda's floor probe (not rising)
    WallPut,           // 22: the milda sticks sideways, she hangs from it
    CeilPut,           // 23: the milda sticks upward, she hangs under it
    HangStill,         // 24 or 31 on a bar
    HangUnderMilda,    // 31 on the placed milda's handle
};

// `rect` is the index of her tested rectangle: the rectangle-1 codes react
// only in rectangle 1's pass, and so on.  `otherMask` is the met object's
// `hitSideMask`.
SensorContact PlayerSensorContactOf(int32_t rect, int32_t own, int32_t other, uint32_t side,
                                    uint32_t otherMask);
// The side as HIT_SENSE_CEIL_PUT takes it: a top of HIT_SOLID2 or
// HIT_PLATFORM counts as its bottom.
uint32_t CeilPutSide(int32_t other, uint32_t side);

// ---- The milda ---------------------------------------------------------------

// The milda's own rectangle: rectangle 0 carries the tip, the body or a
// probe, rectangle 1 the carry, ceiling and wall probes.
enum class MildaPart : uint8_t {
    None,
    Tip,         // HIT_MILDA_TIP, HIT_MILDA_TIP_V
    Body,        // HIT_MILDA_BODY
    SideProbe,   // HIT_MILDA_SIDE_PROBE: sticks sideways
    Handle,      // HIT_MILDA_HANDLE: rests on floors
    UpProbe,     // HIT_MILDA_UP_PROBE: sticks upward
    FloorProbe,  // HIT_MILDA_FLOOR_PROBE: stops sideways motion at walls
    CarryProbe,  // HIT_MILDA_CARRY_PROBE: follows a moving platform
    CeilProbe,   // HIT_MILDA_CEIL_PROBE: held by its ceiling
    WallProbe,   // HIT_MILDA_WALL_PROBE: held by its wall
};
MildaPart MildaPartOf(int32_t rect, int32_t own);

// What the tip does with a met attribute.
enum class MildaTipContact : uint8_t {
    Passes,           // no reaction: the tip flies through
    Defeat,           // HIT_ENEMY, HIT_ENEMY2
    ToughHit,         // HIT_ENEMY_TOUGH: one hit point
    ShieldKnockBack,  // HIT_ENEMY_SHIELD: knocks it back and drops
    Solid,            // bounces off
    FloorFromAbove,   // HIT_ONEWAY
    Platform,         // HIT_PLATFORM
    Break,            // HIT_BREAKABLE: breaks it and flies on
    BreakStop,        // HIT_BREAKABLE_STOP: bounces off and breaks it
    Switch,           // HIT_SWITCH: presses it and bounces
    Cover,            // HIT_COVER: breaks it from an allowed side
    Catcher,          // HIT_MILDA_CATCHER: a sideways throw turns homing
    Reflect,          // HIT_REFLECTOR
    Redirect,         // HIT_REDIRECT: flies on in the panel's direction
};
MildaTipContact MildaTipContactOf(int32_t other);
uint32_t MildaTipContactSides(MildaTipContact contact);

// What the body does with a met attribute.
enum class MildaBodyContact : uint8_t {
    None,
    Floor,    // lands on its top
    Slope,    // by the object's height query
    DropOff,  // HIT_ENEMY_SHIELD
};
MildaBodyContact MildaBodyContactOf(int32_t other);
uint32_t MildaBodyContactSides(MildaBodyContact contact);

// A probe reacts to the met attribute (sides and motion are the pass's).
bool MildaProbeReacts(MildaPart probe, int32_t other);

// ---- The enemies -------------------------------------------------------------

// An enemy's contact pass counts only while its rectangle 0 is a body that
// takes part in it.
constexpr bool EnemyPassRuns(int32_t ownRect0) {
    return ownRect0 == HIT_ENEMY || ownRect0 == HIT_ENEMY_SOLID;
}

enum class EnemyContact : uint8_t {
    None,
    Solid,           // floor, ceiling, walls
    FloorFromAbove,  // HIT_ONEWAY, HIT_ONEWAY2
    CreatureWall,    // another creature's body
    Platform,        // the creature's own OnBlock with the side
    Slope,           // floor within 10 px
};
EnemyContact EnemyContactOf(int32_t ownRect0, int32_t other);
uint32_t EnemyContactSides(EnemyContact contact);

// The ledge sensor (rectangle 1 with HIT_LEDGE) finds ground: one of the
// ledge floors met on its top, left or right.
bool EnemyLedgeGround(int32_t ownRect1, int32_t other, uint32_t side);

}  // namespace hit

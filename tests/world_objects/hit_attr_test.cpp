// Hit attributes and the contact rules the passes share, as tables of cases
// worked out from the attribute table.
#include "world/objects/hit_attr.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "engine/sprite/ani_init.h"
#include "engine/sprite/sprite.h"
#include "engine/sprite/sprite_list.h"

namespace {

using hit::EnemyContact;
using hit::MildaBodyContact;
using hit::MildaPart;
using hit::MildaTipContact;
using hit::PlayerContact;
using hit::SensorContact;

// One bit for each side, so a set of sides is their sum: 15 is all four, 13 is all but the bottom,
// 12 is left and right. The side is that of the object met, not of the one that moves: in
// SideMaskZeroIsMetByNoPass she overlaps the upper half of a block and TOP is reported.
constexpr uint32_t TOP = 1, BOTTOM = 2, RIGHT = 4, LEFT = 8;

// The codes stand here as plain numbers, the form in which an animation's rectAttrs hold them, so
// renumbering a constant fails here before stored data can change its meaning. A new code needs a
// row in this list as well as in the table.
TEST(HitAttr, EveryListedCodeWithItsConstant) {
    struct Code {
        int32_t code;
        const char* name;
    };
    const std::vector<Code> codes = {
        {0, "HIT_BODY"},
        {11, "HIT_SENSE_HANG"},
        {12, "HIT_SENSE_WALL"},
        {13, "HIT_SENSE_AIR"},
        {14, "HIT_SENSE_BAR"},
        {15, "HIT_SENSE_HANG2"},
        {21, "HIT_SENSE_HANGUP"},
        {22, "HIT_SENSE_WALL_PUT"},
        {23, "HIT_SENSE_CEIL_PUT"},
        {24, "HIT_SENSE_HANG_STILL"},
        {31, "HIT_SENSE_GRAB"},
        {50, "HIT_MILDA_CATCH"},
        {51, "HIT_MILDA_TIP"},
        {52, "HIT_MILDA_BODY"},
        {53, "HIT_MILDA_TIP_V"},
        {54, "HIT_MILDA_RIDE"},
        {56, "HIT_MILDA_SIDE_PROBE"},
        {57, "HIT_MILDA_HANDLE"},
        {58, "HIT_MILDA_UP_PROBE"},
        {59, "HIT_MILDA_FLOOR_PROBE"},
        {71, "HIT_MILDA_CARRY_PROBE"},
        {72, "HIT_MILDA_CEIL_PROBE"},
        {73, "HIT_MILDA_WALL_PROBE"},
        {100, "HIT_ENEMY"},
        {101, "HIT_LEDGE"},
        {102, "HIT_HAZARD"},
        {103, "HIT_ENEMY_TOUGH"},
        {104, "HIT_ENEMY_SHIELD"},
        {105, "HIT_ENEMY_SOLID"},
        {106, "HIT_ENEMY2"},
        {107, "HIT_TOUCH"},
        {1000, "HIT_SOLID"},
        {1001, "HIT_ONEWAY"},
        {1003, "HIT_PLATFORM"},
        {1004, "HIT_SLOPE"},
        {1007, "HIT_CHECKPOINT"},
        {1008, "HIT_N_COIN"},
        {1009, "HIT_S_COIN"},
        {1010, "HIT_RIBBON"},
        {1011, "HIT_GOAL"},
        {1012, "HIT_ONE_UP"},
        {1013, "HIT_COVER"},
        {1014, "HIT_SOLID_NOTOOL"},
        {1015, "HIT_MILDA_CATCHER"},
        {1016, "HIT_BREAKABLE"},
        {1020, "HIT_PLAYER_WALL"},
        {1021, "HIT_REFLECTOR"},
        {1022, "HIT_ICE"},
        {1026, "HIT_BREAKABLE_STOP"},
        {1030, "HIT_PLATFORM_ONEWAY"},
        {1031, "HIT_DEADLY"},
        {1032, "HIT_ONEWAY2"},
        {1033, "HIT_BAR"},
        {1034, "HIT_PLAYER_BARRIER"},
        {1035, "HIT_REDIRECT"},
        {1036, "HIT_SOLID_SCROLL"},
        {1037, "HIT_SWITCH"},
        {1038, "HIT_PRESS"},
        {1039, "HIT_SOLID2"},
    };
    // The sizes are compared first: once each of these distinct codes has been found below, equal
    // sizes leave no room in the table for an extra or a doubled row.
    ASSERT_EQ(hit::Table().size(), codes.size());
    for (const Code& c : codes) {
        const hit::HitAttrRow* row = hit::Find(c.code);
        // An assert, since the row is dereferenced right after; a missing code ends the test here.
        ASSERT_NE(row, nullptr) << c.code;
        EXPECT_EQ(row->name, c.name);
        EXPECT_FALSE(hit::IsInert(c.code));
        // The range check is separate from the table lookup, and the two must agree: a row added
        // with a code such as 108 or 1040 would be found but have no range.
        EXPECT_NE(hit::RangeOf(c.code), hit::HitRange::None) << c.code;
        // Every listed code is tested by some pass.
        EXPECT_NE(row->ownOf | row->metBy, 0) << c.code;
    }
    // The loop compares numbers with names as text. These two lines check the values of the
    // constants themselves, at the upper ends of the stage codes and the milda codes.
    EXPECT_EQ(HIT_SOLID2, 1039);
    EXPECT_EQ(HIT_MILDA_WALL_PROBE, 73);
}

// A code can play two roles. HIT_ENEMY is the own rectangle of the enemy pass and is also met by
// all three passes, while HIT_SENSE_GRAB is only an own rectangle and HIT_GOAL is only met.
TEST(HitAttr, WhichPassesTestACode) {
    using namespace hit;
    // Both fields are sets of pass bits and are compared whole, so a pass too many fails just as
    // one too few does. 0 means that the code has no such role.
    struct Passes {
        int32_t code;
        uint8_t own, met;
    };
    // The met sets follow from the contact functions tested below. HIT_PLATFORM_ONEWAY, for
    // instance, has the player bit for her main pass and the milda bit for the carry probe, but no
    // enemy bit because EnemyContactOf gives None for it.
    for (const Passes& p :
         {Passes{HIT_BODY, PASS_PLAYER, 0}, Passes{HIT_SENSE_GRAB, PASS_PLAYER, 0},
          Passes{HIT_MILDA_CATCH, 0, PASS_PLAYER}, Passes{HIT_MILDA_TIP_V, PASS_MILDA, PASS_PLAYER},
          Passes{HIT_MILDA_HANDLE, PASS_MILDA, PASS_PLAYER},
          Passes{HIT_MILDA_CARRY_PROBE, PASS_MILDA, 0},
          Passes{HIT_ENEMY, PASS_ENEMY, PASS_PLAYER | PASS_MILDA | PASS_ENEMY},
          Passes{HIT_LEDGE, PASS_ENEMY, 0}, Passes{HIT_ENEMY2, 0, PASS_PLAYER | PASS_MILDA},
          Passes{HIT_SOLID, 0, PASS_PLAYER | PASS_MILDA | PASS_ENEMY},
          Passes{HIT_PLAYER_WALL, 0, PASS_PLAYER | PASS_MILDA}, Passes{HIT_COVER, 0, PASS_MILDA},
          Passes{HIT_GOAL, 0, PASS_PLAYER},
          Passes{HIT_PLATFORM_ONEWAY, 0, PASS_PLAYER | PASS_MILDA}}) {
        const HitAttrRow* row = Find(p.code);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->ownOf, p.own) << p.code;
        EXPECT_EQ(row->metBy, p.met) << p.code;
    }
}

// Codes no pass tests are inert, also values a ".fai" file may hold.
TEST(HitAttr, UnlistedCodesAreInert) {
    // Gaps inside a group count as well as those between groups: 1002 is inert though 1001 and
    // 1003 are listed, and so is 55 between 54 and 56. kNoHitAttr has to be inert too, so that a
    // rectangle that does not exist falls through the contact functions as no contact.
    std::vector<int32_t> inert = {1002, 1005, 1006, 1017, 1018,    1019,    1023,
                                  1024, 1025, 1027, 1028, 1029,    55,      1,
                                  10,   16,   20,   25,   30,      32,      49,
                                  108,  999,  1040, -1,   INT_MIN, INT_MAX, kNoHitAttr};
    for (int32_t c = 60; c <= 70; ++c) inert.push_back(c);
    for (int32_t c = 74; c <= 99; ++c) inert.push_back(c);
    for (int32_t c : inert) {
        // The own code is a working one in these calls (HIT_BODY, HIT_ENEMY), so the empty answer
        // can come only from the other code. The tip's word for no reaction is Passes, where the
        // others have None.
        EXPECT_TRUE(hit::IsInert(c)) << c;
        EXPECT_EQ(hit::PlayerContactOf(HIT_BODY, c), PlayerContact::None) << c;
        EXPECT_EQ(hit::MildaTipContactOf(c), MildaTipContact::Passes) << c;
        EXPECT_EQ(hit::MildaBodyContactOf(c), MildaBodyContact::None) << c;
        EXPECT_EQ(hit::EnemyContactOf(HIT_ENEMY, c), EnemyContact::None) << c;
    }
    // Stored as u32: the bits are the code.
    EXPECT_EQ(hit::FromStored(1000u), HIT_SOLID);
    // The conversion keeps all 32 bits. 0x800003E8 has 1000 in its low bits but the top bit set,
    // which makes it a large negative number; cutting it down to the low bits would turn it into
    // HIT_SOLID.
    EXPECT_EQ(hit::FromStored(0xFFFFFFFFu), -1);
    EXPECT_TRUE(hit::IsInert(hit::FromStored(0x800003E8u)));
}

// Checked at both ends of each range and one step outside: player 0 to 31, milda 50 to 73,
// creature 100 to 107, stage 1000 to 1039. Moving an end by one fails here.
TEST(HitAttr, Ranges) {
    using R = hit::HitRange;
    for (auto [code, range] : std::vector<std::pair<int32_t, R>>{{0, R::Player},
                                                                 {31, R::Player},
                                                                 {32, R::None},
                                                                 {49, R::None},
                                                                 {50, R::Milda},
                                                                 {73, R::Milda},
                                                                 {74, R::None},
                                                                 {99, R::None},
                                                                 {100, R::Creature},
                                                                 {107, R::Creature},
                                                                 {108, R::None},
                                                                 {999, R::None},
                                                                 {1000, R::Stage},
                                                                 {1039, R::Stage},
                                                                 {1040, R::None},
                                                                 {-1, R::None}})
        EXPECT_EQ(hit::RangeOf(code), range) << code;
}

TEST(HitAttr, SideRules) {
    for (uint32_t s : {1u, 2u, 4u, 8u}) EXPECT_TRUE(hit::IsOneSide(s));
    // 0 and sums of several bits are refused, and so is 16: it is a single bit, but not one of the
    // four sides.
    for (uint32_t s : {0u, 3u, 5u, 6u, 7u, 12u, 15u, 16u}) EXPECT_FALSE(hit::IsOneSide(s));
    // The first argument is the set of sides that count, the second the side reported. The contact
    // is kept when the second is exactly one side and lies in the first.
    EXPECT_TRUE(hit::SideCounts(15, LEFT));
    EXPECT_FALSE(hit::SideCounts(1, BOTTOM));
    EXPECT_FALSE(hit::SideCounts(15, 3));  // several sides count as none
    EXPECT_FALSE(hit::Touchable(0));
    // 16 is not zero but holds none of the four side bits, so a plain test for a mask other than
    // zero would give the wrong answer here.
    EXPECT_FALSE(hit::Touchable(16));
    EXPECT_TRUE(hit::Touchable(8));
    // One of the two side bits is enough. 3 is top and bottom, so nothing sideways is left in it.
    EXPECT_TRUE(hit::MaskAllowsSideways(4));
    EXPECT_TRUE(hit::MaskAllowsSideways(8));
    EXPECT_FALSE(hit::MaskAllowsSideways(3));
    EXPECT_TRUE(hit::MaskAllowsBottom(2));
    // 13 is 1 + 4 + 8, all sides but the bottom.
    EXPECT_FALSE(hit::MaskAllowsBottom(13));
}

// One rectangle: no sensor pass; two: rectangle 1's; three: also 2's; four
// or more: also 3's.
TEST(HitAttr, RectanglePassesByCount) {
    // hits is the rectangle count of the frame; r0 to r3 tell whether the pass of that rectangle
    // runs. Rectangle 0 is the main pass and needs a count of at least 1.
    struct Case {
        uint32_t hits;
        bool r0, r1, r2, r3;
    };
    for (const Case& c : {Case{0, false, false, false, false}, Case{1, true, false, false, false},
                          Case{2, true, true, false, false}, Case{3, true, true, true, false},
                          Case{4, true, true, true, true}, Case{16, true, true, true, true}}) {
        EXPECT_EQ(hit::RectPassRuns(c.hits, 0), c.r0) << c.hits;
        EXPECT_EQ(hit::RectPassRuns(c.hits, 1), c.r1) << c.hits;
        EXPECT_EQ(hit::RectPassRuns(c.hits, 2), c.r2) << c.hits;
        EXPECT_EQ(hit::RectPassRuns(c.hits, 3), c.r3) << c.hits;
    }
    // The index has two limits, the frame's count and the number of slots. With 16 rectangles 15
    // is the last index; a count of 40 must not open slot 16, and -1 is refused although it is
    // below the count.
    EXPECT_TRUE(hit::RectPassRuns(16, 15));
    EXPECT_FALSE(hit::RectPassRuns(16, 16));
    EXPECT_FALSE(hit::RectPassRuns(40, 16));
    EXPECT_FALSE(hit::RectPassRuns(4, -1));
}

// ---- The player --------------------------------------------------------------

TEST(HitAttr, PlayerMainPass) {
    // sides belongs to the contact, not to the code: PlayerContactSides is given only the contact.
    // Two codes that need different sides therefore need different contacts.
    struct Case {
        int32_t other;
        PlayerContact contact;
        uint32_t sides;
    };
    // None here does not mean that a code is inert for her. HIT_BAR, HIT_MILDA_HANDLE and
    // HIT_PLAYER_BARRIER do nothing to her body but are answered by her sensor rectangles in
    // PlayerSensorPasses. The three contacts with TOP alone are OneWayFloor, PlatformOneWay and
    // SinkingFloor; with the 0 of None, no reported side can count.
    const std::vector<Case> cases = {
        {HIT_MILDA_CATCH, PlayerContact::CatchMilda, 15},
        {HIT_MILDA_TIP_V, PlayerContact::CatchMilda, 15},
        {HIT_MILDA_TIP, PlayerContact::None, 0},
        {HIT_MILDA_BODY, PlayerContact::None, 0},
        {HIT_MILDA_RIDE, PlayerContact::MountMilda, 15},
        {HIT_MILDA_HANDLE, PlayerContact::None, 0},
        {HIT_ENEMY, PlayerContact::Damage, 15},
        {HIT_LEDGE, PlayerContact::None, 0},
        {HIT_HAZARD, PlayerContact::Damage, 15},
        {HIT_ENEMY_TOUGH, PlayerContact::Damage, 15},
        {HIT_ENEMY_SHIELD, PlayerContact::Damage, 15},
        {HIT_ENEMY_SOLID, PlayerContact::Solid, 15},
        {HIT_ENEMY2, PlayerContact::Damage, 15},
        {HIT_TOUCH, PlayerContact::Touch, 15},
        {HIT_SOLID, PlayerContact::Solid, 15},
        {HIT_ONEWAY, PlayerContact::OneWayFloor, TOP},
        {HIT_PLATFORM, PlayerContact::Platform, 15},
        {HIT_SLOPE, PlayerContact::Slope, 15},
        {HIT_CHECKPOINT, PlayerContact::Checkpoint, 15},
        {HIT_N_COIN, PlayerContact::Coin, 15},
        {HIT_S_COIN, PlayerContact::Coin, 15},
        {HIT_RIBBON, PlayerContact::Ribbon, 15},
        {HIT_GOAL, PlayerContact::Goal, 15},
        {HIT_ONE_UP, PlayerContact::OneUp, 15},
        {HIT_COVER, PlayerContact::None, 0},
        {HIT_SOLID_NOTOOL, PlayerContact::Solid, 15},
        {HIT_MILDA_CATCHER, PlayerContact::None, 0},
        {HIT_BREAKABLE, PlayerContact::Solid, 15},
        {HIT_PLAYER_WALL, PlayerContact::Solid, 15},
        {HIT_REFLECTOR, PlayerContact::None, 0},
        {HIT_ICE, PlayerContact::Ice, 15},
        {HIT_BREAKABLE_STOP, PlayerContact::Solid, 15},
        {HIT_PLATFORM_ONEWAY, PlayerContact::PlatformOneWay, TOP},
        {HIT_DEADLY, PlayerContact::FatalDamage, 15},
        {HIT_ONEWAY2, PlayerContact::OneWayFloor, TOP},
        {HIT_BAR, PlayerContact::None, 0},
        {HIT_PLAYER_BARRIER, PlayerContact::None, 0},
        {HIT_REDIRECT, PlayerContact::None, 0},
        {HIT_SOLID_SCROLL, PlayerContact::SinkingFloor, TOP},
        {HIT_SWITCH, PlayerContact::Solid, 15},
        {HIT_PRESS, PlayerContact::Press, 15},
        {HIT_SOLID2, PlayerContact::Solid, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.other);
        EXPECT_EQ(hit::PlayerContactOf(HIT_BODY, c.other), c.contact);
        EXPECT_EQ(hit::PlayerContactSides(c.contact), c.sides);
        // A rectangle 0 that is not HIT_BODY touches nothing.
        EXPECT_EQ(hit::PlayerContactOf(HIT_SENSE_WALL, c.other), PlayerContact::None);
        // RectAttr gives kNoHitAttr for a missing rectangle or animation, so a sprite in that
        // state has no contacts instead of being taken for a body.
        EXPECT_EQ(hit::PlayerContactOf(kNoHitAttr, c.other), PlayerContact::None);
    }
    // One-way floors are met from above only; solids on every side.
    EXPECT_TRUE(hit::SideCounts(hit::PlayerContactSides(PlayerContact::OneWayFloor), TOP));
    // The two functions are used together as in the contact loop of the last test: the contact
    // gives TOP, the reported side is BOTTOM, so coming up against the underside of a one-way
    // floor is dropped.
    EXPECT_FALSE(hit::SideCounts(hit::PlayerContactSides(PlayerContact::OneWayFloor), BOTTOM));
    EXPECT_FALSE(hit::SideCounts(hit::PlayerContactSides(PlayerContact::SinkingFloor), LEFT));
    EXPECT_TRUE(hit::SideCounts(hit::PlayerContactSides(PlayerContact::Solid), BOTTOM));
}

TEST(HitAttr, SurfaceKinds) {
    EXPECT_TRUE(hit::IsSlippery(HIT_ICE));
    EXPECT_FALSE(hit::IsSlippery(HIT_SOLID));
    // These four are also the codes that give something in PickupOf. A checkpoint and a goal are
    // contacts of their own but are not collected.
    for (int32_t c : {HIT_N_COIN, HIT_S_COIN, HIT_RIBBON, HIT_ONE_UP})
        EXPECT_TRUE(hit::IsCollectible(c)) << c;
    for (int32_t c : {HIT_CHECKPOINT, HIT_GOAL, HIT_COVER}) EXPECT_FALSE(hit::IsCollectible(c));
    // The same six codes that give Damage or FatalDamage in PlayerMainPass; a code that changes
    // there has to change here as well.
    for (int32_t c :
         {HIT_ENEMY, HIT_HAZARD, HIT_ENEMY_TOUGH, HIT_ENEMY_SHIELD, HIT_ENEMY2, HIT_DEADLY})
        EXPECT_TRUE(hit::IsHazard(c)) << c;
    // HIT_ENEMY_SOLID lies in the creature range but is plain Solid to her, so the range of a code
    // cannot stand in for this test.
    for (int32_t c : {HIT_ENEMY_SOLID, HIT_LEDGE, HIT_TOUCH, HIT_SOLID})
        EXPECT_FALSE(hit::IsHazard(c)) << c;
}

TEST(HitAttr, Pickups) {
    // The first number counts coins (1 or 10), the second ribbons, the third one-ups. The brackets
    // around PickupGain are needed: without them the macro would split its arguments at the commas
    // inside the braces.
    EXPECT_EQ(hit::PickupOf(HIT_N_COIN), (hit::PickupGain{1, 0, 0}));
    EXPECT_EQ(hit::PickupOf(HIT_S_COIN), (hit::PickupGain{10, 0, 0}));
    EXPECT_EQ(hit::PickupOf(HIT_RIBBON), (hit::PickupGain{0, 1, 0}));
    EXPECT_EQ(hit::PickupOf(HIT_ONE_UP), (hit::PickupGain{0, 0, 1}));
    // A code that is not collected gives the default gain, the checkpoint included, although her
    // main pass does react to it.
    EXPECT_EQ(hit::PickupOf(HIT_COVER), (hit::PickupGain{}));
    EXPECT_EQ(hit::PickupOf(HIT_CHECKPOINT), (hit::PickupGain{}));
}

TEST(HitAttr, PlayerSensorPasses) {
    // rect is the index of her rectangle and own the code it carries; both must fit together for
    // an answer. side is the reported side of the other object and mask the set of sides that
    // object offers.
    struct Case {
        int32_t rect, own, other;
        uint32_t side, mask;
        SensorContact expect;
    };
    using S = SensorContact;
    // The rules use side and mask differently. WallStop goes by the reported side: LEFT stops her,
    // TOP does not. WallPut goes by the mask: a solid reported on TOP still answers when its mask
    // is LEFT, but one reported on LEFT with a mask of TOP and BOTTOM does not. CeilPut needs the
    // bottom in the mask and a side other than TOP, after CeilPutSide has had its say: a BREAKABLE
    // reported on LEFT with mask BOTTOM answers.
    const std::vector<Case> cases = {
        // Rectangle 1.
        {1, HIT_SENSE_HANG, HIT_MILDA_HANDLE, RIGHT, 15, S::ArmGrab},
        {1, HIT_SENSE_HANG, HIT_BAR, BOTTOM, 15, S::ArmGrab},
        {1, HIT_SENSE_HANG, HIT_SOLID, TOP, 15, S::None},
        {1, HIT_SENSE_WALL, HIT_SOLID, LEFT, 15, S::WallStop},
        {1, HIT_SENSE_WALL, HIT_SOLID2, RIGHT, 15, S::WallStop},
        {1, HIT_SENSE_WALL, HIT_PLAYER_WALL, RIGHT, 15, S::WallStop},
        {1, HIT_SENSE_WALL, HIT_ICE, LEFT, 15, S::WallStop},
        {1, HIT_SENSE_WALL, HIT_SOLID, TOP, 15, S::None},
        {1, HIT_SENSE_WALL, HIT_SOLID_NOTOOL, LEFT, 15, S::None},
        {1, HIT_SENSE_WALL, HIT_ENEMY_SOLID, LEFT, 15, S::None},
        {1, HIT_SENSE_WALL, HIT_PLATFORM, LEFT, 15, S::None},
        {1, HIT_SENSE_AIR, HIT_PLATFORM, TOP, 15, S::AirLand},
        {1, HIT_SENSE_AIR, HIT_SWITCH, BOTTOM, 15, S::AirBump},
        {1, HIT_SENSE_AIR, HIT_PLAYER_WALL, TOP, 15, S::AirLand},
        {1, HIT_SENSE_AIR, HIT_SOLID, LEFT, 15, S::None},
        {1, HIT_SENSE_AIR, HIT_ONEWAY, TOP, 15, S::None},
        {1, HIT_SENSE_BAR, HIT_BAR, TOP, 15, S::BarTop},
        {1, HIT_SENSE_BAR, HIT_BAR, BOTTOM, 15, S::None},
        {1, HIT_SENSE_BAR, HIT_PLAYER_BARRIER, LEFT, 15, S::Barrier},
        {1, HIT_SENSE_BAR, HIT_PLAYER_BARRIER, TOP, 15, S::Barrier},
        {1, HIT_SENSE_BAR, HIT_SOLID, LEFT, 15, S::None},
        {1, HIT_SENSE_HANG2, HIT_BAR, LEFT, 15, S::ArmGrab},
        {1, HIT_SENSE_HANG2, HIT_MILDA_HANDLE, LEFT, 15, S::None},
        // A code answers only in its own rectangle's pass.
        {2, HIT_SENSE_HANG, HIT_BAR, TOP, 15, S::None},
        {1, HIT_SENSE_HANGUP, HIT_MILDA_FLOOR_PROBE, TOP, 15, S::None},
        {3, HIT_SENSE_HANG_STILL, HIT_BAR, TOP, 15, S::None},
        {2, HIT_SENSE_GRAB, HIT_BAR, TOP, 15, S::None},
        {0, HIT_SENSE_WALL, HIT_SOLID, LEFT, 15, S::None},
        // Rectangle 2.
        {2, HIT_SENSE_HANGUP, HIT_MILDA_FLOOR_PROBE, BOTTOM, 15, S::HangUpUnderMilda},
        {2, HIT_SENSE_HANGUP, HIT_MILDA_HANDLE, BOTTOM, 15, S::None},
        {2, HIT_SENSE_WALL_PUT, HIT_SOLID, LEFT, 15, S::WallPut},
        {2, HIT_SENSE_WALL_PUT, HIT_SOLID, TOP, LEFT, S::WallPut},
        {2, HIT_SENSE_WALL_PUT, HIT_ICE, RIGHT, RIGHT, S::WallPut},
        {2, HIT_SENSE_WALL_PUT, HIT_SOLID, LEFT, TOP | BOTTOM, S::None},
        {2, HIT_SENSE_WALL_PUT, HIT_PLAYER_WALL, LEFT, 15, S::None},
        {2, HIT_SENSE_WALL_PUT, HIT_PLATFORM, LEFT, 15, S::None},
        {2, HIT_SENSE_WALL_PUT, HIT_SOLID_NOTOOL, LEFT, 15, S::None},
        {2, HIT_SENSE_CEIL_PUT, HIT_SOLID, BOTTOM, 15, S::CeilPut},
        {2, HIT_SENSE_CEIL_PUT, HIT_BREAKABLE, LEFT, BOTTOM, S::CeilPut},
        {2, HIT_SENSE_CEIL_PUT, HIT_SOLID, TOP, 15, S::None},
        {2, HIT_SENSE_CEIL_PUT, HIT_SWITCH, TOP, 15, S::None},
        {2, HIT_SENSE_CEIL_PUT, HIT_SOLID2, TOP, 15, S::CeilPut},
        {2, HIT_SENSE_CEIL_PUT, HIT_PLATFORM, TOP, 15, S::CeilPut},
        {2, HIT_SENSE_CEIL_PUT, HIT_PLATFORM, BOTTOM, TOP | LEFT | RIGHT, S::None},
        {2, HIT_SENSE_CEIL_PUT, HIT_PLAYER_WALL, BOTTOM, 15, S::None},
        {2, HIT_SENSE_CEIL_PUT, HIT_ONEWAY, BOTTOM, 15, S::None},
        {2, HIT_SENSE_HANG_STILL, HIT_BAR, TOP, 15, S::HangStill},
        {2, HIT_SENSE_HANG_STILL, HIT_MILDA_HANDLE, TOP, 15, S::None},
        // Rectangle 3 answers only with HIT_SENSE_GRAB.
        {3, HIT_SENSE_GRAB, HIT_BAR, TOP, 15, S::HangStill},
        {3, HIT_SENSE_GRAB, HIT_MILDA_HANDLE, BOTTOM, 15, S::HangUnderMilda},
        {3, HIT_SENSE_GRAB, HIT_SOLID, TOP, 15, S::None},
        {3, HIT_SENSE_HANG, HIT_BAR, TOP, 15, S::None},
        // No single side, no contact.
        {1, HIT_SENSE_HANG, HIT_BAR, 0, 15, S::None},
        {1, HIT_SENSE_WALL, HIT_SOLID, LEFT | TOP, 15, S::None},
    };
    // Many rows differ in a single input, so the message prints all five; the code alone would not
    // tell which row failed.
    for (const Case& c : cases)
        EXPECT_EQ(hit::PlayerSensorContactOf(c.rect, c.own, c.other, c.side, c.mask), c.expect)
            << "rect " << c.rect << " own " << c.own << " other " << c.other << " side " << c.side
            << " mask " << c.mask;
}

// This is the step that lets HIT_SOLID2 and HIT_PLATFORM answer CeilPut in the table above when
// TOP is reported, while HIT_SOLID with TOP is refused. Sides other than TOP come back unchanged.
TEST(HitAttr, CeilingPutTakesSomeTopsAsBottoms) {
    EXPECT_EQ(hit::CeilPutSide(HIT_SOLID2, TOP), BOTTOM);
    EXPECT_EQ(hit::CeilPutSide(HIT_PLATFORM, TOP), BOTTOM);
    EXPECT_EQ(hit::CeilPutSide(HIT_SOLID, TOP), TOP);
    EXPECT_EQ(hit::CeilPutSide(HIT_SOLID2, LEFT), LEFT);
    EXPECT_EQ(hit::CeilPutSide(HIT_PLATFORM, BOTTOM), BOTTOM);
}

// ---- The milda ---------------------------------------------------------------

TEST(HitAttr, MildaParts) {
    // The part depends on the slot as well as the code: the carry, ceiling and wall probes are
    // parts in rectangle 1, and HIT_MILDA_WALL_PROBE in rectangle 0 is none.
    struct Case {
        int32_t rect, own;
        MildaPart part;
    };
    // HIT_MILDA_CATCH and HIT_MILDA_RIDE have no part because they act from the other side: her
    // main pass meets them and answers CatchMilda or MountMilda. 55 is written as a number since
    // it is not a listed code.
    for (const Case& c :
         {Case{0, HIT_MILDA_TIP, MildaPart::Tip}, Case{0, HIT_MILDA_TIP_V, MildaPart::Tip},
          Case{0, HIT_MILDA_BODY, MildaPart::Body}, Case{0, HIT_MILDA_RIDE, MildaPart::None},
          Case{0, 55, MildaPart::None}, Case{0, HIT_MILDA_CATCH, MildaPart::None},
          Case{0, HIT_MILDA_SIDE_PROBE, MildaPart::SideProbe},
          Case{0, HIT_MILDA_HANDLE, MildaPart::Handle},
          Case{0, HIT_MILDA_UP_PROBE, MildaPart::UpProbe},
          Case{0, HIT_MILDA_FLOOR_PROBE, MildaPart::FloorProbe},
          Case{1, HIT_MILDA_CARRY_PROBE, MildaPart::CarryProbe},
          Case{1, HIT_MILDA_CEIL_PROBE, MildaPart::CeilProbe},
          Case{1, HIT_MILDA_WALL_PROBE, MildaPart::WallProbe},
          Case{0, HIT_MILDA_WALL_PROBE, MildaPart::None}, Case{1, HIT_MILDA_TIP, MildaPart::None},
          Case{2, HIT_MILDA_CARRY_PROBE, MildaPart::None}})
        EXPECT_EQ(hit::MildaPartOf(c.rect, c.own), c.part) << c.rect << " " << c.own;
}

TEST(HitAttr, MildaTip) {
    using T = MildaTipContact;
    struct Case {
        int32_t other;
        T tip;
    };
    // The tip does not follow the player's rules. HIT_HAZARD hurts her but lets the tip through,
    // HIT_COVER is the reverse, and HIT_ONEWAY2 is a floor to her but not to the tip. ThrowReplay
    // shows some rows at work: HIT_ENEMY_TOUGH as ToughHit takes one hit point, from 2 to 1.
    for (const Case& c : {Case{HIT_ENEMY, T::Defeat},
                          Case{HIT_ENEMY2, T::Defeat},
                          Case{HIT_ENEMY_TOUGH, T::ToughHit},
                          Case{HIT_ENEMY_SHIELD, T::ShieldKnockBack},
                          Case{HIT_ENEMY_SOLID, T::Solid},
                          Case{HIT_HAZARD, T::Passes},
                          Case{HIT_SOLID, T::Solid},
                          Case{HIT_ICE, T::Solid},
                          Case{HIT_SOLID_SCROLL, T::Solid},
                          Case{HIT_SOLID2, T::Solid},
                          Case{HIT_ONEWAY, T::FloorFromAbove},
                          Case{HIT_ONEWAY2, T::Passes},
                          Case{HIT_PLATFORM, T::Platform},
                          Case{HIT_PLATFORM_ONEWAY, T::Passes},
                          Case{HIT_SLOPE, T::Passes},
                          Case{HIT_SOLID_NOTOOL, T::Passes},
                          Case{HIT_PLAYER_WALL, T::Passes},
                          Case{HIT_BREAKABLE, T::Break},
                          Case{HIT_BREAKABLE_STOP, T::BreakStop},
                          Case{HIT_SWITCH, T::Switch},
                          Case{HIT_COVER, T::Cover},
                          Case{HIT_MILDA_CATCHER, T::Catcher},
                          Case{HIT_REFLECTOR, T::Reflect},
                          Case{HIT_REDIRECT, T::Redirect},
                          Case{HIT_N_COIN, T::Passes},
                          Case{HIT_BAR, T::Passes},
                          Case{HIT_BODY, T::Passes}})
        EXPECT_EQ(hit::MildaTipContactOf(c.other), c.tip) << c.other;
    // A one-way floor stops the tip only when it is met on its top; Passes has no sides, so it is
    // dropped whichever side is reported.
    EXPECT_EQ(hit::MildaTipContactSides(T::FloorFromAbove), TOP);
    EXPECT_EQ(hit::MildaTipContactSides(T::Solid), 15u);
    EXPECT_EQ(hit::MildaTipContactSides(T::Passes), 0u);
}

TEST(HitAttr, MildaBody) {
    using B = MildaBodyContact;
    struct Case {
        int32_t other;
        B body;
    };
    // The body rests on more than the tip stops at: HIT_PLAYER_WALL and HIT_SOLID_NOTOOL let the
    // tip pass but are floors here. HIT_ENEMY is None, which is why the milda in the enemy replay
    // drops through the defeated enemy to the floor. HIT_PLATFORM is None as well; the carry probe
    // answers for it.
    for (const Case& c :
         {Case{HIT_SOLID, B::Floor}, Case{HIT_ONEWAY, B::Floor}, Case{HIT_SOLID_NOTOOL, B::Floor},
          Case{HIT_BREAKABLE, B::Floor}, Case{HIT_PLAYER_WALL, B::Floor},
          Case{HIT_REFLECTOR, B::Floor}, Case{HIT_ICE, B::Floor},
          Case{HIT_BREAKABLE_STOP, B::Floor}, Case{HIT_ONEWAY2, B::Floor},
          Case{HIT_SOLID_SCROLL, B::Floor}, Case{HIT_SWITCH, B::Floor}, Case{HIT_SOLID2, B::Floor},
          Case{HIT_ENEMY_SOLID, B::Floor}, Case{HIT_SLOPE, B::Slope},
          Case{HIT_ENEMY_SHIELD, B::DropOff}, Case{HIT_ENEMY, B::None}, Case{HIT_PLATFORM, B::None},
          Case{HIT_PLATFORM_ONEWAY, B::None}, Case{HIT_COVER, B::None}})
        EXPECT_EQ(hit::MildaBodyContactOf(c.other), c.body) << c.other;
    // Floor counts from above alone, so a falling body does not catch on the side of a block.
    EXPECT_EQ(hit::MildaBodyContactSides(B::Floor), TOP);
    EXPECT_EQ(hit::MildaBodyContactSides(B::None), 0u);
}

TEST(HitAttr, MildaProbes) {
    using P = MildaPart;
    // Columns: side, handle, up, floor probe, carry, ceiling, wall.
    const std::vector<P> probes = {P::SideProbe,  P::Handle,    P::UpProbe,  P::FloorProbe,
                                   P::CarryProbe, P::CeilProbe, P::WallProbe};
    // reacts has one entry for each element of probes, in the same order. The loop below reads it
    // by index without a bounds check, so a new probe needs a new column in all the rows.
    struct Row {
        int32_t other;
        std::vector<bool> reacts;
    };
    // The carry column is true just for the two platform codes. The last four rows react to no
    // probe although the body takes all four as Floor, so the milda can lie on them but none of
    // its probes finds them.
    const std::vector<Row> rows = {
        {HIT_SOLID, {true, true, true, true, false, true, true}},
        {HIT_ONEWAY, {true, false, true, false, false, false, false}},
        {HIT_PLATFORM, {false, true, false, true, true, true, false}},
        {HIT_BREAKABLE, {true, true, true, true, false, true, true}},
        {HIT_ICE, {false, true, false, true, false, true, true}},
        {HIT_BREAKABLE_STOP, {false, true, false, true, false, true, true}},
        {HIT_PLATFORM_ONEWAY, {false, false, false, false, true, false, false}},
        {HIT_SWITCH, {false, true, false, true, false, true, true}},
        {HIT_SOLID2, {false, true, false, true, false, true, true}},
        {HIT_ENEMY_SHIELD, {false, true, false, true, false, false, false}},
        {HIT_SOLID_SCROLL, {false, false, false, false, false, false, false}},
        {HIT_SOLID_NOTOOL, {false, false, false, false, false, false, false}},
        {HIT_ONEWAY2, {false, false, false, false, false, false, false}},
        {HIT_ENEMY_SOLID, {false, false, false, false, false, false, false}},
    };
    for (const Row& row : rows)
        for (size_t i = 0; i < probes.size(); ++i)
            EXPECT_EQ(hit::MildaProbeReacts(probes[i], row.other), row.reacts[i])
                << "other " << row.other << " probe " << i;
    // Tip and Body are parts but not probes. Both do react to HIT_SOLID, through MildaTipContactOf
    // and MildaBodyContactOf, so a false here does not mean that they pass through it.
    EXPECT_FALSE(hit::MildaProbeReacts(P::Tip, HIT_SOLID));
    EXPECT_FALSE(hit::MildaProbeReacts(P::Body, HIT_SOLID));
}

// ---- The enemies -------------------------------------------------------------

TEST(HitAttr, EnemyPass) {
    // Of the creature codes tried here, these two can be the own body of the pass. HIT_LEDGE
    // belongs to the enemy pass too, but is judged by EnemyLedgeGround.
    EXPECT_TRUE(hit::EnemyPassRuns(HIT_ENEMY));
    EXPECT_TRUE(hit::EnemyPassRuns(HIT_ENEMY_SOLID));
    for (int32_t own : {HIT_ENEMY_TOUGH, HIT_ENEMY_SHIELD, HIT_ENEMY2, HIT_LEDGE, HIT_BODY})
        EXPECT_FALSE(hit::EnemyPassRuns(own)) << own;

    // As with the player, the sides come from the contact alone. LEFT | RIGHT is 12: two enemies
    // turn each other aside but do not stand on one another.
    struct Case {
        int32_t other;
        EnemyContact contact;
        uint32_t sides;
    };
    using E = EnemyContact;
    // HIT_ENEMY_TOUGH and HIT_ENEMY2 are None, so an enemy goes through them, while HIT_ENEMY and
    // HIT_ENEMY_SOLID are walls to it. HIT_PLAYER_WALL holds the player but not an enemy.
    for (const Case& c : {Case{HIT_SOLID, E::Solid, 15},
                          Case{HIT_SOLID_NOTOOL, E::Solid, 15},
                          Case{HIT_BREAKABLE, E::Solid, 15},
                          Case{HIT_ICE, E::Solid, 15},
                          Case{HIT_BREAKABLE_STOP, E::Solid, 15},
                          Case{HIT_SOLID_SCROLL, E::Solid, 15},
                          Case{HIT_SWITCH, E::Solid, 15},
                          Case{HIT_SOLID2, E::Solid, 15},
                          Case{HIT_ONEWAY, E::FloorFromAbove, TOP},
                          Case{HIT_ONEWAY2, E::FloorFromAbove, TOP},
                          Case{HIT_ENEMY, E::CreatureWall, LEFT | RIGHT},
                          Case{HIT_ENEMY_SOLID, E::CreatureWall, LEFT | RIGHT},
                          Case{HIT_PLATFORM, E::Platform, 15},
                          Case{HIT_SLOPE, E::Slope, 15},
                          Case{HIT_ENEMY2, E::None, 0},
                          Case{HIT_ENEMY_TOUGH, E::None, 0},
                          Case{HIT_PLAYER_WALL, E::None, 0},
                          Case{HIT_PLATFORM_ONEWAY, E::None, 0},
                          Case{HIT_HAZARD, E::None, 0},
                          Case{HIT_BODY, E::None, 0}}) {
        SCOPED_TRACE(c.other);
        EXPECT_EQ(hit::EnemyContactOf(HIT_ENEMY, c.other), c.contact);
        // Both kinds of own body get the same answer for each of these codes; being solid to the
        // player changes nothing in how an enemy meets the stage.
        EXPECT_EQ(hit::EnemyContactOf(HIT_ENEMY_SOLID, c.other), c.contact);
        EXPECT_EQ(hit::EnemyContactSides(c.contact), c.sides);
        // A ghost body (103, 104, 106) takes no part in the pass.
        EXPECT_EQ(hit::EnemyContactOf(HIT_ENEMY_TOUGH, c.other), E::None);
    }
    // Another creature's body is a wall only at its edges.
    EXPECT_FALSE(hit::SideCounts(hit::EnemyContactSides(E::CreatureWall), TOP));
    EXPECT_TRUE(hit::SideCounts(hit::EnemyContactSides(E::CreatureWall), LEFT));
}

// The ground list is narrower than the Solid list of EnemyPass: HIT_SOLID2 and HIT_SOLID_NOTOOL
// are solid to an enemy's body but are no ground to its ledge sensor.
TEST(HitAttr, EnemyLedgeGround) {
    for (int32_t floor : {HIT_SOLID, HIT_ONEWAY, HIT_BREAKABLE, HIT_ICE, HIT_BREAKABLE_STOP,
                          HIT_ONEWAY2, HIT_SOLID_SCROLL, HIT_SWITCH}) {
        SCOPED_TRACE(floor);
        EXPECT_TRUE(hit::EnemyLedgeGround(HIT_LEDGE, floor, TOP));
        // A sensor that overlaps a floor tile from beside it is reported on LEFT or RIGHT, and
        // that still counts as ground. BOTTOM does not: the tile is then above the sensor.
        EXPECT_TRUE(hit::EnemyLedgeGround(HIT_LEDGE, floor, LEFT));
        EXPECT_TRUE(hit::EnemyLedgeGround(HIT_LEDGE, floor, RIGHT));
        EXPECT_FALSE(hit::EnemyLedgeGround(HIT_LEDGE, floor, BOTTOM));
        // The own code must be the ledge sensor's; the body's own contact with the floor says
        // nothing about ground.
        EXPECT_FALSE(hit::EnemyLedgeGround(HIT_ENEMY, floor, TOP));
    }
    // On these floors a walker with a ledge sensor finds no ground.
    for (int32_t other : {HIT_SOLID_NOTOOL, HIT_SOLID2, HIT_PLATFORM, HIT_SLOPE, HIT_ENEMY_SOLID,
                          HIT_PLAYER_WALL, HIT_PLATFORM_ONEWAY})
        EXPECT_FALSE(hit::EnemyLedgeGround(HIT_LEDGE, other, TOP)) << other;
}

// ---- Reading attributes from a sprite's frame --------------------------------

AniInit TwoFrames(int32_t hits, const std::vector<uint32_t>& frame0,
                  const std::vector<uint32_t>& frame1) {
    AniInit a;
    a.rect = {0, 0, 16, 16};
    a.framesPerRow = 2;
    a.frameCount = 2;
    // The count holds for both frames and is independent of how many codes are passed in, so a
    // test can store a code in a slot beyond it.
    a.hitsPerFrame = hits;
    a.durations.assign(2, 1);
    // Unused slots hold 0, which is the code of HIT_BODY. Only the count keeps them from being
    // read as a body, which is what the check of slot 3 below relies on.
    a.rectAttrs.assign(2 * AniInit::kHitSlots, 0);
    a.all_hitRect.assign(2 * AniInit::kHitSlots, IntRect{0, 0, 16, 16});
    // Slots have a fixed stride: frame 1 begins at kHitSlots however few rectangles a frame has. A
    // list must not be longer than kHitSlots, or frame 0 would write into frame 1 and frame 1 past
    // the end of the vector.
    for (size_t i = 0; i < frame0.size(); ++i) a.rectAttrs[i] = frame0[i];
    for (size_t i = 0; i < frame1.size(); ++i) a.rectAttrs[AniInit::kHitSlots + i] = frame1[i];
    return a;
}

TEST(HitAttr, RectAttrOfTheCurrentFrame) {
    // Three rectangles count, though the second frame is given four codes. It also has two raw
    // values, 1000 and all bits set, to show that the stored number is taken over as it is.
    AniInit ani = TwoFrames(3, {HIT_BODY, HIT_SENSE_WALL, HIT_SENSE_WALL_PUT},
                            {1000, 0xFFFFFFFFu, HIT_SENSE_CEIL_PUT, HIT_SENSE_GRAB});
    Sprite s;
    s.flags = SP_HITRECT | SP_MOVE;
    ASSERT_EQ(s.SetAni(&ani), 1);
    EXPECT_EQ(hit::RectAttr(s, 0), HIT_BODY);
    EXPECT_EQ(hit::RectAttr(s, 1), HIT_SENSE_WALL);
    EXPECT_EQ(hit::RectAttr(s, 2), HIT_SENSE_WALL_PUT);
    // Slot 3 is beyond the frame's three rectangles.
    EXPECT_EQ(hit::RectAttr(s, 3), kNoHitAttr);
    // Indexes outside the slots give the same answer as an unused slot and must not be used to
    // reach into the array.
    EXPECT_EQ(hit::RectAttr(s, -1), kNoHitAttr);
    EXPECT_EQ(hit::RectAttr(s, 16), kNoHitAttr);
    // This form takes the count from the sprite's current frame: with 3 rectangles index 2 runs
    // and 3 does not.
    EXPECT_TRUE(hit::RectPassRuns(s, 2));
    EXPECT_FALSE(hit::RectPassRuns(s, 3));
    s.SetFrame(1);
    // The same slots now give other codes, so attributes have to be read again after a frame
    // change.
    EXPECT_EQ(hit::RectAttr(s, 0), HIT_SOLID);
    EXPECT_EQ(hit::RectAttr(s, 1), -1);
    EXPECT_TRUE(hit::IsInert(hit::RectAttr(s, 1)));
    // Rectangle 0 that is not HIT_BODY: the main pass touches nothing.
    EXPECT_EQ(hit::PlayerContactOf(hit::RectAttr(s, 0), HIT_SOLID), PlayerContact::None);

    // A frame outside the animation, or a sprite without one, has no attributes.
    s.frameIndex = 5;
    // The index was set directly, past the two frames there are. RectAttr has to check it, since
    // slot 0 of frame 5 would lie beyond the end of rectAttrs.
    EXPECT_EQ(hit::RectAttr(s, 0), kNoHitAttr);
    Sprite bare;
    EXPECT_EQ(hit::RectAttr(bare, 0), kNoHitAttr);
    // Without an animation the count is 0, so not even the main pass runs.
    EXPECT_FALSE(hit::RectPassRuns(bare, 0));
}

// An object whose side mask is 0 is met by no pass; with its mask the side
// reported picks the reaction.
TEST(HitAttr, SideMaskZeroIsMetByNoPass) {
    AniInit body = TwoFrames(1, {HIT_BODY}, {HIT_BODY});
    AniInit block = TwoFrames(1, {HIT_SOLID}, {HIT_SOLID});
    AniInit oneway = TwoFrames(1, {HIT_ONEWAY}, {HIT_ONEWAY});
    Sprite player, solid, floor;
    for (Sprite* s : {&player, &solid, &floor}) {
        s->flags = SP_HITRECT;
        s->z_order = 100;
    }
    ASSERT_EQ(player.SetAni(&body), 1);
    ASSERT_EQ(solid.SetAni(&block), 1);
    ASSERT_EQ(floor.SetAni(&oneway), 1);
    // She stands 8 px deep on the top of both, 16 px below the one-way floor.
    player.posX = 0, player.posY = 0;
    // All rectangles are 16 by 16 and share the same x. She covers y 0 to 16, the block 8 to 24
    // and the one-way floor -8 to 8, so she overlaps the block's upper half and the floor's lower
    // half.
    solid.posX = 0, solid.posY = 8;
    floor.posX = 0, floor.posY = -8;
    solid.hitSideMask = 0;
    // The floor offers all its sides, so when it is dropped below, the reason is the contact's own
    // sides and not the mask.
    floor.hitSideMask = 15;

    g_spriteList.Init();
    ASSERT_EQ(g_spriteList.Add(&player), 1);
    ASSERT_EQ(g_spriteList.Add(&solid), 1);
    ASSERT_EQ(g_spriteList.Add(&floor), 1);

    // Runs her main pass the way the rules are meant to be combined: HitCheck finds the pair and
    // the side, RectAttr turns the rectangle indexes into codes, PlayerContactOf gives the
    // contact, and SideCounts decides whether that side matters.
    auto contacts = [&] {
        std::vector<std::pair<Sprite*, uint32_t>> met;
        // HitCheck is called again and again with the same arguments until it returns null, so the
        // list remembers what it has reported. The marks are cleared first because this runs
        // twice.
        g_spriteList.ClearHitMarks();
        int32_t own = 0, other = 0;
        uint32_t side = 0;
        while (Sprite* t = g_spriteList.HitCheck(&player, &own, &other, &side, 0)) {
            const PlayerContact c =
                hit::PlayerContactOf(hit::RectAttr(player, own), hit::RectAttr(*t, other));
            // The floor gives OneWayFloor with TOP; the reported side is BOTTOM, and 1 and 2 share
            // no bit, so it is left out.
            if (hit::SideCounts(hit::PlayerContactSides(c), side)) met.push_back({t, side});
        }
        return met;
    };
    // The block with mask 0 is never reported; the one-way floor is met on its
    // bottom, which it does not take.
    EXPECT_TRUE(contacts().empty());
    // Nothing but the mask changes between the two runs, so the new contact is due to it alone.
    solid.hitSideMask = 15;
    const auto met = contacts();
    ASSERT_EQ(met.size(), 1u);
    EXPECT_EQ(met[0].first, &solid);
    EXPECT_EQ(met[0].second, TOP);
    // The list is global and holds the addresses of this test's local sprites, so it has to be
    // emptied before they go out of scope.
    g_spriteList.Clear();
}

}  // namespace

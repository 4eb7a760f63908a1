// The object type table against rows written out by hand.
#include "world/objects/object_types.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>
#include <vector>

#include "engine/sprite/sprite.h"

namespace {

using F = ObjectFamily;
using C = ObjectClass;
using Key = ColorKeyRule;

// The letters stand for the flags joined in: K colour key, A animate, M move, P path, H hit
// rectangle. KMPH is thus KMH plus SP_PATH. The tests compare whole masks for equality, so one
// extra or missing bit in a table row fails.
constexpr uint32_t KMH = SP_COLORKEY | SP_MOVE | SP_HITRECT;
constexpr uint32_t KAMH = SP_COLORKEY | SP_ANIMATE | SP_MOVE | SP_HITRECT;
constexpr uint32_t KM = SP_COLORKEY | SP_MOVE;
// The only mask here without SP_COLORKEY. In the sample it goes with kNoKey, as for the log centre
// 29, or with kClassKey, as for hard soil 83, but not with a default, corner or pixel key.
constexpr uint32_t MH = SP_MOVE | SP_HITRECT;
constexpr uint32_t KAM = SP_COLORKEY | SP_ANIMATE | SP_MOVE;
constexpr uint32_t KMPH = SP_COLORKEY | SP_MOVE | SP_PATH | SP_HITRECT;

// Only the kind is given for these three keys. The two numbers are left to the defaults of
// ColorKeyRule, since they matter just for the corner and pixel kinds built below.
constexpr Key kDefault{Key::Default};
constexpr Key kNoKey{Key::None};
constexpr Key kClassKey{Key::ByClass};
// Puts the corner number where Pixel puts x and fixes the last value at 0. Corner(4) in row 7
// becomes {Key::Corner, 4, 0}.
constexpr Key Corner(int32_t n) {
    return {Key::Corner, n, 0};
}
// Takes the position of one picture point. Pixel(63, 2) in row 115 expects x 63 and y 2, so
// swapping the arguments would describe another key.
constexpr Key Pixel(int32_t x, int32_t y) {
    return {Key::Pixel, x, y};
}

// One hand-written table row. The sample fills it by position, so a field added or moved here
// means every entry of kSample must change in the same order. Both names and paths are string
// literals, so nothing needs freeing.
struct Expect {
    int32_t code;
    const char* constant;
    F family;
    // A finer label than the family, and compared letter for letter. F::Stone alone has five in
    // the sample: single block, edge, inner, inner corner and strip.
    const char* piece;
    C creates;
    // Both slash styles are part of the expected text: the image/st1_bg paths use forward slashes,
    // the image\\system and enemy paths backslashes. Changing the style in the table alone makes
    // the row fail. An empty string expects a row that names no picture.
    const char* image;
    const char* animation;
    // Holds kZByClass where the table leaves the order to the class. Those sample rows also have
    // flags 0 and kClassKey. The reverse does not hold: soil 20 has kClassKey but a z order of 150
    // and flags of its own.
    int32_t z;
    uint32_t flags;
    Key key;
};

// The first and last code of every family, and the pieces whose row differs
// from their neighbours', as the table gives them.
const std::vector<Expect> kSample = {
    {0, "OBJ_STONE_BLOCK", F::Stone, "stone, single block", C::PlainCopy,
     "image/st1_bg/isi_block.img", "image/st1_bg/fai/isi01.fai", 140, KMH, kDefault},
    {2, "OBJ_STONE_U", F::Stone, "stone edge", C::PlainCopy, "image/st1_bg/isi_u01.img",
     "image/st1_bg/fai/isi01.fai", 140, KMH, Pixel(12, 0)},
    {7, "OBJ_STONE_DL", F::Stone, "stone edge", C::PlainCopy, "image/st1_bg/isi_dl01.img",
     "image/st1_bg/fai/isi01.fai", 140, KMH, Corner(4)},
    {9, "OBJ_STONE", F::Stone, "stone inner", C::PlainCopy, "image/st1_bg/isi_01.img", "", 140,
     SP_MOVE, kNoKey},
    {14, "OBJ_STONE_VALLEY_UL", F::Stone, "stone inner corner", C::PlainCopy,
     "image/st1_bg/isitani_ul01.img", "", 141, SP_MOVE, kNoKey},
    {19, "OBJ_STONE_LR", F::Stone, "stone strip", C::PlainCopy, "image/st1_bg/isi_lr01.img",
     "image/st1_bg/fai/isi01.fai", 140, KMH, Pixel(0, 15)},
    {20, "OBJ_SOIL_BLOCK", F::Soil, "breakable soil", C::SoilBlock, "", "", 150, KMH, kClassKey},
    {21, "OBJ_GRASS", F::Grass, "grass top", C::PlainCopy, "image/st1_bg/kusa01.img",
     "image/st1_bg/fai/kusa01.fai", 180, KMH, kDefault},
    {22, "OBJ_GRASS_NORIGHT", F::Grass, "grass top", C::PlainCopy, "image/st1_bg/kusa01noright.img",
     "image/st1_bg/fai/kusa01noright.fai", 180, KMH, kDefault},
    {24, "OBJ_GRASS_ANIM2", F::Grass, "grass top", C::PlainCopy, "image/st1_bg/kusa01.img",
     "image/st1_bg/fai/kusa02.fai", 180, KMH, kDefault},
    {25, "OBJ_GRASS_ANIM3", F::Grass, "grass top", C::PlainCopy, "image/st1_bg/kusa01.img",
     "image/st1_bg/fai/kusa03.fai", 180, KMH, kDefault},
    {26, "OBJ_LOG_LR", F::Log, "log", C::PlainCopy, "image/st1_bg/maruta01lr.img",
     "image/st1_bg/fai/maruta01.fai", 110, KMH, kDefault},
    {29, "OBJ_LOG_C", F::Log, "log", C::PlainCopy, "image/st1_bg/maruta01c.img",
     "image/st1_bg/fai/maruta01.fai", 110, MH, kNoKey},
    {30, "OBJ_VLOG", F::VerticalLog, "vertical log", C::PlainCopy, "image/st1_bg/vmaruta01.img",
     "image/st1_bg/fai/vmaruta01u.fai", 110, KMH, kDefault},
    {32, "OBJ_VLOG_D", F::VerticalLog, "vertical log", C::PlainCopy, "image/st1_bg/vmaruta01d.img",
     "image/st1_bg/fai/vmaruta01.fai", 110, KMH, Corner(3)},
    {34, "OBJ_VLOG_NE", F::VerticalLog, "vertical log", C::PlainCopy,
     "image/st1_bg/vmaruta01ne.img", "image/st1_bg/fai/vmaruta_ne01.fai", 110, KMH, kDefault},
    {35, "OBJ_HILL_ULR", F::Hill, "hill", C::PlainCopy, "image/st1_bg/oka_ulr01.img",
     "image/st1_bg/fai/oka_u01.fai", 100, KMH, kDefault},
    {36, "OBJ_HILL_UL", F::Hill, "hill", C::PlainCopy, "image/st1_bg/oka_ul01.img",
     "image/st1_bg/fai/oka_u01.fai", 101, KMH, kDefault},
    {41, "OBJ_HILL_R", F::Hill, "hill body", C::PlainCopy, "image/st1_bg/oka_r01.img", "", 100, KM,
     Corner(2)},
    {42, "OBJ_HILL", F::Hill, "hill body", C::PlainCopy, "image/st1_bg/oka01.img", "", 100, SP_MOVE,
     kNoKey},
    {43, "OBJ_INVISIBLE_BLOCK", F::InvisibleBlock, "invisible block", C::PlainCopy, "",
     "image\\system\\fai\\trans_block.fai", 0, MH, kNoKey},
    {44, "OBJ_MOVING_LOG", F::MovingLog, "moving log", C::MovingLog,
     "image/st1_bg/move_maruta01.img", "image/st1_bg/fai/move_maruta01.fai", 160, KMPH, kDefault},
    {45, "OBJ_N_COIN", F::Pickup, "pickup", C::Item, "image\\system\\n_coin.img",
     "image\\system\\fai\\n_coin.fai", 130, KAMH, kDefault},
    {46, "OBJ_S_COIN", F::Pickup, "pickup", C::Item, "image\\system\\s_coin.img",
     "image\\system\\fai\\s_coin.fai", 125, KAMH, kDefault},
    {47, "OBJ_RIBBON", F::Pickup, "pickup", C::Item, "image\\system\\ribon.img",
     "image\\system\\fai\\ribon.fai", 125, KAMH, kDefault},
    {48, "OBJ_ROTATING_WHEEL", F::RotatingWheel, "rotating wheel", C::RotatingWheel, "",
     "image\\system\\fai\\sky_circle.fai", 115, KMH, kDefault},
    {49, "OBJ_SMALL_TORII", F::SmallTorii, "small torii (retry point)", C::ToriiGate,
     "image\\system\\s_torii1.img", "image\\system\\fai\\s_torii.fai", 110, KMH, kDefault},
    {50, "OBJ_BIG_TORII", F::BigTorii, "big torii", C::PlainCopy, "image\\system\\b_torii1.img",
     "image\\system\\fai\\b_torii.fai", 120, KMH, kDefault},
    {51, "OBJ_ZOMBIE", F::Enemy, "enemy", C::Zombie, "image\\zonbi1\\zonbi_walk01.img",
     "image\\zonbi1\\fai\\walk_right.fai", 120, KAMH, kDefault},
    {52, "OBJ_ONE_UP", F::Pickup, "pickup", C::Item, "image\\system\\miko_icon.img",
     "image\\system\\fai\\life_up.fai", 125, KMH, kDefault},
    {54, "OBJ_GHOST_PATH", F::Enemy, "enemy", C::Ghost, "", "", 145, KAMH, kClassKey},
    {55, "OBJ_GHOST_HOMING", F::Enemy, "enemy", C::Ghost, "", "", 145, KAMH, kClassKey},
    {56, "OBJ_SKELETON", F::Enemy, "enemy", C::Skeleton, "image\\gaikotsu1\\walk01.img",
     "image\\gaikotsu1\\fai\\walk_right01.fai", 120, KAMH, kDefault},
    {57, "OBJ_THORN", F::Thorns, "thorns", C::PlainCopy, "image/st1_bg/ibara01.img",
     "image/st1_bg/fai/ibara01.fai", 135, KMH, kDefault},
    {60, "OBJ_THORN_LR", F::Thorns, "thorns", C::PlainCopy, "image/st1_bg/ibara_lr01.img",
     "image/st1_bg/fai/ibara01.fai", 135, KMH, kDefault},
    {61, "OBJ_ROPE", F::Rope, "rope", C::PlainCopy, "image/st1_bg/rope01.img",
     "image/st1_bg/fai/rope.fai", 159, KMH, kDefault},
    {62, "OBJ_ROPE_L", F::Rope, "rope", C::PlainCopy, "image/st1_bg/rope01.img",
     "image/st1_bg/fai/rope_l.fai", 159, KMH, kDefault},
    {63, "OBJ_ROPE_R", F::Rope, "rope", C::PlainCopy, "image/st1_bg/rope01.img",
     "image/st1_bg/fai/rope_r.fai", 159, KMH, kDefault},
    {64, "OBJ_MOVE_LOAD", F::MoveLoad, "move_load piece", C::PlainCopy,
     "image/st1_bg/move_load.img", "image/st1_bg/fai/move_load.fai", 150, KAM, kDefault},
    {65, "OBJ_MOVE_LOAD_STOP", F::MoveLoad, "move_load end piece", C::PlainCopy,
     "image/st1_bg/move_load.img", "image/st1_bg/fai/move_load_stop.fai", 150, KAM, kDefault},
    {66, "OBJ_FLOWER", F::Decoration, "decoration", C::PlainCopy, "image/st1_bg/flower01.img",
     "image/st1_bg/fai/flower01.fai", 140, KAM, kDefault},
    {68, "OBJ_BIG_BUSH", F::Decoration, "decoration", C::PlainCopy, "image/st1_bg/b_sigemi01.img",
     "image/st1_bg/fai/b_sigemi01.fai", 140, KAM, kDefault},
    {69, "OBJ_CLOUD_LR", F::Cloud, "cloud", C::PlainCopy, "image/st1_bg/kumo_lr01.img",
     "image/st1_bg/fai/kumo01.fai", 170, KMH, kDefault},
    {72, "OBJ_CLOUD_C", F::Cloud, "cloud", C::PlainCopy, "image/st1_bg/kumo_c01.img",
     "image/st1_bg/fai/kumo01.fai", 170, KMH, Corner(2)},
    {73, "OBJ_BIG_LOG_LR", F::BigLog, "big log", C::PlainCopy, "image/st1_bg/big_maruta01lr.img",
     "image/st1_bg/fai/big_maruta01.fai", 110, KMH, kDefault},
    {76, "OBJ_BIG_LOG_C", F::BigLog, "big log", C::PlainCopy, "image/st1_bg/big_maruta01c.img",
     "image/st1_bg/fai/big_maruta01.fai", 110, MH, kNoKey},
    {77, "OBJ_BIG_VLOG_LR", F::BigVerticalLog, "big vertical log", C::PlainCopy,
     "image/st1_bg/big_vmaruta01lr.img", "image/st1_bg/fai/big_vmaruta01u.fai", 110, KMH, kDefault},
    {80, "OBJ_BIG_VLOG_C", F::BigVerticalLog, "big vertical log", C::PlainCopy,
     "image/st1_bg/big_vmaruta01c.img", "image/st1_bg/fai/big_vmaruta01.fai", 110, MH, kNoKey},
    {81, "OBJ_REFLECTOR", F::Reflector, "reflector", C::Reflector,
     "image/st1_bg/milda_reflect01.img", "", kZByClass, 0, kClassKey},
    {82, "OBJ_ICE_BLOCK", F::Ice, "ice", C::IceBlock, "", "", 150, KMH, kClassKey},
    {83, "OBJ_HARD_SOIL_BLOCK", F::HardSoil, "breakable hard soil", C::HardSoilBlock, "", "", 150,
     MH, kClassKey},
    {84, "OBJ_SMALL_HILL_ULR", F::SmallHill, "small hill top", C::PlainCopy,
     "image/st1_bg/mini_oka_ulr01.img", "image/st1_bg/fai/mini_oka_u01.fai", 140, KMH, kDefault},
    {88, "OBJ_MOVING_CLOUD", F::MovingCloud, "moving cloud", C::PlainCopy,
     "image/st1_bg/move_kumo01.img", "image/st1_bg/fai/move_kumo01.fai", 140, KMPH, kDefault},
    {89, "OBJ_MOVING_SPIKE_LOG", F::MovingSpikeLog, "moving spiked log", C::PlainCopy,
     "image/st1_bg/move_toge_maruta01.img", "image/st1_bg/fai/move_toge_maruta01.fai", 140, KMPH,
     kDefault},
    {93, "OBJ_SMALL_HILL", F::SmallHill, "small hill body", C::PlainCopy,
     "image/st1_bg/mini_oka01.img", "", 140, SP_MOVE, kNoKey},
    {94, "OBJ_ARROW_RIGHT", F::ArrowSign, "arrow sign", C::PlainCopy,
     "image/st1_bg/arrow_right.img", "", 150, KM, kDefault},
    {97, "OBJ_ARROW_DOWN", F::ArrowSign, "arrow sign", C::PlainCopy, "image/st1_bg/arrow_down.img",
     "", 150, KM, kDefault},
    {98, "OBJ_DIRECTION_RIGHT", F::DirectionPanel, "direction panel", C::DirectionPanel, "", "",
     kZByClass, 0, kClassKey},
    {101, "OBJ_DIRECTION_DOWN", F::DirectionPanel, "direction panel", C::DirectionPanel, "", "",
     kZByClass, 0, kClassKey},
    {102, "OBJ_SPIKE_UP", F::Spikes, "spikes", C::PlainCopy, "image/st1_bg/toge_up.img",
     "image/st1_bg/fai/toge_up.fai", 135, KMH, kDefault},
    {105, "OBJ_SPIKE_LEFT", F::Spikes, "spikes", C::PlainCopy, "image/st1_bg/toge_left.img",
     "image/st1_bg/fai/toge_left.fai", 135, KMH, kDefault},
    {106, "OBJ_LOG_BLOCK", F::LogBlock, "log block", C::PlainCopy, "image/st1_bg/maruta_block.img",
     "image/st1_bg/fai/maruta_block.fai", 150, KMH, kDefault},
    {107, "OBJ_GRASS2", F::GrassDecoration, "grass decoration", C::PlainCopy,
     "image/st1_bg/kusa02.img", "", 180, KM, kDefault},
    {110, "OBJ_GRASS2_C", F::GrassDecoration, "grass decoration", C::PlainCopy,
     "image/st1_bg/kusa02c.img", "", 180, KM, kDefault},
    {111, "OBJ_GROUND_BLOCK", F::Ground, "ground, single block", C::PlainCopy,
     "image/st1_bg/grand_block.img", "image/st1_bg/fai/grand.fai", 150, KMH, kDefault},
    {115, "OBJ_GROUND_R", F::Ground, "ground edge", C::PlainCopy, "image/st1_bg/grand_r.img",
     "image/st1_bg/fai/grand.fai", 150, KMH, Pixel(63, 2)},
    {117, "OBJ_GROUND_D", F::Ground, "ground edge", C::PlainCopy, "image/st1_bg/grand_d.img",
     "image/st1_bg/fai/grand.fai", 150, KMH, Pixel(61, 63)},
    {120, "OBJ_GROUND", F::Ground, "ground inner", C::PlainCopy, "image/st1_bg/grand.img", "", 150,
     SP_MOVE, kNoKey},
    {128, "OBJ_GROUND_VALLEY_DR", F::Ground, "ground inner corner", C::PlainCopy,
     "image/st1_bg/grand_tani_dr.img", "", 150, SP_MOVE, kNoKey},
    {130, "OBJ_GROUND_LR", F::Ground, "ground strip", C::PlainCopy, "image/st1_bg/grand_lr.img",
     "image/st1_bg/fai/grand.fai", 150, KMH, Pixel(0, 61)},
    {131, "OBJ_BIG_GHOST_PATH", F::Enemy, "enemy", C::Ghost, "", "", 145, KAMH, kClassKey},
    {136, "OBJ_BIG_SHIELD_GHOST_HOMING", F::Enemy, "enemy", C::Ghost, "", "", 145, KAMH, kClassKey},
    {137, "OBJ_FLOWER_BEE", F::Enemy, "enemy", C::FlowerBee, "", "", 120, KAMH, kClassKey},
    {138, "OBJ_PUMPKIN", F::Enemy, "enemy", C::Pumpkin, "", "", 150, KAMH, kClassKey},
    {139, "OBJ_FALL_BLOCK", F::FallBlock, "fall block", C::PlainCopy, "image/st1_bg/fall_block.img",
     "image/st1_bg/fai/fall_block.fai", 150, KMH, kDefault},
    {140, "OBJ_CROW", F::Enemy, "enemy", C::Crow, "", "", kZByClass, 0, kClassKey},
    {141, "OBJ_FISH", F::Enemy, "enemy", C::Fish, "", "", kZByClass, 0, kClassKey},
    {142, "OBJ_SWITCH_BLOCK_RED", F::ColorSwitch, "colour block", C::ColorSwitch, "", "", kZByClass,
     0, kClassKey},
    {147, "OBJ_SWITCH_BLUE", F::ColorSwitch, "colour switch", C::ColorSwitch, "", "", kZByClass, 0,
     kClassKey},
    {148, "OBJ_SIDEONLY_RIGHT", F::SideOnlyGate, "one-way gate", C::SideOnlyGate, "", "", kZByClass,
     0, kClassKey},
    {151, "OBJ_SIDEONLY_DOWN", F::SideOnlyGate, "one-way gate", C::SideOnlyGate, "", "", kZByClass,
     0, kClassKey},
};

// Looks up each sample code and compares the row field by field. Only the first part of a type is
// read here; second parts, templates and record fields have tests of their own further down.
TEST(ObjectTypes, SampleRowsAsTheTableGivesThem) {
    for (const Expect& e : kSample) {
        // Adds the code to each failure message in this pass, because the expectations below would
        // otherwise not tell which sample row they belong to.
        SCOPED_TRACE(e.code);
        const ObjectTypeRow* r = object_type::Find(e.code);
        // Must be an ASSERT, since the next lines read through the pointer. It leaves the whole
        // test, so the sample rows after a missing one are not checked in that run, while a failed
        // EXPECT lets the loop go on.
        ASSERT_NE(r, nullptr);
        // Checks that the row found carries the code asked for. Neighbouring rows can be much
        // alike, so a row in the wrong place might otherwise show only as a puzzling difference in
        // a path or key.
        EXPECT_EQ(r->code, e.code);
        EXPECT_EQ(r->constant, e.constant);
        EXPECT_EQ(r->family, e.family);
        EXPECT_EQ(r->piece, e.piece);
        EXPECT_EQ(r->creates, e.creates);
        EXPECT_EQ(r->first.image, e.image);
        EXPECT_EQ(r->first.animation, e.animation);
        EXPECT_EQ(r->first.z_order, e.z);
        EXPECT_EQ(r->first.flags, e.flags);
        EXPECT_EQ(r->first.key, e.key);
    }
}

// Pins constants spread over the whole range to plain numbers. The tests use numbers and constants
// side by side, 48 and OBJ_ROTATING_WHEEL for example, so a shift in the numbering has to show up
// here first.
TEST(ObjectTypes, ConstantsNameTheirCodes) {
    EXPECT_EQ(OBJ_STONE_BLOCK, 0);
    EXPECT_EQ(OBJ_SOIL_BLOCK, 20);
    EXPECT_EQ(OBJ_INVISIBLE_BLOCK, 43);
    EXPECT_EQ(OBJ_ROTATING_WHEEL, 48);
    EXPECT_EQ(OBJ_REFLECTOR, 81);
    EXPECT_EQ(OBJ_DIRECTION_RIGHT, 98);
    EXPECT_EQ(OBJ_GROUND_BLOCK, 111);
    EXPECT_EQ(OBJ_BIG_GHOST_PATH, 131);
    EXPECT_EQ(OBJ_SWITCH_BLOCK_RED, 142);
    EXPECT_EQ(OBJ_SIDEONLY_DOWN, 151);
    // The end mark lies outside the table, whose codes start at 0, so it can't be mistaken for the
    // stone block.
    EXPECT_EQ(OBJ_END, -1);
    // Holds views and not copies of the names, so the text they point to must outlive the loop.
    // The names are collected to find duplicates.
    std::set<std::string_view> names;
    for (const ObjectTypeRow& r : object_type::Table()) {
        EXPECT_EQ(r.constant.substr(0, 4), "OBJ_") << r.code;
        names.insert(r.constant);
    }
    // A set keeps equal names once. If two rows shared a name, the 152 rows would leave 151
    // entries and the sizes would differ.
    EXPECT_EQ(names.size(), size_t(kObjectTypeCount));
}

// The walk pairs of the enemies that the game scene loads itself lie in the
// enemies' own folders.
TEST(ObjectTypes, EnemyWalkAnimationsComeFromTheirOwnFolders) {
    // Pairs a code with its two walk files. The right one is expected in the animation field and
    // the left one in animation2.
    struct Walks {
        int32_t code;
        const char* right;
        const char* left;
    };
    for (const Walks& w :
         {Walks{51, "image\\zonbi1\\fai\\walk_right.fai", "image\\zonbi1\\fai\\walk_left.fai"},
          Walks{53, "image\\red_zonbi1\\fai\\walk_right.fai",
                "image\\red_zonbi1\\fai\\walk_left.fai"},
          Walks{56, "image\\gaikotsu1\\fai\\walk_right01.fai",
                "image\\gaikotsu1\\fai\\walk_left01.fai"}}) {
        const ObjectTypeRow* r = object_type::Find(w.code);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->first.animation, w.right);
        EXPECT_EQ(r->first.animation2, w.left);
    }
    // The opposite direction: a row other than these three must leave animation2 empty. A new
    // enemy with a second walk file has to be added both to the list above and to this condition.
    for (const ObjectTypeRow& r : object_type::Table()) {
        if (r.code != 51 && r.code != 53 && r.code != 56) {
            EXPECT_EQ(r.first.animation2, "") << r.code;
        }
    }
}

// Every code belongs to the family the table names.
TEST(ObjectTypes, FamiliesCoverEveryCode) {
    struct Members {
        F family;
        std::vector<int32_t> codes;
    };
    // Both ends are included, so range(0, 19) gives 20 codes and range(142, 147) gives six. If a
    // is greater than b the list is empty.
    auto range = [](int32_t a, int32_t b) {
        std::vector<int32_t> v;
        for (int32_t c = a; c <= b; ++c) v.push_back(c);
        return v;
    };
    // Families are not all unbroken runs. Small hills have 84 to 87 and 90 to 93, because 88 and
    // 89 are the moving cloud and the moving spiked log. The one-up, 52, sits among the enemies
    // but is a pickup.
    std::vector<Members> members = {
        {F::Stone, range(0, 19)},
        {F::Soil, {20}},
        {F::Grass, range(21, 25)},
        {F::Log, range(26, 29)},
        {F::VerticalLog, range(30, 34)},
        {F::Hill, range(35, 42)},
        {F::InvisibleBlock, {43}},
        {F::MovingLog, {44}},
        {F::Pickup, {45, 46, 47, 52}},
        {F::RotatingWheel, {48}},
        {F::SmallTorii, {49}},
        {F::BigTorii, {50}},
        {F::Enemy, {51, 53, 54, 55, 56, 131, 132, 133, 134, 135, 136, 137, 138, 140, 141}},
        {F::Thorns, range(57, 60)},
        {F::Rope, range(61, 63)},
        {F::MoveLoad, {64, 65}},
        {F::Decoration, range(66, 68)},
        {F::Cloud, range(69, 72)},
        {F::BigLog, range(73, 76)},
        {F::BigVerticalLog, range(77, 80)},
        {F::Reflector, {81}},
        {F::Ice, {82}},
        {F::HardSoil, {83}},
        {F::SmallHill, {84, 85, 86, 87, 90, 91, 92, 93}},
        {F::MovingCloud, {88}},
        {F::MovingSpikeLog, {89}},
        {F::ArrowSign, range(94, 97)},
        {F::DirectionPanel, range(98, 101)},
        {F::Spikes, range(102, 105)},
        {F::LogBlock, {106}},
        {F::GrassDecoration, range(107, 110)},
        {F::Ground, range(111, 130)},
        {F::FallBlock, {139}},
        {F::ColorSwitch, range(142, 147)},
        {F::SideOnlyGate, range(148, 151)},
    };
    // Gathers the codes of all lists to show that the families split the table without overlap or
    // gap.
    std::set<int32_t> seen;
    for (const Members& m : members)
        for (int32_t c : m.codes) {
            // insert reports false in second when the code is already there, so a code listed
            // under two families fails here, by its number.
            EXPECT_TRUE(seen.insert(c).second) << c;
            // The pointer is read without a check, so the lists may hold only codes that Find
            // knows, 0 to 151.
            EXPECT_EQ(object_type::Find(c)->family, m.family) << c;
        }
    // With duplicates caught above and each code found in the table, a full count means that none
    // was left out. A new type therefore needs an entry in these lists as well as a row.
    EXPECT_EQ(seen.size(), size_t(kObjectTypeCount));
}

// Checks which class each type creates, from both sides: the listed codes must name their class,
// and the codes in no list must be plain copies.
TEST(ObjectTypes, ClassesNamedByTheTable) {
    struct Made {
        C creates;
        std::vector<int32_t> codes;
    };
    // Several codes can share one class and differ by what the row or the code itself says. Ghost
    // serves eight codes and ColorSwitch six, whose kind and colour are worked out from the code
    // in later tests.
    const std::vector<Made> made = {
        {C::SoilBlock, {20}},
        {C::MovingLog, {44}},
        {C::Item, {45, 46, 47, 52}},
        {C::RotatingWheel, {48}},
        {C::ToriiGate, {49}},
        {C::Zombie, {51, 53}},
        {C::Ghost, {54, 55, 131, 132, 133, 134, 135, 136}},
        {C::Skeleton, {56}},
        {C::Reflector, {81}},
        {C::IceBlock, {82}},
        {C::HardSoilBlock, {83}},
        {C::DirectionPanel, {98, 99, 100, 101}},
        {C::FlowerBee, {137}},
        {C::Pumpkin, {138}},
        {C::Crow, {140}},
        {C::Fish, {141}},
        {C::ColorSwitch, {142, 143, 144, 145, 146, 147}},
        {C::SideOnlyGate, {148, 149, 150, 151}},
    };
    // Ends up with 40 codes, which leaves 112 of the 152 rows for the plain copy check below.
    std::set<int32_t> classed;
    for (const Made& m : made)
        for (int32_t c : m.codes) {
            classed.insert(c);
            EXPECT_EQ(object_type::Find(c)->creates, m.creates) << c;
        }
    // Everything else, the big torii among them, is a plain copy.
    for (const ObjectTypeRow& r : object_type::Table()) {
        // A type that gets a class of its own must be added to the list above, or it is taken for
        // a plain copy here and fails.
        if (!classed.count(r.code)) {
            EXPECT_EQ(r.creates, C::PlainCopy) << r.code;
        }
    }
    // The items carry their pickup attribute.
    EXPECT_EQ(object_type::Find(45)->first.classArg, 1008);
    EXPECT_EQ(object_type::Find(46)->first.classArg, 1009);
    EXPECT_EQ(object_type::Find(47)->first.classArg, 1010);
    // The values don't follow the codes: 45 to 47 have 1008 to 1010, but 52 has 1012 and not 1011
    // or 1015. The attribute has to be read from the row, not computed.
    EXPECT_EQ(object_type::Find(52)->first.classArg, 1012);
}

// The last column, and the actor and stays marks, over every code.
TEST(ObjectTypes, FurtherRecordFieldsAndMarks) {
    // Three moving pieces, 44, 88 and 89, and the four path ghosts. The GhostKinds test expects
    // the same ghosts by another rule, odd kinds, so a change to one of them touches both tests.
    const std::set<int32_t> moveFile = {44, 54, 88, 89, 131, 133, 135};
    const std::set<int32_t> retry = {49};
    const std::set<int32_t> facing = {51, 53, 137, 138, 140, 141};
    // The flower bee, the fish and all six colour types. This one set is compared with the
    // REC_PARAM1 bit and with the param1 use, so the two must agree in each row.
    const std::set<int32_t> param1 = {137, 141, 142, 143, 144, 145, 146, 147};
    const std::set<int32_t> param2 = {137};
    // Of the four pickups only 45 is in this set; 46, 47 and 52 are not, although they create the
    // same class.
    const std::set<int32_t> restore = {20, 45, 83};
    const std::set<int32_t> actor = {44, 50, 88, 89, 139};
    // The big torii is also in the actor set, so its first part carries both marks. The
    // TwoPartTypes test expects both on its second part too.
    const std::set<int32_t> stays = {50};
    for (const ObjectTypeRow& r : object_type::Table()) {
        SCOPED_TRACE(r.code);
        // Each side is a bool, so a bit too many fails just like a missing one. For code 44 both
        // are true, for code 45 both are false. The lines below work the same way with their own
        // sets.
        EXPECT_EQ((r.recordFields & REC_MOVE_FILE) != 0, moveFile.count(r.code) == 1);
        EXPECT_EQ((r.recordFields & REC_RETRY_POINT) != 0, retry.count(r.code) == 1);
        EXPECT_EQ((r.recordFields & REC_FACING) != 0, facing.count(r.code) == 1);
        EXPECT_EQ((r.recordFields & REC_PARAM1) != 0, param1.count(r.code) == 1);
        EXPECT_EQ((r.recordFields & REC_PARAM2) != 0, param2.count(r.code) == 1);
        EXPECT_EQ(r.restoreList, restore.count(r.code) == 1);
        EXPECT_EQ(r.first.actor, actor.count(r.code) == 1);
        EXPECT_EQ(r.first.stays, stays.count(r.code) == 1);
        EXPECT_EQ(r.param1 != ParamUse::None, param1.count(r.code) == 1);
        EXPECT_EQ(r.param2 != ParamUse::None, param2.count(r.code) == 1);
    }
    // The same record field means something else in each class: bee speed for 137, frames between
    // jumps for 141 and switch time for 145. The loop above only asks that a use is named, so
    // these lines check which one.
    EXPECT_EQ(object_type::Find(137)->param1, ParamUse::BeeSpeedTimes10);
    EXPECT_EQ(object_type::Find(137)->param2, ParamUse::ShotInterval);
    EXPECT_EQ(object_type::Find(141)->param1, ParamUse::FramesBetweenJumps);
    EXPECT_EQ(object_type::Find(145)->param1, ParamUse::SwitchTime);
}

// Covers the wheel and both torii, the only types with a second part, and where that part is
// placed relative to the first.
TEST(ObjectTypes, TwoPartTypes) {
    for (const ObjectTypeRow& r : object_type::Table())
        EXPECT_EQ(r.twoPart, r.code == 48 || r.code == 49 || r.code == 50) << r.code;

    // Find's result is dereferenced at once, which relies on the three codes being in the table.
    // The sample test checks their first parts.
    const ObjectTypeRow& wheel = *object_type::Find(OBJ_ROTATING_WHEEL);
    EXPECT_EQ(wheel.first.classArg, 0);  // orientation 0, start angle pi
    EXPECT_EQ(wheel.second.image, "");
    EXPECT_EQ(wheel.second.animation, "");
    EXPECT_EQ(wheel.second.z_order, 180);
    // KM where the first part has KMH: the second part has no SP_HITRECT. The same holds for the
    // second parts of both torii below.
    EXPECT_EQ(wheel.second.flags, KM);
    // Both parts are made by the same row, so the argument tells them apart: 0 for the first and 1
    // for the second.
    EXPECT_EQ(wheel.second.classArg, 1);
    EXPECT_EQ(wheel.secondPlace.cellDx, 4);
    EXPECT_EQ(wheel.secondPlace.cellDy, 6);
    EXPECT_EQ(wheel.secondPlace.offsetX, -8);
    EXPECT_EQ(kWheelRadiusX, 24);
    EXPECT_EQ(kWheelRadiusY, 48);

    const ObjectTypeRow& torii = *object_type::Find(OBJ_SMALL_TORII);
    EXPECT_EQ(torii.second.image, "image\\system\\s_torii2.img");
    EXPECT_EQ(torii.second.animation, "");
    // Differs from the 110 of the first part. In all three types the second part has the higher z
    // order: 180 against 115, 158 against 110 and 135 against 120.
    EXPECT_EQ(torii.second.z_order, 158);
    EXPECT_EQ(torii.second.flags, KM);
    // Here the small torii differs from the big one, whose second part is expected to be an actor
    // below.
    EXPECT_FALSE(torii.second.actor);
    EXPECT_EQ(torii.secondPlace.cellDx, 4);
    EXPECT_EQ(torii.secondPlace.cellDy, 0);
    EXPECT_EQ(torii.secondPlace.offsetX, -1);

    const ObjectTypeRow& big = *object_type::Find(OBJ_BIG_TORII);
    EXPECT_EQ(big.second.image, "image\\system\\b_torii2.img");
    EXPECT_EQ(big.second.z_order, 135);
    EXPECT_EQ(big.second.flags, KM);
    EXPECT_TRUE(big.second.actor);
    EXPECT_TRUE(big.second.stays);
    EXPECT_EQ(big.secondPlace.cellDx, 8);
    EXPECT_EQ(big.secondPlace.offsetX, -2);

    // The query must agree with the twoPart field for a code in the table, and must answer false,
    // without needing a row, for the end mark -1.
    EXPECT_TRUE(object_type::IsTwoPart(49));
    EXPECT_FALSE(object_type::IsTwoPart(47));
    EXPECT_FALSE(object_type::IsTwoPart(-1));
}

// Lists the seven types with a second animation and how each gets its template, then makes sure
// that no other row has the mark.
TEST(ObjectTypes, SecondAnimationTypes) {
    struct Second {
        int32_t code;
        bool onCopy;
        TemplateFrom from;
        int32_t templateCode;
    };
    // Two patterns. Grass 24 and 25 copy the template of 21 and so have one of their own, and
    // animationOnCopy is false. The ropes 61 to 63 and the pieces 64 and 65 use one template per
    // group, and the mark is true for the owner as well as for those that share.
    const std::vector<Second> seconds = {
        {24, false, TemplateFrom::CopyOf, 21},    {25, false, TemplateFrom::CopyOf, 21},
        {61, true, TemplateFrom::Own, 61},        {62, true, TemplateFrom::SharedWith, 61},
        {63, true, TemplateFrom::SharedWith, 61}, {64, true, TemplateFrom::Own, 64},
        {65, true, TemplateFrom::SharedWith, 64},
    };
    std::set<int32_t> codes;
    for (const Second& s : seconds) {
        SCOPED_TRACE(s.code);
        codes.insert(s.code);
        const ObjectTypeRow& r = *object_type::Find(s.code);
        EXPECT_TRUE(r.secondAnimation);
        EXPECT_EQ(r.animationOnCopy, s.onCopy);
        EXPECT_EQ(r.templateFrom, s.from);
        EXPECT_EQ(r.templateCode, s.templateCode);
        // Asks the query as well as the row field, so the two can't drift apart for these types.
        EXPECT_TRUE(object_type::HasSecondAnimation(s.code));
    }
    // animationOnCopy is only expected together with secondAnimation, so the remaining 145 rows
    // must have neither.
    for (const ObjectTypeRow& r : object_type::Table())
        if (!codes.count(r.code)) {
            EXPECT_FALSE(r.secondAnimation) << r.code;
            EXPECT_FALSE(r.animationOnCopy) << r.code;
        }
}

// Separates the code a template comes from, templateCode, from the code whose template object is
// used in the end, the result of TemplateCodeOf.
TEST(ObjectTypes, SharedAndCopiedTemplates) {
    struct From {
        int32_t code;
        TemplateFrom from;
        int32_t templateCode;
        int32_t templateObject;  // whose template object the factory uses
    };
    // Each homing ghost copies the path ghost just before it, as 132 does from 131. Sharing goes
    // back to the first code of the group instead: 145 uses 142, although it is a switch and 142 a
    // block.
    for (const From& f :
         {From{0, TemplateFrom::Own, 0, 0}, From{24, TemplateFrom::CopyOf, 21, 24},
          From{55, TemplateFrom::CopyOf, 54, 55}, From{132, TemplateFrom::CopyOf, 131, 132},
          From{134, TemplateFrom::CopyOf, 133, 134}, From{136, TemplateFrom::CopyOf, 135, 136},
          From{62, TemplateFrom::SharedWith, 61, 61}, From{65, TemplateFrom::SharedWith, 64, 64},
          From{101, TemplateFrom::SharedWith, 98, 98},
          From{145, TemplateFrom::SharedWith, 142, 142},
          From{151, TemplateFrom::SharedWith, 148, 148}}) {
        SCOPED_TRACE(f.code);
        const ObjectTypeRow& r = *object_type::Find(f.code);
        EXPECT_EQ(r.templateFrom, f.from);
        EXPECT_EQ(r.templateCode, f.templateCode);
        // Own and CopyOf give the code itself, SharedWith gives the other code. So 24 copies from
        // 21 but answers 24, while 62 answers 61. Returning templateCode in every case would be
        // wrong for 24.
        EXPECT_EQ(object_type::TemplateCodeOf(f.code), f.templateObject);
    }
    EXPECT_EQ(object_type::TemplateCodeOf(152), -1);
    EXPECT_EQ(object_type::TemplateCodeOf(-1), -1);
}

// A record outside 0 to 151 creates nothing; -1 is the end record.
TEST(ObjectTypes, RangeChecks) {
    // The values just outside both ends, 152 and -1, catch a limit that is off by one. INT_MIN and
    // INT_MAX catch a query that calculates before it checks: INT_MIN - 142 overflows, which is
    // undefined for a signed number.
    for (int32_t code : {-1, -2, 152, 153, 1000, INT_MIN, INT_MAX}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(object_type::Find(code), nullptr);
        EXPECT_FALSE(object_type::CreatesObject(code));
        // -1 has to mean no answer, because 0 is a real colour, that of code 142, and a real
        // direction, right.
        EXPECT_EQ(object_type::ColorOf(code), -1);
        EXPECT_EQ(object_type::DirectionOf(code), -1);
        EXPECT_EQ(object_type::GhostKindOf(code), -1);
        EXPECT_EQ(object_type::HomingTypeOf(code), -1);
        EXPECT_FALSE(object_type::HasSecondAnimation(code));
        EXPECT_FALSE(object_type::IsInnerCorner(code));
        EXPECT_FALSE(object_type::HasEditorPicture(code));
    }
    // Two codes at each end of the range, so that a check written with the wrong comparison loses
    // 0 or 151 here.
    for (int32_t code : {0, 1, 150, 151}) {
        EXPECT_TRUE(object_type::CreatesObject(code));
        ASSERT_NE(object_type::Find(code), nullptr);
        EXPECT_EQ(object_type::Find(code)->code, code);
    }
    EXPECT_TRUE(object_type::IsEndRecord(-1));
    EXPECT_FALSE(object_type::IsEndRecord(0));
    // -2 creates nothing but is no end mark either. Only -1 ends the records, so a caller can't
    // treat each code without an object as the end.
    EXPECT_FALSE(object_type::IsEndRecord(-2));
    EXPECT_EQ(object_type::Table().size(), 152u);
}

TEST(ObjectTypes, ColoursAndDirectionsInCodeOrder) {
    // Colour = code - 142; 142 and 145 are the same class, colours 0 and 3.
    for (int32_t c = 142; c <= 147; ++c) EXPECT_EQ(object_type::ColorOf(c), c - 142);
    EXPECT_EQ(object_type::Find(142)->creates, object_type::Find(145)->creates);
    // The first switch after the three blocks: 145 - 142 is 3. Blocks and switches therefore have
    // separate colour numbers, 0 to 2 and 3 to 5.
    EXPECT_EQ(object_type::ColorOf(145), 3);
    // The codes on either side of the colour group, the fish and the first gate. Without a range
    // check the subtraction would give -1 and 6, so 148 is the one that really tests the upper
    // limit.
    EXPECT_EQ(object_type::ColorOf(141), -1);
    EXPECT_EQ(object_type::ColorOf(148), -1);
    // Directions 0 right, 1 left, 2 up, 3 down, for panels and gates.
    for (int32_t d = 0; d < 4; ++d) {
        // The direction is the distance from the first code of the group. For d = 2 the codes are
        // 100 and 150, and both must give 2, up.
        EXPECT_EQ(object_type::DirectionOf(98 + d), d);
        EXPECT_EQ(object_type::DirectionOf(148 + d), d);
    }
    EXPECT_EQ(object_type::Find(148)->creates, object_type::Find(151)->creates);
    // 97 is the down arrow sign. It shows a direction in its name, but only panels and gates have
    // one for this query.
    EXPECT_EQ(object_type::DirectionOf(97), -1);
    EXPECT_EQ(object_type::DirectionOf(102), -1);
    EXPECT_EQ(object_type::DirectionOf(147), -1);
}

TEST(ObjectTypes, GhostKinds) {
    // The kinds run from 1 to 8 without a gap though the codes do not: 54 and 55 are code - 53,
    // while 131 to 136 are code - 128. One formula for both groups would fail.
    const std::vector<std::pair<int32_t, int32_t>> kinds = {{54, 1},  {55, 2},  {131, 3}, {132, 4},
                                                            {133, 5}, {134, 6}, {135, 7}, {136, 8}};
    for (auto [code, kind] : kinds) {
        EXPECT_EQ(object_type::GhostKindOf(code), kind);
        // Odd kinds follow a path, even ones home in. Kind 5, code 133, must give true and kind 6,
        // code 134, false.
        EXPECT_EQ(object_type::GhostFollowsPath(kind), kind % 2 == 1);
        // The path types take a movement file, the homing ones do not.
        EXPECT_EQ((object_type::Find(code)->recordFields & REC_MOVE_FILE) != 0, kind % 2 == 1);
    }
    // In each pair the homing type is the code after the path type. The question only has an
    // answer for a path ghost, so a homing ghost such as 55 and a skeleton give -1.
    EXPECT_EQ(object_type::HomingTypeOf(54), 55);
    EXPECT_EQ(object_type::HomingTypeOf(131), 132);
    EXPECT_EQ(object_type::HomingTypeOf(133), 134);
    EXPECT_EQ(object_type::HomingTypeOf(135), 136);
    EXPECT_EQ(object_type::HomingTypeOf(55), -1);
    EXPECT_EQ(object_type::HomingTypeOf(56), -1);
    EXPECT_EQ(object_type::GhostKindOf(56), -1);
    EXPECT_FALSE(object_type::GhostFollowsPath(0));
    // 9 is odd, so a bare test for odd numbers would say true. The kind must also lie within 1 to
    // 8.
    EXPECT_FALSE(object_type::GhostFollowsPath(9));
}

TEST(ObjectTypes, EditorRules) {
    for (int32_t c : {14, 15, 16, 17, 125, 126, 127, 128}) {
        EXPECT_TRUE(object_type::IsInnerCorner(c)) << c;
        // Being an inner corner doesn't change what is created: these types are plain copies like
        // their neighbours.
        EXPECT_EQ(object_type::Find(c)->creates, C::PlainCopy);
    }
    // The codes next to both groups of four. 13 and 18 border 14 to 17, and 124 and 129 border 125
    // to 128.
    for (int32_t c : {13, 18, 124, 129}) EXPECT_FALSE(object_type::IsInnerCorner(c)) << c;
    // 24 and 25 name the same image as 21, kusa01.img, and differ from it in the animation. Only
    // 21 is expected to have an editor picture.
    EXPECT_FALSE(object_type::HasEditorPicture(24));
    EXPECT_FALSE(object_type::HasEditorPicture(25));
    EXPECT_TRUE(object_type::HasEditorPicture(21));
    EXPECT_TRUE(object_type::HasEditorPicture(0));
    EXPECT_TRUE(object_type::HasEditorPicture(151));
}

TEST(ObjectTypes, ClassTemplateValues) {
    // Comparing a double for equality works here because 2.0 can be held exactly. A value such as
    // 0.1 would need the same literal and type on both sides.
    EXPECT_EQ(kFlowerBeeTemplateSpeed, 2.0);
    EXPECT_EQ(kFlowerBeeTemplateInterval, 60);
    EXPECT_EQ(kFishTemplateInterval, 1);
    EXPECT_EQ(kFishTemplateTopY, 240);
}

}  // namespace

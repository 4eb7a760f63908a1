// The object type table.
#include "world/objects/object_types.h"

#include <array>

#include "engine/sprite/sprite.h"

namespace {

using F = ObjectFamily;
using C = ObjectClass;

// The flag letters of the table.
constexpr uint32_t K = SP_COLORKEY, A = SP_ANIMATE, M = SP_MOVE, P = SP_PATH, H = SP_HITRECT;
// The name of each combination spells its flags. M is in all of them, and the table's simplest
// templates use M alone. K does more than set a bit: the short form of T reads it to decide
// whether the template gets a colour key at all.
constexpr uint32_t KMH = K | M | H, KAMH = K | A | M | H, KM = K | M, MH = M | H, KAM = K | A | M,
                   KMPH = K | M | P | H;

// Names the colour by a corner number. The table passes 2, 3 and 4, for pictures where the default
// key is not wanted, and the third value is unused and stays 0. The qualified ColorKeyRule::Corner
// is the rule kind, not a call back into this function.
constexpr ColorKeyRule Corner(int32_t n) {
    return {ColorKeyRule::Corner, n, 0};
}
// Names the colour by a position in the picture, counted from 0: Pixel(12, 0) for a top edge and
// Pixel(0, 13) for a left edge. The position belongs to one picture, so when an image is redrawn
// or resized its row has to be checked too.
constexpr ColorKeyRule Pixel(int32_t x, int32_t y) {
    return {ColorKeyRule::Pixel, x, y};
}

// A template loaded from an image and an animation; with K and no key named
// the key is the default one.
constexpr ObjectTemplate T(std::string_view image, std::string_view animation, int32_t z,
                           uint32_t flags, ColorKeyRule key) {
    // Only the five values given here are set. The second animation, class argument and actor
    // marks keep the defaults of ObjectTemplate until Arg, Walk or Actor is wrapped around the
    // result.
    ObjectTemplate t;
    t.image = image;
    // An empty name means no animation. In the table every template made by T with the H flag
    // names an animation, and the ones with an empty name have only M or KM, so change the two
    // together when a piece gains or loses H.
    t.animation = animation;
    t.z_order = z;
    t.flags = flags;
    // The key is stored as given, with no look at the flags, so a row that names a key by hand
    // should also carry K.
    t.key = key;
    return t;
}
constexpr ObjectTemplate T(std::string_view image, std::string_view animation, int32_t z,
                           uint32_t flags) {
    // Example: the single stone block has KMH, which contains K, and gets the Default rule. The
    // inner stone has M alone and gets an empty rule. Rows that need another colour call the
    // longer form with Corner or Pixel.
    return T(image, animation, z, flags,
             (flags & K) ? ColorKeyRule{ColorKeyRule::Default} : ColorKeyRule{});
}

// A template that its class's `LoadTemplate` makes, with the values the
// table gives (none: the class fixes them).
constexpr ObjectTemplate ByClass(int32_t z = kZByClass, uint32_t flags = 0, int32_t arg = 0) {
    // Image and animation are left at their defaults because the class supplies them. A row gives
    // as much as it has to: ByClass() leaves everything to the class, while ByClass(145, KAMH, 1)
    // fixes the depth and the flags and passes 1 as the argument.
    ObjectTemplate t;
    t.z_order = z;
    t.flags = flags;
    // This rule kind is set whatever the flags say, so a row with KMH does not fall back to the
    // Default key as it would through T.
    t.key = {ColorKeyRule::ByClass};
    t.classArg = arg;
    return t;
}
// The template comes in by value, is changed and handed back, so these helpers nest around T in
// one expression. The number only has meaning to the class that the row creates, and the pickups
// use it to share one class with different values.
constexpr ObjectTemplate Arg(ObjectTemplate t, int32_t arg) {
    t.classArg = arg;
    return t;
}
// The template's own animation is the walk to the right and this one is the walk to the left. The
// zombie and skeleton rows are built this way, so keep the order when adding another walker.
constexpr ObjectTemplate Walk(ObjectTemplate t, std::string_view left) {
    t.animation2 = left;
    return t;
}
// The second mark is passed only through here, so a template cannot be given it without also being
// an actor. On a two-part object each part is wrapped separately: the big torii passes true for
// both.
constexpr ObjectTemplate Actor(ObjectTemplate t, bool stays = false) {
    t.actor = true;
    t.stays = stays;
    return t;
}

// One row, with chained additions.
struct R {
    // The row is built up in place. The chained calls change it and return the same object, so
    // they can follow in any order, and a row that needs none of them is complete after the
    // constructor.
    ObjectTypeRow r;
    // Takes what each row must state. Everything else keeps the default of ObjectTypeRow, so an
    // ordinary piece needs no chained call.
    constexpr R(int32_t code, std::string_view constant, F family, std::string_view piece,
                C creates, ObjectTemplate first) {
        r.code = code;
        r.constant = constant;
        r.family = family;
        r.piece = piece;
        r.creates = creates;
        // A row starts by pointing at itself as its template source. TemplatesResolve demands this
        // of rows that own their template, and From replaces it for the others.
        r.templateCode = code;
        r.first = first;
    }
    // Deliberately implicit: it lets the table list builders where the array wants rows. The row
    // is returned by value, so it is copied out before the temporary builder, to which the chained
    // calls return references, goes away.
    constexpr operator ObjectTypeRow() const { return r; }
    // Bits are added, not replaced, so several calls on one row accumulate. The other chained
    // calls overwrite what was set before.
    constexpr R& Fields(uint32_t f) {
        r.recordFields |= f;
        return *this;
    }
    // A separate mark for each row, not a property of the family: among the pickups only
    // OBJ_N_COIN has it, and both kinds of breakable soil do.
    constexpr R& Restores() {
        r.restoreList = true;
        return *this;
    }
    // Says what the two parameters mean, but does not mark them as present in the record. A row
    // must also pass REC_PARAM1 or REC_PARAM2 to Fields, as the flower bee does with both and the
    // fish with the first alone.
    constexpr R& Params(ParamUse p1, ParamUse p2 = ParamUse::None) {
        r.param1 = p1;
        r.param2 = p2;
        return *this;
    }
    // SharedWith and CopyOf both name another row, but differ in which code the template goes by.
    // TemplateCodeOf(OBJ_ROPE_L) gives OBJ_ROPE, while the copied OBJ_GRASS_ANIM2 keeps its own
    // code. The row named must own its template and create the same class, or the build stops at
    // TemplatesResolve.
    constexpr R& From(TemplateFrom from, int32_t code) {
        r.templateFrom = from;
        r.templateCode = code;
        return *this;
    }
    // The argument does not switch the feature on or off: calling this at all sets
    // secondAnimation, and onCopy is kept beside it. The grass variants pass false, the rope and
    // move_load rows true. OBJ_ROPE has it as well, although it owns its template, so it does not
    // imply sharing.
    constexpr R& SecondAnimation(bool onCopy) {
        r.secondAnimation = true;
        r.animationOnCopy = onCopy;
        return *this;
    }
    // The mark, the template and the placement are set together, so a row that IsTwoPart reports
    // always has its second part filled in.
    constexpr R& Second(ObjectTemplate second, SecondPartPlacement place) {
        r.twoPart = true;
        r.second = second;
        r.secondPlace = place;
        return *this;
    }
};

// The pieces are joined by the compiler as adjacent literals, so the argument must be a string
// literal and not a variable. ST1("rope01") becomes "image/st1_bg/rope01.img".
#define ST1(name) "image/st1_bg/" name ".img"
// Several pictures often use one animation file: the stone edges all name FAI("isi01"), which
// becomes "image/st1_bg/fai/isi01.fai". A change to such a file reaches all of those rows.
#define FAI(name) "image/st1_bg/fai/" name ".fai"

// Pictures used by more than one row get a name, so that the rows cannot drift apart. The three
// rope rows use this one and differ in their animation.
constexpr std::string_view kRope = ST1("rope01");
constexpr std::string_view kMoveLoad = ST1("move_load");
// Used by OBJ_GRASS and its two animation variants. The variants without a left or right end have
// pictures of their own.
constexpr std::string_view kGrass = ST1("kusa01");

// The position of a row is its code, and lookups index by it directly. A new type therefore goes
// at the index equal to its code, with kObjectTypeCount raised to match. Rows cannot be sorted or
// grouped by family: small hill tops are at 84 to 87 and their bodies at 90 to 93. The whole table
// is built at compile time, so the checks below can read it and nothing has to be initialised
// before use.
constexpr std::array<ObjectTypeRow, kObjectTypeCount> kRows = {
    R(0, "OBJ_STONE_BLOCK", F::Stone, "stone, single block", C::PlainCopy,
      T(ST1("isi_block"), FAI("isi01"), 140, KMH)),
    R(1, "OBJ_STONE_UL", F::Stone, "stone edge", C::PlainCopy,
      T(ST1("isi_ul01"), FAI("isi01"), 140, KMH)),
    R(2, "OBJ_STONE_U", F::Stone, "stone edge", C::PlainCopy,
      T(ST1("isi_u01"), FAI("isi01"), 140, KMH, Pixel(12, 0))),
    R(3, "OBJ_STONE_UR", F::Stone, "stone edge", C::PlainCopy,
      T(ST1("isi_ur01"), FAI("isi01"), 140, KMH, Corner(2))),
    R(4, "OBJ_STONE_R", F::Stone, "stone edge", C::PlainCopy,
      T(ST1("isi_r01"), FAI("isi01"), 140, KMH, Pixel(31, 13))),
    R(5, "OBJ_STONE_DR", F::Stone, "stone edge", C::PlainCopy,
      T(ST1("isi_dr01"), FAI("isi01"), 140, KMH, Corner(3))),
    R(6, "OBJ_STONE_D", F::Stone, "stone edge", C::PlainCopy,
      T(ST1("isi_d01"), FAI("isi01"), 140, KMH, Pixel(13, 31))),
    R(7, "OBJ_STONE_DL", F::Stone, "stone edge", C::PlainCopy,
      T(ST1("isi_dl01"), FAI("isi01"), 140, KMH, Corner(4))),
    R(8, "OBJ_STONE_L", F::Stone, "stone edge", C::PlainCopy,
      T(ST1("isi_l01"), FAI("isi01"), 140, KMH, Pixel(0, 13))),
    R(9, "OBJ_STONE", F::Stone, "stone inner", C::PlainCopy, T(ST1("isi_01"), "", 140, M)),
    R(10, "OBJ_STONE_U2", F::Stone, "stone end", C::PlainCopy,
      T(ST1("isi_u02"), FAI("isi01"), 140, KMH)),
    R(11, "OBJ_STONE_D2", F::Stone, "stone end", C::PlainCopy,
      T(ST1("isi_d02"), FAI("isi01"), 140, KMH, Corner(3))),
    R(12, "OBJ_STONE_R2", F::Stone, "stone end", C::PlainCopy,
      T(ST1("isi_r02"), FAI("isi01"), 140, KMH, Corner(2))),
    R(13, "OBJ_STONE_L2", F::Stone, "stone end", C::PlainCopy,
      T(ST1("isi_l02"), FAI("isi01"), 140, KMH)),
    R(14, "OBJ_STONE_VALLEY_UL", F::Stone, "stone inner corner", C::PlainCopy,
      T(ST1("isitani_ul01"), "", 141, M)),
    R(15, "OBJ_STONE_VALLEY_UR", F::Stone, "stone inner corner", C::PlainCopy,
      T(ST1("isitani_ur01"), "", 141, M)),
    R(16, "OBJ_STONE_VALLEY_DL", F::Stone, "stone inner corner", C::PlainCopy,
      T(ST1("isitani_dl01"), "", 141, M)),
    R(17, "OBJ_STONE_VALLEY_DR", F::Stone, "stone inner corner", C::PlainCopy,
      T(ST1("isitani_dr01"), "", 141, M)),
    R(18, "OBJ_STONE_UD", F::Stone, "stone strip", C::PlainCopy,
      T(ST1("isi_ud01"), FAI("isi01"), 140, KMH, Pixel(14, 0))),
    R(19, "OBJ_STONE_LR", F::Stone, "stone strip", C::PlainCopy,
      T(ST1("isi_lr01"), FAI("isi01"), 140, KMH, Pixel(0, 15))),
    R(20, "OBJ_SOIL_BLOCK", F::Soil, "breakable soil", C::SoilBlock, ByClass(150, KMH)).Restores(),
    R(21, "OBJ_GRASS", F::Grass, "grass top", C::PlainCopy, T(kGrass, FAI("kusa01"), 180, KMH)),
    R(22, "OBJ_GRASS_NORIGHT", F::Grass, "grass top", C::PlainCopy,
      T(ST1("kusa01noright"), FAI("kusa01noright"), 180, KMH)),
    R(23, "OBJ_GRASS_NOLEFT", F::Grass, "grass top", C::PlainCopy,
      T(ST1("kusa01noleft"), FAI("kusa01noleft"), 180, KMH)),
    R(24, "OBJ_GRASS_ANIM2", F::Grass, "grass top", C::PlainCopy,
      T(kGrass, FAI("kusa02"), 180, KMH))
        .From(TemplateFrom::CopyOf, OBJ_GRASS)
        .SecondAnimation(false),
    R(25, "OBJ_GRASS_ANIM3", F::Grass, "grass top", C::PlainCopy,
      T(kGrass, FAI("kusa03"), 180, KMH))
        .From(TemplateFrom::CopyOf, OBJ_GRASS)
        .SecondAnimation(false),
    R(26, "OBJ_LOG_LR", F::Log, "log", C::PlainCopy,
      T(ST1("maruta01lr"), FAI("maruta01"), 110, KMH)),
    R(27, "OBJ_LOG_L", F::Log, "log", C::PlainCopy, T(ST1("maruta01l"), FAI("maruta01"), 110, KMH)),
    R(28, "OBJ_LOG_R", F::Log, "log", C::PlainCopy,
      T(ST1("maruta01r"), FAI("maruta01"), 110, KMH, Corner(2))),
    R(29, "OBJ_LOG_C", F::Log, "log", C::PlainCopy, T(ST1("maruta01c"), FAI("maruta01"), 110, MH)),
    R(30, "OBJ_VLOG", F::VerticalLog, "vertical log", C::PlainCopy,
      T(ST1("vmaruta01"), FAI("vmaruta01u"), 110, KMH)),
    R(31, "OBJ_VLOG_U", F::VerticalLog, "vertical log", C::PlainCopy,
      T(ST1("vmaruta01u"), FAI("vmaruta01u"), 110, KMH)),
    R(32, "OBJ_VLOG_D", F::VerticalLog, "vertical log", C::PlainCopy,
      T(ST1("vmaruta01d"), FAI("vmaruta01"), 110, KMH, Corner(3))),
    R(33, "OBJ_VLOG_C", F::VerticalLog, "vertical log", C::PlainCopy,
      T(ST1("vmaruta01c"), FAI("vmaruta01"), 110, MH)),
    R(34, "OBJ_VLOG_NE", F::VerticalLog, "vertical log", C::PlainCopy,
      T(ST1("vmaruta01ne"), FAI("vmaruta_ne01"), 110, KMH)),
    R(35, "OBJ_HILL_ULR", F::Hill, "hill", C::PlainCopy,
      T(ST1("oka_ulr01"), FAI("oka_u01"), 100, KMH)),
    R(36, "OBJ_HILL_UL", F::Hill, "hill", C::PlainCopy,
      T(ST1("oka_ul01"), FAI("oka_u01"), 101, KMH)),
    R(37, "OBJ_HILL_UR", F::Hill, "hill", C::PlainCopy,
      T(ST1("oka_ur01"), FAI("oka_u01"), 101, KMH, Corner(2))),
    R(38, "OBJ_HILL_U", F::Hill, "hill", C::PlainCopy, T(ST1("oka_u01"), FAI("oka_u01"), 101, KMH)),
    R(39, "OBJ_HILL_LR", F::Hill, "hill body", C::PlainCopy, T(ST1("oka_lr01"), "", 100, KM)),
    R(40, "OBJ_HILL_L", F::Hill, "hill body", C::PlainCopy, T(ST1("oka_l01"), "", 100, KM)),
    R(41, "OBJ_HILL_R", F::Hill, "hill body", C::PlainCopy,
      T(ST1("oka_r01"), "", 100, KM, Corner(2))),
    R(42, "OBJ_HILL", F::Hill, "hill body", C::PlainCopy, T(ST1("oka01"), "", 100, M)),
    R(43, "OBJ_INVISIBLE_BLOCK", F::InvisibleBlock, "invisible block", C::PlainCopy,
      T("", "image\\system\\fai\\trans_block.fai", 0, MH)),
    R(44, "OBJ_MOVING_LOG", F::MovingLog, "moving log", C::MovingLog,
      Actor(T(ST1("move_maruta01"), FAI("move_maruta01"), 160, KMPH)))
        .Fields(REC_MOVE_FILE),
    R(45, "OBJ_N_COIN", F::Pickup, "pickup", C::Item,
      Arg(T("image\\system\\n_coin.img", "image\\system\\fai\\n_coin.fai", 130, KAMH), 1008))
        .Restores(),
    R(46, "OBJ_S_COIN", F::Pickup, "pickup", C::Item,
      Arg(T("image\\system\\s_coin.img", "image\\system\\fai\\s_coin.fai", 125, KAMH), 1009)),
    R(47, "OBJ_RIBBON", F::Pickup, "pickup", C::Item,
      Arg(T("image\\system\\ribon.img", "image\\system\\fai\\ribon.fai", 125, KAMH), 1010)),
    R(48, "OBJ_ROTATING_WHEEL", F::RotatingWheel, "rotating wheel", C::RotatingWheel,
      Arg(T("", "image\\system\\fai\\sky_circle.fai", 115, KMH), 0))
        .Second(Arg(T("", "", 180, KM), 1), {4, 6, -8}),
    R(49, "OBJ_SMALL_TORII", F::SmallTorii, "small torii (retry point)", C::ToriiGate,
      T("image\\system\\s_torii1.img", "image\\system\\fai\\s_torii.fai", 110, KMH))
        .Fields(REC_RETRY_POINT)
        .Second(T("image\\system\\s_torii2.img", "", 158, KM), {4, 0, -1}),
    R(50, "OBJ_BIG_TORII", F::BigTorii, "big torii", C::PlainCopy,
      Actor(T("image\\system\\b_torii1.img", "image\\system\\fai\\b_torii.fai", 120, KMH), true))
        .Second(Actor(T("image\\system\\b_torii2.img", "", 135, KM), true), {8, 0, -2}),
    R(51, "OBJ_ZOMBIE", F::Enemy, "enemy", C::Zombie,
      Walk(T("image\\zonbi1\\zonbi_walk01.img", "image\\zonbi1\\fai\\walk_right.fai", 120, KAMH),
           "image\\zonbi1\\fai\\walk_left.fai"))
        .Fields(REC_FACING),
    R(52, "OBJ_ONE_UP", F::Pickup, "pickup", C::Item,
      Arg(T("image\\system\\miko_icon.img", "image\\system\\fai\\life_up.fai", 125, KMH), 1012)),
    R(53, "OBJ_RED_ZOMBIE", F::Enemy, "enemy", C::Zombie,
      Walk(T("image\\red_zonbi1\\walk01.img", "image\\red_zonbi1\\fai\\walk_right.fai", 120, KAMH),
           "image\\red_zonbi1\\fai\\walk_left.fai"))
        .Fields(REC_FACING),
    R(54, "OBJ_GHOST_PATH", F::Enemy, "enemy", C::Ghost, ByClass(145, KAMH, 1))
        .Fields(REC_MOVE_FILE),
    R(55, "OBJ_GHOST_HOMING", F::Enemy, "enemy", C::Ghost, ByClass(145, KAMH, 2))
        .From(TemplateFrom::CopyOf, OBJ_GHOST_PATH),
    R(56, "OBJ_SKELETON", F::Enemy, "enemy", C::Skeleton,
      Walk(T("image\\gaikotsu1\\walk01.img", "image\\gaikotsu1\\fai\\walk_right01.fai", 120, KAMH),
           "image\\gaikotsu1\\fai\\walk_left01.fai")),
    R(57, "OBJ_THORN", F::Thorns, "thorns", C::PlainCopy,
      T(ST1("ibara01"), FAI("ibara01"), 135, KMH)),
    R(58, "OBJ_THORN_R", F::Thorns, "thorns", C::PlainCopy,
      T(ST1("ibara_r01"), FAI("ibara01"), 135, KMH)),
    R(59, "OBJ_THORN_L", F::Thorns, "thorns", C::PlainCopy,
      T(ST1("ibara_l01"), FAI("ibara01"), 135, KMH)),
    R(60, "OBJ_THORN_LR", F::Thorns, "thorns", C::PlainCopy,
      T(ST1("ibara_lr01"), FAI("ibara01"), 135, KMH)),
    R(61, "OBJ_ROPE", F::Rope, "rope", C::PlainCopy, T(kRope, FAI("rope"), 159, KMH))
        .SecondAnimation(true),
    R(62, "OBJ_ROPE_L", F::Rope, "rope", C::PlainCopy, T(kRope, FAI("rope_l"), 159, KMH))
        .From(TemplateFrom::SharedWith, OBJ_ROPE)
        .SecondAnimation(true),
    R(63, "OBJ_ROPE_R", F::Rope, "rope", C::PlainCopy, T(kRope, FAI("rope_r"), 159, KMH))
        .From(TemplateFrom::SharedWith, OBJ_ROPE)
        .SecondAnimation(true),
    R(64, "OBJ_MOVE_LOAD", F::MoveLoad, "move_load piece", C::PlainCopy,
      T(kMoveLoad, FAI("move_load"), 150, KAM))
        .SecondAnimation(true),
    R(65, "OBJ_MOVE_LOAD_STOP", F::MoveLoad, "move_load end piece", C::PlainCopy,
      T(kMoveLoad, FAI("move_load_stop"), 150, KAM))
        .From(TemplateFrom::SharedWith, OBJ_MOVE_LOAD)
        .SecondAnimation(true),
    R(66, "OBJ_FLOWER", F::Decoration, "decoration", C::PlainCopy,
      T(ST1("flower01"), FAI("flower01"), 140, KAM)),
    R(67, "OBJ_SMALL_BUSH", F::Decoration, "decoration", C::PlainCopy,
      T(ST1("s_sigemi01"), FAI("s_sigemi01"), 140, KAM)),
    R(68, "OBJ_BIG_BUSH", F::Decoration, "decoration", C::PlainCopy,
      T(ST1("b_sigemi01"), FAI("b_sigemi01"), 140, KAM)),
    R(69, "OBJ_CLOUD_LR", F::Cloud, "cloud", C::PlainCopy,
      T(ST1("kumo_lr01"), FAI("kumo01"), 170, KMH)),
    R(70, "OBJ_CLOUD_L", F::Cloud, "cloud", C::PlainCopy,
      T(ST1("kumo_l01"), FAI("kumo01"), 170, KMH)),
    R(71, "OBJ_CLOUD_R", F::Cloud, "cloud", C::PlainCopy,
      T(ST1("kumo_r01"), FAI("kumo01"), 170, KMH, Corner(2))),
    R(72, "OBJ_CLOUD_C", F::Cloud, "cloud", C::PlainCopy,
      T(ST1("kumo_c01"), FAI("kumo01"), 170, KMH, Corner(2))),
    R(73, "OBJ_BIG_LOG_LR", F::BigLog, "big log", C::PlainCopy,
      T(ST1("big_maruta01lr"), FAI("big_maruta01"), 110, KMH)),
    R(74, "OBJ_BIG_LOG_L", F::BigLog, "big log", C::PlainCopy,
      T(ST1("big_maruta01l"), FAI("big_maruta01"), 110, KMH)),
    R(75, "OBJ_BIG_LOG_R", F::BigLog, "big log", C::PlainCopy,
      T(ST1("big_maruta01r"), FAI("big_maruta01"), 110, KMH, Corner(2))),
    R(76, "OBJ_BIG_LOG_C", F::BigLog, "big log", C::PlainCopy,
      T(ST1("big_maruta01c"), FAI("big_maruta01"), 110, MH)),
    R(77, "OBJ_BIG_VLOG_LR", F::BigVerticalLog, "big vertical log", C::PlainCopy,
      T(ST1("big_vmaruta01lr"), FAI("big_vmaruta01u"), 110, KMH)),
    R(78, "OBJ_BIG_VLOG_U", F::BigVerticalLog, "big vertical log", C::PlainCopy,
      T(ST1("big_vmaruta01u"), FAI("big_vmaruta01u"), 110, KMH)),
    R(79, "OBJ_BIG_VLOG_D", F::BigVerticalLog, "big vertical log", C::PlainCopy,
      T(ST1("big_vmaruta01d"), FAI("big_vmaruta01"), 110, KMH, Corner(3))),
    R(80, "OBJ_BIG_VLOG_C", F::BigVerticalLog, "big vertical log", C::PlainCopy,
      T(ST1("big_vmaruta01c"), FAI("big_vmaruta01"), 110, MH)),
    R(81, "OBJ_REFLECTOR", F::Reflector, "reflector", C::Reflector,
      [] {
          // ByClass takes no image, so the one class-made row that names a picture sets it
          // afterwards, in a lambda called on the spot. Depth, flags and key rule stay as
          // ByClass() leaves them, which T would not do.
          ObjectTemplate t = ByClass();
          t.image = "image/st1_bg/milda_reflect01.img";
          return t;
      }()),
    R(82, "OBJ_ICE_BLOCK", F::Ice, "ice", C::IceBlock, ByClass(150, KMH)),
    R(83, "OBJ_HARD_SOIL_BLOCK", F::HardSoil, "breakable hard soil", C::HardSoilBlock,
      ByClass(150, MH))
        .Restores(),
    R(84, "OBJ_SMALL_HILL_ULR", F::SmallHill, "small hill top", C::PlainCopy,
      T(ST1("mini_oka_ulr01"), FAI("mini_oka_u01"), 140, KMH)),
    R(85, "OBJ_SMALL_HILL_UL", F::SmallHill, "small hill top", C::PlainCopy,
      T(ST1("mini_oka_ul01"), FAI("mini_oka_u01"), 140, KMH)),
    R(86, "OBJ_SMALL_HILL_UR", F::SmallHill, "small hill top", C::PlainCopy,
      T(ST1("mini_oka_ur01"), FAI("mini_oka_u01"), 140, KMH, Corner(2))),
    R(87, "OBJ_SMALL_HILL_UC", F::SmallHill, "small hill top", C::PlainCopy,
      T(ST1("mini_oka_uc01"), FAI("mini_oka_u01"), 140, MH)),
    R(88, "OBJ_MOVING_CLOUD", F::MovingCloud, "moving cloud", C::PlainCopy,
      Actor(T(ST1("move_kumo01"), FAI("move_kumo01"), 140, KMPH)))
        .Fields(REC_MOVE_FILE),
    R(89, "OBJ_MOVING_SPIKE_LOG", F::MovingSpikeLog, "moving spiked log", C::PlainCopy,
      Actor(T(ST1("move_toge_maruta01"), FAI("move_toge_maruta01"), 140, KMPH)))
        .Fields(REC_MOVE_FILE),
    R(90, "OBJ_SMALL_HILL_LR", F::SmallHill, "small hill body", C::PlainCopy,
      T(ST1("mini_oka_lr01"), "", 140, KM)),
    R(91, "OBJ_SMALL_HILL_L", F::SmallHill, "small hill body", C::PlainCopy,
      T(ST1("mini_oka_l01"), "", 140, KM)),
    R(92, "OBJ_SMALL_HILL_R", F::SmallHill, "small hill body", C::PlainCopy,
      T(ST1("mini_oka_r01"), "", 140, KM, Corner(2))),
    R(93, "OBJ_SMALL_HILL", F::SmallHill, "small hill body", C::PlainCopy,
      T(ST1("mini_oka01"), "", 140, M)),
    R(94, "OBJ_ARROW_RIGHT", F::ArrowSign, "arrow sign", C::PlainCopy,
      T(ST1("arrow_right"), "", 150, KM)),
    R(95, "OBJ_ARROW_LEFT", F::ArrowSign, "arrow sign", C::PlainCopy,
      T(ST1("arrow_left"), "", 150, KM)),
    R(96, "OBJ_ARROW_UP", F::ArrowSign, "arrow sign", C::PlainCopy,
      T(ST1("arrow_up"), "", 150, KM)),
    R(97, "OBJ_ARROW_DOWN", F::ArrowSign, "arrow sign", C::PlainCopy,
      T(ST1("arrow_down"), "", 150, KM)),
    R(98, "OBJ_DIRECTION_RIGHT", F::DirectionPanel, "direction panel", C::DirectionPanel,
      ByClass(kZByClass, 0, 0)),
    R(99, "OBJ_DIRECTION_LEFT", F::DirectionPanel, "direction panel", C::DirectionPanel,
      ByClass(kZByClass, 0, 1))
        .From(TemplateFrom::SharedWith, OBJ_DIRECTION_RIGHT),
    R(100, "OBJ_DIRECTION_UP", F::DirectionPanel, "direction panel", C::DirectionPanel,
      ByClass(kZByClass, 0, 2))
        .From(TemplateFrom::SharedWith, OBJ_DIRECTION_RIGHT),
    R(101, "OBJ_DIRECTION_DOWN", F::DirectionPanel, "direction panel", C::DirectionPanel,
      ByClass(kZByClass, 0, 3))
        .From(TemplateFrom::SharedWith, OBJ_DIRECTION_RIGHT),
    R(102, "OBJ_SPIKE_UP", F::Spikes, "spikes", C::PlainCopy,
      T(ST1("toge_up"), FAI("toge_up"), 135, KMH)),
    R(103, "OBJ_SPIKE_DOWN", F::Spikes, "spikes", C::PlainCopy,
      T(ST1("toge_down"), FAI("toge_down"), 135, KMH, Corner(3))),
    R(104, "OBJ_SPIKE_RIGHT", F::Spikes, "spikes", C::PlainCopy,
      T(ST1("toge_right"), FAI("toge_right"), 135, KMH, Corner(2))),
    R(105, "OBJ_SPIKE_LEFT", F::Spikes, "spikes", C::PlainCopy,
      T(ST1("toge_left"), FAI("toge_left"), 135, KMH)),
    R(106, "OBJ_LOG_BLOCK", F::LogBlock, "log block", C::PlainCopy,
      T(ST1("maruta_block"), FAI("maruta_block"), 150, KMH)),
    R(107, "OBJ_GRASS2", F::GrassDecoration, "grass decoration", C::PlainCopy,
      T(ST1("kusa02"), "", 180, KM)),
    R(108, "OBJ_GRASS2_R", F::GrassDecoration, "grass decoration", C::PlainCopy,
      T(ST1("kusa02r"), "", 180, KM)),
    R(109, "OBJ_GRASS2_L", F::GrassDecoration, "grass decoration", C::PlainCopy,
      T(ST1("kusa02l"), "", 180, KM)),
    R(110, "OBJ_GRASS2_C", F::GrassDecoration, "grass decoration", C::PlainCopy,
      T(ST1("kusa02c"), "", 180, KM)),
    R(111, "OBJ_GROUND_BLOCK", F::Ground, "ground, single block", C::PlainCopy,
      T(ST1("grand_block"), FAI("grand"), 150, KMH)),
    R(112, "OBJ_GROUND_UL", F::Ground, "ground edge", C::PlainCopy,
      T(ST1("grand_ul"), FAI("grand"), 150, KMH)),
    R(113, "OBJ_GROUND_U", F::Ground, "ground edge", C::PlainCopy,
      T(ST1("grand_u"), FAI("grand"), 150, KMH, Pixel(2, 0))),
    R(114, "OBJ_GROUND_UR", F::Ground, "ground edge", C::PlainCopy,
      T(ST1("grand_ur"), FAI("grand"), 150, KMH, Corner(2))),
    R(115, "OBJ_GROUND_R", F::Ground, "ground edge", C::PlainCopy,
      T(ST1("grand_r"), FAI("grand"), 150, KMH, Pixel(63, 2))),
    R(116, "OBJ_GROUND_DR", F::Ground, "ground edge", C::PlainCopy,
      T(ST1("grand_dr"), FAI("grand"), 150, KMH, Corner(3))),
    R(117, "OBJ_GROUND_D", F::Ground, "ground edge", C::PlainCopy,
      T(ST1("grand_d"), FAI("grand"), 150, KMH, Pixel(61, 63))),
    R(118, "OBJ_GROUND_DL", F::Ground, "ground edge", C::PlainCopy,
      T(ST1("grand_dl"), FAI("grand"), 150, KMH, Corner(4))),
    R(119, "OBJ_GROUND_L", F::Ground, "ground edge", C::PlainCopy,
      T(ST1("grand_l"), FAI("grand"), 150, KMH, Pixel(0, 60))),
    R(120, "OBJ_GROUND", F::Ground, "ground inner", C::PlainCopy, T(ST1("grand"), "", 150, M)),
    R(121, "OBJ_GROUND_U2", F::Ground, "ground end", C::PlainCopy,
      T(ST1("grand_u2"), FAI("grand"), 150, KMH)),
    R(122, "OBJ_GROUND_D2", F::Ground, "ground end", C::PlainCopy,
      T(ST1("grand_d2"), FAI("grand"), 150, KMH, Corner(3))),
    R(123, "OBJ_GROUND_R2", F::Ground, "ground end", C::PlainCopy,
      T(ST1("grand_r2"), FAI("grand"), 150, KMH, Corner(2))),
    R(124, "OBJ_GROUND_L2", F::Ground, "ground end", C::PlainCopy,
      T(ST1("grand_l2"), FAI("grand"), 150, KMH)),
    R(125, "OBJ_GROUND_VALLEY_UL", F::Ground, "ground inner corner", C::PlainCopy,
      T(ST1("grand_tani_ul"), "", 150, M)),
    R(126, "OBJ_GROUND_VALLEY_UR", F::Ground, "ground inner corner", C::PlainCopy,
      T(ST1("grand_tani_ur"), "", 150, M)),
    R(127, "OBJ_GROUND_VALLEY_DL", F::Ground, "ground inner corner", C::PlainCopy,
      T(ST1("grand_tani_dl"), "", 150, M)),
    R(128, "OBJ_GROUND_VALLEY_DR", F::Ground, "ground inner corner", C::PlainCopy,
      T(ST1("grand_tani_dr"), "", 150, M)),
    R(129, "OBJ_GROUND_UD", F::Ground, "ground strip", C::PlainCopy,
      T(ST1("grand_ud"), FAI("grand"), 150, KMH, Pixel(2, 0))),
    R(130, "OBJ_GROUND_LR", F::Ground, "ground strip", C::PlainCopy,
      T(ST1("grand_lr"), FAI("grand"), 150, KMH, Pixel(0, 61))),
    R(131, "OBJ_BIG_GHOST_PATH", F::Enemy, "enemy", C::Ghost, ByClass(145, KAMH, 3))
        .Fields(REC_MOVE_FILE),
    R(132, "OBJ_BIG_GHOST_HOMING", F::Enemy, "enemy", C::Ghost, ByClass(145, KAMH, 4))
        .From(TemplateFrom::CopyOf, OBJ_BIG_GHOST_PATH),
    R(133, "OBJ_SHIELD_GHOST_PATH", F::Enemy, "enemy", C::Ghost, ByClass(145, KAMH, 5))
        .Fields(REC_MOVE_FILE),
    R(134, "OBJ_SHIELD_GHOST_HOMING", F::Enemy, "enemy", C::Ghost, ByClass(145, KAMH, 6))
        .From(TemplateFrom::CopyOf, OBJ_SHIELD_GHOST_PATH),
    R(135, "OBJ_BIG_SHIELD_GHOST_PATH", F::Enemy, "enemy", C::Ghost, ByClass(145, KAMH, 7))
        .Fields(REC_MOVE_FILE),
    R(136, "OBJ_BIG_SHIELD_GHOST_HOMING", F::Enemy, "enemy", C::Ghost, ByClass(145, KAMH, 8))
        .From(TemplateFrom::CopyOf, OBJ_BIG_SHIELD_GHOST_PATH),
    R(137, "OBJ_FLOWER_BEE", F::Enemy, "enemy", C::FlowerBee, ByClass(120, KAMH))
        .Fields(REC_FACING | REC_PARAM1 | REC_PARAM2)
        .Params(ParamUse::BeeSpeedTimes10, ParamUse::ShotInterval),
    R(138, "OBJ_PUMPKIN", F::Enemy, "enemy", C::Pumpkin, ByClass(150, KAMH)).Fields(REC_FACING),
    R(139, "OBJ_FALL_BLOCK", F::FallBlock, "fall block", C::PlainCopy,
      Actor(T(ST1("fall_block"), FAI("fall_block"), 150, KMH))),
    R(140, "OBJ_CROW", F::Enemy, "enemy", C::Crow, ByClass()).Fields(REC_FACING),
    R(141, "OBJ_FISH", F::Enemy, "enemy", C::Fish, ByClass())
        .Fields(REC_FACING | REC_PARAM1)
        .Params(ParamUse::FramesBetweenJumps),
    R(142, "OBJ_SWITCH_BLOCK_RED", F::ColorSwitch, "colour block", C::ColorSwitch,
      ByClass(kZByClass, 0, 0))
        .Fields(REC_PARAM1)
        .Params(ParamUse::SwitchTime),
    R(143, "OBJ_SWITCH_BLOCK_GREEN", F::ColorSwitch, "colour block", C::ColorSwitch,
      ByClass(kZByClass, 0, 1))
        .From(TemplateFrom::SharedWith, OBJ_SWITCH_BLOCK_RED)
        .Fields(REC_PARAM1)
        .Params(ParamUse::SwitchTime),
    R(144, "OBJ_SWITCH_BLOCK_BLUE", F::ColorSwitch, "colour block", C::ColorSwitch,
      ByClass(kZByClass, 0, 2))
        .From(TemplateFrom::SharedWith, OBJ_SWITCH_BLOCK_RED)
        .Fields(REC_PARAM1)
        .Params(ParamUse::SwitchTime),
    R(145, "OBJ_SWITCH_RED", F::ColorSwitch, "colour switch", C::ColorSwitch,
      ByClass(kZByClass, 0, 3))
        .From(TemplateFrom::SharedWith, OBJ_SWITCH_BLOCK_RED)
        .Fields(REC_PARAM1)
        .Params(ParamUse::SwitchTime),
    R(146, "OBJ_SWITCH_GREEN", F::ColorSwitch, "colour switch", C::ColorSwitch,
      ByClass(kZByClass, 0, 4))
        .From(TemplateFrom::SharedWith, OBJ_SWITCH_BLOCK_RED)
        .Fields(REC_PARAM1)
        .Params(ParamUse::SwitchTime),
    R(147, "OBJ_SWITCH_BLUE", F::ColorSwitch, "colour switch", C::ColorSwitch,
      ByClass(kZByClass, 0, 5))
        .From(TemplateFrom::SharedWith, OBJ_SWITCH_BLOCK_RED)
        .Fields(REC_PARAM1)
        .Params(ParamUse::SwitchTime),
    R(148, "OBJ_SIDEONLY_RIGHT", F::SideOnlyGate, "one-way gate", C::SideOnlyGate,
      ByClass(kZByClass, 0, 0)),
    R(149, "OBJ_SIDEONLY_LEFT", F::SideOnlyGate, "one-way gate", C::SideOnlyGate,
      ByClass(kZByClass, 0, 1))
        .From(TemplateFrom::SharedWith, OBJ_SIDEONLY_RIGHT),
    R(150, "OBJ_SIDEONLY_UP", F::SideOnlyGate, "one-way gate", C::SideOnlyGate,
      ByClass(kZByClass, 0, 2))
        .From(TemplateFrom::SharedWith, OBJ_SIDEONLY_RIGHT),
    R(151, "OBJ_SIDEONLY_DOWN", F::SideOnlyGate, "one-way gate", C::SideOnlyGate,
      ByClass(kZByClass, 0, 3))
        .From(TemplateFrom::SharedWith, OBJ_SIDEONLY_RIGHT),
};

#undef ST1
#undef FAI

// The table's own rules, checked where it is written.
constexpr bool RowsInOrder() {
    // Find relies on this: it takes kRows[code] without comparing the code. With two rows swapped,
    // both types would silently get each other's picture and class.
    for (int32_t i = 0; i < kObjectTypeCount; ++i)
        if (kRows[size_t(i)].code != i) return false;
    return true;
}
// A row in the wrong place stops the build here, so no check is needed when the program runs.
static_assert(RowsInOrder());

// A shared or copied template is an own template of the same class.
constexpr bool TemplatesResolve() {
    for (const ObjectTypeRow& r : kRows) {
        // No range test is needed. This runs during compilation, where an index outside the array
        // is an error and not a stray read.
        const ObjectTypeRow& t = kRows[size_t(r.templateCode)];
        // An own template must point at its own row. Any other must point at a row that owns its
        // template and creates the same class. OBJ_GHOST_HOMING passes: it names OBJ_GHOST_PATH,
        // which owns its template, and both create a Ghost. Chains are refused because
        // TemplateCodeOf follows a single step.
        if (r.templateFrom == TemplateFrom::Own
                ? r.templateCode != r.code
                : t.templateFrom != TemplateFrom::Own || t.creates != r.creates)
            return false;
    }
    return true;
}
// This also catches a row that calls From with the wrong code, as long as the class there differs
// or that row borrows its own template.
static_assert(TemplatesResolve());

// Colours and directions follow the code order.
constexpr bool ClassArgsFollowCodes() {
    // The class arguments are written by hand in the rows, while the codes come from the
    // constants. Comparing the two catches a row inserted or renumbered on one side only. Classes
    // not named here may use any argument.
    for (const ObjectTypeRow& r : kRows) {
        const int32_t arg = r.first.classArg;
        // The count runs on from the blocks into the switches: red, green and blue blocks are 0 to
        // 2, and the switches are 3 to 5. OBJ_SWITCH_GREEN is 146 - 142 = 4.
        if (r.creates == C::ColorSwitch && arg != r.code - OBJ_SWITCH_BLOCK_RED) return false;
        // Right, left, up and down are 0 to 3, so OBJ_DIRECTION_DOWN is 101 - 98 = 3. The gates
        // below use the same order, which lets DirectionOf answer for both.
        if (r.creates == C::DirectionPanel && arg != r.code - OBJ_DIRECTION_RIGHT) return false;
        if (r.creates == C::SideOnlyGate && arg != r.code - OBJ_SIDEONLY_RIGHT) return false;
        // The homing ghost is the path ghost + 1, made from its template.
        if (r.creates == C::Ghost && arg % 2 == 0 &&
            (r.templateCode != r.code - 1 || kRows[size_t(r.code - 1)].first.classArg != arg - 1))
            return false;
    }
    return true;
}
// For ghosts, an even argument must come directly after the odd one it belongs to.
// OBJ_BIG_GHOST_HOMING has argument 4 and takes its template from code 131, whose argument is 3.
// HomingTypeOf depends on this, so a new path ghost needs its homing row right behind it.
static_assert(ClassArgsFollowCodes());

}  // namespace

namespace object_type {

// Gives a read-only view of the static table, not a copy, so it stays valid for the whole run. The
// length is part of the type, and the index of an entry is its code.
std::span<const ObjectTypeRow, kObjectTypeCount> Table() {
    return kRows;
}

// The lookup that the functions below go through. Code 0 is a real type, so callers must test the
// pointer and not the code.
const ObjectTypeRow* Find(int32_t code) {
    // CreatesObject is asked before the index is taken and is the only guard on it, so it must
    // refuse negative codes and those from kObjectTypeCount up.
    return CreatesObject(code) ? &kRows[size_t(code)] : nullptr;
}

// Tells under which code the template of a type is to be found. OBJ_DIRECTION_UP, 100, gives 98
// because it shares the template of OBJ_DIRECTION_RIGHT.
int32_t TemplateCodeOf(int32_t code) {
    const ObjectTypeRow* r = Find(code);
    if (!r) return -1;
    // A copied template counts as the type's own: OBJ_GRASS_ANIM2 gives 24 and not 21, although
    // its row names OBJ_GRASS. One step is enough, since a shared row never points at another
    // sharing row.
    return r->templateFrom == TemplateFrom::SharedWith ? r->templateCode : r->code;
}

// True for the rotating wheel and the two torii. A code without a row gives false, so the caller
// need not test it first.
bool IsTwoPart(int32_t code) {
    const ObjectTypeRow* r = Find(code);
    return r && r->twoPart;
}

// True for the two grass variants, the ropes and the move_load pieces. The left walk of the
// zombies and skeletons is kept in the template instead and does not count here.
bool HasSecondAnimation(int32_t code) {
    const ObjectTypeRow* r = Find(code);
    return r && r->secondAnimation;
}

namespace {
// The shared body of the three lookups below. The argument is meaningful only within its class, so
// the class is checked before the number is given out: a pickup's 1008 must not come back as a
// colour or a direction.
int32_t ArgOfClass(int32_t code, ObjectClass a, ObjectClass b) {
    const ObjectTypeRow* r = Find(code);
    // The answer for a wrong class or an unknown code is -1, because 0 is a valid argument: red
    // block, right. Callers must compare with -1 or test for a negative value, not for zero.
    return r && (r->creates == a || r->creates == b) ? r->first.classArg : -1;
}
}  // namespace

// The class is passed twice because the helper takes two. The result is 0 to 5 and tells block
// from switch as well: the red block gives 0 and the red switch 3, so equal colours do not mean
// equal results.
int32_t ColorOf(int32_t code) {
    return ArgOfClass(code, C::ColorSwitch, C::ColorSwitch);
}
// Panels and gates give the same numbers, so OBJ_DIRECTION_DOWN and OBJ_SIDEONLY_DOWN both return
// 3. The arrow signs are plain copies and give -1, even though they point somewhere too.
int32_t DirectionOf(int32_t code) {
    return ArgOfClass(code, C::DirectionPanel, C::SideOnlyGate);
}
// Runs from 1 to 8 in the table. Odd kinds are the path ghosts and even kinds the homing ones that
// follow them.
int32_t GhostKindOf(int32_t code) {
    return ArgOfClass(code, C::Ghost, C::Ghost);
}

// Turns a path ghost into its homing partner, for example OBJ_GHOST_PATH, 54, into 55. Adding 1 is
// enough because ClassArgsFollowCodes ties each homing row to the row before it.
int32_t HomingTypeOf(int32_t pathType) {
    // For a code that is no ghost, GhostKindOf gives -1 and that is what GhostFollowsPath is asked
    // about, so it must say no to -1 as well as to the homing kinds.
    return GhostFollowsPath(GhostKindOf(pathType)) ? pathType + 1 : -1;
}

// Works on the code ranges 14 to 17 and 125 to 128 and not on the table, so the four corners of
// each set must stay next to each other. A new set of corners has to be added here by hand.
// Unknown codes lie outside both ranges and give false.
bool IsInnerCorner(int32_t code) {
    return (code >= OBJ_STONE_VALLEY_UL && code <= OBJ_STONE_VALLEY_DR) ||
           (code >= OBJ_GROUND_VALLEY_UL && code <= OBJ_GROUND_VALLEY_DR);
}

// The two grass codes left out use the same picture as OBJ_GRASS and differ from it in their
// animation alone. Other rows that share a picture, such as the ropes, still give true, so this is
// a list of exceptions and not a rule about sharing.
bool HasEditorPicture(int32_t code) {
    return CreatesObject(code) && code != OBJ_GRASS_ANIM2 && code != OBJ_GRASS_ANIM3;
}

}  // namespace object_type

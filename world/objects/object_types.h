// The object type codes of a stage file and what each one makes: family,
// the game object, the template the game scene loads for it and the record
// fields it takes beyond the common ones.  Shared by the game (template
// loading, object factory) and the stage editor; needs neither.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// `ObjectType`: the first field of an object record.
enum ObjectType : int32_t {
    OBJ_END = -1,  // the end record
    OBJ_STONE_BLOCK = 0,
    OBJ_STONE_UL = 1,
    OBJ_STONE_U = 2,
    OBJ_STONE_UR = 3,
    OBJ_STONE_R = 4,
    OBJ_STONE_DR = 5,
    OBJ_STONE_D = 6,
    OBJ_STONE_DL = 7,
    OBJ_STONE_L = 8,
    OBJ_STONE = 9,
    OBJ_STONE_U2 = 10,
    OBJ_STONE_D2 = 11,
    OBJ_STONE_R2 = 12,
    OBJ_STONE_L2 = 13,
    OBJ_STONE_VALLEY_UL = 14,
    OBJ_STONE_VALLEY_UR = 15,
    OBJ_STONE_VALLEY_DL = 16,
    OBJ_STONE_VALLEY_DR = 17,
    OBJ_STONE_UD = 18,
    OBJ_STONE_LR = 19,
    OBJ_SOIL_BLOCK = 20,
    OBJ_GRASS = 21,
    OBJ_GRASS_NORIGHT = 22,
    OBJ_GRASS_NOLEFT = 23,
    OBJ_GRASS_ANIM2 = 24,
    OBJ_GRASS_ANIM3 = 25,
    OBJ_LOG_LR = 26,
    OBJ_LOG_L = 27,
    OBJ_LOG_R = 28,
    OBJ_LOG_C = 29,
    OBJ_VLOG = 30,
    OBJ_VLOG_U = 31,
    OBJ_VLOG_D = 32,
    OBJ_VLOG_C = 33,
    OBJ_VLOG_NE = 34,
    OBJ_HILL_ULR = 35,
    OBJ_HILL_UL = 36,
    OBJ_HILL_UR = 37,
    OBJ_HILL_U = 38,
    OBJ_HILL_LR = 39,
    OBJ_HILL_L = 40,
    OBJ_HILL_R = 41,
    OBJ_HILL = 42,
    OBJ_INVISIBLE_BLOCK = 43,
    OBJ_MOVING_LOG = 44,
    OBJ_N_COIN = 45,
    OBJ_S_COIN = 46,
    OBJ_RIBBON = 47,
    OBJ_ROTATING_WHEEL = 48,
    OBJ_SMALL_TORII = 49,
    OBJ_BIG_TORII = 50,
    OBJ_ZOMBIE = 51,
    OBJ_ONE_UP = 52,
    OBJ_RED_ZOMBIE = 53,
    OBJ_GHOST_PATH = 54,
    OBJ_GHOST_HOMING = 55,
    OBJ_SKELETON = 56,
    OBJ_THORN = 57,
    OBJ_THORN_R = 58,
    OBJ_THORN_L = 59,
    OBJ_THORN_LR = 60,
    OBJ_ROPE = 61,
    OBJ_ROPE_L = 62,
    OBJ_ROPE_R = 63,
    OBJ_MOVE_LOAD = 64,
    OBJ_MOVE_LOAD_STOP = 65,
    OBJ_FLOWER = 66,
    OBJ_SMALL_BUSH = 67,
    OBJ_BIG_BUSH = 68,
    OBJ_CLOUD_LR = 69,
    OBJ_CLOUD_L = 70,
    OBJ_CLOUD_R = 71,
    OBJ_CLOUD_C = 72,
    OBJ_BIG_LOG_LR = 73,
    OBJ_BIG_LOG_L = 74,
    OBJ_BIG_LOG_R = 75,
    OBJ_BIG_LOG_C = 76,
    OBJ_BIG_VLOG_LR = 77,
    OBJ_BIG_VLOG_U = 78,
    OBJ_BIG_VLOG_D = 79,
    OBJ_BIG_VLOG_C = 80,
    OBJ_REFLECTOR = 81,
    OBJ_ICE_BLOCK = 82,
    OBJ_HARD_SOIL_BLOCK = 83,
    OBJ_SMALL_HILL_ULR = 84,
    OBJ_SMALL_HILL_UL = 85,
    OBJ_SMALL_HILL_UR = 86,
    OBJ_SMALL_HILL_UC = 87,
    OBJ_MOVING_CLOUD = 88,
    OBJ_MOVING_SPIKE_LOG = 89,
    OBJ_SMALL_HILL_LR = 90,
    OBJ_SMALL_HILL_L = 91,
    OBJ_SMALL_HILL_R = 92,
    OBJ_SMALL_HILL = 93,
    OBJ_ARROW_RIGHT = 94,
    OBJ_ARROW_LEFT = 95,
    OBJ_ARROW_UP = 96,
    OBJ_ARROW_DOWN = 97,
    OBJ_DIRECTION_RIGHT = 98,
    OBJ_DIRECTION_LEFT = 99,
    OBJ_DIRECTION_UP = 100,
    OBJ_DIRECTION_DOWN = 101,
    OBJ_SPIKE_UP = 102,
    OBJ_SPIKE_DOWN = 103,
    OBJ_SPIKE_RIGHT = 104,
    OBJ_SPIKE_LEFT = 105,
    OBJ_LOG_BLOCK = 106,
    OBJ_GRASS2 = 107,
    OBJ_GRASS2_R = 108,
    OBJ_GRASS2_L = 109,
    OBJ_GRASS2_C = 110,
    OBJ_GROUND_BLOCK = 111,
    OBJ_GROUND_UL = 112,
    OBJ_GROUND_U = 113,
    OBJ_GROUND_UR = 114,
    OBJ_GROUND_R = 115,
    OBJ_GROUND_DR = 116,
    OBJ_GROUND_D = 117,
    OBJ_GROUND_DL = 118,
    OBJ_GROUND_L = 119,
    OBJ_GROUND = 120,
    OBJ_GROUND_U2 = 121,
    OBJ_GROUND_D2 = 122,
    OBJ_GROUND_R2 = 123,
    OBJ_GROUND_L2 = 124,
    OBJ_GROUND_VALLEY_UL = 125,
    OBJ_GROUND_VALLEY_UR = 126,
    OBJ_GROUND_VALLEY_DL = 127,
    OBJ_GROUND_VALLEY_DR = 128,
    OBJ_GROUND_UD = 129,
    OBJ_GROUND_LR = 130,
    OBJ_BIG_GHOST_PATH = 131,
    OBJ_BIG_GHOST_HOMING = 132,
    OBJ_SHIELD_GHOST_PATH = 133,
    OBJ_SHIELD_GHOST_HOMING = 134,
    OBJ_BIG_SHIELD_GHOST_PATH = 135,
    OBJ_BIG_SHIELD_GHOST_HOMING = 136,
    OBJ_FLOWER_BEE = 137,
    OBJ_PUMPKIN = 138,
    OBJ_FALL_BLOCK = 139,
    OBJ_CROW = 140,
    OBJ_FISH = 141,
    OBJ_SWITCH_BLOCK_RED = 142,
    OBJ_SWITCH_BLOCK_GREEN = 143,
    OBJ_SWITCH_BLOCK_BLUE = 144,
    OBJ_SWITCH_RED = 145,
    OBJ_SWITCH_GREEN = 146,
    OBJ_SWITCH_BLUE = 147,
    OBJ_SIDEONLY_RIGHT = 148,
    OBJ_SIDEONLY_LEFT = 149,
    OBJ_SIDEONLY_UP = 150,
    OBJ_SIDEONLY_DOWN = 151,
};

inline constexpr int32_t kObjectTypeCount = 152;  // codes 0 to 151

// Families: the pieces of one family share their animations.
enum class ObjectFamily : uint8_t {
    Stone,
    Soil,
    Grass,
    Log,
    VerticalLog,
    Hill,
    InvisibleBlock,
    MovingLog,
    Pickup,
    RotatingWheel,
    SmallTorii,
    BigTorii,
    Enemy,
    Thorns,
    Rope,
    MoveLoad,
    Decoration,
    Cloud,
    BigLog,
    BigVerticalLog,
    Reflector,
    Ice,
    HardSoil,
    SmallHill,
    MovingCloud,
    MovingSpikeLog,
    ArrowSign,
    DirectionPanel,
    Spikes,
    LogBlock,
    GrassDecoration,
    Ground,
    FallBlock,
    ColorSwitch,  // the colour blocks and their switches
    SideOnlyGate,
};

// What the game makes for a record: a plain `Sprite` copied from the
// template, or an object of one of the stage classes.
enum class ObjectClass : uint8_t {
    PlainCopy,
    SoilBlock,
    HardSoilBlock,
    IceBlock,
    MovingLog,
    Item,
    RotatingWheel,
    ToriiGate,
    Reflector,
    DirectionPanel,
    ColorSwitch,
    SideOnlyGate,
    Zombie,
    Ghost,
    Skeleton,
    FlowerBee,
    Pumpkin,
    Crow,
    Fish,
};

// How a template's colour key is chosen.
struct ColorKeyRule {
    enum Kind : uint8_t {
        None,     // no SP_COLORKEY
        Default,  // the key `Sprite::Load` takes
        Corner,   // `Sprite::ChangeColorkey` (x: 1 top-left ... 4 bottom-left)
        Pixel,    // `Sprite::SetColorkeyAt` (x, y)
        ByClass,  // the class's `LoadTemplate` decides
    };
    Kind kind = None;
    int32_t x = 0;
    int32_t y = 0;
    friend constexpr bool operator==(const ColorKeyRule&, const ColorKeyRule&) = default;
};

// z_order of a template whose class fixes it.
inline constexpr int32_t kZByClass = -1;

// One template object.  Names are as the game passes them: an empty image is
// a template without a surface (or one the class loads itself), an empty
// animation one without an animation.
struct ObjectTemplate {
    std::string_view image;
    std::string_view animation;   // the one set on the template, or on each copy
    std::string_view animation2;  // an enemy's left walk; empty otherwise
    int32_t z_order = kZByClass;
    uint32_t flags = 0;  // SP_* bits; 0 when the class fixes them
    ColorKeyRule key;
    bool actor = false;  // the template's actor flag is set
    bool stays = false;  // its `killOffscreen` is cleared
    // The class's own value: ghost kind 1-8, colour 0-5, direction 0-3,
    // wheel orientation 0/1, item attribute; 0 for the others.
    int32_t classArg = 0;
};

// Where a type's template comes from.
enum class TemplateFrom : uint8_t {
    Own,         // loaded for this type
    CopyOf,      // made at entry from the template of `templateCode`
    SharedWith,  // the template of `templateCode` itself
};

// Record fields a type takes beyond the common ones.
enum : uint32_t {
    REC_MOVE_FILE = 0x01,    // the movement-file name after the record
    REC_RETRY_POINT = 0x02,  // retry x and y
    REC_FACING = 0x04,       // facing right
    REC_PARAM1 = 0x08,
    REC_PARAM2 = 0x10,
};

// What a record parameter means for a type.
enum class ParamUse : uint8_t {
    None,
    BeeSpeedTimes10,     // flower bee: bee speed x 10
    ShotInterval,        // flower bee: frames between shots
    FramesBetweenJumps,  // fish
    SwitchTime,          // colour blocks and switches
};

// Where the second part of a two-part type goes: its cell from the record's
// cell, and its x offset inside the cell.
struct SecondPartPlacement {
    int32_t cellDx = 0;
    int32_t cellDy = 0;
    int32_t offsetX = 0;
};

struct ObjectTypeRow {
    int32_t code = 0;
    std::string_view constant;  // "OBJ_..."
    ObjectFamily family = ObjectFamily::Stone;
    std::string_view piece;  // the piece within its family, as the table words it
    ObjectClass creates = ObjectClass::PlainCopy;
    TemplateFrom templateFrom = TemplateFrom::Own;
    int32_t templateCode = 0;  // the type whose template is used (itself when Own)
    ObjectTemplate first;
    // Two-part types make a second object from a second template.
    bool twoPart = false;
    ObjectTemplate second;
    SecondPartPlacement secondPlace;
    // Types that start from a second animation; with `animationOnCopy` the
    // factory sets it on every copy, otherwise it is the template's.
    bool secondAnimation = false;
    bool animationOnCopy = false;
    uint32_t recordFields = 0;  // REC_* bits
    bool restoreList = false;   // the factory puts the object into the restore list
    ParamUse param1 = ParamUse::None;
    ParamUse param2 = ParamUse::None;
};

// The template values the game scene passes to the class loaders.
inline constexpr double kFlowerBeeTemplateSpeed = 2.0;
inline constexpr int32_t kFlowerBeeTemplateInterval = 60;
inline constexpr int32_t kFishTemplateInterval = 1;
inline constexpr int32_t kFishTemplateTopY = 240;
inline constexpr int32_t kWheelRadiusX = 24;
inline constexpr int32_t kWheelRadiusY = 48;

namespace object_type {

// Every row, in code order (row i has code i).
std::span<const ObjectTypeRow, kObjectTypeCount> Table();

// The row of a code, or null for anything outside 0 to 151 (the end record
// included): such a record creates nothing.
const ObjectTypeRow* Find(int32_t code);

// 0 to 151, compared unsigned as the factory does.
constexpr bool CreatesObject(int32_t code) {
    return uint32_t(code) < uint32_t(kObjectTypeCount);
}
constexpr bool IsEndRecord(int32_t code) {
    return code == OBJ_END;
}

// The type whose template object a code's objects come from; -1 outside.
int32_t TemplateCodeOf(int32_t code);

bool IsTwoPart(int32_t code);
bool HasSecondAnimation(int32_t code);

// Colour of a `ColorSwitch` type (0-2 blocks red, green, blue; 3-5 the
// switches), direction of a `DirectionPanel` or `SideOnlyGate` type (0 right,
// 1 left, 2 up, 3 down), kind of a `Ghost` type (1-8); -1 for other codes.
int32_t ColorOf(int32_t code);
int32_t DirectionOf(int32_t code);
int32_t GhostKindOf(int32_t code);

// Odd ghost kinds follow their record's path, even ones home in on the player.
constexpr bool GhostFollowsPath(int32_t kind) {
    return kind >= 1 && kind <= 8 && kind % 2 == 1;
}
// The homing type of a path ghost type (its type + 1); -1 for other codes.
int32_t HomingTypeOf(int32_t pathType);

// Inner-corner pieces, which the editor adds on writing and drops on reading.
bool IsInnerCorner(int32_t code);
// Types 24 and 25 have no picture in the editor.
bool HasEditorPicture(int32_t code);

}  // namespace object_type

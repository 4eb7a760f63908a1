// The template object of every object type: loaded when the game scene
// enters, cloned by the object factory for each object of a stage, restored
// after the display lost its surfaces and released when the scene leaves.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/sprite/ani_init.h"
#include "engine/sprite/sprite.h"
#include "world/blocks/cover_block.h"
#include "world/blocks/terrain_block.h"
#include "world/devices/color_switch.h"
#include "world/devices/direction_panel.h"
#include "world/devices/moving_log.h"
#include "world/devices/reflector.h"
#include "world/devices/rotating_wheel.h"
#include "world/devices/side_only_gate.h"
#include "world/devices/torii_gate.h"
#include "world/enemies/crow.h"
#include "world/enemies/fish.h"
#include "world/enemies/flower_bee.h"
#include "world/enemies/ghost.h"
#include "world/enemies/pumpkin.h"
#include "world/enemies/skeleton.h"
#include "world/enemies/zombie.h"
#include "world/items/item.h"
#include "world/objects/object_types.h"

class ObjectTemplates {
public:
    ObjectTemplates() = default;
    ObjectTemplates(const ObjectTemplates&) = delete;
    ObjectTemplates& operator=(const ObjectTemplates&) = delete;

    // Loads every template.  0 when the invisible block or one of the four
    // pickups fails (the scene cannot play without them); any other
    // failed load leaves that template without its image and goes on.
    int Load();
    // Reloads every image loaded from a file; 0 at the first that fails.
    int Restore();
    void Release();

    // The template of a plain-copy type (shared ones resolved), or null for
    // the types of the classes below and codes outside 0 to 151.
    Sprite* Plain(int32_t type);
    const Sprite* Plain(int32_t type) const;
    // The animation that types with an animation of their own (61 to 65)
    // set on every copy; null for the others.
    AniInit* CopyAnimation(int32_t type);

    // The cover that hides an object, and the class templates.
    CoverBlock cover;
    SoilBlock soil;
    HardSoilBlock hardSoil;
    IceBlock ice;
    Sprite movingLog;
    Item nCoin, sCoin, ribbon, oneUp;
    std::array<RotatingWheel, 2> wheel;
    std::array<ToriiGate, 2> torii;
    std::array<Sprite, 2> bigTorii;
    Zombie zombie, redZombie;
    Skeleton skeleton;
    std::array<Ghost, 8> ghosts;  // by kind - 1
    FlowerBee flowerBee;
    Pumpkin pumpkin;
    Crow crow;
    Fish fish;
    Reflector reflector;
    DirectionPanel panel;
    ColorSwitch colorSwitch;
    SideOnlyGate gate;

    // The pickup template of a carried-item number (1 small coin, 2 medium
    // coin, 3 ribbon, 4 extra life), or null.
    Item* CarriedItem(int32_t item);

private:
    // A family's animation, loaded once by name and set on each piece.
    AniInit* Shared(std::string_view name, bool* failed);
    int LoadPlain(const ObjectTypeRow& row);
    int LoadWalker(Enemy& enemy, const ObjectTemplate& t);
    int LoadClasses();

    std::array<Sprite, kObjectTypeCount> plain_;
    std::map<std::string, std::unique_ptr<AniInit>, std::less<>> animations_;
};

// The object types (codes 0 to 151 of a stage's object records) that the data
// set's stages place, as the game's object factory reads them.
#pragma once

#include <cstdint>

namespace zkdata {

enum ObjectCode : int32_t {
    kSoil = 20,
    kNCoin = 45,
    kSCoin = 46,
    kRibbon = 47,
    kSmallTorii = 49,
    kBigTorii = 50,
    kZombie = 51,
    kOneUp = 52,
    kGhostHoming = 55,
    kSkeleton = 56,
    kRope = 61,
    kRopeLeft = 62,
    kRopeRight = 63,
    kFlower = 66,
    kSmallBush = 67,
    kBigBush = 68,
    kCloud = 69,
    kReflector = 81,
    kArrowRight = 94,
    kPanelRight = 98,
    kPanelLeft = 99,
    kPanelUp = 100,
    kPanelDown = 101,
    kPumpkin = 138,
    kCrow = 140,
    kSwitchBlockRed = 142,
    kSwitchRed = 145,
    kSideOnlyRight = 148,
};

}  // namespace zkdata

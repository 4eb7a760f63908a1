// The player's group: her animation pairs in the order of the game's table,
// and the pose of each frame.
#pragma once

#include "data/art/maiden.h"

namespace zkdata {

// Pair k holds animation 2k (facing right) and 2k + 1 (facing left).
enum MaidenPair : int {
    kStand,
    kHeadturn1,
    kHeadturn2,
    kHeadturn3,
    kHeadturn4,
    kWalk,
    kRun,
    kJump,
    kBrake,
    kSit,
    kDamage,
    kPutAttack,
    kPutAttackU,
    kPutAttackD,
    kSkyPutAttack,
    kSkyPutAttackD,
    kDead,
    kPiyo,
    kLookup,
    kReput,
    kHang,
    kHangup,
    kHangupClimb,
    kNothangJump,
    kHangMove,
    kComplete,
    kPisu,
    kHstand,
    kHheadturn1,
    kHheadturn2,
    kHheadturn3,
    kHheadturn4,
    kHwalk,
    kHjump,
    kHskycatch,
    kHskycatch2,
    kHcatch,
    kHfly,
    kHskythrowU,
    kHskythrowD,
    kHskythrowLR,
    kHdamage,
    kHthrowLR,
    kHput,
    kHbrake,
    kHsit,
    kHrun,
    kHlookup,
    kHfloat,
    kHpisu,
    kMaidenPairs,
};

// Frame n of `frames` of a pair, facing right.  The lying poses (kDead,
// kPiyo) are drawn by the group itself.
MaidenPose PoseOf(int pair, int n, int frames);

}  // namespace zkdata

// Small pieces the enemy classes share.
#pragma once

#include <cstdint>

#include "engine/sprite/ani_init.h"
#include "engine/sprite/sprite.h"
#include "world/stage/stage_map.h"

namespace enemy_kit {

// The sprite flags every enemy template is loaded with.
inline constexpr uint32_t kTemplateFlags = SP_COLORKEY | SP_ANIMATE | SP_MOVE | SP_HITRECT;

// A speed taken by facing: positive facing right (nonzero), negative otherwise.
constexpr double ByFacing(uint32_t faceRight, double speed) {
    return faceRight ? speed : -speed;
}

// Every frame of the animation (none: nothing) is shown `ticks` frames.
inline void SetDurations(AniInit* ani, uint32_t ticks) {
    if (!ani) return;
    for (uint32_t& d : ani->durations) d = ticks;
}

// The player bound to the stage, or null.
inline const Sprite* PlayerSprite() {
    return g_stageMap.playerSprite;
}

// The stage's bottom as a world y (8 pixels a row).
inline double StageBottom() {
    return 8.0 * double(g_stageMap.GetHeight());
}

}  // namespace enemy_kit

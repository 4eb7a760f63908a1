// Translucency tables: for a back-buffer colour d and a sprite colour s, the
// palette entry nearest to their blend, at byte d * 256 + s.
//
// The blend of level n (0 to 6) takes (n + 1) / 8 of the sprite colour and
// the rest of the back buffer: level 0 is a faint trace, level 3 (the
// sprites' default) half and half, level 6 nearly opaque.  Afterimages use
// rising levels from the oldest copy to the newest, so they fade in towards
// the sprite.
#pragma once

#include <cstdint>
#include <vector>

#include "data/kit/palette.h"

namespace zkdata {

inline constexpr int kTranLevels = 7;
inline constexpr int kTranTableSize = 256 * 256;

// Eighths of the sprite colour in the blend of a level.
inline constexpr int TranSpriteEighths(int level) {
    return level + 1;
}

std::vector<uint8_t> TranslucencyTable(const Palette& palette, int level);

}  // namespace zkdata

/*
 * Mix starts from the back-buffer colour, so `eighths` is the sprite's share: level 3 takes 4 of
 * 8. A level outside 0 to 6 throws before the table is allocated.
 */
#include "data/kit/translucency.h"

#include <stdexcept>

namespace zkdata {

std::vector<uint8_t> TranslucencyTable(const Palette& palette, int level) {
    if (level < 0 || level >= kTranLevels) throw std::out_of_range("translucency level");
    std::vector<uint8_t> table(kTranTableSize);
    const int eighths = TranSpriteEighths(level);
    for (int d = 0; d < 256; ++d) {
        for (int s = 0; s < 256; ++s) {
            table[d * 256 + s] = palette.Nearest(Mix(palette[d], palette[s], eighths, 8));
        }
    }
    return table;
}

}  // namespace zkdata

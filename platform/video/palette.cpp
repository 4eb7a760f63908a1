/*
 * Turns a palette index into the colour it puts on screen and finds the index whose colour lies
 * closest to a wanted one. The search compares resolved colours, so an explicit entry competes
 * with the colour it refers to.
 */
#include "platform/video/palette.h"

#include <cstddef>

namespace platform {
namespace {

constexpr Rgb kLowStatic[10] = {
    {0, 0, 0},     {128, 0, 0},   {0, 128, 0},     {128, 128, 0},   {0, 0, 128},
    {128, 0, 128}, {0, 128, 128}, {192, 192, 192}, {192, 220, 192}, {166, 202, 240},
};
constexpr Rgb kHighStatic[10] = {
    {255, 251, 240}, {160, 160, 164}, {128, 128, 128}, {255, 0, 0},   {0, 255, 0},
    {255, 255, 0},   {0, 0, 255},     {255, 0, 255},   {0, 255, 255}, {255, 255, 255},
};

}  // namespace

Rgb StaticColor(int index) {
    if (index >= 0 && index < 10) return kLowStatic[index];
    if (index >= 246 && index < 256) return kHighStatic[index - 246];
    return {};
}

Rgb Palette::Shown(int index) const {
    // The mask wraps any index into the table: 256 reads entry 0 and -1 reads entry 255.
    const PaletteEntry& e = entries[static_cast<size_t>(index & 0xFF)];
    if (e.flags & PC_EXPLICIT) {
        // The system palette shows the game's own colours at 10-245.
        int system = e.red;
        if (IsStaticIndex(system)) return StaticColor(system);
        // The named entry's bytes are used as they stand, even if it is explicit itself, so the
        // lookup takes one step at most.
        const PaletteEntry& own = entries[static_cast<size_t>(system)];
        return {own.red, own.green, own.blue};
    }
    return {e.red, e.green, e.blue};
}

uint8_t Palette::NearestIndex(Rgb color) const {
    int best = 0;
    // Above the largest possible distance, 3 * 255 * 255 = 195075, so entry 0 is taken first.
    int bestDistance = 1 << 30;
    for (int i = 0; i < 256; ++i) {
        Rgb c = Shown(i);
        int dr = c.red - color.red, dg = c.green - color.green, db = c.blue - color.blue;
        int d = dr * dr + dg * dg + db * db;
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
            if (d == 0) break;
        }
    }
    return static_cast<uint8_t>(best);
}

}  // namespace platform

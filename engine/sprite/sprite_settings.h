// The settings of "config.bin" that the sprite code reads.  The game copies
// them from its settings record after loading it; tests set them directly.
#pragma once

#include <cstdint>

struct SpriteSettings {
    uint8_t seaLevel = 1;       // byte 28: background planes 1 full, 0 light, 2 render once
    uint8_t halfFrameDraw = 0;  // byte 30: the display list is drawn every second frame
};

extern SpriteSettings g_spriteSettings;

inline bool HalfFrameDrawOn() {
    return g_spriteSettings.halfFrameDraw != 0;
}

// The iris transition: everything outside a circle is filled with one index;
// the radius grows or shrinks each frame with a speed and an acceleration.
#pragma once

#include <cstdint>

#include "engine/sprite/sprite.h"

struct CircleClip {
    platform::Surface* surface = nullptr;  // the back buffer
    int32_t centerX = 0, centerY = 0;
    int32_t radiusInt = 0;
    double radius = 0.0;
    double speed = 0.0;
    double acceleration = 0.0;
    uint8_t fillColor = 0;
    int32_t width = 0, height = 0;
    int32_t minRadius = 0, maxRadius = 0;

    void Init(platform::Surface* surface, int32_t width, int32_t height);
    // Paints one frame, then advances the radius.
    int Step();
};

// The painting of one step on `height` rows of `pitch` bytes (`width` of
// them shown): rows outside the circle whole, the others left and right of it.
void CircleClipRows(uint8_t* pixels, int32_t pitch, int32_t width, int32_t height, int32_t centerX,
                    int32_t centerY, int32_t r, uint8_t color);

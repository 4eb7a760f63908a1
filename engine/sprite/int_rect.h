// Rectangles and points of whole pixels.
#pragma once

#include <cstdint>

#include "platform/video/surface.h"

// Left and top inside, right and bottom outside.
using IntRect = platform::Rect;

struct IntPoint {
    int32_t x = 0;
    int32_t y = 0;
    friend bool operator==(const IntPoint&, const IntPoint&) = default;
};

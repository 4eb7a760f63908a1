// Rectangles of the editor: left, top, right, bottom in pixels, right and
// bottom exclusive.
#pragma once

#include <cstdint>

struct EditRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;

    constexpr int32_t Width() const { return right - left; }
    constexpr int32_t Height() const { return bottom - top; }
    constexpr bool Contains(int32_t x, int32_t y) const {
        return x >= left && x < right && y >= top && y < bottom;
    }
    // True when the two share at least one pixel (an empty rectangle meets nothing).
    constexpr bool Meets(const EditRect& o) const {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom &&
               left < right && top < bottom && o.left < o.right && o.top < o.bottom;
    }
    friend constexpr bool operator==(const EditRect&, const EditRect&) = default;
};

struct EditSize {
    int32_t width = 0;
    int32_t height = 0;
    friend constexpr bool operator==(const EditSize&, const EditSize&) = default;
};

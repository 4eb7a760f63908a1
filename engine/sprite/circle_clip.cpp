/*
 * Paints the iris transition by filling the pixels outside a circle with one colour index.
 * CircleClip::Step locks the surface, lets CircleClipRows paint with the current radius, then
 * moves the radius on for the next frame. A failed lock returns early, so the radius does not
 * advance on that call.
 */
#include "engine/sprite/circle_clip.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/sprite/surface_access.h"

void CircleClip::Init(platform::Surface* target, int32_t w, int32_t h) {
    surface = target;
    width = w;
    height = h;
    centerX = centerY = radiusInt = 0;
    speed = acceleration = 0.0;
    fillColor = 0;
    minRadius = 0;
    maxRadius = 320;
}

namespace {

// The largest q with q * q <= s.
int64_t IntSqrt(int64_t s) {
    // The floating-point root can be off by one for large values, and the two loops correct it.
    // For 99 the result is 9, as 81 fits and 100 does not. s must not be negative.
    int64_t q = int64_t(std::sqrt(double(s)));
    while (q > 0 && q * q > s) --q;
    while ((q + 1) * (q + 1) <= s) ++q;
    return q;
}

}  // namespace

void CircleClipRows(uint8_t* pixels, int32_t pitch, int32_t width, int32_t height, int32_t centerX,
                    int32_t centerY, int32_t r, uint8_t color) {
    if (height <= 0 || pitch <= 0) return;
    width = std::clamp(width, 0, pitch);
    const int32_t top = int32_t(std::clamp<int64_t>(int64_t(centerY) - r, 0, height));
    const int32_t bottom = int32_t(std::clamp<int64_t>(int64_t(centerY) + r, 0, height));
    for (int32_t y = 0; y < top; ++y) std::memset(pixels + size_t(y) * pitch, color, pitch);
    // With a negative radius top lies below bottom. Starting at the larger one covers the
    // remaining rows, so the whole picture is filled.
    for (int32_t y = std::max(bottom, top); y < height; ++y)
        std::memset(pixels + size_t(y) * pitch, color, pitch);
    const int64_t r2 = int64_t(r) * r;
    for (int32_t y = top; y < bottom; ++y) {
        uint8_t* row = pixels + size_t(y) * pitch;
        const int64_t dy = int64_t(y) - centerY;
        const int64_t s = r2 - dy * dy;  // >= 0: the row lies within the circle's height
        const int64_t q = IntSqrt(s);
        // Inside the circle are the columns centerX - q ... centerX + q.
        const int64_t firstInside = std::max<int64_t>(0, int64_t(centerX) - q);
        // The circle misses the visible columns on this row, so the row is filled across its
        // width.
        if (firstInside >= width || int64_t(centerX) + q < 0) {
            std::memset(row, color, size_t(width));
            continue;
        }
        std::memset(row, color, size_t(firstInside));
        const int64_t right =
            std::clamp<int64_t>(int64_t(centerX) + int64_t(std::sqrt(double(s))), 0, pitch);
        std::memset(row + right, color, size_t(pitch - right));
    }
}

int CircleClip::Step() {
    // Converting an out-of-range double to int32_t is undefined. The limit also keeps the squared
    // radius, at most 1e18, within 64 bits.
    const double clamped = std::clamp(radius, -1.0e9, 1.0e9);
    radiusInt = int32_t(clamped);
    const int32_t r = radiusInt;
    SurfaceLock lock(surface, "サークルクリップ中のLockに失敗しました。");
    if (!lock.ok()) return lock.result();
    // The area is the caller's; it never reaches past the surface.
    if (lock.pixels())
        CircleClipRows(lock.pixels(), lock.pitch(), width, std::min(height, lock.height()), centerX,
                       centerY, r, fillColor);
    lock.Unlock();
    // The radius moves by the old speed before the speed changes: 100 with speed 2 and
    // acceleration 1 goes to 102, 105, 109. The speed keeps changing even while the radius is held
    // at a limit.
    radius += speed;
    speed += acceleration;
    radius = std::clamp(radius, double(minRadius), double(maxRadius));
    return 1;
}

// Drawing a sprite onto the back buffer: plain, tiled, repeated, translucent
// and with afterimages.
#include <algorithm>
#include <cstdint>

#include "engine/base/error.h"
#include "engine/sprite/sprite.h"
#include "engine/sprite/surface_access.h"
#include "engine/video/screen.h"
#include "engine/video/tran_table.h"

// Trims the rectangle and shifts the position together, so the remaining pixels stay where they
// were. With a rectangle from 0 to 32, x = -10 gives left 10 at x 0, and x = 300 gives right 20.
// When nothing is left, the caller's arguments are unchanged.
int Sprite::ClipRect(int32_t& px, int32_t& py, IntRect& rect) {
    // In 64 bits: positions and rectangles may come from files.
    int64_t x64 = px, y64 = py;
    int64_t left = rect.left, right = rect.right, top = rect.top, bottom = rect.bottom;
    if (right - left + x64 > kScreenWidth) right = left - x64 + kScreenWidth;
    if (x64 < 0) {
        left -= x64;
        x64 = 0;
    }
    if (left >= right) return 0;
    if (bottom - top + y64 > kScreenHeight) bottom = top - y64 + kScreenHeight;
    if (y64 < 0) {
        top -= y64;
        y64 = 0;
    }
    if (top >= bottom) return 0;
    // Whatever is left lies on the 320 x 240 screen, so it fits 32 bits.
    px = int32_t(x64);
    py = int32_t(y64);
    rect = {int32_t(left), int32_t(top), int32_t(right), int32_t(bottom)};
    return 1;
}

// Being off the screen or having no surface is not an error, so both return 1. Since clipping
// comes first, a sprite wholly off the screen draws no trail either.
int Sprite::Blit(int32_t px, int32_t py) {
    if (!surface) return 1;
    IntRect r = srcRect;
    if (!ClipRect(px, py, r)) return 1;
    // Translucent drawing returns here, so it takes precedence over the afterimage.
    if (effects & SP_EFFECT_TRANSLUCENT) return TranBlit(px, py, r);
    // The trail is drawn first so that the sprite itself ends up on top of it.
    if ((effects & SP_EFFECT_AFTERIMAGE) && !DrawAfterImage()) return 0;
    if (!BackBuffer) return 1;
    const bool keyed = flags & SP_COLORKEY;
    platform::SurfaceResult result =
        BackBuffer->BltFast(px, py, *surface, r, keyed ? uint32_t(platform::kBlitSourceKey) : 0u);
    return SurfaceCallResult(
        result, *BackBuffer,
        keyed ? "バックバッファへのスプライト転送に失敗" : "バックバッファへの転送に失敗");
}

int Sprite::Draw() {
    if (blinking && blinkHidden) return 1;
    // A frame of no size (an image that did not load) has nothing to tile.
    if (frameWidth <= 0 || frameHeight <= 0) return 1;
    // The loops count in 64 bits, so stepping from a position near the 32-bit limit cannot wrap
    // round.
    const int64_t fw = frameWidth, fh = frameHeight;
    // One column: tiled over drawHeight, or repeated to the bottom of the screen.
    auto column = [&](int64_t cx) {
        if (flags & SP_REPEAT_Y) {
            for (int64_t cy = y; cy < kScreenHeight; cy += fh)
                if (!Blit(int32_t(cx), int32_t(cy))) return false;
            return true;
        }
        // Tiles are whole frames and are not cut at the draw size: a height of 100 with 32-pixel
        // frames draws four tiles, covering 128 pixels. One starting exactly at the screen edge
        // passes the test and is dropped by `ClipRect`.
        for (int64_t dy = 0; dy < drawHeight && y + dy <= kScreenHeight; dy += fh)
            if (!Blit(int32_t(cx), int32_t(y + dy))) return false;
        return true;
    };
    if (flags & SP_REPEAT_X) {
        // A negative gap makes the copies overlap. Once it cancels the whole frame width the step
        // would be zero or less and the loop would never end, so nothing is drawn.
        const int64_t period = int64_t(repeatGapX) + frameWidth;
        if (period <= 0) return 1;
        for (int64_t cx = x; cx < kScreenWidth; cx += period)
            if (!column(cx)) return 0;
        return 1;
    }
    for (int64_t dx = 0; dx < drawWidth && x + dx <= kScreenWidth; dx += fw)
        if (!column(x + dx)) return 0;
    return 1;
}

int Sprite::TranBlit(int32_t px, int32_t py, const IntRect& rect) {
    const TranTable* table = tranLevel < kTranLevels ? g_tranTables[tranLevel].get() : nullptr;
    if (!table) {
        ErrorBoxLastError("InitTranがされていません");
        return 0;
    }
    if (!surface || !BackBuffer) return 1;
    // Keep to both surfaces (the caller has clipped to the screen only).
    int64_t left = rect.left, top = rect.top, x64 = px, y64 = py;
    // Each cut moves the edge and the position by the same amount: left -4 at x 10 becomes left 0
    // at x 14. Source cuts come first, as they can only raise the position.
    if (left < 0) x64 -= left, left = 0;
    if (top < 0) y64 -= top, top = 0;
    if (x64 < 0) left -= x64, x64 = 0;
    if (y64 < 0) top -= y64, y64 = 0;
    // The right edge is the nearest of three limits: the rectangle, the source surface and the
    // room left on the back buffer. On a 320-pixel buffer, left 0 at x 300 allows at most 20.
    const int64_t right =
        std::min<int64_t>({rect.right, surface->width(), left + BackBuffer->width() - x64});
    const int64_t bottom =
        std::min<int64_t>({rect.bottom, surface->height(), top + BackBuffer->height() - y64});
    if (left >= right || top >= bottom) return 1;
    // Non-empty: everything now lies on both surfaces.
    const IntRect src{int32_t(left), int32_t(top), int32_t(right), int32_t(bottom)};
    px = int32_t(x64);
    py = int32_t(y64);
    const IntRect dst{px, py, px + src.Width(), py + src.Height()};
    constexpr std::string_view kFailed = "半透明処理中のLockに失敗しました。";
    // Both locks cover just the clipped areas, which have equal sizes. If the second fails,
    // leaving the function ends the first.
    SurfaceLock from(surface.get(), kFailed, &src);
    if (!from.ok()) return 0;
    SurfaceLock to(BackBuffer.get(), kFailed, &dst);
    if (!to.ok()) return 0;
    if (from.pixels() && to.pixels())
        TranBlitRows(from.pixels(), from.pitch(), to.pixels(), to.pitch(), src.Width(),
                     src.Height(), *table, (flags & SP_COLORKEY) != 0, uint8_t(colorKey));
    return 1;
}

// The ring holds `count` times `interval` positions, so 4 images 3 records apart need 12. A
// product above 2^20 or a value not above zero leaves it empty, which turns the trail off without
// an error.
int Sprite::AllocAfterImage(int32_t count, int32_t interval) {
    afterCount = count;
    afterInterval = interval;
    afterRing = {};
    if (count <= 0 || interval <= 0 || int64_t(count) * interval > (1 << 20)) return 1;
    afterRing.assign(size_t(count) * size_t(interval), IntPoint{});
    return 1;
}

void Sprite::FreeAfterImage() {
    afterRing = {};
}

void Sprite::StartAfterImage() {
    afterStopping = 0;
    afterIndex = 0;
    effects |= SP_EFFECT_AFTERIMAGE;
    // Filling the ring with the present position makes the trail grow out of the sprite instead of
    // from old or zero entries.
    std::fill(afterRing.begin(), afterRing.end(), IntPoint{int32_t(posX), int32_t(posY)});
}

void Sprite::StopAfterImage() {
    // Only a request: `RecordAfterImage` lets the trail run out before it clears the effect.
    afterStopping = 1;
}

namespace {

// An entry that lies off the screen: the ring has drained up to it.
constexpr IntPoint kDrained{-320, -240};

}  // namespace

void Sprite::RecordAfterImage() {
    if (!(effects & SP_EFFECT_AFTERIMAGE) || afterRing.empty()) return;
    const size_t n = afterRing.size();
    // A new allocation can shrink the ring without resetting the index, so it is checked before
    // use.
    if (afterIndex < 0 || size_t(afterIndex) >= n) afterIndex = 0;
    afterRing[afterIndex] = afterStopping ? kDrained : IntPoint{int32_t(posX), int32_t(posY)};
    afterIndex = int32_t((size_t(afterIndex) + 1) % n);
    // While stopping, each call replaces the oldest entry with the off-screen mark. A ring of 3
    // takes three calls: after the third, the next slot is already drained and the effect ends.
    if (afterStopping && afterRing[afterIndex] == kDrained) effects &= ~SP_EFFECT_AFTERIMAGE;
}

int Sprite::DrawAfterImage() {
    if (afterRing.empty() || afterCount <= 0 || afterInterval <= 0) return 1;
    const uint8_t level = tranLevel;
    const int64_t n = int64_t(afterRing.size());
    for (int32_t k = 0; k < afterCount; ++k) {
        // `afterIndex` is the next slot to overwrite, hence the oldest position, and larger `k` is
        // more recent. With 4 images, interval 3 and index 0, slots 0, 3, 6 and 9 are drawn.
        const IntPoint at = afterRing[size_t((int64_t(afterInterval) * k + afterIndex) % n)];
        int32_t px = at.x, py = at.y;
        IntRect r = srcRect;
        if (!ClipRect(px, py, r)) continue;
        // `TranBlit` takes its level from the field, so it is changed for each image and put back
        // on both ways out. Four images use levels 0, 1, 3 and 5.
        tranLevel = uint8_t(int32_t(7.0 / afterCount * k));
        if (!TranBlit(px, py, r)) {
            tranLevel = level;
            return 0;
        }
    }
    tranLevel = level;
    return 1;
}

/*
 * Records a sprite's world position, image and source rectangle in a ring and draws chosen entries
 * as translucent copies. Alloc sizes the ring and both lists alike, Start fills them with the
 * current frame, and Record overwrites the oldest entry. While afterStopping is set, Record drains
 * the ring and then switches the effect off.
 */
#include "world/effects/world_after_image.h"

#include <algorithm>

#include "world/stage/stage_map.h"

namespace world_after_image {

namespace {

constexpr IntPoint kDrained{-320, -240};  // an entry the ring has drained

IntPoint WorldPosition(const Sprite& s) {
    return {s.x + g_stageMap.scrollX, s.y + g_stageMap.scrollY};
}

}  // namespace

int Alloc(Sprite& s, Lists lists, int32_t count, int32_t interval) {
    // The qualified call runs Sprite's own version even when the actor overrides it, so an
    // override may call Alloc without recursion.
    s.Sprite::AllocAfterImage(count, interval);
    lists.surfaces.assign(s.afterRing.size(), nullptr);
    lists.rects.assign(s.afterRing.size(), IntRect{});
    return 1;
}

void Free(Sprite& s, Lists lists) {
    s.Sprite::FreeAfterImage();
    lists.surfaces.clear();
    lists.rects.clear();
}

void Start(Sprite& s, Lists lists) {
    s.effects |= SP_EFFECT_AFTERIMAGE;
    s.afterStopping = 0;
    s.afterIndex = 0;
    std::fill(s.afterRing.begin(), s.afterRing.end(), WorldPosition(s));
    std::fill(lists.surfaces.begin(), lists.surfaces.end(), s.surface);
    std::fill(lists.rects.begin(), lists.rects.end(), s.srcRect);
}

void Record(Sprite& s, Lists lists) {
    if (!(s.effects & SP_EFFECT_AFTERIMAGE) || s.afterRing.empty()) return;
    const size_t n = s.afterRing.size();
    if (s.afterIndex < 0 || size_t(s.afterIndex) >= n) s.afterIndex = 0;
    const size_t k = size_t(s.afterIndex);
    s.afterRing[k] = s.afterStopping ? kDrained : WorldPosition(s);
    if (k < lists.surfaces.size()) lists.surfaces[k] = s.surface;
    if (k < lists.rects.size()) lists.rects[k] = s.srcRect;
    s.afterIndex = int32_t((k + 1) % n);
    // afterIndex now names the oldest entry; if that is drained too, the whole ring is. With four
    // entries, the fourth stopping call clears the effect.
    if (s.afterStopping && s.afterRing[size_t(s.afterIndex)] == kDrained)
        s.effects &= ~SP_EFFECT_AFTERIMAGE;
}

int Draw(Sprite& s, Lists lists) {
    if (s.afterRing.empty() || s.afterCount <= 0 || s.afterInterval <= 0) return 1;
    const size_t n = s.afterRing.size();
    if (lists.surfaces.size() != n || lists.rects.size() != n) return 1;
    const SurfacePtr own = s.surface;
    const uint8_t level = s.tranLevel;
    int result = 1;
    for (int32_t i = 0; i < s.afterCount; ++i) {
        // Steps on from the oldest entry: count 3, interval 2 and index 4 in a ring of six give
        // entries 4, 0 and 2.
        const size_t k = size_t((int64_t(s.afterInterval) * i + s.afterIndex) % int64_t(n));
        int32_t px = s.afterRing[k].x - g_stageMap.scrollX;
        int32_t py = s.afterRing[k].y - g_stageMap.scrollY;
        IntRect r = lists.rects[k];
        if (!Sprite::ClipRect(px, py, r)) continue;
        // The blend works on the sprite's own surface and level, so both are swapped here and put
        // back after the loop, even when a blend fails.
        s.surface = lists.surfaces[k];
        s.tranLevel = uint8_t(int32_t(7.0 / s.afterCount * i));
        if (!s.TranBlit(px, py, r)) {
            result = 0;
            break;
        }
    }
    s.surface = own;
    s.tranLevel = level;
    return result;
}

}  // namespace world_after_image

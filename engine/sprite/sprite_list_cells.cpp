/*
 * Files sprites under the cells that their grown hit boxes cover, so that a query reads a few
 * buckets. Enter computes a fresh box through BoxOf and compares it with the one the caller kept;
 * only a different box takes the sprite out of its old cells and pushes it into the new ones. That
 * kept box is the record of where the entries lie, so it must come back unchanged to Enter or
 * Leave.
 */
#include "engine/sprite/sprite_list_cells.h"

#include <algorithm>
#include <limits>

namespace {

// The box around the current frame's rectangles at the sprite's position, in
// screen pixels (64 bits: rectangles come from files); false without any.
bool RectsBox(const Sprite& s, int64_t& left, int64_t& top, int64_t& right, int64_t& bottom) {
    const IntRect* rects = s.FrameHitRects();
    const uint32_t n = std::min<uint32_t>(s.hitCount, AniInit::kHitSlots);
    if (!rects || n == 0) return false;
    left = top = std::numeric_limits<int64_t>::max();
    right = bottom = std::numeric_limits<int64_t>::min();
    for (uint32_t j = 0; j < n; ++j) {
        const IntRect& r = rects[j];
        // A rectangle may have its sides swapped, so both sides take part in both extremes.
        left = std::min({left, int64_t(r.left), int64_t(r.right)});
        right = std::max({right, int64_t(r.left), int64_t(r.right)});
        top = std::min({top, int64_t(r.top), int64_t(r.bottom)});
        bottom = std::max({bottom, int64_t(r.top), int64_t(r.bottom)});
    }
    left += s.x;
    right += s.x;
    top += s.y;
    bottom += s.y;
    return true;
}

}  // namespace

// Pixel -1 lies in cell -1, 31 in cell 0 and 32 in cell 1. Clamping to half the 32-bit range keeps
// far positions from wrapping in the cast.
int32_t SpriteListCells::CellOf(int64_t v) {
    const int64_t cell = v >> kCellShift;  // floor for negative positions too
    return int32_t(std::clamp<int64_t>(cell, std::numeric_limits<int32_t>::min() / 2,
                                       std::numeric_limits<int32_t>::max() / 2));
}

void SpriteListCells::Clear() {
    for (std::vector<Entry>& bucket : buckets_) bucket.clear();
    wide_.clear();
}

// Two cells of one box can share a bucket. Enter then pushed two entries there, and dropping one
// per cell removes both. The last entry fills the gap, so a bucket has no lasting order.
void SpriteListCells::Leave(Sprite* s, Box& box) {
    auto drop = [s](std::vector<Entry>& v) {
        auto it = std::find_if(v.begin(), v.end(), [s](const Entry& e) { return e.sprite == s; });
        if (it != v.end()) {
            *it = v.back();
            v.pop_back();
        }
    };
    if (box.wide) {
        drop(wide_);
    } else {
        for (int32_t cy = box.y0; cy <= box.y1; ++cy)
            for (int32_t cx = box.x0; cx <= box.x1; ++cx) drop(buckets_[Bucket(cx, cy)]);
    }
    box = Box{};
}

SpriteListCells::Box SpriteListCells::BoxOf(const Sprite& s) {
    Box b;
    int64_t left, top, right, bottom;
    if (!RectsBox(s, left, top, right, bottom)) return b;  // nothing to meet
    b.left = left - kMargin;
    b.right = right + kMargin;
    b.top = top - kMargin;
    b.bottom = bottom + kMargin;
    b.x0 = CellOf(b.left);
    b.x1 = CellOf(b.right);
    b.y0 = CellOf(b.top);
    b.y1 = CellOf(b.bottom);
    // A difference of 15 is 16 cells and still goes into buckets; 17 cells on either axis make the
    // box wide.
    b.wide = int64_t(b.x1) - b.x0 >= kMaxCells || int64_t(b.y1) - b.y0 >= kMaxCells;
    return b;
}

bool SpriteListCells::Enter(Sprite* s, Box& box) {
    const Box b = BoxOf(*s);
    if (b == box) return false;
    if (box.entered()) Leave(s, box);
    if (b.wide) {
        wide_.push_back({s, b});
    } else if (b.entered()) {
        for (int32_t cy = b.y0; cy <= b.y1; ++cy)
            for (int32_t cx = b.x0; cx <= b.x1; ++cx) buckets_[Bucket(cx, cy)].push_back({s, b});
    }
    box = b;
    return true;
}

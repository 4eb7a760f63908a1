// The display list's broad phase for hit checks inside MoveAll: each listed
// sprite with hit rectangles is entered, by the box around its rectangles
// (grown by a margin), into 32-pixel cells; a check asks only the sprites of
// the cells its rectangle covers whose boxes meet it, in list order.  Boxes
// spanning many cells are kept apart and asked every time.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "engine/sprite/sprite.h"

class SpriteListCells {
public:
    static constexpr int32_t kCellShift = 5;   // 32 pixels
    static constexpr int32_t kMargin = 8;      // a box is entered this much larger
    static constexpr int32_t kMaxCells = 16;   // larger boxes go to the wide list
    static constexpr int32_t kBuckets = 2048;  // power of two

    // The cells a sprite was entered into (inclusive); none: not entered.
    struct Box {
        int32_t x0 = 0, y0 = 0, x1 = -1, y1 = -1;            // cells
        int64_t left = 0, top = 0, right = -1, bottom = -1;  // pixels, with the margin
        bool wide = false;
        bool entered() const { return wide || x0 <= x1; }
        bool Meets(int64_t l, int64_t t, int64_t r, int64_t b) const {
            return l <= right && r >= left && t <= bottom && b >= top;
        }
        bool operator==(const Box&) const = default;
    };

    // The box `s` would be entered by now (not entered: no rectangles).
    static Box BoxOf(const Sprite& s);

    // Forgets every sprite.
    void Clear();
    // Enters `s` by its current rectangles, replacing `box` (its entry, which
    // is updated); false, doing nothing, when they still give the same box.
    bool Enter(Sprite* s, Box& box);
    // Takes `s` out of the cells of `box`.
    void Leave(Sprite* s, Box& box);
    // Appends the entered sprites whose boxes meet the rectangle (screen
    // pixels) to `out`, in no order, some more than once.
    void Query(int64_t left, int64_t top, int64_t right, int64_t bottom,
               std::vector<Sprite*>& out) const;

private:
    // A sprite as a cell holds it: with its box, so that asking a cell reads
    // no sprite.
    struct Entry {
        Sprite* sprite;
        Box box;
    };

    static uint32_t Bucket(int32_t cx, int32_t cy) {
        return (uint32_t(cx) * 73856093u ^ uint32_t(cy) * 19349663u) & (kBuckets - 1);
    }
    static int32_t CellOf(int64_t v);

    std::array<std::vector<Entry>, kBuckets> buckets_;
    std::vector<Entry> wide_;
};

inline void SpriteListCells::Query(int64_t left, int64_t top, int64_t right, int64_t bottom,
                                   std::vector<Sprite*>& out) const {
    const int64_t l = std::min(left, right), r = std::max(left, right);
    const int64_t t = std::min(top, bottom), b = std::max(top, bottom);
    const int32_t x0 = CellOf(l), x1 = CellOf(r), y0 = CellOf(t), y1 = CellOf(b);
    for (const Entry& e : wide_) out.push_back(e.sprite);
    // A checker larger than the cells it could ask is asked of everyone.
    if (int64_t(x1) - x0 >= kMaxCells || int64_t(y1) - y0 >= kMaxCells) {
        for (const std::vector<Entry>& bucket : buckets_)
            for (const Entry& e : bucket) out.push_back(e.sprite);
        return;
    }
    for (int32_t cy = y0; cy <= y1; ++cy)
        for (int32_t cx = x0; cx <= x1; ++cx)
            for (const Entry& e : buckets_[Bucket(cx, cy)])
                if (e.box.Meets(l, t, r, b)) out.push_back(e.sprite);
}

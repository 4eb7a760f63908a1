#include "engine/sprite/sprite_list.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/base/error.h"

SpriteList g_spriteList;

void SpriteList::Init() {
    items.fill(nullptr);
    count = 0;
    Changed();
    cells_.Clear();
    boxes_.fill({});
}

void SpriteList::Clear() {
    for (int32_t i = 0; i < count; ++i) items[i]->inList = 0;
    Init();
}

int SpriteList::Add(Sprite* sprite) {
    sprite->x = int32_t(sprite->posX);
    sprite->y = int32_t(sprite->posY);
    if (count == 0) {
        InsertAt(0, sprite);
        return 1;
    }
    if (count >= kCapacity) {
        ErrorBoxLastError("同時に表示できるオブジェクトの数を超えています。");
        return 0;
    }
    const int32_t z = sprite->z_order;
    if (z < 0 || z > kMaxZOrder) {
        ErrorBoxLastError("z_orderの値が間違っています");
        return 0;
    }
    // The search as the game has always done it: an equal z_order goes right
    // after the first equal entry it meets, which drawing order relies on.
    int32_t n = count, lo = 0;
    while (n > 1) {
        const int32_t mid = (n + 1) / 2 + lo;
        if (z == items[mid - 1]->z_order) {
            InsertAt(mid, sprite);
            return 1;
        }
        if (z >= items[mid - 1]->z_order) lo = mid;
        n /= 2;
    }
    const int32_t i = lo + n;
    InsertAt(z >= items[i - 1]->z_order ? i : i - 1, sprite);
    return 1;
}

void SpriteList::InsertAt(int32_t index, Sprite* sprite) {
    for (int32_t i = count; i > index; --i) {
        items[i] = items[i - 1];
        items[i]->listIndex = i;
        boxes_[i] = boxes_[i - 1];
    }
    items[index] = sprite;
    sprite->listIndex = index;
    boxes_[index] = {};
    sprite->dead = 0;
    sprite->inList = 1;
    count += 1;
    Changed();
    cells_.Enter(sprite, boxes_[index]);
}

int SpriteList::Remove(Sprite* sprite) {
    const int32_t index = GetAt(sprite);
    if (index < 0) return 0;
    RemoveAt(index);
    return 1;
}

void SpriteList::RemoveAt(int32_t index) {
    cells_.Leave(items[index], boxes_[index]);
    items[index]->inList = 0;
    for (int32_t i = index; i + 1 < count; ++i) {
        items[i] = items[i + 1];
        items[i]->listIndex = i;
        boxes_[i] = boxes_[i + 1];
    }
    count -= 1;
    items[count] = nullptr;
    boxes_[count] = {};
    Changed();
}

int32_t SpriteList::GetAt(const Sprite* sprite) const {
    if (Holds(sprite)) return sprite->listIndex;
    for (int32_t i = 0; i < count; ++i)
        if (items[i] == sprite) return i;
    ErrorBoxLastError("GetAtで指定したスプライトは存在しません。");
    return -1;
}

int SpriteList::MoveAll() {
    const int32_t n = count;
    for (int32_t i = 0; i < n; ++i) snapshot[i] = items[i];
    // While the sprites move, hit checks ask the cells.  A sprite is entered
    // again after its move, and so is every sprite its checks reported (the
    // reactions change those); sprites added or removed meanwhile enter or
    // leave at once.
    const bool cells = cellsEnabled && !cellsOn_;
    if (cells) RefreshCells();
    for (int32_t i = 0; i < n; ++i) {
        Sprite* s = snapshot[i];
        touched_.clear();
        justReported_.clear();
        if (!s->skipMove) s->Move();
        s->skipMove = 0;
        if (cells) {
            Reenter(s);
            for (Sprite* t : touched_) Reenter(t);
        }
    }
    if (cells) cellsOn_ = false;
    PurgeDead();
    return 1;
}

void SpriteList::RefreshCells() {
    // The cells follow every addition and removal; what the sprites did
    // since the last frame (moved, turned, scrolled) is entered now.
    for (int32_t i = 0; i < count; ++i)
        if (cells_.Enter(items[i], boxes_[i])) ++changes_;
    cellsOn_ = true;
}

void SpriteList::Reenter(Sprite* s) {
    if (Holds(s) && cells_.Enter(s, boxes_[size_t(s->listIndex)])) ++changes_;
}

void SpriteList::PurgeDead() {
    for (int32_t i = 0; i < count;) {
        if (items[i]->dead == 1)
            RemoveAt(i);
        else
            ++i;
    }
}

int SpriteList::DrawAll() {
    for (int32_t i = 0; i < count; ++i)
        if (!items[i]->Draw()) return 0;
    return 1;
}

void SpriteList::ClearHitMarks() {
    if (marksKnown_) {
        // Every mark was set by HitCheck on a sprite still listed: clear
        // those (as far as the first hitCount reach, as a walk would).
        for (const Mark& m : marks_)
            if (m.rect < m.sprite->hitCount && m.rect < uint32_t(AniInit::kHitSlots))
                m.sprite->hitMarks[m.rect] = 0;
    } else {
        for (int32_t i = 0; i < count; ++i) {
            Sprite* s = items[i];
            for (uint32_t k = 0; k < s->hitCount && k < uint32_t(AniInit::kHitSlots); ++k)
                s->hitMarks[k] = 0;
        }
    }
    marks_.clear();
    marksKnown_ = true;
}

SpriteList::Found SpriteList::Meet(const Sprite& t, int64_t sl, int64_t st, int64_t sr,
                                   int64_t sb) {
    Found found;
    if (!(t.flags & SP_HITRECT)) return found;
    const uint32_t mask = t.hitSideMask;
    if (mask == 0) return found;
    const IntRect* rects = t.FrameHitRects();
    if (!rects) return found;
    const uint32_t hits =
        t.hitCount < uint32_t(AniInit::kHitSlots) ? t.hitCount : AniInit::kHitSlots;
    for (uint32_t j = 0; j < hits; ++j) {
        if (t.hitMarks[j]) continue;
        const int64_t tl = int64_t(rects[j].left) + t.x, tt = int64_t(rects[j].top) + t.y;
        const int64_t tr = int64_t(rects[j].right) + t.x;
        const int64_t tb = int64_t(rects[j].bottom) + t.y;
        const bool across = sl <= tr && sr >= tl;
        const bool beside = st <= tb && sb >= tt;
        const bool top = (mask & HIT_SIDE_TOP) && across && st <= tt && tt <= sb;
        const bool bottom = (mask & HIT_SIDE_BOTTOM) && across && sb >= tb && st <= tb;
        const bool right = beside && (mask & HIT_SIDE_RIGHT) && sr >= tr && sl <= tr;
        const bool left = beside && (mask & HIT_SIDE_LEFT) && sl <= tl && sr >= tl;
        if (!top && !bottom && !right && !left) continue;
        // The shallowest side wins, a later test winning ties; the top is
        // preferred while it is at most 10 pixels deeper.
        int64_t best = 10000;
        uint32_t side = 0;
        if (bottom && tb - st < 10001) {
            best = tb - st;
            side = HIT_SIDE_BOTTOM;
        }
        if (left && sr - tl <= best) {
            best = sr - tl;
            side = HIT_SIDE_LEFT;
        }
        if (right && tr - sl <= best) {
            best = tr - sl;
            side = HIT_SIDE_RIGHT;
        }
        if (top && sb - tt - 10 <= best) side = HIT_SIDE_TOP;
        if (!side) continue;
        found.rect = int32_t(j);
        found.side = side;
        return found;
    }
    return found;
}

Sprite* SpriteList::FirstInList(const Sprite* checker, int64_t sl, int64_t st, int64_t sr,
                                int64_t sb, Found& found) const {
    for (int32_t i = 0; i < count; ++i) {
        Sprite* t = items[i];
        if (t == checker) continue;
        found = Meet(*t, sl, st, sr, sb);
        if (found.side) return t;
    }
    return nullptr;
}

Sprite* SpriteList::FirstInCells(const Sprite* checker, int64_t sl, int64_t st, int64_t sr,
                                 int64_t sb, Found& found) {
    // The checks of one pass mostly ask the same rectangle again: the
    // sprites near it stay the same while the list does not change.
    const CandidateKey key{checker, sl, st, sr, sb, changes_};
    if (!(key == candidatesOf_)) {
        candidatesOf_ = key;
        candidates_.clear();
        cells_.Query(sl, st, sr, sb, candidates_);
        SortCandidates();
    }
    for (Sprite* t : candidates_) {
        if (t == checker) continue;
        found = Meet(*t, sl, st, sr, sb);
        if (found.side) return t;
    }
    return nullptr;
}

void SpriteList::SortCandidates() {
    // In list order, each once (a few: sorted by insertion).
    for (size_t i = 1; i < candidates_.size(); ++i) {
        Sprite* s = candidates_[i];
        size_t j = i;
        for (; j > 0 && candidates_[j - 1]->listIndex > s->listIndex; --j)
            candidates_[j] = candidates_[j - 1];
        candidates_[j] = s;
    }
    candidates_.erase(std::unique(candidates_.begin(), candidates_.end()), candidates_.end());
}

Sprite* SpriteList::HitCheck(Sprite* checker, int32_t* checkerRect, int32_t* otherRect,
                             uint32_t* side, int32_t k) {
    *side = 0;
    if (!(checker->flags & SP_HITRECT)) return nullptr;
    const IntRect* own = checker->FrameHitRects();
    if (!own || k < 0 || k >= AniInit::kHitSlots) return nullptr;
    const IntRect& r = own[k];
    if (r.left > r.right || r.top > r.bottom) return nullptr;
    if (GetAt(checker) < 0) return nullptr;

    // Rectangles come from files: add in 64 bits.
    const int64_t sl = int64_t(r.left) + checker->x, st = int64_t(r.top) + checker->y;
    const int64_t sr = int64_t(r.right) + checker->x, sb = int64_t(r.bottom) + checker->y;
    Found found;
    // What the last check reported may have been changed by the reaction to
    // it (turned, moved): enter it again before asking the cells.
    if (cellsOn_) {
        for (Sprite* reported : justReported_) Reenter(reported);
        justReported_.clear();
    }
    Sprite* t = cellsOn_ ? FirstInCells(checker, sl, st, sr, sb, found)
                         : FirstInList(checker, sl, st, sr, sb, found);
#ifdef ZK_CHECK_HIT_CELLS
    // Test builds: the cells must give exactly what the whole list gives.
    if (cellsOn_) {
        Found inList;
        if (FirstInList(checker, sl, st, sr, sb, inList) != t || inList.rect != found.rect ||
            inList.side != found.side) {
            std::fprintf(stderr, "HitCheck: the cells and the list disagree\n");
            std::abort();
        }
    }
#endif
    if (!t) return nullptr;
    *checkerRect = k;
    *otherRect = found.rect;
    *side = found.side;
    t->hitMarks[found.rect] = 1;
    marks_.push_back({t, uint32_t(found.rect)});
    if (marks_.size() > kMarksKept) Changed();  // never cleared: the next clearing walks
    if (cellsOn_) {
        touched_.push_back(t);
        justReported_.push_back(t);
    }
    return t;
}

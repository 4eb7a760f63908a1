#include "engine/sprite/sprite_list.h"

#include "engine/base/error.h"

SpriteList g_spriteList;

void SpriteList::Init() {
    items.fill(nullptr);
    count = 0;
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
    for (int32_t i = count; i > index; --i) items[i] = items[i - 1];
    items[index] = sprite;
    sprite->dead = 0;
    sprite->inList = 1;
    count += 1;
}

int SpriteList::Remove(Sprite* sprite) {
    const int32_t index = GetAt(sprite);
    if (index < 0) return 0;
    RemoveAt(index);
    return 1;
}

void SpriteList::RemoveAt(int32_t index) {
    items[index]->inList = 0;
    for (int32_t i = index; i + 1 < count; ++i) items[i] = items[i + 1];
    count -= 1;
    items[count] = nullptr;
}

int32_t SpriteList::GetAt(const Sprite* sprite) const {
    for (int32_t i = 0; i < count; ++i)
        if (items[i] == sprite) return i;
    ErrorBoxLastError("GetAtで指定したスプライトは存在しません。");
    return -1;
}

int SpriteList::MoveAll() {
    const int32_t n = count;
    for (int32_t i = 0; i < n; ++i) snapshot[i] = items[i];
    for (int32_t i = 0; i < n; ++i) {
        Sprite* s = snapshot[i];
        if (!s->skipMove) s->Move();
        s->skipMove = 0;
    }
    PurgeDead();
    return 1;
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
    for (int32_t i = 0; i < count; ++i) {
        Sprite* s = items[i];
        for (uint32_t k = 0; k < s->hitCount && k < uint32_t(AniInit::kHitSlots); ++k)
            s->hitMarks[k] = 0;
    }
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
    for (int32_t i = 0; i < count; ++i) {
        Sprite* t = items[i];
        if (t == checker || !(t->flags & SP_HITRECT)) continue;
        const uint32_t mask = t->hitSideMask;
        if (mask == 0) continue;
        const IntRect* rects = t->FrameHitRects();
        if (!rects) continue;
        const uint32_t hits =
            t->hitCount < uint32_t(AniInit::kHitSlots) ? t->hitCount : AniInit::kHitSlots;
        for (uint32_t j = 0; j < hits; ++j) {
            if (t->hitMarks[j]) continue;
            const int64_t tl = int64_t(rects[j].left) + t->x, tt = int64_t(rects[j].top) + t->y;
            const int64_t tr = int64_t(rects[j].right) + t->x;
            const int64_t tb = int64_t(rects[j].bottom) + t->y;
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
            uint32_t found = 0;
            if (bottom && tb - st < 10001) {
                best = tb - st;
                found = HIT_SIDE_BOTTOM;
            }
            if (left && sr - tl <= best) {
                best = sr - tl;
                found = HIT_SIDE_LEFT;
            }
            if (right && tr - sl <= best) {
                best = tr - sl;
                found = HIT_SIDE_RIGHT;
            }
            if (top && sb - tt - 10 <= best) found = HIT_SIDE_TOP;
            if (!found) continue;
            *checkerRect = k;
            *otherRect = int32_t(j);
            *side = found;
            t->hitMarks[j] = 1;
            return t;
        }
    }
    return nullptr;
}

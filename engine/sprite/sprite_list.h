// The display list: up to 1024 sprites in ascending z_order, moved and drawn
// once a frame, and asked which listed sprite a hit rectangle touches.
#pragma once

#include <array>
#include <cstdint>

#include "engine/sprite/sprite.h"

// The side of the listed sprite that the checker touches (and the bits of
// `Sprite::hitSideMask`).
enum HitSide : uint32_t {
    HIT_SIDE_TOP = 1,
    HIT_SIDE_BOTTOM = 2,
    HIT_SIDE_RIGHT = 4,
    HIT_SIDE_LEFT = 8,
};

class SpriteList {
public:
    static constexpr int32_t kCapacity = 1024;
    static constexpr int32_t kMaxZOrder = 1024;

    std::array<Sprite*, kCapacity> items{};
    std::array<Sprite*, kCapacity> snapshot{};
    int32_t count = 0;

    void Init();
    void Clear();
    int Add(Sprite* sprite);
    void InsertAt(int32_t index, Sprite* sprite);
    int Remove(Sprite* sprite);
    void RemoveAt(int32_t index);
    int32_t GetAt(const Sprite* sprite) const;
    int MoveAll();
    int DrawAll();
    void PurgeDead();

    // The listed sprite whose hit rectangle (not yet marked) rectangle k of
    // `checker` touches, or null; marks the rectangle it reports.
    Sprite* HitCheck(Sprite* checker, int32_t* checkerRect, int32_t* otherRect, uint32_t* side,
                     int32_t k);

    // Clears the first hitCount marks of every listed sprite.
    void ClearHitMarks();
};

extern SpriteList g_spriteList;

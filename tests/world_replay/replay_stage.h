// A small stage for replays, built in code: blocks, floors and hazards are
// plain copies with one hit rectangle (as the object factory copies its
// templates), pickups and the torii are the real item and torii classes.
// Everything is stored in the stage grid, as the stage loader stores it.
#pragma once

#include <cstdint>
#include <deque>
#include <string_view>

#include "engine/sprite/ani_init.h"
#include "engine/sprite/sprite.h"
#include "world/devices/torii_gate.h"
#include "world/items/item.h"

namespace replay {

class ReplayStage {
public:
    // The grid's size in cells and the scroll range.
    void Create(int32_t widthCells, int32_t heightCells);
    void Release();

    // A block of w x h cells at cell (column, row) whose one rectangle
    // carries `attr` (HIT_SOLID, HIT_ONEWAY, HIT_ICE, HIT_HAZARD, ...).
    Sprite& Block(int32_t column, int32_t row, int32_t w, int32_t h, int32_t attr,
                  uint32_t sideMask = 15);
    // A pickup of `attr` (HIT_N_COIN, HIT_S_COIN, HIT_RIBBON, HIT_ONE_UP), 16 x 16.
    Item& Pickup(int32_t column, int32_t row, int32_t attr);
    // A checkpoint torii, 32 x 48 with its top-left at the cell: the first
    // half carries HIT_CHECKPOINT, the second only shows.
    ToriiGate& Torii(int32_t column, int32_t row);

    std::deque<Sprite> blocks;
    std::deque<Item> items;
    std::deque<ToriiGate> torii;

private:
    AniInit& NewAni(int32_t w, int32_t h, int32_t attr, bool withRect = true);
    std::deque<AniInit> anis_;
    std::deque<Item> itemTemplates_;
};

}  // namespace replay

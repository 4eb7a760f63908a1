/*
 * Add stores entries by number in parallel arrays, and Step works through them with the cursor
 * `current`, passing at most one entry per call. When an entry is due, by scroll position or frame
 * count, Release places the enemy, lists it and makes it active, and Advance moves on. Init
 * empties the table and binds the map, so it has to come before Add and Step.
 */
#include "world/stage/appear_table.h"

#include <cstdint>

#include "world/stage/stage_map.h"
#include "world/stage/stage_math.h"

AppearTable g_appearTable;

void AppearTable::Empty() {
    objects.fill(nullptr);
    // A number left unfilled reads as APPEAR_END: with 0, 1 and 3 added, the queue stops at 2.
    kinds.fill(APPEAR_END);
    triggers.fill(0);
    positions.fill({0, 0});
    current = 0;
    frameCounter = 0;
}

void AppearTable::Init(StageMap* stageMap) {
    Empty();
    map = stageMap;
}

void AppearTable::Clear() {
    Empty();
}

int AppearTable::Add(Sprite* object, int32_t number, int32_t trigger, uint8_t kind, int32_t x,
                     int32_t y) {
    if (number < 0 || number >= kEntries) return 0;
    const size_t i = size_t(number);
    objects[i] = object;
    kinds[i] = kind;
    triggers[i] = trigger;
    positions[i] = {x, y};
    return 1;
}

// The next entry becomes current; a time entry counts from there.
void AppearTable::Advance() {
    current += 1;
    if (current < kEntries && kinds[size_t(current)] == APPEAR_TIME) frameCounter = 0;
}

int AppearTable::Step(SpriteList& list) {
    // Past the last entry the queue stays at its end.
    if (current < 0 || current >= kEntries || !map) return 1;
    const size_t i = size_t(current);
    switch (kinds[i]) {
        case APPEAR_END:
            return 1;
        case APPEAR_COORDINATE:
            if (triggers[i] > map->scrollX) return 1;
            return Release(list);
        case APPEAR_TIME:
            // Counted before the test, so a trigger of 60 releases on the 60th step.
            if (frameCounter < INT32_MAX) frameCounter += 1;
            if (triggers[i] > frameCounter) return 1;
            return Release(list);
        case APPEAR_SKIP:
            Advance();
            return 1;
        default:
            return 0;
    }
}

int AppearTable::Release(SpriteList& list) {
    Sprite* enemy = objects[size_t(current)];
    // An entry without its enemy releases nothing and is passed over.
    if (enemy) {
        const std::array<int32_t, 2>& at = positions[size_t(current)];
        enemy->posX = double(int64_t{at[0]} - map->scrollX);
        enemy->posY = double(int64_t{at[1]} - map->scrollY);
        enemy->x = TruncToInt32(enemy->posX);
        enemy->y = TruncToInt32(enemy->posY);
        // A refusal returns before Advance, so the same entry is tried again at the next Step.
        if (!list.Add(enemy)) return 0;
        enemy->SetCommand(-1);
        enemy->gridX = 0;
        enemy->gridY = 0;
        map->AddActive(enemy);  // a refusal is reported there and goes no further
    }
    Advance();
    return 1;
}

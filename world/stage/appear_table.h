// The appearance queue: the stage's numbered enemies, released one after
// another when the view has scrolled far enough or some frames after the
// enemy before.
#pragma once

#include <array>
#include <cstdint>

#include "engine/sprite/sprite.h"
#include "engine/sprite/sprite_list.h"

class StageMap;

// The rule of an entry (the stage record's appearance rule byte).
enum AppearKind : uint8_t {
    APPEAR_END = 0,         // nothing further is released this attempt
    APPEAR_COORDINATE = 1,  // released when the trigger is at most the scroll x
    APPEAR_TIME = 2,        // released the trigger's number of frames after the one before
    APPEAR_SKIP = 3,        // passed over
};

class AppearTable {
public:
    static constexpr int32_t kEntries = 1024;

    // Fields in this order.
    std::array<Sprite*, kEntries> objects{};  // not owned
    StageMap* map = nullptr;
    int32_t current = 0;
    std::array<uint8_t, kEntries> kinds{};
    std::array<int32_t, kEntries> triggers{};
    std::array<std::array<int32_t, 2>, kEntries> positions{};  // world x, y
    int32_t frameCounter = 0;

    void Init(StageMap* stageMap);
    // Stores the entry at `number`; 0 for a number outside 0..1023.
    int Add(Sprite* object, int32_t number, int32_t trigger, uint8_t kind, int32_t x, int32_t y);
    void Rewind() { current = 0; }
    void Clear();
    // One frame of the queue: 1, or 0 when the display list refuses the
    // enemy or the entry's kind is none of the four.
    int Step(SpriteList& list);

private:
    void Empty();
    void Advance();
    int Release(SpriteList& list);
};

extern AppearTable g_appearTable;

// Shared pieces of the stage tests: objects that record their commands, a
// grid of a chosen size and the display list they go into.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/sprite/sprite.h"
#include "engine/sprite/sprite_list.h"
#include "platform/base/message.h"
#include "tests/platform/temp_dir.h"
#include "world/stage/stage_map.h"

namespace stage_test {

// A stage object: records every command it is given and where it stood then.
struct Obj : Sprite {
    std::vector<int32_t> commands;
    std::vector<double> commandX;
    void SetCommand(int32_t c) override {
        commands.push_back(c);
        commandX.push_back(posX);
        Sprite::SetCommand(c);
    }
};

// Objects that outlive the lists they go into.
struct Pool {
    std::deque<Obj> objects;
    Obj* Make(uint8_t actor = 0, int32_t z = 100) {
        Obj& o = objects.emplace_back();
        o.Create(0, 0, z, SP_MOVE);
        o.gridFlag = actor;
        return &o;
    }
};

// Each test works in a folder of its own (the error log lands there).
class StageTest : public TempDirTest {
public:
    void SetUp() override {
        TempDirTest::SetUp();
        list.Init();
        map = std::make_unique<StageMap>();
    }
    // A grid of w x h cells (limits to match).
    void Grid(int32_t w, int32_t h) { ASSERT_EQ(map->SetSize(w, h), 1); }
    // Puts a new object into a cell and returns it.
    Obj* Put(int32_t column, int32_t row, uint8_t actor = 0) {
        Obj* o = pool.Make(actor);
        EXPECT_EQ(map->PutCell(column, row, o), 1);
        return o;
    }
    // Fills the display list up to its 1024 entries.
    void FillList() {
        while (list.count < SpriteList::kCapacity) ASSERT_EQ(list.Add(pool.Make()), 1);
    }
    // Fills the active list up to its 1023 entries.
    void FillActive() {
        while (map->activeCount < StageMap::kActiveLimit)
            ASSERT_EQ(map->AddActive(pool.Make(1)), 1);
    }

    SpriteList list;
    std::unique_ptr<StageMap> map;
    Pool pool;
    platform::RecordingMessages messages;
};

}  // namespace stage_test

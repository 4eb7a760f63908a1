// Shared pieces of the enemy tests: animations built in code, stage objects
// with one hit rectangle, and the display list and grid they live in.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/sprite/sprite_list.h"
#include "platform/base/message.h"
#include "tests/platform/temp_dir.h"
#include "tests/world_effects/played_sounds.h"
#include "world/enemies/enemy.h"
#include "world/objects/hit_attr.h"
#include "world/stage/stage_map.h"

namespace enemy_test {

// A one-frame looping animation of 16 x 16 with the given rectangles.
inline AniInit MakeAni(std::vector<IntRect> rects, std::vector<int32_t> attrs,
                       uint8_t faceRight = 1, int32_t w = 16, int32_t h = 16) {
    AniInit a;
    a.rect = {0, 0, w, h};
    a.framesPerRow = 1;
    a.frameCount = 1;
    a.playFlags = ANI_LOOP;
    a.faceRight = faceRight;
    a.durations.assign(1, 1);
    a.rectAttrs.assign(AniInit::kHitSlots, 0);
    a.all_hitRect.assign(AniInit::kHitSlots, IntRect{});
    a.hitsPerFrame = int32_t(rects.size());
    for (size_t i = 0; i < rects.size(); ++i) {
        a.all_hitRect[i] = rects[i];
        a.rectAttrs[i] = uint32_t(attrs[i]);
    }
    return a;
}

// The walker's body: 16 x 16 at its position.
inline constexpr IntRect kBody{0, 0, 16, 16};
// Its ledge sensors: just below the front foot.
inline constexpr IntRect kLedgeRight{16, 16, 17, 18};
inline constexpr IntRect kLedgeLeft{-1, 16, 0, 18};

// Gives an enemy its walking pair: with or without a ledge sensor.
inline void GiveWalk(Enemy& e, bool ledge, int32_t body = HIT_ENEMY) {
    if (ledge) {
        e.walkRight =
            std::make_shared<AniInit>(MakeAni({kBody, kLedgeRight}, {body, HIT_LEDGE}, 1));
        e.walkLeft = std::make_shared<AniInit>(MakeAni({kBody, kLedgeLeft}, {body, HIT_LEDGE}, 0));
    } else {
        e.walkRight = std::make_shared<AniInit>(MakeAni({kBody}, {body}, 1));
        e.walkLeft = std::make_shared<AniInit>(MakeAni({kBody}, {body}, 0));
    }
}

// A stage object whose height at a column comes from `surface`.
struct Block : Sprite {
    int32_t queryValue = 0;
    std::vector<int32_t> queried;
    int Query(int32_t column) override {
        queried.push_back(column);
        return queryValue;
    }
};

// Each test has a folder of its own, the shared sounds on the null output, an
// empty display list and a grid of 40 x 30 cells (one screen tall).
class EnemyTest : public TempDirTest {
public:
    void SetUp() override {
        TempDirTest::SetUp();
        played_test::OpenSharedSounds();
        g_spriteList.Init();
        g_stageMap.Init();
        ASSERT_EQ(g_stageMap.SetSize(40, 30), 1);
    }
    void TearDown() override {
        // The test's own objects are gone by now: forget them unread.
        g_spriteList.Init();
        g_stageMap.ClearActive();
        played_test::CloseSharedSounds();
        TempDirTest::TearDown();
    }

    // Starts a table row over with no objects.
    void Reset() {
        g_spriteList.Init();
        blocks.clear();
        anis.clear();
    }

    // A listed stage object at (x, y) with one rectangle `rect` of `attr`.
    Block* AddBlock(double x, double y, IntRect rect, int32_t attr, uint32_t mask = 15) {
        AniInit& a = anis.emplace_back(MakeAni({rect}, {attr}, 1, rect.right, rect.bottom));
        Block& b = blocks.emplace_back();
        b.Create(0, 0, 50, SP_HITRECT);
        b.SetAni(&a);
        b.hitSideMask = mask;
        b.posX = x;
        b.posY = y;
        g_spriteList.Add(&b);
        return &b;
    }

    // Readies an enemy as the factory and the grid would: facing, position,
    // listed, activated (command -1).
    static void Activate(Enemy& e, double x, double y, uint8_t facing = 1) {
        e.Create(0, 0, 100, SP_MOVE);
        e.facing = facing;
        e.posX = x;
        e.posY = y;
        g_spriteList.Add(&e);
        g_stageMap.AddActive(&e);
        e.SetCommand(-1);
    }

    // A walker of the fixture's, activated at (x, y).
    Enemy& AddWalker(double x, double y, bool ledge = false) {
        Enemy& e = enemies.emplace_back();
        GiveWalk(e, ledge);
        Activate(e, x, y);
        return e;
    }

    static int Listed(const Sprite* s) {
        return int(std::count(g_spriteList.items.begin(),
                              g_spriteList.items.begin() + g_spriteList.count, s));
    }
    static int Active(const Sprite* s) {
        return int(std::count(g_stageMap.active.begin(),
                              g_stageMap.active.begin() + g_stageMap.activeCount, s));
    }

    std::deque<AniInit> anis;
    std::deque<Block> blocks;
    std::deque<Enemy> enemies;
    platform::RecordingMessages messages;
};

}  // namespace enemy_test

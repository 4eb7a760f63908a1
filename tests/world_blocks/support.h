// Shared pieces of the block and device tests: animations built in code and
// an empty display list, active list and grid for each test.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/sprite/sprite_list.h"
#include "platform/base/message.h"
#include "tests/platform/temp_dir.h"
#include "tests/world_effects/played_sounds.h"
#include "world/objects/hit_attr.h"
#include "world/play_globals.h"
#include "world/stage/stage_map.h"

namespace blocks_test {

// An animation of `frames` frames of w x h in one row, each with one
// rectangle of `attr` over the whole frame.
inline AniInit MakeAni(int32_t frames = 1, uint8_t play = ANI_LOOP, int32_t attr = HIT_SOLID,
                       int32_t w = 32, int32_t h = 32) {
    AniInit a;
    a.rect = {0, 0, w, h};
    a.framesPerRow = frames;
    a.frameCount = frames;
    a.playFlags = play;
    a.durations.assign(size_t(frames), 1);
    a.rectAttrs.assign(size_t(frames) * AniInit::kHitSlots, 0);
    a.all_hitRect.assign(size_t(frames) * AniInit::kHitSlots, IntRect{});
    a.hitsPerFrame = 1;
    for (int32_t f = 0; f < frames; ++f) {
        a.all_hitRect[size_t(f) * AniInit::kHitSlots] = {0, 0, w, h};
        a.rectAttrs[size_t(f) * AniInit::kHitSlots] = uint32_t(attr);
    }
    return a;
}

// Each test has its own folder, the shared sounds on the null output, empty
// lists, switches off and a grid of 40 x 30 cells.
class WorldTest : public TempDirTest {
public:
    void SetUp() override {
        TempDirTest::SetUp();
        played_test::OpenSharedSounds();
        g_spriteList.Init();
        g_stageMap.Init();
        ASSERT_EQ(g_stageMap.SetSize(40, 30), 1);
        g_switchState = {0, 0, 0};
    }
    void TearDown() override {
        g_spriteList.Init();
        g_stageMap.ClearActive();
        g_stageMap.Clear();
        g_switchState = {0, 0, 0};
        played_test::CloseSharedSounds();
        TempDirTest::TearDown();
    }

    static int Listed(const Sprite* s) {
        return int(std::count(g_spriteList.items.begin(),
                              g_spriteList.items.begin() + g_spriteList.count, s));
    }
    static int Active(const Sprite* s) {
        return int(std::count(g_stageMap.active.begin(),
                              g_stageMap.active.begin() + g_stageMap.activeCount, s));
    }

    platform::RecordingMessages messages;
};

}  // namespace blocks_test

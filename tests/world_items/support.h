// The item tests: the default data set with its effect prototypes and
// shared sounds loaded, silent sound output, an empty display list and a
// grid of 40 x 30 cells.
#pragma once

#include <algorithm>
#include <deque>
#include <vector>

#include "engine/sound/sound_device.h"
#include "platform/audio/audio_output.h"
#include "tests/world_effects/support.h"
#include "world/effects/effect_proto.h"
#include "world/effects/shared_sounds.h"
#include "world/items/item.h"
#include "world/objects/hit_attr.h"
#include "world/stage/stage_map.h"

namespace item_test {

// An animation of `frames` frames of 16 x 16 in a row, each shown one move,
// looping, with one rectangle of `attr` covering the frame.
inline AniInit MakeAni(int32_t attr, int32_t frames = 1) {
    AniInit a;
    a.rect = {0, 0, 16, 16};
    a.framesPerRow = frames;
    a.frameCount = frames;
    a.playFlags = ANI_LOOP;
    a.durations.assign(size_t(frames), 1);
    a.hitsPerFrame = 1;
    a.all_hitRect.assign(size_t(frames) * AniInit::kHitSlots, IntRect{});
    a.rectAttrs.assign(size_t(frames) * AniInit::kHitSlots, 0);
    for (int32_t f = 0; f < frames; ++f) {
        a.all_hitRect[size_t(f) * AniInit::kHitSlots] = {0, 0, 16, 16};
        a.rectAttrs[size_t(f) * AniInit::kHitSlots] = uint32_t(attr);
    }
    return a;
}

class ItemTest : public effects_test::OnScreen {
protected:
    void SetUp() override {
        OnScreen::SetUp();
        platform::UseNullAudio(true);
        ASSERT_EQ(InitDirectSound(1, 22050, 16), 1);
        ASSERT_EQ(LoadEffects(), 1);
        ASSERT_EQ(LoadSharedSounds(), 1);
        g_stageMap.Init();
        ASSERT_EQ(g_stageMap.SetSize(40, 30), 1);
    }
    void TearDown() override {
        for (Item& item : items) item.Release();
        g_spriteList.Init();
        g_stageMap.ClearActive();
        g_stageMap.Init();
        ReleaseEffects();
        ReleaseSharedSounds();
        ReleaseDirectSound();
        OnScreen::TearDown();
    }

    // A template as the game scene makes one, without an image: the given
    // attribute, flags and a looping animation of `frames` frames.
    Item& MakeTemplate(int32_t attr, uint32_t spriteFlags = 23, int32_t frames = 1) {
        Item& t = items.emplace_back();
        EXPECT_EQ(t.LoadTemplate("", "", 125, spriteFlags, attr), 1);
        t.animation = MakeAni(attr, frames);
        t.ani = nullptr;
        t.SetAni(&t.animation);
        t.hitSideMask = 15;
        return t;
    }
    // A stage item cloned from `tmpl`, stored in cell (column, row) at
    // (x, y) and listed as the grid lists it.
    Item& Place(const Item& tmpl, int32_t column, int32_t row, double x, double y) {
        Item& it = items.emplace_back();
        EXPECT_EQ(it.InitFrom(tmpl), 1);
        EXPECT_EQ(g_stageMap.PutCell(column, row, &it), 1);
        it.posX = x;
        it.posY = y;
        it.x = int32_t(x);
        it.y = int32_t(y);
        g_spriteList.Add(&it);
        return it;
    }

    // How often `s` is in the display list and in the active list.
    static int Listed(const Sprite* s) { return Count(g_spriteList.items, g_spriteList.count, s); }
    static int Active(const Sprite* s) {
        return Count(g_stageMap.active, g_stageMap.activeCount, s);
    }
    template <class Slots>
    static int Count(const Slots& slots, int32_t used, const Sprite* s) {
        return int(std::count(slots.begin(), slots.begin() + used, s));
    }

    std::deque<Item> items;
};

}  // namespace item_test

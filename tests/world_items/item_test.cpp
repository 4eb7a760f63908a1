/*
 * Checks the life of a stage item from template to clone to pickup, and the table that gives each
 * attribute its flash, sound and offset. Most tests build a template with MakeTemplate, clone it
 * through Place into a grid cell and the display list, and then send command -2, which collects
 * it. They then read the results from shared state: the display and active lists, the grid cell,
 * the sound log and the recorded message boxes. Collecting only marks the item dead, so it stays
 * listed until the lists are purged.
 */
#include "engine/sound/sound_log.h"
#include "tests/world_items/support.h"

using item_test::ItemTest;
using item_test::MakeAni;

namespace {

TEST(ItemLayout, FieldsFollowTheSpritesInOrder) {
    Item it;
    // Members of different types can't be compared by address directly, so each address is brought
    // to const char* first.
    const auto at = [&](const void* p) { return reinterpret_cast<const char*>(p); };
    EXPECT_GT(at(&it.pickupEffect), at(&it.spareD2));
    EXPECT_LT(at(&it.pickupEffect), at(&it.pickupSound));
    EXPECT_LT(at(&it.pickupSound), at(&it.animation));
    EXPECT_LT(at(&it.animation), at(&it.attribute));
    EXPECT_LT(at(&it.attribute), at(&it.carrier));
    EXPECT_EQ(it.carrier, nullptr);
}

TEST(ItemPickupTable, EffectSoundAndOffsetByAttribute) {
    struct Row {
        int32_t attr;
        const EffectProto* effect;
        const StaticSound* sound;
        int32_t dx, dy;
    };
    // The offsets are added to the item's position to place its flash. Attributes without a
    // pickup, 0 and -1 among them, must give null pointers and zero offsets, not a neighbouring
    // row's entry.
    const Row rows[] = {
        {HIT_N_COIN, &g_getNCoinEffect, &g_nCoinSound, -7, 0},
        {HIT_S_COIN, &g_getSCoinEffect, &g_sCoinSound, -10, -10},
        {HIT_RIBBON, &g_ribbonEffect, &g_ribbonSound, -23, -14},
        {HIT_ONE_UP, &g_oneUpEffect, &g_lifeUpSound, 0, 0},
        {HIT_COVER, &g_getSCoinEffect, &g_ribbonSound, 0, 0},
        {HIT_GOAL, nullptr, nullptr, 0, 0},
        {0, nullptr, nullptr, 0, 0},
        {-1, nullptr, nullptr, 0, 0},
    };
    for (const Row& r : rows) {
        const ItemPickup p = ItemPickupFor(r.attr);
        EXPECT_EQ(p.effect, r.effect) << r.attr;
        EXPECT_EQ(p.sound, r.sound) << r.attr;
        EXPECT_EQ(p.offsetX, r.dx) << r.attr;
        EXPECT_EQ(p.offsetY, r.dy) << r.attr;
    }
}

TEST_F(ItemTest, CollectingShowsTheFlashPlaysTheSoundAndEmptiesTheCell) {
    struct Row {
        int32_t attr;
        const EffectProto* effect;
        double fx, fy;  // the flash for an item at (100, 50)
        const char* sound;
    };
    // The flash position is the item's (100, 50) plus the table's offset: the ribbon's (-23, -14)
    // gives (77, 36), and the extra life's (0, 0) leaves it on the item.
    const Row rows[] = {
        {HIT_N_COIN, &g_getNCoinEffect, 93, 50, "sound\\n_coin01.wav"},
        {HIT_S_COIN, &g_getSCoinEffect, 90, 40, "sound\\s_coin01.wav"},
        {HIT_RIBBON, &g_ribbonEffect, 77, 36, "sound\\ribon01.wav"},
        {HIT_ONE_UP, &g_oneUpEffect, 100, 50, "sound\\life_up01.wav"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.attr);
        // Every row starts with empty lists, because the previous row's dead item and its flash
        // are still listed. Cell (12, 6) can be used again since collecting emptied it.
        g_spriteList.Init();
        g_stageMap.ClearActive();
        Item& it = Place(MakeTemplate(r.attr), 12, 6, 100, 50);
        ASSERT_EQ(g_stageMap.GetCell(12, 6), &it);
        ASSERT_FALSE(it.pickupSound.playing());
        // Drops whatever was logged while the item was set up, so that the next call returns the
        // pickup's sound alone.
        TakePlayedSounds();

        it.SetCommand(-2);
        EXPECT_EQ(TakePlayedSounds(), (std::vector<PlayedSound>{{r.sound, false}}));
        EXPECT_EQ(it.command, -2);
        EXPECT_EQ(it.pickupEffect.posX, r.fx);
        EXPECT_EQ(it.pickupEffect.posY, r.fy);
        EXPECT_EQ(it.pickupEffect.x, int32_t(r.fx));
        EXPECT_EQ(it.pickupEffect.y, int32_t(r.fy));
        EXPECT_EQ(it.pickupEffect.ani, &r.effect->ani);
        EXPECT_EQ(it.pickupEffect.frameIndex, 0);
        EXPECT_EQ(it.pickupEffect.command, -2);  // it vanishes at its end
        EXPECT_EQ(Listed(&it.pickupEffect), 1);
        EXPECT_EQ(Active(&it.pickupEffect), 1);
        EXPECT_TRUE(it.pickupSound.playing());
        EXPECT_FALSE(ItemPickupFor(r.attr).sound->playing());  // a voice of its own
        EXPECT_EQ(g_stageMap.GetCell(12, 6), nullptr);
        EXPECT_EQ(it.dead, 1);
    }
}

TEST_F(ItemTest, ACollectedItemDoesNotComeBackWithItsCell) {
    Item& it = Place(MakeTemplate(HIT_N_COIN), 5, 5, 40, 40);
    it.SetCommand(-2);
    // Both purges are needed before the view returns: they take out the dead item, so if it were
    // listed afterwards it could only have come from the grid.
    g_spriteList.PurgeDead();
    g_stageMap.PurgeDeadActive();
    ASSERT_EQ(Listed(&it), 0);
    // The view comes back over the cell.
    ASSERT_EQ(g_stageMap.Activate(g_spriteList, 0, 0, 320, 240), 1);
    EXPECT_EQ(Listed(&it), 0);
    EXPECT_EQ(g_stageMap.GetCell(5, 5), nullptr);
}

TEST_F(ItemTest, OtherCommandsAndOtherAttributesShowNothing) {
    Item& coin = Place(MakeTemplate(HIT_N_COIN), 3, 3, 24, 24);
    for (int32_t c : {-1, 0, 1, 10}) {
        coin.SetCommand(c);
        EXPECT_EQ(coin.dead, 0) << c;
        EXPECT_EQ(Listed(&coin.pickupEffect), 0) << c;
        EXPECT_FALSE(coin.pickupSound.playing()) << c;
        EXPECT_EQ(g_stageMap.GetCell(3, 3), &coin) << c;
    }
    // An attribute without a pickup of its own just disappears.
    Item& odd = Place(MakeTemplate(HIT_GOAL), 4, 4, 32, 32);
    // Counted after the item is placed, so the count includes it. It must stay the same after the
    // pickup: the dead item is still listed and no flash has joined it.
    const int32_t listed = g_spriteList.count;
    odd.SetCommand(-2);
    EXPECT_EQ(odd.dead, 1);
    EXPECT_EQ(g_spriteList.count, listed);
    EXPECT_EQ(g_stageMap.activeCount, 0);
    EXPECT_FALSE(odd.pickupSound.loaded());
    EXPECT_EQ(g_stageMap.GetCell(4, 4), nullptr);
}

TEST_F(ItemTest, AnItemOutsideTheGridLeavesCellZeroAlone) {
    // A clone that never went into a cell keeps the grid position (0, 0).
    Sprite other;
    other.Create(0, 0, 100, SP_MOVE);
    // Another sprite holds the cell that the loose item's default position names. Clearing by
    // position alone would delete that sprite from the stage, so a cell may be emptied only if it
    // holds the collected item itself.
    ASSERT_EQ(g_stageMap.PutCell(0, 0, &other), 1);
    Item& loose = items.emplace_back();
    loose.InitFrom(MakeTemplate(HIT_N_COIN));
    ASSERT_EQ(loose.gridX, 0);
    ASSERT_EQ(loose.gridY, 0);
    loose.SetCommand(-2);
    EXPECT_EQ(loose.dead, 1);
    EXPECT_EQ(g_stageMap.GetCell(0, 0), &other);
}

TEST_F(ItemTest, ASecondPickupFlashIsListedOnce) {
    Item& it = Place(MakeTemplate(HIT_RIBBON), 2, 2, 60, 60);
    it.SetCommand(-2);
    // The flash is a member of the item, so a repeated pickup would add the same pointer again and
    // Listed would return 2.
    it.SetCommand(-2);
    EXPECT_EQ(Listed(&it.pickupEffect), 1);
    EXPECT_EQ(Active(&it.pickupEffect), 1);
}

TEST_F(ItemTest, InitFromCopiesTheTemplateOntoAnAnimationOfItsOwn) {
    Item& t = MakeTemplate(HIT_S_COIN, 23, 3);
    // The reference t stays valid here because adding at the end of a std::deque does not move its
    // elements.
    Item& c = items.emplace_back();
    ASSERT_EQ(c.InitFrom(t), 1);
    EXPECT_EQ(c.attribute, HIT_S_COIN);
    EXPECT_EQ(c.carrier, nullptr);
    EXPECT_EQ(c.ani, &c.animation);
    // The cached table pointers must follow the clone's own animation; left as copied, they would
    // still point into the template's tables.
    EXPECT_EQ(c.hitRects, c.animation.all_hitRect.data());
    EXPECT_EQ(c.hitAttrs, c.animation.rectAttrs.data());
    EXPECT_EQ(c.animation.frameCount, 3);
    EXPECT_EQ(c.z_order, 125);
    EXPECT_EQ(c.ownsSurface, 0);
    EXPECT_EQ(c.pickupEffect.ani, &g_getSCoinEffect.ani);
    EXPECT_TRUE(c.pickupSound.loaded());
    // A change to the clone's tables stays with the clone.
    c.animation.durations[0] = 9;
    c.animation.rectAttrs[0] = HIT_GOAL;
    EXPECT_EQ(t.animation.durations[0], 1u);
    EXPECT_EQ(t.animation.rectAttrs[0], uint32_t(HIT_S_COIN));
}

TEST_F(ItemTest, TheExtraLifeDoesNotAnimate) {
    struct Row {
        uint32_t flags;
        int32_t frameAfterTwoMoves;
    };
    // The two flag values differ only in bit 2. Each frame lasts one move, so with that bit set
    // two moves go from frame 0 to 2, the last of three; without it the frame stays at 0.
    const Row rows[] = {{21, 0}, {23, 2}};  // KMH, KAMH
    for (const Row& r : rows) {
        // The row is derived from the flags to give each item its own cell: rows 22 and 24, both
        // within the grid's 30.
        Item& it = Place(MakeTemplate(HIT_ONE_UP, r.flags, 3), 1, 1 + int32_t(r.flags), 8, 8);
        it.Move();
        it.Move();
        EXPECT_EQ(it.frameIndex, r.frameAfterTwoMoves) << r.flags;
    }
}

TEST_F(ItemTest, LoadTemplateTakesImageAnimationAndPickup) {
    Item& t = items.emplace_back();
    ASSERT_EQ(t.LoadTemplate("image\\effect\\1up.img", "image\\effect\\fai\\1up.fai", 125, 21,
                             HIT_ONE_UP),
              1);
    EXPECT_TRUE(t.surface);
    EXPECT_EQ(t.z_order, 125);
    EXPECT_EQ(t.flags, 21u);
    EXPECT_EQ(t.attribute, HIT_ONE_UP);
    EXPECT_EQ(t.ani, &t.animation);
    EXPECT_GT(t.animation.frameCount, 0);
    EXPECT_EQ(t.pickupEffect.ani, &g_oneUpEffect.ani);
    EXPECT_TRUE(t.pickupSound.loaded());
    EXPECT_TRUE(boxes.messages().empty());
    // Without names: no surface, no animation.
    Item& bare = items.emplace_back();
    ASSERT_EQ(bare.LoadTemplate("", "", 125, 20, HIT_COVER), 1);
    EXPECT_FALSE(bare.surface);
    EXPECT_EQ(bare.ani, nullptr);
    EXPECT_EQ(bare.pickupEffect.ani, &g_getSCoinEffect.ani);
}

TEST_F(ItemTest, LoadTemplateFailsWithTheImageOrTheAnimation) {
    Item& noImage = items.emplace_back();
    // One name is left empty in each call. An empty name is no failure, so the result 0 comes from
    // the image here and from the animation in the second call.
    EXPECT_EQ(noImage.LoadTemplate("image\\system\\none.img", "", 125, 23, HIT_N_COIN), 0);
    Item& noAni = items.emplace_back();
    EXPECT_EQ(noAni.LoadTemplate("", "image\\system\\fai\\none.fai", 125, 23, HIT_N_COIN), 0);
    EXPECT_EQ(noAni.ani, nullptr);
    EXPECT_EQ(boxes.messages().size(), 2u);
}

TEST_F(ItemTest, ItemsGoWithoutASoundThatDidNotLoad) {
    // The sounds must go before the template is made, because loading a template is what gives it
    // its pickup sound. The item must still show its flash and die, without a message box.
    ReleaseSharedSounds();
    Item& it = Place(MakeTemplate(HIT_N_COIN), 7, 7, 56, 56);
    EXPECT_FALSE(it.pickupSound.loaded());
    it.SetCommand(-2);
    EXPECT_EQ(it.dead, 1);
    EXPECT_EQ(Listed(&it.pickupEffect), 1);
    EXPECT_TRUE(boxes.messages().empty());
}

TEST_F(ItemTest, ReleaseFreesTheTablesAndTheSound) {
    Item& it = Place(MakeTemplate(HIT_N_COIN), 8, 8, 64, 64);
    ASSERT_TRUE(it.pickupSound.loaded());
    it.Release();
    EXPECT_TRUE(it.animation.all_hitRect.empty());
    EXPECT_TRUE(it.animation.durations.empty());
    EXPECT_FALSE(it.pickupSound.loaded());
    // TearDown releases every item in the deque once more, so Release has to leave a state that
    // can be released again.
    it.Release();  // twice is harmless
}

}  // namespace

/*
 * Tests a block that hides another sprite until it is broken. SetCommand(-2) marks the cover dead,
 * puts the hidden sprite or its two parts into the cover's place on g_stageMap and starts a flash
 * effect. FitToContent shapes the cover's hit rectangle from the hidden sprite, and BreaksFrom
 * decides from side mask and speed whether a hit counts. The fixture places one cover at cell (10,
 * 6) and prepares a coin, which each test hides if it needs it.
 */
#include "world/blocks/cover_block.h"
#include "support.h"
#include "world/effects/effect_proto.h"

using blocks_test::MakeAni;
using blocks_test::WorldTest;

namespace {

// An animation of one frame with the given rectangles.
AniInit Rects(std::vector<IntRect> rects, int32_t frames = 1) {
    AniInit a = MakeAni(frames, ANI_LOOP, HIT_N_COIN);
    a.hitsPerFrame = int32_t(rects.size());
    // Frame f starts at slot f x kHitSlots, so these rectangles belong to frame 0 as long as there
    // are no more than kHitSlots of them.
    for (size_t i = 0; i < rects.size(); ++i) a.all_hitRect[i] = rects[i];
    return a;
}

class CoverTest : public WorldTest {
public:
    void SetUp() override {
        WorldTest::SetUp();
        tmpl.Create(0, 0, 125, SP_MOVE | SP_HITRECT);
        tmpl.attribute = HIT_COVER;
        tmpl.animation = MakeAni(2, ANI_LOOP, HIT_COVER, 16, 16);
        tmpl.SetAni(&tmpl.animation);
        ASSERT_EQ(cover.InitFrom(tmpl), 1);
        // Cells are 8 pixels wide, so (80, 48) is cell (10, 6). Position and cell are set
        // separately and have to agree.
        cover.posX = 80.0;
        cover.posY = 48.0;
        ASSERT_EQ(g_stageMap.PutCell(10, 6, &cover), 1);
        coinAni = Rects({{2, 3, 14, 15}});
        coin.Create(0, 0, 130, SP_MOVE | SP_HITRECT);
        coin.attribute = HIT_N_COIN;
        coin.SetAni(&coinAni);
    }
    void TearDown() override {
        // The hook is global and would otherwise lead later tests to a sprite that no longer
        // exists.
        g_coverMildaHook = nullptr;
        WorldTest::TearDown();
    }

    CoverBlock tmpl, cover;
    Item coin;
    AniInit coinAni;
};

// The hook's lambda captures nothing and reaches the test's local sprite through this pointer.
const Sprite* g_testMilda = nullptr;

}  // namespace

TEST_F(CoverTest, FitToContentBoxesTheHiddenObjectsFirstFrame) {
    struct Case {
        std::vector<IntRect> rects;
        IntRect box;
    };
    // The box is the smallest left and top and the largest right and bottom. In the last case the
    // lefts 4, -2, 8 give -2 and the rights 10, 3, 30 give 30. With no rectangles the starting
    // values remain, an inside-out box.
    const Case cases[] = {
        {{}, {100000, 100000, -100000, -100000}},
        {{{2, 3, 14, 15}}, {2, 3, 14, 15}},
        {{{4, 0, 10, 8}, {-2, 6, 3, 20}, {8, 5, 30, 9}}, {-2, 0, 30, 20}},
    };
    for (const Case& k : cases) {
        AniInit content = Rects(k.rects);
        Sprite object;
        object.Create(0, 0, 100, SP_HITRECT);
        object.SetAni(&content);
        cover.hidden = &object;
        cover.FitToContent();
        // The box goes into the first slot of both frames, so it holds whichever frame is showing.
        for (int32_t f = 0; f < 2; ++f)
            EXPECT_EQ(cover.animation.all_hitRect[size_t(f) * AniInit::kHitSlots], k.box);
        // The template's own animation is another copy.
        EXPECT_EQ(tmpl.animation.all_hitRect[0], (IntRect{0, 0, 16, 16}));
    }
    // Without a hidden object the box returns to its starting values; the -2 of the last case must
    // not linger.
    cover.hidden = nullptr;
    cover.FitToContent();
    EXPECT_EQ(cover.animation.all_hitRect[0].left, 100000);
}

TEST_F(CoverTest, ACoinUnderACoverTakesItsPlaceAndCanBeCollected) {
    cover.hidden = &coin;
    cover.SetCommand(-2);
    EXPECT_EQ(cover.revealed, 1);
    EXPECT_EQ(cover.dead, 1);
    EXPECT_EQ(cover.hidden, nullptr);
    EXPECT_EQ(g_stageMap.GetCell(10, 6), &coin);
    // A sprite is stored in one cell, not in all the cells its picture covers.
    EXPECT_EQ(g_stageMap.GetCell(10, 7), nullptr);
    EXPECT_EQ(coin.posX, 80.0);
    EXPECT_EQ(coin.posY, 48.0);
    EXPECT_EQ(coin.command, -1);
    EXPECT_EQ(Listed(&coin), 1);
    EXPECT_EQ(Active(&coin), 0);  // shown, not an actor
    // The broken cover is kept once, in the first empty cell.
    EXPECT_EQ(g_stageMap.GetCell(0, 0), &cover);
    // The whole 40 x 30 map is counted, to show that the cover also left its old cell.
    int stored = 0;
    for (int r = 0; r < 30; ++r)
        for (int c = 0; c < 40; ++c) stored += g_stageMap.GetCell(c, r) == &cover;
    EXPECT_EQ(stored, 1);
    // Its flash is listed and active.
    EXPECT_EQ(Listed(&cover.pickupEffect), 1);
    EXPECT_EQ(Active(&cover.pickupEffect), 1);

    // Collecting the coin empties the cell, so the second break below would be noticed if it put
    // the coin back.
    coin.SetCommand(-2);
    EXPECT_EQ(coin.dead, 1);
    EXPECT_EQ(g_stageMap.GetCell(10, 6), nullptr);

    // A second break does nothing.
    cover.SetCommand(-2);
    EXPECT_EQ(g_stageMap.GetCell(10, 6), nullptr);
    EXPECT_EQ(Listed(&coin), 1);
}

TEST_F(CoverTest, ATwoPartObjectComesOutWholeAndAnActorMovesItself) {
    Sprite first, second;
    first.Create(0, 0, 110, SP_MOVE);
    second.Create(0, 0, 158, SP_MOVE);
    second.gridFlag = 1;
    second.refX = -8;
    cover.hidden = &first;
    // The second part goes 4 cells to the right, to column 14. Its position is 80 + 4 x 8 - 8 =
    // 104: refX shifts where it stands, not the cell that holds it.
    cover.SetSecondPart(&second, 4, 0);
    cover.SetCommand(-2);
    EXPECT_EQ(g_stageMap.GetCell(10, 6), &first);
    EXPECT_EQ(g_stageMap.GetCell(14, 6), &second);
    EXPECT_EQ(second.posX, 80.0 + 32.0 - 8.0);
    EXPECT_EQ(second.posY, 48.0);
    EXPECT_EQ(second.command, -1);
    EXPECT_EQ(Active(&second), 1);
    EXPECT_EQ(Active(&first), 0);
    EXPECT_EQ(cover.hidden2, nullptr);
}

TEST_F(CoverTest, TheFlashCentresOnTheMilda) {
    g_getSCoinEffect.sprite.frameWidth = 20;
    g_getSCoinEffect.sprite.frameHeight = 10;
    Sprite milda;
    milda.posX = 100.0;
    milda.posY = 60.0;
    milda.frameWidth = 32;
    milda.frameHeight = 16;
    g_testMilda = &milda;
    // The sprite is away from the cover at (80, 48), so a flash placed by the cover would show up.
    // The expected corner is 100 + 32/2 - 20/2 = 106 and 60 + 16/2 - 10/2 = 63.
    g_coverMildaHook = [] { return g_testMilda; };
    cover.pickupEffect.frameWidth = 20;
    cover.pickupEffect.frameHeight = 10;
    cover.SetCommand(-2);
    EXPECT_EQ(cover.pickupEffect.posX, 100.0 + 16 - 10);
    EXPECT_EQ(cover.pickupEffect.posY, 60.0 + 8 - 5);
    // This effect is global, so the size is put back for the tests that follow.
    g_getSCoinEffect.sprite.frameWidth = 0;
    g_getSCoinEffect.sprite.frameHeight = 0;
}

TEST(CoverSides, OnlyAStraightMoveIntoAnAllowedSideBreaks) {
    struct Case {
        uint32_t mask;
        double vx, vy;
        bool breaks;
    };
    // A mask bit names the side that may be hit: 8 left (moving right), 4 right, 1 top (moving
    // down), 2 bottom. A diagonal or zero speed breaks nothing even with all four bits set.
    const Case cases[] = {
        {8, 6.0, 0.0, true},   {8, -6.0, 0.0, false}, {8, 6.0, 1.0, false},  {8, 0.0, 6.0, false},
        {4, -6.0, 0.0, true},  {1, 0.0, 6.0, true},   {1, 0.0, -6.0, false}, {2, 0.0, -6.0, true},
        {15, 4.0, 4.0, false}, {15, 0.0, 0.0, false}, {0, 6.0, 0.0, false},
    };
    for (const Case& k : cases)
        EXPECT_EQ(CoverBlock::BreaksFrom(k.mask, k.vx, k.vy), k.breaks)
            << k.mask << " " << k.vx << "," << k.vy;
}

/*
 * Checks how terrain blocks join their neighbours and how they break. On Move a block looks in the
 * stage grid for blocks of its own tiling kind four cells away, builds a four-bit mask from them,
 * and takes its tile and its open sides from that mask. Command -2 makes a soil block leave the
 * grid, play its sound and start its crumbling effect, and the blocks beside it change when they
 * next move. The grid, the display list and the active list are globals which the base fixture
 * empties around each test, and the blocks here are built in code, so only the last test tries to
 * load files.
 */
#include <deque>

#include "support.h"
#include "world/blocks/terrain_block.h"
#include "world/blocks/tiling.h"

using blocks_test::MakeAni;
using blocks_test::WorldTest;

namespace {

// The fixture owns the blocks while the grid holds plain pointers to them. A test that starts over
// therefore clears the grid before the deque.
class BlockTest : public WorldTest {
public:
    // A block of `kind` stored in cell (c, r), on the tiles of one sheet.
    template <class B = SoilBlock>
    B& Place(int32_t c, int32_t r, int32_t kind = TILING_SOIL) {
        auto& b = blocks.emplace_back(std::make_unique<B>());
        b->Create(0, 0, 150, SP_MOVE | SP_HITRECT);
        b->spareKind = kind;
        b->SetTiles(sheet);
        // A cell is 8 units wide, so cell (12, 8) lies at 96, 64. A 32-unit block covers four
        // cells, which is why touching blocks are placed four cells apart.
        b->posX = 8.0 * c;
        b->posY = 8.0 * r;
        // EXPECT is used because ASSERT can't return from a function that has a result.
        EXPECT_EQ(g_stageMap.PutCell(c, r, b.get()), 1);
        return static_cast<B&>(*b);
    }

    AniInit sheet = MakeAni(1, ANI_LOOP, HIT_BREAKABLE);
    std::deque<std::unique_ptr<TerrainBlock>> blocks;
};

// The tile of each mask as the sheet is laid out.
struct TileRow {
    // Bit 1 stands for a neighbour above, 2 below, 4 on the right and 8 on the left.
    uint32_t mask;
    int32_t column, row;
};
constexpr TileRow kTiles[] = {
    {0, 7, 1}, {1, 3, 1}, {2, 1, 1},  {3, 2, 1},  {4, 4, 1},  {5, 5, 0},  {6, 0, 0},  {7, 3, 0},
    {8, 6, 1}, {9, 7, 0}, {10, 2, 0}, {11, 4, 0}, {12, 5, 1}, {13, 6, 0}, {14, 1, 0}, {15, 0, 1},
};

}  // namespace

TEST_F(BlockTest, EachNeighbourMaskShowsItsTileAndClosesThoseSides) {
    for (const TileRow& t : kTiles) {
        g_stageMap.Clear();
        blocks.clear();
        // Only the centre block moves. The mask depends on what is stored in the grid, so the
        // neighbours need no Move of their own.
        SoilBlock& centre = Place(12, 12);
        if (t.mask & 1) Place(12, 8);
        if (t.mask & 2) Place(12, 16);
        if (t.mask & 4) Place(16, 12);
        if (t.mask & 8) Place(8, 12);
        centre.Move();
        EXPECT_EQ(centre.neighbourMask, t.mask);
        EXPECT_EQ(centre.ani, &(*centre.tiles)[t.mask]);
        const IntRect expected{32 * t.column, 32 * t.row, 32 * t.column + 32, 32 * t.row + 32};
        EXPECT_EQ(centre.srcRect, expected) << "mask " << t.mask;
        EXPECT_EQ(centre.ani->rect, expected) << "mask " << t.mask;
        // The open sides are the complement of the mask. Mask 5, joined above and on the right,
        // shows column 5 of row 0 (160, 0, 192, 32) and leaves 10, the sides below and on the
        // left.
        EXPECT_EQ(centre.hitSideMask, 15u - t.mask) << "mask " << t.mask;
    }
}

TEST_F(BlockTest, ALoneBlockCanBeMetEverywhereAndAnInnerOneNowhere) {
    SoilBlock& lone = Place(32, 20);
    lone.Move();
    EXPECT_EQ(lone.srcRect, (IntRect{224, 32, 256, 64}));
    EXPECT_EQ(lone.hitSideMask, 15u);

    // The ring includes the four diagonal blocks, which add nothing to the mask: the inner block
    // still gets 15, from its four direct sides.
    for (int r = 4; r <= 12; r += 4)
        for (int c = 4; c <= 12; c += 4)
            if (r != 8 || c != 8) Place(c, r);
    SoilBlock& inner = Place(8, 8);
    inner.Move();
    EXPECT_EQ(inner.srcRect, (IntRect{0, 32, 32, 64}));
    EXPECT_EQ(inner.hitSideMask, 0u);
}

TEST_F(BlockTest, TheFirstRowAndColumnAreNeverNeighbours) {
    struct Case {
        int32_t c, r, nc, nr;
        uint32_t mask;
    };
    // Each row gives the block's cell, the other block's cell and the mask expected. Looking up
    // from row 4 lands on row 0, which does not count, while row 5 lands on row 1, which does. At
    // the far edges 25 + 4 = 29 and 35 + 4 = 39 are the last row and column of the 40 x 30 grid.
    const Case cases[] = {
        {8, 4, 8, 0, 0},    // row 4 does not see row 0 above
        {4, 8, 0, 8, 0},    // column 4 does not see column 0 on its left
        {8, 0, 8, 4, 2},    // but row 0 sees row 4 below
        {0, 8, 4, 8, 4},    // and column 0 sees column 4 on its right
        {8, 5, 8, 1, 1},    // row 5 sees row 1
        {8, 25, 8, 29, 2},  // the last row is a neighbour from above
        {35, 8, 39, 8, 4},  // the last column from the left
    };
    for (const Case& k : cases) {
        g_stageMap.Clear();
        blocks.clear();
        SoilBlock& b = Place(k.c, k.r);
        Place(k.nc, k.nr);
        b.Move();
        EXPECT_EQ(b.neighbourMask, k.mask) << k.c << "," << k.r;
    }
}

TEST_F(BlockTest, OnlyTheSameTilingKindJoins) {
    IceBlock& ice = Place<IceBlock>(8, 8, TILING_ICE);
    Place(12, 8, TILING_SOIL);
    Place<HardSoilBlock>(4, 8, TILING_HARD_SOIL);
    Place<IceBlock>(8, 12, TILING_ICE);
    ice.Move();
    // The soil on the right and the hard soil on the left would add 4 and 8, but only the ice
    // below counts. That leaves 15 - 2 = 13 for the open sides.
    EXPECT_EQ(ice.neighbourMask, 2u);
    EXPECT_EQ(ice.hitSideMask, 13u);
}

TEST_F(BlockTest, BreakingTheMiddleOfThreeRetilesTheOthersNextFrame) {
    SoilBlock& left = Place(8, 8);
    SoilBlock& middle = Place(12, 8);
    SoilBlock& right = Place(16, 8);
    middle.breakEffect.Create(0, 0, 165, SP_COLORKEY | SP_ANIMATE | SP_MOVE);
    AniInit crumble = MakeAni(3, ANI_REPORTEND, 0);
    middle.breakEffect.SetAni(&crumble);
    middle.breakEffect.command = -2;
    // The effect is put on its last frame first, so that the check for frame 0 proves the break
    // restarts it.
    middle.breakEffect.SetFrame(2);
    ASSERT_EQ(middle.breakSound.Duplicate(g_blockBreakSound), 1);
    for (SoilBlock* b : {&left, &middle, &right}) b->Move();
    EXPECT_EQ(left.neighbourMask, 4u);
    EXPECT_EQ(middle.neighbourMask, 12u);

    // The fractional position, still inside cell (12, 8), shows that the effect is placed from
    // posX and posY without rounding: 96.5 - 15 = 81.5 and 64.25 - 5 = 59.25.
    middle.posX = 96.5;
    middle.posY = 64.25;
    middle.SetCommand(-2);
    EXPECT_EQ(TakePlayedSounds(), played_test::Once({played_test::kBlockBreak}));
    EXPECT_EQ(middle.command, -2);
    EXPECT_EQ(middle.dead, 1);
    EXPECT_EQ(g_stageMap.GetCell(12, 8), nullptr);
    EXPECT_EQ(middle.breakEffect.posX, 81.5);
    EXPECT_EQ(middle.breakEffect.posY, 59.25);
    EXPECT_EQ(middle.breakEffect.frameIndex, 0);  // restarted
    EXPECT_EQ(Listed(&middle.breakEffect), 1);
    EXPECT_EQ(Active(&middle.breakEffect), 1);

    // Breaking changes only the grid; the outer blocks keep their old masks until their own Move
    // finds the cell empty.
    left.Move();
    right.Move();
    EXPECT_EQ(left.neighbourMask, 0u);
    EXPECT_EQ(left.srcRect, (IntRect{224, 32, 256, 64}));
    EXPECT_EQ(right.neighbourMask, 0u);
    EXPECT_EQ(left.hitSideMask, 15u);

    // The crumbling ends with its animation.
    for (int i = 0; i < 3; ++i) middle.breakEffect.Move();
    // Three frames of one tick each end on the third move, and the effect's command -2 then marks
    // it dead.
    EXPECT_EQ(middle.breakEffect.dead, 1);
}

TEST_F(BlockTest, ASecondBreakLeavesTheCellAndTheListsAlone) {
    SoilBlock& b = Place(12, 8);
    b.breakEffect.Create(0, 0, 165, SP_MOVE);
    // The soil block is given the hard soil's sound, so the check shows that a break plays the
    // block's own breakSound, whatever its class.
    ASSERT_EQ(b.breakSound.Duplicate(g_hardSoilBreakSound), 1);
    b.SetCommand(-2);
    EXPECT_EQ(TakePlayedSounds(), played_test::Once({played_test::kHardSoilBreak}));
    // Something else takes the cell afterwards.
    SoilBlock& other = Place(12, 8);
    // The block is already dead, so the repeated command must do nothing: clearing the cell again
    // would remove the newcomer, and adding the effect again would list it twice.
    b.SetCommand(-2);
    EXPECT_TRUE(TakePlayedSounds().empty());
    EXPECT_EQ(g_stageMap.GetCell(12, 8), &other);
    EXPECT_EQ(Listed(&b.breakEffect), 1);
    EXPECT_EQ(Active(&b.breakEffect), 1);
}

TEST_F(BlockTest, OtherCommandsDoNotBreak) {
    SoilBlock& b = Place(12, 8);
    for (int32_t c : {-1, 0, 1, 2, -3}) {
        b.SetCommand(c);
        EXPECT_EQ(b.dead, 0);
        EXPECT_EQ(g_stageMap.GetCell(12, 8), &b);
    }
    IceBlock& ice = Place<IceBlock>(20, 8, TILING_ICE);
    // Ice ignores the command that breaks soil, and stays alive in its cell.
    ice.SetCommand(-2);
    ice.Move();  // its animation end does nothing
    EXPECT_EQ(ice.dead, 0);
    EXPECT_EQ(g_stageMap.GetCell(20, 8), &ice);
}

TEST_F(BlockTest, ClonesShareTheTemplatesTilesAndStartUnjoined) {
    SoilBlock tmpl;
    tmpl.Create(0, 0, 150, SP_MOVE | SP_HITRECT);
    tmpl.spareKind = TILING_SOIL;
    tmpl.SetTiles(sheet);
    tmpl.breakAnimation = std::make_shared<AniInit>(MakeAni(2, ANI_REPORTEND, 0));
    tmpl.breakEffect.Create(0, 0, 165, SP_COLORKEY | SP_ANIMATE | SP_MOVE);
    tmpl.breakEffect.SetAni(tmpl.breakAnimation.get());
    // A mask other than 0 on the template shows that InitFrom resets it instead of copying it.
    tmpl.neighbourMask = 5;

    SoilBlock clone;
    ASSERT_EQ(clone.InitFrom(tmpl), 1);
    EXPECT_EQ(clone.tiles, tmpl.tiles);
    EXPECT_EQ(clone.ani, &(*tmpl.tiles)[0]);
    EXPECT_EQ(clone.spareKind, TILING_SOIL);
    EXPECT_EQ(clone.neighbourMask, 0u);
    EXPECT_EQ(clone.breakAnimation, tmpl.breakAnimation);
    // The effect points straight at the animation, and the clone's own share in breakAnimation
    // keeps that pointer valid once the template lets go.
    EXPECT_EQ(clone.breakEffect.ani, tmpl.breakAnimation.get());
    EXPECT_EQ(clone.breakEffect.z_order, 165);
    EXPECT_FALSE(clone.breakSound.loaded());
    EXPECT_TRUE(messages.messages().empty());  // no sound to copy: quietly none

    // The template going first leaves the clone's tiles whole.
    tmpl.Release();
    EXPECT_EQ(tmpl.tiles, nullptr);
    ASSERT_NE(clone.tiles, nullptr);
    EXPECT_EQ((*clone.tiles)[15].rect, (IntRect{0, 32, 32, 64}));
    clone.Release();
}

// The test's own folder holds no data files, so the loads have to report 0 and at least one
// message.
TEST_F(BlockTest, TemplatesFailOnAMissingFile) {
    SoilBlock soil;
    EXPECT_EQ(soil.LoadTemplate(150, SP_COLORKEY | SP_MOVE | SP_HITRECT), 0);
    HardSoilBlock hard;
    EXPECT_EQ(hard.LoadTemplate(150, SP_COLORKEY | SP_MOVE | SP_HITRECT), 0);
    IceBlock ice;
    EXPECT_EQ(ice.LoadTemplate(150, SP_COLORKEY | SP_MOVE | SP_HITRECT), 0);
    EXPECT_FALSE(messages.messages().empty());
}

// Terrain joins and inner corners on small grids worked out by hand.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "editor/model/stage_model.h"
#include "editor/model/terrain_join.h"
#include "model_fixture.h"

namespace {

class TerrainJoinTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        SetAutoJoinRule(JoinTerrainPiece);
        // One-cell pictures unless a test says otherwise.
        for (int32_t t = 0; t < kObjectTypeCount; ++t) g_editImageSizes.SetType(t, {8, 8});
    }

    // A new piece of `kind` snapped to cell (x, y).
    EditObject* Block(int32_t kind, int32_t x, int32_t y) {
        EditObject* o = Put(kind, x * 8, y * 8, true);
        EXPECT_EQ(o->cellX, x);
        EXPECT_EQ(o->cellY, y);
        return o;
    }

    // The centre (2, 2) of a 5 x 5 grid with the neighbours of `mask`, all of
    // `kind` and `d` cells away; only the centre is joined.
    EditObject* Centre(int32_t kind, int32_t mask, int32_t d = 1) {
        SmallGrid(4 * d + 1, 4 * d + 1);
        int32_t c = 2 * d;
        EditObject* centre = Block(kind, c, c);
        if (mask & JOIN_UP) Block(kind, c, c - d);
        if (mask & JOIN_DOWN) Block(kind, c, c + d);
        if (mask & JOIN_RIGHT) Block(kind, c + d, c);
        if (mask & JOIN_LEFT) Block(kind, c - d, c);
        centre->UpdateRect();
        return centre;
    }
};

// The types and open sides of stone and ground, and the sheet frames of
// soil, by neighbour bits 0 to 15.
constexpr std::array<int32_t, 16> kStone = {0, 11, 10, 19, 13, 7, 1, 8, 12, 5, 3, 4, 18, 6, 2, 9};
constexpr std::array<int32_t, 16> kGround = {111, 122, 121, 130, 124, 118, 112, 119,
                                             123, 116, 114, 115, 129, 117, 113, 120};
constexpr std::array<int, 16> kFrames = {15, 11, 9, 10, 12, 5, 0, 3, 14, 7, 2, 4, 13, 6, 1, 8};

TEST_F(TerrainJoinTest, StoneAndGroundByEveryMask) {
    for (int32_t mask = 0; mask < 16; ++mask) {
        SCOPED_TRACE(mask);
        EditObject* stone = Centre(OBJ_STONE_BLOCK, mask);
        EXPECT_EQ(stone->type, kStone[mask]);
        EXPECT_EQ(stone->hitSideMask, 15 - mask);
        EditObject* ground = Centre(OBJ_GROUND_BLOCK, mask);
        EXPECT_EQ(ground->type, kGround[mask]);
        EXPECT_EQ(ground->hitSideMask, 15 - mask);
    }
}

TEST_F(TerrainJoinTest, SheetBlocksByEveryMaskKeepTheirType) {
    // The sheet frames are 32 x 32: neighbours four cells away.
    for (int32_t kind : {OBJ_SOIL_BLOCK, OBJ_ICE_BLOCK, OBJ_HARD_SOIL_BLOCK}) {
        for (int32_t mask = 0; mask < 16; ++mask) {
            SCOPED_TRACE(kind * 100 + mask);
            EditObject* o = Centre(kind, mask, 4);
            EXPECT_EQ(o->type, kind);
            EXPECT_EQ(o->imageRect, BlockSheetFrame(kFrames[mask]));
            EXPECT_EQ(o->hitSideMask, 15 - mask);
        }
    }
    EditObject* soil = Centre(OBJ_SOIL_BLOCK, 15, 4);
    EXPECT_EQ(soil->imageRect, (EditRect{0, 32, 32, 64}));  // frame 8
}

TEST_F(TerrainJoinTest, StoneSquareOfThree) {
    SmallGrid(5, 5);
    EditObject* b[3][3];
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) b[y][x] = Block(OBJ_STONE_BLOCK, x + 1, y + 1);
    JoinAllTerrain();
    const int32_t types[3][3] = {{OBJ_STONE_UL, OBJ_STONE_U, OBJ_STONE_UR},
                                 {OBJ_STONE_L, OBJ_STONE, OBJ_STONE_R},
                                 {OBJ_STONE_DL, OBJ_STONE_D, OBJ_STONE_DR}};
    const int32_t open[3][3] = {{9, 1, 5}, {8, 0, 4}, {10, 2, 6}};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            EXPECT_EQ(b[y][x]->type, types[y][x]) << x << "," << y;
            EXPECT_EQ(b[y][x]->hitSideMask, open[y][x]) << x << "," << y;
        }
    }
}

TEST_F(TerrainJoinTest, LoneStoneIsPlain) {
    SmallGrid(3, 3);
    EditObject* o = Block(OBJ_STONE_BLOCK, 1, 1);
    Block(OBJ_STONE_BLOCK, 0, 0);  // diagonal neighbours do not count
    Block(OBJ_STONE_BLOCK, 2, 2);
    o->UpdateRect();
    EXPECT_EQ(o->type, OBJ_STONE_BLOCK);
    EXPECT_EQ(o->hitSideMask, 15);
}

struct RowCase {
    int32_t kind;
    std::array<int32_t, 3> types;  // left, middle, right of a row of three
    std::array<int32_t, 3> masks;  // -1: unchanged
    int32_t single;
};

TEST_F(TerrainJoinTest, SidewaysFamiliesLookLeftAndRightOnly) {
    const RowCase cases[] = {
        {OBJ_LOG_LR, {27, 29, 28}, {11, 3, 7}, 26},
        {OBJ_BIG_LOG_LR, {74, 76, 75}, {11, 3, 7}, 73},
        {OBJ_GRASS2, {109, 110, 108}, {-1, -1, -1}, 107},
        {OBJ_THORN, {59, 60, 58}, {-1, -1, -1}, 57},
        {OBJ_CLOUD_LR, {70, 72, 71}, {-1, -1, -1}, 69},
        {OBJ_VLOG_NE, {34, 34, 34}, {14, 14, 14}, 34},
        {OBJ_LOG_BLOCK, {106, 106, 106}, {15, 15, 15}, 106},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.kind);
        SmallGrid(5, 5);
        EditObject* row[3];
        for (int i = 0; i < 3; ++i) {
            row[i] = Block(c.kind, i + 1, 2);
            row[i]->hitSideMask = 5;  // tells "unchanged" apart
        }
        // Pieces above and below the middle are ignored by these families.
        Block(c.kind, 2, 1)->hitSideMask = 5;
        Block(c.kind, 2, 3)->hitSideMask = 5;
        EditObject* single = Block(c.kind, 0, 4);
        single->hitSideMask = 5;
        JoinAllTerrain();
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(row[i]->type, c.types[i]) << i;
            EXPECT_EQ(row[i]->hitSideMask, c.masks[i] < 0 ? 5 : c.masks[i]) << i;
        }
        EXPECT_EQ(single->type, c.single);
    }
}

TEST_F(TerrainJoinTest, VerticalLogsLookUpAndDownOnly) {
    for (auto [kind, top, middle, bottom] :
         {std::array<int32_t, 4>{OBJ_VLOG, 31, 33, 32}, {OBJ_BIG_VLOG_LR, 78, 80, 79}}) {
        SCOPED_TRACE(kind);
        SmallGrid(5, 5);
        EditObject* col[3];
        for (int i = 0; i < 3; ++i) col[i] = Block(kind, 2, i + 1);
        Block(kind, 1, 2);  // side neighbours of the middle are ignored
        Block(kind, 3, 2);
        EditObject* single = Block(kind, 0, 4);
        JoinAllTerrain();
        EXPECT_EQ(col[0]->type, top);
        EXPECT_EQ(col[0]->hitSideMask, 13);
        EXPECT_EQ(col[1]->type, middle);
        EXPECT_EQ(col[1]->hitSideMask, 12);
        EXPECT_EQ(col[2]->type, bottom);
        EXPECT_EQ(col[2]->hitSideMask, 14);
        EXPECT_EQ(single->type, kind);
        EXPECT_EQ(single->hitSideMask, 15);
    }
}

TEST_F(TerrainJoinTest, HillsByUpRightAndLeft) {
    // index: up + 2 right + 4 left
    const std::array<int32_t, 8> hill = {35, 39, 36, 40, 37, 41, 38, 42};
    const std::array<int32_t, 8> small = {84, 90, 85, 91, 86, 92, 87, 93};
    for (int32_t bits = 0; bits < 8; ++bits) {
        int32_t mask = (bits & 1 ? JOIN_UP : 0) | (bits & 2 ? JOIN_RIGHT : 0) |
                       (bits & 4 ? JOIN_LEFT : 0) | JOIN_DOWN;  // down is ignored
        SCOPED_TRACE(bits);
        EditObject* o = Centre(OBJ_HILL_ULR, mask);
        EXPECT_EQ(o->type, hill[bits]);
        EXPECT_EQ(o->hitSideMask, 15);  // unchanged
        EXPECT_EQ(Centre(OBJ_SMALL_HILL_ULR, mask)->type, small[bits]);
    }
}

TEST_F(TerrainJoinTest, RopeEndsTakeTheirRects) {
    // The rope's rect is 24 x 24: neighbours three cells away.
    SmallGrid(10, 3);
    EditObject* left = Block(OBJ_ROPE, 0, 1);
    EditObject* middle = Block(OBJ_ROPE, 3, 1);
    EditObject* right = Block(OBJ_ROPE, 6, 1);
    EditObject* near = Block(OBJ_ROPE, 1, 0);  // one cell away from the left end: alone
    JoinAllTerrain();
    EXPECT_EQ(left->type, OBJ_ROPE_L);
    EXPECT_EQ(left->imageRect, (EditRect{0, 0, 24, 24}));
    EXPECT_EQ(middle->type, OBJ_ROPE);
    EXPECT_EQ(middle->imageRect, (EditRect{24, 0, 48, 24}));
    EXPECT_EQ(right->type, OBJ_ROPE_R);
    EXPECT_EQ(right->imageRect, (EditRect{48, 0, 72, 24}));
    EXPECT_EQ(near->type, OBJ_ROPE);
    EXPECT_EQ(near->hitSideMask, 15);
}

TEST_F(TerrainJoinTest, DistancesAreWholePicturesRoundedUp) {
    // 12 x 20: two cells across, three down.
    g_editImageSizes.SetType(OBJ_STONE_BLOCK, {12, 20});
    SmallGrid(7, 7);
    EditObject* o = Block(OBJ_STONE_BLOCK, 2, 3);
    Block(OBJ_STONE_BLOCK, 4, 3);  // right, two cells
    Block(OBJ_STONE_BLOCK, 2, 0);  // up, three cells
    Block(OBJ_STONE_BLOCK, 1, 3);  // left, one cell: too near
    Block(OBJ_STONE_BLOCK, 2, 5);  // down, two cells: too near
    o->UpdateRect();
    EXPECT_EQ(o->type, kStone[JOIN_UP | JOIN_RIGHT]);
    EXPECT_EQ(o->hitSideMask, 15 - (JOIN_UP | JOIN_RIGHT));
}

TEST_F(TerrainJoinTest, PiecesAtTheEdgesLookOnlyInsideTheGrid) {
    SmallGrid(3, 3);
    EditObject* b[3][3];
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) b[y][x] = Block(OBJ_GROUND_BLOCK, x, y);
    JoinAllTerrain();
    EXPECT_EQ(b[0][0]->type, OBJ_GROUND_UL);
    EXPECT_EQ(b[0][2]->type, OBJ_GROUND_UR);
    EXPECT_EQ(b[2][0]->type, OBJ_GROUND_DL);
    EXPECT_EQ(b[2][2]->type, OBJ_GROUND_DR);
    EXPECT_EQ(b[1][1]->type, OBJ_GROUND);

    // A picture larger than the grid finds nothing in any direction.
    g_editImageSizes.SetType(OBJ_STONE_BLOCK, {64, 64});
    SmallGrid(3, 3);
    EditObject* big = Block(OBJ_STONE_BLOCK, 0, 0);
    Block(OBJ_STONE_BLOCK, 2, 0);
    Block(OBJ_STONE_BLOCK, 0, 2);
    big->UpdateRect();
    EXPECT_EQ(big->type, OBJ_STONE_BLOCK);
    EXPECT_EQ(big->hitSideMask, 15);
}

TEST_F(TerrainJoinTest, APieceIsNeverItsOwnNeighbour) {
    // Without a picture the distances are 0 cells; the block stays alone.
    g_editImageSizes.SetType(OBJ_STONE_BLOCK, {0, 0});
    SmallGrid(3, 3);
    EditObject* o = Block(OBJ_STONE_BLOCK, 1, 1);
    o->UpdateRect();
    EXPECT_EQ(o->type, OBJ_STONE_BLOCK);
    EXPECT_EQ(o->hitSideMask, 15);
}

TEST_F(TerrainJoinTest, NoAutoJoinStillTakesTheOffsets) {
    SmallGrid(5, 5);
    EditObject* o = Block(OBJ_STONE_BLOCK, 2, 2);
    o->noAutoJoin = 1;
    Put(OBJ_STONE_BLOCK, 2 * 8 + 3, 1 * 8);      // up: offset x 3
    Put(OBJ_STONE_BLOCK, 2 * 8 + 5, 3 * 8);      // down: offset x 5, taken last
    Put(OBJ_STONE_BLOCK, 1 * 8, 2 * 8 + 2);      // left: offset y 2
    Put(OBJ_STONE_BLOCK, 3 * 8 + 1, 2 * 8 + 4);  // right: offset y 4, taken last
    o->UpdateRect();
    EXPECT_EQ(o->offsetX, 5);
    EXPECT_EQ(o->offsetY, 4);
    EXPECT_EQ(o->type, OBJ_STONE_BLOCK);
    EXPECT_EQ(o->hitSideMask, 15);

    // Joined, it takes the same offsets and becomes the middle piece.
    o->noAutoJoin = 0;
    o->offsetX = o->offsetY = 0;
    o->UpdateRect();
    EXPECT_EQ(o->offsetX, 5);
    EXPECT_EQ(o->offsetY, 4);
    EXPECT_EQ(o->type, OBJ_STONE);
    EXPECT_EQ(o->hitSideMask, 0);
}

TEST_F(TerrainJoinTest, OtherKindsAreLeftAlone) {
    SmallGrid(5, 5);
    // Stone beside ground: different kinds, neither joins.
    EditObject* stone = Block(OBJ_STONE_BLOCK, 1, 1);
    EditObject* ground = Block(OBJ_GROUND_BLOCK, 2, 1);
    // Grass is no terrain piece and keeps its type among stones.
    EditObject* grass = Block(OBJ_GRASS, 1, 2);
    grass->type = OBJ_GRASS_NOLEFT;
    Block(OBJ_STONE_BLOCK, 0, 2);
    Block(OBJ_STONE_BLOCK, 2, 2);
    // A joining piece of a kind of no family keeps its type and mask but
    // takes the offsets.
    auto odd = std::make_unique<EditJoinObject>();
    odd->Init(OBJ_MOVING_LOG, 0, 0);
    odd->hitSideMask = 6;
    EditObject* moving = g_editMap.Adopt(std::move(odd));
    ASSERT_EQ(g_editMap.PutObject(3 * 8, 3 * 8, moving, true), 1);
    auto right = std::make_unique<EditObject>();
    right->Init(OBJ_MOVING_LOG, 0, 0);
    EditObject* r = g_editMap.Adopt(std::move(right));
    ASSERT_EQ(g_editMap.PutObject(4 * 8, 3 * 8 + 6, r, false), 1);
    JoinAllTerrain();
    EXPECT_EQ(stone->type, OBJ_STONE_BLOCK);
    EXPECT_EQ(ground->type, OBJ_GROUND_BLOCK);
    EXPECT_EQ(grass->type, OBJ_GRASS_NOLEFT);
    EXPECT_EQ(grass->hitSideMask, 3);
    EXPECT_EQ(moving->type, OBJ_MOVING_LOG);
    EXPECT_EQ(moving->hitSideMask, 6);
    EXPECT_EQ(moving->offsetY, 6);
}

class ValleyCornerTest : public TerrainJoinTest {
protected:
    void SetUp() override {
        TerrainJoinTest::SetUp();
        // Blocks of 16 x 16 (two cells), corner pieces of 12 x 12.
        for (int32_t k : {OBJ_STONE_BLOCK, OBJ_GROUND_BLOCK}) {
            g_editImageSizes.SetType(k, {16, 16});
            for (int32_t t = k + 14; t <= k + 17; ++t) g_editImageSizes.SetType(t, {12, 12});
        }
    }

    std::vector<formats::StageObject> Corners() const {
        std::vector<formats::StageObject> out;
        for (const auto& o : CollectStageObjects())
            if (IsValleyCornerType(o.record.type)) out.push_back(o);
        return out;
    }
};

TEST_F(ValleyCornerTest, LShapeGetsOneCornerAndLosesItAfterTheSave) {
    for (int32_t k : {OBJ_STONE_BLOCK, OBJ_GROUND_BLOCK}) {
        SCOPED_TRACE(k);
        SmallGrid(8, 8);
        EditObject* corner = Block(k, 2, 4);
        corner->z = 140;
        Block(k, 4, 4);  // right
        Block(k, 2, 2);  // up; (4, 2) is empty
        JoinAllTerrain();
        const auto before = CollectStageObjects();

        AddValleyCorners();
        auto pieces = Corners();
        ASSERT_EQ(pieces.size(), 1u);
        const formats::ObjectRecord& p = pieces[0].record;
        EXPECT_EQ(p.type, k + 15);
        EXPECT_EQ(p.kind, k + 15);
        EXPECT_EQ(p.z, 141);
        // At (2 x 8 + 16 - 12, 4 x 8), one cell down the block's column.
        EXPECT_EQ(p.cellX, 2);
        EXPECT_EQ(p.cellY, 5);
        EXPECT_EQ(p.offsetX, 4);
        EXPECT_EQ(p.offsetY, -8);
        EXPECT_EQ(CollectStageObjects().size(), before.size() + 1);

        RemoveValleyCorners();
        EXPECT_EQ(CollectStageObjects(), before);
        EXPECT_TRUE(messages.texts().empty());
    }
}

TEST_F(ValleyCornerTest, CrossGetsFourCornersInOrder) {
    SmallGrid(10, 12);
    Block(OBJ_STONE_BLOCK, 4, 4)->z = 140;
    Block(OBJ_STONE_BLOCK, 4, 2);
    Block(OBJ_STONE_BLOCK, 4, 6);
    Block(OBJ_STONE_BLOCK, 2, 4);
    Block(OBJ_STONE_BLOCK, 6, 4);
    AddValleyCorners();
    // Column 4 from row 5 on: up-right, up-left, down-right, down-left, each
    // at the next free cell (row 6 holds the lower block).
    struct Expected {
        int32_t type, cellY, pixelX, pixelY;
    };
    const Expected expected[] = {
        {OBJ_STONE_VALLEY_UR, 5, 36, 32},
        {OBJ_STONE_VALLEY_UL, 7, 32, 32},
        {OBJ_STONE_VALLEY_DR, 8, 36, 36},
        {OBJ_STONE_VALLEY_DL, 9, 32, 36},
    };
    for (const Expected& e : expected) {
        EditObject* o = g_editMap.GetObject(4, e.cellY);
        ASSERT_NE(o, nullptr) << e.type;
        EXPECT_EQ(o->type, e.type);
        EXPECT_EQ(o->StageX(), e.pixelX) << e.type;
        EXPECT_EQ(o->StageY(), e.pixelY) << e.type;
        EXPECT_EQ(o->z, 141);
    }
    EXPECT_EQ(Corners().size(), 4u);
    RemoveValleyCorners();
    EXPECT_EQ(ObjectCount(), 5);
}

TEST_F(ValleyCornerTest, FilledDiagonalsAndOtherKindsGetNone) {
    SmallGrid(8, 8);
    for (int y : {0, 2})
        for (int x : {0, 2}) Block(OBJ_STONE_BLOCK, x, y);  // a square of four
    // An L of soil and one of stone and ground mixed.
    Block(OBJ_SOIL_BLOCK, 4, 4);
    Block(OBJ_SOIL_BLOCK, 4, 0);
    Block(OBJ_STONE_BLOCK, 6, 6);
    Block(OBJ_GROUND_BLOCK, 6, 4);
    Block(OBJ_GROUND_BLOCK, 4, 6);
    AddValleyCorners();
    EXPECT_TRUE(Corners().empty());
}

TEST_F(ValleyCornerTest, CornerDistancesRoundDown) {
    // 12 x 20 blocks: one cell across and two down here, where the join
    // looks two across and three down.
    g_editImageSizes.SetType(OBJ_STONE_BLOCK, {12, 20});
    SmallGrid(6, 8);
    Block(OBJ_STONE_BLOCK, 1, 3);
    Block(OBJ_STONE_BLOCK, 2, 3);  // right, one cell
    Block(OBJ_STONE_BLOCK, 1, 1);  // up, two cells
    AddValleyCorners();
    auto pieces = Corners();
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0].record.type, OBJ_STONE_VALLEY_UR);
}

TEST_F(ValleyCornerTest, FullColumnDropsThePiece) {
    // Blocks of one cell in a grid two rows high: the piece finds no cell.
    g_editImageSizes.SetType(OBJ_STONE_BLOCK, {8, 8});
    SmallGrid(3, 2);
    Block(OBJ_STONE_BLOCK, 0, 1);
    Block(OBJ_STONE_BLOCK, 1, 1);
    Block(OBJ_STONE_BLOCK, 0, 0);
    AddValleyCorners();
    EXPECT_EQ(ObjectCount(), 3);
    EXPECT_EQ(deleted.size(), 1u);  // freed, not left outside the grid
    EXPECT_EQ(messages.texts(),
              std::vector<std::string>{"縦に置けるオブジェクトの限界を超えています"});
}

TEST_F(ValleyCornerTest, WritingLeavesPiecesAsTheirLastJoiningLeftThem) {
    // Pieces that were never drawn were never joined: a file that is opened
    // and saved again keeps its types.
    SmallGrid(8, 8);
    EditObject* a = Block(OBJ_STONE_BLOCK, 2, 4);
    EditObject* b = Block(OBJ_STONE_BLOCK, 4, 4);
    AddValleyCorners();
    EXPECT_EQ(a->type, OBJ_STONE_BLOCK);
    EXPECT_EQ(b->type, OBJ_STONE_BLOCK);
    EXPECT_EQ(a->hitSideMask, 15);
    RemoveValleyCorners();
}

TEST_F(TerrainJoinTest, RefreshHitMasksOfAnImport) {
    SmallGrid(6, 4);
    EditObject* grass = Block(OBJ_GRASS, 0, 0);
    struct Case {
        int32_t type;
        int32_t mask;
    };
    const Case grassCases[] = {{OBJ_GRASS, 3},
                               {OBJ_GRASS_ANIM2, 3},
                               {OBJ_GRASS_ANIM3, 3},
                               {OBJ_GRASS_NORIGHT, 7},
                               {OBJ_GRASS_NOLEFT, 11}};
    for (const Case& c : grassCases) {
        grass->type = c.type;
        grass->hitSideMask = 0;
        RefreshHitMasks();
        EXPECT_EQ(grass->hitSideMask, c.mask) << c.type;
    }
    EditObject* invisible = Block(OBJ_INVISIBLE_BLOCK, 1, 0);
    invisible->hitSideMask = 0;
    EditObject* lone = Block(OBJ_STONE_BLOCK, 3, 0);
    lone->hitSideMask = 0;
    lone->type = OBJ_STONE;
    EditObject* kept = Block(OBJ_STONE_BLOCK, 3, 2);  // mask set: not joined
    kept->hitSideMask = 5;
    kept->type = OBJ_STONE_U;
    RefreshHitMasks();
    EXPECT_EQ(invisible->hitSideMask, 12);
    EXPECT_EQ(lone->type, OBJ_STONE_BLOCK);
    EXPECT_EQ(lone->hitSideMask, 15);
    EXPECT_EQ(kept->type, OBJ_STONE_U);
    EXPECT_EQ(kept->hitSideMask, 5);
}

}  // namespace

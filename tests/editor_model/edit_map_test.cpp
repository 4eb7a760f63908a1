/*
 * Checks the editor's map grid, the global g_editMap: its size, placing objects in cells of 8 x 8
 * pixels, ownership, and searching the movement paths stored in objects. An object must first be
 * adopted by the map; PutObject or SetObject then gives it a cell plus a pixel offset, where cell
 * x 8 + offset is the stage position. The global selection and enemy number table hold pointers to
 * the same objects, so deleting and resizing must clear them too. The fixture records reported
 * messages and deleted objects for the tests to compare.
 */
#include "model_fixture.h"

namespace {

constexpr const char* kResizeRefused =
    "マップの大きさは変更されませんでした。\n"
    "マップの大きさは縦横かけて200000以下にしてください。";
constexpr const char* kColumnFull = "縦に置けるオブジェクトの限界を超えています";

using EditMapTest = ModelTest;

// The grid is 1600 x 90 cells, while scroll and start are in pixels.
TEST_F(EditMapTest, NewStageIsAWideMapSeenFromItsBottomLeft) {
    EXPECT_EQ(g_editMap.GetWidth(), 1600);
    EXPECT_EQ(g_editMap.GetHeight(), 90);
    EXPECT_EQ(g_editMap.scrollX, 0);
    EXPECT_EQ(g_editMap.scrollY, 480);  // 90 x 8 - 240
    EXPECT_EQ(g_editMap.startX, 0);
    EXPECT_EQ(g_editMap.startY, 480);
    EXPECT_EQ(g_editMap.stageWidth, 1600);
    EXPECT_EQ(g_editMap.stageHeight, 90);
    EXPECT_EQ(g_editMap.autoScrollX, 0);
    EXPECT_EQ(g_editMap.autoSpeedY, 0.0);
}

TEST_F(EditMapTest, ClearPutsTheStartAtTheOrigin) {
    Put(OBJ_STONE_BLOCK, 64, 64);
    // Set to nonzero values first, so the zeros below show that Clear() wrote them.
    g_editMap.startX = 100;
    g_editMap.autoScrollY = 1;
    g_editMap.autoSpeedY = 2.5;
    g_editMap.Clear();
    EXPECT_EQ(ObjectCount(), 0);
    EXPECT_EQ(g_editMap.startX, 0);
    // Unlike a new stage, where the start is at 480, clearing puts it at 0, while the scroll is
    // still at the bottom.
    EXPECT_EQ(g_editMap.startY, 0);
    EXPECT_EQ(g_editMap.scrollY, 480);
    EXPECT_EQ(g_editMap.autoScrollY, 0);
    EXPECT_EQ(g_editMap.autoSpeedY, 0.0);
}

// One requested size in cells and whether Resize() should take it.
struct ResizeCase {
    int32_t w, h;
    bool accepted;
};

class ResizeTest : public ModelTest, public ::testing::WithParamInterface<ResizeCase> {};

// A taken size empties the grid and calls the hook; a refused one must leave size, objects and
// hook untouched and report once.
TEST_P(ResizeTest, AcceptsOnlyGridsOfOneTo199999Cells) {
    const ResizeCase& c = GetParam();
    EditObject* kept = Put(OBJ_STONE_BLOCK, 80, 80);
    // Stays -1 if the hook is never called.
    int32_t resized = -1;
    Hooks().mapResized = [&](int32_t w, int32_t) { resized = w; };
    EXPECT_EQ(g_editMap.Resize(c.w, c.h), c.accepted);
    if (c.accepted) {
        EXPECT_EQ(g_editMap.GetWidth(), c.w);
        EXPECT_EQ(g_editMap.GetHeight(), c.h);
        EXPECT_EQ(g_editMap.stageWidth, c.w);
        EXPECT_EQ(g_editMap.stageHeight, c.h);
        EXPECT_EQ(resized, c.w);
        EXPECT_EQ(ObjectCount(), 0);
        EXPECT_TRUE(messages.texts().empty());
    } else {
        EXPECT_EQ(g_editMap.GetWidth(), 1600);
        EXPECT_EQ(g_editMap.GetHeight(), 90);
        // Pixel 80 is cell 10, so the object must still be found there after a refusal.
        EXPECT_EQ(g_editMap.GetObject(10, 10), kept);
        EXPECT_EQ(resized, -1);
        EXPECT_EQ(messages.texts(), std::vector<std::string>{kResizeRefused});
    }
}

// The product alone cannot decide: -1 x -199999 gives 199999, within the limit, so both sides must
// be checked to be positive. The product of 65536 x 65536 needs more than 32 bits.
INSTANTIATE_TEST_SUITE_P(Sizes, ResizeTest,
                         ::testing::Values(ResizeCase{2000, 100, false},  // 200000 cells
                                           ResizeCase{1999, 100, true}, ResizeCase{1, 199999, true},
                                           ResizeCase{1, 200000, false}, ResizeCase{1, 1, true},
                                           ResizeCase{0, 10, false}, ResizeCase{10, 0, false},
                                           ResizeCase{-5, -5, false},  // a positive signed product
                                           ResizeCase{65536, 65536, false},  // 0 in 32 bits
                                           ResizeCase{-1, -199999, false}));

// PutObject on a 4 x 4 grid seen from (0, 0) unless the case scrolls.
struct PutCase {
    // Also becomes the test's name suffix, so it may hold only letters and digits and must be
    // unique.
    const char* name;
    std::vector<EditPoint> taken;  // cells filled first
    int32_t scrollX, scrollY;
    // Pixels relative to the scroll position; adding the scroll gives the stage pixel asked for.
    int32_t viewX, viewY;
    bool snap;
    // The offset is stage pixel minus cell x 8, so it can be negative or larger than a cell when
    // the object had to settle in another row.
    int32_t cellX, cellY, offsetX, offsetY;
    int32_t stageX, stageY;  // where the object is afterwards
};

class PutObjectTest : public ModelTest, public ::testing::WithParamInterface<PutCase> {};

TEST_P(PutObjectTest, PlacesInTheFirstFreeCellOfTheColumn) {
    const PutCase& c = GetParam();
    SmallGrid(4, 4);
    for (EditPoint p : c.taken) Put(OBJ_STONE_BLOCK, p.x * 8, p.y * 8);
    g_editMap.scrollX = c.scrollX;
    g_editMap.scrollY = c.scrollY;
    // Adopting gives the map ownership without putting the object in a cell.
    EditObject* o = g_editMap.Adopt(NewEditObject(OBJ_STONE_BLOCK, 0, 0, 0));
    ASSERT_EQ(g_editMap.PutObject(c.viewX, c.viewY, o, c.snap), 1);
    EXPECT_EQ(g_editMap.GetObject(c.cellX, c.cellY), o);
    EXPECT_EQ(o->cellX, c.cellX);
    EXPECT_EQ(o->cellY, c.cellY);
    EXPECT_EQ(o->offsetX, c.offsetX);
    EXPECT_EQ(o->offsetY, c.offsetY);
    EXPECT_EQ(o->StageX(), c.stageX);
    EXPECT_EQ(o->StageY(), c.stageY);
    // The view position is the cell found plus the offset first computed
    // (the next drawing makes it the stage position again).
    const int32_t firstOffsetY = c.snap ? 0 : (c.viewY + c.scrollY) % 8;
    EXPECT_EQ(o->viewX, c.stageX - c.scrollX);
    // In takenGoesDown, view row 20 gives a first offset of 4 and the object lands in cell row 3,
    // so viewY becomes 24 + 4 = 28 while the stage row stays 20.
    EXPECT_EQ(o->viewY, c.cellY * 8 - c.scrollY + firstOffsetY);
    EXPECT_TRUE(messages.texts().empty());
}

// Moving to another row keeps the stage pixel: 20 is cell 2 with offset 4, cell 3 with offset -4,
// or cell 0 with offset 20. Leaving the map does not: column pixel 50 is cell 6 with offset 2, cut
// to cell 3, which gives 24 + 2 = 26.
INSTANTIATE_TEST_SUITE_P(
    Cases, PutObjectTest,
    ::testing::Values(
        PutCase{"free", {}, 0, 0, 10, 20, false, 1, 2, 2, 4, 10, 20},
        PutCase{"snapped", {}, 0, 0, 10, 20, true, 1, 2, 0, 0, 8, 16},
        PutCase{"scrolled", {}, 16, 8, 1, 1, false, 2, 1, 1, 1, 17, 9},
        PutCase{"takenGoesDown", {{1, 2}}, 0, 0, 10, 20, false, 1, 3, 2, -4, 10, 20},
        PutCase{"twoTaken", {{1, 1}, {1, 2}}, 0, 0, 9, 8, false, 1, 3, 1, -16, 9, 8},
        // The rest of the column is full: from row 0 down, offset keeping the row.
        PutCase{"wraps", {{1, 2}, {1, 3}}, 0, 0, 10, 20, false, 1, 0, 2, 20, 10, 20},
        PutCase{
            "wrapsPastTaken", {{1, 0}, {1, 2}, {1, 3}}, 0, 0, 10, 20, false, 1, 1, 2, 12, 10, 20},
        PutCase{"leftOfMap", {}, 0, 0, -3, 0, false, 0, 0, -3, 0, -3, 0},
        // A column further left is brought back, keeping only the offset.
        PutCase{"farLeft", {}, 0, 0, -11, 0, false, 0, 0, -3, 0, -3, 0},
        PutCase{"aboveMap", {}, 0, 0, 0, -3, false, 0, 0, 0, -3, 0, -3},
        PutCase{"belowMap", {}, 0, 0, 5, 100, false, 0, 3, 5, 4, 5, 28},
        PutCase{"rightOfMap", {}, 0, 0, 50, 0, false, 3, 0, 2, 0, 26, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Shows what a refusal leaves behind: the selection is empty only while the error is reported, and
// the object stays owned but without a cell.
TEST_F(EditMapTest, AFullColumnRefusesWithOneReport) {
    SmallGrid(2, 3);
    for (int y = 0; y < 3; ++y) Put(OBJ_STONE_BLOCK, 8, y * 8);
    EditObject* o = g_editMap.Adopt(NewEditObject(OBJ_STONE_BLOCK, 0, 0, 0));
    g_selection.Set({o});
    int selectedDuringBox = -1;
    // Replaces the error hook to look at the selection at the moment of the report.
    Hooks().reportError = [&](std::string_view) { selectedDuringBox = g_selection.Count(); };
    EXPECT_EQ(g_editMap.PutObject(9, 0, o, false), 0);
    EXPECT_EQ(selectedDuringBox, 0);  // the box sees no selection
    EXPECT_EQ(g_selection.Count(), 1);
    EXPECT_FALSE(g_editMap.InGrid(o));
    EXPECT_TRUE(g_editMap.Owns(o));  // still alive for the caller to decide
    EXPECT_EQ(ObjectCount(), 3);
}

TEST_F(EditMapTest, AFullColumnReportsThroughTheErrorReport) {
    SmallGrid(1, 1);
    Put(OBJ_STONE_BLOCK, 0, 0);
    EditObject* o = g_editMap.Adopt(NewEditObject(OBJ_STONE_BLOCK, 0, 0, 0));
    EXPECT_EQ(g_editMap.PutObject(0, 0, o, true), 0);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{kColumnFull});
}

TEST_F(EditMapTest, AnObjectInAFullColumnKeepsItsCellWhenRefused) {
    SmallGrid(2, 2);
    EditObject* a = Put(OBJ_STONE_BLOCK, 0, 0);
    Put(OBJ_STONE_BLOCK, 8, 0);
    Put(OBJ_STONE_BLOCK, 8, 8);
    // The old cell may be given up only once a new one is found, or a refused move would lose the
    // object from the grid.
    EXPECT_EQ(g_editMap.PutObject(8, 0, a, false), 0);  // column 1 is full
    EXPECT_EQ(g_editMap.GetObject(0, 0), a);
}

TEST_F(EditMapTest, SetObjectKeepsThePixelPosition) {
    SmallGrid(20, 20);
    g_editMap.scrollX = 40;
    g_editMap.scrollY = 24;
    EditObject* o = g_editMap.Adopt(NewEditObject(OBJ_STONE_BLOCK, 0, 0, 0));
    // Cell (3, 7) with offsets (-2, 9): stage pixel (22, 65).
    ASSERT_EQ(g_editMap.SetObject(3, 7, o, -2, 9), 1);
    EXPECT_EQ(o->StageX(), 22);
    EXPECT_EQ(o->StageY(), 65);
    // The cell is worked out again from the stage pixel: 22 is cell 2 with offset 6, and 65 is
    // cell 8 with offset 1. The scroll plays no part.
    EXPECT_EQ(g_editMap.GetObject(2, 8), o);
    EXPECT_EQ(o->offsetX, 6);
    EXPECT_EQ(o->offsetY, 1);
    EXPECT_EQ(g_editMap.GetObjectPos(2, 8), (EditPoint{22, 65}));
    // The cell named in the call stays empty.
    EXPECT_EQ(g_editMap.GetObjectPos(3, 7), std::nullopt);
}

TEST_F(EditMapTest, SetObjectWithHugeOffsetsStaysInTheGrid) {
    SmallGrid(4, 4);
    EditObject* o = g_editMap.Adopt(NewEditObject(OBJ_STONE_BLOCK, 0, 0, 0));
    // 3 x 8 plus INT32_MAX does not fit in 32 bits. The sum has to be formed without wrapping and
    // then cut to the grid, here the last column and the first row.
    ASSERT_EQ(g_editMap.SetObject(3, 3, o, INT32_MAX, INT32_MIN), 1);
    EXPECT_TRUE(g_editMap.InGrid(o));
    EXPECT_EQ(o->cellX, 3);
    EXPECT_EQ(o->cellY, 0);
}

TEST_F(EditMapTest, EmptyingACellKeepsTheObjectAlive) {
    SmallGrid(4, 4);
    EditObject* o = Put(OBJ_STONE_BLOCK, 8, 8);
    // A null object empties the cell. The map still owns the former occupant, which is why it can
    // be placed again below without a new Adopt().
    EXPECT_EQ(g_editMap.SetObject(1, 1, nullptr, 0, 0), 1);
    EXPECT_EQ(g_editMap.GetObject(1, 1), nullptr);
    EXPECT_TRUE(g_editMap.Owns(o));
    EXPECT_TRUE(deleted.empty());
    EXPECT_EQ(g_editMap.PutObject(16, 16, o, true), 1);
    EXPECT_EQ(g_editMap.GetObject(2, 2), o);
}

TEST_F(EditMapTest, GetObjectOutsideTheGridIsNull) {
    SmallGrid(4, 4);
    // With every cell filled, a null result can only come from the bounds check and not from an
    // empty cell.
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y) Put(OBJ_STONE_BLOCK, x * 8, y * 8);
    EXPECT_NE(g_editMap.GetObject(3, 3), nullptr);
    for (EditPoint p : {EditPoint{-1, 0}, EditPoint{0, -1}, EditPoint{4, 0}, EditPoint{0, 4},
                        EditPoint{INT32_MAX, INT32_MAX}})
        EXPECT_EQ(g_editMap.GetObject(p.x, p.y), nullptr) << p.x << "," << p.y;
}

TEST_F(EditMapTest, PutObjectRefusesAnObjectTheGridDoesNotOwn) {
    // A local object that was never adopted. Taking it into the grid would leave a pointer to it
    // there after the test returns.
    EditObject stray;
    EXPECT_EQ(g_editMap.PutObject(0, 0, &stray, true), 0);
    EXPECT_EQ(g_editMap.SetObject(0, 0, &stray, 0, 0), 0);
    EXPECT_EQ(ObjectCount(), 0);
}

TEST_F(EditMapTest, DeletingAnObjectTakesItOutOfSelectionTableAndLists) {
    SmallGrid(10, 10);
    EditObject* e = Enemy(2, 2);
    g_enemyNumberTable.Insert(e, false);
    g_selection.Set({e});
    scene.list = {e};
    // Removal destroys the object, so each place that holds its pointer has to drop it.
    g_editMap.RemoveObject(2, 2);
    EXPECT_EQ(g_editMap.GetObject(2, 2), nullptr);
    EXPECT_EQ(g_selection.Count(), 0);
    EXPECT_EQ(g_enemyNumberTable.Count(), 0);
    EXPECT_TRUE(scene.list.empty());
    // Only the address is compared; the object itself must not be read any more.
    EXPECT_EQ(deleted, std::vector<EditObject*>{e});
}

TEST_F(EditMapTest, ResizeForgetsEnemyNumbersAndSelection) {
    // A new stage from a template: its numbered enemies are read, then the
    // grid is resized, which frees them.
    EditObject* e = Enemy(5, 5);
    g_enemyNumberTable.SetAt(0, e);
    g_selection.Set({e});
    // The size equals the current one, yet the grid is still emptied.
    ASSERT_TRUE(g_editMap.Resize(1600, 90));
    EXPECT_EQ(g_enemyNumberTable.Count(), 0);
    EXPECT_EQ(g_enemyNumberTable.Get(0), nullptr);
    EXPECT_EQ(g_selection.Count(), 0);
    // Would reach a freed enemy if the table had kept its pointer.
    g_enemyNumberTable.Renumber();  // nothing left to touch
    EXPECT_TRUE(messages.texts().empty());
}

TEST_F(EditMapTest, SnapToCellSnapsTheDragPosition) {
    g_editMap.scrollX = 5;
    g_editMap.scrollY = 3;
    // Not adopted by the map: the function only computes positions and puts nothing in a cell.
    EditObject o;
    o.dragX = 10;
    o.dragY = 20;
    o.offsetX = 4;
    g_editMap.SnapToCell(o);
    EXPECT_EQ(o.cellX, 1);  // (5 + 10) / 8
    EXPECT_EQ(o.cellY, 2);  // (3 + 20) / 8
    EXPECT_EQ(o.offsetX, 0);
    EXPECT_EQ(o.viewX, 3);   // 8 - 5
    EXPECT_EQ(o.viewY, 13);  // 16 - 3

    g_editMap.scrollX = g_editMap.scrollY = 0;
    o.dragX = -3;
    o.dragY = -9;
    g_editMap.SnapToCell(o);
    EXPECT_EQ(o.cellX, 0);   // -3 / 8 toward zero
    // The row is not cut to the grid as PutObject would do, so a drag above the map keeps its
    // negative cell.
    EXPECT_EQ(o.cellY, -1);  // -9 / 8 toward zero
    EXPECT_EQ(o.viewY, -8);
}

TEST_F(EditMapTest, FindMovePatNameScansRowsFromTheGivenCell) {
    SmallGrid(4, 4);
    EditObject* a = Put(OBJ_MOVING_LOG, 16, 0);  // cell (2, 0)
    a->movePath = "mvf\\move1.mvf";
    EditObject* still = Put(OBJ_STONE_BLOCK, 8, 8);  // cell (1, 1), not movable
    still->movePath = "mvf\\move1.mvf";
    EditObject* b = Put(OBJ_MOVING_LOG, 0, 16);  // cell (0, 2)
    b->movePath = "mvf\\move2.mvf";

    // Both are input and output: the search starts at this cell and leaves the cell it found in
    // them.
    int32_t col = 0, row = 0;
    // Matches part of the path, so "move" fits both logs. The block at (1, 1) holds a fitting path
    // too but is skipped.
    EXPECT_EQ(g_editMap.FindMovePatName("move", col, row), 1);
    EXPECT_EQ(col, 2);
    EXPECT_EQ(row, 0);
    col = 2;  // the given cell itself counts
    EXPECT_EQ(g_editMap.FindMovePatName("move1", col, row), 1);
    EXPECT_EQ(col, 2);
    col = 3;  // rest of row 0, then rows from column 0
    EXPECT_EQ(g_editMap.FindMovePatName("move", col, row), 1);
    EXPECT_EQ(col, 0);
    EXPECT_EQ(row, 2);
    // The row is still 2, so the search starts just past the last match. It does not wrap round to
    // the log in row 0.
    col = 1;
    EXPECT_EQ(g_editMap.FindMovePatName("move", col, row), 0);
    EXPECT_EQ(col, -1);
    EXPECT_EQ(row, -1);
    // After a failed search the position (-1, -1) starts again at the top.
    EXPECT_EQ(g_editMap.FindMovePatName("move2", col, row), 1);
    EXPECT_EQ(row, 2);
}

TEST_F(EditMapTest, ReplaceMovePatNameReplacesEveryOccurrence) {
    SmallGrid(4, 4);
    EditObject* a = Put(OBJ_MOVING_LOG, 0, 0);
    a->movePath = "mo_mo.mvf";
    // The result is the number of replacements. Inserted text must not be searched again: "momo"
    // contains "mo", and rescanning it would never end.
    EXPECT_EQ(g_editMap.ReplaceMovePatName("mo", "momo", 0, 0), 2);
    EXPECT_EQ(a->movePath, "momo_momo.mvf");
    EXPECT_TRUE(messages.texts().empty());
    EXPECT_EQ(g_editMap.ReplaceMovePatName("xyz", "a", 0, 0), 0);
    EXPECT_EQ(g_editMap.ReplaceMovePatName("", "a", 0, 0), 0);
    EXPECT_EQ(g_editMap.ReplaceMovePatName("mo", "a", 3, 3), 0);  // empty cell
    // One message for each of the three failures: text not found, empty search text and empty
    // cell.
    EXPECT_EQ(messages.texts(), std::vector<std::string>(3, "文字列は置き換えられませんでした"));
    EXPECT_EQ(a->movePath, "momo_momo.mvf");
}

TEST_F(EditMapTest, CountRibbonsCountsRibbonsAndCarriedRibbons) {
    SmallGrid(10, 10);
    Put(OBJ_RIBBON, 0, 0);
    Put(OBJ_STONE_BLOCK, 8, 0)->item = ITEM_RIBBON;
    EditObject* e = Enemy(2, 0);
    e->item = ITEM_RIBBON;
    g_enemyNumberTable.Insert(e, false);
    Put(OBJ_N_COIN, 24, 0);
    Put(OBJ_STONE_BLOCK, 32, 0)->item = ITEM_SMALL_COIN;
    Put(OBJ_RIBBON, 40, 0)->item = ITEM_RIBBON;  // once
    // One each for the loose ribbon, the block, the enemy and the ribbon carrying a ribbon. The
    // enemy is in both the grid and the number table but counts once.
    EXPECT_EQ(CountRibbons(), 4);
}

}  // namespace

/*
 * Takes stages through the editor model and back. SampleStage goes through WriteStage and
 * ReadStage; LoadStageHeader sizes the grid and takes the header values, LoadStageObjects then
 * fills the grid and the enemy table, and MakeStageHeader with CollectStageObjects turn them into
 * a stage again. The header has to be loaded before the objects, since it decides which cells
 * exist. Other tests cover records the model alters or passes over, shifted objects and sizes the
 * grid refuses.
 */
#include "editor/model/stage_model.h"

#include "formats/stage_file.h"
#include "model_fixture.h"

namespace {

using StageModelTest = ModelTest;

// A mask of 15 marks all four sides open; the stage objects that need another value change it
// afterwards.
formats::StageObject Record(int32_t type, int32_t kind, int32_t cx, int32_t cy, int32_t z) {
    formats::StageObject o;
    o.record.type = type;
    o.record.kind = kind;
    o.record.cellX = cx;
    o.record.cellY = cy;
    o.record.z = z;
    o.record.revealDir = 2;
    o.record.hitSideMask = 15;
    return o;
}

// A stage as the editor writes it: objects row by row, offsets the grid
// gives, enemy numbers in the table's order.
formats::StageFile SampleStage() {
    formats::StageFile s;
    s.header.stageWidth = 38;
    s.header.startX = 8;
    s.header.startY = 0;
    s.header.mapWidth = 40;
    s.header.mapHeight = 30;
    s.header.autoScrollX = 1;
    // Both speeds have an exact binary form, so a test can compare them for equality.
    s.header.autoSpeedX = 0.5;
    s.header.autoSpeedY = -1.25;
    s.name = "ステージ";
    s.music = "bgm\\st1.mid";
    s.author = "作者";
    s.layers[3].record.x = 12;
    s.layers[3].image = "image\\bg\\sky.img";

    // Type and kind differ here, and the mask below is not the 15 of Record(): the fixture sets no
    // join rule, so loading has to keep all three as read.
    s.objects.push_back(Record(OBJ_STONE_UL, OBJ_STONE_BLOCK, 0, 0, 140));
    s.objects.back().record.hitSideMask = 9;
    s.objects.push_back(Record(OBJ_STONE_U, OBJ_STONE_BLOCK, 5, 0, 141));
    s.objects.back().record.offsetX = 3;
    s.objects.back().record.offsetY = 7;

    formats::StageObject zombie = Record(OBJ_RED_ZOMBIE, OBJ_ZOMBIE, 3, 2, 120);
    zombie.record.numbered = 1;
    // The numbers 0 and 1 leave no gap for Renumber to close, and the coordinate enemy holds 0
    // because a time enemy there would be reported in the title.
    zombie.record.enemyNumber = 0;
    zombie.record.appearMethod = APPEAR_COORDINATE;
    zombie.record.appearValue = 100;
    zombie.record.facingRight = 1;
    zombie.record.item = ITEM_RIBBON;
    zombie.record.retryX = 5;
    s.objects.push_back(zombie);

    formats::StageObject ghost = Record(OBJ_BIG_GHOST_PATH, OBJ_GHOST_PATH, 7, 3, 165);
    ghost.record.numbered = 1;
    ghost.record.enemyNumber = 1;
    ghost.record.appearMethod = APPEAR_TIME;
    ghost.record.appearValue = 60;
    ghost.record.movable = 1;
    ghost.record.hidden = 1;
    ghost.record.revealDir = 12;
    ghost.movePath = "mvf\\ghost01.mvf";
    s.objects.push_back(ghost);

    formats::StageObject grass = Record(OBJ_GRASS_NORIGHT, OBJ_GRASS, 10, 5, 180);
    grass.record.hitSideMask = 7;
    grass.record.noAutoJoin = 1;
    s.objects.push_back(grass);
    // Pushed down its column: it keeps the pixel row of cell (10, 5).
    formats::StageObject below = Record(OBJ_SWITCH_RED, OBJ_SWITCH_BLOCK_RED, 10, 6, 145);
    below.record.offsetY = -8;
    below.record.param1 = 300;
    s.objects.push_back(below);

    // The last cell of the 40 x 30 grid, and the last in row order; the byte comparison would fail
    // if the objects were listed in another order than the grid is collected in.
    formats::StageObject bee = Record(OBJ_FLOWER_BEE, OBJ_FLOWER_BEE, 39, 29, 120);
    bee.record.param1 = 20;
    bee.record.param2 = 180;
    s.objects.push_back(bee);
    return s;
}

// What the editor writes: the read texts and layers with the grid's header
// values and objects.
formats::StageFile FromModel(const formats::StageFile& read) {
    // Texts and layers do not pass through the grid, so they are copied from what was read.
    formats::StageFile out = read;
    out.header = MakeStageHeader();
    out.objects = CollectStageObjects();
    return out;
}

TEST_F(StageModelTest, AStageReadIntoTheGridIsWrittenBackByteForByte) {
    auto bytes = formats::WriteStage(SampleStage());
    ASSERT_TRUE(bytes.ok());
    auto read = formats::ReadStage(*bytes, formats::StageReadMode::Editor);
    ASSERT_TRUE(read.ok());
    ASSERT_TRUE(LoadStageHeader(read->header));
    LoadStageObjects(read->objects, 0, 0);
    g_enemyNumberTable.Renumber();  // the first drawing

    EXPECT_EQ(g_editMap.GetWidth(), 40);
    EXPECT_EQ(g_editMap.GetHeight(), 30);
    EXPECT_EQ(g_editMap.stageWidth, 38);
    EXPECT_EQ(g_editMap.startX, 8);
    EXPECT_EQ(g_editMap.autoScrollX, 1);
    EXPECT_EQ(g_editMap.autoSpeedY, -1.25);
    EXPECT_EQ(g_enemyNumberTable.Count(), 2);
    EXPECT_EQ(g_enemyNumberTable.Get(1), g_editMap.GetObject(7, 3));
    EXPECT_EQ(g_editMap.GetObject(7, 3)->facingLeftRect, (EditRect{0, 0, 116, 109}));
    EXPECT_TRUE(messages.texts().empty());

    auto again = formats::WriteStage(FromModel(*read));
    ASSERT_TRUE(again.ok());
    EXPECT_EQ(*again, *bytes);
}

TEST_F(StageModelTest, ObjectsKeepTheirPixelPositionWhenOffsetsLeaveTheCell) {
    formats::StageFile s = SampleStage();
    s.objects = {Record(OBJ_STONE_BLOCK, OBJ_STONE_BLOCK, 3, 7, 140)};
    s.objects[0].record.offsetX = -2;
    s.objects[0].record.offsetY = 9;
    ASSERT_TRUE(LoadStageHeader(s.header));
    LoadStageObjects(s.objects, 0, 0);
    auto written = CollectStageObjects();
    ASSERT_EQ(written.size(), 1u);
    const formats::ObjectRecord& r = written[0].record;
    // Only the sums 3 x 8 - 2 = 22 and 7 x 8 + 9 = 65 are fixed; the grid may hold them as another
    // cell and offset, such as cell 2 and offset 6.
    EXPECT_EQ(r.cellX * 8 + r.offsetX, 22);
    EXPECT_EQ(r.cellY * 8 + r.offsetY, 65);
}

TEST_F(StageModelTest, RecordsTheEditorCannotHoldArePassedOver) {
    formats::StageFile s = SampleStage();
    // The first five are left out: two inner corner pieces, such as AddValleyCorners makes, the
    // type numbers 200 and -7, and a kind without a table entry. Three remain.
    s.objects = {Record(OBJ_STONE_VALLEY_UR, OBJ_STONE_VALLEY_UR, 0, 0, 141),
                 Record(OBJ_GROUND_VALLEY_DL, OBJ_GROUND_VALLEY_DL, 1, 0, 141),
                 Record(200, OBJ_STONE_BLOCK, 2, 0, 140),
                 Record(-7, OBJ_STONE_BLOCK, 3, 0, 140),
                 Record(OBJ_STONE_BLOCK, 1, 4, 0, 140),  // kind not in the table
                 Record(OBJ_STONE_BLOCK, OBJ_STONE_BLOCK, 5, 0, 70000),
                 Record(OBJ_STONE_BLOCK, OBJ_STONE_BLOCK, 6, 0, -3),
                 Record(OBJ_STONE_BLOCK, OBJ_STONE_BLOCK, 7, 0, 65536)};
    ASSERT_TRUE(LoadStageHeader(s.header));
    LoadStageObjects(s.objects, 0, 0);
    EXPECT_EQ(ObjectCount(), 3);
    // Z is corrected, not refused: 70000 becomes 255 and -3 becomes 0, while 65536 stays as it is.
    EXPECT_EQ(g_editMap.GetObject(5, 0)->z, 255);
    EXPECT_EQ(g_editMap.GetObject(6, 0)->z, 0);
    EXPECT_EQ(g_editMap.GetObject(7, 0)->z, 65536);
}

TEST_F(StageModelTest, ObjectsMoveByTheGivenCells) {
    formats::StageFile s = SampleStage();
    // Ten rows more than the sample needs, so a shift by 10 keeps all objects inside; the bee
    // moves from row 29 to 39.
    s.header.mapHeight = 40;
    ASSERT_TRUE(LoadStageHeader(s.header));
    LoadStageObjects(s.objects, 0, 10);
    EXPECT_NE(g_editMap.GetObject(0, 10), nullptr);
    EXPECT_NE(g_editMap.GetObject(3, 12), nullptr);
    EXPECT_NE(g_editMap.GetObject(10, 15), nullptr);
    EXPECT_EQ(g_editMap.GetObject(10, 16)->StageY(), 120);  // still one row above its cell
    EXPECT_EQ(ObjectCount(), 7);
    // Moved past the edge they stay in the last row.
    g_editMap.Clear();
    LoadStageObjects(s.objects, 0, 30);
    // 29 + 30 = 59 lies outside the 40 rows, so the bee ends in row 39 and no object is lost.
    EXPECT_EQ(g_editMap.GetObject(39, 39)->type, OBJ_FLOWER_BEE);
    EXPECT_EQ(ObjectCount(), 7);
}

TEST_F(StageModelTest, AMapOfTooManyCellsIsRefusedByTheGrid) {
    formats::StageFile s = SampleStage();
    s.header.mapWidth = 2000;
    s.header.mapHeight = 100;  // 200000 cells: the file format takes it, the grid does not
    s.objects.clear();
    auto bytes = formats::WriteStage(s);
    ASSERT_TRUE(bytes.ok());
    auto read = formats::ReadStage(*bytes, formats::StageReadMode::Editor);
    ASSERT_TRUE(read.ok());
    // Stands in the grid to show that a refused size leaves the objects in place.
    Put(OBJ_STONE_BLOCK, 0, 0);
    EXPECT_FALSE(LoadStageHeader(read->header));
    EXPECT_EQ(g_editMap.GetWidth(), 1600);
    EXPECT_EQ(ObjectCount(), 1);
    EXPECT_EQ(messages.texts().size(), 1u);
    // The rest of the header is taken all the same.
    EXPECT_EQ(g_editMap.stageWidth, 38);
    EXPECT_EQ(g_editMap.startX, 8);
    EXPECT_EQ(g_editMap.autoScrollX, 1);
}

TEST_F(StageModelTest, TheMapIsResizedInMemoryMovingEveryObject) {
    SmallGrid(20, 10);
    EditObject* a = Put(OBJ_STONE_BLOCK, 8 * 3 + 2, 8 * 4);
    a->z = 141;
    EditObject* e = Enemy(5, 5);
    g_enemyNumberTable.Insert(e, false);
    Put(OBJ_STONE_BLOCK, 8 * 19, 8 * 9);  // moves out past the right edge
    g_editMap.startX = 40;
    g_editMap.stageWidth = 18;
    // Larger, anchored so that everything moves 2 cells right and 5 down.
    ASSERT_TRUE(ResizeStageMap(20, 20, 2, 5));
    EXPECT_EQ(g_editMap.GetHeight(), 20);
    // Cell (3, 4) plus (2, 5). The objects are looked up by cell from here on; a and e are not
    // used after the resize.
    ASSERT_NE(g_editMap.GetObject(5, 9), nullptr);
    EXPECT_EQ(g_editMap.GetObject(5, 9)->z, 141);
    EXPECT_EQ(g_editMap.GetObject(5, 9)->StageX(), 8 * 5 + 2);
    ASSERT_NE(g_editMap.GetObject(7, 10), nullptr);
    EXPECT_EQ(g_enemyNumberTable.Count(), 1);
    // The table has to name the enemy that now stands in the grid, at (5 + 2, 5 + 5).
    EXPECT_EQ(g_enemyNumberTable.Get(0), g_editMap.GetObject(7, 10));
    // 19 + 2 = 21 is past the last column 19; the row 9 + 5 = 14 fits.
    EXPECT_NE(g_editMap.GetObject(19, 14), nullptr);  // kept at the edge
    EXPECT_EQ(ObjectCount(), 3);
    EXPECT_EQ(g_editMap.startX, 40);
    EXPECT_EQ(g_editMap.stageWidth, 18);
    // A size the grid refuses changes nothing.
    EXPECT_FALSE(ResizeStageMap(2000, 100, 0, 0));
    EXPECT_EQ(ObjectCount(), 3);
}

TEST_F(StageModelTest, EnemyNumbersComeFromTheRecords) {
    formats::StageFile s = SampleStage();
    s.objects = {};
    for (int i = 0; i < 3; ++i) {
        formats::StageObject e = Record(OBJ_ZOMBIE, OBJ_ZOMBIE, i, 0, 120);
        e.record.numbered = 1;
        e.record.appearMethod = APPEAR_COORDINATE;
        // Cell (0, 0) gets 2 and cell (2, 0) gets 0, so sorting by place would give the reverse
        // order. The first record enters slot 2 while 0 and 1 are still empty.
        e.record.enemyNumber = 2 - i;  // against the order of the cells
        s.objects.push_back(e);
    }
    ASSERT_TRUE(LoadStageHeader(s.header));
    LoadStageObjects(s.objects, 0, 0);
    EXPECT_EQ(g_enemyNumberTable.Get(0), g_editMap.GetObject(2, 0));
    EXPECT_EQ(g_enemyNumberTable.Get(2), g_editMap.GetObject(0, 0));
}

}  // namespace

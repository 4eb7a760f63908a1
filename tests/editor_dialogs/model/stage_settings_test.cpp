/*
 * Checks the stage settings sheet: how pixels in its fields become cells of the map, and what a
 * new map size does to objects, start point, retry points and undo queue. The fixture's Apply
 * fills the sheet, lets a lambda change a copy and passes both on, so the command can tell what
 * was entered from what was merely shown. A new size moves everything according to the anchor and
 * empties the queue; other changes leave both alone. The last test covers turning a layer's
 * settings into its file record and back.
 */
#include "editor/model/stage_settings.h"

#include "editor/model/undo_queue.h"
#include "tests/editor_model/model_fixture.h"
#include "world/objects/object_types.h"

namespace {

// With the option on, the field leaves out one screen of 320 pixels: 1600 cells are 12800 pixels
// and show as 12480, and 40 cells show as 0. With it off, the field is just cells times 8.
TEST(StageWidth, TheFieldByTheOption) {
    struct Case {
        bool width320;
        int32_t cells;
        int32_t field;
    };
    for (Case c : {Case{true, 1600, 12480}, Case{false, 1600, 12800}, Case{true, 40, 0},
                   Case{false, 1, 8}}) {
        EXPECT_EQ(StageWidthField(c.cells, c.width320), c.field);
        EXPECT_EQ(StageWidthCells(c.field, c.width320), c.cells);
        // One pixel more is one cell more (rounded up).
        EXPECT_EQ(StageWidthCells(c.field + 1, c.width320), c.cells + 1);
    }
}

class StageSettingsTest : public ModelTest {
protected:
    // The sheet filled, changed by `edit` and applied.
    template <class Edit>
    StageSizeResult Apply(bool width320, Edit edit) {
        StageSettingsValues shown = FillStageSettings(width320);
        // The copy keeps the shown values untouched. A start point that differs from the one shown
        // counts as entered by the user and is not shifted with the map.
        StageSettingsValues entered = shown;
        edit(entered);
        return ApplyStageSettings(entered, shown, width320, undo);
    }
    UndoQueue undo;
};

// The map has its default size here, 1600 by 90 cells, since this fixture does not shrink the
// grid.
TEST_F(StageSettingsTest, FilledFromTheGrid) {
    g_editMap.startX = 40;
    g_editMap.autoScrollY = 1;
    g_editMap.autoSpeedY = 0.5;
    StageSettingsValues v = FillStageSettings(true);
    EXPECT_EQ(v.widthField, 1600 * 8 - 320);
    EXPECT_EQ(v.mapWidth, 12800);
    EXPECT_EQ(v.mapHeight, 720);
    EXPECT_EQ(v.startX, 40);
    EXPECT_EQ(v.startY, 480);
    EXPECT_EQ(v.anchor, ANCHOR_BOTTOM_LEFT);
    EXPECT_TRUE(v.autoScrollY);
    EXPECT_EQ(v.autoSpeedY, 0.5);
}

// The map grows by 5 columns and 10 rows. Anchored at the left or top, the object keeps its column
// or row; anchored at the right or bottom, it moves by the growth, so column 10 becomes 15 and row
// 50 becomes 60.
TEST_F(StageSettingsTest, EnlargingKeepsTheObjectsAtTheAnchor) {
    struct Case {
        int anchor;
        int32_t cellX, cellY;
    };
    for (Case c : {Case{ANCHOR_BOTTOM_LEFT, 10, 60}, Case{ANCHOR_TOP_LEFT, 10, 50},
                   Case{ANCHOR_TOP_RIGHT, 15, 50}, Case{ANCHOR_BOTTOM_RIGHT, 15, 60}}) {
        // Puts back the default size and an empty grid. Otherwise the second round would start at
        // 1605 by 100 and there would be nothing to resize.
        g_editMap.Init(&scene);
        EditObject* o = Put(OBJ_STONE_BLOCK, 80 + 3, 400 + 2);
        (void)o;
        EXPECT_EQ(Apply(true,
                        [&](StageSettingsValues& v) {
                            v.mapWidth = 1605 * 8;
                            v.mapHeight = 100 * 8;
                            v.anchor = c.anchor;
                        }),
                  StageSizeResult::Resized);
        EXPECT_EQ(g_editMap.GetWidth(), 1605);
        EXPECT_EQ(g_editMap.GetHeight(), 100);
        ASSERT_EQ(ObjectCount(), 1) << c.anchor;
        const EditObject* moved = g_editMap.GetObject(c.cellX, c.cellY);
        ASSERT_NE(moved, nullptr) << c.anchor;
        // The shift is by whole cells, so the pixel offsets 3 and 2 survive it.
        EXPECT_EQ(moved->offsetX, 3);
        EXPECT_EQ(moved->offsetY, 2);
    }
}

// The bottom stays fixed, so cutting 90 rows to 60 moves each object up by 30. Row 40 becomes 10,
// and what would end above the map is held at row 0 and not dropped.
TEST_F(StageSettingsTest, ShrinkingPushesObjectsIntoTheTopRow) {
    Put(OBJ_STONE_BLOCK, 80, 0);       // row 0
    Put(OBJ_STONE_BLOCK, 80, 8 * 20);  // row 20
    Put(OBJ_STONE_BLOCK, 80, 8 * 40);  // row 40
    ASSERT_EQ(Apply(true, [](StageSettingsValues& v) { v.mapHeight = 60 * 8; }),
              StageSizeResult::Resized);
    // 30 rows up: rows 0 and 20 both land in row 0; the second one goes down
    // its column to the next free cell.
    EXPECT_NE(g_editMap.GetObject(10, 0), nullptr);
    EXPECT_NE(g_editMap.GetObject(10, 1), nullptr);
    EXPECT_NE(g_editMap.GetObject(10, 10), nullptr);
    EXPECT_EQ(ObjectCount(), 3);
}

// One size has too many cells, one has no width and one a negative height. A refusal must leave
// both the grid and the object in it as they were.
TEST_F(StageSettingsTest, TooLargeOrEmptyMapsAreRefused) {
    Put(OBJ_STONE_BLOCK, 80, 80);
    for (auto [w, h] : {std::pair{1000, 200}, std::pair{0, 90}, std::pair{1600, -8}}) {
        EXPECT_EQ(Apply(true,
                        [&](StageSettingsValues& v) {
                            v.mapWidth = w * 8;
                            v.mapHeight = h * 8;
                            // Adds one cell per round to the width shown, and the shown width
                            // includes the cells of earlier rounds: 1600, 1601, 1602, 1603.
                            v.widthField += 8;
                        }),
                  StageSizeResult::Refused)
            << w << "x" << h;
        EXPECT_EQ(g_editMap.GetWidth(), 1600);
        EXPECT_EQ(ObjectCount(), 1);
    }
    // The stage width entered stays.
    EXPECT_EQ(g_editMap.stageWidth, 1603);
}

TEST_F(StageSettingsTest, AResizeEmptiesTheUndoQueueAndSetsTheStageWidth) {
    EditObject* o = PlaceNewEditObject(OBJ_STONE_BLOCK, -1, 80, 80, true);
    EditObject* list[] = {o};
    undo.RecordAfter(list, false);
    ASSERT_EQ(undo.ReturnNum(), 1);
    Apply(true, [](StageSettingsValues& v) { v.mapWidth = 1700 * 8; });
    // The recorded step refers to the grid before the resize, so it may not outlive it.
    EXPECT_EQ(undo.ReturnNum(), 0);
    EXPECT_EQ(g_editMap.stageWidth, 1700);
    Apply(false, [](StageSettingsValues& v) { v.mapWidth = 1800 * 8; });
    // With the option off, the stage width stops one screen short of the map: 320 pixels are 40
    // cells, and 1800 - 40 is 1760.
    EXPECT_EQ(g_editMap.stageWidth, 1760);
}

TEST_F(StageSettingsTest, StartAndRetryPointsMoveWithTheObjects) {
    EditObject* torii = Put(OBJ_SMALL_TORII, 400, 600);
    torii->retryX = 280;
    torii->retryY = 495;
    // Ten rows are added above, because the anchor is at the bottom left. Everything moves down by
    // 80 pixels: the object from row 75 to 85, its retry point from 495 to 575. The x values stay.
    Apply(true, [](StageSettingsValues& v) { v.mapHeight = 100 * 8; });
    const EditObject* moved = g_editMap.GetObject(50, 85);
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->retryX, 280);
    EXPECT_EQ(moved->retryY, 575);
    EXPECT_EQ(g_editMap.startY, 560);  // was 480
    // A start point entered in the same sheet is taken as entered.
    Apply(true, [](StageSettingsValues& v) {
        v.mapHeight = 110 * 8;
        v.startY = 100;
    });
    EXPECT_EQ(g_editMap.startY, 100);
}

// Settings that do not touch the map size return Kept. The object must then still be the same one,
// by pointer, and the recorded step must remain, while the map is marked as modified.
TEST_F(StageSettingsTest, OtherValuesLeaveTheObjectsAndTheQueue) {
    EditObject* o = PlaceNewEditObject(OBJ_STONE_BLOCK, -1, 80, 80, true);
    EditObject* list[] = {o};
    undo.RecordAfter(list, false);
    EXPECT_EQ(Apply(true,
                    [](StageSettingsValues& v) {
                        v.startX = 640;
                        v.autoScrollX = true;
                        v.autoSpeedX = 1.5;
                    }),
              StageSizeResult::Kept);
    EXPECT_EQ(undo.ReturnNum(), 1);
    EXPECT_EQ(g_editMap.GetObject(o->cellX, o->cellY), o);
    EXPECT_EQ(g_editMap.startX, 640);
    EXPECT_EQ(g_editMap.autoScrollX, 1);
    EXPECT_EQ(g_editMap.autoSpeedX, 1.5);
    EXPECT_EQ(g_modified, 1);
}

}  // namespace

namespace {

// The values go into the landscape record in addition to the layer's own, and reading the entry
// back must give the angle and the landscape flag again.
TEST(LayerSettings, LandscapeRecordsRepeatTheLayersValues) {
    LayerSettings l;
    l.image = "image/bg/sea.img";
    l.y = 40;
    l.factorX = 0.5;
    l.autoX = 1.25;
    l.landscape = true;
    l.angle = 30;
    l.depth = 300;  // a byte in the file
    l.drawType = 2;
    formats::StageLayer e = LayerEntryOf(l);
    EXPECT_EQ(e.record.kind, formats::kLayerLandscape);
    ASSERT_TRUE(e.landscape.has_value());
    EXPECT_EQ(e.landscape->y, 40);
    EXPECT_EQ(e.landscape->scrollFactorX, 0.5);
    EXPECT_EQ(e.landscape->autoScrollX, 1.25);
    // The depth is limited to the largest byte value and does not wrap round, which would give 300
    // - 256 = 44.
    EXPECT_EQ(e.landscape->depth, 255);
    EXPECT_EQ(e.landscape->drawType, 2);
    LayerSettings back = LayerSettingsOf(e);
    EXPECT_EQ(back.angle, 30);
    EXPECT_TRUE(back.landscape);

    // Without a picture there is no landscape, and no gap without repeat.
    l.image.clear();
    l.repeat = false;
    l.gap = 12;
    e = LayerEntryOf(l);
    EXPECT_EQ(e.record.kind, formats::kLayerPicture);
    EXPECT_FALSE(e.landscape.has_value());
    EXPECT_EQ(e.record.gap, 0);
}

}  // namespace

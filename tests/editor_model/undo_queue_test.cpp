/*
 * Checks how the undo queue records edits of the global edit map and plays them back. A step holds
 * the objects as they were before and after an edit: RecordBefore opens it, RecordAfter closes it,
 * and Undo and Redo exchange one set for the other. The fixture's Place, Drag and Delete make
 * these calls in the order the queue needs. After an undo, the objects it touched are looked up by
 * cell again, since earlier pointers may no longer name them.
 */
#include "editor/model/undo_queue.h"

#include "model_fixture.h"

namespace {

class UndoTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        SmallGrid(20, 20);
    }

    // A placement as the view makes it: new object, snapped, recorded after.
    EditObject* Place(UndoQueue& q, int32_t kind, int32_t x, int32_t y) {
        EditObject* o = PlaceNewEditObject(kind, -1, x, y, true);
        EditObject* list[] = {o};
        // No RecordBefore comes first: a step with only an after list is a placement, and undoing
        // it removes the object.
        q.RecordAfter(list, false);
        return o;
    }

    // A drag of the selection by (dx, dy) view pixels, dropped snapped.
    void Drag(UndoQueue& q, std::vector<EditObject*> objects, int32_t dx, int32_t dy) {
        g_selection.Set(objects);
        // Every cell is emptied before the first object is put down. Done one object at a time, a
        // moving from (0, 0) to (1, 0) ahead of b would have its new cell cleared when b is lifted
        // from there.
        for (EditObject* o : objects) {
            g_editMap.SetObject(o->cellX, o->cellY, nullptr, 0, 0);
            o->dragX = o->viewX;
            o->dragY = o->viewY;
        }
        // The objects are off the map here but their view position is still the old one, so the
        // before copies hold the place where the drag began.
        q.RecordBefore(g_selection.Objects());
        for (EditObject* o : objects) {
            o->dragX += dx;
            o->dragY += dy;
            g_editMap.SnapToCell(*o);
            g_editMap.PutObject(o->viewX, o->viewY, o, true);
        }
        q.RecordAfter(g_selection.Objects(), false);
    }

    // The delete command.
    void Delete(UndoQueue& q, std::vector<EditObject*> objects) {
        // Both records are made while the objects are still on the map; the empty after list makes
        // the step a removal.
        q.RecordBefore(objects);
        q.RecordAfter({}, false);
        for (EditObject* o : objects) g_editMap.DeleteObject(o);
    }

    // (cell x, cell y, stage x, stage y, type) of every object, row by row.
    std::vector<std::array<int32_t, 5>> Grid() const {
        std::vector<std::array<int32_t, 5>> out;
        for (int32_t y = 0; y < g_editMap.GetHeight(); ++y)
            for (int32_t x = 0; x < g_editMap.GetWidth(); ++x)
                if (const EditObject* o = g_editMap.GetObject(x, y))
                    out.push_back({x, y, o->StageX(), o->StageY(), o->type});
        return out;
    }
};

TEST_F(UndoTest, SizeComesFromTheSettingWithinOneTo256) {
    EXPECT_EQ(UndoQueue().Size(), 256);
    EXPECT_EQ(UndoQueue(64).Size(), 64);
    EXPECT_EQ(UndoQueue(300).Size(), 256);
    EXPECT_EQ(UndoQueue(0).Size(), 1);
    EXPECT_EQ(UndoQueue(-7).Size(), 1);
}

TEST_F(UndoTest, UndoRemovesAPlacementAndRedoPutsItBack) {
    UndoQueue q;
    Place(q, OBJ_STONE_BLOCK, 21, 37);  // snapped to cell (2, 4)
    EXPECT_EQ(q.ReturnNum(), 1);
    EXPECT_EQ(q.ReplayNum(), 0);
    EXPECT_EQ(q.QuePoint(), 1);
    EXPECT_EQ(q.Count(0), 1);
    EXPECT_EQ(g_modified, 1);

    // Reset so that the 1 read below can only come from Undo.
    g_modified = 0;
    EXPECT_EQ(q.Undo(), 1);
    EXPECT_EQ(ObjectCount(), 0);
    EXPECT_EQ(q.ReturnNum(), 0);
    EXPECT_EQ(q.ReplayNum(), 1);
    EXPECT_EQ(q.QuePoint(), 0);
    EXPECT_EQ(g_modified, 1);

    EXPECT_EQ(q.Redo(), 1);
    // Cells are 8 pixels wide: 21 / 8 gives 2 and 37 / 8 gives 4, so the object stands at stage
    // position (16, 32), and redo must bring back that snapped place, not the clicked one.
    EXPECT_EQ(Grid(), (std::vector<std::array<int32_t, 5>>{{2, 4, 16, 32, 0}}));
    EXPECT_EQ(q.ReturnNum(), 1);
    EXPECT_EQ(q.ReplayNum(), 0);
    EXPECT_EQ(q.QuePoint(), 1);
}

TEST_F(UndoTest, NothingToUndoOrRedoChangesNothing) {
    UndoQueue q;
    Put(OBJ_STONE_BLOCK, 0, 0);
    EXPECT_EQ(q.Undo(), 0);
    EXPECT_EQ(q.Redo(), 0);
    EXPECT_EQ(ObjectCount(), 1);
    EXPECT_EQ(q.QuePoint(), 0);
}

TEST_F(UndoTest, ADragDroppedWhereItStartedAddsNoStep) {
    UndoQueue q;
    EditObject* o = Place(q, OBJ_STONE_BLOCK, 40, 40);
    // 40 + 3 and 40 + 2 both lie in cell 5, which spans 40 to 47, so the before and after copies
    // are equal and the step is dropped.
    Drag(q, {o}, 3, 2);  // snaps back to the same cell
    EXPECT_EQ(q.ReturnNum(), 1);
    EXPECT_FALSE(q.Pending());
    Drag(q, {o}, 8, 0);
    EXPECT_EQ(q.ReturnNum(), 2);
}

TEST_F(UndoTest, KeepUnchangedRecordsTheStepAnyway) {
    UndoQueue q;
    EditObject* o = Place(q, OBJ_STONE_BLOCK, 40, 40);
    EditObject* list[] = {o};
    q.RecordBefore(list);
    q.RecordAfter(list, true);
    EXPECT_EQ(q.ReturnNum(), 2);
}

TEST_F(UndoTest, AChangedParameterIsAChange) {
    UndoQueue q;
    EditObject* o = Place(q, OBJ_SWITCH_BLOCK_RED, 40, 40);
    EditObject* list[] = {o};
    q.RecordBefore(list);
    o->param1 = 301;
    q.RecordAfter(list, false);
    EXPECT_EQ(q.ReturnNum(), 2);
    q.RecordBefore(list);
    o->movePath = "a.mvf";
    q.RecordAfter(list, false);
    EXPECT_EQ(q.ReturnNum(), 3);
    EXPECT_EQ(q.Undo(), 1);
    EXPECT_EQ(g_editMap.GetObject(5, 5)->movePath, "");
    EXPECT_EQ(q.Undo(), 1);
    EXPECT_EQ(g_editMap.GetObject(5, 5)->param1, 300);
}

TEST_F(UndoTest, DeletingThreeAndUndoingBringsThemBackWithTheirNumbers) {
    UndoQueue q;
    EditObject* a = Enemy(1, 1);
    EditObject* b = Enemy(2, 1);
    // The stone block at cell (10, 1) is not entered in the number table, which is why three
    // objects return but only two numbers.
    EditObject* c = Put(OBJ_STONE_BLOCK, 80, 8);
    g_enemyNumberTable.Insert(a, false);
    g_enemyNumberTable.Insert(b, false);
    g_enemyNumberTable.Renumber();
    Delete(q, {a, b, c});
    EXPECT_EQ(q.Count(0), 3);
    EXPECT_EQ(ObjectCount(), 0);
    EXPECT_EQ(g_enemyNumberTable.Count(), 0);

    EXPECT_EQ(q.Undo(), 1);
    EXPECT_EQ(ObjectCount(), 3);
    ASSERT_EQ(g_enemyNumberTable.Count(), 2);
    EXPECT_EQ(g_enemyNumberTable.Get(0), g_editMap.GetObject(1, 1));
    EXPECT_EQ(g_enemyNumberTable.Get(1), g_editMap.GetObject(2, 1));
    EXPECT_EQ(q.Redo(), 1);
    EXPECT_EQ(ObjectCount(), 0);
    EXPECT_EQ(g_enemyNumberTable.Count(), 0);
}

TEST_F(UndoTest, AnUndoneTimeEnemyReturnsBehindItsPredecessor) {
    UndoQueue q;
    EditObject* a = Enemy(5, 1);
    EditObject* b = Enemy(6, 1);
    g_enemyNumberTable.Insert(a, false);
    g_enemyNumberTable.Insert(b, false);
    EditObject* t = Enemy(0, 0, APPEAR_TIME);  // first by its place
    // Cell (0, 0) would sort t to index 0. Its own number 1 puts it behind a, and the undo has to
    // use that kept order instead of sorting by place.
    t->enemyNumber = 1;
    g_enemyNumberTable.Insert(t, true);
    g_enemyNumberTable.Renumber();
    Delete(q, {t});
    q.Undo();
    EditObject* back = g_editMap.GetObject(0, 0);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(g_enemyNumberTable.Get(1), back);
}

TEST_F(UndoTest, TheOldestStepIsOverwrittenWhenTheRingIsFull) {
    UndoQueue q(3);
    // Five steps go into three slots, so the placements at cells 0 and 1 lose theirs: three undos
    // take away cells 4, 3 and 2, and a fourth finds nothing.
    for (int i = 0; i < 5; ++i) Place(q, OBJ_STONE_BLOCK, i * 8, 0);
    EXPECT_EQ(q.ReturnNum(), 3);
    EXPECT_EQ(q.QuePoint(), 2);  // 5 mod 3
    for (int i = 0; i < 3; ++i) EXPECT_EQ(q.Undo(), 1);
    EXPECT_EQ(q.Undo(), 0);
    EXPECT_EQ(Grid(), (std::vector<std::array<int32_t, 5>>{{0, 0, 0, 0, 0}, {1, 0, 8, 0, 0}}));
    EXPECT_EQ(q.ReplayNum(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(q.Redo(), 1);
    EXPECT_EQ(q.Redo(), 0);
    EXPECT_EQ(ObjectCount(), 5);
}

TEST_F(UndoTest, ANewEditAfterAnUndoEndsRedo) {
    UndoQueue q;
    Place(q, OBJ_STONE_BLOCK, 0, 0);
    Place(q, OBJ_STONE_BLOCK, 8, 0);
    q.Undo();
    EXPECT_EQ(q.ReplayNum(), 1);
    Place(q, OBJ_STONE_BLOCK, 16, 0);
    EXPECT_EQ(q.ReplayNum(), 0);
    EXPECT_EQ(q.ReturnNum(), 2);
    EXPECT_EQ(q.Redo(), 0);
    q.Undo();
    EXPECT_EQ(Grid(), (std::vector<std::array<int32_t, 5>>{{0, 0, 0, 0, 0}}));
}

TEST_F(UndoTest, AnEditThatChangesNothingFreesItsSlot) {
    UndoQueue q;
    EditObject* a = Place(q, OBJ_STONE_BLOCK, 0, 0);
    EditObject* b = Place(q, OBJ_STONE_BLOCK, 80, 80);
    // The two placements hold slots 0 and 1 and this drag slot 2. After its undo the next record
    // writes to slot 2 as well, so even a dropped step costs the drag's contents.
    Drag(q, {a}, 16, 0);  // a to cell (2, 0)
    q.Undo();             // a back at (0, 0)
    Drag(q, {b}, 1, 1);   // dropped where it was: the slot of the undone drag is freed
    EXPECT_EQ(q.ReplayNum(), 1);
    EXPECT_EQ(q.Count(2), 0);
    EXPECT_EQ(q.Redo(), 1);  // an empty step: nothing moves
    EXPECT_EQ(Grid(), (std::vector<std::array<int32_t, 5>>{{0, 0, 0, 0, 0}, {10, 10, 80, 80, 0}}));
    EXPECT_EQ(q.ReturnNum(), 3);
}

TEST_F(UndoTest, APasteAfterAnUndoIsRecorded) {
    UndoQueue q;
    EditObject* a = Place(q, OBJ_STONE_BLOCK, 0, 0);
    Drag(q, {a}, 16, 0);
    q.Undo();  // a back at (0, 0); the slot's before copy is a at (0, 0)
    EditObject* again = PasteEditObject(*g_editMap.GetObject(0, 0), 0, 0);  // lands in (0, 1)
    EditObject* list[] = {again};
    // No RecordBefore opened this step, so the old before copy in slot 1 must not be compared with
    // the pasted object or count as part of it.
    q.RecordAfter(list, false);
    EXPECT_EQ(q.ReturnNum(), 2);
    q.Undo();
    EXPECT_EQ(ObjectCount(), 1);
}

TEST_F(UndoTest, AStepLeftOpenIsClosedByTheNextEditAsARemoval) {
    // The view never leaves a step open (a toggle click records nothing);
    // the queue closes one that is, as a step without objects after it.
    UndoQueue q;
    EditObject* a = Place(q, OBJ_STONE_BLOCK, 0, 0);
    EditObject* b = Place(q, OBJ_STONE_BLOCK, 80, 0);
    EditObject* open[] = {a};
    q.RecordBefore(open);
    EXPECT_TRUE(q.Pending());
    // The drag's RecordBefore finds a step open and closes it first, which gives two placements,
    // the closed step in slot 2 and the drag: four in all.
    Drag(q, {b}, 8, 0);
    EXPECT_EQ(q.ReturnNum(), 4);
    EXPECT_EQ(q.Count(2), 1);
    q.Undo();  // the drag
    EXPECT_EQ(Grid(), (std::vector<std::array<int32_t, 5>>{{0, 0, 0, 0, 0}, {10, 0, 80, 0, 0}}));
    q.Undo();  // the closed step puts its object back once more
    EXPECT_EQ(ObjectCount(), 3);
}

TEST_F(UndoTest, ObjectsMovingIntoEachOthersCellsComeBackOnceEach) {
    UndoQueue q;
    EditObject* a = Place(q, OBJ_STONE_BLOCK, 0, 0);
    EditObject* b = Place(q, OBJ_STONE_BLOCK, 8, 0);
    Drag(q, {b, a}, 8, 0);  // b to (2, 0), then a to (1, 0)
    using G = std::vector<std::array<int32_t, 5>>;
    EXPECT_EQ(Grid(), (G{{1, 0, 8, 0, 0}, {2, 0, 16, 0, 0}}));
    // b returns to (1, 0), the cell a holds at that moment, so the undo must not let one object's
    // return push out or shift the other.
    q.Undo();
    EXPECT_EQ(Grid(), (G{{0, 0, 0, 0, 0}, {1, 0, 8, 0, 0}}));
    q.Redo();
    EXPECT_EQ(Grid(), (G{{1, 0, 8, 0, 0}, {2, 0, 16, 0, 0}}));
    q.Undo();
    q.Redo();
    EXPECT_EQ(ObjectCount(), 2);
}

TEST_F(UndoTest, ListsOfDifferentLengthsAreEachUsedWhole) {
    UndoQueue q;
    EditObject* a = Put(OBJ_STONE_BLOCK, 0, 0);
    EditObject* b = Put(OBJ_STONE_BLOCK, 8, 0);
    EditObject* c = Put(OBJ_STONE_BLOCK, 16, 0);
    EditObject* before[] = {a, b, c};
    q.RecordBefore(before);
    g_editMap.DeleteObject(b);
    g_editMap.DeleteObject(c);
    EditObject* after[] = {a};
    q.RecordAfter(after, true);
    // The step has three objects before and one after, and Count gives the after side here. Undo
    // cannot go by this number: it has to put back all three.
    EXPECT_EQ(q.Count(0), 1);
    q.Undo();
    EXPECT_EQ(ObjectCount(), 3);
    q.Redo();
    EXPECT_EQ(ObjectCount(), 1);
}

TEST_F(UndoTest, UndoAndRedoEmptyTheSelection) {
    UndoQueue q;
    Place(q, OBJ_STONE_BLOCK, 0, 0);
    EditObject* b = Put(OBJ_STONE_BLOCK, 80, 0);
    g_selection.Set({b});
    q.Undo();
    EXPECT_TRUE(g_selection.Empty());
    g_selection.Set({b});
    q.Redo();
    EXPECT_TRUE(g_selection.Empty());
}

TEST_F(UndoTest, AfterWithNothingAndNoStepOpenRecordsNothing) {
    UndoQueue q;
    q.RecordAfter({}, false);
    EXPECT_EQ(q.ReturnNum(), 0);
    EXPECT_EQ(q.QuePoint(), 0);
    // RecordBefore opens a step even for an empty list, and that alone makes the following
    // RecordAfter count. Undo then returns 1 though no object changes.
    q.RecordBefore({});
    q.RecordAfter({}, false);  // an empty step still counts
    EXPECT_EQ(q.ReturnNum(), 1);
    EXPECT_EQ(q.Undo(), 1);
    EXPECT_EQ(q.ReplayNum(), 1);
}

TEST_F(UndoTest, ClearForgetsEveryStep) {
    UndoQueue q(4);
    Place(q, OBJ_STONE_BLOCK, 0, 0);
    Place(q, OBJ_STONE_BLOCK, 8, 0);
    q.Undo();
    // By now the queue has a step to undo, has had one undone and holds one open, and Clear has to
    // drop them all. The map is left as it is, with one block.
    q.RecordBefore({});
    q.Clear();
    EXPECT_EQ(q.ReturnNum(), 0);
    EXPECT_EQ(q.ReplayNum(), 0);
    EXPECT_EQ(q.QuePoint(), 0);
    EXPECT_FALSE(q.Pending());
    EXPECT_EQ(q.Count(0), 0);
    EXPECT_EQ(q.Undo(), 0);
    EXPECT_EQ(q.Redo(), 0);
    EXPECT_EQ(ObjectCount(), 1);
}

}  // namespace

/*
 * Checks how the values of the parameter dialogs are chosen, filled, checked and written back to
 * the selected objects, without opening a window. Most tests put objects on a small grid and send
 * them through Apply, which runs the four model calls in the order OK runs them, with a lambda in
 * place of the user's typing. The expectations then read the objects, the grid cells, the enemy
 * number table and the undo queue; grid, selection and table are globals, the queue belongs to the
 * fixture. Positions are in pixels and a cell is 8 pixels wide, so x 80 is column 10.
 */
#include "editor/model/object_params.h"

#include "editor/model/undo_queue.h"
#include "tests/editor_model/model_fixture.h"
#include "world/objects/object_types.h"

namespace {

// gtest builds a new fixture object for each test, so the queue starts empty and ReturnNum()
// counts just the steps of that test.
class ObjectParamsTest : public ModelTest {
protected:
    // The base runs first, so the grid gets its small size after the map has been set up. The
    // positions used below have to fit into 60 by 40 cells.
    void SetUp() override {
        ModelTest::SetUp();
        SmallGrid(60, 40);
    }

    // Sets the global selection to the same objects the command is given, so that the two cannot
    // disagree.
    std::vector<EditObject*> Select(std::vector<EditObject*> objects) {
        g_selection.Set(objects);
        return objects;
    }

    // The command as the dialog's OK runs it, with the values `edit` makes
    // of what the dialog was filled with.
    template <class Edit>
    void Apply(std::vector<EditObject*> objects, Edit edit) {
        Select(objects);
        // The choice has to come first, because filling and checking both depend on which dialog
        // it names. What is filled in is the starting point of the edit: a field the lambda leaves
        // alone goes back as it was shown, just like an untouched control.
        ObjParamChoice choice = ChooseObjParamDialog(objects);
        ObjectParams p = FillObjectParams(objects, choice.dialog);
        edit(p);
        // When the check refuses the values, ASSERT leaves this helper before anything is applied,
        // but the calling test runs on; its own expectations then fail as well.
        ASSERT_FALSE(CheckObjectParams(objects, choice.dialog, p).has_value());
        ApplyObjectParams(objects, choice, p, undo);
    }

    UndoQueue undo;
};

TEST_F(ObjectParamsTest, TheKindOfTheSelectionChoosesTheDialog) {
    struct Case {
        int32_t kind;
        ObjParamDialog dialog;
        bool z;
        bool noAutoJoin;
    };
    using D = ObjParamDialog;
    // Each row gives a kind, the dialog it opens and whether the z edit and the no-auto-join box
    // are usable there. Neighbouring kinds can differ: the right arrow gets the direction dialog,
    // the left arrow gets none.
    const Case cases[] = {
        {OBJ_STONE_BLOCK, D::Plain, true, true},
        {OBJ_FALL_BLOCK, D::Plain, true, true},
        {OBJ_MOVING_LOG, D::Plain, false, false},
        {OBJ_ROPE, D::Plain, false, false},
        {OBJ_GRASS, D::Grass, true, false},
        {OBJ_VLOG_NE, D::Log, true, true},
        {OBJ_SWITCH_BLOCK_RED, D::Kind, true, false},
        {OBJ_SMALL_TORII, D::Retry, false, false},
        {OBJ_FISH, D::Enemy, true, false},
        {OBJ_MOVE_LOAD_STOP, D::Edge, false, false},
        {OBJ_ARROW_RIGHT, D::Dir, true, false},
        {OBJ_ARROW_LEFT, D::None, true, true},
        {OBJ_SPIKE_DOWN, D::None, true, true},
    };
    for (const Case& c : cases) {
        EditObject* o = Put(c.kind, 80, 80);
        std::vector<EditObject*> one{o};
        ObjParamChoice choice = ChooseObjParamDialog(one);
        EXPECT_EQ(choice.dialog, c.dialog) << c.kind;
        // With no dialog there are no controls to enable, so the two flags are not compared for
        // those rows.
        if (c.dialog != D::None) {
            EXPECT_EQ(choice.zEnabled, c.z) << c.kind;
            EXPECT_EQ(choice.noAutoJoinEnabled, c.noAutoJoin) << c.kind;
        }
        // Each round uses the same cell. Without the delete the next object would find it taken,
        // and the grid would fill up.
        g_editMap.DeleteObject(o);
    }
}

// The dialog shows the first object's position, and the change to it is applied to each object as
// a distance. The stone goes from 80 to 120, which is 40, so the grass goes from 96 to 136 and not
// to 120 as well.
TEST_F(ObjectParamsTest, MixedKindsMoveTogetherAndKeepTheirOwnZ) {
    EditObject* stone = Put(OBJ_STONE_BLOCK, 80, 80);
    EditObject* grass = Put(OBJ_GRASS, 96, 64);
    stone->z = 140;
    grass->z = 180;
    std::vector<EditObject*> both{stone, grass};
    ObjParamChoice choice = ChooseObjParamDialog(both);
    EXPECT_EQ(choice.dialog, ObjParamDialog::Plain);
    EXPECT_FALSE(choice.zEnabled);
    Apply(both, [](ObjectParams& p) {
        p.x += 40;
        p.y += 16;
        p.z = 7;  // the edit is disabled: nothing takes it
    });
    EXPECT_EQ(stone->StageX(), 120);
    EXPECT_EQ(stone->StageY(), 96);
    EXPECT_EQ(grass->StageX(), 136);
    EXPECT_EQ(grass->StageY(), 80);
    EXPECT_EQ(stone->z, 140);
    EXPECT_EQ(grass->z, 180);
    // The grid index has to follow the move, not just the coordinates: 120 / 8 is column 15 and 96
    // / 8 is row 12, and for the grass 136 / 8 is 17 and 80 / 8 is 10.
    EXPECT_EQ(g_editMap.GetObject(15, 12), stone);
    EXPECT_EQ(g_editMap.GetObject(17, 10), grass);
}

TEST_F(ObjectParamsTest, AGroupMovedOntoItsOwnCellsKeepsItsShape) {
    // Three blocks in a row moved one cell right: each lands where the next
    // one was, and none is sent down its column.
    EditObject* a = Put(OBJ_STONE_BLOCK, 80, 80);
    EditObject* b = Put(OBJ_STONE_BLOCK, 88, 80);
    EditObject* c = Put(OBJ_STONE_BLOCK, 96, 80);
    Apply({a, b, c}, [](ObjectParams& p) { p.x += 8; });
    EXPECT_EQ(g_editMap.GetObject(11, 10), a);
    EXPECT_EQ(g_editMap.GetObject(12, 10), b);
    EXPECT_EQ(g_editMap.GetObject(13, 10), c);
    // The count shows that no block was lost or left twice in the grid while the cells were being
    // reused.
    EXPECT_EQ(ObjectCount(), 3);
}

// A state that differs within the selection is filled as kMixed, and kMixed must write nothing
// back. The reveal directions hang on the hidden state, so they stay apart too, while an ordinary
// field such as z still reaches both objects.
TEST_F(ObjectParamsTest, DifferingHiddenStatesStayUntouched) {
    EditObject* a = Put(OBJ_STONE_BLOCK, 80, 80);
    EditObject* b = Put(OBJ_STONE_BLOCK, 88, 80);
    a->hidden = 1;
    a->revealDir = 4;
    b->revealDir = 8;
    std::vector<EditObject*> both{a, b};
    EXPECT_EQ(FillObjectParams(both, ObjParamDialog::Plain).hidden, kMixed);
    Apply(both, [](ObjectParams& p) { p.z = 30; });
    EXPECT_EQ(a->hidden, 1);
    EXPECT_EQ(a->revealDir, 4);
    EXPECT_EQ(b->hidden, 0);
    EXPECT_EQ(b->revealDir, 8);
    EXPECT_EQ(a->z, 30);

    // Set once it applies to both, with the first one's directions.
    Apply(both, [](ObjectParams& p) { p.hidden = 1; });
    EXPECT_EQ(b->hidden, 1);
    EXPECT_EQ(b->revealDir, 4);
}

// Both objects move by the distance of the first, 120 right and 80 down, yet a single step is
// recorded. After Undo the objects are looked up by cell, so the test does not rely on the old
// pointers still being good.
TEST_F(ObjectParamsTest, OneUndoStepTakesTheWholeSelectionBack) {
    EditObject* a = Put(OBJ_STONE_BLOCK, 80, 80);
    EditObject* b = Put(OBJ_SOIL_BLOCK, 120, 40);
    Apply({a, b}, [](ObjectParams& p) {
        p.x = 200;
        p.y = 160;
    });
    EXPECT_EQ(undo.ReturnNum(), 1);
    ASSERT_EQ(undo.Undo(), 1);
    ASSERT_NE(g_editMap.GetObject(10, 10), nullptr);
    ASSERT_NE(g_editMap.GetObject(15, 5), nullptr);
    EXPECT_EQ(g_editMap.GetObject(15, 5)->kind, OBJ_SOIL_BLOCK);
    EXPECT_EQ(ObjectCount(), 2);
}

// Pressing OK counts as a step by itself; the command does not compare old and new values first.
TEST_F(ObjectParamsTest, OkKeepsTheStepEvenWhenNothingChanged) {
    EditObject* a = Put(OBJ_STONE_BLOCK, 80, 80);
    Apply({a}, [](ObjectParams&) {});
    EXPECT_EQ(undo.ReturnNum(), 1);
}

// An entered position is split into a cell and a rest: 83 is cell 10 with offset 3, and 85 is row
// 10 with offset 5. Nothing is rounded to the cell edge.
TEST_F(ObjectParamsTest, PixelOffsetsOfTheEnteredPositionAreKept) {
    EditObject* a = Put(OBJ_N_COIN, 80, 80);
    Apply({a}, [](ObjectParams& p) {
        p.x = 83;
        p.y = 85;
    });
    EXPECT_EQ(a->cellX, 10);
    EXPECT_EQ(a->offsetX, 3);
    EXPECT_EQ(a->offsetY, 5);
}

// Choosing a shape by hand also sets noAutoJoin. The last expectation closes the circle: filling
// again from the changed object gives the same variant.
TEST_F(ObjectParamsTest, GrassShapeSetsTypeRectAndMask) {
    EditObject* g = Put(OBJ_GRASS, 80, 80);
    Apply({g}, [](ObjectParams& p) { p.variant = 1; });
    EXPECT_EQ(g->type, OBJ_GRASS_NORIGHT);
    EXPECT_EQ(g->imageRect, (EditRect{0, 0, 32, 42}));
    EXPECT_EQ(g->hitSideMask, 7);
    EXPECT_EQ(g->noAutoJoin, 1);
    EXPECT_EQ(FillObjectParams(std::vector<EditObject*>{g}, ObjParamDialog::Grass).variant, 1);
}

// The kind is the family an object belongs to and the type is the piece that is drawn. With
// joining off, only the kind may change, and the picture size has to go on matching the old piece.
TEST_F(ObjectParamsTest, LogWithoutJoiningChangesItsKindButKeepsItsPiece) {
    EditObject* log = Put(OBJ_LOG_LR, 80, 80);
    log->type = OBJ_LOG_L;
    log->noAutoJoin = 1;
    Apply({log}, [](ObjectParams& p) { p.logKind = OBJ_VLOG_NE; });
    EXPECT_EQ(log->kind, OBJ_VLOG_NE);
    EXPECT_EQ(log->type, OBJ_LOG_L);
    // The size of the picture it is still drawn with.
    EXPECT_EQ(log->imageRect, (EditRect{0, 0, 37, 47}));

    // Left to auto-join, the log takes the picture size of its new kind.
    EditObject* joined = Put(OBJ_LOG_LR, 160, 80);
    Apply({joined}, [](ObjectParams& p) { p.logKind = OBJ_BIG_LOG_LR; });
    EXPECT_EQ(joined->kind, OBJ_BIG_LOG_LR);
    EXPECT_EQ(joined->imageRect, (EditRect{0, 0, 83, 93}));
}

// What a variant means depends on the kind: for the invisible block it selects the side mask and
// leaves the type alone, for the switch and the gate it selects the type.
TEST_F(ObjectParamsTest, KindDialogVariants) {
    EditObject* invisible = Put(OBJ_INVISIBLE_BLOCK, 80, 80);
    std::vector<EditObject*> one{invisible};
    EXPECT_EQ(FillObjectParams(one, ObjParamDialog::Kind).variant, 0);  // mask 12
    // Variant 1 gives mask 15 and variant 0 gives 12 again, so the choice can be reversed.
    Apply(one, [](ObjectParams& p) { p.variant = 1; });
    EXPECT_EQ(invisible->hitSideMask, 15);
    EXPECT_EQ(invisible->type, OBJ_INVISIBLE_BLOCK);
    Apply(one, [](ObjectParams& p) { p.variant = 0; });
    EXPECT_EQ(invisible->hitSideMask, 12);

    EditObject* sw = Put(OBJ_SWITCH_BLOCK_RED, 160, 80);
    Apply({sw}, [](ObjectParams& p) {
        EXPECT_EQ(p.param1, 300);
        p.variant = 4;
        // The fraction is cut off, not rounded: 12.9 is stored as 12.
        p.param1 = 12.9;
    });
    EXPECT_EQ(sw->type, OBJ_SWITCH_GREEN);
    EXPECT_EQ(sw->param1, 12);
    EXPECT_EQ(sw->imageRect, (EditRect{0, 0, 32, 32}));

    EditObject* gate = Put(OBJ_SIDEONLY_RIGHT, 240, 80);
    Apply({gate}, [](ObjectParams& p) { p.variant = 2; });
    EXPECT_EQ(gate->type, OBJ_SIDEONLY_UP);
    // Integer division, so the right edge is 53: one third of a picture 160 wide, with the rest
    // dropped.
    EXPECT_EQ(gate->imageRect, (EditRect{0, 0, 160 / 3, 170}));
}

// Both ends are tried from outside, -1 and 65536, and then the largest value that still fits,
// 65535. The check works on the entered double, before it is narrowed to the stored integer.
TEST_F(ObjectParamsTest, SixteenBitParametersAreRefusedOutsideTheirRange) {
    EditObject* sw = Put(OBJ_SWITCH_BLOCK_RED, 160, 80);
    std::vector<EditObject*> one{sw};
    ObjectParams p = FillObjectParams(one, ObjParamDialog::Kind);
    for (double v : {-1.0, 65536.0}) {
        p.param1 = v;
        EXPECT_TRUE(CheckObjectParams(one, ObjParamDialog::Kind, p).has_value()) << v;
    }
    p.param1 = 65535;
    EXPECT_FALSE(CheckObjectParams(one, ObjParamDialog::Kind, p).has_value());
}

TEST_F(ObjectParamsTest, RetryEdgeAndDirection) {
    EditObject* torii = Put(OBJ_SMALL_TORII, 400, 200);
    Apply({torii}, [](ObjectParams& p) {
        p.retryX = 300;
        p.retryY = 120;
    });
    EXPECT_EQ(torii->retryX, 300);
    EXPECT_EQ(torii->retryY, 120);

    // The edge box swaps kind and type together and moves the picture rect: the end piece uses
    // columns 0 to 10, the normal piece 10 to 20. Clearing the box must lead back to the first
    // kind.
    EditObject* piece = Put(OBJ_MOVE_LOAD, 80, 80);
    Apply({piece}, [](ObjectParams& p) { p.edge = true; });
    EXPECT_EQ(piece->kind, OBJ_MOVE_LOAD_STOP);
    EXPECT_EQ(piece->type, OBJ_MOVE_LOAD_STOP);
    EXPECT_EQ(piece->imageRect, (EditRect{0, 0, 10, 12}));
    Apply({piece}, [](ObjectParams& p) { p.edge = false; });
    EXPECT_EQ(piece->kind, OBJ_MOVE_LOAD);
    EXPECT_EQ(piece->imageRect, (EditRect{10, 0, 20, 12}));

    EditObject* arrow = Put(OBJ_ARROW_RIGHT, 160, 160);
    Apply({arrow}, [](ObjectParams& p) { p.variant = 3; });
    EXPECT_EQ(arrow->type, OBJ_ARROW_DOWN);
    EXPECT_EQ(arrow->imageRect, (EditRect{0, 0, 107, 117}));
}

// The variant changes the type and both facing rects. The two pictures lie one above the other,
// each 109 high, and imageRect has to be a copy of the one for the chosen direction.
TEST_F(ObjectParamsTest, GhostVariantTakesTheBigPictures) {
    EditObject* ghost = Put(OBJ_GHOST_PATH, 80, 80);
    Apply({ghost}, [](ObjectParams& p) {
        EXPECT_EQ(p.variant, 0);
        p.variant = 2;
        p.facingRight = true;
    });
    EXPECT_EQ(ghost->type, OBJ_BIG_GHOST_PATH);
    EXPECT_EQ(ghost->facingRightRect, (EditRect{0, 109, 116, 218}));
    EXPECT_EQ(ghost->facingLeftRect, (EditRect{0, 0, 116, 109}));
    EXPECT_EQ(ghost->imageRect, ghost->facingRightRect);
    EXPECT_EQ(FillObjectParams(std::vector<EditObject*>{ghost}, ObjParamDialog::Enemy).variant, 2);
}

// The first setting is stored as whole tenths but shown as a decimal, so 20 reads 2.0 and 3.5 is
// stored as 35. The second is shown as stored, and 90.7 loses its fraction.
TEST_F(ObjectParamsTest, FlowerBeeSettingsAreTenthsAndFrames) {
    EditObject* bee = Put(OBJ_FLOWER_BEE, 80, 80);
    Apply({bee}, [](ObjectParams& p) {
        EXPECT_DOUBLE_EQ(p.param1, 2.0);  // 20 x 0.1
        EXPECT_DOUBLE_EQ(p.param2, 180);
        p.param1 = 3.5;
        p.param2 = 90.7;
    });
    EXPECT_EQ(bee->param1, 35);
    EXPECT_EQ(bee->param2, 90);
}

// Adds numbered enemies. The number table is global and holds pointers to them, so tests change
// the order through the dialog command and read it back from the table.
class EnemyParamsTest : public ObjectParamsTest {
protected:
    // Enemies numbered 0 .. n-1 by their column.
    std::vector<EditObject*> Numbered(int n) {
        std::vector<EditObject*> out;
        for (int i = 0; i < n; ++i) {
            // Columns 2, 5, 8 and so on rise with i, so numbering by position makes e[i] number i,
            // which the tests below count on.
            EditObject* e = Enemy(2 + 3 * i, 20);
            g_enemyNumberTable.Insert(e, false);
            out.push_back(e);
        }
        g_enemyNumberTable.Renumber();
        return out;
    }
};

// With enemies 0 to 2, the middle one may name neither itself (1) nor a number past the end (3).
// Naming 2 is fine although that enemy comes later at present, because applying reorders the
// table.
TEST_F(EnemyParamsTest, TimeMethodMustNameAnotherExistingEnemy) {
    auto enemies = Numbered(3);
    std::vector<EditObject*> one{enemies[1]};
    ObjectParams p = FillObjectParams(one, ObjParamDialog::Enemy);
    // The previous enemy is filled as the own number less one: 1 - 1 = 0.
    EXPECT_EQ(p.previousEnemy, 0);
    p.appearMethod = APPEAR_TIME;
    p.previousEnemy = 1;
    EXPECT_EQ(CheckObjectParams(one, ObjParamDialog::Enemy, p),
              std::optional<std::string>("前の敵に自分を指定することはできません"));
    p.previousEnemy = 3;
    EXPECT_EQ(CheckObjectParams(one, ObjParamDialog::Enemy, p),
              std::optional<std::string>("指定された敵は存在しません"));
    p.previousEnemy = 2;
    EXPECT_FALSE(CheckObjectParams(one, ObjParamDialog::Enemy, p).has_value());
}

TEST_F(EnemyParamsTest, ATimeEnemyGoesDirectlyBehindTheEnemyItNames) {
    auto e = Numbered(6);
    // Number 2 is to follow number 4: it lands behind that enemy, which is
    // number 3 once number 2 has left its place.
    Apply({e[2]}, [](ObjectParams& p) {
        p.appearMethod = APPEAR_TIME;
        p.previousEnemy = 4;
        p.appearValue = 60;
    });
    g_enemyNumberTable.Renumber();
    EXPECT_EQ(g_enemyNumberTable.Count(), 6);
    // The order is now e0, e1, e3, e4, e2, e5.
    EXPECT_EQ(g_enemyNumberTable.Get(3), e[4]);
    EXPECT_EQ(g_enemyNumberTable.Get(4), e[2]);
    EXPECT_EQ(g_enemyNumberTable.Get(5), e[5]);
    EXPECT_EQ(e[2]->enemyNumber, 4);
    EXPECT_EQ(e[2]->appearValue, 60);

    // Naming the last enemy leaves no hole.
    Apply({e[0]}, [](ObjectParams& p) {
        p.appearMethod = APPEAR_TIME;
        p.previousEnemy = 5;
    });
    // Older messages are cleared so that the check below speaks for this Renumber() alone. The
    // order is then e1, e3, e4, e2, e5, e0.
    messages.clear();
    g_enemyNumberTable.Renumber();
    EXPECT_TRUE(messages.messages().empty());
    EXPECT_EQ(g_enemyNumberTable.Get(5), e[0]);
}

// Renumber() is not called here, so the command itself must close the gap that the removed enemy
// leaves at number 0.
TEST_F(EnemyParamsTest, TheNormalMethodTakesTheEnemyOutOfTheNumbers) {
    auto e = Numbered(2);
    Apply({e[0]}, [](ObjectParams& p) {
        p.appearMethod = APPEAR_NORMAL;
        p.item = ITEM_RIBBON;
    });
    EXPECT_EQ(e[0]->numbered, 0);
    EXPECT_EQ(e[0]->item, ITEM_RIBBON);
    EXPECT_EQ(g_enemyNumberTable.Count(), 1);
    EXPECT_EQ(g_enemyNumberTable.Get(0), e[1]);
}

TEST_F(EnemyParamsTest, CoordinateEnemiesMovedByTheDialogKeepPositionOrder) {
    // A mixed selection (plain dialog) moves a numbered enemy past another.
    auto e = Numbered(2);  // columns 2 and 5
    EditObject* stone = Put(OBJ_STONE_BLOCK, 8, 8);
    // The stone is first and goes from 8 to 88, so the enemy moves by 80 too, from column 2 to
    // column 12 and past the one in column 5. The numbers must follow although this dialog has no
    // enemy fields.
    Apply({stone, e[0]}, [](ObjectParams& p) { p.x += 8 * 10; });
    g_enemyNumberTable.Renumber();
    EXPECT_EQ(g_enemyNumberTable.Get(0), e[1]);
    EXPECT_EQ(g_enemyNumberTable.Get(1), e[0]);
}

// Setting the name that is already there records a second step, as OK does in the parameter
// dialogs.
TEST_F(ObjectParamsTest, MovePatNameIsOneKeptStep) {
    EditObject* log = Put(OBJ_MOVING_LOG, 80, 80);
    Select({log});
    ApplyMovePatName(g_selection.Objects(), "mvf/a.mvf", undo);
    EXPECT_EQ(log->movePath, "mvf/a.mvf");
    EXPECT_EQ(undo.ReturnNum(), 1);
    ApplyMovePatName(g_selection.Objects(), "mvf/a.mvf", undo);
    EXPECT_EQ(undo.ReturnNum(), 2);
}

}  // namespace

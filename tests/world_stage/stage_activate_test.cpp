/*
 * Checks which grid cells StageMap::Activate brings into play around a view of 320 x 240, and
 * where it places their objects. CheckWindow puts one object into each probed cell, activates once
 * and compares; the window tests pick cells on both sides of its edges. The last two tests look at
 * what joins the display and active lists, and at what happens when either is full.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/world_stage/support.h"

namespace stage_test {
namespace {

using ActivateTest = StageTest;

struct Probe {
    int32_t column, row;
    bool activated;
    double x = 0, y = 0;  // where it is placed (offset 3, -2)
};

// With 8-pixel cells an object belongs at column * 8 + 3 - left and row * 8 - 2 - top. The 999 set
// beforehand shows up if an activated object was never placed.
void CheckWindow(StageTest& t, int32_t left, int32_t top, const std::vector<Probe>& probes) {
    std::vector<Obj*> objects;
    for (const Probe& p : probes) {
        Obj* o = t.pool.Make();
        o->refX = 3;
        o->refY = -2;
        o->posX = o->posY = 999;
        ASSERT_EQ(t.map->PutCell(p.column, p.row, o), 1);
        objects.push_back(o);
    }
    ASSERT_EQ(t.map->Activate(t.list, left, top, left + 320, top + 240), 1);
    for (size_t i = 0; i < probes.size(); ++i) {
        const Probe& p = probes[i];
        SCOPED_TRACE(std::to_string(p.column) + "," + std::to_string(p.row));
        EXPECT_EQ(objects[i]->inList, p.activated ? 1 : 0);
        if (!p.activated) continue;
        EXPECT_EQ(objects[i]->posX, p.x);
        EXPECT_EQ(objects[i]->posY, p.y);
        EXPECT_EQ(objects[i]->x, int32_t(p.x));
        EXPECT_EQ(objects[i]->y, int32_t(p.y));
    }
}

TEST_F(ActivateTest, TheWindowAtTheStageStart) {
    Grid(100, 60);
    // Columns -20 .. 61 and rows -15 .. 46 around cell (0, 0), inside the grid.
    CheckWindow(*this, 0, 0,
                {{0, 0, true, 3, -2},
                 {61, 46, true, 491, 366},
                 {62, 0, false},
                 {0, 47, false},
                 {61, 47, false},
                 {62, 46, false}});
    EXPECT_EQ(map->scrollModX, 0);
    EXPECT_EQ(map->viewRight, 320);
    EXPECT_EQ(map->viewBottom, 240);
}

// 400 / 8 and 160 / 8 give cell (50, 20). Cell (30, 5) is the first inside and lands at 240 + 3 -
// 400 = -157 and 40 - 2 - 160 = -122; its neighbours one column or row before stay out.
TEST_F(ActivateTest, TheWindowInsideTheStage) {
    Grid(100, 60);
    // Around cell (50, 20): columns 30 .. 99 (the grid ends), rows 5 .. 59.
    CheckWindow(*this, 400, 160,
                {{30, 5, true, -157, -122},
                 {29, 5, false},
                 {30, 4, false},
                 {99, 59, true, 395, 310},
                 {81, 20, true, 251, -2}});
}

TEST_F(ActivateTest, ANegativeScrollPositionCountsCellsFromTruncatedDivision) {
    Grid(100, 60);
    // -4 / 8 is 0: window column 1 (world x 4) is cell 1, and cell 0 is left out.
    CheckWindow(*this, -4, 4,
                {{0, 0, false}, {1, 0, true, 15, -6}, {61, 46, true, 495, 362}, {62, 0, false}});
    // The remainder keeps the sign of the scroll position. Taking off a negative scroll moves
    // objects right: cell 1 lands at 8 + 3 + 4 = 15.
    EXPECT_EQ(map->scrollModX, -4);
    EXPECT_EQ(map->scrollModY, 4);
}

TEST_F(ActivateTest, ActorsJoinBothListsAndDisplayOnlyObjectsTheDisplayList) {
    Grid(100, 60);
    Obj* actor = Put(2, 3, 1);
    actor->dead = 1;
    actor->pathAutoStart = 1;
    Obj* listedActor = Put(4, 3, 1);
    ASSERT_EQ(list.Add(listedActor), 1);
    Obj* display = Put(5, 6);
    Obj* listedDisplay = Put(6, 6);
    ASSERT_EQ(list.Add(listedDisplay), 1);
    Obj* firstActor = Put(0, 20, 1);  // column 0 comes before column 2
    map->layers[0] = pool.Make(0, 0);
    map->layers[31] = pool.Make(0, 1023);

    ASSERT_EQ(map->Activate(list, 0, 0, 320, 240), 1);
    // Five objects from cells and two from layers; those listed beforehand are not added twice.
    EXPECT_EQ(list.count, 7);

    // Cells are walked column by column, so firstActor precedes actor despite its lower row.
    // listedActor is not made active.
    ASSERT_EQ(map->activeCount, 2);
    EXPECT_EQ(map->active[0], firstActor);
    EXPECT_EQ(map->active[1], actor);
    EXPECT_EQ(actor->inList, 1);
    EXPECT_EQ(actor->dead, 0);
    EXPECT_EQ(actor->pathActive, 1u);
    EXPECT_EQ(actor->commands, std::vector<int32_t>{-1});
    EXPECT_EQ(actor->commandX, std::vector<double>{16});  // placed first
    EXPECT_EQ(actor->posY, 24);

    // Already listed: only placed again.
    EXPECT_TRUE(listedActor->commands.empty());
    EXPECT_EQ(listedActor->posX, 32);

    EXPECT_EQ(display->inList, 1);
    EXPECT_EQ(display->commands, std::vector<int32_t>{-1});
    EXPECT_EQ(display->gridX, 5);
    EXPECT_EQ(display->gridY, 6);
    // A display-only object gets its command even when already listed, unlike an actor.
    EXPECT_EQ(listedDisplay->commands, std::vector<int32_t>{-1});
    EXPECT_EQ(map->layers[0]->inList, 1);
    EXPECT_EQ(map->layers[31]->inList, 1);
}

TEST_F(ActivateTest, AListThatRefusesEndsIt) {
    Grid(100, 60);
    Put(0, 0, 1);
    FillActive();
    EXPECT_EQ(map->Activate(list, 0, 0, 320, 240), 0);
    EXPECT_EQ(messages.texts(),
              std::vector<std::string>{"１画面に表示できるオブジェクトの最大数を超えています。"});

    // Empties both lists and the messages, so that the second refusal can come only from the
    // display list and its text stands alone.
    map->ClearActive();
    list.Init();
    messages.clear();
    FillList();
    EXPECT_EQ(map->Activate(list, 0, 0, 320, 240), 0);
    EXPECT_EQ(messages.texts(),
              std::vector<std::string>{"同時に表示できるオブジェクトの数を超えています。"});
}

}  // namespace
}  // namespace stage_test

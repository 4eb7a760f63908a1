/*
 * Moves the view with ScrollX and ScrollY and checks which cells wake up, which sprites shift and
 * where the view ends. Activate sets the starting view. A scroll then shifts what is in play
 * against the movement and activates the lines of 8 pixel cells that enter the window at its
 * leading edge. Fractions of a pixel wait in the map until they make a whole one, and a limit cuts
 * a move short without making the call fail.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "tests/world_stage/support.h"

namespace stage_test {
namespace {

using ScrollTest = StageTest;

// mod is the signed offset inside a cell: positive after moving right or down, negative after
// moving left or up. Going from 0 to 7 gives 7, going from 800 to 799 gives -1.
struct EnterCase {
    int32_t start;  // scroll position given to Activate
    std::vector<double> moves;
    std::vector<int32_t> entered;  // lines activated by the moves
    int32_t scroll, mod, viewEnd;  // afterwards
};

// Probes are put in after Activate, so only the moves activate them.
void RunEnterCases(StageTest& t, bool horizontal, const std::vector<int32_t>& lines,
                   const std::vector<EnterCase>& cases) {
    for (const EnterCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + " moves " + std::to_string(c.moves.size()) +
                     " first " + std::to_string(c.moves[0]));
        // Clear takes the probes of the case before out of the cells; a cell still filled would
        // send the new probe to another row.
        t.list.Init();
        t.map->Clear();
        if (horizontal)
            ASSERT_EQ(t.map->Activate(t.list, c.start, 0, c.start + 320, 240), 1);
        else
            ASSERT_EQ(t.map->Activate(t.list, 0, c.start, 320, c.start + 240), 1);
        std::map<int32_t, Obj*> probes;
        for (int32_t line : lines) {
            probes[line] = t.pool.Make();
            if (horizontal)
                t.map->PutCell(line, 10, probes[line]);
            else
                t.map->PutCell(10, line, probes[line]);
        }
        for (double d : c.moves)
            ASSERT_EQ(horizontal ? t.map->ScrollX(t.list, d, 0) : t.map->ScrollY(t.list, d, 0), 1);
        std::vector<int32_t> entered;
        for (auto& [line, o] : probes)
            if (o->inList) entered.push_back(line);
        // A case names its lines in the order they enter, such as 79 before 78, while the probes
        // are read in ascending order of their keys.
        std::vector<int32_t> expected = c.entered;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(entered, expected);
        EXPECT_EQ(horizontal ? t.map->scrollX : t.map->scrollY, c.scroll);
        EXPECT_EQ(horizontal ? t.map->scrollModX : t.map->scrollModY, c.mod);
        EXPECT_EQ(horizontal ? t.map->viewRight : t.map->viewBottom, c.viewEnd);
    }
}

// From 0 the view ends at cell 40, so 61 is the first column to enter, and a move of 20 passes two
// cell edges for 61 and 62. Left from 800, on the edge of cell 100, the next is 100 - 20 - 1 = 79.
// After -3 the view ends at 1117, in cell 139, so moving back by 3 wakes 139 + 21 = 160.
TEST_F(ScrollTest, ColumnsThatEnterAsTheViewMoves) {
    Grid(200, 60);
    RunEnterCases(*this, true, {0, 59, 60, 61, 62, 63, 64, 77, 78, 79, 80, 81, 159, 160, 161},
                  {
                      // Right: the column 21 past the view's right edge before the move.
                      {0, {8}, {61}, 8, 0, 328},
                      {0, {8, 8}, {61, 62}, 16, 0, 336},
                      {0, {3, 5}, {61}, 8, 0, 328},
                      {0, {20}, {61, 62}, 20, 4, 340},
                      {0, {20, 4}, {61, 62, 63}, 24, 0, 344},
                      {0, {7}, {}, 7, 7, 327},
                      {0, {0.5, 0.5}, {}, 1, 1, 321},
                      // Left: 20 columns before the scroll cell, one more on a cell edge.
                      {800, {-8}, {79}, 792, 0, 1112},
                      {800, {-1}, {}, 799, -1, 1119},
                      {800, {-1, -7}, {79}, 792, 0, 1112},
                      {800, {-9}, {79}, 791, -1, 1111},
                      {800, {-9, -7}, {79, 78}, 784, 0, 1104},
                      {800, {-16}, {79, 78}, 784, 0, 1104},
                      // Turning: the offset inside the cell changes its sign.
                      {800, {-3, 3}, {160}, 800, 0, 1120},
                      {800, {3, -3}, {80}, 800, 0, 1120},
                      // The left end: column 0 is the last to enter.
                      {168, {-8}, {0}, 160, 0, 480},
                      {160, {-8}, {}, 152, 0, 472},
                      {5, {-8}, {}, 0, 0, 320},
                  });
}

// From 1224 the view ends at 1464, the edge of cell 183, and 183 + 16 = 199 is the last row of the
// grid; from 1232 the same sum gives 200, which has no cells. Upwards from 128 the next row is 16
// - 15 - 1 = 0.
TEST_F(ScrollTest, RowsThatEnterAsTheViewMoves) {
    Grid(100, 200);
    RunEnterCases(*this, false, {0, 1, 45, 46, 47, 48, 83, 84, 85, 198, 199},
                  {
                      {0, {8}, {46}, 8, 0, 248},
                      {0, {8, 8}, {46, 47}, 16, 0, 256},
                      {0, {20}, {46, 47}, 20, 4, 260},
                      // The bottom row enters while the row 16 past the view is inside.
                      {1224, {16}, {199}, 1240, 0, 1480},
                      {1232, {16}, {}, 1248, 0, 1488},
                      {1352, {15}, {}, 1360, 0, 1600},  // stops at the bottom
                      {800, {-8}, {84}, 792, 0, 1032},
                      {800, {-9}, {84}, 791, -1, 1031},
                      {128, {-8}, {0}, 120, 0, 360},
                      {120, {-8}, {}, 112, 0, 352},
                      {5, {-8}, {}, 0, 0, 240},  // stops at the top
                  });
}

TEST_F(ScrollTest, AnEnteringLineCoversTheWindowAcrossIt) {
    Grid(200, 200);
    struct Case {
        bool horizontal;
        int32_t insideColumn, insideRow, outsideColumn, outsideRow;
    } cases[] = {
        {true, 62, 46, 62, 47},   // columns 61 and 62 enter, rows 0 .. 46
        {false, 61, 47, 62, 47},  // rows 46 and 47 enter, columns 0 .. 61
    };
    for (const Case& c : cases) {
        list.Init();
        map->Clear();
        ASSERT_EQ(map->Activate(list, 0, 0, 320, 240), 1);
        // Both objects sit on the second line to enter and differ by one cell across it, so the
        // edge of the window alone tells them apart.
        Obj* inside = Put(c.insideColumn, c.insideRow);
        Obj* outside = Put(c.outsideColumn, c.outsideRow);
        ASSERT_EQ(c.horizontal ? map->ScrollX(list, 16, 0) : map->ScrollY(list, 16, 0), 1);
        EXPECT_EQ(inside->inList, 1) << c.horizontal;
        EXPECT_EQ(outside->inList, 0) << c.horizontal;
    }
}

// Column 61 starts at pixel 488, so after a scroll of 8 an object placed from its cell stands at
// 480. An actor already in the list keeps its 999. A display-only object already in the list gets
// the command and the position again, but is not added twice.
TEST_F(ScrollTest, EnteringActorsJoinAndListedActorsAreLeftAlone) {
    Grid(200, 60);
    ASSERT_EQ(map->Activate(list, 0, 0, 320, 240), 1);
    Obj* actor = Put(61, 3, 1);
    actor->posX = 999;
    Obj* listed = Put(61, 4, 1);
    listed->posX = 999;
    ASSERT_EQ(list.Add(listed), 1);
    Obj* display = Put(61, 5);
    display->posX = 999;
    Obj* listedDisplay = Put(61, 6);
    listedDisplay->posX = 999;
    ASSERT_EQ(list.Add(listedDisplay), 1);
    // Taken after both Add calls, so the 2 added by the scroll are actor and display.
    const int32_t before = list.count;

    ASSERT_EQ(map->ScrollX(list, 8, 0), 1);
    // The command comes before the new position.
    EXPECT_EQ(actor->commands, std::vector<int32_t>{-1});
    EXPECT_EQ(actor->commandX, std::vector<double>{999});
    EXPECT_EQ(actor->posX, 480);
    EXPECT_EQ(actor->inList, 1);
    ASSERT_EQ(map->activeCount, 1);
    EXPECT_EQ(map->active[0], actor);

    EXPECT_TRUE(listed->commands.empty());
    EXPECT_EQ(listed->posX, 999);

    EXPECT_EQ(display->commandX, std::vector<double>{999 - 8});  // moved with the view first
    EXPECT_EQ(display->posX, 480);
    EXPECT_EQ(display->gridX, 61);
    EXPECT_EQ(display->gridY, 5);
    EXPECT_EQ(listedDisplay->commands, std::vector<int32_t>{-1});
    EXPECT_EQ(listedDisplay->posX, 480);
    EXPECT_EQ(list.count, before + 2);
}

// A sprite shifts by the scroll times its factor: 200 - 10 * 2 = 180 for the fast one, 10 - 10 *
// 0.25 = 7.5 for the layer. Display-only objects shift while their cell is inside the window,
// which ends at column 61 here; an actor has to be in the active list.
TEST_F(ScrollTest, WhatMovesWithTheView) {
    Grid(200, 60);
    ASSERT_EQ(map->Activate(list, 0, 0, 320, 240), 1);
    Obj* inWindow = Put(10, 10);  // placed at 80, 80
    inWindow->posX = inWindow->posY = 80;
    Obj* outside = Put(100, 10);
    outside->posX = outside->posY = 123;
    // Set by hand, since the scroll should not write x for a sprite it leaves alone.
    outside->x = 123;
    Obj* idleActor = Put(11, 10, 1);
    idleActor->posX = idleActor->posY = 50;
    idleActor->x = 50;
    Obj* active1 = pool.Make(1);
    active1->posX = active1->posY = 200;
    Obj* active2 = pool.Make(1);
    active2->posX = active2->posY = 200;
    active2->scrollFactorX = active2->scrollFactorY = 2.0;
    map->AddActive(active1);
    map->AddActive(active2);
    Obj* layer = pool.Make();
    layer->scrollFactorX = layer->scrollFactorY = 0.25;
    layer->posX = layer->posY = 10;
    map->layers[7] = layer;
    Obj player;
    player.posX = player.posY = 144;
    map->playerSprite = &player;

    ASSERT_EQ(map->ScrollX(list, 10, 1), 1);
    ASSERT_EQ(map->ScrollY(list, 6, 0), 1);  // without the player
    struct Expect {
        const char* what;
        Sprite* sprite;
        double x, y;
    } expects[] = {
        {"display-only in the window", inWindow, 70, 74},
        {"display-only outside it", outside, 123, 123},
        {"an actor not yet active", idleActor, 50, 50},
        {"active", active1, 190, 194},
        {"active, twice as fast", active2, 180, 188},
        {"a layer at a quarter", layer, 7.5, 8.5},
        {"the player, only when asked", &player, 134, 144},
    };
    for (const Expect& e : expects) {
        SCOPED_TRACE(e.what);
        EXPECT_EQ(e.sprite->posX, e.x);
        EXPECT_EQ(e.sprite->posY, e.y);
        EXPECT_EQ(e.sprite->x, int32_t(e.x));
    }
}

TEST_F(ScrollTest, FractionsGatherPerDirection) {
    Grid(200, 60);
    ASSERT_EQ(map->Activate(list, 400, 0, 720, 240), 1);
    Obj* o = Put(60, 10);
    o->posX = 80;
    // Two moves of 0.4 gather 0.8 and nothing shifts. The third makes 1.2: one pixel is scrolled
    // and about 0.2 stays.
    for (int i = 0; i < 2; ++i) ASSERT_EQ(map->ScrollX(list, 0.4, 0), 1);
    EXPECT_EQ(map->scrollX, 400);
    EXPECT_EQ(o->posX, 80);
    ASSERT_EQ(map->ScrollX(list, 0.4, 0), 1);
    EXPECT_EQ(map->scrollX, 401);
    EXPECT_EQ(o->posX, 79);
    EXPECT_NEAR(map->fracRight, 0.2, 1e-9);

    // A move to the left drops what was gathered to the right once it moves.
    map->fracRight = 0.0;
    ASSERT_EQ(map->ScrollX(list, 0.6, 0), 1);
    ASSERT_EQ(map->ScrollX(list, -0.5, 0), 1);
    EXPECT_EQ(map->fracRight, 0.6);
    ASSERT_EQ(map->ScrollX(list, -0.5, 0), 1);
    EXPECT_EQ(map->scrollX, 400);
    EXPECT_EQ(map->fracRight, 0.0);
    EXPECT_EQ(map->fracLeft, 0.0);
    // Had the earlier 0.6 to the right survived, this move would bring it to 1.2 and shift the
    // view.
    ASSERT_EQ(map->ScrollX(list, 0.6, 0), 1);
    EXPECT_EQ(map->scrollX, 400);

    // No move at all, and moves that are no number.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // A NaN added to a gathered fraction would stay there for good, so such moves must leave the
    // fractions untouched. They still count as success.
    for (double d : {0.0, nan, inf, -inf}) {
        ASSERT_EQ(map->ScrollX(list, d, 0), 1);
        ASSERT_EQ(map->ScrollY(list, d, 0), 1);
    }
    EXPECT_EQ(map->scrollX, 400);
    EXPECT_EQ(map->fracRight, 0.6);
    EXPECT_EQ(map->fracDown + map->fracUp, 0.0);
    EXPECT_EQ(o->posX, 80);
}

TEST_F(ScrollTest, TheRightLimitStopsTheMoveExactly) {
    Grid(200, 60);
    ASSERT_EQ(map->Activate(list, 1270, 0, 1590, 240), 1);
    Obj* o = Put(170, 10);
    // Column 170 starts at pixel 1360, which is 90 on a view at 1270. Of the 15 pixels asked for,
    // 10 are left before the limit, so the object ends at 80.
    o->posX = 90;
    ASSERT_EQ(map->ScrollX(list, 15, 0), 1);
    EXPECT_EQ(map->viewRight, 1600);
    EXPECT_EQ(map->scrollX, 1280);
    EXPECT_EQ(map->scrollModX, 0);
    EXPECT_EQ(map->fracRight, 0.0);  // the rest of the move is lost
    EXPECT_EQ(o->posX, 80);
    ASSERT_EQ(map->ScrollX(list, 5, 0), 1);
    EXPECT_EQ(map->scrollX, 1280);
    EXPECT_EQ(o->posX, 80);

    // Far beyond either end in one move.
    ASSERT_EQ(map->ScrollX(list, 1e300, 0), 1);
    EXPECT_EQ(map->scrollX, 1280);
    ASSERT_EQ(map->ScrollX(list, -1e300, 0), 1);
    EXPECT_EQ(map->scrollX, 0);
    EXPECT_EQ(map->viewRight, 320);
    EXPECT_EQ(o->posX, 1360);
}

TEST_F(ScrollTest, ColumnsEnterUpToTheGridExceptAtTheStageEnd) {
    Grid(200, 60);
    map->limitRight = 100;  // the stage ends before the grid
    ASSERT_EQ(map->Activate(list, 400, 0, 720, 240), 1);
    std::vector<Obj*> probes;
    for (int32_t c = 110; c <= 121; ++c) probes.push_back(Put(c, 10));
    // An ordinary move: columns 111 .. 119 enter, past the stage's end.
    ASSERT_EQ(map->ScrollX(list, 79, 0), 1);
    EXPECT_EQ(map->scrollX, 479);
    EXPECT_EQ(map->scrollModX, 7);
    for (int32_t c = 110; c <= 121; ++c)
        EXPECT_EQ(probes[size_t(c - 110)]->inList, c >= 111 && c <= 119 ? 1 : 0) << c;
    // The move that reaches the end activates nothing beyond it.
    ASSERT_EQ(map->ScrollX(list, 100, 0), 1);
    EXPECT_EQ(map->scrollX, 480);
    EXPECT_EQ(map->viewRight, 800);
    EXPECT_EQ(probes[10]->inList, 0);
}

// MoveAll drops this object at 488 but keeps it at 480, which is 160 pixels or 20 cells past the
// view. A column that enters on an 8 pixel step lands exactly on that line, at 480 on the right or
// -160 on the left. Entering one cell earlier would get it dropped at once.
TEST_F(ScrollTest, KillLinesMeshWithTheWindow) {
    Grid(200, 60);
    Obj* right = Put(61, 10);
    ASSERT_EQ(map->Activate(list, 0, 0, 320, 240), 1);
    EXPECT_EQ(right->posX, 488);
    list.MoveAll();  // beyond 480: off screen at once
    EXPECT_EQ(right->inList, 0);
    ASSERT_EQ(map->ScrollX(list, 8, 0), 1);
    EXPECT_EQ(right->inList, 1);
    EXPECT_EQ(right->posX, 480);
    list.MoveAll();
    EXPECT_EQ(right->inList, 1);  // exactly 480 stays

    list.Init();
    map->Clear();
    Obj* left = Put(79, 10);
    ASSERT_EQ(map->Activate(list, 800, 0, 1120, 240), 1);
    // Column 79 would stand at 632 - 800 = -168, one cell outside the window, so Activate passes
    // it by.
    EXPECT_EQ(left->inList, 0);
    ASSERT_EQ(map->ScrollX(list, -8, 0), 1);
    EXPECT_EQ(left->posX, -160);
    list.MoveAll();
    EXPECT_EQ(left->inList, 1);
}

TEST_F(ScrollTest, AFullActiveListEndsTheScroll) {
    Grid(200, 60);
    ASSERT_EQ(map->Activate(list, 0, 0, 320, 240), 1);
    Obj* actor = Put(62, 10, 1);
    FillActive();
    ASSERT_EQ(map->ScrollX(list, 8, 0), 1);  // column 61: empty
    // The actor gets its command before the active list is asked for a place, and the entering
    // cells are handled before scrollX is updated. A failure therefore leaves the view at the last
    // completed step.
    EXPECT_EQ(map->ScrollX(list, 8, 0), 0);
    EXPECT_EQ(messages.texts(),
              std::vector<std::string>{"１画面に表示できるオブジェクトの最大数を超えています。"});
    EXPECT_EQ(actor->commands, std::vector<int32_t>{-1});  // what was done stays done
    EXPECT_EQ(map->scrollX, 8);                            // the view did not get there
}

TEST_F(ScrollTest, LimitsPastTheGridReachNoCellOutsideIt) {
    // A refused size leaves the grid at 1600 x 90 under the old limits.
    Grid(100, 2000);
    EXPECT_EQ(map->SetSize(3000, 3000), 0);
    EXPECT_EQ(map->limitBottom, 2000);
    // Limits of 5000 x 2000 cells let the view travel over 40000 x 16000 pixels, while the grid
    // covers 12800 x 720. The round trips below pass the grid's last cell, filled here, and go far
    // beyond it, where no cell may be read.
    map->limitRight = 5000;
    Put(1599, 89);
    ASSERT_EQ(map->Activate(list, 0, 0, 320, 240), 1);
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(map->ScrollY(list, 1e9, 0), 1);
        ASSERT_EQ(map->ScrollX(list, 1e9, 0), 1);
        ASSERT_EQ(map->ScrollY(list, -1e9, 0), 1);
        ASSERT_EQ(map->ScrollX(list, -1e9, 0), 1);
    }
    EXPECT_EQ(map->scrollX, 0);
    EXPECT_EQ(map->scrollY, 0);
    ASSERT_EQ(map->Activate(list, 40000 - 320, 16000 - 240, 40000, 16000), 1);
    // The view starts at column 4960, so these steps of one cell ask for columns from 4939
    // downwards, which remain beyond the grid's 1600.
    for (int i = 0; i < 200; ++i) ASSERT_EQ(map->ScrollX(list, -8, 0), 1);
}

}  // namespace
}  // namespace stage_test

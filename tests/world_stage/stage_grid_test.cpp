/*
 * Checks how StageMap stores objects in its cells and in its list of active objects, and what
 * SetSize, Clear and Init reset. Cells lie row after row in one array, at column + width * row.
 * Placing an object in a cell does not activate it; the active list is filled separately through
 * AddActive. Calls that cannot do their work return 0, and where the map reports the reason, the
 * tests read the text from messages.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/world_stage/support.h"

namespace stage_test {
namespace {

const std::string kTooBig = "指定したステージのサイズが大きすぎます";
const std::string kColumnFull = "縦に置けるオブジェクトの限界を超えています";
const std::string kActiveFull = "１画面に表示できるオブジェクトの最大数を超えています。";

using GridTest = StageTest;

// The window is counted in cells from the cell at the view's top left. A view of 40 x 30 cells has
// 20 columns before it and 21 after it (40 + 21 = 61), 15 rows above and 16 below (30 + 16 = 46).
TEST_F(GridTest, ConstructionIsInit) {
    EXPECT_EQ(map->widthCells, 1600);
    EXPECT_EQ(map->heightCells, 90);
    EXPECT_EQ(map->limitLeft, 0);
    EXPECT_EQ(map->limitRight, 1600);
    EXPECT_EQ(map->limitTop, 0);
    EXPECT_EQ(map->limitBottom, 90);
    EXPECT_EQ(map->windowLeft, -20);
    EXPECT_EQ(map->windowRight, 61);
    EXPECT_EQ(map->windowTop, -15);
    EXPECT_EQ(map->windowBottom, 46);
    EXPECT_EQ(map->cameraOn, 1);
    EXPECT_EQ(map->autoScrollX, 0);
    EXPECT_EQ(map->autoScrollY, 0);
    EXPECT_EQ(map->activeCount, 0);
}

// Zero and negative sizes get the same message as sizes that are too large. A refusal still puts
// widthCells and heightCells back to the default, while the limits stay, so afterwards the grid
// and the limits can disagree.
TEST_F(GridTest, SetSizeAcceptsAtMost200000Cells) {
    struct Case {
        int32_t w, h;
        bool accepted;
    } cases[] = {
        {1600, 90, true},   {2000, 100, true},    {200000, 1, true},     {1, 1, true},
        {2000, 101, false}, {200001, 1, false},   {65536, 65536, false},  // wraps to 0 in 32 bits
        {-1, 10, false},    {10, -200000, false}, {0, 10, false},        {10, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
        messages.clear();
        // A refusal changes the map, so each case starts with a new one. The 100 x 50 grid differs
        // from the default, which shows what is kept and what is reset.
        map = std::make_unique<StageMap>();
        ASSERT_EQ(map->SetSize(100, 50), 1);
        map->PutCell(3, 2, pool.Make());
        EXPECT_EQ(map->SetSize(c.w, c.h), c.accepted ? 1 : 0);
        if (c.accepted) {
            EXPECT_TRUE(messages.texts().empty());
            EXPECT_EQ(map->widthCells, c.w);
            EXPECT_EQ(map->heightCells, c.h);
            EXPECT_EQ(map->limitRight, c.w);
            EXPECT_EQ(map->limitBottom, c.h);
            EXPECT_EQ(map->cells[203], nullptr);  // every cell cleared
        } else {
            EXPECT_EQ(messages.texts(), std::vector<std::string>{kTooBig});
            EXPECT_EQ(map->widthCells, 1600);
            EXPECT_EQ(map->heightCells, 90);
            // The limits and the cells keep what they had.
            EXPECT_EQ(map->limitRight, 100);
            EXPECT_EQ(map->limitBottom, 50);
            EXPECT_NE(map->cells[3 + 100 * 2], nullptr);
        }
    }
    // The message also goes to error.txt, behind a prefix.
    EXPECT_NE(ReadBytes("error.txt").find("Error:0/" + kTooBig), std::string::npos);
}

// refY makes up for the change of row, so the object keeps its place on the stage: refY becomes 5
// + 8 * (asked row - stored row). Asked row 1, stored row 2 gives 5 - 8 = -3; asked row 2, stored
// row 0 gives 5 + 16 = 21. The steps fill one shared grid, so their order matters.
TEST_F(GridTest, PutCellWalksDownTheColumnAndWrapsOnce) {
    Grid(4, 3);
    struct Step {
        int32_t column, row;
        int result;
        int32_t storedRow;  // -1: not stored
        int32_t refY;       // 5 before
    } steps[] = {
        {1, 1, 1, 1, 5},   // a free cell
        {1, 1, 1, 2, -3},  // taken: one row down, drawn 8 pixels higher in its cell
        {1, 1, 1, 0, 13},  // bottom reached: from row 0, 8 pixels lower
        {1, 1, 0, -1, 5},  // the column is full
        {0, 2, 1, 2, 5},   // other columns are their own
        {0, 2, 1, 0, 21},  // straight to the wrap
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.storedRow);
        messages.clear();
        Obj* o = pool.Make();
        o->refY = 5;
        EXPECT_EQ(map->PutCell(s.column, s.row, o), s.result);
        EXPECT_EQ(o->refY, s.refY);
        if (s.storedRow >= 0) {
            EXPECT_EQ(map->GetCell(s.column, s.storedRow), o);
            EXPECT_EQ(o->gridX, s.column);
            EXPECT_EQ(o->gridY, s.storedRow);
            EXPECT_TRUE(messages.texts().empty());
        } else {
            // A refused object gets no grid position, and its refY is still the 5 it came with.
            EXPECT_EQ(o->gridX, 0);
            EXPECT_EQ(o->gridY, 0);
            EXPECT_EQ(messages.texts(), std::vector<std::string>{kColumnFull});
        }
    }
}

TEST_F(GridTest, NullEmptiesTheCellItself) {
    Grid(4, 3);
    Obj* a = Put(2, 0);
    Obj* b = Put(2, 0);  // into row 1
    // Null does not walk down the column as an object would, and b is not moved up into the gap.
    EXPECT_EQ(map->PutCell(2, 0, nullptr), 1);
    EXPECT_EQ(map->GetCell(2, 0), nullptr);
    EXPECT_EQ(map->GetCell(2, 1), b);
    EXPECT_EQ(a->gridY, 0);
}

TEST_F(GridTest, CellsOutsideTheGridHoldNothing) {
    Grid(4, 3);
    // The filled corners would expose a missing range check: column -1 of row 3 has index -1 + 4 *
    // 3 = 11, the same as cell (3, 2), so a null put there would empty it. Unlike a full column, a
    // place outside the grid gives 0 without a message.
    Put(3, 2);
    Put(0, 0);
    const std::pair<int32_t, int32_t> outside[] = {
        {4, 0}, {-1, 0}, {0, 3}, {0, -1}, {-1, 3}, {4, 2}, {0, INT32_MAX}, {INT32_MIN, 0}};
    for (auto [c, r] : outside) {
        SCOPED_TRACE(std::to_string(c) + "," + std::to_string(r));
        Obj* o = pool.Make();
        EXPECT_EQ(map->PutCell(c, r, o), 0);
        EXPECT_EQ(map->PutCell(c, r, nullptr), 0);
        EXPECT_EQ(map->GetCell(c, r), nullptr);
        EXPECT_EQ(o->gridX, 0);
    }
    EXPECT_TRUE(messages.texts().empty());
    // Column 4 of row 0 would be column 0 of row 1 in the cell array.
    EXPECT_EQ(map->GetCell(0, 1), nullptr);
    EXPECT_NE(map->GetCell(3, 2), nullptr);
}

TEST_F(GridTest, AddActiveClearsDeadAndStartsThePathByItsFlag) {
    Obj* a = pool.Make(1);
    // The start values differ from what AddActive must leave, so a skipped write to dead,
    // pathIndex or the second object's pathActive would show.
    a->dead = 1;
    a->pathAutoStart = 1;
    a->pathIndex = 7;
    Obj* b = pool.Make(1);
    b->pathAutoStart = 0;
    b->pathActive = 1;
    EXPECT_EQ(map->AddActive(a), 1);
    EXPECT_EQ(map->AddActive(b), 1);
    EXPECT_EQ(a->dead, 0);
    EXPECT_EQ(a->pathActive, 1u);
    EXPECT_EQ(a->pathIndex, 0);
    EXPECT_EQ(b->pathActive, 0u);
    EXPECT_EQ(map->activeCount, 2);
    EXPECT_EQ(map->active[0], a);
    EXPECT_EQ(map->active[1], b);
}

TEST_F(GridTest, TheActiveListTakes1023) {
    FillActive();
    EXPECT_TRUE(messages.texts().empty());
    Obj* extra = pool.Make(1);
    EXPECT_EQ(map->AddActive(extra), 0);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{kActiveFull});
    EXPECT_EQ(map->activeCount, 1023);
    // The array has a slot 1023, but it stays null even after the refused add.
    EXPECT_EQ(map->active[1023], nullptr);
}

TEST_F(GridTest, RemovingFromTheActiveList) {
    Obj* o[5];
    for (Obj*& p : o) {
        p = pool.Make(1);
        map->AddActive(p);
    }
    // Later entries move up by one and the freed slot at the end becomes null, which leaves o[0],
    // o[2], o[3], o[4], null.
    map->RemoveActive(o[1]);
    map->RemoveActive(pool.Make(1));  // absent: nothing
    map->RemoveActiveAt(5);           // past the end: nothing
    map->RemoveActiveAt(-1);
    ASSERT_EQ(map->activeCount, 4);
    EXPECT_EQ(map->active[0], o[0]);
    EXPECT_EQ(map->active[1], o[2]);
    EXPECT_EQ(map->active[3], o[4]);
    EXPECT_EQ(map->active[4], nullptr);
    map->RemoveActiveAt(0);
    EXPECT_EQ(map->active[0], o[2]);
    EXPECT_EQ(map->active[3], nullptr);

    // Only dead exactly 1 is purged; the rest keep their order.
    o[2]->dead = 1;
    o[4]->dead = 2;
    map->PurgeDeadActive();
    ASSERT_EQ(map->activeCount, 2);
    EXPECT_EQ(map->active[0], o[3]);
    EXPECT_EQ(map->active[1], o[4]);
    EXPECT_EQ(map->active[2], nullptr);

    map->ClearActive();
    EXPECT_EQ(map->activeCount, 0);
    EXPECT_EQ(map->active[0], nullptr);
}

TEST_F(GridTest, ClearKeepsSizeLimitsWindowAndView) {
    Grid(300, 40);
    // Set apart from the width of 300, so that a kept limit can be told from one reset to the grid
    // size.
    map->limitRight = 250;
    map->Activate(list, 96, 32, 416, 272);
    // 96 and 32 are whole cells, so the offsets inside a cell are set by hand to give Clear
    // something to act on.
    map->scrollModX = 3;
    map->scrollModY = 5;
    Put(1, 1);
    map->layers[4] = pool.Make();
    map->AddActive(pool.Make(1));
    map->g_scrollRequestX = 2.0;
    map->g_scrollRequest = -1.0;
    map->fracRight = map->fracLeft = map->fracDown = map->fracUp = 0.5;
    map->autoScrollX = map->autoScrollY = 1;
    map->autoSpeedX = map->autoSpeedY = 0.5;
    map->cameraOn = 0;

    map->Clear();
    EXPECT_EQ(map->GetCell(1, 1), nullptr);
    EXPECT_EQ(map->layers[4], nullptr);
    EXPECT_EQ(map->activeCount, 0);
    EXPECT_EQ(map->active[0], nullptr);
    EXPECT_EQ(map->g_scrollRequestX, 0.0);
    EXPECT_EQ(map->g_scrollRequest, 0.0);
    EXPECT_EQ(map->fracRight + map->fracLeft + map->fracDown + map->fracUp, 0.0);
    EXPECT_EQ(map->scrollModX, 0);
    EXPECT_EQ(map->scrollModY, 5);  // not cleared; Activate sets it anew
    EXPECT_EQ(map->autoScrollX + map->autoScrollY, 0);
    EXPECT_EQ(map->autoSpeedX + map->autoSpeedY, 0.0);
    EXPECT_EQ(map->cameraOn, 1);
    EXPECT_EQ(map->widthCells, 300);
    EXPECT_EQ(map->heightCells, 40);
    EXPECT_EQ(map->limitRight, 250);
    EXPECT_EQ(map->limitBottom, 40);
    EXPECT_EQ(map->windowRight, 61);
    EXPECT_EQ(map->scrollX, 96);
    EXPECT_EQ(map->scrollY, 32);
    EXPECT_EQ(map->viewRight, 416);
    EXPECT_EQ(map->viewBottom, 272);

    // Init goes back to the default grid but leaves the view and the player.
    Obj player;
    map->playerSprite = &player;
    map->scrollModY = 5;
    map->Init();
    EXPECT_EQ(map->widthCells, 1600);
    EXPECT_EQ(map->limitRight, 1600);
    EXPECT_EQ(map->limitBottom, 90);
    EXPECT_EQ(map->scrollModY, 0);
    EXPECT_EQ(map->scrollX, 96);
    EXPECT_EQ(map->viewBottom, 272);
    EXPECT_EQ(map->playerSprite, &player);
}

}  // namespace
}  // namespace stage_test

/*
 * Sets up a player and a 320 x 240 view, runs Update frame by frame and checks how a movement is
 * split between the view and the player. When the view takes over a movement, the player's speed
 * is set to 0, so a test that wants a further step sets it again. View runs before each table row
 * because its Clear drops the fractions, requests and auto-scroll of the row before.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/world_stage/support.h"

namespace stage_test {
namespace {

// A stage of 200 x 100 cells (1600 x 800 pixels) and a player whose
// animation has its x anchor at 16 and whose frame is 32 high: her centre
// column px is posX + 16, and the screen's centre is posX 144.
class CameraTest : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        Grid(200, 100);
        ani.anchorX = 16;
        player.Create(0, 0, 128, SP_MOVE);
        player.ani = &ani;
        player.frameHeight = 32;
        player.maxY = 400;
        map->playerSprite = &player;
    }
    // A failed ASSERT_EQ returns from View alone, and the calling test goes on. Clear leaves the
    // size set in SetUp as it is, so the stage is not rebuilt.
    void View(int32_t left, int32_t top) {
        list.Init();
        map->Clear();
        ASSERT_EQ(map->Activate(list, left, top, left + 320, top + 240), 1);
    }

    AniInit ani;
    Obj player;
};

// Away from the stage ends, a step towards the centre that does not pass it stays hers: 134 with
// speed 10 keeps both values. A step that would pass it moves the view by her old distance from
// the centre instead: at 154 with -15 the view goes 10 right to 410, and she lands on 144.
TEST_F(CameraTest, FollowingThePlayerHorizontally) {
    struct Case {
        const char* what;
        int32_t scrollX;
        double posX, vx;
        int32_t scrollAfter;
        double posAfter, vxAfter;
    } cases[] = {
        {"centre, right", 400, 144, 3, 403, 144, 0},
        {"centre, left", 400, 144, -3, 397, 144, 0},
        {"right of centre, away", 400, 154, 2, 402, 154, 0},
        {"right of centre, towards", 400, 154, -5, 400, 154, -5},
        {"right of centre, across", 400, 154, -15, 410, 144, 0},
        {"left of centre, towards", 400, 134, 5, 400, 134, 5},
        {"left of centre, up to it", 400, 134, 10, 400, 134, 10},
        {"left of centre, across", 400, 134, 15, 390, 144, 0},
        {"left of centre, away", 400, 134, -4, 396, 134, 0},
        {"standing", 400, 144, 0, 400, 144, 0},
        {"a fraction is taken from her", 400, 144, 0.5, 400, 144, 0},
        {"left end, left of centre", 0, 134, 5, 0, 134, 5},
        {"left end, at the centre", 0, 144, 3, 3, 144, 0},
        {"left end, just short", 0, 142, 5, 0, 142, 5},
        {"left end, past the centre", 0, 147, 5, 8, 144, 0},
        {"left end, going left", 0, 154, -3, 0, 154, -3},
        {"right end, right of centre", 1280, 154, 3, 1280, 154, 3},
        {"right end, at the centre", 1280, 144, -3, 1277, 144, 0},
        {"right end, past the centre", 1280, 141, -5, 1272, 144, 0},
        {"right end, going right", 1280, 144, 3, 1280, 144, 3},
    };
    // At an end of the stage her starting point decides. At scrollX 0, 142 with speed 5 is short
    // of the centre and the step stays hers, though it leads to 147. From 147 the view takes 147 +
    // 5 - 144 = 8. The right end at 1600 - 320 = 1280 mirrors this.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        View(c.scrollX, 240);
        player.posX = c.posX;
        // x starts as the whole part of posX, so the check on x below holds whether or not Update
        // touches her position.
        player.x = int32_t(c.posX);
        player.posY = 100;
        player.vx = c.vx;
        player.vy = 0;
        ASSERT_EQ(map->Update(list), 1);
        EXPECT_EQ(map->scrollX, c.scrollAfter);
        EXPECT_EQ(player.posX, c.posAfter);
        EXPECT_EQ(player.x, int32_t(c.posAfter));
        EXPECT_EQ(player.vx, c.vxAfter);
        EXPECT_EQ(map->scrollY, 240);
    }
}

// 40 cells are 320 pixels, as wide as the view, so scrollX 0 is the left and the right end at once
// and her speed stays with her.
TEST_F(CameraTest, AStageOneScreenWideNeverScrollsByItself) {
    ASSERT_EQ(map->SetSize(40, 100), 1);
    View(0, 240);
    for (double vx : {3.0, -3.0}) {
        player.posX = 144;
        player.vx = vx;
        ASSERT_EQ(map->Update(list), 1);
        EXPECT_EQ(map->scrollX, 0);
        EXPECT_EQ(player.vx, vx);
    }
}

TEST_F(CameraTest, AutoScrollMovesTheViewAndThePlayerWhileTheCameraIsOn) {
    for (int axis = 0; axis < 2; ++axis) {
        SCOPED_TRACE(axis);
        View(400, 240);
        (axis ? map->autoScrollY : map->autoScrollX) = 1;
        (axis ? map->autoSpeedY : map->autoSpeedX) = 0.5;
        player.posX = player.posY = 100;
        player.vx = 7;  // her own motion is left alone
        player.vy = 0;
        map->cameraOn = 0;
        ASSERT_EQ(map->Update(list), 1);
        ASSERT_EQ(map->Update(list), 1);
        EXPECT_EQ(map->scrollX + map->scrollY, 640);
        map->cameraOn = 1;
        // Two frames at 0.5 make one whole pixel, and she is shifted back on the screen by that
        // same pixel.
        ASSERT_EQ(map->Update(list), 1);
        ASSERT_EQ(map->Update(list), 1);
        EXPECT_EQ(axis ? map->scrollY : map->scrollX, axis ? 241 : 401);
        EXPECT_EQ(axis ? player.posY : player.posX, 99);
        EXPECT_EQ(player.vx, 7);
    }
}

// The bands reach 40 pixels in from the view's edges: posY 40 at the top, and 168 at the bottom,
// where her 32 pixel frame ends at 200 of 240. Moving outwards there, the view takes vy and posY
// stays. At scrollY 0 or 800 - 240 = 560 nothing is left to scroll, so she keeps vy.
TEST_F(CameraTest, FollowingThePlayerVertically) {
    struct Case {
        const char* what;
        int32_t scrollY;
        double posY, vy;
        int32_t scrollAfter;
        double vyAfter;
    } cases[] = {
        {"rising at the top band", 240, 40, -3, 237, 0},
        {"rising below it", 240, 41, -3, 240, -3},
        {"falling at the bottom band", 240, 168, 4, 244, 0},
        {"falling above it", 240, 167.5, 4, 240, 4},
        {"falling in the middle", 240, 100, 5, 240, 5},
        {"rising at the top of the stage", 0, 40, -3, 0, -3},
        {"falling at the bottom of the stage", 560, 170, 2, 560, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        View(400, c.scrollY);
        player.posX = 144;
        player.vx = 0;
        player.posY = c.posY;
        player.vy = c.vy;
        ASSERT_EQ(map->Update(list), 1);
        EXPECT_EQ(map->scrollY, c.scrollAfter);
        EXPECT_EQ(player.vy, c.vyAfter);
        EXPECT_EQ(player.posY, c.posY);
    }
}

// When following her up or down would pass an end of the stage, Update leaves early but still
// returns 1. The horizontal request is served by then, while the vertical request and the purge
// come later in the frame and wait for the next call.
TEST_F(CameraTest, AtTheEndsOfTheRangeTheRestOfTheStepWaits) {
    for (int bottom = 0; bottom < 2; ++bottom) {
        SCOPED_TRACE(bottom);
        View(400, bottom ? 560 : 0);
        Obj* gone = pool.Make(1);
        map->AddActive(gone);
        // Set after AddActive, which resets dead to 0.
        gone->dead = 1;
        map->g_scrollRequestX = 2.0;
        map->g_scrollRequest = bottom ? 1.0 : -1.0;
        player.posX = 144;
        player.vx = 0;
        player.posY = bottom ? 170 : 30;
        player.vy = bottom ? 2 : -3;
        ASSERT_EQ(map->Update(list), 1);
        EXPECT_EQ(map->scrollX, 402);  // the horizontal request came first
        EXPECT_EQ(map->g_scrollRequestX, 0.0);
        EXPECT_EQ(map->g_scrollRequest, bottom ? 1.0 : -1.0);
        EXPECT_EQ(map->activeCount, 1);  // not purged yet
        // Without vertical speed the frame runs to its end. The request is then used up, although
        // the view already stands at the end and cannot move.
        player.vy = 0;
        ASSERT_EQ(map->Update(list), 1);
        EXPECT_EQ(map->g_scrollRequest, 0.0);
        EXPECT_EQ(map->activeCount, 0);
    }
}

// A request that cannot be served stays in its field for a later frame. Upwards it waits at posY
// 198, where her frame ends 10 pixels above the view's bottom; downwards it waits at posY 10 and
// is served at 11.
TEST_F(CameraTest, PendingRequests) {
    struct Case {
        const char* what;
        double requestX, request, posY;
        int32_t maxY;
        uint8_t autoY;
        int32_t scrollX, scrollY;
        double posXAfter, posYAfter;
        int32_t maxYAfter;
        double requestXAfter, requestAfter;
    } cases[] = {
        {"sideways, with her", 2, 0, 100, 400, 0, 402, 240, 142, 100, 400, 0, 0},
        {"up, with her and her floor", 0, -1, 100, 400, 0, 400, 239, 144, 101, 401, 0, 0},
        {"up, too low on the screen", 0, -1, 198, 400, 0, 400, 240, 144, 198, 400, 0, -1},
        {"down, without her", 0, 1, 11, 400, 0, 400, 241, 144, 11, 400, 0, 0},
        {"down, too high on the screen", 0, 1, 10, 400, 0, 400, 240, 144, 10, 400, 0, 1},
        {"up by a fraction: the floor by whole pixels, at most the stage bottom", 0, -3.5, 100, 798,
         0, 400, 237, 144, 103, 800, 0, 0},
        {"a floor with no limit", 0, -1, 100, INT32_MAX, 0, 400, 239, 144, 101, 800, 0, 0},
        {"vertical auto-scroll holds both", 2, -1, 100, 400, 1, 400, 240, 144, 100, 400, 2, -1},
    };
    // For -3.5 the view moves 3 whole pixels, and the floor goes from 798 to 801, cut to the stage
    // bottom at 100 * 8 = 800. INT32_MAX also ends at 800, since adding a pixel to it first would
    // overflow.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        View(400, 240);
        map->g_scrollRequestX = c.requestX;
        map->g_scrollRequest = c.request;
        map->autoScrollY = c.autoY;
        player.posX = 144;
        player.posY = c.posY;
        player.vx = player.vy = 0;
        player.maxY = c.maxY;
        ASSERT_EQ(map->Update(list), 1);
        EXPECT_EQ(map->scrollX, c.scrollX);
        EXPECT_EQ(map->scrollY, c.scrollY);
        EXPECT_EQ(player.posX, c.posXAfter);
        EXPECT_EQ(player.posY, c.posYAfter);
        EXPECT_EQ(player.maxY, c.maxYAfter);
        EXPECT_EQ(map->g_scrollRequestX, c.requestXAfter);
        EXPECT_EQ(map->g_scrollRequest, c.requestAfter);
    }
}

TEST_F(CameraTest, DeadActivesArePurgedAtTheEnd) {
    View(400, 240);
    Obj* a = pool.Make(1);
    Obj* b = pool.Make(1);
    map->AddActive(a);
    map->AddActive(b);
    a->dead = 1;
    player.vx = player.vy = 0;
    ASSERT_EQ(map->Update(list), 1);
    ASSERT_EQ(map->activeCount, 1);
    EXPECT_EQ(map->active[0], b);
}

TEST_F(CameraTest, NoPlayerOrAFailedScrollEndsTheFrame) {
    View(0, 240);
    map->playerSprite = nullptr;
    EXPECT_EQ(map->Update(list), 0);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"playerが定義されていません"});

    messages.clear();
    map->playerSprite = &player;
    // Row 40 lies inside the window of a view whose top is row 30. The object in the cell does not
    // take up a place in the active list yet.
    Put(62, 40, 1);
    FillActive();
    player.posX = 144;
    player.posY = 100;
    player.vy = 0;
    player.vx = 8;
    ASSERT_EQ(map->Update(list), 1);  // column 61 enters: empty
    // The first Update used up her speed for the scroll, so the second step needs it set anew.
    player.vx = 8;
    EXPECT_EQ(map->Update(list), 0);  // column 62: its actor finds the active list full
    EXPECT_EQ(messages.texts(),
              std::vector<std::string>{"１画面に表示できるオブジェクトの最大数を超えています。"});
}

}  // namespace
}  // namespace stage_test

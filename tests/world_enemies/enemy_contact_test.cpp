#include <string>

#include "support.h"

using enemy_test::Block;
using enemy_test::EnemyTest;
using enemy_test::GiveWalk;

namespace {

// An enemy that records the reactions the pass picks and does nothing else.
struct Recorder : Enemy {
    std::vector<std::string> calls;
    void Note(const char* what, uint32_t side = 0) {
        calls.push_back(side ? std::string(what) + " " + std::to_string(side) : what);
    }
    void OnWallLeft(Sprite&, const IntRect&, const IntRect&) override { Note("wallLeft"); }
    void OnWallRight(Sprite&, const IntRect&, const IntRect&) override { Note("wallRight"); }
    void OnFloor(Sprite&, const IntRect&, const IntRect&) override { Note("floor"); }
    void OnCeiling(Sprite&, const IntRect&, const IntRect&) override { Note("ceiling"); }
    void OnBlock(Sprite&, const IntRect&, const IntRect&, uint32_t side) override {
        Note("block", side);
    }
    void TurnAround() override { Note("turn"); }
};

// The floor the walkers stand on: x 0 to 200, top at y 100.
constexpr IntRect kFloor{0, 0, 200, 16};

}  // namespace

// The enemy's body covers (100, 100)-(116, 116); the other's rectangle
// (108, 108)-(112, 112) lies inside it and would be met on any side, so the
// other's side mask picks the one side.
TEST_F(EnemyTest, ThePassPicksTheReactionByAttributeAndSide) {
    struct Case {
        int32_t own, other;
        const char* sides[4];  // reactions for sides 1, 2, 4, 8
    } cases[] = {
        {HIT_ENEMY, HIT_SOLID, {"floor", "ceiling", "wallLeft", "wallRight"}},
        {HIT_ENEMY, HIT_SOLID_NOTOOL, {"floor", "ceiling", "wallLeft", "wallRight"}},
        {HIT_ENEMY, HIT_BREAKABLE, {"floor", "ceiling", "wallLeft", "wallRight"}},
        {HIT_ENEMY, HIT_ICE, {"floor", "ceiling", "wallLeft", "wallRight"}},
        {HIT_ENEMY, HIT_BREAKABLE_STOP, {"floor", "ceiling", "wallLeft", "wallRight"}},
        {HIT_ENEMY, HIT_SOLID_SCROLL, {"floor", "ceiling", "wallLeft", "wallRight"}},
        {HIT_ENEMY, HIT_SWITCH, {"floor", "ceiling", "wallLeft", "wallRight"}},
        {HIT_ENEMY_SOLID, HIT_SOLID2, {"floor", "ceiling", "wallLeft", "wallRight"}},
        {HIT_ENEMY, HIT_ONEWAY, {"floor", "", "", ""}},
        {HIT_ENEMY, HIT_ONEWAY2, {"floor", "", "", ""}},
        {HIT_ENEMY, HIT_ENEMY, {"", "", "wallLeft", "wallRight"}},
        {HIT_ENEMY_SOLID, HIT_ENEMY_SOLID, {"", "", "wallLeft", "wallRight"}},
        {HIT_ENEMY, HIT_PLATFORM, {"block 1", "block 2", "block 4", "block 8"}},
        {HIT_ENEMY, HIT_PLATFORM_ONEWAY, {"", "", "", ""}},
        {HIT_ENEMY, HIT_ENEMY2, {"", "", "", ""}},
        {HIT_ENEMY, HIT_N_COIN, {"", "", "", ""}},
        {HIT_ENEMY, HIT_PLAYER_WALL, {"", "", "", ""}},
        // Only a body takes part in the pass.
        {HIT_HAZARD, HIT_SOLID, {"", "", "", ""}},
        {HIT_ENEMY2, HIT_SOLID, {"", "", "", ""}},
        {HIT_ENEMY_TOUGH, HIT_PLATFORM, {"", "", "", ""}},
    };
    const uint32_t sides[4] = {1, 2, 4, 8};
    for (const Case& c : cases) {
        for (int s = 0; s < 4; ++s) {
            Reset();
            AddBlock(108, 108, {0, 0, 4, 4}, c.other, sides[s]);
            Recorder e;
            GiveWalk(e, false, c.own);
            Activate(e, 100, 100);
            e.HitObjects();
            const std::vector<std::string> want =
                *c.sides[s] ? std::vector<std::string>{c.sides[s]} : std::vector<std::string>{};
            EXPECT_EQ(e.calls, want) << c.own << " meets " << c.other << " side " << sides[s];
            g_spriteList.Init();
        }
    }
}

TEST_F(EnemyTest, EnemiesMeetingHeadOnEachGetTheWallOfTheOther) {
    Recorder a, b;
    GiveWalk(a, false);
    GiveWalk(b, false);
    Activate(a, 100, 84, 1);
    Activate(b, 115, 84, 0);
    a.HitObjects();
    b.HitObjects();
    EXPECT_EQ(a.calls, std::vector<std::string>{"wallRight"});  // met b's left edge
    EXPECT_EQ(b.calls, std::vector<std::string>{"wallLeft"});   // met a's right edge
}

TEST_F(EnemyTest, AFallingEnemyLandsOnTheFloorTop) {
    AddBlock(0, 100, kFloor, HIT_SOLID);
    Enemy& e = AddWalker(100, 82, false);
    e.vy = 3.0;
    e.Move();  // to 85: 1 deep
    EXPECT_EQ(e.posY, 84.0);
    EXPECT_EQ(e.y, 84);
    EXPECT_EQ(e.vy, 0.0);
    EXPECT_EQ(e.maxY, 100);
    e.Move();  // stays, no gravity while standing
    EXPECT_EQ(e.posY, 84.0);
    EXPECT_EQ(e.vy, 0.0);
}

TEST_F(EnemyTest, ARisingEnemyPassesUpThroughAOneWayFloor) {
    AddBlock(0, 100, kFloor, HIT_ONEWAY);
    Enemy& e = AddWalker(100, 89, false);
    e.vy = -3.0;
    e.Move();
    EXPECT_EQ(e.posY, 86.0);
    EXPECT_EQ(e.maxY, Enemy::kNoFloor);
    EXPECT_DOUBLE_EQ(e.vy, -3.0 + 5.0 / 12.0);
}

TEST_F(EnemyTest, ARisingEnemyStopsUnderACeiling) {
    AddBlock(0, 34, kFloor, HIT_SOLID);  // bottom at y 50
    Enemy& e = AddWalker(100, 53, false);
    e.vy = -4.0;
    e.Move();  // to 49
    EXPECT_EQ(e.posY, 50.0);
    EXPECT_EQ(e.minY, 50);
    EXPECT_DOUBLE_EQ(e.vy, 5.0 / 12.0);  // stopped, then no floor: gravity
}

// Gravity 5/12 a frame from rest: 24 frames give exactly 10, then it holds.
TEST_F(EnemyTest, FallSpeedNeverExceedsTen) {
    Enemy& e = AddWalker(100, 0, false);
    for (int n = 1; n <= 30; ++n) {
        e.Move();
        ASSERT_LE(e.vy, 10.0) << n;
        if (n == 23) {
            EXPECT_DOUBLE_EQ(e.vy, 23 * 5.0 / 12.0);
        }
        if (n == 24) {
            EXPECT_NEAR(e.vy, 10.0, 1e-12);
        }
        if (n >= 25) {
            EXPECT_EQ(e.vy, 10.0) << n;
        }
    }
}

// A one-screen stage is 240 pixels tall; the fall goes past its bottom and
// on to the line where the sprite is dropped (y 360 from its cell).  From y
// 200: 200 + 5/12 (0 + ... + 24) = 325 after 25 frames, then +10: 355 after
// 28, 365 (dropped) after 29.
TEST_F(EnemyTest, AFallIsNotStoppedAtTheStageBottom) {
    Enemy& e = AddWalker(100, 200, false);
    for (int n = 1; n <= 28; ++n) {
        g_spriteList.MoveAll();
        ASSERT_EQ(Listed(&e), 1) << n;
    }
    EXPECT_NEAR(e.posY, 355.0, 1e-9);
    g_spriteList.MoveAll();
    EXPECT_EQ(Listed(&e), 0);
    EXPECT_EQ(e.dead, 1);
    EXPECT_NEAR(e.posY, 365.0, 1e-9);
}

// Walking right at 1 from x 180 on a floor that ends at x 200.  The ledge
// sensor (x + 16 to x + 17) finds the floor up to x 184 and misses it at
// 185; the body (x to x + 16) stays on it up to x 200.
TEST_F(EnemyTest, AWalkerWithALedgeSensorTurnsAtTheEdge) {
    AddBlock(0, 100, kFloor, HIT_SOLID);
    Enemy& e = AddWalker(180, 84, true);
    e.Move();
    e.vx = 1.0;
    for (int n = 1; n <= 4; ++n) {
        e.Move();
        ASSERT_EQ(e.ani, e.walkRight.get()) << n;
    }
    EXPECT_EQ(e.posX, 184.0);
    e.Move();
    EXPECT_EQ(e.posX, 185.0);
    EXPECT_EQ(e.ani, e.walkLeft.get());
    EXPECT_EQ(e.vx, -1.0);
    EXPECT_EQ(e.facing, 1);
    e.Move();
    EXPECT_EQ(e.posX, 184.0);
    EXPECT_EQ(e.ani, e.walkLeft.get());
    EXPECT_EQ(e.posY, 84.0);
    EXPECT_EQ(e.vy, 0.0);
}

TEST_F(EnemyTest, AWalkerWithoutALedgeSensorWalksOffAndFalls) {
    AddBlock(0, 100, kFloor, HIT_SOLID);
    Enemy& e = AddWalker(180, 84, false);
    e.Move();
    e.vx = 1.0;
    for (int n = 1; n <= 20; ++n) e.Move();
    EXPECT_EQ(e.posX, 200.0);  // the body's left edge on the floor's right edge
    EXPECT_EQ(e.vy, 0.0);
    e.Move();
    EXPECT_EQ(e.posX, 201.0);
    EXPECT_EQ(e.posY, 84.0);
    EXPECT_DOUBLE_EQ(e.vy, 5.0 / 12.0);
    e.Move();
    EXPECT_DOUBLE_EQ(e.posY, 84.0 + 5.0 / 12.0);
    EXPECT_EQ(e.ani, e.walkRight.get());
}

TEST_F(EnemyTest, TheLedgeSensorTakesOnlyItsFloors) {
    struct Case {
        int32_t floor;
        bool turns;
    } cases[] = {
        {HIT_SOLID, false},        {HIT_ONEWAY, false},         {HIT_BREAKABLE, false},
        {HIT_ICE, false},          {HIT_BREAKABLE_STOP, false}, {HIT_ONEWAY2, false},
        {HIT_SOLID_SCROLL, false}, {HIT_SWITCH, false},         {HIT_SOLID_NOTOOL, true},
        {HIT_SOLID2, true},        {HIT_PLATFORM, true},
    };
    for (const Case& c : cases) {
        Reset();
        AddBlock(0, 100, kFloor, c.floor);
        Enemy& e = AddWalker(100, 84, true);
        e.Move();
        e.vx = 0.5;
        // Standing in the middle of it: it turns every frame (the first turn
        // came with the activation's frame) or never.
        for (int n = 1; n <= 3; ++n) {
            e.Move();
            const bool odd = n % 2 == 1;
            EXPECT_EQ(e.ani, !c.turns || odd ? e.walkRight.get() : e.walkLeft.get())
                << c.floor << " frame " << n;
            EXPECT_EQ(e.vx, !c.turns || !odd ? 0.5 : -0.5) << c.floor << " frame " << n;
            EXPECT_EQ(e.posY, 84.0) << c.floor;
        }
        g_spriteList.Init();
    }
}

TEST_F(EnemyTest, ADefeatedEnemyDoesNotTurnAtLedges) {
    Recorder e;
    GiveWalk(e, true);
    Activate(e, 100, 84);
    e.SetCommand(-2);
    e.flags |= SP_HITRECT;  // even were it still touching
    e.HitObjects();
    EXPECT_TRUE(e.calls.empty());
}

// A platform's top at y 100; the enemy's body rests on it from y 84.
TEST_F(EnemyTest, APlatformGoingDownIsMetTwoFramesAhead) {
    struct Case {
        double platformVy;
        int32_t floor;
    } cases[] = {{-1.0, 100}, {0.0, 100}, {1.5, 103}, {0.4, 100}, {0.6, 101}};
    for (const Case& c : cases) {
        Reset();
        Block* p = AddBlock(0, 100, kFloor, HIT_PLATFORM);
        p->vy = c.platformVy;
        p->vx = 0.5;
        Enemy& e = AddWalker(100, 84, false);
        e.vx = 1.0;
        e.Move();
        EXPECT_EQ(e.maxY, c.floor) << c.platformVy;
        EXPECT_EQ(e.posY, double(c.floor - 16)) << c.platformVy;
        EXPECT_EQ(e.y, c.floor - 16);
        EXPECT_EQ(e.vy, 0.0);
        EXPECT_EQ(e.vx, 1.5);  // its own speed plus the platform's
        g_spriteList.Init();
    }
}

// A platform (0, 80)-(50, 120); the enemy walks left into its right edge.
TEST_F(EnemyTest, APlatformStopsAndPushesAtItsSides) {
    Block* p = AddBlock(0, 80, {0, 0, 50, 40}, HIT_PLATFORM);
    p->vx = 0.5;
    Enemy& e = AddWalker(51, 84, false);
    e.vx = -2.0;
    e.Move();  // to 49: one pixel into the edge
    EXPECT_EQ(e.posX, 50.0);
    EXPECT_EQ(e.x, 50);
    EXPECT_EQ(e.vx, 0.5);
    // Moving away from it already: not stopped, only pushed.
    e.vx = 3.0;
    e.posX = 46.0;
    e.x = 46;
    e.Move();  // to 49
    EXPECT_EQ(e.posX, 49.0);
    EXPECT_EQ(e.vx, 3.5);
}

// The platform (0, 34)-(200, 50) above; the enemy jumps into its bottom.
TEST_F(EnemyTest, APlatformIsACeilingFromBelowOnlyWhileRising) {
    struct Case {
        double vy, wantY;
        int32_t wantCeiling;
    } cases[] = {{-4.0, 50.0, 50}, {0.0, 50.0, Enemy::kNoCeiling}};
    for (const Case& c : cases) {
        Reset();
        AddBlock(0, 34, kFloor, HIT_PLATFORM);
        Enemy& e = AddWalker(100, 50 - c.vy);
        e.vy = c.vy;
        e.Move();
        EXPECT_EQ(e.posY, c.wantY) << c.vy;
        EXPECT_EQ(e.minY, c.wantCeiling) << c.vy;
        EXPECT_DOUBLE_EQ(e.vy, 5.0 / 12.0) << c.vy;
    }
}

// A slope object (0, 100) with a 32-pixel frame whose height query is
// constant: surface = 100 + 32 - query.
TEST_F(EnemyTest, ASlopeIsAFloorWithinTenPixels) {
    struct Case {
        const char* what;
        int32_t query;
        double startY, vy;
        uint32_t mask;
        double wantY, wantVy;
        int32_t wantFloor;
    } cases[] = {
        {"2 below the surface 106", 26, 90, 2.0, 15, 90, 2.0, 106},
        {"8 below the surface 106", 26, 96, 2.0, 15, 90, 2.0, 106},
        {"12 below the surface 102 while falling", 30, 96, 2.0, 15, 98, 2.0 + 5.0 / 12, 0},
        {"12 below the surface 102 while still", 30, 98, 0.0, 15, 86, 0.0, 102},
        {"rising", 26, 93, -1.0, 15, 92, -1.0 + 5.0 / 12, 0},
        {"from the side with the foot 2 below", 26, 90, 2.0, 4, 90, 2.0, 106},
    };
    for (const Case& c : cases) {
        Reset();
        Block* s = AddBlock(0, 100, {0, 0, 64, 32}, HIT_SLOPE, c.mask);
        s->queryValue = c.query;
        Enemy& e = AddWalker(c.mask == 4 ? 49 : 20, c.startY, false);
        e.vy = c.vy;
        e.Move();
        EXPECT_DOUBLE_EQ(e.posY, c.wantY) << c.what;
        EXPECT_DOUBLE_EQ(e.vy, c.wantVy) << c.what;
        EXPECT_EQ(e.maxY, c.wantFloor ? c.wantFloor : Enemy::kNoFloor) << c.what;
        ASSERT_FALSE(s->queried.empty()) << c.what;
        // Queried at the column under the enemy's right edge.
        EXPECT_EQ(s->queried.back(), (c.mask == 4 ? 49 : 20) + 16) << c.what;
        g_spriteList.Init();
    }
}

TEST_F(EnemyTest, ASlopeSideTooHighIsAWall) {
    struct Case {
        uint32_t side;
        double startX, vx, wantX, wantVx;
    } cases[] = {
        {4, 60, -1.0, 64, 0.0},   // at its right, walking left: left edge on x 64
        {4, 55, 1.0, 56, 1.0},    // walking away: untouched
        {8, -16, 1.0, -16, 0.0},  // at its left, walking right: right edge on x 0
    };
    for (const Case& c : cases) {
        Reset();
        Block* s = AddBlock(0, 100, {0, 0, 64, 32}, HIT_SLOPE, c.side);
        s->queryValue = 30;  // surface 102; the foot at 116 is 14 below
        Enemy& e = AddWalker(c.startX, 100, false);
        e.vx = c.vx;
        e.Move();
        EXPECT_EQ(e.posX, c.wantX) << c.side << " " << c.vx;
        EXPECT_EQ(e.vx, c.wantVx) << c.side << " " << c.vx;
        EXPECT_EQ(e.maxY, Enemy::kNoFloor);
        g_spriteList.Init();
    }
}

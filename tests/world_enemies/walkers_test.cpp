// The walking enemies: zombie, crow, skeleton and pumpkin.
#include <functional>

#include "support.h"
#include "world/enemies/crow.h"
#include "world/enemies/pumpkin.h"
#include "world/enemies/skeleton.h"
#include "world/enemies/zombie.h"

using enemy_test::EnemyTest;
using enemy_test::GiveWalk;
using enemy_test::kBody;
using enemy_test::kLedgeLeft;
using enemy_test::kLedgeRight;
using enemy_test::MakeAni;

namespace {

// The floor the walkers stand on: x 0 to 300, top at y 100.
constexpr IntRect kFloor{0, 0, 300, 16};

class WalkerTest : public EnemyTest {
public:
    void TearDown() override {
        g_stageMap.playerSprite = nullptr;
        EnemyTest::TearDown();
    }
    // A player sprite at (x, y), bound to the stage.
    Sprite& BindPlayer(double x, double y) {
        player.posX = x;
        player.posY = y;
        player.x = int32_t(x);
        player.y = int32_t(y);
        g_stageMap.playerSprite = &player;
        return player;
    }
    Sprite player;
};

struct WallCase {
    bool wallOnLeft;
    double vx;
    double x;  // expected
    bool turnsRight;
    double vxAfter;
};

// The body 0..16 at x 50; a wall of 16 at x 30 (right edge 46) or at x 60
// (left edge 60, so the body goes to 44).
template <class E>
void CheckWalls(EnemyTest& t, std::initializer_list<WallCase> cases, bool turns) {
    for (const WallCase& c : cases) {
        t.Reset();
        E e;
        GiveWalk(e, false);
        EnemyTest::Activate(e, 50, 84, 1);
        Sprite* wall = t.AddBlock(c.wallOnLeft ? 30 : 60, 84, {0, 0, 16, 16}, HIT_SOLID);
        wall->x = int32_t(wall->posX);
        wall->y = int32_t(wall->posY);
        AniInit* before = e.ani;
        e.vx = c.vx;
        if (c.wallOnLeft)
            e.OnWallLeft(*wall, kBody, {0, 0, 16, 16});
        else
            e.OnWallRight(*wall, kBody, {0, 0, 16, 16});
        EXPECT_DOUBLE_EQ(e.posX, c.x) << c.wallOnLeft << " " << c.vx;
        EXPECT_EQ(e.x, int32_t(c.x));
        EXPECT_DOUBLE_EQ(e.vx, c.vxAfter) << c.wallOnLeft << " " << c.vx;
        if (turns)
            EXPECT_EQ(e.ani, c.turnsRight ? e.walkRight.get() : e.walkLeft.get());
        else
            EXPECT_EQ(e.ani, before);
        g_spriteList.Remove(&e);
    }
}

}  // namespace

TEST_F(WalkerTest, ZombieAndCrowTurnAtWallsAtTheirSpeed) {
    CheckWalls<Zombie>(*this,
                       {{true, -0.5, 46, true, 0.5},
                        {true, 0.5, 50, true, 0.5},
                        {false, 0.5, 44, false, -0.5},
                        {false, -0.5, 50, false, -0.5}},
                       true);
    CheckWalls<Crow>(*this,
                     {{true, -1.0, 46, true, 1.0},
                      {true, 1.0, 50, true, 1.0},
                      {false, 1.0, 44, false, -1.0},
                      {false, -1.0, 50, false, -1.0}},
                     true);
    // The skeleton is only stopped, and keeps its animation.
    CheckWalls<Skeleton>(*this,
                         {{true, -0.7, 46, false, 0.0},
                          {true, 0.7, 50, false, 0.7},
                          {false, 0.7, 44, false, 0.0},
                          {false, -0.7, 50, false, -0.7}},
                         false);
}

TEST_F(WalkerTest, ActivationGivesEachItsSpeedByFacing) {
    struct Case {
        const char* what;
        std::function<Enemy*()> make;
        double speed, gravity;
    };
    std::deque<Zombie> zombies;
    std::deque<Crow> crows;
    std::deque<Skeleton> skeletons;
    const Case cases[] = {
        {"zombie", [&] { return &zombies.emplace_back(); }, 0.5, 5.0 / 12.0},
        {"crow", [&] { return &crows.emplace_back(); }, 1.0, 0.0},
        {"skeleton", [&] { return &skeletons.emplace_back(); }, 0.7, 0.2},
    };
    for (const Case& c : cases)
        for (uint8_t facing : {uint8_t(1), uint8_t(0)}) {
            Reset();
            Enemy& e = *c.make();
            GiveWalk(e, false);
            Activate(e, 100, 20, facing);  // in the air: no landing
            e.Move();
            EXPECT_EQ(e.command, 1) << c.what;
            EXPECT_DOUBLE_EQ(e.vx, facing ? c.speed : -c.speed) << c.what << int(facing);
            EXPECT_DOUBLE_EQ(e.gravity, c.gravity) << c.what;
        }
}

TEST_F(WalkerTest, ZombiesMeetingHeadOnBothTurn) {
    AddBlock(0, 100, kFloor, HIT_SOLID);
    Zombie a, b;
    GiveWalk(a, false);
    GiveWalk(b, false);
    Activate(a, 100, 84, 1);
    Activate(b, 124, 84, 0);
    for (int i = 0; i < 30; ++i) {
        a.Move();
        b.Move();
        EXPECT_LE(a.x + 16, b.x + 1) << i;  // never through each other
    }
    EXPECT_EQ(a.ani, a.walkLeft.get());
    EXPECT_DOUBLE_EQ(a.vx, -0.5);
    EXPECT_EQ(b.ani, b.walkRight.get());
    EXPECT_DOUBLE_EQ(b.vx, 0.5);
    EXPECT_EQ(a.posY, 84.0);
}

TEST_F(WalkerTest, TheCrowFliesStraightOverFloorsAndUnderCeilings) {
    AddBlock(0, 100, kFloor, HIT_SOLID);
    AddBlock(0, 80, {0, 0, 300, 12}, HIT_PLATFORM);
    Crow c;
    GiveWalk(c, false);
    Activate(c, 100, 90, 1);  // body 90..106 cuts both
    for (int i = 0; i < 20; ++i) c.Move();
    EXPECT_DOUBLE_EQ(c.posY, 90.0);
    EXPECT_DOUBLE_EQ(c.vy, 0.0);
    EXPECT_DOUBLE_EQ(c.posX, 119.0);  // 19 moving frames at 1
}

TEST_F(WalkerTest, TheSkeletonHopsOnEveryLandingAndInPlaceAtAWall) {
    AddBlock(0, 100, kFloor, HIT_SOLID);
    // A wall reaching above the hop, its left edge at x 140.
    AddBlock(140, -300, {0, 0, 16, 400}, HIT_SOLID);
    Skeleton s;
    GiveWalk(s, false);
    Activate(s, 100, 84, 1);
    s.Move();
    EXPECT_DOUBLE_EQ(s.vy, -6.0);
    EXPECT_DOUBLE_EQ(s.vx, 0.7);
    int hops = 1;
    for (int i = 0; i < 400; ++i) {
        s.Move();
        if (s.vy == -6.0) ++hops;
        EXPECT_LE(s.x + 16, 140) << i;
        EXPECT_LE(s.posY, 84.0) << i;
    }
    // A hop lasts 6 / 0.2 frames up and as many down.
    EXPECT_GE(hops, 6);
    EXPECT_EQ(s.x + 16, 140);
}

namespace {

// A pumpkin's walking pair: body, ledge sensor and a wide touch sensor kept
// above its feet (x -150 .. 166).
void GivePumpkinWalk(Pumpkin& p) {
    const IntRect touch{-150, 0, 166, 8};
    p.walkRight = std::make_shared<AniInit>(
        MakeAni({kBody, kLedgeRight, touch}, {HIT_ENEMY, HIT_LEDGE, HIT_TOUCH}, 1));
    p.walkLeft = std::make_shared<AniInit>(
        MakeAni({kBody, kLedgeLeft, touch}, {HIT_ENEMY, HIT_LEDGE, HIT_TOUCH}, 0));
    p.walkRight->durations.assign(1, 5);
    p.walkLeft->durations.assign(1, 5);
}

}  // namespace

TEST_F(WalkerTest, ThePumpkinsSensorMeasuresTheNearestSolid) {
    struct Case {
        const char* what;
        int32_t attr;
        double x;
        int32_t distance;
    } cases[] = {
        {"nothing", -1, 0, 320},
        {"solid on the left", HIT_SOLID, 40, 60},
        {"ice on the right", HIT_ICE, 190, 90},
        {"switch", HIT_SWITCH, 120, 20},
        {"solid2", HIT_SOLID2, 130, 30},
        {"no-tool", HIT_SOLID_NOTOOL, 90, 10},
        {"breakable", HIT_BREAKABLE, 60, 40},
        {"breakable stop", HIT_BREAKABLE_STOP, 60, 40},
        {"a sinking floor is no solid", HIT_SOLID_SCROLL, 60, 320},
        {"a one-way floor neither", HIT_ONEWAY, 60, 320},
        {"a coin neither", HIT_N_COIN, 60, 320},
    };
    for (const Case& c : cases) {
        Reset();
        AddBlock(0, 100, kFloor, HIT_SOLID);
        if (c.attr >= 0) AddBlock(c.x, 80, {0, 0, 8, 8}, c.attr);
        Pumpkin p;
        GivePumpkinWalk(p);
        Activate(p, 100, 84, 1);
        p.vx = 0.0;
        p.HitObjects();
        EXPECT_EQ(p.solidDistance, c.distance) << c.what;
        g_spriteList.Remove(&p);
    }
}

TEST_F(WalkerTest, ThePumpkinRunsWhileThePlayerIsNearerThanTheSolid) {
    struct Case {
        int32_t solidDistance;
        double playerX;
        uint8_t facing;
        int32_t command;
        double vx;
        uint32_t ticks;
    } cases[] = {
        {50, 150, 1, 3, 2.0, 2},  // exactly as near: runs
        {50, 151, 1, 1, 0.5, 8},  // farther: walks
        {50, 50, 0, 3, -2.0, 2},  // on the left, facing left
        {50, 49, 0, 1, -0.5, 8},
        {320, 420, 1, 3, 2.0, 2},  // no solid met: runs within 320
        {320, 421, 1, 1, 0.5, 8},
        {0, 100, 1, 3, 2.0, 2},  // a solid at its own x: only on top of it
    };
    for (const Case& c : cases) {
        Reset();
        Pumpkin p;
        GivePumpkinWalk(p);
        Activate(p, 100, 20, c.facing);
        BindPlayer(c.playerX, 84);
        p.solidDistance = c.solidDistance;
        p.Action2();
        EXPECT_EQ(p.command, c.command) << c.playerX;
        EXPECT_DOUBLE_EQ(p.vx, c.vx) << c.playerX;
        EXPECT_EQ(p.walkRight->durations[0], c.ticks);
        EXPECT_EQ(p.walkLeft->durations[0], c.ticks);
        g_spriteList.Remove(&p);
    }
}

// The pace is set on the tables that the template and all its clones share
// (as the enemies are specified): one pumpkin breaking into a run makes every
// pumpkin of the stage, walking or not, animate at the running pace.
TEST_F(WalkerTest, APumpkinsPaceIsEveryPumpkinsPace) {
    Pumpkin t;
    GivePumpkinWalk(t);
    t.SetAni(t.walkRight.get());
    Pumpkin a, b;
    a.InitFrom(t);
    b.InitFrom(t);
    Activate(a, 100, 20, 1);
    Activate(b, 200, 20, 0);
    a.SetCommand(3);
    EXPECT_EQ(t.walkRight->durations[0], 2u);
    EXPECT_EQ(b.walkLeft->durations[0], 2u);
    EXPECT_EQ(b.command, -1);
    EXPECT_DOUBLE_EQ(b.vx, 0.0);  // only the speed is its own
    b.SetCommand(1);
    EXPECT_EQ(a.walkRight->durations[0], 8u);
    EXPECT_EQ(a.command, 3);
    EXPECT_DOUBLE_EQ(a.vx, 2.0);
    g_spriteList.Remove(&a);
    g_spriteList.Remove(&b);
}

TEST_F(WalkerTest, ThePumpkinWalksAgainAfterAWallOrAnEdge) {
    AddBlock(0, 100, {0, 0, 200, 16}, HIT_SOLID);
    Pumpkin p;
    GivePumpkinWalk(p);
    Activate(p, 150, 84, 1);
    p.Move();
    EXPECT_EQ(p.command, 1);
    EXPECT_DOUBLE_EQ(p.vx, 0.5);
    EXPECT_EQ(p.walkRight->durations[0], 8u);
    p.SetCommand(3);
    EXPECT_DOUBLE_EQ(p.vx, 2.0);
    // Running to the floor's end at x 200: it turns back walking.
    for (int i = 0; i < 40 && p.ani == p.walkRight.get(); ++i) p.Move();
    EXPECT_EQ(p.ani, p.walkLeft.get());
    EXPECT_EQ(p.command, 1);
    EXPECT_DOUBLE_EQ(p.vx, -0.5);
    EXPECT_EQ(p.walkLeft->durations[0], 8u);
    // A wall on its left while it runs left: it turns and walks right.
    p.SetCommand(3);
    EXPECT_DOUBLE_EQ(p.vx, -2.0);
    Sprite* wall = AddBlock(100, 84, {0, 0, 16, 16}, HIT_SOLID);
    wall->x = 100;
    wall->y = 84;
    p.OnWallLeft(*wall, kBody, {0, 0, 16, 16});
    EXPECT_EQ(p.ani, p.walkRight.get());
    EXPECT_EQ(p.command, 1);
    EXPECT_DOUBLE_EQ(p.vx, 0.5);
}

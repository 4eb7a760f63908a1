// The ghosts: appearing, path steps, homing in, knock-back.
#include <cmath>

#include "support.h"
#include "world/enemies/ghost.h"

using enemy_test::EnemyTest;
using enemy_test::MakeAni;

namespace {

constexpr IntRect kGhostBody{0, 0, 16, 16};

// A live (appearing) animation of two frames without rectangles, played
// once with its end reported.
AniInit MakeLive(uint8_t faceRight) {
    AniInit a = MakeAni({}, {}, faceRight);
    a.frameCount = 2;
    a.framesPerRow = 2;
    a.durations.assign(2, 1);
    a.rectAttrs.assign(2 * AniInit::kHitSlots, 0);
    a.all_hitRect.assign(2 * AniInit::kHitSlots, IntRect{});
    a.playFlags = ANI_REPORTEND;
    return a;
}

class GhostTest : public EnemyTest {
public:
    void TearDown() override {
        g_stageMap.playerSprite = nullptr;
        EnemyTest::TearDown();
    }
    void BindPlayer(double x, double y, int32_t height = 32) {
        player.posX = x;
        player.posY = y;
        player.x = int32_t(x);
        player.y = int32_t(y);
        player.frameHeight = height;
        g_stageMap.playerSprite = &player;
    }
    // A ghost of `kind` with its animations, not yet activated.
    static void Give(Ghost& g, int32_t kind) {
        g.kind = kind;
        g.walkRight = std::make_shared<AniInit>(MakeAni({kGhostBody}, {HIT_ENEMY2}, 1));
        g.walkLeft = std::make_shared<AniInit>(MakeAni({kGhostBody}, {HIT_ENEMY2}, 0));
        g.liveRight = std::make_shared<AniInit>(MakeLive(1));
        g.liveLeft = std::make_shared<AniInit>(MakeLive(0));
    }
    static void ActivateGhost(Ghost& g, double x, double y) {
        Activate(g, x, y, 1);
        g.gravity = 0.0;
    }
    Sprite player;
};

double Spread(double a, double b) {
    return std::fabs(a) + std::fabs(b) - std::min(std::fabs(a), std::fabs(b)) / 2;
}

}  // namespace

TEST_F(GhostTest, ASmallGhostAppearsFacingThePlayerThenFlies) {
    struct Case {
        double playerX;
        bool liveRight, walkRight;
    } cases[] = {{200, true, true}, {100, false, false}, {50, false, false}};
    for (const Case& c : cases) {
        Reset();
        BindPlayer(c.playerX, 100);
        Ghost g;
        Give(g, 2);
        ActivateGhost(g, 100, 100);
        EXPECT_EQ(g.ani, c.liveRight ? g.liveRight.get() : g.liveLeft.get()) << c.playerX;
        EXPECT_EQ(g.command, -1);
        EXPECT_EQ(g.vx, 0.0);
        g.Move();  // first frame of the live animation
        EXPECT_EQ(g.command, -1);
        g.Move();  // its last frame: it flies
        EXPECT_EQ(g.command, 1);
        EXPECT_EQ(g.ani, c.walkRight ? g.walkRight.get() : g.walkLeft.get()) << c.playerX;
        EXPECT_NE(g.flags & SP_HITRECT, 0u);
        EXPECT_EQ(g.hitCount, 1u);
        g_spriteList.Remove(&g);
    }
}

TEST_F(GhostTest, ABigGhostFliesAtOnceWithThreeHitPoints) {
    BindPlayer(50, 100);
    Ghost g;
    Give(g, 3);
    g.walkRight->durations.assign(1, 1);
    ActivateGhost(g, 100, 100);
    EXPECT_EQ(g.command, 1);
    EXPECT_EQ(g.ani, g.walkLeft.get());
    EXPECT_EQ(g.spareB, 3);
    EXPECT_EQ(g.walkRight->durations[0], 8u);
    EXPECT_EQ(g.walkLeft->durations[0], 8u);
    EXPECT_EQ(g.gravity, 0.0);
}

TEST_F(GhostTest, APathGhostStepsThroughItsPoints) {
    const std::vector<IntPoint> points = {{0, 0}, {10, 0}, {10, 5}};
    struct Case {
        bool loop, backAndForth;
        std::vector<IntPoint> steps;
    } cases[] = {
        // Neither: it stops at the last point and floats there.
        {false, false, {{10, 0}, {0, 5}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}},
        {true, false, {{10, 0}, {0, 5}, {-10, -5}, {10, 0}, {0, 5}, {-10, -5}}},
        // Back and forth without a loop: once there and back.
        {false, true, {{10, 0}, {0, 5}, {0, -5}, {-10, 0}, {0, 0}, {0, 0}}},
        {true, true, {{10, 0}, {0, 5}, {0, -5}, {-10, 0}, {10, 0}, {0, 5}}},
    };
    for (const Case& c : cases) {
        Ghost g;
        Give(g, 1);
        g.SetPath(points, c.loop, c.backAndForth);
        for (size_t i = 0; i < c.steps.size(); ++i) {
            g.Action1();
            EXPECT_EQ(g.vx, c.steps[i].x) << c.loop << c.backAndForth << " step " << i;
            EXPECT_EQ(g.vy, c.steps[i].y) << c.loop << c.backAndForth << " step " << i;
        }
    }
    // No points and a single point: it stays.
    for (size_t n : {size_t(0), size_t(1)}) {
        Ghost g;
        Give(g, 1);
        g.SetPath(std::span(points).first(n), true, true);
        for (int i = 0; i < 3; ++i) {
            g.Action1();
            EXPECT_EQ(g.vx, 0.0);
            EXPECT_EQ(g.vy, 0.0);
        }
    }
}

TEST_F(GhostTest, AHomingGhostFliesAtAboutOnePixelTowardsThePlayersMiddle) {
    BindPlayer(200, 100, 32);
    Ghost g;
    Give(g, 2);
    ActivateGhost(g, 100, 100);
    g.SetAni(g.walkRight.get());
    g.SetCommand(1);
    g.Action1();
    // dx 100, dy 100 + 16 - 100 - 8 = 8, n = 108 - 4 = 104.
    const double vx = 100.0 / (16 * 104), vy = 8.0 / (16 * 104);
    const double m = vx + vy - vy / 2;
    EXPECT_DOUBLE_EQ(g.vx, vx / m);
    EXPECT_DOUBLE_EQ(g.vy, vy / m);
    EXPECT_NEAR(Spread(g.vx, g.vy), 1.0, 1e-12);
    EXPECT_EQ(g.ani, g.walkRight.get());
    // The player goes behind it: it turns once its vx goes negative.
    BindPlayer(0, 100, 32);
    int frames = 0;
    while (g.vx >= 0 && frames < 100) {
        g.Action1();
        EXPECT_NEAR(Spread(g.vx, g.vy), 1.0, 1e-12);
        ++frames;
    }
    EXPECT_LT(g.vx, 0.0);
    EXPECT_EQ(g.ani, g.walkLeft.get());
}

TEST_F(GhostTest, OnThePlayersMiddleTheSpeedStaysFinite) {
    // The player's middle 92 + 16 is the ghost's 100 + 8.
    BindPlayer(100, 92, 32);
    struct Case {
        double vx, vy, wantX, wantY;
    } cases[] = {{0, 0, 0, 0}, {0.5, 0, 1, 0}, {0, -2, 0, -1}};
    for (const Case& c : cases) {
        Ghost g;
        Give(g, 2);
        g.posX = 100;
        g.posY = 100;
        g.frameHeight = 16;
        g.vx = c.vx;
        g.vy = c.vy;
        g.Action1();
        EXPECT_EQ(g.vx, c.wantX);
        EXPECT_EQ(g.vy, c.wantY);
    }
}

// The milda's hit gives command 2 with the knock-back speed; the ghost
// flashes, is knocked back with a fast animation and homes in again.
TEST_F(GhostTest, AKnockedBackGhostFlashesAndHomesInAgain) {
    BindPlayer(300, 100, 16);
    Ghost g;
    Give(g, 4);
    ActivateGhost(g, 100, 100);
    ASSERT_EQ(g.LoadSound(), 1);
    ASSERT_EQ(g.command, 1);
    for (int hit = 0; hit < 2; ++hit) {
        g.vx = -3.0;
        g.vy = 0.0;
        g.SetCommand(2);
        EXPECT_TRUE(TakePlayedSounds().empty());
        g.Move();
        EXPECT_EQ(TakePlayedSounds(), played_test::Once({played_test::kHit})) << hit;
        EXPECT_EQ(g.command, 3) << hit;
        EXPECT_EQ(Listed(&g.hitEffect), 1) << hit;
        EXPECT_EQ(Active(&g.hitEffect), 1) << hit;
        EXPECT_DOUBLE_EQ(g.hitEffect.posX, g.posX - 20);
        EXPECT_EQ(g.walkLeft->durations[0], 2u);
        int frames = 0;
        while (g.command == 3 && frames < 100) {
            g.Move();
            ++frames;
        }
        EXPECT_EQ(g.command, 1) << hit;
        EXPECT_GT(g.vx, 0.0);
        EXPECT_GT(frames, 1);
        EXPECT_EQ(g.walkLeft->durations[0], 8u);
        EXPECT_EQ(g.walkRight->durations[0], 8u);
    }
    // The third hit defeats it.
    g.SetCommand(-2);
    EXPECT_EQ(g.flags & SP_HITRECT, 0u);
    EXPECT_EQ(Listed(&g.hitEffect), 1);
}

TEST_F(GhostTest, TheShieldKnockBackRunsAsCommandThree) {
    Ghost g;
    Give(g, 6);
    g.SetCommand(4);
    g.Action4();
    EXPECT_EQ(g.command, 3);
    EXPECT_EQ(g.walkRight->durations[0], 2u);
    EXPECT_EQ(g.walkLeft->durations[0], 2u);
}

TEST_F(GhostTest, AClonesSharesItsTemplatesTablesAndHasNoPathYet) {
    Ghost t;
    Give(t, 1);
    t.Create(0, 0, 145, SP_MOVE | SP_ANIMATE);
    t.SetAni(t.liveLeft.get());
    t.pathLoop = 1;
    t.SetPath(std::vector<IntPoint>{{0, 0}, {1, 1}}, true, false);
    Ghost c;
    c.InitFrom(t);
    EXPECT_EQ(c.kind, 1);
    EXPECT_EQ(c.ani, t.liveLeft.get());
    EXPECT_EQ(c.liveRight, t.liveRight);
    EXPECT_EQ(c.walkLeft, t.walkLeft);
    EXPECT_EQ(c.pathLoop, 1);
    EXPECT_EQ(c.pathCount, 0);
    EXPECT_TRUE(c.pathPoints.empty());
    c.Action1();
    EXPECT_EQ(c.vx, 0.0);
}

// The flight pace lives in the tables every ghost of the template shares (as
// the enemies are specified): a knocked-back ghost makes its kin flap fast
// too until one of them flies on.
TEST_F(GhostTest, AKnockBackRetimesEveryGhostOfTheTemplate) {
    Ghost t;
    Give(t, 3);
    Ghost homing, a, b;
    homing.InitFrom(t);  // the homing template is a copy with the kind changed
    homing.kind = 4;
    a.InitFrom(homing);
    b.InitFrom(t);
    a.Action2();
    for (const Ghost* g : {&t, &homing, &a, &b}) {
        EXPECT_EQ(g->walkRight->durations[0], 2u);
        EXPECT_EQ(g->walkLeft->durations[0], 2u);
    }
    BindPlayer(300, 100, 16);
    b.posX = 100;
    b.vx = 1.0;
    b.SetCommand(3);
    b.Action3();  // moving towards the player: it flies on at the slow pace
    EXPECT_EQ(b.command, 1);
    EXPECT_EQ(a.walkLeft->durations[0], 8u);
}

// Knocked back, a ghost steers with a quarter of the homing divisor and no
// normalising: v += d / (4 n).
TEST_F(GhostTest, AKnockedBackGhostSteersByAQuarterOfTheDistance) {
    struct Case {
        double playerX, playerY, vx, vy, wantX, wantY;
    } cases[] = {
        // dx 200, dy 0, n 200: vx += 200 / 800.
        {300, 100, -3.0, 0.0, -2.75, 0.0},
        // dx -40, dy (130 + 8) - 100 - 8 = 30, n = 70 - 15 = 55.
        {60, 130, 2.0, 1.0, 2.0 - 40.0 / 220.0, 1.0 + 30.0 / 220.0},
    };
    for (const Case& c : cases) {
        BindPlayer(c.playerX, c.playerY, 16);
        Ghost g;
        Give(g, 4);
        g.posX = 100;
        g.posY = 100;
        g.frameHeight = 16;
        g.SetCommand(3);
        g.vx = c.vx;
        g.vy = c.vy;
        g.Action3();
        EXPECT_DOUBLE_EQ(g.vx, c.wantX) << c.playerX;
        EXPECT_DOUBLE_EQ(g.vy, c.wantY) << c.playerX;
        EXPECT_EQ(g.command, 3) << c.playerX;  // still moving away
    }
}

// A path ghost on its way back when the stage restarts starts its path over
// at the first point, going forward.
TEST_F(GhostTest, AReactivatedPathGhostStartsItsPathOverGoingForward) {
    Ghost g;
    Give(g, 1);
    g.SetPath(std::vector<IntPoint>{{0, 0}, {10, 0}, {10, 5}}, false, true);
    ActivateGhost(g, 100, 100);
    for (int i = 0; i < 3; ++i) g.Action1();  // out to the end and one back
    ASSERT_EQ(g.pathBackward, 1u);
    ASSERT_EQ(g.pathIndex, 1);
    // The restart activates the same object again, as the grid does.
    g_spriteList.Remove(&g);
    g_stageMap.RemoveActive(&g);
    g_spriteList.Add(&g);
    g_stageMap.AddActive(&g);
    g.SetCommand(-1);
    EXPECT_EQ(g.pathIndex, 0);
    EXPECT_EQ(g.pathBackward, 0u);
    g.Action1();
    EXPECT_EQ(g.vx, 10.0);
    EXPECT_EQ(g.vy, 0.0);
}

TEST_F(GhostTest, LoadTemplateRefusesAnUnknownKind) {
    Ghost g;
    EXPECT_EQ(g.LoadTemplate(0, 145, SP_MOVE), 0);
    EXPECT_EQ(g.LoadTemplate(9, 145, SP_MOVE), 0);
}

// Her contact pass against blocks made in code: floors, ceilings, walls, ice,
// one-way floors, slopes, sinking floors, platforms, damage, pickups, the
// checkpoint and the goal.  She stands at (100, 100): her body covers
// x 109 .. 123 and y 110 .. 148.
#include "engine/sprite/sprite_list.h"
#include "tests/world_player/support.h"
#include "world/stage/floor_limits.h"

using player_test::PlayerTest;

namespace {

class Contact : public PlayerTest {
protected:
    Player& Her(double vx = 0.0, double vy = 0.0) {
        Player& p = MakePlayer(100.0, 100.0);
        p.vx = vx;
        p.vy = vy;
        return p;
    }
};

TEST_F(Contact, NothingUnderHerLeavesTheNoFloorLimitsAndPlainGround) {
    Player& p = Her();
    p.accel = 0.05;
    p.HitObjects();
    EXPECT_EQ(p.maxY, kNoFloor);
    EXPECT_EQ(p.minY, kNoCeiling);
    EXPECT_TRUE(p.NoFloor());
    EXPECT_EQ(p.accel, 0.1);
    EXPECT_EQ(p.friction, 0.05);
}

TEST_F(Contact, SolidBlocksAreFloorsCeilingsAndWalls) {
    struct Row {
        const char* what;
        double bx, by;       // the block, 32 x 32
        double vx, vy;       // her velocity
        double x, y;         // her position after the pass
        int32_t maxY, minY;  // the limits after it
        double speedX, speedY;
    };
    const Row rows[] = {
        // Sunk 2 px into a floor whose top is at 146: stands on it.
        {"floor", 100, 146, 0, 2, 100, 98, 146, kNoCeiling, 0.5, 1.0},
        // Rising into it from below it does not hold her.
        {"floor rising", 100, 146, 0, -2, 100, 100, kNoFloor, kNoCeiling, 0.5, 1.0},
        // Her head 2 px into a ceiling whose bottom is at 112: bumps.
        {"ceiling", 100, 80, 0, -3, 100, 102, kNoFloor, 112, 0.5, 0.0},
        {"ceiling falling", 100, 80, 0, 3, 100, 100, kNoFloor, kNoCeiling, 0.5, 1.0},
        // A wall 2 px into her right side: pushed out to its left.
        {"wall right", 121, 110, 1, 0, 98, 100, kNoFloor, kNoCeiling, 0.0, 1.0},
        // Moving away from it she is left alone.
        {"wall right, moving left", 121, 110, -1, 0, 100, 100, kNoFloor, kNoCeiling, 0.5, 1.0},
        // A wall 2 px into her left side: pushed out to its right.
        {"wall left", 79, 110, -1, 0, 102, 100, kNoFloor, kNoCeiling, 0.0, 1.0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        g_spriteList.Init();
        Player& p = Her(r.vx, r.vy);
        p.speedX = 0.5;
        p.speedY = 1.0;
        AddBlock(r.bx, r.by, HIT_SOLID);
        p.HitObjects();
        EXPECT_EQ(p.posX, r.x);
        EXPECT_EQ(p.posY, r.y);
        EXPECT_EQ(p.x, int32_t(r.x));
        EXPECT_EQ(p.y, int32_t(r.y));
        EXPECT_EQ(p.maxY, r.maxY);
        EXPECT_EQ(p.minY, r.minY);
        EXPECT_EQ(p.speedX, r.speedX);
        EXPECT_EQ(p.speedY, r.speedY);
    }
}

TEST_F(Contact, IceIsSlipperyForThisPassOnly) {
    Player& p = Her(0, 1);
    Sprite& ice = AddBlock(100, 147, HIT_ICE);
    p.HitObjects();
    EXPECT_EQ(p.maxY, 147);
    EXPECT_EQ(p.onIce, 1);
    EXPECT_EQ(p.accel, 0.05);
    EXPECT_EQ(p.friction, 0.02);
    g_spriteList.Remove(&ice);
    p.HitObjects();
    EXPECT_EQ(p.onIce, 0);
    EXPECT_EQ(p.accel, 0.1);
    EXPECT_EQ(p.friction, 0.05);
}

TEST_F(Contact, AOneWayFloorHoldsHerOnlyWhenHerLineIsAboveIt) {
    for (int32_t line : {146, 140, 147}) {
        SCOPED_TRACE(line);
        g_spriteList.Init();
        Player& p = Her(0, 1);
        p.SetOneWayLine(line);
        AddBlock(90, 146, HIT_ONEWAY, 64, 8);
        p.HitObjects();
        EXPECT_EQ(p.maxY, line <= 146 ? 146 : kNoFloor);
    }
}

TEST_F(Contact, DamageKnocksHerBackByTheSideAndCostsTheObjectsPrice) {
    struct Row {
        double bx, by;
        uint32_t side;  // of the hazard that she meets
        double speedX;
        bool right;  // the hurt pose's facing
    };
    const Row rows[] = {
        {121, 112, HIT_SIDE_LEFT, -2.0, true},   // she is at its left
        {79, 112, HIT_SIDE_RIGHT, 2.0, false},   // at its right
        {100, 146, HIT_SIDE_TOP, -2.0, true},    // on it
        {100, 80, HIT_SIDE_BOTTOM, 2.0, false},  // under it
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.side);
        g_spriteList.Init();
        Player& p = Her(0, r.side == HIT_SIDE_TOP ? 1 : -1);
        p.speedX = 0.7;
        AddBlock(r.bx, r.by, HIT_HAZARD);
        p.HitObjects();
        EXPECT_EQ(p.state, PLAYER_DAMAGE_AIR);
        EXPECT_EQ(p.speedX, r.speedX);
        EXPECT_EQ(p.ani, p.AniOf(PANI_DAMAGE_A, r.right));
        EXPECT_EQ(p.Hearts(), 2);
        EXPECT_EQ(p.invincible, 1);
        EXPECT_EQ(p.blinking, 1);
        EXPECT_EQ(p.hitFlags, 1u);
        // The lost (third) heart breaks where the status display shows it.
        EXPECT_EQ(p.heartBreak[0].posX, 320.0 - 78);
        EXPECT_EQ(p.heartBreak[1].posX, 333.0 - 78);
        EXPECT_EQ(p.heartBreak[0].posY, 35.0);
        EXPECT_EQ(p.heartBreak[1].inList, 1);
    }
}

TEST_F(Contact, ASecondHazardInTheSamePassAndTheSafeStatesDoNothing) {
    Player& p = Her(1, 0);
    AddBlock(121, 112, HIT_HAZARD);
    AddBlock(118, 112, HIT_ENEMY);
    p.HitObjects();
    EXPECT_EQ(p.Hearts(), 2);
    for (uint8_t s : {uint8_t(PLAYER_COMPLETE), uint8_t(PLAYER_PISU), uint8_t(PLAYER_HPISU),
                      uint8_t(PLAYER_ENTER), uint8_t(PLAYER_GOAL)}) {
        p.invincible = 0;
        p.state = s;
        p.HitObjects();
        EXPECT_EQ(p.Hearts(), 2) << int(s);
        EXPECT_EQ(p.state, s);
    }
}

TEST_F(Contact, TheLastHeartLostSheDiesAndHeartsNeverGoBelowZero) {
    Player& p = Her(1, 0);
    Sprite& costly = AddBlock(121, 112, HIT_HAZARD);
    costly.spareA = 5;
    p.SetHearts(1);
    p.HitObjects();
    EXPECT_EQ(p.Hearts(), 0);
    EXPECT_EQ(p.state, PLAYER_DYING);
    EXPECT_EQ(p.invincible, 0);
    EXPECT_EQ(g_stageMap.cameraOn, 0);
    // The halves of the last heart at 320 - 26 and 333 - 26.
    EXPECT_EQ(p.heartBreak[0].posX, 294.0);
    EXPECT_EQ(p.heartBreak[1].posX, 307.0);

    g_spriteList.Init();
    Player& q = Her(0, 1);
    AddBlock(100, 146, HIT_DEADLY);
    q.HitObjects();
    EXPECT_EQ(q.Hearts(), 0);
    EXPECT_EQ(q.state, PLAYER_DYING);
    EXPECT_EQ(q.speedX, -2.0);
    EXPECT_EQ(q.heartBreak[0].inList, 0);  // a fatal hit breaks no heart
}

TEST_F(Contact, CoinsAddUpAndAHundredGiveALife) {
    struct Row {
        int32_t attr;
        int32_t coinsBefore, coins, lives;
    };
    const Row rows[] = {
        {HIT_N_COIN, 5, 6, 3},
        {HIT_N_COIN, 99, 0, 4},
        {HIT_S_COIN, 99, 9, 4},
        {HIT_S_COIN, 89, 99, 3},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.coinsBefore);
        g_spriteList.Init();
        Player& p = Her();
        g_coins = r.coinsBefore;
        g_lives = 3;
        Sprite& coin = AddBlock(110, 120, r.attr, 16, 16);
        p.HitObjects();
        EXPECT_EQ(g_coins, r.coins);
        EXPECT_EQ(g_lives, r.lives);
        EXPECT_EQ(coin.command, -2);
        // Already collected, it counts no more.
        p.HitObjects();
        EXPECT_EQ(g_coins, r.coins);
    }
    g_spriteList.Init();
    Player& p = Her();
    AddBlock(110, 120, HIT_RIBBON, 16, 16);
    AddBlock(110, 130, HIT_ONE_UP, 16, 16);
    p.HitObjects();
    EXPECT_EQ(g_ribbons, 1);
    EXPECT_EQ(g_lives, 4);
}

TEST_F(Contact, TheCheckpointReactsToItsFirstTouchOnly) {
    Player& p = Her();
    p.SetHearts(2);
    g_frameCount = 1234;
    Sprite& torii = AddBlock(105, 100, HIT_CHECKPOINT, 32, 48);
    p.HitObjects();
    EXPECT_EQ(g_checkpoint, 1);
    EXPECT_EQ(g_checkpointObject, &torii);
    EXPECT_EQ(g_checkpointFrame, 1234u);
    EXPECT_EQ(p.Hearts(), 3);
    EXPECT_EQ(torii.command, -2);
    // Still touching it later: nothing more.
    g_checkpoint = 0;
    g_frameCount = 1300;
    p.SetHearts(2);
    p.HitObjects();
    EXPECT_EQ(g_checkpoint, 0);
    EXPECT_EQ(g_checkpointFrame, 1234u);
    EXPECT_EQ(p.Hearts(), 2);
    // At three hearts it gives none more.
    g_spriteList.Init();
    Player& q = Her();
    AddBlock(105, 100, HIT_CHECKPOINT, 32, 48);
    q.HitObjects();
    EXPECT_EQ(q.Hearts(), 3);
}

TEST_F(Contact, TheGoalCountsOnlyBelowTheScripts) {
    Player& p = Her();
    AddBlock(105, 100, HIT_GOAL, 32, 48);
    p.state = PLAYER_GOAL;
    p.HitObjects();
    EXPECT_EQ(g_goal, 0);
    p.state = PLAYER_WALK;
    p.HitObjects();
    EXPECT_EQ(g_goal, 1);
}

TEST_F(Contact, TouchAndPressTriggersCallTheObjectsActions) {
    struct Trigger : Sprite {
        int touched = 0, pressed = 0;
        void Action2() override { ++touched; }
        void Action3() override { ++pressed; }
    };
    Player& p = Her();
    AniInit touchAni = player_test::BlockAni(HIT_TOUCH),
            pressAni = player_test::BlockAni(HIT_PRESS);
    Trigger touch, press;
    for (auto [t, a] : {std::pair{&touch, &touchAni}, std::pair{&press, &pressAni}}) {
        t->Create(0, 0, 140, SP_HITRECT);
        t->SetAni(a);
        t->posX = 105;
        t->posY = 110;
        g_spriteList.Add(t);
    }
    p.HitObjects();
    EXPECT_EQ(touch.touched, 1);
    EXPECT_EQ(press.pressed, 1);
    g_spriteList.Init();
}

TEST_F(Contact, ASlopeHoldsHerAtItsSurface) {
    struct SlopeBlock : Sprite {
        int32_t drop = 0;  // the surface lies `drop` below the top of its frame
        int Query(int32_t) override { return 32 - drop; }
    };
    AniInit slopeAni = player_test::BlockAni(HIT_SLOPE, 64, 32);
    struct Row {
        double vy;
        int32_t drop;
        double y;  // after the pass
    };
    // The frame's top at 140: the surface at 140 + drop; her feet at 148.
    const Row rows[] = {
        {0.0, 2, 94.0},    // walking (vy 0): onto the surface at 142
        {0.0, 0, 92.0},    // 8 px above her feet: walking she steps up onto it
        {2.0, 2, 94.0},    // falling 6 px in: lands
        {2.0, -4, 100.0},  // 12 px in while falling: not a floor this way
        {-1.0, 0, 100.0},  // rising: nothing
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.drop);
        g_spriteList.Init();
        Player& p = Her(0, r.vy);
        SlopeBlock slope;
        slope.drop = r.drop;
        slope.Create(0, 0, 140, SP_HITRECT);
        slope.SetAni(&slopeAni);
        slope.posX = 90;
        slope.posY = 140;
        g_spriteList.Add(&slope);
        p.HitObjects();
        EXPECT_EQ(p.posY, r.y);
        g_spriteList.Init();
    }
}

TEST_F(Contact, TheSinkingFloorGoesDownUnderHerAndTheViewFollows) {
    Player& p = Her(0, 1);
    Sprite& floor = AddBlock(100, 147, HIT_SOLID_SCROLL);
    p.HitObjects();
    EXPECT_EQ(floor.posY, 150.0);
    EXPECT_EQ(floor.y, 150);
    EXPECT_EQ(p.maxY, 150);
    EXPECT_EQ(p.posY, 102.0);
    EXPECT_EQ(g_stageMap.g_scrollRequest, 3.0);
    g_stageMap.g_scrollRequest = 0.0;
}

TEST_F(Contact, APlatformCarriesHerByItsStep) {
    // A platform that moves 2 px right and 1 px down a frame.
    AniInit a = player_test::BlockAni(HIT_PLATFORM, 64, 16);
    a.pathPoints = {{0, 0}, {2, 1}, {4, 2}, {6, 3}};
    a.pathCount = 4;
    Player& p = Her(0, 1);
    p.posY = 99.0;  // her feet on its top at 147
    p.y = 99;
    p.speedX = 0.5;
    Sprite platform;
    platform.Create(0, 0, 140, SP_MOVE | SP_PATH | SP_HITRECT);
    platform.SetAni(&a);
    platform.posX = 90;
    platform.posY = 147;
    platform.pathIndex = 1;
    g_spriteList.Add(&platform);
    p.HitObjects();
    // It has moved now (and not again this frame), and she goes along.
    EXPECT_EQ(platform.pathActive, 1u);
    EXPECT_EQ(platform.skipMove, 1u);
    EXPECT_EQ(platform.posX, 92.0);
    EXPECT_EQ(platform.posY, 148.0);
    EXPECT_EQ(p.vx, 2.0 + 0.5);
    EXPECT_EQ(p.maxY, 148);
    EXPECT_EQ(p.vy, 1.0);
    EXPECT_EQ(p.posY, 100.0);  // put on its new top (her speed in y is not negative)
    EXPECT_EQ(p.rodePlatform, 1);
    g_spriteList.Init();
}

TEST_F(Contact, ARectangleZeroThatIsNoBodyTouchesNothing) {
    Player& p = Her(0, 2);
    AniInit odd = player_test::MakeAni(true);
    odd.rectAttrs[0] = HIT_SENSE_BAR;
    p.SetAni(&odd);
    AddBlock(100, 146, HIT_SOLID);
    AddBlock(121, 112, HIT_HAZARD);
    p.HitObjects();
    EXPECT_EQ(p.maxY, kNoFloor);
    EXPECT_EQ(p.Hearts(), 3);
}

}  // namespace

// Her per-frame update without input: gravity, invincibility, falling out,
// the screen-edge and auto-scroll checks, and the sensors.
#include "engine/sprite/sprite_list.h"
#include "tests/world_player/support.h"
#include "world/stage/floor_limits.h"

using player_test::PlayerTest;

namespace {

TEST_F(PlayerTest, AFreeFallMovesOnlyFromTheThirdUpdate) {
    Player& p = MakePlayer(100.0, 0.0);
    p.maxY = kNoFloor;
    // Update k moves her by the speed the update before left: nothing in
    // the first two, then 5/12 more each, never more than 10.
    double y = 0.0, speed = 0.0, previous = 0.0;
    for (int k = 1; k <= 40; ++k) {
        p.Update();
        y += previous;
        previous = speed;
        speed = std::min(10.0, speed + 5.0 / 12.0);
        ASSERT_EQ(p.posY, y) << k;
        ASSERT_EQ(p.speedY, speed) << k;
        // The one-way line follows her feet up, never down.
        EXPECT_EQ(p.OneWayLine(), 0) << k;
        if (p.posY > 240.0) break;
    }
}

TEST_F(PlayerTest, OnAFloorGravityLeavesHerAloneAndTheLineIsTheFloor) {
    Player& p = MakePlayer(100.0, 100.0);
    AddBlock(90, 148, HIT_SOLID, 64, 32);
    p.speedY = 0.0;
    for (int k = 0; k < 5; ++k) p.Update();
    EXPECT_EQ(p.posY, 100.0);
    EXPECT_EQ(p.speedY, 0.0);
    EXPECT_EQ(p.OneWayLine(), 148);
}

TEST_F(PlayerTest, InvincibilityLasts122Updates) {
    Player& p = MakePlayer(100.0, 100.0);
    AddBlock(90, 148, HIT_SOLID, 64, 32);
    // A hazard she stands in all the time; she is held in place.
    AddBlock(100, 120, HIT_HAZARD, 32, 16);
    std::vector<int> hits;
    for (int k = 1; k <= 260 && p.state != PLAYER_DYING; ++k) {
        const int32_t before = p.Hearts();
        p.posX = 100.0;
        p.x = 100;
        p.speedX = 0.0;
        p.Update();
        if (p.Hearts() < before) hits.push_back(k);
        if (k == 121 || k == 122) {
            EXPECT_EQ(p.invincible, k == 121 ? 1 : 0);
        }
    }
    EXPECT_EQ(hits, (std::vector<int>{1, 123, 245}));
    EXPECT_EQ(p.state, PLAYER_DYING);
    EXPECT_EQ(p.Hearts(), 0);
}

TEST_F(PlayerTest, FallingOutIsAMissExceptInTheGoalAndOnceDead) {
    for (uint8_t s :
         {uint8_t(PLAYER_JUMP), uint8_t(PLAYER_GOAL), uint8_t(PLAYER_DEAD), uint8_t(PLAYER_PIYO)}) {
        SCOPED_TRACE(int(s));
        g_spriteList.Init();
        g_miss = 0;
        Player& p = MakePlayer(100.0, 239.5);
        p.maxY = kNoFloor;
        p.state = s;
        p.vy = 1.0;
        g_stageMap.cameraOn = 1;
        p.Update();
        const bool miss = s == PLAYER_JUMP;
        EXPECT_EQ(g_miss, miss ? 1 : 0);
        EXPECT_EQ(p.inList, miss ? 0 : 1);
        EXPECT_EQ(g_stageMap.cameraOn, miss ? 0 : 1);
        if (miss) {
            EXPECT_EQ(p.state, PLAYER_DEAD);
            EXPECT_EQ(p.y, 300);
        }
    }
    // Low stages too: nothing under her is no floor at all.
    g_spriteList.Init();
    g_stageMap.SetSize(40, 20);
    Player& p = MakePlayer(100.0, 100.0);
    p.maxY = kNoFloor;
    p.state = PLAYER_JUMP;
    int k = 0;
    while (p.inList && ++k < 200) p.Update();
    EXPECT_EQ(p.state, PLAYER_DEAD);
}

TEST_F(PlayerTest, TheScreenEdgesHoldHerAndAHorizontalScrollWalksHerAlong) {
    struct Row {
        const char* what;
        double x;
        uint8_t state;
        double scroll;  // the stage's horizontal scroll speed (auto-scroll off)
        double speedX;
        double xAfter, speedAfter;
        uint8_t stateAfter;
    };
    const Row rows[] = {
        // Her body starts 9 px into the frame, ends at 23.
        {"left edge", -12, PLAYER_WALK, 0.0, -1.0, -9, 0.0, PLAYER_WALK},
        {"right edge", 300, PLAYER_WALK, 0.0, 1.0, 297, 0.0, PLAYER_WALK},
        {"inside", 150, PLAYER_WALK, 0.0, 1.0, 150, 1.0, PLAYER_WALK},
        {"left edge, scrolling", -12, PLAYER_STAND, 0.5, 0.0, -9, 0.5, PLAYER_WALK},
        {"left edge, scrolling, jumping", -12, PLAYER_JUMP, 0.5, -1.0, -9, 0.5, PLAYER_JUMP},
        {"right edge, scrolling back", 300, PLAYER_LOOKUP, -0.5, 0.0, 297, -0.5, PLAYER_WALK},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        g_spriteList.Init();
        Player& p = MakePlayer(r.x, 100.0);
        p.state = r.state;
        p.speedX = r.speedX;
        p.scrollOutCheck = 1;
        g_stageMap.autoSpeedX = r.scroll;
        p.CheckScrollOut();
        EXPECT_EQ(p.posX, r.xAfter);
        EXPECT_EQ(p.speedX, r.speedAfter);
        EXPECT_EQ(p.vx, r.speedAfter);
        EXPECT_EQ(p.state, r.stateAfter);
        if (r.stateAfter == PLAYER_WALK && r.state != PLAYER_WALK) {
            EXPECT_EQ(p.ani, p.AniOf(PANI_WALK, r.scroll > 0.0));
        }
    }
    g_stageMap.autoSpeedX = 0.0;
    // With the checks off (the entry, the goal) nothing is held, but the
    // speeds still become the velocity.
    g_spriteList.Init();
    Player& p = MakePlayer(-40.0, 100.0);
    p.scrollOutCheck = 0;
    p.speedX = 3.0;
    p.speedY = 0.2;
    p.CheckScrollOut();
    EXPECT_EQ(p.posX, -40.0);
    EXPECT_EQ(p.vx, 3.0);
    EXPECT_EQ(p.vy, 0.2);
}

TEST_F(PlayerTest, TheAutoScrollPushesHerOut) {
    struct Row {
        double x;
        double speed;
        double xAfter;
    };
    const Row rows[] = {{-30, 1.0, -53}, {330, -1.0, 373}};
    for (const Row& r : rows) {
        g_spriteList.Init();
        g_miss = 0;
        Player& p = MakePlayer(r.x, 100.0);
        p.scrollOutCheck = 1;
        g_stageMap.autoScrollX = 1;
        g_stageMap.autoSpeedX = r.speed;
        p.CheckScrollOut();
        EXPECT_EQ(p.posX, r.xAfter);
        EXPECT_EQ(g_miss, 1);
        EXPECT_EQ(p.dead, 1);
        EXPECT_EQ(p.state, PLAYER_DEAD);
    }
    g_stageMap.autoScrollX = 0;
    g_stageMap.autoSpeedX = 0.0;
}

TEST_F(PlayerTest, TheVerticalAutoScrollPushesHerCrouchingThenMisses) {
    Player& p = MakePlayer(100.0, -60.0);  // feet at -12, above the screen
    p.scrollOutCheck = 1;
    g_stageMap.autoScrollY = 1;
    g_stageMap.autoSpeedY = 1.0;
    p.CheckScrollOut();
    EXPECT_EQ(p.state, PLAYER_SCROLL_PUSHED);
    EXPECT_EQ(g_miss, 0);
    p.CheckScrollOut();
    EXPECT_EQ(p.state, PLAYER_DEAD);
    EXPECT_EQ(g_miss, 1);
    g_stageMap.autoScrollY = 0;
    g_stageMap.autoSpeedY = 0.0;
}

TEST_F(PlayerTest, HerBarSensorStandsOnBarsAndTheBarrierStopsHer) {
    Player& p = MakePlayer(100.0, 100.0);
    AniInit withBar = player_test::MakeAni(true, 4, ANI_LOOP, {{{10, 44, 22, 48}, HIT_SENSE_BAR}});
    p.SetAni(&withBar);
    p.vy = 1.0;
    p.speedY = 2.0;
    // A bar 2 px into her bar sensor: she stands on it, her floor limit untouched.
    AddBlock(100, 146, HIT_BAR, 32, 4);
    p.HitObjects();
    EXPECT_EQ(p.posY, 98.0);
    EXPECT_EQ(p.speedY, 0.0);
    EXPECT_EQ(p.maxY, kNoFloor);
    // A barrier ahead of her stops her; solid blocks do not meet this sensor.
    g_spriteList.Init();
    Player& q = MakePlayer(100.0, 100.0);
    q.SetAni(&withBar);
    q.vx = 1.0;
    q.speedX = 1.0;
    AddBlock(121, 140, HIT_PLAYER_BARRIER, 16, 16);
    q.HitObjects();
    EXPECT_EQ(q.posX, 121.0 - 22.0);
    EXPECT_EQ(q.speedX, 0.0);
}

TEST_F(PlayerTest, FallingOntoABarWithTheGrabArmedSheHangsStill) {
    Player& p = MakePlayer(100.0, 100.0);
    AniInit air = player_test::MakeAni(true, 4, ANI_LOOP,
                                       {{{6, 0, 26, 12}, HIT_SENSE_HANG},
                                        {{10, -2, 22, 4}, HIT_SENSE_HANGUP},
                                        {{10, 0, 22, 4}, HIT_SENSE_GRAB}});
    p.SetAni(&air);
    p.state = PLAYER_JUMP;
    p.airborne = 1;
    p.speedY = 3.0;
    p.speedX = 1.5;
    p.vy = 3.0;
    Sprite& bar = AddBlock(90, 101, HIT_BAR, 64, 4);
    p.HitObjects();
    EXPECT_EQ(p.state, PLAYER_HANG_STILL);
    EXPECT_EQ(p.posY, bar.posY - 10.0);
    EXPECT_EQ(p.speedY, 0.0);
    EXPECT_EQ(p.speedX, 0.75);
    EXPECT_EQ(p.ani, p.AniOf(PANI_HANG, true));
    // Rising, nothing is armed.
    g_spriteList.Init();
    Player& q = MakePlayer(100.0, 100.0);
    q.SetAni(&air);
    q.state = PLAYER_JUMP;
    q.speedY = -3.0;
    AddBlock(90, 101, HIT_BAR, 64, 4);
    q.HitObjects();
    EXPECT_EQ(q.state, PLAYER_JUMP);
}

}  // namespace

namespace {

TEST_F(PlayerTest, AfterimagesKeepWorldPositionsImagesAndFramesAndDrain) {
    Player& p = MakePlayer(100.0, 50.0);
    p.AllocAfterImage(2, 3);
    ASSERT_EQ(p.afterRing.size(), 6u);
    const SurfacePtr first = platform::Surface::Create(4, 4);
    p.surface = first;
    g_stageMap.scrollX = 40;
    g_stageMap.scrollY = 8;
    p.StartAfterImage();
    EXPECT_TRUE(p.effects & SP_EFFECT_AFTERIMAGE);
    for (size_t k = 0; k < 6; ++k) {
        EXPECT_EQ(p.afterRing[k], (IntPoint{140, 58}));
        EXPECT_EQ(p.afterSurfaces[k], first);
        EXPECT_EQ(p.afterRects[k], p.srcRect);
    }
    // Each record takes the slot at the index: her world position, image
    // and frame of that moment.
    const SurfacePtr second = platform::Surface::Create(4, 4);
    p.surface = second;
    p.x = 110;
    p.RecordAfterImage();
    EXPECT_EQ(p.afterRing[0], (IntPoint{150, 58}));
    EXPECT_EQ(p.afterSurfaces[0], second);
    EXPECT_EQ(p.afterIndex, 1);
    // Stopped, the ring drains: the trail is off once every slot is drained.
    p.StopAfterImage();
    for (int k = 0; k < 5; ++k) {
        p.RecordAfterImage();
        EXPECT_TRUE(p.effects & SP_EFFECT_AFTERIMAGE) << k;
    }
    p.RecordAfterImage();
    EXPECT_FALSE(p.effects & SP_EFFECT_AFTERIMAGE);
    g_stageMap.scrollX = g_stageMap.scrollY = 0;
}

TEST_F(PlayerTest, WithTheMildaHeldAndTheButtonDownSheSticksItIntoAWall) {
    Player& p = MakePlayer(100.0, 100.0);
    AniInit held = player_test::MakeAni(
        true, 4, ANI_LOOP,
        {{{10, 12, 22, 48}, HIT_SENSE_AIR}, {{2, 14, 30, 30}, HIT_SENSE_WALL_PUT}});
    p.SetAni(&held);
    p.milda.SetMode(MILDA_HELD);
    p.airborne = 1;
    p.speedX = 1.5;
    AddBlock(129, 90, HIT_SOLID, 32, 64);
    // The button released: she only meets the wall.
    p.held = 0;
    p.HitObjects();
    EXPECT_EQ(p.milda.mode, MILDA_HELD);
    // Held: the milda sticks in the wall's left face, she hangs from it.
    p.SetAni(&held);
    p.posX = 100.0;
    p.x = 100;
    p.held = KEY_A;
    p.HitObjects();
    EXPECT_EQ(p.milda.mode, MILDA_SIDEPUT);
    EXPECT_EQ(p.state, PLAYER_HANG);
    EXPECT_EQ(p.milda.posY, 100.0 + 45.0);
    EXPECT_EQ(p.milda.posX, 129.0 - p.milda.frameWidth);
    EXPECT_EQ(p.posY, p.milda.posY - 10.0);
    EXPECT_EQ(p.speedX, 0.0);
    EXPECT_EQ(p.milda.ownerHanging, 1);
}

}  // namespace

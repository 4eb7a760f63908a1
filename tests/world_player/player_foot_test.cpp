// The handlers on foot, one input step at a time (no motion): calling the
// milda, picking it up, the throws of the lying milda, crouching, jumping.
#include "engine/sprite/sprite_list.h"
#include "tests/world_player/support.h"

using player_test::PlayerTest;

namespace {

class Foot : public PlayerTest {
protected:
    // The milda lying on her floor line with its centre `dx` from hers.
    void LayMilda(Player& p, double dx, double dy = 0.0) {
        Milda& m = p.milda;
        m.SetMode(MILDA_PUT);
        mildaAni = player_test::MakeAni(true, 1);
        m.ani = nullptr;
        m.SetAni(&mildaAni);  // 32 wide: its centre is x + 16, its feet at y + 48
        // Its throw animations of the same size, so that a throw moves it
        // only by the throw's own shift.
        m.Ani(MILDA_ANI_GET_AND_ATTACK) = mildaAni;
        m.Ani(MILDA_ANI_GET_AND_ATTACK_TATE) = mildaAni;
        m.posX = p.posX + 16 - 16 + dx;
        m.posY = p.posY + dy;
        m.x = int32_t(m.posX);
        m.y = int32_t(m.posY);
    }
    AniInit mildaAni;
};

TEST_F(Foot, TheMildaButtonCallsTheMildaBackFromWhereSheCan) {
    Player& p = MakePlayer();
    p.KeyInput(KEY_A, KEY_A, 0);
    EXPECT_EQ(p.milda.mode, MILDA_SUMMON);
    EXPECT_EQ(p.summonCircles[0].inList, 0);  // from nothing: no circles
    for (uint8_t from : {uint8_t(MILDA_ATTACK_CANCEL), uint8_t(MILDA_ATTACK_CANCEL2),
                         uint8_t(MILDA_SIDEPUT_CANCEL), uint8_t(MILDA_UPPUT_CANCEL)}) {
        SCOPED_TRACE(int(from));
        g_spriteList.Init();
        g_spriteList.Add(&p);
        p.milda.mode = from;
        p.milda.x = 40;
        p.milda.y = 20;
        p.KeyInput(KEY_A, KEY_A, 0);
        EXPECT_EQ(p.milda.mode, MILDA_SUMMON);
        // Circles round her frame's centre and the milda's.
        EXPECT_EQ(p.summonCircles[0].inList, 1);
        EXPECT_EQ(p.summonCircles[0].posX, 100.0 + 16);
        EXPECT_EQ(p.summonCircles[0].posY, 100.0 + 24);
        EXPECT_EQ(p.summonCircles[1].posX, 40.0);
        EXPECT_EQ(p.summonCircles[1].radius, 0.0);
    }
    // A thrown or homing milda is not called back.
    for (uint8_t from : {uint8_t(MILDA_ATTACK), uint8_t(MILDA_RECALL), uint8_t(MILDA_APPEAR)}) {
        p.milda.mode = from;
        p.KeyInput(KEY_A, KEY_A, 0);
        EXPECT_EQ(p.milda.mode, from);
    }
    // A homing one is stopped.
    p.milda.mode = MILDA_COMEON;
    p.KeyInput(KEY_A, KEY_A, 0);
    EXPECT_EQ(p.milda.mode, MILDA_STOP);
}

TEST_F(Foot, ThePlacedMildaIsPickedUpNextToHerElseCalledBack) {
    struct Row {
        double dx, dy;
        uint8_t state;
        uint8_t mode;
    };
    const Row rows[] = {
        {19.0, 0.0, PLAYER_REPUT, MILDA_HELD},
        {-19.9, 0.0, PLAYER_REPUT, MILDA_HELD},
        {20.0, 0.0, PLAYER_STAND, MILDA_SUMMON},
        {5.0, 1.0, PLAYER_STAND, MILDA_SUMMON},  // one pixel off her floor line
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.dx);
        g_spriteList.Init();
        Player& p = MakePlayer();
        LayMilda(p, r.dx, r.dy);
        p.KeyInput(KEY_A, KEY_A, 0);
        EXPECT_EQ(p.state, r.state);
        EXPECT_EQ(p.milda.mode, r.mode);
    }
    // Walking it needs a slow step: |trunc(speed)| at most 1.
    for (double speed : {1.9, 2.0}) {
        g_spriteList.Init();
        Player& p = MakePlayer();
        p.SetState(PLAYER_WALK);
        p.speedX = speed;
        LayMilda(p, 0.0);
        p.KeyInput(KEY_A, KEY_A, 0);
        EXPECT_EQ(p.state == PLAYER_REPUT, speed < 2.0) << speed;
    }
}

TEST_F(Foot, ADirectionWithTheButtonThrowsTheLyingMildaOnFrameTwo) {
    struct Row {
        uint8_t held;
        uint8_t state;
        double vx, vy, shift;
    };
    const Row rows[] = {
        {KEY_RIGHT, PLAYER_PUTATTACK, 10.0, 0.0, -10.0},
        {KEY_LEFT, PLAYER_PUTATTACK, -10.0, 0.0, -10.0},
        {KEY_UP, PLAYER_PUTATTACK_U, 0.0, -10.0, -10.0},
        {KEY_DOWN, PLAYER_PUTATTACK_D, 0.0, 10.0, -20.0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(int(r.held));
        g_spriteList.Init();
        Player& p = MakePlayer();
        LayMilda(p, 60.0);
        const double y = p.milda.posY;
        p.KeyInput(r.held, KEY_A | r.held, 0);
        ASSERT_EQ(p.state, r.state);
        EXPECT_EQ(p.throwDone, 0);
        // Nothing until the animation shows frame 2.
        p.KeyInput(0, 0, 0);
        EXPECT_EQ(p.milda.mode, MILDA_PUT);
        p.SetFrame(2);
        p.KeyInput(0, 0, 0);
        EXPECT_EQ(p.milda.mode, MILDA_ATTACK);
        EXPECT_EQ(p.milda.vx, r.vx);
        EXPECT_EQ(p.milda.vy, r.vy);
        EXPECT_EQ(p.milda.posY, y + r.shift);
        EXPECT_EQ(p.throwDone, 1);
        // Its end: standing again.
        p.aniFinished = 1;
        p.KeyInput(0, 0, 0);
        EXPECT_EQ(p.state, PLAYER_STAND);
    }
}

TEST_F(Foot, StandingAndWalkingChoices) {
    Player& p = MakePlayer();
    // Both directions: she stays.
    p.KeyInput(KEY_LEFT | KEY_RIGHT, KEY_LEFT | KEY_RIGHT, 0);
    EXPECT_EQ(p.state, PLAYER_STAND);
    // Up and a direction: the later choice (the walk) wins.
    p.KeyInput(KEY_UP | KEY_RIGHT, KEY_UP | KEY_RIGHT, 0);
    EXPECT_EQ(p.state, PLAYER_WALK);
    // Crouching from a walk halves a speed below 1.0 (the leftward ones
    // all are), not a faster one to the right.
    for (double speed : {1.5, 0.5, -1.5}) {
        p.SetState(PLAYER_WALK);
        p.SetAni(p.AniOf(PANI_WALK, speed > 0));
        p.speedX = speed;
        p.KeyInput(KEY_DOWN, KEY_DOWN, 0);
        EXPECT_EQ(p.state, PLAYER_SIT) << speed;
        EXPECT_EQ(p.speedX, speed < 1.0 ? speed * 0.5 : speed) << speed;
    }
}

TEST_F(Foot, LettingGoOfJumpCutsTheRiseToFour) {
    for (double speed : {-4.1, -3.9, -9.0}) {
        g_spriteList.Init();
        Player& p = MakePlayer();
        p.SetState(PLAYER_JUMP);
        p.maxY = INT32_MAX;
        p.speedY = speed;
        p.KeyInput(0, 0, KEY_C);
        EXPECT_EQ(p.speedY, speed < -4.0 ? -4.0 : speed) << speed;
    }
}

TEST_F(Foot, TheDamageTimerRunsOnAcrossAJump) {
    Player& p = MakePlayer();
    p.SetState(PLAYER_DAMAGE);
    for (int i = 0; i < 20; ++i) p.KeyInput(0, 0, 0);
    EXPECT_EQ(p.damageTimer, 20);
    p.KeyInput(KEY_C, KEY_C, 0);
    EXPECT_EQ(p.state, PLAYER_JUMP);
    // A new hit: the count goes on from 20, so this one ends after 11 more.
    p.SetState(PLAYER_DAMAGE);
    int frames = 0;
    while (p.state == PLAYER_DAMAGE && frames < 40) {
        p.KeyInput(0, 0, 0);
        ++frames;
    }
    EXPECT_EQ(frames, 12);
    EXPECT_EQ(p.state, PLAYER_WALK);
    EXPECT_EQ(p.damageTimer, 0);
}

TEST_F(Foot, TheIdleJitterKeepsTheStandDurationInBounds) {
    Player& p = MakePlayer();
    p.AniOf(PANI_STAND, true)->durations[0] = 8;
    for (int i = 0; i < 500; ++i) {
        p.KeyInput(0, 0, 0);
        const uint32_t d = p.AniOf(PANI_STAND, true)->durations[0];
        ASSERT_GE(d, 8u);
        ASSERT_LE(d, 360u);
    }
}

TEST_F(Foot, PushedByTheViewSheCrouchesAndGetsUp) {
    Player& p = MakePlayer();
    p.SetLook(PIMG_SIT, PANI_SIT, true);
    p.SetState(PLAYER_SCROLL_PUSHED);
    p.speedX = 1.0;
    p.KeyInput(KEY_DOWN, 0, 0);
    EXPECT_EQ(p.state, PLAYER_SCROLL_PUSHED);
    EXPECT_EQ(p.speedX, 1.0 - 0.8 * 0.05);
    p.KeyInput(0, 0, KEY_DOWN);  // down let go: she gets up walking
    EXPECT_EQ(p.state, PLAYER_WALK);
    EXPECT_EQ(p.ani, p.AniOf(PANI_WALK, true));
    p.SetState(PLAYER_SCROLL_PUSHED);
    p.KeyInput(KEY_C, KEY_C, 0);
    EXPECT_EQ(p.state, PLAYER_SIT_AIR);
    EXPECT_EQ(p.speedY, -9.0);
}

}  // namespace

namespace {

TEST_F(Foot, AWalkBrakesOnATurnFromOneUpAndTurnsBelowIt) {
    struct Row {
        double speed;
        uint8_t held;
        uint8_t state;
    };
    // Walking right (facing right) and pressing left: at 1.0 and below the
    // walk turns first (and so never brakes); above it she brakes.
    const Row rows[] = {
        {0.99, KEY_LEFT, PLAYER_WALK},
        {1.0, KEY_LEFT, PLAYER_WALK},
        {1.01, KEY_LEFT, PLAYER_BRAKE},
        // With both held the walk turns left and then brakes at exactly 1.0.
        {1.0, KEY_LEFT | KEY_RIGHT, PLAYER_BRAKE},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.speed);
        g_spriteList.Init();
        Player& p = MakePlayer();
        p.SetState(PLAYER_WALK);
        p.SetAni(p.AniOf(PANI_WALK, true));
        p.speedX = r.speed;
        p.KeyInput(r.held, r.held, 0);
        EXPECT_EQ(p.state, r.state);
    }
}

}  // namespace

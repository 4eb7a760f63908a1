// The player's life, speed helpers and state control, without files.
#include "tests/world_player/support.h"

using player_test::PlayerTest;

namespace {

// Init answers 1 or 0 and claims the global g_player only on success. Type 3 is tried first, while
// no player is active, so the null check shows that a refused Init leaves the pointer alone and
// reports one message. The second player keeps its default type and passes.
TEST_F(PlayerTest, InitMakesHerTheActivePlayerOnlyForAKnownType) {
    Player bad;
    bad.type = 3;
    EXPECT_EQ(bad.Init(Player::kZOrder, Player::kFlags), 0);
    ASSERT_EQ(messages.texts().size(), 1u);
    EXPECT_NE(messages.texts()[0].find("playerのtypeが設定されていません。"), std::string::npos);
    EXPECT_EQ(g_player, nullptr);

    Player p;
    ASSERT_EQ(p.Init(Player::kZOrder, Player::kFlags), 1);
    EXPECT_EQ(g_player, &p);
    EXPECT_EQ(p.Hearts(), 3);
    EXPECT_EQ(p.state, PLAYER_NONE);
    EXPECT_EQ(p.maxSpeed, 2);
    EXPECT_EQ(p.accel, 0.1);
    EXPECT_EQ(p.friction, 0.05);
    EXPECT_EQ(p.gravity, 5.0 / 12.0);
    EXPECT_EQ(p.jumpSpeed, -9.0);
    EXPECT_EQ(p.floatAllowed, 1);
    EXPECT_EQ(p.catchRiseLimit, -10);
    EXPECT_EQ(p.riseLimit, -12);
    EXPECT_EQ(p.killOffscreen, 0);
    EXPECT_EQ(p.z_order, 128);
    EXPECT_EQ(p.flags, Player::kFlags);
    // p is a local of this test, so the global pointer to it is cleared before it goes out of
    // scope and dangles.
    g_player = nullptr;
}

// These players never go through Init, so the limit of 2 and the friction of 0.05 that AccelX
// applies are already in place after construction.
TEST(PlayerSpeed, FrictionStopsAtZeroAndAccelerationKeepsToTheMaximum) {
    struct Row {
        double speed, amount, friction, accel;
    };
    // friction: toward 0 by the amount; accel: +0.1 within [-2, 2] (friction 0.05 first
    // when beyond it).
    const Row rows[] = {
        {0.0, 0.05, 0.0, 0.1},
        {0.05, 0.05, 0.0, 0.05 + 0.1},
        {0.04, 0.05, 0.0, 0.04 + 0.1},
        {-0.05, 0.05, 0.0, -0.05 + 0.1},
        {1.0, 0.05, 1.0 - 0.05, 1.0 + 0.1},
        {-1.0, 0.05, -1.0 + 0.05, -1.0 + 0.1},
        {1.95, 0.05, 1.95 - 0.05, 2.0},       // clamped to the maximum
        {2.0, 0.05, 2.0 - 0.05, 2.0},         // at it: stays
        {2.04, 0.05, 2.04 - 0.05, 2.0},       // beyond: friction brings it in, then the clamp
        {2.5, 0.05, 2.5 - 0.05, 2.5 - 0.05},  // still beyond after the friction: unchanged
        {-2.5, 0.05, -2.5 + 0.05, -2.5 + 0.05},
    };
    // The comparisons are exact, which works because each expected value is written as the
    // arithmetic that produces it. For 2.04, friction gives 1.99, adding 0.1 gives 2.09, and the
    // clamp returns 2.0. For 2.5, friction gives 2.45, still beyond 2, so nothing is added.
    for (const Row& r : rows) {
        Player p;
        p.speedX = r.speed;
        p.FrictionX(r.amount);
        EXPECT_EQ(p.speedX, r.friction) << r.speed;
        // FrictionX has already changed the speed, so it is set again to give AccelX the row's own
        // start value.
        p.speedX = r.speed;
        p.AccelX(0.1);
        EXPECT_EQ(p.speedX, r.accel) << r.speed;
        p.speedY = r.speed;
        p.FrictionY(r.amount);
        EXPECT_EQ(p.speedY, r.friction) << r.speed;
    }
}

TEST_F(PlayerTest, SetStatePutsOnTheStatesImageAndTheAnimationOfHerFacing) {
    Player& p = MakePlayer();
    // Distinct pictures, so that the choice of image shows.
    for (SurfacePtr& image : p.images) image = platform::Surface::Create(2, 2);
    struct Row {
        uint8_t state;
        int32_t imageRight, imageLeft, pair;
    };
    // Four rows name a separate image for each facing; in the others both facings share one image,
    // and only the animation differs.
    const Row rows[] = {
        {PLAYER_WALK, PIMG_WALK, PIMG_WALK, PANI_WALK},
        {PLAYER_SIT_AIR, PIMG_SIT, PIMG_SIT, PANI_SIT},
        {PLAYER_DYING, PIMG_DAMAGE, PIMG_DAMAGE, PANI_DAMAGE_A},
        {PLAYER_REPUT, PIMG_HPUT, PIMG_HPUT, PANI_REPUT},
        {PLAYER_HANGUP_CLIMB, PIMG_HANGUP, PIMG_HANGUP, PANI_HANGUP_CLIMB},
        {PLAYER_SCROLL_PUSHED, PIMG_SIT, PIMG_SIT, PANI_SIT},
        {PLAYER_HSKYTHROW_D, PIMG_HSKYTHROW_D_R, PIMG_HSKYTHROW_D_L, PANI_HSKYTHROW_D},
        {PLAYER_HSKYTHROW_LR, PIMG_HSKYTHROW_R, PIMG_HSKYTHROW_L, PANI_HSKYTHROW_LR},
        {PLAYER_HTHROW_LR, PIMG_HTHROW_R, PIMG_HTHROW_L, PANI_HTHROW_LR},
        {PLAYER_HRUN, PIMG_HRUNR, PIMG_HRUNL, PANI_HRUN},
        {PLAYER_HTHROW_U, PIMG_HSKYTHROW_U, PIMG_HSKYTHROW_U, PANI_HSKYTHROW_U},
        {PLAYER_HSCROLL_PUSHED, PIMG_HSIT, PIMG_HSIT, PANI_HSIT},
    };
    for (const Row& r : rows) {
        for (bool right : {true, false}) {
            SCOPED_TRACE(testing::Message() << int(r.state) << (right ? " right" : " left"));
            // SetState takes no facing. Between the two passes only the animation she wears
            // changes, so it is what decides the side and must be set first.
            p.SetAni(p.AniOf(PANI_STAND, right));
            p.SetState(r.state);
            EXPECT_EQ(p.state, r.state);
            EXPECT_EQ(p.surface, p.images[size_t(right ? r.imageRight : r.imageLeft)]);
            EXPECT_EQ(p.ani, p.AniOf(r.pair, right));
        }
    }
    // States that leave the animation to their caller keep it.
    for (uint8_t s : {uint8_t(PLAYER_SKYPUTATTACK_U), uint8_t(PLAYER_HANG_MOVE),
                      uint8_t(PLAYER_ENTER), uint8_t(PLAYER_GOAL), uint8_t(7), uint8_t(255)}) {
        // The left-facing run look is put back before each state, so a change made by one state
        // cannot hide behind the next.
        p.SetLook(PIMG_RUN, PANI_RUN, false);
        p.SetState(s);
        EXPECT_EQ(p.ani, p.AniOf(PANI_RUN, false)) << int(s);
        EXPECT_EQ(p.surface, p.images[PIMG_RUN]) << int(s);
    }
    // The clear poses put theirs on in their entry.
    p.SetLook(PIMG_STAND, PANI_STAND, false);
    p.SetState(PLAYER_PISU);
    EXPECT_EQ(p.ani, p.AniOf(PANI_PISU, false));
    EXPECT_EQ(p.surface, p.images[PIMG_PISU]);
}

TEST_F(PlayerTest, TheGhostTakesOnlyTheLookOfAState) {
    Player& p = MakePlayer(50.5, 70.25);
    // An id of -1 makes her the ghost: the brake animation goes on, but the state stays at
    // standing and the entry action of the brake is skipped.
    p.id = -1;
    p.SetState(PLAYER_BRAKE);
    EXPECT_EQ(p.state, PLAYER_STAND);
    EXPECT_EQ(p.ani, p.AniOf(PANI_BRAKE, true));
    EXPECT_EQ(p.posX, 50.5);
    EXPECT_EQ(p.posY, 70.25);
    EXPECT_EQ(p.x, 50);
    EXPECT_EQ(p.y, 70);
    EXPECT_EQ(g_spriteList.count, 1);  // no brake puffs
}

TEST_F(PlayerTest, EntryAndExitActions) {
    // One player goes through the whole chain, and several checks depend on the state before: the
    // 20 px come back only because she leaves the flight, and the maximum speed goes 2, 1, 2.
    // Reordering the calls changes the expected values.
    Player& p = MakePlayer(100.0, 100.0);
    // Flying: 20 px up on entry, down again on leaving.
    p.SetState(PLAYER_HFLY);
    EXPECT_EQ(p.posY, 80.0);
    EXPECT_EQ(p.y, 80);
    // Set by hand during the flight, so that the 0 below shows the flag being cleared on the way
    // out.
    p.milda.ownerHanging = 1;
    p.SetState(PLAYER_HSTAND);
    EXPECT_EQ(p.posY, 100.0);
    EXPECT_EQ(p.milda.ownerHanging, 0);
    // Moving along a bar halves the maximum speed, leaving doubles it.
    p.SetState(PLAYER_HANG_MOVE);
    EXPECT_EQ(p.maxSpeed, 1);
    p.SetState(PLAYER_HANG_STILL);
    EXPECT_EQ(p.maxSpeed, 2);
    // Hanging from the milda.
    p.SetState(PLAYER_HANG);
    EXPECT_EQ(p.milda.ownerHanging, 1);
    p.SetState(PLAYER_JUMP);
    EXPECT_EQ(p.milda.ownerHanging, 0);
    // The counters the handlers rely on.
    p.throwDone = 1;
    p.SetState(PLAYER_SKYPUTATTACK_U);
    EXPECT_EQ(p.throwDone, 0);
    p.piyoCounter = 9;
    p.SetState(PLAYER_PIYO);
    EXPECT_EQ(p.piyoCounter, 0);
    p.stillCounter = 40;
    g_stageMap.g_scrollRequest = 1.0;
    p.SetState(PLAYER_SIT);
    p.SetState(PLAYER_STAND);
    EXPECT_EQ(p.stillCounter, 0);
    EXPECT_EQ(g_stageMap.g_scrollRequest, 0.0);
    // The entry: placed off the left edge with the camera off.
    g_stageMap.cameraOn = 1;
    p.scrollOutCheck = 1;
    // A floor limit is given here so that NoFloor below proves the entry drops it.
    p.maxY = 200;
    p.SetState(PLAYER_ENTER);
    EXPECT_EQ(p.posX, -50.0);
    EXPECT_EQ(p.posY, 50.0);
    EXPECT_EQ(p.x, -50);
    EXPECT_EQ(p.speedX, 3.0);
    EXPECT_EQ(p.speedY, 0.2);
    EXPECT_TRUE(p.NoFloor());
    EXPECT_EQ(p.scrollOutCheck, 0);
    EXPECT_EQ(g_stageMap.cameraOn, 0);
    // The goal switches the auto-scroll off.
    g_stageMap.autoScrollX = g_stageMap.autoScrollY = 1;
    p.scriptStep = 2;
    p.SetState(PLAYER_GOAL);
    EXPECT_EQ(p.scriptStep, 0);
    EXPECT_EQ(g_stageMap.autoScrollX, 0);
    EXPECT_EQ(g_stageMap.autoScrollY, 0);
}

TEST_F(PlayerTest, PickingTheMildaUpPutsItInHerHands) {
    Player& p = MakePlayer();
    p.milda.SetMode(MILDA_PUT);
    // Both speeds start above zero, as otherwise the zero checks would pass without SetState doing
    // anything.
    p.milda.vx = 1.0;
    p.speedX = 0.7;
    p.SetState(PLAYER_REPUT);
    EXPECT_EQ(p.speedX, 0.0);
    EXPECT_EQ(p.milda.vx, 0.0);
    EXPECT_EQ(p.milda.mode, MILDA_HELD);
    EXPECT_EQ(p.milda.surface, nullptr);
    EXPECT_EQ(p.milda.ani, &p.milda.Ani(MILDA_ANI_NOTLIVE));
}

TEST_F(PlayerTest, AStartClearsWhatTheLastAttemptLeft) {
    Player& p = MakePlayer();
    p.SetHitFlag(1);
    p.invincibleCounter = 77;
    p.blinkHidden = 1;
    p.SetHearts(1);
    p.StartWalkIn();
    EXPECT_EQ(p.hitFlags, 0u);
    EXPECT_EQ(p.invincibleCounter, 0);
    EXPECT_EQ(p.invincible, 0);
    EXPECT_EQ(p.blinking, 0);
    EXPECT_EQ(p.Hearts(), 3);
    EXPECT_EQ(p.state, PLAYER_WALK);
    EXPECT_EQ(p.ani, p.AniOf(PANI_WALK, true));
    EXPECT_EQ(p.posX, 140.0);
    EXPECT_EQ(p.posY, 100.0);
    EXPECT_EQ(p.speedX, 0.0);

    // The walk-in has just cleared these, so they are set again to test the fly-in's own reset.
    p.SetHitFlag(1);
    p.invincibleCounter = 5;
    p.StartFlyIn();
    EXPECT_EQ(p.hitFlags, 0u);
    EXPECT_EQ(p.invincibleCounter, 0);
    EXPECT_EQ(p.state, PLAYER_ENTER);
    // PLAYER_ENTER leaves the animation to its caller, so the right-facing flight must be put on
    // by StartFlyIn itself.
    EXPECT_EQ(p.ani, p.AniOf(PANI_HFLY, true));
}

}  // namespace

// Replays of her moves with the milda in hand (walk, run, brake, crouch,
// the crouching jump, looking up, being hit), and of the milda stuck in ice
// and coming loose.  She starts standing with the milda at x 122.5, y 160 on
// the floor whose top is at y 208, facing right.
#include <algorithm>

#include "tests/world_milda/milda_fixture.h"

using milda_test::JumpYs;
using milda_test::kGravity;
using milda_test::kStandX;
using milda_test::kStandY;
using milda_test::MildaReplay;
using replay::Script;

namespace {

TEST_F(MildaReplay, WithTheMildaSheWalksRunsBrakesAndTurns) {
    FlatStage();
    StandWithMilda();
    world.Run(Script().Hold(KEY_RIGHT, 25).Hold(KEY_LEFT, 22));
    // 0.1 a frame from standing, running from the frame the speed is 2.
    double speed = 0.0;
    for (size_t i = 1; i <= 25; ++i) {
        speed = std::min(speed + 0.1, 2.0);
        SCOPED_TRACE(i);
        EXPECT_EQ(At(i).speedX, speed);
        EXPECT_EQ(At(i).state, speed >= 2.0 ? PLAYER_HRUN : PLAYER_HWALK);
    }
    EXPECT_EQ(At(20).state, PLAYER_HRUN);
    // Left at full speed: the brake (its sound), 2 x friction a frame for
    // 20 frames, then walking to the left.
    EXPECT_EQ(At(26).state, PLAYER_HBRAKE);
    EXPECT_TRUE(Played(At(26), "sound\\miko\\brake01.wav"));
    EXPECT_EQ(player().milda.mode, MILDA_HELD);
    speed = 2.0;
    for (size_t i = 27; i <= 46; ++i) {
        speed = speed <= 0.1 ? 0.0 : speed - 0.1;
        EXPECT_EQ(At(i).speedX, speed) << i;
    }
    EXPECT_EQ(At(45).state, PLAYER_HBRAKE);
    EXPECT_EQ(At(46).state, PLAYER_HWALK);
    EXPECT_EQ(At(47).speedX, -0.1);
    EXPECT_FALSE(player().sounds[PSND_BRAKE].playing());
}

TEST_F(MildaReplay, WithTheMildaSheCrouchesJumpsCrouchingAndStandsUp) {
    FlatStage();
    StandWithMilda();
    world.Run(Script().Hold(KEY_DOWN, 3).Hold(KEY_DOWN | KEY_C, 1).Hold(KEY_DOWN, 40).Idle(2));
    EXPECT_EQ(At(1).state, PLAYER_HSIT);
    EXPECT_EQ(At(3).state, PLAYER_HSIT);
    // The crouching jump (no jump sound), cut short when the button is let
    // go; it lands in the frame it is back at y 160.
    EXPECT_EQ(At(4).state, PLAYER_HSIT_AIR);
    EXPECT_FALSE(Played(At(4), "sound/miko/jump.wav"));
    const std::vector<double> ys = JumpYs(kStandY, 40, -9.0, 2);
    size_t land = 0;
    for (size_t k = 2; k <= ys.size() && !land; ++k) {
        if (ys[k - 1] >= kStandY) {
            land = k;
            break;
        }
        EXPECT_EQ(At(3 + k).y, ys[k - 1]) << k;
        EXPECT_EQ(At(3 + k).state, PLAYER_HSIT_AIR) << k;
    }
    ASSERT_GT(land, 2u);
    EXPECT_EQ(At(3 + land).y, kStandY);
    EXPECT_EQ(At(4 + land).state, PLAYER_HSIT);
    // Down let go: she stands with it.
    EXPECT_EQ(At(45).state, PLAYER_HSTAND);
    EXPECT_EQ(At(45).mildaMode, MILDA_HELD);
}

TEST_F(MildaReplay, WithTheMildaSheLooksUpAndThrowsItUpFromThere) {
    FlatStage();
    StandWithMilda();
    world.Run(Script().Hold(KEY_UP, 35).Hold(KEY_UP | KEY_A, 1).Idle(1));
    for (size_t i = 1; i <= 35; ++i) EXPECT_EQ(At(i).state, PLAYER_HLOOKUP) << i;
    // Counting from her second frame of looking up: 34 by frame 35.
    EXPECT_EQ(player().state, PLAYER_HTHROW_U);
    EXPECT_EQ(At(36).state, PLAYER_HTHROW_U);
    EXPECT_EQ(player().stillCounter, 0);  // reset when she stopped looking up
}

TEST_F(MildaReplay, HitWithTheMildaSheIsKnockedBackAndKeepsIt) {
    FlatStage();
    // A hazard on the floor, its left side at x 160: walking right (x =
    // 122.5 + 0.05 k (k - 1) after frame k) her body's right edge (x + 23)
    // meets it in frame 18 (x 137.8).
    world.stage.Block(20, 22, 2, 4, HIT_HAZARD);
    StandWithMilda();
    world.Run(Script().Hold(KEY_RIGHT, 18).Idle(40));
    EXPECT_EQ(At(17).state, PLAYER_HWALK);
    const replay::FrameState& hit = At(18);
    EXPECT_EQ(hit.state, PLAYER_HDAMAGE_AIR);
    EXPECT_EQ(hit.speedX, -2.0);
    EXPECT_EQ(hit.hearts, 2);
    EXPECT_TRUE(Played(hit, "voice/miko/damage.wav"));
    EXPECT_EQ(hit.mildaMode, MILDA_HELD);
    // On the floor: hurt on the ground from the next frame; the damage timer
    // counts one a frame from there and ends it when it has passed 30.
    EXPECT_EQ(At(19).state, PLAYER_HDAMAGE);
    for (size_t i = 19; i <= 49; ++i) EXPECT_EQ(At(i).state, PLAYER_HDAMAGE) << i;
    EXPECT_EQ(At(50).state, PLAYER_HWALK);
    EXPECT_EQ(At(50).mildaMode, MILDA_HELD);
}

TEST_F(MildaReplay, StuckInAnIceWallTheMildaSlidesDownUnderHerAndSheTakesItBack) {
    FlatStage();
    // The wall of R9 made of ice (left side at x 160, down to y 160).
    world.stage.Block(20, 0, 2, 20, HIT_ICE);
    StandWithMilda();
    world.Run(Script().Hold(KEY_RIGHT | KEY_C | KEY_A, 22).Idle(60));
    EXPECT_EQ(At(22).state, PLAYER_HANG);
    EXPECT_EQ(At(22).mildaMode, MILDA_SIDEPUT2);
    // Her weight pulls it down the ice: 0.2 of the gravity a frame more
    // (at most 4), from its own move of the frame she took hold.
    EXPECT_EQ(At(22).mildaVY, kGravity * 0.2);
    double y = At(22).mildaY, vy = At(22).mildaVY;
    size_t off = 0;
    for (size_t i = 23; i <= 82 && !off; ++i) {
        y += vy;
        vy = std::min(vy + kGravity * 0.2, 4.0);
        // Its wall probe (y .. y + 8) leaves the ice below y 160.
        if (int(y) > 160) {
            off = i;
            break;
        }
        SCOPED_TRACE(i);
        EXPECT_EQ(At(i).mildaMode, MILDA_SIDEPUT2);
        EXPECT_EQ(At(i).mildaY, y);
        EXPECT_EQ(At(i).mildaVY, vy);
        EXPECT_EQ(At(i).state, PLAYER_HANG);
    }
    ASSERT_GT(off, 23u);
    // Off the ice with her hanging it is not cancelled: in the next frame she
    // takes it into her hands (without the reput sound) and falls.
    EXPECT_EQ(At(off).mildaMode, MILDA_SIDEPUT2);
    EXPECT_EQ(At(off + 1).state, PLAYER_HJUMP);
    EXPECT_EQ(At(off + 1).mildaMode, MILDA_HELD);
    EXPECT_FALSE(Played(At(off + 1), "sound/miko/milda_reput.wav"));
}

TEST_F(MildaReplay, StuckInAnIceCeilingTheMildaTakesHerSpeedAndSlidesToAStop) {
    FlatStage();
    world.stage.Block(16, 10, 14, 2, HIT_ICE);
    StandWithMilda();
    world.Run(Script().Hold(KEY_RIGHT | KEY_C | KEY_A, 9).Idle(20));
    EXPECT_EQ(At(9).state, PLAYER_HANGUP);
    EXPECT_EQ(At(9).mildaMode, MILDA_UPPUT2);
    // Her speed in that frame (0.05 a frame from frame 2 on: 0.4), less the
    // friction of its own move in the same frame.
    double vx = 0.0;
    for (int k = 2; k <= 9; ++k) vx += 0.05;
    vx -= 0.05;
    EXPECT_EQ(At(9).mildaVX, vx);
    // It slides on with the friction (0.05 a frame) and she hangs under it.
    double x = At(9).mildaX;
    for (size_t i = 10; i <= 29; ++i) {
        x += vx;
        vx = vx > 0.05 ? vx - 0.05 : 0.0;
        SCOPED_TRACE(i);
        EXPECT_EQ(At(i).mildaX, x);
        EXPECT_EQ(At(i).mildaVX, vx);
        EXPECT_EQ(At(i).mildaMode, MILDA_UPPUT2);
        EXPECT_EQ(At(i).state, PLAYER_HANGUP);
    }
}

TEST_F(MildaReplay, AMildaWhoseWallGoesFallsOnTheSecondFrameAndSheWithIt) {
    FlatStage();
    Sprite& wall = world.stage.Block(20, 0, 2, 20, HIT_SOLID);
    StandWithMilda();
    world.Run(Script().Hold(KEY_RIGHT | KEY_C | KEY_A, 22).Idle(3));
    ASSERT_EQ(player().state, PLAYER_HANG);
    // The wall can no longer be met (as when it is broken).
    wall.hitSideMask = 0;
    MarkStart();
    world.Run(Script().Idle(5));
    // Frame 1's pass finds no support, frame 2 counts it, frame 3 cancels.
    EXPECT_EQ(At(2).mildaMode, MILDA_SIDEPUT);
    EXPECT_EQ(At(3).mildaMode, MILDA_SIDEPUT_CANCEL);
    EXPECT_EQ(At(3).state, PLAYER_HANG);
    EXPECT_EQ(At(4).state, PLAYER_JUMP);
}

TEST_F(MildaReplay, AMildaWhoseCeilingGoesFallsAndSheWithIt) {
    FlatStage();
    Sprite& ceiling = world.stage.Block(16, 10, 14, 2, HIT_SOLID);
    StandWithMilda();
    world.Run(Script().Hold(KEY_C | KEY_A, 9).Idle(3));
    ASSERT_EQ(player().state, PLAYER_HANGUP);
    ceiling.hitSideMask = 0;
    MarkStart();
    world.Run(Script().Idle(5));
    EXPECT_EQ(At(2).mildaMode, MILDA_UPPUT);
    EXPECT_EQ(At(3).mildaMode, MILDA_UPPUT_CANCEL);
    EXPECT_EQ(At(4).state, PLAYER_JUMP);
    // Fallen, it can be called back.
    EXPECT_EQ(player().balloon.target, &milda());
}

}  // namespace

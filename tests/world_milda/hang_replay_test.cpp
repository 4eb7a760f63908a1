// Replays of hanging from the milda: stuck in a wall at the top of a jump,
// jumping off it (it shakes) and grabbing it again, taking it back; stuck in
// a ceiling, slipping down it and dropping, climbing on it.  She starts
// standing with the milda at x 122.5, y 160 on the floor whose top is at
// y 208, facing right.
#include <algorithm>
#include <cmath>

#include "tests/world_milda/milda_fixture.h"

using milda_test::JumpYs;
using milda_test::kGravity;
using milda_test::kStandX;
using milda_test::kStandY;
using milda_test::MildaReplay;
using replay::Script;

namespace {

// Her x when she jumps holding right from standing: the jump's first frame
// adds nothing, every later one 0.05 (half the acceleration), and the
// sprite moves by the speed the frame before left.
double JumpRightX(int frame) {
    double x = kStandX, speed = 0.0, moveBy = 0.0;
    for (int k = 1; k <= frame; ++k) {
        if (k > 1) speed += 0.05;
        x += moveBy;
        moveBy = speed;
    }
    return x;
}

TEST_F(MildaReplay, AtTheTopOfAJumpTheMildaSticksInTheWallAndSheHangsFromIt) {
    // The wall's left side at x 160, from the top down to y 160.
    FlatStage();
    world.stage.Block(20, 0, 2, 20, HIT_SOLID);
    StandWithMilda();
    world.Run(Script().Hold(KEY_RIGHT | KEY_C | KEY_A, 22));
    // Rising, the held jump's ceiling sensor (inside her body's width) meets
    // no wall; at the top of the full jump (the 22nd tick) the jump shows
    // its frame 2, whose wall sensor (to x + 30) reaches the wall.
    const std::vector<double> ys = JumpYs(kStandY, 22);
    for (size_t i = 1; i <= 21; ++i) {
        EXPECT_EQ(At(i).state, PLAYER_HJUMP) << i;
        EXPECT_EQ(At(i).y, ys[i - 1]) << i;
        EXPECT_EQ(At(i).x, JumpRightX(int(i))) << i;
    }
    const double x22 = JumpRightX(22), y22 = ys[21];
    ASSERT_EQ(x22, 133.0);
    ASSERT_EQ(y22, 58.5);
    const replay::FrameState& stuck = At(22);
    EXPECT_EQ(stuck.state, PLAYER_HANG);
    EXPECT_EQ(stuck.mildaMode, MILDA_SIDEPUT);
    EXPECT_EQ(stuck.mildaX, 160.0 - 40.0);  // its right end at the wall
    EXPECT_EQ(stuck.mildaY, y22 + 45.0);
    EXPECT_EQ(stuck.y, y22 + 45.0 - 10.0);
    EXPECT_EQ(stuck.x, std::min(x22, 120.0 + 5.0));
    EXPECT_EQ(stuck.speedX, 0.0);
    EXPECT_TRUE(Played(stuck, "sound/miko/milda_put.wav"));
    EXPECT_EQ(milda().ani, &milda().Ani(MILDA_ANI_RIGHTPUT));
    EXPECT_EQ(milda().ownerHanging, 1);

    // Hanging: kept at the milda's x (both face right), 10 above it.
    world.Run(Script().Idle(5));
    for (size_t i = 23; i <= 27; ++i) {
        EXPECT_EQ(At(i).state, PLAYER_HANG) << i;
        EXPECT_EQ(At(i).x, 120.0) << i;
        EXPECT_EQ(At(i).y, 93.5) << i;
        EXPECT_EQ(At(i).mildaMode, MILDA_SIDEPUT) << i;
    }

    // A short jump off it (the button let go at once): it shakes for its 12
    // ticks and is stuck again.
    MarkStart();
    world.Frame({KEY_C, KEY_C, 0});
    EXPECT_EQ(milda().ownerHanging, 0);
    world.Frame({0, 0, KEY_C});
    world.Run(Script().Idle(39));
    EXPECT_EQ(At(1).state, PLAYER_JUMP);
    EXPECT_TRUE(Played(At(1), "sound/miko/jump.wav"));
    EXPECT_EQ(At(1).mildaMode, MILDA_SHAKE);
    for (size_t i = 1; i <= 11; ++i) EXPECT_EQ(At(i).mildaMode, MILDA_SHAKE) << i;
    EXPECT_EQ(At(12).mildaMode, MILDA_SIDEPUT);
    // Falling back she grabs its handle (y 103 .. 111) with her grab sensor
    // (y .. y + 4): met on its top or bottom, not from inside it.
    double y = 93.5, speed = 0.0, moveBy = 0.0;
    size_t grabbed = 0;
    for (size_t k = 1; k <= 40 && !grabbed; ++k) {
        if (k == 1) speed = -9.0;
        if (k == 2) speed = -4.0;  // let go
        y += moveBy;
        moveBy = speed;
        speed += kGravity;
        const int iy = int(y);
        if (moveBy > 0.0 && ((iy >= 99 && iy <= 103) || (iy >= 107 && iy <= 111))) grabbed = k;
        if (!grabbed) {
            EXPECT_EQ(At(k).y, y) << k;
        }
    }
    ASSERT_GT(grabbed, 1u);
    EXPECT_EQ(At(grabbed - 1).state, PLAYER_JUMP);
    EXPECT_EQ(At(grabbed).state, PLAYER_HANG);
    EXPECT_EQ(At(grabbed).y, 93.5);

    // The milda button takes it back: falling with it in her hands.
    MarkStart();
    world.Run(Script().Hold(KEY_A, 1).Idle(1));
    EXPECT_EQ(At(1).state, PLAYER_HJUMP);
    EXPECT_EQ(At(1).mildaMode, MILDA_HELD);
    EXPECT_TRUE(Played(At(1), "sound/miko/milda_reput.wav"));
    EXPECT_EQ(milda().ownerHanging, 0);
}

class CeilingReplay : public MildaReplay {
protected:
    // A ceiling from x 128 to 240 with its bottom at y 96; she jumps under it
    // with the milda button held.  The held jump's ceiling sensor (y - 6 ..
    // y + 2) meets its bottom in frame 9 (y 99.67): the milda sticks in it 35
    // right of her x, and she hangs under it at its x - 14.
    void StickIntoTheCeiling() {
        FlatStage();
        world.stage.Block(16, 10, 14, 2, HIT_SOLID);
        StandWithMilda();
        world.Run(Script().Hold(KEY_C | KEY_A, 9));
        const std::vector<double> ys = JumpYs(kStandY, 9);
        for (size_t i = 1; i <= 8; ++i) ASSERT_EQ(At(i).state, PLAYER_HJUMP) << i;
        ASSERT_EQ(At(9).state, PLAYER_HANGUP);
        EXPECT_EQ(At(9).mildaMode, MILDA_UPPUT);
        EXPECT_EQ(At(9).mildaX, kStandX + 35.0);
        EXPECT_EQ(At(9).mildaY, 96.0);
        EXPECT_EQ(At(9).x, kStandX + 35.0 - 14.0);
        EXPECT_EQ(At(9).y, ys[8]);
        EXPECT_EQ(player().hangOffset, ys[8] - 96.0);
        EXPECT_TRUE(Played(At(9), "sound/miko/milda_put.wav"));
        EXPECT_EQ(milda().ownerHanging, 1);
        MarkStart();
    }
};

TEST_F(CeilingReplay, HangingUnderItSheSlipsAfterFifteenFramesAndDropsAtOffset48) {
    StickIntoTheCeiling();
    world.Run(Script().Idle(140));
    // Call c of her handler is frame c: the offset is at least 12, and from
    // the 16th call it grows by 0.3 a frame (the move adds the 0.3 the last
    // call left).  She drops when the offset she starts a call with is 48 or
    // more: 120 additions of 0.3 to 12 are 47.99999999999989, so that is the
    // 137th call.
    double offset = 12.0;
    size_t dropped = 0;
    for (size_t c = 1; c <= 140 && !dropped; ++c) {
        if (offset >= 48.0) {
            dropped = c;
            break;
        }
        SCOPED_TRACE(c);
        ASSERT_EQ(At(c).state, PLAYER_HANGUP);
        const double moved = c >= 17 ? 0.3 : 0.0;
        EXPECT_EQ(At(c).y, 96.0 + offset + moved);
        EXPECT_EQ(At(c).x, kStandX + 35.0 - 14.0);
        EXPECT_EQ(At(c).mildaMode, MILDA_UPPUT);
        if (c >= 16) offset += 0.3;
    }
    EXPECT_EQ(dropped, 137u);
    EXPECT_EQ(At(137).state, PLAYER_JUMP);
    EXPECT_EQ(player().ani, player().AniOf(PANI_NOTHANG_JUMP, true));
    EXPECT_EQ(milda().ownerHanging, 0);
    // The milda stays stuck in the ceiling.
    EXPECT_EQ(At(140).mildaMode, MILDA_UPPUT);
}

TEST_F(CeilingReplay, JumpingOffSheShakesIt) {
    StickIntoTheCeiling();
    world.Run(Script().Idle(3).Hold(KEY_C, 1).Idle(14));
    const replay::FrameState& off = At(4);
    EXPECT_EQ(off.state, PLAYER_JUMP);
    EXPECT_EQ(off.speedX, 2.0);
    // Half the jump speed, then the frame's gravity.
    EXPECT_EQ(off.speedY, -4.5 + kGravity);
    EXPECT_TRUE(Played(off, "sound/miko/jump.wav"));
    EXPECT_EQ(off.mildaMode, MILDA_SHAKE_UP);
    // 5 to the right of where she hung, moved by the (still 0) speed.
    EXPECT_EQ(off.x, kStandX + 35.0 - 14.0 + 5.0);
    for (size_t i = 4; i <= 14; ++i) EXPECT_EQ(At(i).mildaMode, MILDA_SHAKE_UP) << i;
    EXPECT_EQ(At(15).mildaMode, MILDA_UPPUT);
}

TEST_F(CeilingReplay, AClimbTakesElevenPixelsOffTheHangAndEndsOnItsThirtySixthFrame) {
    StickIntoTheCeiling();
    world.Run(Script().Idle(59).Hold(KEY_UP, 1));
    // 59 calls: slipping from the 16th, 44 times 0.3; the 60th (up pressed)
    // starts the climb before it would slip.
    double offset = 12.0;
    for (int k = 16; k <= 59; ++k) offset += 0.3;
    EXPECT_EQ(At(60).state, PLAYER_HANGUP_CLIMB);
    EXPECT_EQ(At(60).y, 96.0 + offset + 0.3);
    EXPECT_EQ(milda().ownerHanging, 1);  // pulling herself up she still hangs
    // Climb call k is frame 60 + k: five phases of seven calls; at the end
    // of the first two the offset shrinks by 5 and 6 and the picture steps
    // up, at the end of the next two it steps back.
    const int32_t frames[5] = {1, 2, 1, 0, 0};
    for (int phase = 0; phase < 5; ++phase) {
        world.Run(Script().Idle(7));
        EXPECT_EQ(player().frameIndex, frames[phase]) << phase;
    }
    for (size_t k = 1; k <= 35; ++k) {
        if (k == 7) offset -= 5.0;
        if (k == 14) offset -= 6.0;
        SCOPED_TRACE(k);
        EXPECT_EQ(At(60 + k).state, PLAYER_HANGUP_CLIMB);
        EXPECT_EQ(At(60 + k).y, 96.0 + std::max(offset, 12.0));
    }
    // Its 36th call ends it: hanging again, with the slip counted afresh.
    world.Run(Script().Idle(5));
    EXPECT_EQ(At(96).state, PLAYER_HANGUP);
    EXPECT_EQ(At(96).y, 96.0 + offset);
    EXPECT_EQ(At(100).y, 96.0 + offset);
    EXPECT_EQ(player().hangOffset, offset);
}

TEST_F(CeilingReplay, AClimbNeverTakesTheHangBelowTwelve) {
    StickIntoTheCeiling();
    world.Run(Script().Hold(KEY_UP, 1).Idle(36));
    EXPECT_EQ(At(1).state, PLAYER_HANGUP_CLIMB);
    for (size_t k = 2; k <= 36; ++k) EXPECT_EQ(At(k).y, 96.0 + 12.0) << k;
    EXPECT_EQ(At(37).state, PLAYER_HANGUP);
}

// A bar at x 136 .. 200, its top at y 96 (beyond where she falls in at the
// entry).  Jumping up through it she grabs it falling back: her grab sensor
// (y .. y + 4) meets its top or bottom (y 92 .. 96 or 100 .. 104) while she
// falls, the hang sensor above having armed the grab.
TEST_F(MildaReplay, SheHangsFromABarMovesAlongItAndLetsGo) {
    FlatStage();
    world.stage.Block(17, 12, 8, 1, HIT_BAR);
    ASSERT_EQ(EnterAndStand(), milda_test::kEntryFrames);
    MarkStart();
    world.Run(Script().Hold(KEY_C, 40));
    const std::vector<double> ys = JumpYs(kStandY, 40);
    size_t grabbed = 0;
    for (size_t k = 2; k <= 40 && !grabbed; ++k) {
        const int iy = int(ys[k - 1]);
        const bool falling = ys[k - 1] > ys[k - 2];
        if (falling && ((iy >= 92 && iy <= 96) || (iy >= 100 && iy <= 104))) grabbed = k;
    }
    ASSERT_GT(grabbed, 22u);
    EXPECT_EQ(At(grabbed - 1).state, PLAYER_JUMP);
    EXPECT_EQ(At(grabbed).state, PLAYER_HANG_STILL);
    EXPECT_EQ(At(grabbed).y, 96.0 - 10.0);
    // Her raised hands' bar sensor keeps her there against the gravity.
    for (size_t k = grabbed + 1; k <= 40; ++k) {
        EXPECT_EQ(At(k).state, PLAYER_HANG_STILL) << k;
        EXPECT_EQ(At(k).y, 86.0) << k;
    }
    // Right held: hand over hand at half the maximum speed.
    MarkStart();
    world.Run(Script().Hold(KEY_RIGHT, 15));
    EXPECT_EQ(At(1).state, PLAYER_HANG_MOVE);
    EXPECT_EQ(player().maxSpeed, 1);
    double speed = 0.0;
    for (size_t k = 2; k <= 15; ++k) {
        speed = std::min(speed + 0.1, 1.0);
        EXPECT_EQ(At(k).speedX, speed) << k;
        EXPECT_EQ(At(k).state, PLAYER_HANG_MOVE) << k;
    }
    EXPECT_EQ(At(15).speedX, 1.0);
    // Let go of the key: twice the friction a frame; at speed 0 on the
    // first frame of her picture she hangs still again, on its last frame.
    MarkStart();
    for (int k = 0; k < 40 && player().state == PLAYER_HANG_MOVE; ++k) world.Frame({});
    EXPECT_EQ(player().state, PLAYER_HANG_STILL);
    EXPECT_EQ(player().speedX, 0.0);
    EXPECT_EQ(player().frameIndex, player().AniOf(PANI_HANG, true)->frameCount - 1);
    EXPECT_EQ(player().maxSpeed, 2);
    // Down lets go: she falls past the bar to the floor.
    MarkStart();
    world.Run(Script().Hold(KEY_DOWN, 1).Idle(30));
    EXPECT_EQ(At(1).state, PLAYER_JUMP);
    EXPECT_EQ(FirstState(PLAYER_HANG_STILL), 0u);
    EXPECT_EQ(player().state, PLAYER_STAND);
}

TEST_F(MildaReplay, FromAWallStuckMildaDownLetsGoWithoutGrabbingItAgain) {
    FlatStage();
    world.stage.Block(20, 0, 2, 20, HIT_SOLID);
    StandWithMilda();
    world.Run(Script().Hold(KEY_RIGHT | KEY_C | KEY_A, 22).Idle(2));
    ASSERT_EQ(player().state, PLAYER_HANG);
    MarkStart();
    world.Run(Script().Hold(KEY_DOWN, 1).Idle(40));
    EXPECT_EQ(At(1).state, PLAYER_JUMP);
    EXPECT_EQ(FirstState(PLAYER_HANG), 0u);
    EXPECT_EQ(At(41).mildaMode, MILDA_SIDEPUT);
    EXPECT_EQ(player().state, PLAYER_STAND);
}

}  // namespace

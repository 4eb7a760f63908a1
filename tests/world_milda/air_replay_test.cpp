// Replays in the air with the milda: the float, the throws down, up and
// sideways, a throw cut short by the landing, catching it in the air and
// riding it.  She starts standing with the milda at x 122.5, y 160 on the
// floor whose top is at y 208, facing right.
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

// Her vertical speed and y frame by frame: `handler(k, speed, y)` changes
// them as the frame's state handler does; then the sprite moves by the
// speed the last handler left, and gravity is added (at most 10).
template <class Handler>
void Fly(int frames, Handler handler, std::vector<double>& speeds, std::vector<double>& ys) {
    double y = kStandY, speed = 0.0, moveBy = 0.0;
    for (int k = 1; k <= frames; ++k) {
        handler(k, speed, y);
        y += moveBy;
        moveBy = speed;
        speed = std::min(speed + kGravity, 10.0);
        speeds.push_back(speed);
        ys.push_back(y);
    }
}

// The float's law on the speed it finds (the update adds the gravity again).
double Float(double s) {
    s -= kGravity;
    if (s > 0.1) return s - s / 6.0;
    if (s > 0.0) return -0.1;
    return std::max(s * 1.125, -1.0);
}

TEST_F(MildaReplay, HoldingTheJumpButtonSheFloatsFiftyFramesOnceAJump) {
    FlatStage();
    StandWithMilda();
    world.Run(Script().Hold(KEY_C, 110));
    // The handler of frame 28 finds -9 + 27 x 5/12 = 2.25 (falling at 2 or
    // more): the float; its 50 frames are 29 to 78, and frame 79 (the 51st)
    // ends it.
    std::vector<double> speeds, ys;
    Fly(
        110,
        [](int k, double& s, double&) {
            if (k == 1) s = -9.0;
            if (k >= 29 && k <= 78) s = Float(s);
        },
        speeds, ys);
    for (size_t i = 1; i <= 27; ++i) EXPECT_EQ(At(i).state, PLAYER_HJUMP) << i;
    EXPECT_EQ(At(28).state, PLAYER_HFLOAT);
    EXPECT_TRUE(Played(At(28), "sound/miko/float.wav (loop)"));
    for (size_t i = 28; i <= 78; ++i) EXPECT_EQ(At(i).state, PLAYER_HFLOAT) << i;
    EXPECT_EQ(At(79).state, PLAYER_HJUMP);
    EXPECT_FALSE(player().sounds[PSND_FLOAT].playing());
    size_t landed = 0;
    for (size_t i = 1; i <= 110 && !landed; ++i) {
        if (i > 1 && ys[i - 1] >= kStandY) {
            landed = i;
            break;
        }
        SCOPED_TRACE(i);
        EXPECT_EQ(At(i).speedY, speeds[i - 1]);
        EXPECT_EQ(At(i).y, ys[i - 1]);
    }
    // Down on the floor in the frame her fall reaches it.
    ASSERT_GT(landed, 79u);
    EXPECT_EQ(At(landed).y, kStandY);
    EXPECT_EQ(At(landed + 1).state, PLAYER_HSTAND);
    // The float turns the fall into a slow rise: after 32 frames of it the
    // speed is upward (and settles at -1 + 5/12).
    EXPECT_LT(At(62).speedY, 0.0);
    EXPECT_EQ(At(78).speedY, -1.0 + kGravity);
    // No second float in the same jump (the button still held): she falls
    // on and lands.
    EXPECT_EQ(std::count_if(world.history().begin(), world.history().end(),
                            [](const replay::FrameState& s) { return s.state == PLAYER_HFLOAT; }),
              51);
}

TEST_F(MildaReplay, ThrownDownInTheAirTheMildaPushesHerUpAndBouncesOffTheFloor) {
    FlatStage();
    StandWithMilda();
    world.Run(Script().Hold(KEY_C, 14).Hold(KEY_C | KEY_DOWN | KEY_A, 1).Hold(KEY_C, 30));
    // HskythrowD: 5 frames of 3 ticks; frame 2 comes with the 6th tick
    // (frame 20): thrown by the handler of frame 21 from (x + 16, y + 24 +
    // 30) at 10 a frame downward, and she is pushed up by max(10, |3 x 0|).
    std::vector<double> speeds, ys;
    Fly(
        40,
        [](int k, double& s, double& y) {
            if (k == 1) s = -9.0;
            if (k == 21) s = std::max(s - 10.0, -12.0);
            if (k == 30) y += 5.0;
        },
        speeds, ys);
    EXPECT_EQ(At(15).state, PLAYER_HSKYTHROW_D);
    EXPECT_EQ(At(20).mildaMode, MILDA_HELD);
    const replay::FrameState& thrown = At(21);
    EXPECT_EQ(thrown.mildaMode, MILDA_ATTACK);
    EXPECT_EQ(thrown.mildaX, kStandX + 16.0);
    EXPECT_EQ(thrown.mildaY, ys[19] + 24.0 + 30.0 + 10.0);
    EXPECT_EQ(thrown.mildaVY, 10.0);
    EXPECT_TRUE(Played(thrown, "voice/miko/attack_normal.wav"));
    EXPECT_TRUE(Played(thrown, "sound\\miko\\milda_throw01.wav"));
    for (size_t i = 1; i <= 40; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(At(i).speedY, speeds[i - 1]);
        EXPECT_EQ(At(i).y, ys[i - 1]);
    }
    // The throw's 15 ticks end in frame 29: she falls on (5 lower) in the
    // plain jump.
    EXPECT_EQ(At(29).state, PLAYER_HSKYTHROW_D);
    EXPECT_EQ(At(30).state, PLAYER_JUMP);
    // The milda's tip (40 long) meets the floor (y 208) falling: x 174.25
    // in frame 26 (trunc + 40 >= 208): straight up at 5.
    size_t bounced = 0;
    for (size_t i = 22; i <= 30 && !bounced; ++i)
        if (int(thrown.mildaY + 10.0 * double(i - 21)) + 40 >= 208) bounced = i;
    ASSERT_EQ(bounced, 26u);
    EXPECT_EQ(At(25).mildaMode, MILDA_ATTACK);
    EXPECT_EQ(At(26).mildaMode, MILDA_ATTACK_CANCEL);
    EXPECT_EQ(At(26).mildaVY, -5.0);
    EXPECT_EQ(At(26).mildaVX, 0.0);
    EXPECT_TRUE(Played(At(26), "sound\\hit_block01.wav"));
}

TEST_F(MildaReplay, AnAirThrowCutShortByTheLandingKeepsTheMildaInHerHands) {
    FlatStage();
    StandWithMilda();
    // A short jump (the button let go in frame 2): it lands in the frame in
    // which she is back at y 160 or below.
    const std::vector<double> ys = JumpYs(kStandY, 40, -9.0, 2);
    size_t land = 0;
    for (size_t k = 2; k < ys.size() && !land; ++k)
        if (ys[k - 1] >= kStandY) land = k;
    ASSERT_GT(land, 3u);
    // The milda button two frames before: the sideways throw starts, but
    // she is down before its throw frame.
    world.Run(Script().Hold(KEY_C, 1).Idle(int(land) - 3).Hold(KEY_A, 1).Idle(5));
    EXPECT_EQ(At(land - 1).state, PLAYER_HSKYTHROW_LR);
    EXPECT_EQ(At(land).state, PLAYER_HSKYTHROW_LR);
    EXPECT_EQ(At(land).y, kStandY);
    EXPECT_EQ(At(land + 1).state, PLAYER_HSTAND);
    EXPECT_EQ(At(land + 1).mildaMode, MILDA_HELD);
    EXPECT_EQ(FirstMode(MILDA_ATTACK), 0u);
}

TEST_F(MildaReplay, ThrownUpInTheAirItLeavesFromHerFeet) {
    FlatStage();
    StandWithMilda();
    world.Run(Script().Hold(KEY_C, 4).Hold(KEY_C | KEY_UP | KEY_A, 1).Hold(KEY_C, 20));
    EXPECT_EQ(At(5).state, PLAYER_HSKYTHROW_U);
    // Frame 3 of 5 (the 9th tick, frame 13): thrown by the handler of frame
    // 14 from (x + 16, y + 48) upward at 10.
    const std::vector<double> ys = JumpYs(kStandY, 13);
    EXPECT_EQ(At(13).mildaMode, MILDA_HELD);
    EXPECT_EQ(At(14).mildaMode, MILDA_ATTACK);
    EXPECT_EQ(At(14).mildaX, kStandX + 16.0);
    EXPECT_EQ(At(14).mildaY, ys[12] + 48.0 - 10.0);
    EXPECT_EQ(At(14).mildaVY, -10.0);
    // Up through her, not caught; the throw's end drops her into the jump.
    EXPECT_EQ(At(19).state, PLAYER_HSKYTHROW_U);
    EXPECT_EQ(At(20).state, PLAYER_JUMP);
    EXPECT_EQ(FirstState(PLAYER_HSKYCATCH), 0u);
}

TEST_F(MildaReplay, ThrownSidewaysInTheAirItStartsBesideHerAtHerSpeed) {
    FlatStage();
    StandWithMilda();
    world.Run(Script().Hold(KEY_C, 4).Hold(KEY_C | KEY_A, 1).Hold(KEY_C, 20));
    EXPECT_EQ(At(5).state, PLAYER_HSKYTHROW_LR);
    // Thrown in frame 14 from (x + 16, y + 48 - 25 + her vertical speed).
    std::vector<double> speeds, ys;
    Fly(
        13, [](int k, double& s, double&) { s = k == 1 ? -9.0 : s; }, speeds, ys);
    EXPECT_EQ(At(14).mildaMode, MILDA_ATTACK);
    EXPECT_EQ(At(14).mildaX, kStandX + 16.0 + 10.0);
    EXPECT_EQ(At(14).mildaY, ys[12] + 48.0 - 25.0 + speeds[12]);
    EXPECT_EQ(At(14).mildaVX, 10.0);
    EXPECT_EQ(At(20).state, PLAYER_JUMP);
}

TEST_F(MildaReplay, JumpingAsItComesBackSheCatchesItInTheAir) {
    FlatStage();
    ASSERT_EQ(EnterAndStand(), milda_test::kEntryFrames);
    MarkStart();
    // The summon flight of the replay above: she would catch it standing in
    // frame 144; she jumps in that frame (airborne already in its contact
    // pass).
    world.Run(Script().Hold(KEY_A, 1).Idle(142).Hold(KEY_C, 1).Idle(20));
    const replay::FrameState& caught = At(144);
    EXPECT_EQ(caught.state, PLAYER_HSKYCATCH);
    EXPECT_EQ(caught.mildaMode, MILDA_HELD);
    EXPECT_TRUE(Played(caught, "sound\\miko\\milda_catch01.wav"));
    // The jump's speed (no rise from a milda flying level), then gravity.
    EXPECT_EQ(caught.speedY, -9.0 + kGravity);
    EXPECT_EQ(caught.speedX, -1.0);
    // Still rising faster than 5: at once into the jump with it in hand.
    EXPECT_EQ(At(145).state, PLAYER_HJUMP);
}

TEST_F(MildaReplay, AReflectedThrowComesBackAndSheRidesIt) {
    FlatStage();
    // A reflector whose left side is at x 240: the throw of the wall replay
    // meets it in frame 18 at x 203.5.
    Sprite& reflector = world.stage.Block(30, 20, 4, 6, HIT_REFLECTOR);
    StandWithMilda();
    world.Run(Script().Hold(KEY_RIGHT | KEY_A, 1).Idle(140));
    const replay::FrameState& back = At(18);
    EXPECT_EQ(back.mildaMode, MILDA_ATTACK);
    EXPECT_EQ(back.mildaX, 203.5);
    EXPECT_EQ(back.mildaVX, -10.0);
    EXPECT_EQ(back.mildaVY, 0.0);  // her own vertical velocity, standing
    EXPECT_TRUE(Played(back, "sound/milda_reflect.wav"));
    EXPECT_EQ(reflector.command, 1);
    // Back at 10 a frame; its picture restarted: the ride strip counts from
    // its last frame (the 9th tick, frame 27), by when it is over her: she
    // mounts it in her pass of frame 28.
    for (size_t i = 19; i <= 27; ++i) {
        EXPECT_EQ(At(i).mildaX, 203.5 - 10.0 * double(i - 18)) << i;
        EXPECT_EQ(At(i).state, PLAYER_STAND) << i;
    }
    const replay::FrameState& mounted = At(28);
    EXPECT_EQ(mounted.state, PLAYER_HFLY);
    EXPECT_EQ(mounted.mildaMode, MILDA_HELD);
    EXPECT_EQ(mounted.speedX, -2.5);
    EXPECT_EQ(mounted.y, kStandY - 20.0);
    EXPECT_TRUE(Played(mounted, "sound\\miko\\milda_catch01.wav"));
    // The floor she stood on is still her floor limit in the next handler
    // (twice the friction once); then, riding, she sinks slowly (gravity
    // all but cancelled) and keeps her speed; on the floor the friction
    // stops her and she stands.
    EXPECT_EQ(At(29).state, PLAYER_HFLY);
    EXPECT_EQ(At(29).speedX, -2.5 + 0.1);
    EXPECT_EQ(At(35).speedX, -2.5 + 0.1);
    EXPECT_EQ(At(35).state, PLAYER_HFLY);
    const size_t stood = FirstState(PLAYER_HSTAND, 29);
    ASSERT_GT(stood, 29u);
    EXPECT_EQ(At(stood).speedX, 0.0);
}

}  // namespace

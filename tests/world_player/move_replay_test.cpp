// Replays of her moves on foot: walking, running, braking, ice, jumps and
// the one-way floor.  She starts each from standing after the entry, at
// x 122.5 on the floor whose top is at y 208 (her y 160), facing right.
#include <cmath>

#include "tests/world_player/replay_fixture.h"

using player_test::Replay;
using replay::Script;

namespace {

constexpr double kStandX = 122.5, kStandY = 160.0;

// The speed of every frame of a walk to the right on ground of acceleration
// `accel`, maximum 2: the first frame adds without a limit (standing), later
// ones within [-2, 2].
std::vector<double> Ramp(double accel, int frames) {
    std::vector<double> out;
    double s = 0.0;
    for (int i = 0; i < frames; ++i) {
        s = i == 0 ? s + accel : std::clamp(s + accel, -2.0, 2.0);
        out.push_back(s);
    }
    return out;
}

TEST_F(Replay, WalkingSpeedsUpToExactlyTwoAndRunsThenSlowsByTheFriction) {
    FlatStage();
    ASSERT_EQ(EnterAndStand(), 81);
    ASSERT_EQ(player().posX, kStandX);
    world.Run(Script().Hold(KEY_RIGHT, 30));
    const std::vector<double> speeds = Ramp(0.1, 30);
    double x = kStandX;
    for (int i = 0; i < 30; ++i) {
        const replay::FrameState& s = world.history()[81 + size_t(i)];
        SCOPED_TRACE(i);
        // The sprite moves by the speed of the frame before.
        if (i > 0) x += speeds[size_t(i) - 1];
        EXPECT_EQ(s.speedX, speeds[size_t(i)]);
        EXPECT_EQ(s.x, x);
        EXPECT_EQ(s.y, kStandY);
        // Walking below 2, running from the frame it reaches 2 (the 20th).
        EXPECT_EQ(s.state, speeds[size_t(i)] >= 2.0 ? PLAYER_RUN : PLAYER_WALK);
    }
    EXPECT_EQ(world.history()[81 + 19].state, PLAYER_RUN);
    EXPECT_EQ(world.history()[81 + 19].speedX, 2.0);
    // The run shows each frame 20 / 2 = 10 frames.
    for (uint32_t d : player().AniOf(PANI_RUN, true)->durations) EXPECT_EQ(d, 10u);

    // Let go: 0.05 less each frame, walking again below 2, standing at 0.
    world.Run(Script().Idle(45));
    double speed = 2.0;
    for (int i = 0; i < 45; ++i) {
        const replay::FrameState& s = world.history()[111 + size_t(i)];
        speed = speed <= 0.05 ? 0.0 : speed - 0.05;
        ASSERT_EQ(s.speedX, speed) << i;
        EXPECT_EQ(s.state, speed == 0.0 ? PLAYER_STAND : PLAYER_WALK) << i;
    }
}

TEST_F(Replay, TurningAtFullSpeedBrakesWithPuffsAndTheBrakeSound) {
    FlatStage();
    EnterAndStand();
    world.Run(Script().Hold(KEY_RIGHT, 25));
    ASSERT_EQ(player().state, PLAYER_RUN);
    ASSERT_EQ(player().speedX, 2.0);
    world.Run(Script().Hold(KEY_LEFT, 22));
    const auto& h = world.history();
    const size_t turn = h.size() - 22;
    // The turn: the brake (facing the way she goes), its sound and puffs.
    EXPECT_EQ(h[turn].state, PLAYER_BRAKE);
    EXPECT_EQ(h[turn].sounds, std::vector<std::string>{"sound\\miko\\brake01.wav"});
    EXPECT_EQ(h[turn].speedX, 2.0);
    // 2 x friction a frame: 20 frames to stop, then walking to the left.
    double speed = 2.0;
    for (size_t i = 1; i <= 20; ++i) {
        speed = speed <= 0.1 ? 0.0 : speed - 0.1;
        EXPECT_EQ(h[turn + i].speedX, speed) << i;
        EXPECT_EQ(h[turn + i].state, speed == 0.0 ? PLAYER_WALK : PLAYER_BRAKE) << i;
    }
    EXPECT_EQ(player().ani, player().AniOf(PANI_WALK, false));
    EXPECT_EQ(h[turn + 21].speedX, -0.1);
    // The brake sound stopped when the brake ended.
    EXPECT_FALSE(player().sounds[PSND_BRAKE].playing());
}

TEST_F(Replay, OnIceSheRunsAtOnceAndSlidesFurther) {
    world.stage.Create(40, 30);
    world.stage.Block(0, 26, 40, 4, HIT_ICE);
    EnterAndStand();
    ASSERT_EQ(player().onIce, 1);
    ASSERT_EQ(player().accel, 0.05);
    world.Run(Script().Hold(KEY_RIGHT, 10).Idle(1));
    const auto& h = world.history();
    const size_t start = h.size() - 11;
    EXPECT_EQ(h[start].state, PLAYER_RUN);  // no walk on ice
    const std::vector<double> speeds = Ramp(0.05, 10);
    for (size_t i = 0; i < 10; ++i) EXPECT_EQ(h[start + i].speedX, speeds[i]) << i;
    for (uint32_t d : player().AniOf(PANI_RUN, true)->durations) EXPECT_EQ(d, 2u);
    // Let go: 0.02 a frame until she stands; every frame moves her by the
    // speed of the frame before.
    double speed = h[start + 10].speedX, x = h[start + 10].x;
    EXPECT_EQ(speed, speeds[9] - 0.02);
    int frames = 0;
    while (player().state != PLAYER_STAND && frames < 100) {
        world.Frame({});
        x += speed;
        speed = speed <= 0.02 ? 0.0 : speed - 0.02;
        ASSERT_EQ(world.last().speedX, speed) << frames;
        ASSERT_EQ(world.last().x, x) << frames;
        ++frames;
    }
    // 0.5 slides 25 frames at 0.02 a frame (the last step may be a rounding left over).
    EXPECT_GE(frames, 24);
    EXPECT_LE(frames, 26);
}

TEST_F(Replay, RunningOnIceTurnsWithoutBraking) {
    world.stage.Create(40, 30);
    world.stage.Block(0, 26, 40, 4, HIT_ICE);
    EnterAndStand();
    world.Run(Script().Hold(KEY_RIGHT, 30).Hold(KEY_LEFT, 5));
    for (size_t i = world.history().size() - 5; i < world.history().size(); ++i)
        EXPECT_EQ(world.history()[i].state, PLAYER_RUN) << i;
    EXPECT_EQ(player().ani, player().AniOf(PANI_RUN, false));
}

// A jump from the floor with the button held `hold` frames (0: to the end):
// the frames to the top, the height reached and the frame she stands again.
struct Jump {
    int peakFrame;
    double height;
    int landFrame;
};

Jump MeasureJump(replay::ReplayWorld& world, int hold) {
    Script s;
    if (hold > 0)
        s.Hold(KEY_C, hold).Idle(60);
    else
        s.Hold(KEY_C, 60);
    const size_t start = world.history().size();
    world.Run(s);
    Jump j{0, 0.0, 0};
    double top = kStandY;
    for (size_t i = start; i < world.history().size(); ++i) {
        const replay::FrameState& f = world.history()[i];
        if (f.y < top) {
            top = f.y;
            j.peakFrame = int(i - start);
        }
        if (!j.landFrame && i > start && f.y == kStandY) j.landFrame = int(i - start);
    }
    j.height = kStandY - top;
    return j;
}

TEST_F(Replay, JumpHeightsAndLandings) {
    FlatStage();
    EnterAndStand();
    // Held: -9 and 5/12 more each update; the speed set in the press frame
    // first moves her in the next one.  The rise is 22 steps of
    // 9 - 5k/12 (k = 0 .. 21): 198 - 96.25 = 101.75.
    const Jump full = MeasureJump(world, 0);
    EXPECT_EQ(full.height, 101.75);
    EXPECT_EQ(full.peakFrame, 22);
    EXPECT_EQ(full.landFrame, 45);
    EXPECT_EQ(world.history()[world.history().size() - 60].sounds,
              std::vector<std::string>{"sound/miko/jump.wav"});
    // Let go after r frames: the rise is cut to -4 when it is still faster.
    struct Row {
        int hold;
        double height;
        int landFrame;
    };
    const Row rows[] = {
        {1, 30.25, 24}, {3, 47.0, 29}, {5, 62.083333333333336, 33}, {8, 81.583333333333329, 38}};
    for (const Row& r : rows) {
        const Jump j = MeasureJump(world, r.hold);
        EXPECT_DOUBLE_EQ(j.height, r.height) << r.hold;
        EXPECT_EQ(j.landFrame, r.landFrame) << r.hold;
    }
}

TEST_F(Replay, GravityLagsOneFrameAndStopsAtTenPixels) {
    // A floor that ends under her: she walks off it.
    FlatStage(0, 17);
    EnterAndStand();
    world.Run(Script().Hold(KEY_RIGHT, 12));
    // Left the floor (her rectangle right of x 136): the next frames fall
    // by 0, 0, then 5/12 more each frame, never more than 10.
    size_t off = 0;
    for (size_t i = 81; i < world.history().size() && !off; ++i)
        if (world.history()[i].speedY > 0) off = i;
    ASSERT_GT(off, 0u);
    world.Run(Script().Hold(KEY_RIGHT, 40));
    const auto& h = world.history();
    // The frame she left the floor gives 5/12; its move used the speed 0 of
    // the frame before, and so does the next frame's.
    EXPECT_EQ(h[off].speedY, 5.0 / 12.0);
    EXPECT_EQ(h[off].y, kStandY);
    double vy = 5.0 / 12.0, y = kStandY;
    for (size_t k = off + 1; k < off + 30 && h[k].y < 240.0; ++k) {
        if (k >= off + 2) y += h[k - 2].speedY;
        EXPECT_EQ(h[k].y, y) << k - off;
        vy = std::min(10.0, vy + 5.0 / 12.0);
        EXPECT_EQ(h[k].speedY, vy) << k - off;
    }
    EXPECT_EQ(h[off + 1].y, kStandY);
}

TEST_F(Replay, AOneWayFloorIsPassedFromBelowAndLandedOnFromAbove) {
    FlatStage();
    // A thin floor 64 px above her feet (top at y 144), passable from below,
    // to the right of where the entry lands her; she walks under it.
    world.stage.Block(20, 18, 16, 1, HIT_ONEWAY);
    EnterAndStand();
    world.Run(Script().Hold(KEY_RIGHT, 25).Idle(45));
    ASSERT_EQ(player().state, PLAYER_STAND);
    ASSERT_GT(player().posX + 9, 160.0);
    ASSERT_LT(player().posX + 23, 288.0);
    // A short jump (let go at once) reaches 30.25 px: the feet never pass
    // above the floor, so she falls back to the ground.
    world.Run(Script().Hold(KEY_C, 1).Idle(40));
    EXPECT_EQ(player().posY, kStandY);
    EXPECT_EQ(player().state, PLAYER_STAND);
    // A full jump takes her feet 101.75 px up, past the floor's top, and
    // she lands on it on the way down.
    world.Run(Script().Hold(KEY_C, 60).Idle(5));
    EXPECT_EQ(player().posY, 144.0 - 48.0);
    EXPECT_EQ(player().OneWayLine(), 144);
    EXPECT_EQ(player().state, PLAYER_STAND);
    // Walking off its end she falls back to the ground.
    world.Run(Script().Hold(KEY_RIGHT, 60).Idle(60));
    EXPECT_EQ(player().posY, kStandY);
}

}  // namespace

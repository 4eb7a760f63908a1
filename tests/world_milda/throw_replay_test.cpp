// Replays of throws from her hands on the ground: at a wall (the bounce, then
// calling it back), at enemies, at a switch, into a catcher (homing), and
// straight up.  She stands with the milda at x 122.5, y 160 on the floor
// whose top is at y 208, facing right.
#include <cmath>
#include <deque>

#include "engine/sound/sound_log.h"
#include "tests/world_milda/milda_fixture.h"
#include "world/devices/color_switch.h"
#include "world/effects/shared_sounds.h"
#include "world/play_globals.h"

using milda_test::kGravity;
using milda_test::kStandX;
using milda_test::kStandY;
using milda_test::MildaReplay;
using replay::Script;

namespace {

// A sideways throw to the right from where she stands: HthrowLR has 5
// frames of 3 ticks; frame 3 (= 5 - 2) comes with the 9th tick, so the
// handler of frame 10 throws it from (x + 16 - 25, y + 48 - 25) at 10 a
// frame, and its own move of frame 10 takes it 10 on.
constexpr size_t kThrowFrame = 10;
constexpr double kThrowX = kStandX + 16.0 - 25.0, kThrowY = kStandY + 48.0 - 25.0;

double ThrownX(size_t frame) {
    return kThrowX + 10.0 * double(frame - kThrowFrame + 1);
}

class ThrowReplay : public MildaReplay {
protected:
    void TearDown() override {
        for (ColorSwitch& s : switches_) s.Release();
        switchTemplate_.Release();
        g_switchState = {0, 0, 0};
        MildaReplay::TearDown();
    }
    void ThrowRight(int idleAfter) {
        world.Run(Script().Hold(KEY_RIGHT | KEY_A, 1).Idle(idleAfter));
    }
    // A red switch stored in the cell, as the stage loader stores it.
    ColorSwitch& Switch(int32_t column, int32_t row) {
        if (!switchTemplate_.animations) {
            EXPECT_EQ(switchTemplate_.LoadTemplate(150, 21), 1);
        }
        ColorSwitch& s = switches_.emplace_back();
        s.InitFrom(switchTemplate_, ColorSwitch::kSwitchRed, ColorSwitch::kDefaultDuration);
        g_stageMap.PutCell(column, row, &s);
        g_switchState = {0, 0, 0};
        return s;
    }

    ColorSwitch switchTemplate_;
    std::deque<ColorSwitch> switches_;
};

TEST_F(ThrowReplay, AtAWallItBouncesBackLandsAndIsCalledBackToHerHands) {
    WallStage(30);  // its left side at x 240
    StandWithMilda();
    ThrowRight(44);
    EXPECT_EQ(At(1).state, PLAYER_HTHROW_LR);
    for (size_t i = 1; i < kThrowFrame; ++i) EXPECT_EQ(At(i).mildaMode, MILDA_HELD) << i;
    const replay::FrameState& thrown = At(kThrowFrame);
    EXPECT_EQ(thrown.mildaMode, MILDA_ATTACK);
    EXPECT_EQ(thrown.mildaX, ThrownX(kThrowFrame));
    EXPECT_EQ(thrown.mildaY, kThrowY);
    EXPECT_EQ(thrown.mildaVX, 10.0);
    EXPECT_TRUE(Played(thrown, "sound\\miko\\milda_throw01.wav"));
    EXPECT_TRUE(Played(thrown, "voice/miko/attack_normal.wav"));
    // 15 ticks of the throw, then she stands (the milda is gone).
    EXPECT_EQ(At(15).state, PLAYER_HTHROW_LR);
    EXPECT_EQ(At(16).state, PLAYER_STAND);
    // The tip (0 .. 40 of its frame) meets the wall's left side once
    // trunc(x) + 40 >= 240: x 203.5 in frame 18.  Moving right it bounces
    // back at 1 with an upward speed of 4.
    for (size_t i = kThrowFrame; i < 18; ++i) {
        EXPECT_EQ(At(i).mildaMode, MILDA_ATTACK) << i;
        EXPECT_EQ(At(i).mildaX, ThrownX(i)) << i;
    }
    const replay::FrameState& hit = At(18);
    EXPECT_EQ(hit.mildaX, 203.5);
    EXPECT_EQ(hit.mildaMode, MILDA_ATTACK_CANCEL);
    EXPECT_EQ(hit.mildaVX, -1.0);
    EXPECT_EQ(hit.mildaVY, -4.0);
    EXPECT_TRUE(Played(hit, "sound\\hit_block01.wav"));
    // Then it falls with the friction: each frame it moves by its speed,
    // gains the gravity (at most 10) and loses 0.05 of its sideways speed,
    // until its body (bottom at 12) rests on the floor: y 196.
    double x = hit.mildaX, y = hit.mildaY, vx = hit.mildaVX, vy = hit.mildaVY;
    size_t landed = 0;
    for (size_t i = 19; i <= 44 && !landed; ++i) {
        x += vx;
        y += vy;
        vy = std::min(vy + kGravity, 10.0);
        vx = vx > 0.05 ? vx - 0.05 : vx < -0.05 ? vx + 0.05 : 0.0;
        if (vy >= 0.0 && int(y) + 12 >= 208) {
            y = 196.0;
            vy = 0.0;
            landed = i;
        }
        SCOPED_TRACE(i);
        EXPECT_EQ(At(i).mildaX, x);
        EXPECT_EQ(At(i).mildaY, y);
        EXPECT_EQ(At(i).mildaVX, vx);
        EXPECT_EQ(At(i).mildaVY, vy);
    }
    ASSERT_GT(landed, 0u);
    EXPECT_EQ(At(44).mildaY, 196.0);
    EXPECT_EQ(At(44).mildaMode, MILDA_ATTACK_CANCEL);
    EXPECT_EQ(milda().blinking, 1);

    // The milda button calls it back: the summon step (recall sound and
    // voice), and in its own move the recall straight at her centre.
    MarkStart();
    world.Run(Script().Hold(KEY_A, 1).Idle(20));
    EXPECT_TRUE(Played(At(1), "sound/miko/milda_recall.wav"));
    EXPECT_TRUE(Played(At(1), "voice/miko/recall1.wav"));
    EXPECT_EQ(At(1).mildaMode, MILDA_RECALL);
    const double dx = (kStandX + 16.0) - (x + 20.0), dy = (kStandY + 24.0) - (196.0 + 8.0);
    const double d = std::sqrt(dx * dx + dy * dy);
    vx = dx / d;
    vy = dy / d;
    EXPECT_EQ(At(1).mildaVX, vx);
    EXPECT_EQ(At(1).mildaVY, vy);
    // The recall picture (16 high, rectangle 0 to 14) sits 2 higher.
    y = 194.0;
    EXPECT_EQ(At(1).mildaY, y);
    // One faster a frame up to 10, in the same direction.  She catches it
    // in the frame after the one whose move brings it to her body's right
    // edge (x 145).
    size_t caught = 0;
    for (size_t i = 2; i <= 20 && !caught; ++i) {
        x += vx;
        y += vy;
        const double s = std::sqrt(vx * vx + vy * vy), n = std::fmin(s + 1.0, 10.0);
        vx = vx * n / s;
        vy = vy * n / s;
        SCOPED_TRACE(i);
        EXPECT_EQ(At(i).mildaX, x);
        EXPECT_EQ(At(i).mildaY, y);
        EXPECT_EQ(At(i).mildaVX, vx);
        if (int(x) <= 145) caught = i + 1;
    }
    ASSERT_GT(caught, 0u);
    // Its ninth frame of flight (frame 10) is the first at 10 a frame.
    EXPECT_DOUBLE_EQ(std::hypot(At(9).mildaVX, At(9).mildaVY), 9.0);
    EXPECT_DOUBLE_EQ(std::hypot(At(10).mildaVX, At(10).mildaVY), 10.0);
    EXPECT_EQ(At(caught - 1).state, PLAYER_STAND);
    EXPECT_EQ(At(caught).state, PLAYER_HCATCH);
    EXPECT_EQ(At(caught).mildaMode, MILDA_HELD);
    EXPECT_EQ(At(caught).speedX, 0.25 * vx);
    EXPECT_EQ(At(caught).speedY, 0.0);  // on the ground
}

TEST_F(ThrowReplay, AnEnemyIsDefeatedAndTheMildaDropsOffItWithoutTheBlockSound) {
    FlatStage();
    // An enemy at x 192 .. 208, y 176 .. 192: the thrown milda (its tip at
    // y 187 .. 195) meets it once trunc(x) + 40 >= 192: x 153.5, frame 13.
    Sprite& enemy = world.stage.Block(24, 22, 2, 2, HIT_ENEMY);
    StandWithMilda();
    ThrowRight(20);
    EXPECT_EQ(At(12).mildaMode, MILDA_ATTACK);
    EXPECT_EQ(At(13).mildaX, 153.5);
    EXPECT_EQ(At(13).mildaMode, MILDA_ATTACK_CANCEL2);
    EXPECT_EQ(At(13).mildaVX, 0.0);
    EXPECT_EQ(At(13).mildaVY, -4.0);
    EXPECT_FALSE(Played(At(13), "sound\\hit_block01.wav"));
    EXPECT_EQ(enemy.command, -2);
    EXPECT_EQ(milda().blinking, 1);
    // It falls straight (no friction) through the enemy to the floor.
    EXPECT_EQ(At(20).mildaX, 153.5);
    EXPECT_EQ(At(20).mildaMode, MILDA_ATTACK_CANCEL2);
}

TEST_F(ThrowReplay, AToughEnemyLosesAHitPointAndIsKnockedBackAtHalfTheSpeed) {
    FlatStage();
    Sprite& enemy = world.stage.Block(24, 22, 2, 2, HIT_ENEMY_TOUGH);
    enemy.spareB = 2;
    StandWithMilda();
    ThrowRight(12);
    EXPECT_EQ(At(13).mildaMode, MILDA_ATTACK_CANCEL2);
    EXPECT_EQ(enemy.spareB, 1);
    EXPECT_EQ(enemy.command, 2);
    EXPECT_EQ(enemy.vx, 5.0);
    EXPECT_EQ(enemy.vy, 0.0);
}

TEST_F(ThrowReplay, TheSwitchIsPressedAndTheBlockSoundStopped) {
    FlatStage();
    ColorSwitch& red = Switch(24, 22);  // x 192 .. 224, y 176 .. 208
    StandWithMilda();
    ThrowRight(11);
    EXPECT_EQ(At(12).mildaMode, MILDA_ATTACK);
    EXPECT_EQ(g_switchState[0], 0);
    // Frame 13 (x 153.5, as at the enemy): pressed, then the bounce off its
    // left side; the block sound that the bounce started is stopped.
    world.Run(Script().Idle(1));
    EXPECT_EQ(At(13).mildaX, 153.5);
    EXPECT_EQ(g_switchState[0], ColorSwitch::kStateOn);
    EXPECT_EQ(red.command, 2);
    EXPECT_EQ(At(13).mildaMode, MILDA_ATTACK_CANCEL);
    EXPECT_EQ(At(13).mildaVX, -1.0);
    EXPECT_EQ(At(13).mildaVY, -4.0);
    EXPECT_TRUE(Played(At(13), "sound/switch_on.wav"));
    EXPECT_FALSE(g_hitBlockSound.playing());
    // Its own count: 3 from the next frame (178 of 180 frames left).
    world.Run(Script().Idle(1));
    EXPECT_EQ(g_switchState[0], 3);
}

// The homing flight as the milda steers it: each frame the milda moves by its
// velocity, then turns by 0.5 toward her feet (10 above her frame's bottom,
// at her centre) with its front end (5 in from its frame's right edge).
struct Homing {
    double x, y, vx, vy;
    void Step(double herX, double herY) {
        x += vx;
        y += vy;
        const double dx = herX + 16.0 - (x + 40.0 - 5.0), dy = herY + 48.0 - 10.0 - (y + 8.0);
        const double d = std::sqrt(dx * dx + dy * dy);
        vx += 0.5 * dx / d;
        vy += 0.5 * dy / d;
    }
};

TEST_F(ThrowReplay, ACatcherTurnsASidewaysThrowHomingIntoHerHands) {
    FlatStage();
    // The catcher at x 192 .. 208, y 176 .. 192, met in frame 13 at x 153.5.
    Sprite& catcher = world.stage.Block(24, 22, 2, 2, HIT_MILDA_CATCHER);
    StandWithMilda();
    ThrowRight(60);
    const replay::FrameState& turned = At(13);
    EXPECT_EQ(turned.mildaMode, MILDA_COMEON);
    EXPECT_TRUE(Played(turned, "sound\\miko\\fly_circle01.wav"));
    EXPECT_EQ(catcher.command, 1);
    // 20 lower, and the homing picture (rectangle 0 to 14) sits 2 higher
    // than the throw's (to 12).
    EXPECT_EQ(turned.mildaY, kThrowY - 2.0 + 20.0);
    EXPECT_EQ(turned.mildaVX, 10.0);
    EXPECT_EQ(turned.mildaVY, 0.0);
    Homing h{turned.mildaX, turned.mildaY, turned.mildaVX, turned.mildaVY};
    const size_t caught = FirstState(PLAYER_HCATCH);
    ASSERT_GT(caught, 14u);
    for (size_t i = 14; i < caught; ++i) {
        h.Step(kStandX, kStandY);
        SCOPED_TRACE(i);
        EXPECT_EQ(At(i).mildaMode, MILDA_COMEON);
        EXPECT_EQ(At(i).mildaX, h.x);
        EXPECT_EQ(At(i).mildaY, h.y);
        EXPECT_EQ(At(i).mildaVX, h.vx);
        EXPECT_EQ(At(i).mildaVY, h.vy);
    }
    // It turned back toward her: she catches it on the ground, a quarter of
    // its speed hers.
    EXPECT_LT(At(caught - 1).mildaVX, 0.0);
    EXPECT_EQ(At(caught).mildaMode, MILDA_HELD);
    EXPECT_EQ(At(caught).speedX, 0.25 * At(caught - 1).mildaVX);
    EXPECT_EQ(At(caught).speedY, 0.0);
}

TEST_F(ThrowReplay, TheMildaButtonStopsTheHomingMildaAndItFallsOutOfPlay) {
    FlatStage();
    world.stage.Block(24, 22, 2, 2, HIT_MILDA_CATCHER);
    StandWithMilda();
    ThrowRight(16);  // homing from frame 13; she stands from frame 16
    ASSERT_EQ(At(17).mildaMode, MILDA_COMEON);
    ASSERT_EQ(At(17).state, PLAYER_STAND);
    world.Run(Script().Hold(KEY_A, 1).Idle(40));
    // Frame 18: stopped where it is, then it falls straight down (its
    // recall picture touches no floor) until it is below the play area.
    const replay::FrameState& stopped = At(18);
    EXPECT_EQ(stopped.mildaMode, MILDA_STOP);
    const double x = stopped.mildaX;
    double y = stopped.mildaY, vy = 0.0;
    EXPECT_EQ(stopped.mildaVX, 0.0);
    EXPECT_EQ(stopped.mildaVY, kGravity);  // its handler fell once already
    vy = kGravity;
    size_t parked = 0;
    for (size_t i = 19; i <= 58 && !parked; ++i) {
        y += vy;
        vy = std::min(vy + kGravity, 10.0);
        if (y > 360.0) {
            parked = i;
            break;
        }
        EXPECT_EQ(At(i).mildaX, x) << i;
        EXPECT_EQ(At(i).mildaY, y) << i;
    }
    ASSERT_GT(parked, 0u);
    EXPECT_EQ(At(parked).mildaMode, MILDA_NOTLIVE);
    EXPECT_EQ(At(parked).mildaX, Milda::kParkedX);
    EXPECT_EQ(g_mildaOut, 0);
}

TEST_F(ThrowReplay, AnUpThrowFliesUpThroughHerAndIsNotCaughtAgain) {
    FlatStage();
    StandWithMilda();
    world.Run(Script().Hold(KEY_UP | KEY_A, 1).Idle(9));
    EXPECT_EQ(milda().ani, &milda().Ani(MILDA_ANI_ATTACK_TATE));
    world.Run(Script().Idle(36));
    EXPECT_EQ(At(1).state, PLAYER_HTHROW_U);
    // Thrown in frame 10 from (x + 16, y + 48 - 10) at 10 a frame upward; it
    // starts at her feet and goes up through her.
    EXPECT_EQ(At(10).mildaMode, MILDA_ATTACK);
    EXPECT_EQ(At(10).mildaX, kStandX + 16.0);
    EXPECT_EQ(At(10).mildaY, kStandY + 48.0 - 10.0 - 10.0);
    EXPECT_EQ(At(10).mildaVY, -10.0);
    EXPECT_EQ(At(16).state, PLAYER_STAND);
    // Never caught: out of the play area above y -120 in frame 41 (y -122).
    for (size_t i = 10; i < 41; ++i) {
        EXPECT_EQ(At(i).mildaMode, MILDA_ATTACK) << i;
        EXPECT_EQ(At(i).mildaY, 198.0 - 10.0 * double(i - 9)) << i;
        EXPECT_NE(At(i).state, PLAYER_HCATCH) << i;
    }
    EXPECT_EQ(At(41).mildaMode, MILDA_NOTLIVE);
    EXPECT_EQ(FirstState(PLAYER_HCATCH), 0u);
    EXPECT_EQ(FirstState(PLAYER_HSKYCATCH), 0u);
}

}  // namespace

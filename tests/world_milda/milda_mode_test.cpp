// The milda's life, its mode changes and their actions, the handlers of the
// modes one frame at a time, and the balloon at the screen edge.  The milda
// and its player come from the data set; the milda is listed alone.
#include <cmath>
#include <limits>

#include "engine/sound/sound_log.h"
#include "engine/sprite/sprite_list.h"
#include "tests/world_milda/milda_fixture.h"
#include "world/effects/effect_proto.h"
#include "world/play_globals.h"
#include "world/stage/floor_limits.h"

using milda_test::kGravity;
using milda_test::MildaReplay;

namespace {

class MildaModes : public MildaReplay {
protected:
    void SetUp() override {
        MildaReplay::SetUp();
        world.stage.Create(40, 30);
        g_spriteList.Clear();
        g_spriteList.Add(&milda());
        TakePlayedSounds();
    }
    // Out of her hands at (x, y) moving at (vx, vy), in `mode` (whose entry
    // may put on a picture of its own).
    void Put(uint8_t mode, double x, double y, double vx = 0.0, double vy = 0.0) {
        Milda& m = milda();
        m.SetSurfaceAni(nullptr, &m.Ani(MILDA_ANI_NOTLIVE));
        m.SetMode(MILDA_HELD);
        PlaceMilda(x, y, vx, vy);
        m.SetMode(mode);
        TakePlayedSounds();
    }
};

TEST_F(MildaModes, LoadedItIsOutOfPlayWithEverythingItNeeds) {
    const Milda& m = milda();
    EXPECT_EQ(m.mode, MILDA_NOTLIVE);
    EXPECT_EQ(m.surface, m.imgAttack);
    EXPECT_EQ(m.ani, &milda().Ani(MILDA_ANI_NOTLIVE));
    EXPECT_EQ(m.blinkInterval, 3u);  // again after the sprite's load
    EXPECT_EQ(m.killOffscreen, 0);
    for (const SurfacePtr* image :
         {&m.imgNormal, &m.imgAttack, &m.imgAttackTate, &m.imgPut, &m.imgAppear, &m.imgShake})
        EXPECT_TRUE(*image);
    for (const AniInit& a : m.anis) EXPECT_GT(a.frameCount, 0);
    // Afterimages are off in the default settings: no ring.
    EXPECT_TRUE(m.afterRing.empty());
    EXPECT_TRUE(m.ringSurfaces.empty());
    EXPECT_EQ(m.owner, &player());
    EXPECT_EQ(m.ownerId, 0);
}

TEST_F(MildaModes, OutOfPlayAndBackTheGlobalFollowsAndNoSpeedIsKept) {
    Milda& m = milda();
    m.vx = 3.0;
    m.vy = -7.0;
    m.SetMode(MILDA_SUMMON);
    EXPECT_EQ(g_mildaOut, 1);
    m.SetMode(MILDA_COMEON);
    m.vy = -7.0;
    m.SetMode(MILDA_NOTLIVE);
    EXPECT_EQ(g_mildaOut, 0);
    EXPECT_EQ(m.vx, 0.0);
    EXPECT_EQ(m.vy, 0.0);
    EXPECT_EQ(m.surface, m.imgAttack);
    // A summon from out of play flies in at its own speed, not an old one.
    m.SetMode(MILDA_SUMMON);
    m.Update();
    EXPECT_EQ(m.mode, MILDA_APPEAR);
    m.Update();
    EXPECT_EQ(m.vy, 0.0);
}

TEST_F(MildaModes, FlickedFromWhereItLayAPuffTrailsBehindIt) {
    struct Case {
        uint8_t from;
        double vx, vy;
        bool side, below;
        bool sideLeft;  // the puff's left-facing animation
        double sx, sy;  // the side puff's place from (x, y)
    };
    const Case cases[] = {
        {MILDA_PUT, 10.0, 0.0, true, false, true, -15.0, 0.0},
        {MILDA_PUT, -10.0, 0.0, true, false, false, 15.0, 0.0},
        {MILDA_SIDEPUT, 0.0, -10.0, false, true, false, 0.0, 0.0},
        {MILDA_HELD, 10.0, 0.0, false, false, false, 0.0, 0.0},  // from her hands: none
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.from));
        g_spriteList.Clear();
        g_spriteList.Add(&milda());
        Put(c.from, 100.0, 80.0);
        Milda& m = milda();
        m.vx = c.vx;
        m.vy = c.vy;
        m.SetMode(MILDA_ATTACK);
        EXPECT_TRUE(PlayedNow("sound\\miko\\milda_throw01.wav"));
        EXPECT_EQ(m.sideSmoke.inList, c.side ? 1 : 0);
        EXPECT_EQ(m.smoke[0].inList, c.below ? 1 : 0);
        if (c.side) {
            EXPECT_EQ(m.sideSmoke.posX, 100.0 + c.sx);
            EXPECT_EQ(m.sideSmoke.posY, 80.0 + c.sy);
            EXPECT_EQ(m.sideSmoke.ani,
                      c.sideLeft ? &g_mildaSmokeLREffect.ani2 : &g_mildaSmokeLREffect.ani);
        }
        if (c.below) {
            EXPECT_EQ(m.smoke[0].posX, 100.0);
            EXPECT_EQ(m.smoke[0].posY, 120.0);
        }
    }
}

TEST_F(MildaModes, ABounceShowsItsPuffWhereTheExactBounceSays) {
    struct Case {
        uint8_t mode;
        double vx, vy, px, py;
    };
    const Case cases[] = {
        {MILDA_ATTACK_CANCEL, 0.0, -5.0, 0.0, 15.0},
        {MILDA_ATTACK_CANCEL, 1.0, -4.0, 0.0, -30.0},
        {MILDA_ATTACK_CANCEL, -1.0, -4.0, 45.0, -20.0},
        {MILDA_ATTACK_CANCEL, 0.0, 0.5, 0.0, -40.0},
        {MILDA_ATTACK_CANCEL2, 0.0, -5.0, 15.0, 40.0},
        {MILDA_ATTACK_CANCEL2, 1.0, -4.0, -10.0, 15.0},
        {MILDA_ATTACK_CANCEL2, -1.0, -4.0, 30.0, 15.0},
        {MILDA_ATTACK_CANCEL2, 0.0, -4.0, 15.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.mode) << " " << c.vx << ", " << c.vy);
        Milda& m = milda();
        m.SetSurfaceAni(m.imgAttack, &m.Ani(MILDA_ANI_ATTACK));
        m.posX = 100.0;
        m.posY = 80.0;
        m.vx = c.vx;
        m.vy = c.vy;
        TakePlayedSounds();
        m.SetMode(c.mode);
        EXPECT_EQ(m.smoke[1].posX, 100.0 + c.px);
        EXPECT_EQ(m.smoke[1].posY, 80.0 + c.py);
        EXPECT_EQ(m.blinking, 1);
        EXPECT_EQ(m.ani, &m.Ani(MILDA_ANI_ATTACK_CANCEL));
        // Only a bounce off a block sounds; off an enemy it is silent.
        EXPECT_EQ(PlayedNow("sound\\hit_block01.wav"), c.mode == MILDA_ATTACK_CANCEL);
    }
    // Off the upward picture: the upward bounce picture.
    Milda& m = milda();
    m.SetSurfaceAni(m.imgAttackTate, &m.Ani(MILDA_ANI_ATTACK_TATE));
    m.SetMode(MILDA_ATTACK_CANCEL);
    EXPECT_EQ(m.ani, &m.Ani(MILDA_ANI_ATTACK_CANCEL_TATE));
}

TEST_F(MildaModes, LyingItDrawsAboveHerFeetAndLeavingTheGroundItLosesItsFloor) {
    Put(MILDA_PUT, 100.0, 100.0);
    Milda& m = milda();
    EXPECT_EQ(m.z_order, Milda::kPutZOrder);
    EXPECT_EQ(m.inList, 1);
    m.maxY = 110;
    m.SetMode(MILDA_SUMMON);
    EXPECT_EQ(m.z_order, Milda::kZOrder);
    EXPECT_EQ(m.maxY, kNoFloor);
    EXPECT_EQ(m.inList, 1);
    // The same mode again runs both actions again.
    m.SetMode(MILDA_ATTACK);
    EXPECT_TRUE(PlayedNow("sound\\miko\\milda_throw01.wav"));
    m.SetMode(MILDA_ATTACK);
    EXPECT_TRUE(PlayedNow("sound\\miko\\milda_throw01.wav"));
}

TEST_F(MildaModes, StuckToAPlatformOnlyTheShakeKeepsTheFlag) {
    struct Case {
        uint8_t from, to;
        bool kept;
    };
    const Case cases[] = {
        {MILDA_UPPUT, MILDA_SHAKE_UP, true},         {MILDA_SHAKE_UP, MILDA_UPPUT, true},
        {MILDA_UPPUT2, MILDA_SHAKE_UP, true},        {MILDA_UPPUT, MILDA_HELD, false},
        {MILDA_SHAKE_UP, MILDA_UPPUT_CANCEL, false}, {MILDA_UPPUT, MILDA_UPPUT_CANCEL, false}};
    for (const Case& c : cases) {
        Put(c.from, 100.0, 100.0);
        milda().stuckToPlatform = 1;
        milda().SetMode(c.to);
        EXPECT_EQ(milda().stuckToPlatform, c.kept ? 1 : 0) << int(c.from) << " " << int(c.to);
    }
}

TEST_F(MildaModes, StuckItStopsAndTakesThePictureOfItsFacing) {
    Put(MILDA_SIDEPUT, 100.0, 100.0, 3.0, 2.0);
    Milda& m = milda();
    EXPECT_EQ(m.vx, 0.0);
    EXPECT_EQ(m.vy, 0.0);
    EXPECT_EQ(m.surface, m.imgPut);
    EXPECT_EQ(m.ani, &m.Ani(MILDA_ANI_RIGHTPUT));
    EXPECT_EQ(m.minY, Milda::kSupported);  // held for its first frame
    EXPECT_EQ(m.unsupportedFrames, 0);
    m.SetAni(&m.Ani(MILDA_ANI_LEFTPUT));
    m.SetMode(MILDA_SHAKE);
    EXPECT_EQ(m.surface, m.imgShake);
    EXPECT_EQ(m.ani, &m.Ani(MILDA_ANI_SHAKE_LEFT));
    const double y = m.posY;
    m.SetMode(MILDA_SIDEPUT_CANCEL);
    EXPECT_EQ(m.surface, m.imgNormal);
    EXPECT_EQ(m.ani, &m.Ani(MILDA_ANI_LEFTPUT_CANCEL));
    // 6 down, after the new picture's own shift (its rectangle 0 ends 4
    // lower than the shake's).
    EXPECT_EQ(m.posY, y - 4.0 + 6.0);
}

TEST_F(MildaModes, ARecallOnTopOfHerHasNoDirectionAndKeepsStill) {
    Milda& m = milda();
    Put(MILDA_ATTACK_CANCEL, 0.0, 0.0);
    m.SetSurfaceAni(m.imgAttack, &m.Ani(MILDA_ANI_ATTACK_CANCEL));
    // Centres together: hers at (x + 16, y + 24), its (x + 20, y + 8).
    player().posX = 104.0 - 16.0;
    player().posY = 108.0 - 24.0;
    m.posX = 84.0;
    m.posY = 100.0;
    m.SetMode(MILDA_RECALL);
    EXPECT_EQ(m.vx, 0.0);
    EXPECT_EQ(m.vy, 0.0);
    for (int i = 0; i < 3; ++i) m.Update();
    EXPECT_TRUE(std::isfinite(m.posX));
    EXPECT_TRUE(std::isfinite(m.posY));
    EXPECT_EQ(m.mode, MILDA_RECALL);
}

TEST_F(MildaModes, TheAreaAroundTheScreenIsInclusive) {
    struct Case {
        double x, y;
        bool parked;
    };
    const Case cases[] = {{480.0, 100.0, false},  {480.5, 100.0, true},  {-160.0, 100.0, false},
                          {-160.5, 100.0, true},  {100.0, 360.0, false}, {100.0, 360.5, true},
                          {100.0, -120.0, false}, {100.0, -120.5, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        Put(MILDA_ATTACK, c.x, c.y, 0.0, 0.0);
        milda().Update();
        EXPECT_EQ(milda().mode, c.parked ? MILDA_NOTLIVE : MILDA_ATTACK);
        if (c.parked) {
            EXPECT_EQ(milda().posX, Milda::kParkedX);
        }
    }
}

TEST_F(MildaModes, AStuckMildaFallsOnTheSecondFrameWithoutSupport) {
    // Nothing around it: the entry counts as support for the first frame;
    // the first frame without counts one, the second cancels the put.
    Put(MILDA_SIDEPUT, 100.0, 100.0);
    Milda& m = milda();
    m.Update();
    EXPECT_EQ(m.mode, MILDA_SIDEPUT);
    EXPECT_EQ(m.unsupportedFrames, 0);
    m.Update();
    EXPECT_EQ(m.mode, MILDA_SIDEPUT);
    EXPECT_EQ(m.unsupportedFrames, 1);
    m.Update();
    EXPECT_EQ(m.mode, MILDA_SIDEPUT_CANCEL);
    // The same for the shake and upward.
    Put(MILDA_SHAKE_UP, 100.0, 100.0);
    m.minY = kNoCeiling;
    m.unsupportedFrames = 0;
    m.Update();
    m.Update();
    EXPECT_EQ(m.mode, MILDA_UPPUT_CANCEL);
}

TEST_F(MildaModes, HomingItLaysASparkleEveryThirdFrameInARing) {
    Put(MILDA_COMEON, 100.0, 60.0, 2.0, 0.0);
    player().posX = 200.0;
    player().posY = 100.0;
    Milda& m = milda();
    std::vector<int32_t> next;
    for (int i = 0; i < 12; ++i) {
        m.Update();
        next.push_back(m.trailNext);
    }
    // trailTimer counts 1, 2, 3; the handler that finds it above 2 lays one.
    const std::vector<int32_t> expected = {0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3};
    EXPECT_EQ(next, expected);
    m.trailNext = 31;
    m.trailTimer = 3;
    m.Update();
    EXPECT_EQ(m.trailNext, 0);
}

TEST_F(MildaModes, OnIceItSlidesDownOnlyUnderHerWeight) {
    Put(MILDA_SIDEPUT2, 100.0, 100.0);
    Milda& m = milda();
    m.ownerHanging = 1;
    double vy = 0.0;
    for (int i = 0; i < 60; ++i) {
        m.ModeSidePut2();
        vy = std::min(vy + kGravity * 0.2, 4.0);
        ASSERT_EQ(m.vy, vy) << i;
    }
    EXPECT_EQ(m.vy, 4.0);
    m.ownerHanging = 0;
    m.ModeSidePut2();
    EXPECT_DOUBLE_EQ(m.vy, 3.95);
    // Stuck upward in ice, the push she gave it dies away.
    Put(MILDA_UPPUT2, 100.0, 100.0);
    m.vx = 0.12;
    m.ModeUpPut2();
    m.ModeUpPut2();
    EXPECT_DOUBLE_EQ(m.vx, 0.02);
    m.ModeUpPut2();
    EXPECT_EQ(m.vx, 0.0);
}

// The balloon: at the screen edge nearest the milda's centre, pointing at it.
TEST_F(MildaModes, TheBalloonPointsFromTheEdgeAtAMildaOffTheScreen) {
    using T = MildaBalloon::Tail;
    struct Case {
        int32_t cx, cy;
        T tail;
    };
    const Case cases[] = {
        {-1, -1, T::kUpLeft},    {-1, 0, T::kLeft},         {-1, 239, T::kLeft},
        {-1, 240, T::kDownLeft}, {0, -1, T::kUp},           {0, 0, T::kNone},
        {319, 239, T::kNone},    {319, 240, T::kDown},      {320, -1, T::kUpRight},
        {320, 120, T::kRight},   {320, 240, T::kDownRight},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MildaBalloon::TailFor(c.cx, c.cy), c.tail) << c.cx << ", " << c.cy;

    MildaBalloon& b = player().balloon;
    Milda& m = milda();
    g_spriteList.Add(&b);
    // Lying beyond the right edge: the "can call" picture at the right edge,
    // level with its centre (the balloon is 28 x 28).
    Put(MILDA_PUT, 0.0, 0.0);
    m.SetSurfaceAni(m.imgPut, &m.Ani(MILDA_ANI_PUT_RIGHT));  // 40 x 10
    m.posX = 400.0;                                          // its centre (420, 105)
    m.posY = 100.0;
    EXPECT_EQ(b.Draw(), 1);
    EXPECT_EQ(b.surface, b.imgCanCall);
    EXPECT_EQ(b.ani, &b.anis[T::kRight]);
    EXPECT_EQ(b.x, 320 - 28);
    EXPECT_EQ(b.y, 105 - 14);
    // Flying above the top: the other picture, at the top edge.
    Put(MILDA_ATTACK, 0.0, 0.0);
    m.SetSurfaceAni(m.imgAttack, &m.Ani(MILDA_ANI_ATTACK));  // 40 x 16
    m.posX = 150.0;                                          // its centre (170, -42)
    m.posY = -50.0;
    EXPECT_EQ(b.Draw(), 1);
    EXPECT_EQ(b.surface, b.imgCannot);
    EXPECT_EQ(b.ani, &b.anis[T::kUp]);
    EXPECT_EQ(b.x, 170 - 14);
    EXPECT_EQ(b.y, 0);
    // Out of play or in her hands: nothing, wherever it is.
    b.x = b.y = 7;
    Put(MILDA_HELD, 400.0, 100.0);
    EXPECT_EQ(b.Draw(), 1);
    EXPECT_EQ(b.x, 7);
    g_spriteList.Remove(&b);
}

TEST_F(MildaModes, WithAfterimagesOnTheThrowLeavesATrailAtWorldPositionsThatDrains) {
    g_config.afterImage = 1;
    Milda& m = milda();
    ASSERT_EQ(m.AllocAfterImage(3, 3), 1);
    ASSERT_EQ(m.afterRing.size(), 9u);
    ASSERT_EQ(m.ringSurfaces.size(), 9u);
    g_stageMap.scrollX = 100;
    m.SetSurfaceAni(m.imgAttack, &m.Ani(MILDA_ANI_ATTACK));
    PlaceMilda(50.0, 60.0, 10.0, 0.0);
    m.SetMode(MILDA_ATTACK);
    EXPECT_TRUE(m.effects & SP_EFFECT_AFTERIMAGE);
    for (const IntPoint& p : m.afterRing) EXPECT_EQ(p, (IntPoint{150, 60}));
    for (const SurfacePtr& s : m.ringSurfaces) EXPECT_EQ(s, m.imgAttack);
    // The view scrolls 10 on: the entries keep where the milda was in the
    // world, with the picture it had.
    m.Update();  // moves to 60: entry 0 at world 160
    EXPECT_EQ(m.afterRing[0], (IntPoint{160, 60}));
    // Bounced, the trail stops and drains in count x interval frames.
    m.SetMode(MILDA_ATTACK_CANCEL);
    int frames = 0;
    while ((m.effects & SP_EFFECT_AFTERIMAGE) && frames < 20) {
        m.RecordAfterImage();
        ++frames;
    }
    EXPECT_EQ(frames, 9);
    m.FreeAfterImage();
    EXPECT_TRUE(m.ringSurfaces.empty());
    g_config.afterImage = 0;
    g_stageMap.scrollX = 0;
}

TEST_F(MildaModes, WithAfterimagesOffNoTrailStarts) {
    Milda& m = milda();
    m.SetSurfaceAni(m.imgAttack, &m.Ani(MILDA_ANI_ATTACK));
    m.SetMode(MILDA_ATTACK);
    EXPECT_FALSE(m.effects & SP_EFFECT_AFTERIMAGE);
    m.SetMode(MILDA_RECALL);
    EXPECT_FALSE(m.effects & SP_EFFECT_AFTERIMAGE);
}

}  // namespace

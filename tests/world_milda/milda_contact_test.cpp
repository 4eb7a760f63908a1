// The milda's contact pass, one contact at a time: a milda of the data set
// (its attack picture: the tip at 0 .. 40 x 4 .. 12 of its frame) listed
// with one block beside it, its pass run directly.
#include <deque>

#include "engine/sound/sound_log.h"
#include "engine/sprite/sprite_list.h"
#include "tests/world_milda/milda_fixture.h"
#include "tests/world_player/support.h"
#include "world/devices/direction_panel.h"
#include "world/effects/shared_sounds.h"
#include "world/stage/floor_limits.h"

using milda_test::MildaReplay;

namespace {

class MildaContact : public MildaReplay {
protected:
    void SetUp() override {
        MildaReplay::SetUp();
        world.stage.Create(40, 30);
        g_spriteList.Clear();
        g_spriteList.Add(&milda());
        milda().owner = &player();
    }

    // The milda thrown: at (x, y) with the velocity, showing `which`.
    void Thrown(double x, double y, double vx, double vy, MildaAnim which = MILDA_ANI_ATTACK) {
        Milda& m = milda();
        m.SetSurfaceAni(which == MILDA_ANI_ATTACK ? m.imgAttack : m.imgAttackTate, &m.Ani(which));
        PlaceMilda(x, y, vx, vy);
        m.SetMode(MILDA_ATTACK);
        TakePlayedSounds();
    }
    // A listed block of one rectangle w x h of `attr` at (x, y).
    Sprite& Block(int32_t x, int32_t y, int32_t w, int32_t h, int32_t attr, uint32_t mask = 15) {
        AniInit& a = anis_.emplace_back(player_test::BlockAni(attr, w, h));
        Sprite& b = blocks_.emplace_back();
        b.Create(0, 0, 140, SP_COLORKEY | SP_MOVE | SP_HITRECT);
        b.SetAni(&a);
        b.posX = x;
        b.posY = y;
        b.hitSideMask = mask;
        g_spriteList.Add(&b);
        return b;
    }

    std::deque<AniInit> anis_;
    std::deque<Sprite> blocks_;
};

// The tip meeting a solid block on each side, moving each way.
TEST_F(MildaContact, TheTipBouncesOffASolidBlockBySide) {
    struct Case {
        const char* what;
        int32_t bx, by;  // the block, 32 x 32
        double vx, vy;
        uint8_t mode;  // after
        double bvx, bvy;
    };
    // The milda at (100, 100): its tip spans x 100 .. 140, y 104 .. 112.
    const Case cases[] = {
        {"falling onto its top", 110, 110, 0.0, 3.0, MILDA_ATTACK_CANCEL, 0.0, -5.0},
        {"level across its top, rightward", 110, 110, 10.0, 0.0, MILDA_ATTACK_CANCEL, -1.0, -4.0},
        {"level across its top, leftward", 110, 110, -10.0, 0.0, MILDA_ATTACK_CANCEL, 1.0, -4.0},
        {"on its top, not moving sideways or down", 110, 110, 0.0, -3.0, MILDA_ATTACK, 0.0, -3.0},
        {"rising into its bottom", 110, 80, 0.0, -10.0, MILDA_ATTACK_CANCEL, 0.0, 0.5},
        {"falling past its bottom", 110, 80, 0.0, 10.0, MILDA_ATTACK, 0.0, 10.0},
        {"moving left into its right side", 80, 92, -10.0, 0.0, MILDA_ATTACK_CANCEL, 1.0, -4.0},
        {"moving right at its right side", 80, 92, 10.0, 0.0, MILDA_ATTACK, 10.0, 0.0},
        {"moving right into its left side", 136, 92, 10.0, 0.0, MILDA_ATTACK_CANCEL, -1.0, -4.0},
        {"moving left at its left side", 136, 92, -10.0, 0.0, MILDA_ATTACK, -10.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Sprite& b = Block(c.bx, c.by, 32, 32, HIT_SOLID);
        Thrown(100.0, 100.0, c.vx, c.vy);
        milda().HitObjects();
        EXPECT_EQ(milda().mode, c.mode);
        EXPECT_EQ(milda().vx, c.bvx);
        EXPECT_EQ(milda().vy, c.bvy);
        const bool bounced = c.mode == MILDA_ATTACK_CANCEL;
        bool sound = false;
        for (const PlayedSound& s : TakePlayedSounds())
            if (s.name == "sound\\hit_block01.wav") sound = true;
        EXPECT_EQ(sound, bounced);
        g_spriteList.Remove(&b);
    }
}

TEST_F(MildaContact, EnemiesAreDefeatedKnockedBackOrShieldedAgainst) {
    // Defeated: the enemy's -2, the milda up at 4.
    Sprite& enemy = Block(130, 96, 16, 16, HIT_ENEMY);
    Thrown(100.0, 100.0, 10.0, 0.0);
    milda().HitObjects();
    EXPECT_EQ(enemy.command, -2);
    EXPECT_EQ(milda().mode, MILDA_ATTACK_CANCEL2);
    EXPECT_EQ(milda().vx, 0.0);
    EXPECT_EQ(milda().vy, -4.0);
    g_spriteList.Remove(&enemy);
    // Tough, with 2 hit points and then 1.
    Sprite& tough = Block(130, 96, 16, 16, HIT_ENEMY_TOUGH);
    tough.spareB = 2;
    Thrown(100.0, 100.0, 10.0, 2.0);
    milda().HitObjects();
    EXPECT_EQ(tough.spareB, 1);
    EXPECT_EQ(tough.command, 2);
    EXPECT_EQ(tough.vx, 5.0);
    EXPECT_EQ(tough.vy, 1.0);
    EXPECT_EQ(milda().mode, MILDA_ATTACK_CANCEL2);
    Thrown(100.0, 100.0, 10.0, 0.0);
    milda().HitObjects();
    EXPECT_EQ(tough.spareB, 0);
    EXPECT_EQ(tough.command, -2);
    g_spriteList.Remove(&tough);
    // The shield: knocked back, the milda drops off it with the block sound.
    Sprite& shield = Block(130, 96, 16, 16, HIT_ENEMY_SHIELD);
    Thrown(100.0, 100.0, -10.0, 0.0);
    milda().HitObjects();
    EXPECT_EQ(shield.command, 4);
    EXPECT_EQ(shield.vx, -5.0);
    EXPECT_EQ(milda().mode, MILDA_ATTACK_CANCEL);
    EXPECT_EQ(milda().vy, -4.0);
}

// Every contact of a pass is handled, each seeing the velocity and mode the
// one before left; the tip stays a tip for the whole pass.
TEST_F(MildaContact, SeveralContactsInOnePassTheLaterOneDecides) {
    // A wall listed before an enemy: the bounce off the wall, then the
    // enemy's defeat leaves the milda straight up at 4.
    Sprite& wall = Block(136, 60, 32, 80, HIT_SOLID);
    Sprite& enemy = Block(120, 96, 16, 16, HIT_ENEMY);
    enemy.z_order = 141;
    g_spriteList.Remove(&enemy);
    g_spriteList.Add(&enemy);
    Thrown(100.0, 100.0, 10.0, 0.0);
    milda().HitObjects();
    EXPECT_EQ(enemy.command, -2);
    EXPECT_EQ(milda().mode, MILDA_ATTACK_CANCEL2);
    EXPECT_EQ(milda().vx, 0.0);
    EXPECT_EQ(milda().vy, -4.0);
    g_spriteList.Remove(&wall);
    // An enemy listed before a ceiling the tip touches from below: the
    // defeat's bounce rises into the ceiling, which turns it down at 0.5.
    enemy.command = 0;
    Sprite& ceiling = Block(100, 80, 40, 26, HIT_SOLID);
    ceiling.z_order = 142;
    g_spriteList.Remove(&ceiling);
    g_spriteList.Add(&ceiling);
    Thrown(100.0, 100.0, 10.0, 0.0);
    milda().HitObjects();
    EXPECT_EQ(enemy.command, -2);
    EXPECT_EQ(milda().mode, MILDA_ATTACK_CANCEL);
    EXPECT_EQ(milda().vx, 0.0);
    EXPECT_EQ(milda().vy, 0.5);
}

TEST_F(MildaContact, BlocksBreakAndCoversOpenOnlyToAStraightFlight) {
    Sprite& soil = Block(130, 96, 16, 16, HIT_BREAKABLE);
    Thrown(100.0, 100.0, 10.0, 0.0);
    milda().HitObjects();
    EXPECT_EQ(soil.command, -2);
    EXPECT_EQ(milda().mode, MILDA_ATTACK);  // it flies on
    EXPECT_EQ(milda().vx, 10.0);
    g_spriteList.Remove(&soil);
    // Hard soil stops it and breaks; its own sound plays, not the milda's.
    Sprite& hard = Block(136, 92, 32, 32, HIT_BREAKABLE_STOP);
    Thrown(100.0, 100.0, 10.0, 0.0);
    milda().HitObjects();
    EXPECT_EQ(hard.command, -2);
    EXPECT_EQ(milda().mode, MILDA_ATTACK_CANCEL);
    EXPECT_FALSE(g_hitBlockSound.playing());
    g_spriteList.Remove(&hard);
    // A cover that opens from its left side (reveal mask 8).
    struct Case {
        double vx, vy;
        bool breaks;
    };
    const Case cases[] = {{10.0, 0.0, true}, {10.0, 1.0, false}, {0.0, 10.0, false}};
    for (const Case& c : cases) {
        Sprite& cover = Block(136, 92, 32, 32, HIT_COVER);
        cover.spareBits = 8;
        Thrown(100.0, 100.0, c.vx, c.vy);
        milda().HitObjects();
        EXPECT_EQ(cover.command == -2, c.breaks) << c.vx << ", " << c.vy;
        EXPECT_EQ(milda().mode, MILDA_ATTACK);
        g_spriteList.Remove(&cover);
    }
}

TEST_F(MildaContact, OnlyAMainlySidewaysFlightTurnsHomingAtACatcher) {
    Sprite& catcher = Block(130, 100, 16, 16, HIT_MILDA_CATCHER);
    Thrown(100.0, 100.0, 3.0, -2.9);  // trunc: 3 > 2
    milda().HitObjects();
    EXPECT_EQ(milda().mode, MILDA_COMEON);
    EXPECT_EQ(catcher.command, 1);
    catcher.command = 0;
    Thrown(100.0, 100.0, 2.9, -3.0);  // 2 < 3: mainly up
    milda().HitObjects();
    EXPECT_EQ(milda().mode, MILDA_ATTACK);
    EXPECT_EQ(catcher.command, 0);
}

TEST_F(MildaContact, AReflectorSendsItBackWithHerVerticalVelocity) {
    Sprite& mirror = Block(136, 92, 32, 32, HIT_REFLECTOR);
    player().vy = -3.0;
    player().vx = 1.5;
    Thrown(100.0, 100.0, 10.0, 2.0);
    milda().HitObjects();
    EXPECT_EQ(milda().vx, -10.0);
    EXPECT_EQ(milda().vy, -3.0);
    EXPECT_EQ(milda().ani, &milda().Ani(MILDA_ANI_GET_AND_ATTACK));
    EXPECT_EQ(milda().mode, MILDA_ATTACK);
    EXPECT_EQ(mirror.command, 1);
    // Mainly vertical: up and down turn, her horizontal velocity is its.
    Thrown(130.0, 60.0, 2.0, 10.0, MILDA_ANI_ATTACK_TATE);
    milda().HitObjects();
    EXPECT_EQ(milda().vx, 1.5);
    EXPECT_EQ(milda().vy, -10.0);
    EXPECT_EQ(milda().ani, &milda().Ani(MILDA_ANI_GET_AND_ATTACK_TATE));
}

TEST_F(MildaContact, APanelSendsItOnFromItsOwnPlaceOnceAVisit) {
    DirectionPanel panel;
    panel.Create(0, 0, 180, SP_COLORKEY | SP_MOVE | SP_HITRECT);
    AniInit& a = anis_.emplace_back(player_test::BlockAni(HIT_REDIRECT, 32, 32));
    panel.SetAni(&a);
    panel.posX = 136.0;
    panel.posY = 92.0;
    panel.direction = DIRECTION_UP;
    g_spriteList.Add(&panel);
    Thrown(100.0, 100.0, 10.0, 0.0);
    milda().HitObjects();
    EXPECT_EQ(milda().posX, 136.0);
    EXPECT_EQ(milda().posY, 92.0);
    EXPECT_EQ(milda().vx, 0.0);
    EXPECT_EQ(milda().vy, -10.0);
    EXPECT_EQ(milda().ani, &milda().Ani(MILDA_ANI_GET_AND_ATTACK_TATE));
    EXPECT_EQ(panel.command, 2);
    // On the panel still after the next move: not sent on (or put back)
    // again; it leaves upward.
    panel.command = 0;
    milda().posY -= 10.0;
    milda().y = int32_t(milda().posY);
    milda().HitObjects();
    EXPECT_EQ(milda().posY, 82.0);
    EXPECT_EQ(panel.command, 0);
    g_spriteList.Remove(&panel);
    panel.ani = nullptr;
}

TEST_F(MildaContact, TheBodyLandsOnFloorsButRisesThroughThem) {
    Milda& m = milda();
    m.SetSurfaceAni(m.imgPut, &m.Ani(MILDA_ANI_PUT_RIGHT));  // body 2 .. 38 x 2 .. 10
    m.SetMode(MILDA_PUT);
    Block(90, 108, 64, 16, HIT_ONEWAY);
    m.posX = 100.0;
    m.x = 100;
    m.posY = 99.5;
    m.y = 99;
    m.vy = 2.0;
    m.HitObjects();
    EXPECT_EQ(m.maxY, 108);
    EXPECT_EQ(m.vy, 0.0);
    EXPECT_EQ(m.posY, 98.0);
    m.posY = 99.5;
    m.y = 99;
    m.vy = -2.0;
    m.HitObjects();
    EXPECT_EQ(m.maxY, kNoFloor);
    EXPECT_EQ(m.vy, -2.0);
}

// A milda stuck in a wall is held by its rectangle 1 (the wall probe, 36 ..
// 44 x 0 .. 8 of rightput) when the block met allows a left or right side;
// ice holds it without stopping it.
TEST_F(MildaContact, TheWallProbeHoldsItWhileTheWallAllowsASide) {
    struct Case {
        const char* what;
        int32_t x, y, attr;
        uint32_t mask;
        bool held;
        uint8_t ice;
        double vy;  // after: a held probe stops it; on a top the handle rests
    };
    const Case cases[] = {
        {"in the wall's left side", 140, 80, HIT_SOLID, 8, true, 0, 0.0},
        {"on the top of a block met only from above", 130, 104, HIT_SOLID, 1, false, 0, 0.0},
        {"on the top of a block met from above and the left", 130, 104, HIT_SOLID, 9, true, 0, 0.0},
        {"in ice", 140, 80, HIT_ICE, 15, true, 1, 1.0},
        {"in a one-way floor", 140, 80, HIT_ONEWAY, 15, false, 0, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Milda& m = milda();
        m.SetSurfaceAni(nullptr, &m.Ani(MILDA_ANI_NOTLIVE));
        m.SetMode(MILDA_HELD);
        m.SetMode(MILDA_SIDEPUT);
        m.posX = m.x = 100;
        m.posY = m.y = 100;
        m.vy = 1.0;
        Sprite& wall = Block(c.x, c.y, 32, 64, c.attr, c.mask);
        m.HitObjects();
        EXPECT_EQ(m.minY == Milda::kSupported, c.held);
        EXPECT_EQ(m.iceContact, c.ice);
        EXPECT_EQ(m.vy, c.vy);
        g_spriteList.Remove(&wall);
    }
}

TEST_F(MildaContact, OffTheIceWithNobodyHangingTheMildaComesLoose) {
    Milda& m = milda();
    m.SetSurfaceAni(nullptr, &m.Ani(MILDA_ANI_NOTLIVE));
    m.SetMode(MILDA_HELD);
    m.SetMode(MILDA_SIDEPUT2);
    m.posX = m.x = 100;
    m.posY = m.y = 100;
    m.ownerHanging = 1;
    m.HitObjects();  // no ice: she hangs, so her handler takes it back
    EXPECT_EQ(m.mode, MILDA_SIDEPUT2);
    m.ownerHanging = 0;
    m.HitObjects();
    EXPECT_EQ(m.mode, MILDA_SIDEPUT_CANCEL);
    EXPECT_EQ(m.surface, m.imgNormal);
    // The loose picture's rectangle 0 ends 4 lower (12 against 8): 4 up,
    // then the cancel's 6 down.
    EXPECT_EQ(m.posY, 102.0);
}

TEST_F(MildaContact, StuckInAMovingPlatformItGoesWithIt) {
    Milda& m = milda();
    m.SetSurfaceAni(nullptr, &m.Ani(MILDA_ANI_NOTLIVE));
    m.SetMode(MILDA_HELD);
    m.SetMode(MILDA_UPPUT);  // upput: the ceiling probe 8 .. 14 x -4 .. 2
    m.posX = m.x = 100;
    m.posY = m.y = 124;
    // A platform (no path: a step of 0) whose bottom is at y 124.
    Sprite& platform = Block(90, 108, 48, 16, HIT_PLATFORM);
    m.HitObjects();
    EXPECT_EQ(m.minY, kNoCeiling);  // not stuck to it: no support
    m.stuckToPlatform = 1;
    m.HitObjects();
    EXPECT_EQ(m.minY, Milda::kSupported);
    EXPECT_EQ(m.posY, double(platform.y + 16));
    EXPECT_EQ(m.vx, 0.0);
}

}  // namespace

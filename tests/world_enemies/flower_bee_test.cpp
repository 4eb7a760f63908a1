// The flower and its eight bees.
#include "world/enemies/flower_bee.h"
#include "support.h"

using enemy_test::EnemyTest;
using enemy_test::kBody;
using enemy_test::MakeAni;

namespace {

class FlowerBeeTest : public EnemyTest {
public:
    // A template as the game scene's loading leaves it, without files.
    void MakeTemplate(FlowerBee& t, int32_t interval) {
        t.Create(0, 0, 120, SP_MOVE);
        t.walkRight = std::make_shared<AniInit>(MakeAni({kBody}, {HIT_ENEMY}, 1));
        t.walkLeft = std::make_shared<AniInit>(MakeAni({kBody}, {HIT_ENEMY}, 0));
        t.shotRight = std::make_shared<AniInit>(MakeAni({kBody}, {HIT_ENEMY}, 1));
        t.shotLeft = std::make_shared<AniInit>(MakeAni({kBody}, {HIT_ENEMY}, 0));
        // MakeAni gives a looping table. Assigning ANI_REPORTEND alone drops the loop flag, so the
        // shot plays once and its end can send the flower back to walking.
        t.shotRight->playFlags = t.shotLeft->playFlags = ANI_REPORTEND;
        t.SetAni(t.walkRight.get());
        t.beeSpeed = 2.0;
        t.interval = interval;
        // Only the first bee is set up here; InitFrom hands its tables and z order to all eight
        // bees of a clone.
        Enemy& bee = t.bees[0];
        bee.Create(0, 0, 119, SP_MOVE);
        bee.walkRight = std::make_shared<AniInit>(MakeAni({{0, 0, 8, 8}}, {HIT_ENEMY2}, 1));
        bee.walkLeft = std::make_shared<AniInit>(MakeAni({{0, 0, 8, 8}}, {HIT_ENEMY2}, 0));
        bee.SetAni(bee.walkLeft.get());
    }
    // Moves the flower until it launches a bee; the frames it took.
    static int UntilLaunch(FlowerBee& f) {
        // A launch shows as nextBee stepping to another node of the ring. The cap of 1000 frames
        // turns a flower that never shoots into a wrong count instead of an endless loop.
        const FlowerBee::BeeNode* before = f.nextBee;
        int frames = 0;
        while (f.nextBee == before && frames < 1000) {
            f.Move();
            ++frames;
        }
        return frames;
    }
};

}  // namespace

TEST_F(FlowerBeeTest, AClonesEightBeesAreCopiesOfTheTemplatesFirstInARing) {
    FlowerBee t;
    MakeTemplate(t, 60);
    FlowerBee c;
    c.InitFrom(t);
    EXPECT_EQ(c.interval, 60);
    EXPECT_EQ(c.beeSpeed, 2.0);
    EXPECT_EQ(c.shotRight, t.shotRight);  // the template's tables
    EXPECT_EQ(c.shotLeft, t.shotLeft);
    for (int i = 0; i < FlowerBee::kBeeCount; ++i) {
        EXPECT_EQ(c.beeRing[i].bee, &c.bees[i]);
        // The modulo closes the ring: node 7 points back to node 0, so the ninth shot comes round
        // to the first bee.
        EXPECT_EQ(c.beeRing[i].next, &c.beeRing[(i + 1) % 8]);
        EXPECT_EQ(c.bees[i].z_order, 119);
        EXPECT_EQ(c.bees[i].ani, t.bees[0].walkLeft.get());  // the first bee's table
        EXPECT_EQ(c.bees[i].walkRight, t.bees[0].walkRight);
    }
    EXPECT_EQ(c.nextBee, &c.beeRing[0]);
}

// On a floor so that the flower stays at (100, 84).
TEST_F(FlowerBeeTest, ItShootsAfterItsIntervalAndTheNinthShotReusesTheFirstBee) {
    for (uint8_t facing : {uint8_t(1), uint8_t(0)}) {
        Reset();
        // Reset leaves the grid's active list alone, and from the second round on that list would
        // still point to the destroyed flower and bee of the round before.
        g_stageMap.ClearActive();
        // The body is 16 high, so its feet at 84 + 16 = 100 rest on the top of this floor.
        AddBlock(0, 100, {0, 0, 300, 16}, HIT_SOLID);
        FlowerBee t;
        MakeTemplate(t, 60);
        FlowerBee f;
        f.InitFrom(t);
        Activate(f, 100, 84, facing);
        f.Move();  // the activation frame's handler: command 1
        ASSERT_EQ(f.command, 1);
        // 60 frames of command 1 keep walking, the 61st shows the shot.
        for (int i = 0; i < 60; ++i) f.Move();
        EXPECT_EQ(f.command, 1);
        EXPECT_EQ(f.ani, facing ? f.walkRight.get() : f.walkLeft.get());
        f.Move();
        EXPECT_EQ(f.command, 2);
        EXPECT_EQ(f.ani, facing ? f.shotRight.get() : f.shotLeft.get());
        EXPECT_TRUE(TakePlayedSounds().empty());
        // The shot animation ends: the first bee flies with the shot's sound.
        f.Move();
        EXPECT_EQ(TakePlayedSounds(), played_test::Once({played_test::kShotBee}));
        Enemy& bee = f.bees[0];
        EXPECT_EQ(f.nextBee, &f.beeRing[1]);
        EXPECT_EQ(Listed(&bee), 1);
        EXPECT_EQ(Active(&bee), 1);
        EXPECT_EQ(bee.facing, facing);
        EXPECT_EQ(bee.ani, facing ? bee.walkRight.get() : bee.walkLeft.get());
        EXPECT_EQ(bee.command, -1);
        EXPECT_EQ(bee.gravity, 0.0);
        EXPECT_DOUBLE_EQ(bee.vx, facing ? 2.0 : -2.0);
        // The flower is at (100, 84): facing right the bee starts 20 further right, facing left at
        // the flower's own x, and both times 5 lower, 84 + 5 = 89.
        EXPECT_DOUBLE_EQ(bee.posX, facing ? 120.0 : 100.0);
        EXPECT_DOUBLE_EQ(bee.posY, 89.0);
        EXPECT_EQ(f.command, 1);
        EXPECT_EQ(f.ani, facing ? f.walkRight.get() : f.walkLeft.get());
        EXPECT_EQ(f.shotTimer, 0);
        EXPECT_EQ(f.shotWait, 60);
        // Seven more shots of 62 frames each, then the ninth takes bee 0 again.
        for (int shot = 2; shot <= 8; ++shot) {
            // 60 walking frames, one that shows the shot and one that ends it and launches make
            // 62.
            EXPECT_EQ(UntilLaunch(f), 62) << shot;
            EXPECT_EQ(TakePlayedSounds(), played_test::Once({played_test::kShotBee})) << shot;
        }
        for (Enemy& b : f.bees) EXPECT_EQ(Listed(&b), 1);
        // No launch gives this position, so the check below proves that the ninth shot places the
        // bee afresh. The bee is still listed, and the relaunch must not add a second entry.
        bee.posX = 5;
        EXPECT_EQ(UntilLaunch(f), 62);
        EXPECT_EQ(TakePlayedSounds(), played_test::Once({played_test::kShotBee}));
        EXPECT_EQ(Listed(&bee), 1);
        EXPECT_EQ(Active(&bee), 1);
        EXPECT_DOUBLE_EQ(bee.posX, facing ? 120.0 : 100.0);
        EXPECT_EQ(f.nextBee, &f.beeRing[1]);
    }
}

TEST_F(FlowerBeeTest, CommandThreeWalksOnOnceItsAnimationEnds) {
    FlowerBee t;
    MakeTemplate(t, 60);
    FlowerBee f;
    f.InitFrom(t);
    Activate(f, 100, 20, 0);
    f.SetAni(f.shotLeft.get());
    f.SetCommand(3);
    // Nonzero, so that the reset to 0 can be seen. The direct Action3 call does not advance the
    // animation and leaves the command at 3; Move also plays the one-frame shot to its end.
    f.shotTimer = 9;
    f.Action3();  // not finished yet
    EXPECT_EQ(f.command, 3);
    f.Move();
    EXPECT_EQ(f.command, 1);
    EXPECT_EQ(f.ani, f.walkLeft.get());
    EXPECT_EQ(f.shotTimer, 0);
}

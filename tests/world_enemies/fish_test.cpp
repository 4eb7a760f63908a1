// The fish: its jump speed and its wait, jump and reset cycle.
#include <cmath>

#include "support.h"
#include "world/enemies/fish.h"

using enemy_test::EnemyTest;
using enemy_test::MakeAni;

namespace {

class FishTest : public EnemyTest {
public:
    void TearDown() override {
        g_stageMap.scrollY = 0;
        EnemyTest::TearDown();
    }
    // A fish as the template and the factory make it, activated.
    static void Ready(Fish& f, int32_t interval, double placedY) {
        f.walkRight = std::make_shared<AniInit>(MakeAni({{0, 0, 16, 16}}, {HIT_ENEMY}, 1));
        f.walkLeft = std::make_shared<AniInit>(MakeAni({{0, 0, 16, 16}}, {HIT_ENEMY}, 1));
        f.interval = f.waitFrames = interval;
        f.jumpSpeed = Fish::JumpSpeedTo(placedY);
        Activate(f, 100, placedY, 1);
        f.killOffscreen = 0;
    }
};

}  // namespace

// The grid is 30 rows: the stage's bottom is at y 240.
TEST_F(FishTest, TheJumpSpeedReachesThePlacedHeight) {
    struct Case {
        double topY, speed;
    } cases[] = {
        {140, std::sqrt(2 * 5.0 / 12.0 * 100)},  // about 9.13
        {0, std::sqrt(200.0)},
        {239, std::sqrt(2 * 5.0 / 12.0)},
        {240, 0.0},
        {300, 0.0},  // below the bottom: no jump, not NaN
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(Fish::JumpSpeedTo(c.topY), c.speed) << c.topY;
    EXPECT_NEAR(Fish::JumpSpeedTo(140), 9.13, 0.005);
}

TEST_F(FishTest, AClonesJumpIsAimedAtItsPlace) {
    Fish t;
    t.interval = t.waitFrames = 7;
    t.waitCounter = 2;
    t.jumpSpeed = 1.0;
    Fish c;
    c.InitFrom(t, 140);
    EXPECT_EQ(c.interval, 7);
    EXPECT_EQ(c.waitFrames, 7);
    EXPECT_EQ(c.waitCounter, 2);
    EXPECT_DOUBLE_EQ(c.jumpSpeed, Fish::JumpSpeedTo(140));
    Fish d;
    d.InitFrom(t);
    EXPECT_DOUBLE_EQ(d.jumpSpeed, 1.0);
}

// With interval 3 the fish waits 3 frames after its activation frame and
// jumps on the fourth; it rises to its place, falls back below the bottom
// and waits again.  Also in a stage scrolled down by 16.
TEST_F(FishTest, ItWaitsJumpsToItsPlaceAndWaitsAgain) {
    for (int32_t scrollY : {0, 16}) {
        Reset();
        g_stageMap.scrollY = scrollY;
        const double bottom = 240.0 - scrollY;  // the bottom on the screen
        Fish f;
        Ready(f, 3, 140 - scrollY);
        f.jumpSpeed = Fish::JumpSpeedTo(140);
        f.Move();
        EXPECT_EQ(f.command, 2);
        EXPECT_DOUBLE_EQ(f.posY, bottom);
        EXPECT_EQ(f.flags & SP_HITRECT, 0u);  // it touches nothing while waiting
        EXPECT_EQ(f.gravity, 0.0);
        for (int i = 0; i < 3; ++i) {
            f.Move();
            EXPECT_EQ(f.command, 2) << i;
            EXPECT_DOUBLE_EQ(f.posY, bottom) << i;
        }
        f.Move();
        EXPECT_EQ(f.command, 1);
        EXPECT_NE(f.flags & SP_HITRECT, 0u);
        EXPECT_DOUBLE_EQ(f.posY, bottom - Fish::JumpSpeedTo(140));
        EXPECT_DOUBLE_EQ(f.gravity, 5.0 / 12.0);

        double top = f.posY;
        int frames = 0;
        while (f.command == 1 && frames < 200) {
            f.Move();
            top = std::min(top, f.posY);
            ++frames;
        }
        ASSERT_EQ(f.command, 2) << "it never came back, scroll " << scrollY;
        // It turns within one step (half the jump speed) below its place.
        EXPECT_LE(top + scrollY, 140.0);
        EXPECT_GE(top + scrollY, 140.0 - Fish::JumpSpeedTo(140) / 2 - 1);
        EXPECT_DOUBLE_EQ(f.posY, bottom);
        EXPECT_EQ(f.flags & SP_HITRECT, 0u);
        EXPECT_EQ(f.waitCounter, 0);
        // And again after the wait.
        for (int i = 0; i < 4; ++i) f.Move();
        EXPECT_EQ(f.command, 1);
        g_spriteList.Remove(&f);
    }
}

TEST_F(FishTest, FloorsAndPlatformsDoNotStopIt) {
    AddBlock(0, 180, {0, 0, 300, 16}, HIT_SOLID);
    AddBlock(0, 150, {0, 0, 300, 8}, HIT_PLATFORM);
    Fish f;
    Ready(f, 0, 100);
    double top = 240;
    for (int i = 0; i < 30; ++i) {
        f.Move();
        top = std::min(top, f.posY);
    }
    EXPECT_LT(top, 105.0);
}

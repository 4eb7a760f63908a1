/*
 * Checks the growing circle effect: how its radius runs, when it ends and what it draws. After
 * Create and Start, a Move adds the acceleration to the speed and the speed to the radius, and
 * marks the circle dead once the end radius is reached; Draw then paints the current state on the
 * back buffer. Drawing is checked by reading pixels back, and a lost or busy back buffer must not
 * count as a failure.
 */
#include "world/effects/circle_effect.h"
#include "tests/world_effects/support.h"

namespace effects_test {
namespace {

// On the stage palette, where white is entry 255.
class CircleTest : public OnScreen {
protected:
    void SetUp() override {
        OnScreen::SetUp();
        ASSERT_EQ(LoadPalette("system/palette/default.act"), 1);
    }
};

// The player's summon circle: white, speed 0 growing by 1 a frame, 0 to 50.
CircleEffect PlayerCircle() {
    CircleEffect c;
    EXPECT_EQ(c.Create(250, 0xFFFFFF, 0.0, 1.0, 0.0, 50.0), 1);
    return c;
}

TEST_F(CircleTest, RadiusGrowsByTheSpeedAndEndsInTheTenthFrame) {
    CircleEffect c = PlayerCircle();
    EXPECT_EQ(c.z_order, 250);
    EXPECT_EQ(c.flags, uint32_t(SP_MOVE));
    EXPECT_FALSE(c.surface);
    c.Start();
    // The speed grows before it is added, so after n moves the radius is n(n + 1) / 2. The ninth
    // gives 45, still under the end of 50; the tenth gives 55 and ends the circle.
    const double expected[] = {1, 3, 6, 10, 15, 21, 28, 36, 45, 55};
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(c.dead, 0) << i;
        c.Move();
        EXPECT_EQ(c.radius, expected[i]);
        EXPECT_EQ(c.frameCounter, i + 1);
    }
    EXPECT_EQ(c.dead, 1);
}

TEST_F(CircleTest, EndRulesForNegativeAndZeroRadius) {
    struct Case {
        // A negative end is reached from above and a positive one from below, and in both cases
        // meeting it exactly is enough.
        double speed, accel, start, end;
        int movesToDeath;  // -1: never within 20
    } cases[] = {
        {-2.0, 0.0, 0.0, -6.0, 3},  // -2, -4, -6
        {0.0, 0.0, 0.0, -1.0, -1},  // stays at exactly 0
        {0.0, 0.0, 0.0, 0.0, -1},   // 0 reaches an end of 0 but never ends
        {1.0, 0.0, 0.0, 3.0, 3},
    };
    for (const Case& k : cases) {
        CircleEffect c;
        ASSERT_EQ(c.Create(1, 0, k.speed, k.accel, k.start, k.end), 1);
        c.Start();
        int death = -1;
        for (int n = 1; n <= 20 && death < 0; ++n) {
            c.Move();
            if (c.dead) death = n;
        }
        EXPECT_EQ(death, k.movesToDeath) << k.speed << " " << k.end;
    }
}

TEST_F(CircleTest, InnerDiscOnlyInTheFirstFourFrames) {
    CircleEffect c = PlayerCircle();
    c.Start();
    c.posX = c.x = 160;
    c.posY = c.y = 120;
    for (int frame = 1; frame <= 6; ++frame) {
        c.Move();
        // Without clearing, a disc from an earlier frame would still be there in frame 5. The
        // outline can't be mistaken for it: in frames 5 and 6 its radius is 15 and 21, clear of
        // both points.
        Clear(7);
        ASSERT_EQ(c.Draw(), 1);
        // The disc has radius 12.5 (end x 0.25): its middle and a point 10
        // pixels off are white while it shows.
        const bool disc = frame <= 4;
        EXPECT_EQ(Pixel(160, 120) == 255, disc) << frame;
        EXPECT_EQ(Pixel(170, 120) == 255, disc) << frame;
    }
    // The outline at the current radius (21 after six frames).
    EXPECT_EQ(Pixel(160, 120 - 21), 255);
    // 15 was the radius one frame earlier; the background here shows that the circle is an
    // outline, not a filled disc.
    EXPECT_EQ(Pixel(160, 120 - 15), 7);
    EXPECT_TRUE(boxes.messages().empty());
}

TEST_F(CircleTest, DrawsOnlyInsideTheScreenWhateverTheCentre) {
    CircleEffect c = PlayerCircle();
    c.Start();
    for (auto [x, y] : {std::pair{-30, -30}, std::pair{330, 250}, std::pair{0, 239},
                        std::pair{-100000, 100000}}) {
        // Draw runs before the first Move here, so x and y are set along with posX and posY.
        c.posX = c.x = x;
        c.posY = c.y = y;
        for (int i = 0; i < 9; ++i) {
            EXPECT_EQ(c.Draw(), 1);
            c.Move();
        }
        c.dead = 0;
        c.Start();
    }
}

TEST_F(CircleTest, LostAndBusyBackBufferAreNotFailures) {
    CircleEffect c = PlayerCircle();
    c.Start();
    BackBuffer->MakeLost();
    // Cleared first, so that the 1 below can only come from this Draw.
    SurfaceLost = 0;
    EXPECT_EQ(c.Draw(), 1);
    EXPECT_EQ(SurfaceLost, 1u);
    ASSERT_EQ(BackBuffer->Restore(), platform::SurfaceResult::kOk);
    platform::LockedPixels held;
    ASSERT_EQ(BackBuffer->Lock(nullptr, held), platform::SurfaceResult::kOk);
    EXPECT_EQ(c.Draw(), 1);
    EXPECT_FALSE(BackBuffer->IsBusy());
    EXPECT_TRUE(boxes.messages().empty());
}

}  // namespace
}  // namespace effects_test

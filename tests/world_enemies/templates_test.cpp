// The templates the enemy classes load from the generated data set.
#include <cstdlib>
#include <filesystem>

#include "support.h"
#include "world/enemies/crow.h"
#include "world/enemies/fish.h"
#include "world/enemies/flower_bee.h"
#include "world/enemies/ghost.h"
#include "world/enemies/pumpkin.h"

using enemy_test::EnemyTest;

namespace {

namespace fs = std::filesystem;

// Reads the data set where the build generated it (ZK_RUN_DIR, or "run"
// beside the tests' folder); nothing is written there.
class TemplateTest : public EnemyTest {
public:
    // The starting folder is read before the base set-up, so the fallback to ../run does not
    // depend on where that set-up leaves the process. If the image folder is missing, the fatal
    // assertion ends SetUp and the test body does not run.
    void SetUp() override {
        start_ = fs::current_path();
        EnemyTest::SetUp();
        const char* dir = std::getenv("ZK_RUN_DIR");
        const fs::path run = dir ? fs::path(dir) : start_ / ".." / "run";
        ASSERT_TRUE(fs::exists(run / "image")) << run << " holds no data set";
        fs::current_path(run);
    }

    // Attributes of all frames lie in one flat array, kHitSlots to a frame, so a bare rectangle
    // index reads the first frame.
    static int32_t Attr(const AniInit& a, int rect) { return int32_t(a.rectAttrs[rect]); }

private:
    fs::path start_;
};

}  // namespace

TEST_F(TemplateTest, TheCrowPumpkinAndFishLoadWithTheirRectangles) {
    Crow crow;
    ASSERT_EQ(crow.LoadTemplate(), 1);
    EXPECT_EQ(crow.z_order, 150);
    EXPECT_EQ(crow.ani, crow.walkRight.get());
    EXPECT_EQ(Attr(*crow.walkLeft, 0), HIT_ENEMY);
    EXPECT_EQ(crow.walkLeft->faceRight, 0);

    Pumpkin pumpkin;
    ASSERT_EQ(pumpkin.LoadTemplate(150, SP_COLORKEY | SP_ANIMATE | SP_MOVE | SP_HITRECT), 1);
    // Fatal, because the checks below index rectangles 1 and 2.
    ASSERT_EQ(pumpkin.walkRight->hitsPerFrame, 3);
    EXPECT_EQ(Attr(*pumpkin.walkRight, 1), HIT_LEDGE);
    EXPECT_EQ(Attr(*pumpkin.walkRight, 2), HIT_TOUCH);
    // The ledge sensors lie past the front foot of each direction.
    EXPECT_GE(pumpkin.walkRight->all_hitRect[1].left, pumpkin.walkRight->all_hitRect[0].right);
    // Facing left, the front is the side of lower x, so the comparison is mirrored. Touching edges
    // are allowed in both directions.
    EXPECT_LE(pumpkin.walkLeft->all_hitRect[1].right, pumpkin.walkLeft->all_hitRect[0].left);
    // The touch sensor stays above the feet.
    EXPECT_LT(pumpkin.walkRight->all_hitRect[2].bottom, pumpkin.walkRight->all_hitRect[0].bottom);

    Fish fish;
    // The fixture's grid of 30 rows ends at y 240, so a fish placed there has no height to climb
    // and its jump speed is exactly 0.
    ASSERT_EQ(fish.LoadTemplate(1, 240), 1);
    EXPECT_EQ(fish.killOffscreen, 0);
    EXPECT_EQ(fish.interval, 1);
    EXPECT_EQ(fish.waitFrames, 1);
    EXPECT_EQ(fish.jumpSpeed, 0.0);
    EXPECT_EQ(Attr(*fish.walkRight, 0), HIT_ENEMY);
}

TEST_F(TemplateTest, TheFlowerLoadsItsFirstBeeOneNearerTheBack) {
    FlowerBee t;
    ASSERT_EQ(t.LoadTemplate(2.0, 60, 120, SP_COLORKEY | SP_ANIMATE | SP_MOVE | SP_HITRECT), 1);
    EXPECT_EQ(t.ani, t.walkRight.get());
    EXPECT_EQ(t.bees[0].z_order, 119);
    EXPECT_EQ(t.bees[0].ani, t.bees[0].walkLeft.get());
    EXPECT_EQ(Attr(*t.bees[0].walkLeft, 0), HIT_ENEMY2);
    EXPECT_EQ(t.shotRight->playFlags & ANI_REPORTEND, ANI_REPORTEND);
    EXPECT_EQ(t.nextBee, &t.beeRing[0]);
    EXPECT_EQ(t.Restore(""), 1);
    t.Release();
}

// The table loads the odd kinds; the end of each round makes the homing kind, one higher, from a
// copy.
TEST_F(TemplateTest, EveryGhostKindLoads) {
    struct Case {
        int32_t kind;
        int32_t body;
    } cases[] = {
        {1, HIT_ENEMY2}, {3, HIT_ENEMY_TOUGH}, {5, HIT_ENEMY_SHIELD}, {7, HIT_ENEMY_SHIELD}};
    for (const Case& c : cases) {
        Ghost g;
        ASSERT_EQ(g.LoadTemplate(c.kind, 145, SP_COLORKEY | SP_ANIMATE | SP_MOVE | SP_HITRECT), 1)
            << c.kind;
        EXPECT_EQ(g.gravity, 0.0);
        EXPECT_EQ(g.command, Ghost::IsBigKind(c.kind) ? 1 : -1);
        EXPECT_EQ(Attr(*g.walkRight, 0), c.body) << c.kind;
        // Checked first, since two null images would compare equal below.
        ASSERT_TRUE(g.imageRight && g.imageLeft);
        if (Ghost::IsBigKind(c.kind)) {
            EXPECT_NE(g.imageRight, g.imageLeft);
            EXPECT_EQ(g.spareB, 3);
        } else {
            EXPECT_EQ(g.imageRight, g.surface);
            // Without hit rectangles an appearing ghost touches nothing. Equal heights keep the
            // frame height unchanged when it switches to its walking table.
            EXPECT_EQ(g.liveRight->hitsPerFrame, 0);
            EXPECT_EQ(g.liveRight->rect.Height(), g.walkRight->rect.Height());
        }
        EXPECT_EQ(g.Restore(""), 1) << c.kind;
        // A homing template is a copy with the kind changed.
        Ghost homing;
        homing.InitFrom(g);
        homing.kind = c.kind + 1;
        EXPECT_EQ(homing.imageLeft, g.imageLeft);
        // The copy uses the same image as its source, so releasing both in turn also exercises the
        // shared case.
        homing.Release();
        g.Release();
    }
}

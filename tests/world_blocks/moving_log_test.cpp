// The moving log: a copy of its template carried along the movement path of
// an animation record of its own, drawn as every sprite is.
#include "world/devices/moving_log.h"
#include "engine/video/screen.h"
#include "tests/world_effects/support.h"
#include "world/stage/stage_map.h"

namespace {

class MovingLogTest : public effects_test::OnScreen {
protected:
    void SetUp() override {
        OnScreen::SetUp();
        g_stageMap.Init();
        ASSERT_EQ(g_stageMap.SetSize(40, 30), 1);
        // A 16 x 8 log of colour 7 with a key-coloured (0) first column.
        picture = platform::Surface::Create(16, 8);
        ASSERT_TRUE(picture);
        ASSERT_EQ(picture->Fill(7), platform::SurfaceResult::kOk);
        for (int32_t row = 0; row < 8; ++row) picture->Row(row)[0] = 0;
        tmpl.Create(0, 0, 110, SP_COLORKEY | SP_MOVE | SP_PATH);
        tmpl.surface = picture;
        tmpl.colorKey = 0;
        picture->SetColorKey(0);
        still.rect = {0, 0, 16, 8};
        still.framesPerRow = 1;
        still.frameCount = 1;
        still.durations = {1};
        tmpl.SetAni(&still);
    }
    void TearDown() override {
        g_stageMap.ClearActive();
        g_stageMap.Init();
        OnScreen::TearDown();
    }

    std::shared_ptr<platform::Surface> picture;
    Sprite tmpl;
    AniInit still;
};

TEST_F(MovingLogTest, ALogFollowsItsOwnPathAndDrawsWhereItIs) {
    MovingLog log;
    ASSERT_EQ(log.InitFrom(tmpl), 1);
    EXPECT_EQ(log.z_order, 110);
    EXPECT_EQ(log.surface, picture);
    EXPECT_EQ(log.ani, &still);
    // The factory's record: the template's frame with the record's path.
    AniInit own;
    own.CopyFrom(still);
    own.pathPoints = {{0, 0}, {3, 0}, {3, 2}};
    own.pathCount = 3;
    ASSERT_EQ(log.SetAni(&own), 1);
    log.posX = 100;
    log.posY = 50;
    g_spriteList.Add(&log);
    ASSERT_EQ(g_stageMap.AddActive(&log), 1);  // starts the path
    const IntPoint at[] = {{103, 50}, {103, 52}, {103, 52}};
    for (const IntPoint& want : at) {
        log.Move();
        EXPECT_EQ(log.x, want.x);
        EXPECT_EQ(log.y, want.y);
    }
    Clear(3);
    ASSERT_EQ(log.Draw(), 1);
    EXPECT_EQ(Pixel(103, 52), 3);  // the key colour is not drawn
    EXPECT_EQ(Pixel(104, 52), 7);
    EXPECT_EQ(Pixel(118, 59), 7);
    EXPECT_EQ(Pixel(119, 52), 3);
    EXPECT_EQ(Pixel(110, 51), 3);
    EXPECT_EQ(Pixel(110, 60), 3);
    g_spriteList.Remove(&log);
}

// A lost picture draws nothing and raises the lost flag for the frame to
// restore; the draw itself succeeds.
TEST_F(MovingLogTest, ALostPictureRaisesTheLostFlag) {
    MovingLog log;
    ASSERT_EQ(log.InitFrom(tmpl), 1);
    log.posX = log.x = 10;
    log.posY = log.y = 10;
    Clear(3);
    SurfaceLost = 0;
    picture->MakeLost();
    EXPECT_EQ(log.Draw(), 1);
    EXPECT_EQ(SurfaceLost, 1);
    EXPECT_EQ(Pixel(12, 12), 3);
    SurfaceLost = 0;
}

}  // namespace

// The scenes linked as the game links them, on the default data set: from
// the logo to the title, course 1 started from the menu and lost to the
// game-over scene, a continue, the pause menu's way back to the title, and
// the idle title's demo played to its end, without a single message box.
#include <gtest/gtest.h>

#include "game/play/play_record.h"
#include "game/scenes/demo_scene.h"
#include "game/scenes/game_over_scene.h"
#include "game/scenes/game_scene.h"
#include "game/scenes/logo_scene.h"
#include "game/scenes/scene_set.h"
#include "game/scenes/title_scene.h"
#include "game/tools/demo_maker.h"
#include "tests/game_title/title_fixture.h"
#include "world/items/item.h"

namespace title_test {
namespace {

class FlowTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        InstallItemCarrier();
        g_demoVer = 0;
    }
    void TearDown() override {
        StopPlayback();
        SceneTest::TearDown();
    }
    // Frames with `held` until `scene` is current; the frames run, or -1.
    int RunUntil(Scene* scene, int limit, std::initializer_list<uint8_t> held = {}) {
        for (int frame = 1; frame <= limit; ++frame) {
            EXPECT_EQ(Frame(held), 1);
            if (g_currentScene == scene) return frame;
        }
        return -1;
    }
};

TEST_F(FlowTest, FromTheLogoThroughAGameOverAndBackToTheTitleAndItsDemo) {
    EXPECT_EQ(MakeCourseDemos(1), std::vector<std::string>{});  // the demos of progress 0
    SceneSet& s = Scenes();
    ASSERT_EQ(LinkScenes(), 1);
    ASSERT_EQ(g_currentScene, s.logo);
    ASSERT_GT(RunUntil(s.title, 400), 0);

    // Start, the first course: the game scene after the blink.
    ASSERT_EQ(Press(kKeyA), 1);
    ASSERT_EQ(Press(kKeyA), 1);
    ASSERT_EQ(g_menuState, MENU_COURSE);
    ASSERT_EQ(Press(kKeyA), 1);
    ASSERT_GT(RunUntil(s.game, 60), 0);
    EXPECT_EQ(g_courseNo, 1);
    EXPECT_EQ(g_stageNo, 0);
    EXPECT_EQ(g_lives, 5);

    // Running right into the first pit, again and again: six misses, then
    // the game-over scene.
    ASSERT_GT(RunUntil(s.gameOver, 20000, {kKeyRight}), 0);
    EXPECT_EQ(g_lives, 5);  // set again for a continue

    // Continue: the same course and stage again.
    ASSERT_EQ(Press(kKeyA), 1);
    ASSERT_EQ(Press(kKeyA), 1);
    ASSERT_GT(RunUntil(s.game, 120), 0);
    EXPECT_EQ(g_courseNo, 1);
    EXPECT_EQ(g_stageNo, 0);
    EXPECT_EQ(g_lives, 5);

    // The pause menu's way back to the title: "タイトルに戻る", "はい".
    for (int i = 0; i < 200; ++i) ASSERT_EQ(Frame(), 1);
    for (uint8_t key : {kKeyD, kKeyDown, kKeyDown, kKeyDown, kKeyA, kKeyUp})
        ASSERT_EQ(Press(key), 1);
    ASSERT_EQ(Frame({kKeyA}), 1);
    ASSERT_EQ(g_currentScene, s.title);
    EXPECT_EQ(g_menuState, MENU_INTRO);  // a course was played: the fly-in again

    // Left alone, the title starts the demo; it plays to its end and the
    // logo follows, then the title again.
    ASSERT_GT(RunUntil(s.demo, 700), 0);
    EXPECT_EQ(g_playbackMode, 1);
    ASSERT_GT(RunUntil(s.logo, 3000), 0);
    ASSERT_GT(RunUntil(s.title, 400), 0);
    EXPECT_EQ(Messages(), std::vector<std::string>{});
}

TEST_F(FlowTest, TheSampleUserStageIsPlayedAndTheTitleComesBackInItsList) {
    SceneSet& s = Scenes();
    ASSERT_EQ(LinkScenes(), 1);
    ASSERT_GT(RunUntil(s.title, 400), 0);
    ASSERT_EQ(Press(kKeyA), 1);  // the fly-in
    ASSERT_EQ(Press(kKeyUp), 1);
    ASSERT_EQ(Press(kKeyUp), 1);
    ASSERT_EQ(Press(kKeyA), 1);  // "UserStage"
    ASSERT_EQ(g_menuState, MENU_USER_STAGES);
    const TitleScene& title = *dynamic_cast<TitleScene*>(s.title);
    ASSERT_EQ(title.userStages.size(), 1u);
    EXPECT_EQ(title.userStages[0].path, "sample/stage.stg");
    EXPECT_EQ(title.userStages[0].title, "おためしステージ");
    EXPECT_EQ(title.userStages[0].mark, 1);
    ASSERT_EQ(Press(kKeyA), 1);  // "Play"
    ASSERT_GT(RunUntil(s.game, 60), 0);
    const GameScene& game = *dynamic_cast<GameScene*>(s.game);
    EXPECT_EQ(game.userStage, 1);
    EXPECT_EQ(g_stageNo, -1);
    ASSERT_NE(game.CurrentStagePath(), nullptr);
    EXPECT_EQ(*game.CurrentStagePath(), "user_stage/sample/stage.stg");
    // Running right with a jump now and then, up to the goal; the result,
    // then the title in the list the stage was chosen from.
    bool goal = false;
    for (int frame = 0; frame < 6000 && g_currentScene == s.game; ++frame) {
        if (frame % 40 < 20)
            ASSERT_EQ(Frame({kKeyRight, kKeyC}), 1);
        else
            ASSERT_EQ(Frame({kKeyRight}), 1);
        if (g_currentScene == s.game && game.tookGoal) goal = true;
        EXPECT_FALSE(g_currentScene == s.game && game.tookMiss);
    }
    EXPECT_TRUE(goal);
    ASSERT_EQ(g_currentScene, s.title);
    EXPECT_EQ(g_menuState, MENU_USER_STAGES);
    EXPECT_EQ(title.userStages.size(), 1u);
    EXPECT_EQ(Messages(), std::vector<std::string>{});
}

}  // namespace
}  // namespace title_test

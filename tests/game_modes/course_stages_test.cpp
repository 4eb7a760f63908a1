// Courses 2 to 5 of the data set: each stage cleared by a player who runs
// right and jumps where the way needs it, and each stage set as long as the
// title's time-attack menu of its course.
#include "formats/stage_set_file.h"
#include "game/scenes/game_scene.h"
#include "game/tools/tech_models.h"
#include "game/tools/tech_record.h"
#include "tests/game_modes/modes_fixture.h"

namespace modes_test {
namespace {

// The playing tests here work as a loop: a walker built from the stage file looks at the player
// each frame, and the key bits it answers with are held for that frame.
class CourseStagesTest : public ModesTest {};

TEST_F(CourseStagesTest, EveryStageOfTheLaterCoursesIsCleared) {
    GameScene& scene = TheGameScene();
    for (int32_t course = 2; course <= 5; ++course) {
        formats::Result<formats::StageSetFile> set =
            formats::LoadStageSetFile("system/stageset/stageset" + std::to_string(course) + ".sts");
        ASSERT_TRUE(set);
        const std::vector<std::string> stages = formats::StageSetEntries(*set);
        // The inner loop indexes exactly three entries, so a shorter list must stop the test here.
        ASSERT_EQ(stages.size(), 3u);
        for (int32_t index = 0; index < 3; ++index) {
            SCOPED_TRACE(stages[size_t(index)]);
            formats::Result<formats::StageFile> stage =
                formats::LoadStageFile(stages[size_t(index)]);
            ASSERT_TRUE(stage);
            // A walker is built from one stage's file, so each stage gets its own.
            std::unique_ptr<TechniqueModel> walker = MakeStageWalker(*stage);
            bool cleared = false, missed = false;
            Run(
                Start(scene, course, index),
                [&](uint32_t) {
                    // A miss does not end the run, so a stage cleared on a later try still fails
                    // the test through this flag.
                    if (scene.playState == PLAY_MISS) missed = true;
                    if (scene.playState == PLAY_CLEAR) {
                        cleared = true;
                        return false;
                    }
                    // Run lets go of all keys before each frame, so the bits have to be set again
                    // every time.
                    HoldBits(input_, walker->Keys(ViewOf(scene.player)));
                    return true;
                },
                6000);
            EXPECT_TRUE(cleared);
            EXPECT_FALSE(missed);
            // Run empties messages_ when it starts, so this covers the current stage alone.
            EXPECT_EQ(messages_, std::vector<std::string>{});
        }
    }
}

}  // namespace
}  // namespace modes_test

namespace modes_test {
namespace {

TEST_F(CourseStagesTest, ACompleteClearOfACourseEndsInTheEndingWhichOpensTheNext) {
    // Run writes this to config.bin before the program starts, so the 2 read from byte 26 at the
    // end was saved during the run.
    config_.progress = 1;
    GameScene& scene = TheGameScene();
    std::unique_ptr<TechniqueModel> walker;
    // No stage has index -1, so the first frame in the scene builds a walker.
    int32_t walking = -1;
    bool ending = false;
    int32_t ribbonsAtClear = 0;
    Run(
        [&] {
            scene.userStage = 0;
            g_courseNo = 2;
            g_stageNo = 0;
            g_allComplete = 1;  // as the title starts a course
            EnterInstead(scene);
        },
        [&](uint32_t) {
            if (g_currentScene != &scene) {
                // The run stops at whatever scene follows; only the ending sets the flag.
                ending = g_currentScene == Scenes().ending;
                return false;
            }
            if (scene.stageIndex != walking) {
                walking = scene.stageIndex;
                formats::Result<formats::StageFile> stage =
                    formats::LoadStageFile(scene.stageList[size_t(walking)]);
                // Stopping here leaves ending false, so a stage that fails to load fails the test.
                if (!stage) return false;
                walker = MakeStageWalker(*stage);
            }
            if (scene.playState == PLAY_CLEAR) {
                // Overwritten on each clear frame, so the value kept is the one from the last
                // stage cleared before the scene changed.
                ribbonsAtClear = g_ribbons;
                return true;
            }
            HoldBits(input_, walker->Keys(ViewOf(scene.player)));
            return true;
        },
        20000);
    EXPECT_TRUE(ending);
    EXPECT_EQ(ribbonsAtClear, 5);
    EXPECT_EQ(g_allComplete, 1);
    EXPECT_EQ(uint8_t(ReadFile("config.bin")[26]), 2);  // course 3 opened
    EXPECT_EQ(messages_, std::vector<std::string>{});
}

// zk-replay loads and plays the stages of the later courses as test plays.
TEST_F(CourseStagesTest, ZkReplayPlaysTheStagesOfTheLaterCourses) {
    for (int32_t course = 2; course <= 5; ++course) {
        for (int32_t stage = 1; stage <= 3; ++stage) {
            // Course 2, stage 1 gives stage/course2/2-1/stage.stg.
            const std::string path = "stage/course" + std::to_string(course) + "/" +
                                     std::to_string(course) + "-" + std::to_string(stage) +
                                     "/stage.stg";
            SCOPED_TRACE(path);
            // ModesTest has a Run of its own that hides the base's, so the call must name
            // SceneTest.
            EXPECT_EQ(SceneTest::Run(path, {}, 300), 0);
            // back() on an empty vector is undefined, so the row count is asserted first.
            ASSERT_EQ(rows_.size(), 300u);
            EXPECT_EQ(rows_.back()["scene"], "GameScene");
            EXPECT_EQ(rows_.back()["play"], "PLAY_RUN");
            EXPECT_EQ(messages_, std::vector<std::string>{});
        }
    }
}

}  // namespace
}  // namespace modes_test

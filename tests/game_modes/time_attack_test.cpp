// The time attack on a user stage (the flat stage of technique 1 in a
// folder of its own): the best time and its ghost in "timeattack.bin"
// beside it, runs that beat it or not, the ghost of the saved run.
#include "formats/file_io.h"
#include "formats/time_attack_file.h"
#include "game/scenes/time_attack_scene.h"
#include "game/tools/tech_models.h"
#include "game/tools/tech_record.h"
#include "tests/game_modes/modes_fixture.h"
#include "world/stage/stage_map.h"

namespace modes_test {
namespace {

constexpr char kStage[] = "user_stage/ta/stage.stg";
constexpr char kRecord[] = "user_stage/ta/timeattack.bin";

class TimeAttackTest : public ModesTest {
protected:
    void SetUp() override {
        ModesTest::SetUp();
        fs::create_directories("user_stage/ta");
        fs::copy_file("system/tech/tech1.stg", kStage);
    }

    struct Outcome {
        uint32_t time = 0;  // the play clock at the clear
        bool cleared = false;
        int32_t ghostFramesShown = 0;
        bool ghostFollowedItsRun = true;
        bool ghostOutsideTheList = true;
    };

    // One visit: she waits `delay` frames after the fly-in, then runs right
    // to the goal; `each` sees every frame in play.
    Outcome Visit(int32_t delay, const std::function<void(uint32_t)>& each = {}) {
        TimeAttackScene& ta = TheTimeAttackScene();
        Outcome out;
        formats::Result<formats::StageFile> stage = formats::LoadStageFile(kStage);
        EXPECT_TRUE(stage);
        std::unique_ptr<TechniqueModel> model = MakeTechniqueModel(2, *stage);
        int32_t waited = 0, lastGhostPos = 0;
        Run(
            [&] {
                ta.SetUserStage(kStage);
                EnterInstead(ta);
            },
            [&](uint32_t frame) {
                if (g_currentScene != &ta) return false;
                if (ta.playState == PLAY_CLEAR) {
                    out.cleared = true;
                    out.time = g_frameCount;
                    return true;
                }
                if (ta.ghost.inList) out.ghostOutsideTheList = false;
                // Each frame that moved the ghost put it on the next frame of
                // its run.
                if (ta.ghostPos != lastGhostPos && ta.ghostPos > 0) {
                    const formats::GhostFrame& f = ta.ghostFrames[size_t(ta.ghostPos - 1)];
                    ++out.ghostFramesShown;
                    if (ta.ghostPos != lastGhostPos + 1 || ta.ghost.x != f.x - g_stageMap.scrollX ||
                        ta.ghost.y != f.y - g_stageMap.scrollY ||
                        ta.ghost.frameIndex != int32_t(f.aniFrame)) {
                        out.ghostFollowedItsRun = false;
                    }
                }
                lastGhostPos = ta.ghostPos;
                if (ta.player.state < PLAYER_ENTER && waited < delay)
                    ++waited;
                else
                    HoldBits(input_, model->Keys(ViewOf(ta.player)));
                if (each) each(frame);
                return true;
            });
        return out;
    }
};

TEST_F(TimeAttackTest, TheFirstRunSavesASlowerOneDoesNotAFasterOneReplacesTheRecord) {
    const Outcome first = Visit(60);
    ASSERT_TRUE(first.cleared);
    formats::Result<formats::TimeAttackRecord> saved = formats::LoadTimeAttackFile(kRecord);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->stageNo, -1);  // a user stage
    EXPECT_EQ(saved->bestTime, first.time);
    ASSERT_FALSE(saved->frames.empty());
    EXPECT_EQ(first.ghostFramesShown, 0);  // no record yet: no ghost

    // Slower: nothing is written.
    const std::string afterFirst = ReadFile(kRecord);
    const Outcome slower = Visit(120);
    ASSERT_TRUE(slower.cleared);
    EXPECT_GT(slower.time, first.time);
    EXPECT_EQ(ReadFile(kRecord), afterFirst);
    // The ghost of the first run went its way frame for frame, translucent
    // and outside the display list.
    EXPECT_GT(slower.ghostFramesShown, 100);
    EXPECT_TRUE(slower.ghostFollowedItsRun);
    EXPECT_TRUE(slower.ghostOutsideTheList);
    EXPECT_TRUE(TheTimeAttackScene().ghost.effects & SP_EFFECT_TRANSLUCENT);

    // Faster: the record and its ghost are replaced.
    const Outcome faster = Visit(0);
    ASSERT_TRUE(faster.cleared);
    EXPECT_LT(faster.time, first.time);
    saved = formats::LoadTimeAttackFile(kRecord);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->bestTime, faster.time);

    // The same time again saves nothing.
    const std::string afterFaster = ReadFile(kRecord);
    const Outcome same = Visit(0);
    EXPECT_EQ(same.time, faster.time);
    EXPECT_EQ(ReadFile(kRecord), afterFaster);
    EXPECT_TRUE(same.ghostFollowedItsRun);
    EXPECT_EQ(messages_, std::vector<std::string>{});
}

TEST_F(TimeAttackTest, TheBestTimeIsShownFromTheRecord) {
    formats::TimeAttackRecord r;
    r.stageNo = -1;
    r.bestTime = 3725;
    ASSERT_TRUE(formats::SaveTimeAttackFile(kRecord, r));
    TimeAttackScene& ta = TheTimeAttackScene();
    Visit(0, [&](uint32_t frame) {
        if (frame != 2) return;
        EXPECT_EQ(ta.bestTime, 3725u);
        EXPECT_EQ(ta.minutesDigits.value, 1);
        EXPECT_EQ(ta.secondsDigits.value, 2);
        EXPECT_EQ(ta.hundredthsDigits.value, 8);
        EXPECT_EQ(ta.secondsDigits.x, 32);
    });
}

TEST_F(TimeAttackTest, WhilePausedTheGhostHoldsAndTheRunIsStillRecorded) {
    ASSERT_TRUE(Visit(0).cleared);
    TimeAttackScene& ta = TheTimeAttackScene();
    int32_t pausedGhostX = 0, pausedGhostPos = 0, pausedRun = 0;
    bool held = true;
    Visit(0, [&](uint32_t frame) {
        if (frame == 100) input_.SetKey(kPause, true);
        if (frame == 102) {
            EXPECT_EQ(g_pause, 1);
            pausedGhostX = ta.ghost.x;
            pausedGhostPos = ta.ghostPos;
            pausedRun = ta.runCount;
        }
        if (frame > 102 && frame < 120 &&
            (ta.ghost.x != pausedGhostX || ta.ghostPos != pausedGhostPos))
            held = false;
        if (frame == 120) {
            EXPECT_EQ(ta.runCount, pausedRun + 18);
            input_.SetKey(kPause, true);
        }
    });
    EXPECT_TRUE(held);
    EXPECT_GT(pausedGhostPos, 0);
}

TEST_F(TimeAttackTest, AMissReloadsTheStageAndStartsTheRunAndTheGhostAgain) {
    Save(kStage, SmallStage(16));  // she runs into a pit
    formats::TimeAttackRecord r;
    r.stageNo = -1;
    r.bestTime = 5000;
    r.frames.assign(2000, formats::GhostFrame{100, 100, 0, PLAYER_STAND, {}});
    ASSERT_TRUE(formats::SaveTimeAttackFile(kRecord, r));
    TimeAttackScene& ta = TheTimeAttackScene();
    bool missed = false, restarted = false;
    Run(
        [&] {
            ta.SetUserStage(kStage);
            EnterInstead(ta);
        },
        [&](uint32_t frame) {
            if (ta.playState == PLAY_MISS) missed = true;
            if (missed && ta.playState == PLAY_TITLE_SLIDE) {
                // The first frame after the restart ran with the new attempt.
                EXPECT_EQ(g_lives, 5);
                EXPECT_LE(ta.runCount, 1);
                EXPECT_LE(ta.ghostPos, 1);
                restarted = true;
                return false;
            }
            if (frame > 100) input_.SetKey(kRight, true);
            return true;
        });
    EXPECT_TRUE(restarted);
}

}  // namespace
}  // namespace modes_test

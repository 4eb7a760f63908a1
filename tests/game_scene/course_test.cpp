// The stages of course 1 in the data set, each played as a test play by a
// simple player at the keyboard: she runs right and jumps at the edge of the
// ground, at a wall and before an enemy.  Each stage is cleared.
#include <algorithm>
#include <cmath>

#include "engine/sprite/sprite_list.h"
#include "formats/stage_file.h"
#include "game/scenes/game_scene.h"
#include "game/tools/stage_floor.h"
#include "tests/game_scene/scene_fixture.h"
#include "world/enemies/enemy.h"
#include "world/stage/stage_map.h"

namespace scene_test {
namespace {

class CourseTest : public SceneTest {
protected:
    // Steers her through the stage from frame 100 on.
    void Bot(const std::vector<FloorSpan>& spans) {
        beforeFrame_ = [this, spans](uint32_t frame) {
            if (frame < 100) return;
            const GameScene& scene = TheGameScene();
            const Player& p = scene.player;
            input_.SetKey(kRight, true);
            if (jumpHold_ > 0) {
                --jumpHold_;
                input_.SetKey(kJump, jumpHold_ > 0);
                return;
            }
            input_.SetKey(kJump, false);
            // No headway for a while (a wall, a gate): over it.
            const double world = p.posX + g_stageMap.scrollX;
            if (world > progressX_ + 4 || p.airborne) {
                progressX_ = world;
                stuck_ = 0;
            } else {
                ++stuck_;
            }
            const bool playing = scene.playState == PLAY_RUN ||
                                 scene.playState == PLAY_TITLE_SLIDE ||
                                 scene.playState == PLAY_TITLE_CUT;
            if (p.airborne || !playing) return;
            const double front = p.posX + g_stageMap.scrollX + 23;
            bool jump = stuck_ >= 20;
            // The ground ends just ahead of her.
            if (OnFloor(spans, front - 8) && !OnFloor(spans, front + 14)) jump = true;
            // Standing somewhere above a gap (a cloud): on to the ground.
            if (!OnFloor(spans, front - 8) && !OnFloor(spans, front + 14)) jump = true;
            // An enemy close ahead at her height.
            for (int32_t i = 0; i < g_spriteList.count; ++i) {
                const auto* e = dynamic_cast<const Enemy*>(g_spriteList.items[size_t(i)]);
                if (!e || e->dead) continue;
                const double dx = e->posX - (p.posX + 23);
                if (dx > 0 && dx < 36 && std::abs(e->posY - p.posY) < 48) jump = true;
            }
            if (jump) {
                jumpHold_ = 22;
                stuck_ = 0;
                input_.SetKey(kJump, true);
            }
        };
    }

    void Clears(const std::string& path, uint32_t frames) {
        std::optional<formats::StageFile> stage;
        {
            auto read = formats::LoadStageFile(path);
            ASSERT_TRUE(read.ok()) << path;
            stage = *read;
        }
        Bot(FloorSpansOf(*stage));
        EXPECT_EQ(Run(path, {}, frames), 0) << path;
        const int goal = Find([](const TraceRow& r) { return r.Int("goal") == 1; });
        if (goal < 0) {
            // Where she got to, for the one reading the failure.
            for (size_t i = 0; i < rows_.size(); i += 50) ADD_FAILURE() << lines_[i];
        }
        ASSERT_GE(goal, 0) << path << " was not cleared";
        // A cleared test play goes on to the title (while there is none, the run ends).
        EXPECT_GT(LeftGameScene(), goal) << path;
        EXPECT_EQ(messages_, std::vector<std::string>{}) << path;
    }

    int jumpHold_ = 0;
    int stuck_ = 0;
    double progressX_ = -1000;
};

TEST_F(CourseTest, TheShrinePathIsCleared) {
    Clears("stage/course1/1-1/stage.stg", 4000);
    // Without a miss, and the coins on her way are hers.
    EXPECT_EQ(Find([](const TraceRow& r) { return r.Int("miss") == 1; }), -1);
    EXPECT_GT(rows_.back().Int("coins"), 0);
}

TEST_F(CourseTest, TheHauntedWoodIsCleared) {
    Clears("stage/course1/1-2/stage.stg", 6000);
    EXPECT_GE(Find([](const TraceRow& r) { return r.Int("checkpoint") == 1; }), 0);
}

TEST_F(CourseTest, TheCloudRoadIsClearedWhileTheViewScrollsOn) {
    Clears("stage/course1/1-3/stage.stg", 6000);
    // The view went on by itself: a pixel a frame once she stood.
    const int run = Find([](const TraceRow& r) { return r["play"] == "PLAY_RUN"; });
    ASSERT_GE(run, 0);
    EXPECT_EQ(rows_[size_t(run) + 10].Int("scrollx") - rows_[size_t(run)].Int("scrollx"), 10);
}

}  // namespace
}  // namespace scene_test

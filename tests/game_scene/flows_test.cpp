// Whole runs of the game scene on small stages: a miss, the restart and the
// game over; a restart at a checkpoint; a clear of a test play; a course
// going on to its next stage; the pause menu; a recording played back.
#include <optional>

#include "data/kit/stage_builder.h"
#include "formats/stage_set_file.h"
#include "game/app/game_globals.h"
#include "game/scenes/game_scene.h"
#include "platform/video/surface.h"
#include "tests/game_scene/scene_fixture.h"
#include "world/play_globals.h"
#include "world/stage/stage_map.h"

namespace scene_test {
namespace {

constexpr int32_t kGroundRow = 22;

// A stage 30 rows high with ground blocks on row 22 from column 0 up to
// `groundEnd` (exclusive, whole blocks of 8 cells).
formats::StageFile GroundStage(int32_t width, int32_t groundEnd) {
    formats::StageFile s;
    s.header.mapWidth = width;
    s.header.mapHeight = 30;
    s.header.stageWidth = width;
    for (int32_t x = 0; x < groundEnd; x += 8) {
        formats::ObjectRecord r = zkdata::RecordAt(OBJ_GROUND_U, x, kGroundRow);
        r.hitSideMask = 1;
        s.objects.push_back({r, ""});
    }
    return s;
}

// The goal torii standing on the ground at column `cx`.
void AddGoal(formats::StageFile& s, int32_t cx) {
    s.objects.push_back({zkdata::RecordAt(OBJ_BIG_TORII, cx, kGroundRow - 12), ""});
}

class FlowsTest : public SceneTest {
protected:
    static std::string ReadTextOf(const fs::path& file) {
        std::FILE* f = std::fopen(file.string().c_str(), "rb");
        if (!f) return {};
        char buffer[64] = {};
        const size_t n = std::fread(buffer, 1, sizeof buffer - 1, f);
        std::fclose(f);
        return std::string(buffer, n);
    }
    // Holds `key` from frame `from` on.
    void HoldFrom(uint8_t key, uint32_t from) {
        beforeFrame_ = [this, key, from](uint32_t frame) {
            if (frame == from) input_.SetKey(key, true);
        };
    }
};

TEST_F(FlowsTest, MissesCostALifeEachUntilTheGameIsOver) {
    // Nothing to land on: every attempt falls out of the stage.
    Save("pit.stg", GroundStage(60, 0));
    EXPECT_EQ(Run("pit.stg", {}, 5000), 0);
    std::vector<int> livesAtMiss;
    for (const TraceRow& r : rows_)
        if (r.Int("miss")) livesAtMiss.push_back(r.Int("lives"));
    EXPECT_EQ(livesAtMiss, (std::vector<int>{5, 4, 3, 2, 1, 0}));
    // With no lives left the game-over scene follows (while there is none,
    // the run ends).
    int lastMiss = -1;
    for (size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].Int("miss")) lastMiss = int(i);
    EXPECT_GT(LeftGameScene(), lastMiss);
    // Each restart starts with the stage title again.
    const int firstMiss = Find([](const TraceRow& r) { return r.Int("miss") == 1; });
    const int restart =
        Find([](const TraceRow& r) { return r["play"] == "PLAY_TITLE_SLIDE"; }, firstMiss + 1);
    ASSERT_GT(restart, firstMiss);
    EXPECT_EQ(rows_[size_t(restart)].Int("lives"), 4);
    EXPECT_EQ(rows_[size_t(restart)]["state"], "PLAYER_ENTER");
    EXPECT_EQ(messages_, std::vector<std::string>{});
}

TEST_F(FlowsTest, ARestartAfterACheckpointStartsThereWithoutTheTitle) {
    formats::StageFile s = GroundStage(120, 64);
    formats::ObjectRecord torii = zkdata::RecordAt(OBJ_SMALL_TORII, 24, kGroundRow - 6);
    torii.retryX = 320;
    s.objects.push_back({torii, ""});
    Save("check.stg", s);
    HoldFrom(kRight, 100);
    Run("check.stg", {}, 1200);
    const int passed = Find([](const TraceRow& r) { return r.Int("checkpoint") == 1; });
    ASSERT_GE(passed, 0);
    const int miss = Find([](const TraceRow& r) { return r.Int("miss") == 1; }, passed);
    ASSERT_GT(miss, passed);
    const int restart = Find([](const TraceRow& r) { return r["play"] != "PLAY_MISS"; }, miss + 1);
    ASSERT_GT(restart, miss);
    const TraceRow& r = rows_[size_t(restart)];
    EXPECT_EQ(r["play"], "PLAY_RUN");
    EXPECT_EQ(r.Int("scrollx"), 320);
    EXPECT_EQ(r.Int("lives"), 4);
    EXPECT_EQ(Find([](const TraceRow& t) { return t["play"] == "PLAY_TITLE_SLIDE"; }, miss), -1);
}

TEST_F(FlowsTest, AClearedTestPlayEndsWithoutTheResultScreen) {
    formats::StageFile s = GroundStage(60, 60);
    AddGoal(s, 30);
    Save("goal.stg", s);
    HoldFrom(kRight, 100);
    EXPECT_EQ(Run("goal.stg", {}, 2000), 0);
    const int goal = Find([](const TraceRow& r) { return r.Int("goal") == 1; });
    ASSERT_GE(goal, 0);
    EXPECT_EQ(rows_[size_t(goal)]["play"], "PLAY_CLEAR");
    EXPECT_EQ(rows_[size_t(goal)]["state"], "PLAYER_GOAL");
    // The goal pose for 200 frames, the pan, then the title at once.
    const int left = LeftGameScene();
    ASSERT_GT(left, goal);
    EXPECT_EQ(Find([](const TraceRow& r) { return r["play"] == "PLAY_CLEAR"; }, goal), goal);
    EXPECT_LT(left - goal, 260);
    EXPECT_EQ(Find([](const TraceRow& r) { return r["play"] == "PLAY_MISS"; }), -1);
    EXPECT_EQ(messages_, std::vector<std::string>{});
}

TEST_F(FlowsTest, ACourseShowsTheResultAndGoesOnToItsNextStage) {
    for (const char* name : {"a.stg", "b.stg"}) {
        formats::StageFile s = GroundStage(60, 60);
        AddGoal(s, 30);
        Save(name, s);
    }
    ASSERT_TRUE(formats::SaveStageSetFile("system/stageset/stageset1.sts",
                                          formats::StageSetFromText("a.stg\nb.stg\n"))
                    .ok());
    GameScene& scene = TheGameScene();
    std::vector<int32_t> subStates;
    std::optional<int32_t> stageOfSecondStart;
    int32_t allComplete = -1;
    std::vector<int32_t> heartFrames;
    beforeFrame_ = [&](uint32_t frame) {
        if (frame == 1) scene.testPlay = 0;  // play the list as course 1
        if (frame == 100) input_.SetKey(kRight, true);
        if (scene.playState == PLAY_CLEAR &&
            (subStates.empty() || subStates.back() != scene.subState))
            subStates.push_back(scene.subState);
        if (scene.playState == PLAY_CLEAR && scene.subState == 5 && heartFrames.empty()) {
            for (const Sprite& h : scene.resultHearts) heartFrames.push_back(h.frameIndex);
            allComplete = g_allComplete;
        }
        if (!stageOfSecondStart && scene.stageIndex == 1) stageOfSecondStart = g_stageNo;
    };
    EXPECT_EQ(Run("a.stg", {}, 6000), 0);
    // The goal pose, the pan, the result screen (hearts, ribbons, the
    // complete test), then the iris and the next stage.
    ASSERT_GE(subStates.size(), 7u);
    EXPECT_EQ(std::vector<int32_t>(subStates.begin(), subStates.begin() + 7),
              (std::vector<int32_t>{0, 9, 1, 2, 3, 4, 5}));
    EXPECT_EQ(heartFrames, (std::vector<int32_t>{0, 0, 0}));  // three hearts kept
    EXPECT_EQ(allComplete, 0);                                // no ribbons: not complete
    ASSERT_TRUE(stageOfSecondStart.has_value());
    EXPECT_EQ(*stageOfSecondStart, 1);
    // Two clears: after the last stage the ending follows.
    int clears = 0;
    for (const TraceRow& r : rows_) clears += r.Int("goal");
    EXPECT_EQ(clears, 2);
    EXPECT_GT(LeftGameScene(), 0);
}

// The pause menu driven by keys, one press a frame; after each frame the
// page, the cursor and the pause flag.
TEST_F(FlowsTest, ThePauseMenuMovesAsItsPagesSay) {
    formats::StageFile s = GroundStage(60, 60);
    Save("pause.stg", s);
    struct Step {
        uint8_t key;
        int8_t page, cursor;
        uint8_t paused;
    };
    const Step steps[] = {
        {kPause, PAUSE_MENU, 0, 1},
        {kDown, PAUSE_MENU, 1, 1},
        {kDown, PAUSE_MENU, 2, 1},
        {kMilda, PAUSE_ASK_GIVE_UP, 1, 1},
        {kB, PAUSE_MENU, 2, 1},
        {kUp, PAUSE_MENU, 1, 1},
        // Hidden for one draw, taken at the next: saved after the two frames.
        {kMilda, PAUSE_SHOT_SAVED, 1, 1},
        {0, PAUSE_SHOT_SAVED, 1, 1},
        {kMilda, PAUSE_MENU, 1, 1},
        {kUp, PAUSE_MENU, 0, 1},
        {kUp, PAUSE_MENU, 4, 1},
        {kDown, PAUSE_MENU, 0, 1},
        {kMilda, PAUSE_HIDDEN, 0, 1},
        {kJump, PAUSE_MENU, 0, 1},
        {kUp, PAUSE_MENU, 4, 1},
        {kUp, PAUSE_MENU, 3, 1},
        {kMilda, PAUSE_ASK_TITLE, 1, 1},
        {kDown, PAUSE_ASK_TITLE, 0, 1},
        {kDown, PAUSE_ASK_TITLE, 1, 1},
        {kMilda, PAUSE_MENU, 3, 1},
        {kDown, PAUSE_MENU, 4, 1},
        {kMilda, PAUSE_MENU, 4, 0},  // "ゲームに戻る": play goes on
        {kPause, PAUSE_MENU, 0, 1},  // a new pause starts on the first row
        {kDown, PAUSE_MENU, 1, 1},
        {kDown, PAUSE_MENU, 2, 1},
        {kMilda, PAUSE_ASK_GIVE_UP, 1, 1},
        {kUp, PAUSE_ASK_GIVE_UP, 0, 1},
        {kMilda, PAUSE_ASK_GIVE_UP, 0, 0},  // "はい": she gives up
    };
    GameScene& scene = TheGameScene();
    constexpr uint32_t kFirst = 150;  // she stands by then
    struct Seen {
        int8_t page, cursor;
        uint8_t paused;
    };
    std::vector<Seen> seen;
    uint8_t stateAfter = 0;
    beforeFrame_ = [&](uint32_t frame) {
        // Even frames press, odd frames release and look.
        if (frame < kFirst) return;
        const uint32_t k = (frame - kFirst) / 2;
        if ((frame - kFirst) % 2 == 0) {
            if (k > 0 && k <= std::size(steps))
                seen.push_back({scene.status.pausePage, scene.status.pauseCursor, g_pause});
            if (k == std::size(steps)) stateAfter = scene.player.state;
            if (k < std::size(steps) && steps[k].key) input_.SetKey(steps[k].key, true);
        } else {
            input_.ReleaseAllKeys();
        }
    };
    Run("pause.stg", {}, kFirst + 2 * uint32_t(std::size(steps)) + 10);
    ASSERT_EQ(seen.size(), std::size(steps));
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].page, steps[i].page) << "step " << i;
        EXPECT_EQ(seen[i].cursor, steps[i].cursor) << "step " << i;
        EXPECT_EQ(seen[i].paused, steps[i].paused) << "step " << i;
    }
    // She gave up: dying, or already down.
    EXPECT_TRUE(stateAfter == PLAYER_DYING || stateAfter == PLAYER_DEAD) << int(stateAfter);
    EXPECT_TRUE(fs::exists("screenshot/screenshot00.bmp"));
}

TEST_F(FlowsTest, APausedGameStandsStill) {
    Save("pause.stg", GroundStage(60, 60));
    // Walking from frame 140, paused at frame 150: from then on she stands
    // where she was and the title never goes on to its cut (at frame 201).
    beforeFrame_ = [&](uint32_t frame) {
        if (frame == 140) input_.SetKey(kRight, true);
        if (frame == 150) input_.SetKey(kPause, true);
        if (frame == 151) input_.SetKey(kPause, false);
    };
    Run("pause.stg", {}, 300);
    ASSERT_EQ(rows_.size(), 300u);
    const TraceRow& before = rows_[148];  // frame 149, the last one played
    EXPECT_NE(before["x"], rows_[138]["x"]);
    for (size_t i = 149; i < rows_.size(); ++i) {
        EXPECT_EQ(rows_[i]["x"], before["x"]) << i;
        EXPECT_EQ(rows_[i]["play"], "PLAY_TITLE_SLIDE") << i;
    }
}

TEST_F(FlowsTest, APlayRecordedAndSavedPlaysBackTheSameFrames) {
    Save("run.stg", GroundStage(120, 48));  // ground up to x 384, then a pit
    config_.recordPlay = 1;
    config_.askAfterMiss = 1;
    GameScene& scene = TheGameScene();
    beforeFrame_ = [&](uint32_t frame) {
        if (frame == 90) input_.SetKey(kRight, true);
        if (frame == 150) input_.SetKey(kJump, true);
        if (frame == 165) input_.SetKey(kJump, false);
        // At the replay-save prompt: "はい".
        if (scene.playState == PLAY_MISS && scene.subState == 3) input_.SetKey(kMilda, true);
    };
    Run("run.stg", {}, 900);
    const int miss = Find([](const TraceRow& r) { return r.Int("miss") == 1; });
    ASSERT_GT(miss, 0);
    ASSERT_TRUE(fs::exists("playsave/playsave000.bin"));
    const std::vector<std::string> live(lines_.begin(), lines_.begin() + miss + 1);

    beforeFrame_ = nullptr;
    input_.ReleaseAllKeys();
    config_.recordPlay = 0;
    lines_.clear();
    Run("run.stg", "playsave/playsave000.bin");
    ASSERT_GT(lines_.size(), live.size());
    // The scene entered afresh: five lives, no coins.
    EXPECT_EQ(rows_[0].Int("lives"), 5);
    EXPECT_EQ(rows_[0].Int("coins"), 0);
    for (size_t i = 0; i < live.size(); ++i) ASSERT_EQ(lines_[i], live[i]) << "frame " << i + 1;
}

TEST_F(FlowsTest, LostSurfacesAreReloadedAndPlayGoesOn) {
    formats::StageFile s = GroundStage(60, 60);
    s.titleImage = "image/stage/title1_1.img";
    s.layers[0].record = formats::LayerRecord{};
    s.layers[0].image = "image/stage/sky_day.img";
    AddGoal(s, 30);
    Save("lost.stg", s);
    beforeFrame_ = [&](uint32_t frame) {
        if (frame == 120) platform::LoseAllSurfaces();
        if (frame == 130) input_.SetKey(kRight, true);
    };
    EXPECT_EQ(Run("lost.stg", {}, 2000), 0);
    EXPECT_EQ(messages_, std::vector<std::string>{});
    EXPECT_GE(Find([](const TraceRow& r) { return r.Int("goal") == 1; }), 0);
}

TEST_F(FlowsTest, ALostSurfaceWhoseImageIsGoneEndsTheProgram) {
    Save("lost.stg", GroundStage(60, 60));
    beforeFrame_ = [&](uint32_t frame) {
        if (frame != 120) return;
        fs::remove("image/system/heart.img");
        platform::LoseAllSurfaces();
    };
    EXPECT_EQ(Run("lost.stg", {}, 400), 0);
    // Frame 120 restored, failed and ended the program.
    EXPECT_EQ(rows_.size(), 120u);
    EXPECT_FALSE(messages_.empty());
}

// A user stage cleared: the clear mark beside it ("info.bin"), 2 for all
// hearts and five ribbons, never lowered by a plainer clear.
TEST_F(FlowsTest, AClearedUserStageLeavesItsMarkBesideIt) {
    formats::StageFile complete = GroundStage(60, 60);
    for (int32_t x = 18; x < 28; x += 2)
        complete.objects.push_back({zkdata::RecordAt(OBJ_RIBBON, x, kGroundRow - 4), ""});
    AddGoal(complete, 30);
    formats::StageFile plain = GroundStage(60, 60);
    AddGoal(plain, 30);
    Save("user_stage/mine/complete.stg", complete);
    Save("user_stage/mine/plain.stg", plain);
    GameScene& scene = TheGameScene();
    auto clear = [&](const std::string& path) {
        scene.SetUserStage(path);
        beforeFrame_ = [&](uint32_t frame) {
            if (frame == 1) scene.testPlay = 0;  // played as the title plays a user stage
            if (frame == 100) input_.SetKey(kRight, true);
        };
        input_.ReleaseAllKeys();
        const int code = Run(path, {}, 3000);
        scene.userStage = 0;
        g_stageNo = 0;
        return code;
    };
    const std::string info = "user_stage/mine/info.bin";
    ASSERT_EQ(clear("user_stage/mine/plain.stg"), 0);
    ASSERT_TRUE(fs::exists(info));
    EXPECT_EQ(ReadTextOf(info), "1");
    ASSERT_EQ(clear("user_stage/mine/complete.stg"), 0);
    EXPECT_GE(Find([](const TraceRow& r) { return r.Int("ribbons") == 5; }), 0);
    EXPECT_EQ(ReadTextOf(info), "2");
    ASSERT_EQ(clear("user_stage/mine/plain.stg"), 0);
    EXPECT_EQ(ReadTextOf(info), "2");
}

}  // namespace
}  // namespace scene_test

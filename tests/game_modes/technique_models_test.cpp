// The technique models: each performs its technique on the way to the goal,
// and the records the build wrote replay to the goal.
#include <algorithm>
#include <cstdio>
#include <tuple>

#include "game/play/play_record.h"
#include "game/scenes/replay_scene.h"
#include "game/tools/tech_models.h"
#include "game/tools/tech_record.h"
#include "tests/game_modes/modes_fixture.h"

namespace modes_test {
namespace {

class TechniqueModelsTest : public ModesTest {};

// How often the states enter `state` (a run of frames counts once).
int Entries(const std::vector<uint8_t>& states, uint8_t state) {
    int n = 0;
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i] == state && (i == 0 || states[i - 1] != state)) ++n;
    return n;
}

TEST_F(TechniqueModelsTest, EachModelPerformsItsTechniqueAndReachesTheGoal) {
    struct Case {
        int32_t number;
        uint8_t state;  // entered at least `times`
        int times;
    };
    const Case cases[] = {
        {2, PLAYER_RUN, 1},           {3, PLAYER_BRAKE, 1},      {4, PLAYER_JUMP, 2},
        {5, PLAYER_JUMP, 1},          {6, PLAYER_SIT, 1},        {7, PLAYER_SIT, 1},
        {8, PLAYER_LOOKUP, 1},        {9, PLAYER_HTHROW_LR, 1},  {10, PLAYER_HTHROW_U, 1},
        {11, PLAYER_HSKYTHROW_D, 1},  {12, PLAYER_HCATCH, 1},    {13, PLAYER_HSKYTHROW_LR, 1},
        {14, PLAYER_HPUT, 1},         {14, PLAYER_REPUT, 1},     {15, PLAYER_HFLY, 1},
        {16, PLAYER_HANG, 2},  // stuck, then grabbed again
        {17, PLAYER_HANG_STILL, 1},   {17, PLAYER_HANG_MOVE, 1}, {18, PLAYER_HANGUP_CLIMB, 1},
        {19, PLAYER_HANG, 1},         {20, PLAYER_HANGUP, 1},    {22, PLAYER_PUTATTACK, 1},
        {23, PLAYER_SKYPUTATTACK, 1}, {24, PLAYER_HTHROW_LR, 1}, {25, PLAYER_HTHROW_LR, 1},
        {26, PLAYER_HFLY, 1},         {27, PLAYER_HTHROW_LR, 1}, {28, PLAYER_HFLOAT, 1},
        {29, PLAYER_JUMP, 2},         {30, PLAYER_HSKYCATCH, 1}, {31, PLAYER_HFLY, 1},
        {32, PLAYER_HTHROW_LR, 1},    {32, PLAYER_HANG, 1},      {32, PLAYER_HFLOAT, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        std::optional<RecordedModel> model =
            RecordTechniqueModel(c.number, [](const std::string&) {});
        ASSERT_TRUE(model);
        EXPECT_TRUE(model->cleared);
        EXPECT_GE(Entries(model->states, c.state), c.times);
    }
    // Walking stays below running speed; looking down holds the crouch.
    std::optional<RecordedModel> walk = RecordTechniqueModel(1, {});
    ASSERT_TRUE(walk && walk->cleared);
    EXPECT_EQ(Entries(walk->states, PLAYER_RUN), 0);
    EXPECT_GE(Entries(walk->states, PLAYER_WALK), 1);
    std::optional<RecordedModel> look = RecordTechniqueModel(7, {});
    ASSERT_TRUE(look);
    EXPECT_GE(std::count(look->states.begin(), look->states.end(), PLAYER_SIT), 60);
}

// The first frame after which she is in `state` (null when she never is).
const ModelFrame* FirstIn(const RecordedModel& m, uint8_t state) {
    for (const ModelFrame& f : m.frames)
        if (f.state == state) return &f;
    return nullptr;
}

// Two frames in a row in which the thrown milda moved by (dx, dy).
bool MildaFlew(const RecordedModel& m, double dx, double dy) {
    for (size_t i = 1; i < m.frames.size(); ++i) {
        const ModelFrame &a = m.frames[i - 1], &b = m.frames[i];
        if (a.mildaMode == MILDA_ATTACK && b.mildaMode == MILDA_ATTACK && b.mx - a.mx == dx &&
            b.my - a.my == dy)
            return true;
    }
    return false;
}

TEST_F(TechniqueModelsTest, RidesCatchesAndDevicesWorkOnTheirStages) {
    auto record = [](int32_t number) {
        std::optional<RecordedModel> m = RecordTechniqueModel(number, {});
        EXPECT_TRUE(m && m->cleared) << number;
        return m ? *m : RecordedModel{};
    };
    // Mounting adds a quarter of the thrown milda's 10 pixels a frame to her
    // speed: standing still 2.5, at her full running speed of 2 it is 4.5.
    // The ride raises her 20 pixels above the ground she stood on (her top
    // at 128 there); on the ride she crosses the pit (320-447).
    const RecordedModel ride = record(15);
    const ModelFrame* mount = FirstIn(ride, PLAYER_HFLY);
    ASSERT_TRUE(mount);
    EXPECT_EQ(mount->vx, 2.5);
    EXPECT_EQ(mount->y, 108.0);
    EXPECT_TRUE(std::any_of(ride.frames.begin(), ride.frames.end(), [](const ModelFrame& f) {
        return f.state == PLAYER_HFLY && f.x > 320 && f.x < 448;
    }));
    const RecordedModel fast = record(31);
    mount = FirstIn(fast, PLAYER_HFLY);
    ASSERT_TRUE(mount);
    EXPECT_EQ(mount->vx, 4.5);
    // Caught in the air from its flight in at 8 pixels a frame: a quarter of it.
    const RecordedModel caught = record(30);
    const ModelFrame* skyCatch = FirstIn(caught, PLAYER_HSKYCATCH);
    ASSERT_TRUE(skyCatch);
    EXPECT_EQ(skyCatch->vx, 2.0);

    // The reflector sends the milda back the way it came; the panel sends it up.
    const RecordedModel reflected = record(26);
    EXPECT_TRUE(MildaFlew(reflected, 10, 0));
    EXPECT_TRUE(MildaFlew(reflected, -10, 0));
    const RecordedModel redirected = record(27);
    EXPECT_TRUE(MildaFlew(redirected, 10, 0));
    EXPECT_TRUE(MildaFlew(redirected, 0, -10));

    // Hanging: from the milda stuck sideways in the wall, below the one stuck
    // upward in the ceiling, and along the rope over the pit (320-575).
    for (auto [number, state, mode] :
         {std::tuple{19, PLAYER_HANG, MILDA_SIDEPUT}, std::tuple{20, PLAYER_HANGUP, MILDA_UPPUT}}) {
        const RecordedModel m = record(number);
        const ModelFrame* hang = FirstIn(m, uint8_t(state));
        ASSERT_TRUE(hang) << number;
        EXPECT_EQ(hang->mildaMode, mode) << number;
    }
    const RecordedModel rope = record(17);
    EXPECT_TRUE(std::any_of(rope.frames.begin(), rope.frames.end(), [](const ModelFrame& f) {
        return f.state == PLAYER_HANG_MOVE && f.x > 320 && f.x < 576;
    }));

    // The ghost follows her but falls behind, out of play before the goal,
    // and never reaches her.
    const RecordedModel chased = record(21);
    ASSERT_FALSE(chased.frames.empty());
    EXPECT_EQ(Entries(chased.states, PLAYER_DAMAGE_AIR), 0);
    double first = 0, furthest = 0;
    bool seen = false;
    for (const ModelFrame& f : chased.frames) {
        if (!f.enemy) continue;
        if (!seen) first = f.ex;
        seen = true;
        furthest = std::max(furthest, f.ex);
    }
    EXPECT_TRUE(seen);
    EXPECT_GT(furthest - first, 100.0);
    EXPECT_FALSE(chased.frames.back().enemy);
}

TEST_F(TechniqueModelsTest, TheRecordedModelsReplayToTheGoal) {
    ReplayScene& replay = TheReplayScene();
    for (int32_t number : ModelledTechniques()) {
        SCOPED_TRACE(number);
        char path[48];
        std::snprintf(path, sizeof path, "system/tech/tech%d.bin", number);
        bool cleared = false;
        Run(Playback(replay, path, 8, number - 1), [&](uint32_t) {
            if (g_currentScene != &replay) return false;
            if (replay.playState == PLAY_CLEAR) cleared = true;
            return !cleared;
        });
        EXPECT_TRUE(cleared);
        EXPECT_EQ(messages_, std::vector<std::string>{});
    }
}

// zk-replay plays a technique stage as a test play with its model run: the
// game scene reaches the goal too.
TEST_F(TechniqueModelsTest, ZkReplayPlaysEachModelToTheGoal) {
    for (int32_t number : ModelledTechniques()) {
        SCOPED_TRACE(number);
        const std::string stem = "system/tech/tech" + std::to_string(number);
        EXPECT_EQ(SceneTest::Run(stem + ".stg", stem + ".bin"), 0);
        EXPECT_GE(Find([](const scene_test::TraceRow& r) { return r["goal"] == "1"; }), 0);
        EXPECT_EQ(messages_, std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace modes_test

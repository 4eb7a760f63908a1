// The technique models: each performs its technique on the way to the goal,
// and the records the build wrote replay to the goal.
#include <algorithm>
#include <cstdio>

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
        {2, PLAYER_RUN, 1},          {3, PLAYER_BRAKE, 1},     {4, PLAYER_JUMP, 2},
        {5, PLAYER_JUMP, 1},         {6, PLAYER_SIT, 1},       {7, PLAYER_SIT, 1},
        {8, PLAYER_LOOKUP, 1},       {9, PLAYER_HTHROW_LR, 1}, {10, PLAYER_HTHROW_U, 1},
        {11, PLAYER_HSKYTHROW_D, 1}, {12, PLAYER_HCATCH, 1},   {13, PLAYER_HSKYTHROW_LR, 1},
        {14, PLAYER_HPUT, 1},        {14, PLAYER_REPUT, 1},    {24, PLAYER_HTHROW_LR, 1},
        {25, PLAYER_HTHROW_LR, 1},   {29, PLAYER_JUMP, 2},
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

}  // namespace
}  // namespace modes_test

// A new user at the keyboard, from the logo and the title's menus: a
// technique practised to "テクニック修得!!" with the play saved, its
// explanation watched, the saved play replayed; a time attack run twice
// with the first run's ghost in the second; course 1 finished into the
// ending, after which course 2 can be chosen.
#include <functional>

#include "formats/stage_set_file.h"
#include "formats/time_attack_file.h"
#include "game/scenes/technique_explain_scene.h"
#include "game/scenes/technique_scene.h"
#include "game/scenes/time_attack_scene.h"
#include "game/scenes/title_scene.h"
#include "game/tools/tech_models.h"
#include "game/tools/tech_record.h"
#include "tests/game_modes/modes_fixture.h"
#include "world/stage/stage_map.h"

namespace modes_test {
namespace {

class NewUserTest : public ModesTest {
protected:
    // One step of the user: called once a frame (the keys let go before)
    // until it returns true.
    using Step = std::function<bool()>;

    // Runs the steps from the logo; true when every step was done.
    bool Play(std::vector<Step> steps, uint32_t limit) {
        size_t at = 0;
        Run(
            {},
            [&](uint32_t) {
                if (at < steps.size() && steps[at]()) ++at;
                return at < steps.size();
            },
            limit);
        return at == steps.size();
    }

    static Step Until(Scene* scene) {
        return [scene] { return g_currentScene == scene; };
    }
    // A key down for one frame, up in the next.
    Step Tap(uint8_t key) {
        auto down = std::make_shared<bool>(false);
        return [this, key, down] {
            if (*down) return true;
            input_.SetKey(key, true);
            *down = true;
            return false;
        };
    }
    // Taps of the keys one after another.
    void Taps(std::vector<Step>& steps, std::initializer_list<uint8_t> keys) {
        for (uint8_t key : keys) steps.push_back(Tap(key));
    }

    // What a play through a scene came to: the stage indices cleared, in
    // order, and the misses.
    struct Played {
        std::vector<int32_t> cleared;
        int32_t misses = 0;
    };

    // Plays `scene` as long as it is current: each stage of it by a player
    // who runs right and jumps where the way needs it (`model` of its own
    // for a technique stage); at the clear a button now and then (and Ctrl
    // held with `save`: the replay-save prompt, answered "はい").
    Step PlayThrough(GameScene& scene, Played* played = nullptr, int32_t model = 0,
                     bool save = false) {
        struct State {
            int32_t stage = -1;
            std::unique_ptr<TechniqueModel> player;
            uint32_t frames = 0;
            int32_t lastState = PLAY_RUN;
        };
        auto s = std::make_shared<State>();
        return [this, &scene, played, model, save, s] {
            if (g_currentScene != &scene) return s->stage >= 0;
            ++s->frames;
            if (scene.stageIndex != s->stage) {
                s->stage = scene.stageIndex;
                formats::Result<formats::StageFile> stage =
                    formats::LoadStageFile(*scene.CurrentStagePath());
                if (!stage) return true;
                s->player = model ? MakeTechniqueModel(model, *stage) : MakeStageWalker(*stage);
            }
            if (played && scene.playState != s->lastState) {
                if (scene.playState == PLAY_CLEAR) played->cleared.push_back(scene.stageIndex);
                if (scene.playState == PLAY_MISS) ++played->misses;
            }
            s->lastState = scene.playState;
            if (scene.playState == PLAY_CLEAR) {
                if (save) input_.SetKey(kCtrl, true);
                if (s->frames % 2) input_.SetKey(kMilda, true);
                return false;
            }
            if (scene.playState == PLAY_RUN)
                HoldBits(input_, s->player->Keys(ViewOf(scene.player)));
            return false;
        };
    }

    // From the title's first frame to its main menu (the fly-in cut short).
    void ToMainMenu(std::vector<Step>& steps) {
        steps.push_back(Until(Scenes().title));
        Taps(steps, {kMilda});
    }
};

TEST_F(NewUserTest, PractisesATechniqueWatchesItsExplanationAndReplaysThePlay) {
    TechniqueScene& practice = TheTechniqueScene();
    TechniqueExplainScene& explain = TheTechniqueExplainScene();
    GameScene& replay = *dynamic_cast<GameScene*>(Scenes().replay);
    bool learnedShown = false, replayCleared = false;
    int32_t linesFired = 0, lines = 0;
    std::vector<Step> steps;
    ToMainMenu(steps);
    // "Practice", the first technique (歩く), 練習.
    Taps(steps, {kDown, kDown, kMilda});
    steps.push_back([] { return g_menuState == MENU_TECHNIQUES && g_menuCursor == 0; });
    Taps(steps, {kMilda});
    steps.push_back(Until(&practice));
    steps.push_back([&, play = PlayThrough(practice, nullptr, 1, true)] {
        if (practice.playState == PLAY_CLEAR && practice.promptText.inList &&
            practice.promptText.text == "テクニック修得!!")
            learnedShown = true;
        return play();
    });
    // Back in the technique list: 解説 of the same technique.
    steps.push_back(Until(Scenes().title));
    Taps(steps, {kDown, kDown});
    steps.push_back([] { return g_menuState == MENU_TECHNIQUES && g_menuSubChoice == 2; });
    Taps(steps, {kMilda});
    steps.push_back(Until(&explain));
    steps.push_back([&, frames = 0]() mutable {
        if (g_currentScene != &explain) return true;
        lines = explain.window.lineCount;
        linesFired = explain.window.lineIndex;
        // Each message read for a moment, then closed with KEY_A.
        if (explain.window.IsShown() && ++frames % 30 == 0) input_.SetKey(kMilda, true);
        return false;
    });
    // The main menu, "Replay", the saved play.
    steps.push_back(Until(Scenes().title));
    Taps(steps, {kButtonB, kUp, kMilda});
    steps.push_back([] { return g_menuState == MENU_REPLAYS; });
    Taps(steps, {kMilda});
    steps.push_back(Until(&replay));
    steps.push_back([&] {
        if (g_currentScene != &replay) return true;
        if (replay.playState == PLAY_CLEAR) replayCleared = true;
        return false;
    });
    steps.push_back(Until(Scenes().title));

    EXPECT_TRUE(Play(std::move(steps), 20000));
    EXPECT_TRUE(learnedShown);
    EXPECT_EQ(uint8_t(ReadFile("config.bin")[36]), 1);  // 歩く learned
    EXPECT_TRUE(fs::exists("playsave/playsave000.bin"));
    EXPECT_GT(lines, 0);
    EXPECT_EQ(linesFired, lines);
    EXPECT_TRUE(replayCleared);
    EXPECT_EQ(messages_, std::vector<std::string>{});
}

TEST_F(NewUserTest, RunsATimeAttackTwiceAndMeetsTheFirstRunsGhost) {
    TimeAttackScene& ta = TheTimeAttackScene();
    std::vector<Step> steps;
    ToMainMenu(steps);
    // "Start", up to "TimeAttack", the first course, its first stage.
    Played first, second;
    Taps(steps, {kMilda, kUp, kMilda, kMilda});
    steps.push_back([] { return g_menuState == MENU_TA_STAGES && g_menuCursor == 0; });
    Taps(steps, {kMilda});
    steps.push_back(Until(&ta));
    steps.push_back(PlayThrough(ta, &first));
    steps.push_back(Until(Scenes().title));  // back in the stage menu
    uint32_t bestAfterFirst = 0;
    steps.push_back([&] {
        formats::Result<formats::TimeAttackRecord> saved =
            formats::LoadTimeAttackFile("stage/course1/1-1/timeattack.bin");
        if (saved) bestAfterFirst = saved->bestTime;
        return true;
    });
    // The same stage again, from the stage menu it came back to.
    Taps(steps, {kMilda});
    steps.push_back(Until(&ta));
    // The same run again: the ghost goes her way with her, frame for frame.
    int32_t ghostFrames = 0, ghostAway = 0;
    steps.push_back([&, play = PlayThrough(ta, &second)] {
        if (g_currentScene == &ta && ta.ghostOn && ta.ghostPos > 0 && ta.playState == PLAY_RUN &&
            ta.player.state < PLAYER_ENTER) {
            ++ghostFrames;
            if (ta.ghost.x != ta.player.x || ta.ghost.y != ta.player.y) ++ghostAway;
        }
        return play();
    });
    steps.push_back(Until(Scenes().title));

    EXPECT_TRUE(Play(std::move(steps), 12000));
    EXPECT_EQ(first.cleared, std::vector<int32_t>{0});
    EXPECT_EQ(second.cleared, std::vector<int32_t>{0});
    EXPECT_GT(bestAfterFirst, 0u);
    EXPECT_LT(bestAfterFirst, 36000u);
    EXPECT_GT(ghostFrames, 100);
    EXPECT_EQ(ghostAway, 0);
    EXPECT_EQ(g_menuState, MENU_TA_STAGES);
    EXPECT_EQ(messages_, std::vector<std::string>{});
}

TEST_F(NewUserTest, FinishesCourseOneIntoTheEndingAndThenStartsCourseTwo) {
    GameScene& game = TheGameScene();
    Played course;
    int32_t endingFrames = 0;
    std::vector<Step> steps;
    ToMainMenu(steps);
    Taps(steps, {kMilda, kMilda});  // "Start", "基本コース"
    steps.push_back(Until(&game));
    steps.push_back(PlayThrough(game, &course));
    steps.push_back(Until(Scenes().ending));
    // The credits to their end (a button held runs them faster), then any
    // button: the logo, and the title.
    steps.push_back([&, frames = 0]() mutable {
        if (g_currentScene != Scenes().ending) return true;
        ++endingFrames;
        if (++frames % 2) input_.SetKey(kButtonB, true);
        return false;
    });
    steps.push_back(Until(Scenes().title));
    ToMainMenu(steps);
    Taps(steps, {kMilda, kDown, kMilda});  // "Start", "上級コース"
    steps.push_back(Until(&game));

    EXPECT_TRUE(Play(std::move(steps), 30000));
    EXPECT_EQ(course.cleared, (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(course.misses, 0);
    EXPECT_GT(endingFrames, 0);
    EXPECT_EQ(g_courseNo, 2);
    EXPECT_EQ(g_stageNo, 0);
    EXPECT_EQ(uint8_t(ReadFile("config.bin")[26]), 1);  // course 2 opened
    EXPECT_EQ(messages_, std::vector<std::string>{});
}

}  // namespace
}  // namespace modes_test

// The technique practice: a miss asks whether to try again and costs no
// life, a clear marks the technique learned in "config.bin".
#include "game/scenes/technique_scene.h"
#include "formats/stage_file.h"
#include "game/tools/tech_models.h"
#include "game/tools/tech_record.h"
#include "tests/game_modes/modes_fixture.h"

namespace modes_test {
namespace {

constexpr int32_t kPits = 28;  // technique 29: the ground ends in a pit

class TechniqueTest : public ModesTest {
protected:
    TechniqueScene& scene_ = TheTechniqueScene();

    // One frame's keys: right held (into the pit) and the test's own.
    std::function<bool(uint32_t)> Steer(const std::function<bool(uint32_t)>& more) {
        // The returned function keeps its own copy of `more`, since it is called long after Steer
        // has returned. After the scene has changed no key is held here, but `more` still runs, so
        // that a test can notice the exit and stop.
        return [this, more](uint32_t frame) {
            if (g_currentScene != &scene_) return more(frame);
            // She stands for the first 100 frames and walks right from 101 on. During the miss the
            // key is let go, so the prompts see only the keys of the test itself.
            if (frame > 100 && scene_.playState != PLAY_MISS) input_.SetKey(kRight, true);
            return more(frame);
        };
    }
};

TEST_F(TechniqueTest, AMissAsksToTryAgainAfterTheSavePromptWhenThatIsAsked) {
    struct Case {
        const char* name;
        uint8_t recordPlay, askAfterMiss;
        bool ctrl;
        bool savePrompt;
    };
    // The save prompt needs a recording and, besides that, either the setting or Ctrl. The last
    // case has both of these but no recording, and gets no prompt.
    const Case cases[] = {
        {"recording, not asked", 1, 0, false, false},
        {"recording, asked", 1, 1, false, true},
        {"recording, Ctrl held", 1, 0, true, true},
        {"no recording", 0, 1, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        config_.recordPlay = c.recordPlay;
        config_.askAfterMiss = c.askAfterMiss;
        std::vector<std::string> prompts;
        int32_t lastSub = -1;
        bool restarted = false;
        Run(Start(scene_, 9, kPits), Steer([&](uint32_t) {
                if (c.ctrl) input_.SetKey(kCtrl, true);
                // Sub-state 4 is the save prompt and 3 the question to try again, so 4 comes
                // before 3. Comparing with lastSub notes a prompt once when it opens, not in each
                // frame it stays up.
                if (scene_.playState == PLAY_MISS && scene_.subState != lastSub) {
                    lastSub = scene_.subState;
                    if (lastSub == 3 || lastSub == 4) prompts.push_back(scene_.promptText.text);
                }
                if (scene_.playState == PLAY_MISS && scene_.subState == 4) {
                    // "いいえ": nothing saved.
                    if (scene_.promptChoice == 0)
                        input_.SetKey(kDown, true);
                    else
                        input_.SetKey(kMilda, true);
                }
                if (scene_.playState == PLAY_MISS && scene_.subState == 3) {
                    EXPECT_TRUE(scene_.promptYes.inList);
                    EXPECT_EQ(scene_.promptText.x, 30);
                    // The choice stays where the save prompt left it.
                    if (scene_.promptChoice != 0) {
                        // After "いいえ" on the save prompt the choice is still on the second answer.
                        // One frame moves it up and a later one confirms, so the return keeps both
                        // keys out of the same frame.
                        input_.SetKey(kUp, true);
                        return true;
                    }
                    input_.SetKey(kMilda, true);  // "はい"
                    restarted = true;
                    return true;
                }
                // restarted is set in the frame that presses "はい", before the scene has acted on
                // it. The prompt's branch above returns while the prompt is still up, so this is
                // the first look after it.
                if (restarted) {
                    // The stage starts again: no life lost, a new recording.
                    EXPECT_EQ(scene_.playState, PLAY_TITLE_SLIDE);
                    EXPECT_EQ(g_lives, 5);
                    EXPECT_EQ(g_recording, c.recordPlay);
                    EXPECT_FALSE(scene_.promptText.inList);
                    return false;
                }
                return true;
            }));
        EXPECT_TRUE(restarted);
        // The question to try again comes in all the cases; the save prompt, when there is one,
        // stands before it.
        std::vector<std::string> expected;
        if (c.savePrompt) expected.push_back("リプレイ保存しますか？");
        expected.push_back("もう一度チャレンジしますか？");
        EXPECT_EQ(prompts, expected);
        EXPECT_FALSE(fs::exists("playsave/playsave000.bin"));
        EXPECT_EQ(messages_, std::vector<std::string>{});
    }
}

TEST_F(TechniqueTest, AfterTryingAgainTheNextMissAsksToSaveFirst) {
    config_.askAfterMiss = 1;
    std::vector<std::string> prompts;
    int32_t lastSub = -1, misses = 0;
    Run(Start(scene_, 9, kPits), Steer([&](uint32_t frame) {
            // Forgetting the sub-state outside a miss makes the next miss's sub-state 0 count as
            // new, even if the miss before ended on the same number.
            if (scene_.playState != PLAY_MISS) {
                lastSub = -1;
                // Runs on until the second miss has shown its first prompt: two prompts from the
                // first miss and one from the second make three.
                return misses < 2 || prompts.size() < 3;
            }
            if (scene_.subState != lastSub) {
                lastSub = scene_.subState;
                if (lastSub == 0) ++misses;
                if (lastSub == 3 || lastSub == 4) prompts.push_back(scene_.promptText.text);
            }
            // "はい" on both: saved, and tried again (a press every other frame).
            if ((scene_.subState == 3 || scene_.subState == 4) && frame % 2)
                input_.SetKey(kMilda, true);
            return misses < 2 || prompts.size() < 3;
        }));
    EXPECT_EQ(prompts,
              (std::vector<std::string>{"リプレイ保存しますか？", "もう一度チャレンジしますか？",
                                        "リプレイ保存しますか？"}));
    // Written by the "はい" on the first miss's save prompt.
    EXPECT_TRUE(fs::exists("playsave/playsave000.bin"));
    EXPECT_EQ(g_lives, 5);
}

TEST_F(TechniqueTest, NoOnTheTryAgainPromptLeavesForTheTitle) {
    bool left = false;
    Run(Start(scene_, 9, kPits), Steer([&](uint32_t) {
            if (g_currentScene != &scene_) {
                left = true;
                return false;
            }
            // Up from the first answer wraps round to "いいえ", and KEY_A confirms it in a later
            // frame. Nothing here answers a save prompt (sub-state 4), so the settings must not
            // ask for one.
            if (scene_.playState == PLAY_MISS && scene_.subState == 3)
                input_.SetKey(scene_.promptChoice == 0 ? kUp : kMilda, true);
            return true;
        }));
    EXPECT_TRUE(left);
    EXPECT_EQ(endedIn_, Scenes().title);
}

TEST_F(TechniqueTest, AClearMarksTheTechniqueLearnedInTheSettingsFile) {
    // Technique 3 by its model, then a button held while the text shows.
    formats::Result<formats::StageFile> stage = formats::LoadStageFile("system/tech/tech3.stg");
    ASSERT_TRUE(stage);
    // The model works out its keys live from the stage and her current state; no record is played,
    // so this is an ordinary practice run.
    std::unique_ptr<TechniqueModel> model = MakeTechniqueModel(3, *stage);
    ASSERT_TRUE(model);
    // The settings as they would be stored before the run, to be compared byte by byte with the
    // file the clear writes.
    const formats::ConfigImage image = formats::EncodeConfig(config_);
    const std::string before(image.begin(), image.end());
    int32_t heldAt = -1, fiveAt = -1;
    bool learnedText = false;
    uint32_t left = 0;
    Run(Start(scene_, 9, 2), [&](uint32_t frame) {
        if (g_currentScene != &scene_) {
            left = frame;
            return false;
        }
        if (scene_.playState != PLAY_CLEAR) {
            // The model steers only until the clear; after that the one key pressed is the button
            // that moves the text on.
            HoldBits(input_, model->Keys(ViewOf(scene_.player)));
            return true;
        }
        if (scene_.subState == 4) {
            learnedText =
                scene_.promptText.inList && scene_.promptText.text == "テクニック修得!!" &&
                scene_.promptText.fontHeight == 24 && scene_.player.state == PLAYER_COMPLETE;
            // Keeps the first frame of the text while the button is set again in each frame. With
            // the text first seen at 500, sub-state 5 must show at 501.
            if (heldAt < 0) heldAt = int32_t(frame);
            input_.SetKey(kButtonB, true);
        }
        if (scene_.subState >= 5 && fiveAt < 0) fiveAt = int32_t(frame);
        return true;
    });
    EXPECT_TRUE(learnedText);
    EXPECT_GT(left, 0u);
    EXPECT_EQ(fiveAt, heldAt + 1);  // the held button moves on at once
    EXPECT_EQ(g_config.techLearned[2], 1);
    const std::string after = ReadFile("config.bin");
    ASSERT_EQ(after.size(), 68u);
    // Byte 38 alone may differ, the mark of technique 3. Comparing all the others shows that
    // saving the mark left the remaining settings as they were.
    for (size_t i = 0; i < after.size(); ++i)
        EXPECT_EQ(after[i], i == 38 ? '\1' : before[i]) << "byte " << i;
    EXPECT_EQ(endedIn_, Scenes().title);
    EXPECT_EQ(messages_, std::vector<std::string>{});
}

TEST_F(TechniqueTest, TheSecondCourseGoesOnWithFourMoreStagesInTheSameOrder) {
    std::vector<std::string> nine, eight;
    // Each run stops at its first look, when the scene already has its list. The list is copied
    // out because both runs use the same scene object.
    for (int32_t course : {9, 8}) {
        Run(Start(scene_, course, 0), [&](uint32_t) {
            (course == 9 ? nine : eight) = scene_.stageList;
            return false;
        });
    }
    // The sizes are settled first, as the loop and the look at eight[31] index by them: 28 shared
    // stages and four more make 32.
    ASSERT_EQ(nine.size(), 28u);
    ASSERT_EQ(eight.size(), 32u);
    for (size_t i = 0; i < nine.size(); ++i) EXPECT_EQ(nine[i], eight[i]);
    EXPECT_EQ(eight[31], "system/tech/tech32.stg");
}

}  // namespace
}  // namespace modes_test

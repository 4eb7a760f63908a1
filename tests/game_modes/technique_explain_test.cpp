// The explanation: the model run of technique 4 (the jump) replayed with
// its script, "-40::", then "40:…:40" twice (before each jump).
#include "game/play/play_record.h"
#include "game/scenes/technique_explain_scene.h"
#include "game/tools/tech_models.h"
#include "tests/game_modes/modes_fixture.h"

namespace modes_test {
namespace {

constexpr int32_t kJumpTechnique = 3;  // technique 4, stage index 3

class ExplainTest : public ModesTest {
protected:
    TechniqueExplainScene& scene_ = TheTechniqueExplainScene();

    std::function<void()> Explain() {
        return Playback(scene_, "system/tech/tech4t.bin", 9, kJumpTechnique);
    }

    // The pressed byte of the record's frame `pos`.
    static uint8_t RecordPressed(uint32_t pos) {
        // A frame takes four bytes in the buffer and the pressed byte is the second, so position
        // 10 reads byte 41. At or past the record's end the answer is 0 and nothing is read.
        return pos < g_playbackFrames ? g_playbackBuffer[4 * size_t(pos) + 1] : 0;
    }
};

TEST_F(ExplainTest, AMessageStopsTheWorldTheFrameBeforeTheModelJumps) {
    // shownAt is the frame in which the message now up was first seen, -1 between messages. The
    // values taken at that moment are replaced at the next message; the two flags stay set once
    // they are.
    int32_t shownAt = -1, messages = 0;
    uint32_t posWhenShown = 0;
    double xWhenShown = 0;
    uint32_t clockWhenShown = 0;
    bool jumpedAtOnce = false, checkedFreeze = false;
    Run(Explain(), [&](uint32_t frame) {
        if (g_currentScene != &scene_) return false;
        TutorialWindow& w = scene_.window;
        if (w.IsShown()) {
            if (shownAt < 0) {
                shownAt = int32_t(frame);
                ++messages;
                posWhenShown = g_playbackPos;
                xWhenShown = scene_.player.posX;
                clockWhenShown = g_frameCount;
                // The model presses its jump in the frame the record plays next.
                EXPECT_TRUE(RecordPressed(g_playbackPos) & KEY_C);
                EXPECT_EQ(w.textLines[0].text, messages == 1 ? "Ｃボタンで" : "穴もジャンプで");
                EXPECT_EQ(w.keysShown, 1);
                EXPECT_TRUE(w.jumpButton.flags & SP_ANIMATE);
                EXPECT_FALSE(w.toolButton.flags & SP_ANIMATE);
            }
            // Thirty frames of a standing world, then KEY_A.
            if (int32_t(frame) - shownAt < 30) {
                // A message first seen at frame 200 is compared with its snapshot in frames 200 to
                // 229, and KEY_A goes down at 230. The record's position must stand still together
                // with her, or the model's keys would come out of step with where she is.
                EXPECT_EQ(g_playbackPos, posWhenShown);
                EXPECT_EQ(scene_.player.posX, xWhenShown);
                EXPECT_EQ(g_frameCount, clockWhenShown);
                checkedFreeze = true;
                return true;
            }
            input_.SetKey(kMilda, true);
            return true;
        }
        // Only the first look after a message has closed gets here. One record frame has been used
        // up, the one with the jump in it. Setting shownAt back to -1 lets the next message take
        // its own snapshot.
        if (shownAt >= 0) {
            // The frame KEY_A closed the message: the record went on and she jumped.
            EXPECT_EQ(g_playbackPos, posWhenShown + 1);
            if (scene_.player.state == PLAYER_JUMP) jumpedAtOnce = true;
            shownAt = -1;
        }
        return true;
    });
    // Checked after the run, because a callback that never met a message would have checked
    // nothing. One of the two messages leading straight into the jump is enough for jumpedAtOnce.
    EXPECT_EQ(messages, 2);
    EXPECT_TRUE(checkedFreeze);
    EXPECT_TRUE(jumpedAtOnce);
    EXPECT_EQ(endedIn_, Scenes().title);
    EXPECT_EQ(g_playbackMode, 0);
    EXPECT_EQ(messages_, std::vector<std::string>{});
}

TEST_F(ExplainTest, KeyAWithoutAMessageDoesNothingAndTheOtherButtonsLeave) {
    struct Case {
        const char* name;
        uint8_t key;
        bool leaves;
    };
    const Case cases[] = {
        {"KEY_A", kMilda, false},
        {"KEY_B", kButtonB, true},
        {"KEY_C", kJump, true},
        {"KEY_D", kPause, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        uint32_t posBefore = 0;
        int32_t leftAt = -1;
        bool stayed = false;
        Run(Explain(), [&](uint32_t frame) {
            if (g_currentScene != &scene_) {
                // The callback runs before its frame, so a change of scene shows one frame late: a
                // key set at 21 is acted on in 21 and noticed at 22.
                leftAt = int32_t(frame) - 1;
                return false;
            }
            if (frame == 21) {
                EXPECT_FALSE(scene_.window.IsShown());
                posBefore = g_playbackPos;
                input_.SetKey(c.key, true);
            }
            // Reached only while the explanation is still on, since the scene check above returns
            // first. The record has moved on by one frame, so the button did not hold it up.
            if (frame == 22) {
                EXPECT_EQ(g_playbackPos, posBefore + 1);
                stayed = true;
                return false;
            }
            return true;
        });
        EXPECT_EQ(stayed, !c.leaves);
        EXPECT_EQ(leftAt, c.leaves ? 21 : -1);
    }
}

TEST_F(ExplainTest, AButtonOtherThanKeyAWhileAMessageShowsEndsTheExplanation) {
    int32_t leftAt = -1, shownAt = -1;
    Run(Explain(), [&](uint32_t frame) {
        if (g_currentScene != &scene_) {
            leftAt = int32_t(frame) - 1;
            return false;
        }
        if (scene_.window.IsShown() && shownAt < 0) {
            shownAt = int32_t(frame);
            // The key goes down in the same look that first finds the message, so the scene is
            // left in that very frame.
            input_.SetKey(kButtonB, true);
        }
        return true;
    });
    // Both values start at -1 and would compare equal if no message ever came, so this has to hold
    // first.
    ASSERT_GT(shownAt, 0);
    EXPECT_EQ(leftAt, shownAt);
    EXPECT_EQ(endedIn_, Scenes().title);
}

}  // namespace
}  // namespace modes_test

namespace modes_test {
namespace {

TEST_F(ExplainTest, EveryLineOfEveryScriptFiresInItsModelRun) {
    TechniqueExplainScene& scene = TheTechniqueExplainScene();
    for (int32_t number : ModelledTechniques()) {
        char record[48];
        std::snprintf(record, sizeof record, "system/tech/tech%dt.bin", number);
        SCOPED_TRACE(record);
        // lines stays -1 unless the hook given to Playback reads the script's length, and then the
        // check for more than 0 fails.
        int32_t lines = -1, fired = 0;
        Run(Playback(scene, record, 8, number - 1, [&] { lines = scene.window.lineCount; }),
            [&](uint32_t frame) {
                // Comes before lineIndex is read, so fired keeps the last value seen while the
                // explanation was on.
                if (g_currentScene != &scene) return false;
                fired = scene.window.lineIndex;
                // Each message read for a moment, then closed.
                if (scene.window.IsShown() && frame % 8 == 0) input_.SetKey(kMilda, true);
                return true;
            });
        EXPECT_GT(lines, 0);
        EXPECT_EQ(fired, lines);
        EXPECT_EQ(messages_, std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace modes_test

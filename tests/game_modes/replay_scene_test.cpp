// The replay scene: the game scene playing a record, and the ways it ends.
#include "game/scenes/replay_scene.h"
#include "formats/file_io.h"
#include "formats/play_record.h"
#include "game/play/play_record.h"
#include "tests/game_modes/modes_fixture.h"

namespace modes_test {
namespace {

constexpr char kStage[] = "user_stage/replay/stage.stg";
constexpr char kRecord[] = "record.bin";

// A record of `frames` frames holding `held` from frame `from` on.
void WriteRecord(size_t frames, uint8_t held = 0, size_t from = 0) {
    formats::PlayRecord r;
    for (size_t i = 0; i < frames; ++i) {
        const uint8_t h = i >= from ? held : 0;
        const uint8_t before = i > from ? held : 0;
        r.frames.push_back({h, uint8_t(h & ~before), 0});
    }
    ASSERT_TRUE(formats::SaveEncoded(kRecord, formats::WritePlayRecord(r)));
}

class ReplayTest : public ModesTest {
protected:
    // Loads the record, enters the replay of the user stage; each frame the
    // test's keys, then the scene's state is noted.  Returns the frame in
    // which the replay was left (0: never).
    uint32_t Replay(const std::function<void(uint32_t)>& keys = {}, uint32_t limit = 1500) {
        ReplayScene& replay = TheReplayScene();
        uint32_t left = 0;
        Run(
            [&] {
                replay.SetUserStage(kStage);
                LoadPlayRecord(kRecord);
                EnterInstead(replay);
            },
            [&](uint32_t frame) {
                if (g_currentScene != &replay) {
                    left = frame - 1;
                    return false;
                }
                states_.push_back({replay.playState, replay.subState, replay.stepCounter,
                                   g_playbackPos, g_lives});
                if (keys) keys(frame);
                return true;
            },
            limit);
        return left;
    }

    struct Noted {
        int32_t playState, subState, stepCounter;
        uint32_t playbackPos;
        int32_t lives;
    };
    std::vector<Noted> states_;  // before each frame, from frame 1
};

TEST_F(ReplayTest, EndsAtAButtonAtTheRecordsEndOrWhenAnotherAttemptWouldStart) {
    struct Case {
        const char* name;
        int32_t pitAt;    // 0: flat
        size_t frames;    // of the record; on the pit stage holding right from frame 100
        uint8_t key;      // pressed at frame 150 (0: none)
        uint32_t leftAt;  // the frame that leaves (0: the StartStage of the miss)
    };
    const Case cases[] = {
        {"KEY_A", 0, 300, kMilda, 150},
        {"KEY_B", 0, 300, kButtonB, 150},
        {"KEY_C", 0, 300, kJump, 150},
        {"KEY_D", 0, 300, kPause, 150},
        {"a direction does nothing", 0, 300, kUp, 300},
        {"the record ends in play", 0, 300, 0, 300},
        {"the record ends in the miss", 16, 200, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Save(kStage, SmallStage(c.pitAt));
        WriteRecord(c.frames, c.pitAt ? KEY_RIGHT : 0, 100);
        states_.clear();
        const uint32_t left = Replay([&](uint32_t frame) {
            if (frame == 150 && c.key) input_.SetKey(c.key, true);
        });
        ASSERT_GT(left, 0u);
        EXPECT_EQ(endedIn_, Scenes().title);
        EXPECT_EQ(g_playbackMode, 0);  // the playback was stopped
        if (c.leftAt) {
            EXPECT_EQ(left, c.leftAt);
        } else {
            // Still there when the record ended during the miss; left by the
            // restart after the miss sequence's 150 frames.
            ASSERT_GT(states_.size(), c.frames + 1);
            EXPECT_EQ(states_[c.frames].playState, PLAY_MISS);
            EXPECT_GT(left, c.frames);
            const Noted& last = states_[left - 1];
            EXPECT_EQ(last.playState, PLAY_MISS);
            EXPECT_EQ(last.subState, 2);
            EXPECT_EQ(last.stepCounter, 150);
        }
        for (const Noted& n : states_) EXPECT_EQ(n.lives, 5);
        EXPECT_EQ(messages_, std::vector<std::string>{});
    }
}

TEST_F(ReplayTest, ARecordThatDidNotLoadEndsAfterTheFirstFrame) {
    Save(kStage, SmallStage(0));
    EXPECT_EQ(Replay(), 1u);
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_NE(messages_[0].find("デモ用ファイル"), std::string::npos);
}

TEST_F(ReplayTest, AClearLeavesForTheTitleWithoutTheResultScreen) {
    // The model of technique 1 as the title plays it (手本).
    ReplayScene& replay = TheReplayScene();
    bool clear = false, result = false;
    uint32_t left = 0;
    Run(Playback(replay, "system/tech/tech1.bin", 9, 0), [&](uint32_t frame) {
        if (g_currentScene != &replay) {
            left = frame - 1;
            return false;
        }
        if (replay.playState == PLAY_CLEAR) clear = true;
        if (replay.resultTitle.inList) result = true;
        return true;
    });
    EXPECT_TRUE(clear);
    EXPECT_FALSE(result);
    EXPECT_GT(left, 200u);
    EXPECT_EQ(endedIn_, Scenes().title);
    EXPECT_EQ(messages_, std::vector<std::string>{});
}

}  // namespace
}  // namespace modes_test

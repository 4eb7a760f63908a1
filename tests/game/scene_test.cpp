/*
 * Checks how control passes from one scene to the next and how a frame deals with lost surfaces,
 * without opening a screen. Fake scenes write their calls into one shared log, and the tests
 * compare it with the expected order, Leave of the old scene before Enter of the new one. The
 * results of Enter and Restore can be set, so that failures can be played through. Flags such as
 * SurfaceLost and g_currentScene are globals set by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/video/screen.h"
#include "game/app/window_proc.h"
#include "game/scenes/scene.h"
#include "platform/base/clock.h"
#include "tests/game/game_fixture.h"
#include "world/play_globals.h"

namespace game_test {
namespace {

// A scene that writes what happens to it into a shared log.
class FakeScene : public Scene {
public:
    FakeScene(std::string name, std::vector<std::string>& log)
        : name_(std::move(name)), log_(log) {}
    int Enter() override {
        // Notes the music switch and whether the scene is already current at this moment. This
        // tells the two ways of switching apart: SwitchScene makes the successor current after
        // Enter, SwitchSceneWithoutMusic before it.
        log_.push_back(name_ + ".Enter music=" + std::to_string(g_config.bgmOn) +
                       (g_currentScene == this ? " current" : ""));
        return enterResult;
    }
    void Leave() override { log_.push_back(name_ + ".Leave"); }
    int Restore() override {
        log_.push_back(name_ + ".Restore");
        return restoreResult;
    }
    using Scene::CountFrames;

    int enterResult = 1;
    int restoreResult = 1;

private:
    std::string name_;
    std::vector<std::string>& log_;
};

class SceneTest : public FolderTest {
protected:
    void SetUp() override {
        FolderTest::SetUp();
        ResetMessageState();
        g_currentScene = &a_;
        // The default has music on, which the log shows as music=1.
        g_config = formats::DefaultConfig();
        SurfaceLost = 0;
    }
    void TearDown() override {
        // The scenes are members of the fixture and die with it, so the global must not keep
        // pointing to one.
        g_currentScene = nullptr;
        ResetMessageState();
        FolderTest::TearDown();
    }

    // Must be declared before the scenes, which hold a reference to it.
    std::vector<std::string> log_;
    FakeScene a_{"a", log_};
    FakeScene b_{"b", log_};
};

TEST_F(SceneTest, HandOverForms) {
    struct Case {
        HandOver form;
        int enterResult;
        int frameResult;
        bool successorCurrent;
    };
    // The forms differ only when Enter fails. Strict returns 0 and keeps the old scene current,
    // although it has already left; lenient returns 1 and makes the successor current all the
    // same.
    const Case cases[] = {
        {HandOver::kStrict, 1, 1, true},
        {HandOver::kStrict, 0, 0, false},
        {HandOver::kLenient, 1, 1, true},
        {HandOver::kLenient, 0, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.enterResult);
        log_.clear();
        g_currentScene = &a_;
        b_.enterResult = c.enterResult;
        EXPECT_EQ(SwitchScene(a_, &b_, c.form), c.frameResult);
        EXPECT_EQ(log_, (std::vector<std::string>{"a.Leave", "b.Enter music=1"}));
        EXPECT_EQ(g_currentScene, c.successorCurrent ? &b_ : &a_);
        EXPECT_FALSE(QuitPosted());
    }
}

TEST_F(SceneTest, HandOverToAMissingSceneEndsTheProgramCleanly) {
    for (HandOver form : {HandOver::kStrict, HandOver::kLenient}) {
        ResetMessageState();
        log_.clear();
        g_currentScene = &a_;
        // With no successor both forms act alike: the old scene leaves, no scene is current, and a
        // quit with code 0 is posted while the frame still counts as a success.
        EXPECT_EQ(SwitchScene(a_, nullptr, form), 1);
        EXPECT_EQ(log_, std::vector<std::string>{"a.Leave"});
        EXPECT_EQ(g_currentScene, nullptr);
        EXPECT_TRUE(QuitPosted());
        EXPECT_EQ(QuitCode(), 0);
    }
}

TEST_F(SceneTest, IdleSwitchEntersTheSuccessorWithoutMusicAndPutsTheSwitchBack) {
    // Both values are tried because the switch must return to what it was, not simply to on.
    for (uint8_t music : {uint8_t{1}, uint8_t{0}}) {
        log_.clear();
        g_config.bgmOn = music;
        b_.enterResult = 0;  // ignored
        SwitchSceneWithoutMusic(a_, &b_);
        EXPECT_EQ(log_, (std::vector<std::string>{"a.Leave", "b.Enter music=0 current"}));
        EXPECT_EQ(g_currentScene, &b_);
        EXPECT_EQ(g_config.bgmOn, music);
    }
}

TEST_F(SceneTest, FrameRestoresLostSurfacesThroughTheScenesOwnRestore) {
    SurfaceLost = 1;
    EXPECT_EQ(a_.Frame(), 1);
    EXPECT_EQ(log_, std::vector<std::string>{"a.Restore"});
    EXPECT_EQ(SurfaceLost, 0u);

    log_.clear();
    SurfaceLost = 1;
    a_.restoreResult = 0;
    EXPECT_EQ(a_.Frame(), 0);
    EXPECT_EQ(log_, std::vector<std::string>{"a.Restore"});
    // After a failed restore the flag stays set, so the loss is not forgotten; the frame's 0
    // reports the failure.
    EXPECT_EQ(SurfaceLost, 1u);
}

TEST_F(SceneTest, FramesPerSecondCountsThePeriodOfMoreThan999Milliseconds) {
    platform::UseVirtualClock(5000);
    // 5000 - 4001 = 999 ms, which is not yet more than 999. One more millisecond makes 1000 and
    // closes the period.
    a_.secondStart = 4001;
    FrameCount = 58;
    FramesPerSecond = 7;
    a_.CountFrames();  // 999 ms: not yet
    // The frame's time is stored at each call, also when the period goes on.
    EXPECT_EQ(a_.frameTime, 5000u);
    EXPECT_EQ(FramesPerSecond, 7u);
    EXPECT_EQ(FrameCount, 58u);
    FrameCount = 59;
    platform::AdvanceVirtualClock(1);
    a_.CountFrames();
    // The count is taken over as it stands, not scaled to the period's real length, and a new
    // period begins at the present time, 5001.
    EXPECT_EQ(FramesPerSecond, 59u);
    EXPECT_EQ(FrameCount, 0u);
    EXPECT_EQ(a_.secondStart, 5001u);
}

}  // namespace
}  // namespace game_test

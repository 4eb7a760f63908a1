// The demo scene on the default data set: which course and stage it draws,
// the record beside the stage, the records the maker finds for course 1
// played to their ends, the ways back to the logo and the demos that follow
// one another with DEMOVER.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats/play_record.h"
#include "formats/stage_set_file.h"
#include "game/app/game_settings.h"
#include "game/play/play_record.h"
#include "game/scenes/demo_scene.h"
#include "game/tools/demo_maker.h"
#include "platform/video/surface.h"
#include "tests/game_title/title_fixture.h"
#include "world/items/item.h"

namespace title_test {
namespace {

// The classic generator the game's rand follows, for the draws worked out
// here: seed := seed x 214013 + 2531011, the value (seed >> 16) & 0x7FFF.
class Rand {
public:
    explicit Rand(uint32_t seed) : seed_(seed) {}
    int Next() {
        seed_ = seed_ * 214013u + 2531011u;
        return int((seed_ >> 16) & 0x7FFF);
    }

private:
    uint32_t seed_;
};

const char* const kCourse1[] = {"stage/course1/1-1/stage.stg", "stage/course1/1-2/stage.stg",
                                "stage/course1/1-3/stage.stg"};

class DemoTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        InstallItemCarrier();
        g_demoVer = 0;
        demo_.next = &logo_;
        demo_.gameOverScene = &logo_;
        demo_.titleScene = &logo_;
    }
    void TearDown() override {
        StopPlayback();
        g_demoVer = 0;
        SceneTest::TearDown();
    }

    // The demo records of course 1, made once by the maker and copied into
    // each test's folder.
    void PutCourseDemos() {
        static std::vector<std::string> made;
        if (made.empty()) {
            EXPECT_EQ(MakeCourseDemos(1), std::vector<std::string>{});  // the demos of progress 0
            for (const char* stage : kCourse1) {
                const fs::path demo = fs::path(stage).parent_path() / "demo.bin";
                std::ifstream in(demo, std::ios::binary);
                made.emplace_back(std::istreambuf_iterator<char>(in),
                                  std::istreambuf_iterator<char>());
            }
            return;
        }
        for (size_t i = 0; i < made.size(); ++i)
            WriteFile(fs::path(kCourse1[i]).parent_path() / "demo.bin", made[i]);
    }

    // The title's way into the demo: made current first, entered with the
    // music off.
    void EnterAsTheTitleDoes() {
        g_config.bgmOn = 1;
        g_currentScene = &demo_;
        g_config.bgmOn = 0;
        demo_.Enter();
        g_config.bgmOn = 1;
    }

    // Frames until the scene is no longer current; the frame count, or -1.
    int RunWhileCurrent(Scene& scene, int limit) {
        for (int frame = 1; frame <= limit; ++frame) {
            EXPECT_EQ(Frame(), 1);
            if (g_currentScene != &scene) return frame;
        }
        return -1;
    }

    DemoScene& demo_ = g_demoScene;
    StandInScene logo_;
};

TEST_F(DemoTest, TheCourseAndStageDrawnByTheProgress) {
    // Five courses of three stages each (the other courses' sets here are
    // copies of course 1's).
    const formats::StageSetFile set = *formats::LoadStageSetFile("system/stageset/stageset1.sts");
    for (int c = 2; c <= 5; ++c)
        ASSERT_TRUE(formats::SaveStageSetFile(
            "system/stageset/stageset" + std::to_string(c) + ".sts", set));
    for (int32_t progress : {0, 1, 2, 5}) {
        for (uint32_t seed : {1u, 7u, 12345u}) {
            SCOPED_TRACE(progress * 100000 + int(seed));
            g_config.progress = uint8_t(progress);
            platform::SeedRandom(seed);
            Rand rand(seed);
            const int32_t course = progress < 2 ? 1 : rand.Next() % progress + 1;
            const int32_t stage = rand.Next() % 3;
            bool exists = true;
            const std::optional<std::string> path = demo_.DrawDemo(&exists);
            ASSERT_TRUE(path);
            EXPECT_EQ(g_courseNo, course);
            EXPECT_EQ(g_stageNo, stage);
            EXPECT_EQ(*path, fs::path(kCourse1[stage]).parent_path().string() + "/demo.bin");
            EXPECT_FALSE(exists);
        }
    }
    EXPECT_TRUE(Messages().empty());
}

TEST_F(DemoTest, WithoutARecordTheLogoFollowsAtOnce) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        size_t messages;
    };
    const Case cases[] = {
        {"no record beside the stage", [] {}, 0},
        {"a record cut short",
         [] {
             for (const char* stage : kCourse1)
                 WriteFile(fs::path(stage).parent_path() / "demo.bin", std::string("\x0a\0\0", 3));
         },
         1},
        {"an empty stage set",
         [] {
             ASSERT_TRUE(formats::SaveStageSetFile("system/stageset/stageset1.sts",
                                                   formats::StageSetFile{}));
         },
         0},
        {"no stage set", [] { fs::remove("system/stageset/stageset1.sts"); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        boxes_.clear();
        logo_.enters = 0;
        c.arrange();
        EnterAsTheTitleDoes();
        EXPECT_EQ(g_currentScene, &logo_);
        EXPECT_EQ(logo_.enters, 1);
        EXPECT_EQ(g_playbackMode, 0);
        EXPECT_EQ(Messages().size(), c.messages);
    }
}

TEST_F(DemoTest, EachRecordOfCourse1PlaysToTheGoalAtItsEnd) {
    PutCourseDemos();
    for (int32_t stage = 0; stage < 3; ++stage) {
        // Two seeds whose draw is this stage (course 1: progress 0 draws no
        // course, the stage is the first number % 3).
        std::vector<uint32_t> seeds;
        for (uint32_t seed = 1; seeds.size() < 2; ++seed)
            if (Rand(seed).Next() % 3 == stage) seeds.push_back(seed);
        for (uint32_t seed : seeds) {
            SCOPED_TRACE(std::to_string(stage) + "/" + std::to_string(seed));
            platform::SeedRandom(seed);
            logo_.enters = 0;
            EnterAsTheTitleDoes();
            ASSERT_EQ(g_currentScene, &demo_);
            ASSERT_EQ(g_stageNo, stage);
            EXPECT_EQ(demo_.stage.musicSegment ? 1 : 0, 1);  // silent: the music was off
            EXPECT_TRUE(demo_.caption.inList);
            const uint32_t frames = g_playbackFrames;
            bool goal = false;
            uint32_t goalAt = 0;
            int lives = g_lives;
            for (int frame = 0; frame < 20000 && g_currentScene == &demo_; ++frame) {
                const uint32_t played = g_playbackPos;
                ASSERT_EQ(Frame(), 1);
                // The frame of the goal uses up the record (its playback
                // then ends).
                if (demo_.tookGoal) goal = true, goalAt = played + 1;
                EXPECT_EQ(demo_.tookMiss, 0);
                EXPECT_EQ(g_pause, 0);
            }
            EXPECT_TRUE(goal);
            EXPECT_EQ(goalAt, frames);
            EXPECT_GE(g_lives, lives);  // no life lost (a 1UP may be taken)
            EXPECT_EQ(g_currentScene, &logo_);
            EXPECT_EQ(logo_.enters, 1);
            EXPECT_EQ(g_playbackMode, 0);
        }
    }
    EXPECT_TRUE(Messages().empty());
}

TEST_F(DemoTest, AnyButtonOnEitherDeviceEndsTheDemo) {
    PutCourseDemos();
    for (bool joystick : {false, true}) {
        SCOPED_TRACE(joystick);
        input_.AttachJoystick(joystick);
        ASSERT_EQ(g_joystick.Init(), joystick ? 1 : 0);
        logo_.enters = 0;
        EnterAsTheTitleDoes();
        ASSERT_EQ(g_currentScene, &demo_);
        for (int i = 0; i < 30; ++i) ASSERT_EQ(Frame(), 1);
        // A direction does nothing.
        ASSERT_EQ(Press(kKeyLeft), 1);
        EXPECT_EQ(g_currentScene, &demo_);
        if (joystick) {
            input_.SetButton(2, true);
            ASSERT_EQ(Frame(), 1);
            input_.SetButton(2, false);
        } else {
            ASSERT_EQ(Frame({kKeyB}), 1);
        }
        EXPECT_EQ(g_currentScene, &logo_);
        EXPECT_EQ(logo_.enters, 1);
        EXPECT_EQ(g_playbackMode, 0);
        EXPECT_FALSE(demo_.caption.inList);
        g_joystick.Release();
    }
}

TEST_F(DemoTest, WithDemoverTheNextDemoFollowsWithFiveLives) {
    PutCourseDemos();
    g_demoVer = 1;
    EnterAsTheTitleDoes();
    ASSERT_EQ(g_currentScene, &demo_);
    int demos = 1;
    for (int frame = 0; frame < 6000 && demos < 3; ++frame) {
        const uint32_t before = g_playbackPos;
        ASSERT_EQ(Frame(), 1);
        ASSERT_EQ(g_currentScene, &demo_);
        if (g_playbackPos < before) {  // a new record
            ++demos;
            EXPECT_EQ(g_lives, 5);
            // The list holds the stage shown, for a reload after a loss.
            ASSERT_NE(demo_.CurrentStagePath(), nullptr);
            EXPECT_EQ(*demo_.CurrentStagePath(), kCourse1[size_t(g_stageNo)]);
            EXPECT_TRUE(demo_.caption.inList);
            EXPECT_TRUE(!demo_.stage.musicSegment || !demo_.stage.musicSegment->playing());
        }
    }
    EXPECT_EQ(demos, 3);
    // Losing the surfaces during a later demo reloads its images.
    platform::LoseAllSurfaces();
    ASSERT_EQ(Frame(), 1);
    ASSERT_EQ(Frame(), 1);
    EXPECT_EQ(SurfaceLost, 0u);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(DemoTest, AMissEndsTheDemoOrWithDemoverStartsTheNext) {
    // A record that runs right into the first pit of 1-1.
    formats::PlayRecord run;
    run.stageCode = 10;
    for (int f = 0; f < 2000; ++f)
        run.frames.push_back({KEY_RIGHT, uint8_t(f == 0 ? KEY_RIGHT : 0), 0});
    for (const char* stage : kCourse1)
        ASSERT_TRUE(formats::SavePlayRecordFile(
            (fs::path(stage).parent_path() / "demo.bin").string(), run));
    for (uint32_t demover : {0u, 1u}) {
        SCOPED_TRACE(demover);
        g_demoVer = demover;
        logo_.enters = 0;
        g_stageNo = 0;
        platform::SeedRandom(3);
        EnterAsTheTitleDoes();
        ASSERT_EQ(g_currentScene, &demo_);
        bool missed = false;
        int frame = 0;
        for (; frame < 3000 && g_currentScene == &demo_ && !(missed && demover); ++frame) {
            ASSERT_EQ(Frame(), 1);
            if (demo_.tookMiss) missed = true;
            if (missed && demover && demo_.playState != PLAY_MISS) break;
        }
        EXPECT_TRUE(missed);
        if (demover) {
            EXPECT_EQ(g_currentScene, &demo_);
            EXPECT_EQ(g_lives, 5);
            EXPECT_EQ(g_playbackMode, 1);
            demo_.Leave();
            g_currentScene = nullptr;
        } else {
            EXPECT_EQ(g_currentScene, &logo_);
            EXPECT_EQ(logo_.enters, 1);
        }
    }
}

}  // namespace
}  // namespace title_test

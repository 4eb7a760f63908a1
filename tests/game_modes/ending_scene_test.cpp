// The ending: the next course opened, the credit script and the ring of
// lines as functions of the frames, and the way out.
#include <map>

#include "game/scenes/ending_scene.h"
#include "game/scenes/logo_scene.h"
#include "tests/game_modes/modes_fixture.h"

namespace modes_test {
namespace {

class EndingTest : public ModesTest {
protected:
    EndingScene& scene_ = TheEndingScene();

    std::function<void()> Ending(int32_t course, uint8_t allComplete) {
        return [this, course, allComplete] {
            g_courseNo = course;
            g_allComplete = allComplete;
            entered_ = EnterInstead(scene_);
        };
    }

    // The frame each step of the script began in (the frame whose script
    // step moved on to it), up to `frames` frames.
    std::map<int32_t, uint32_t> Steps(int32_t course, uint8_t allComplete, uint32_t frames,
                                      const std::function<void(uint32_t)>& keys = {}) {
        std::map<int32_t, uint32_t> began;
        int32_t step = 0;
        Run(
            Ending(course, allComplete),
            [&](uint32_t frame) {
                if (g_currentScene != &scene_) return false;
                if (scene_.creditStep != step) began[step = scene_.creditStep] = frame - 1;
                if (keys) keys(frame);
                return frame <= frames;
            },
            frames + 1);
        return began;
    }

    int entered_ = 0;
};

TEST_F(EndingTest, TheNextCourseOpensOnlyAfterACourseCompletedFully) {
    struct Case {
        int32_t course;
        uint8_t allComplete, progress;
        uint8_t saved;  // byte 26 of config.bin afterwards
        uint32_t notice;
    };
    const Case cases[] = {
        {2, 1, 1, 2, 1},  // opened: the notice of course 2
        {2, 1, 2, 2, 0},  // again: nothing written, "おしまい"
        {5, 1, 5, 5, 1},  // the last course: its notice all the same
        {3, 0, 0, 0, 0},  // cleared, not complete
        {1, 1, 0, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "course " << c.course << " progress " << int(c.progress));
        config_.progress = c.progress;
        Run(Ending(c.course, c.allComplete), [](uint32_t frame) { return frame < 2; });
        EXPECT_EQ(entered_, 1);
        EXPECT_EQ(scene_.showNotice, c.notice);
        EXPECT_EQ(uint8_t(ReadFile("config.bin")[26]), c.saved);
        EXPECT_EQ(messages_, std::vector<std::string>{});
    }
}

TEST_F(EndingTest, AnUnknownCourseIsReportedAfterTheCourseWasOpened) {
    config_.progress = 0;
    bool logo = false;
    Run(Ending(7, 1), [&](uint32_t frame) {
        if (frame == 2) logo = g_currentScene == &g_logoScene;
        return frame < 2;
    });
    EXPECT_EQ(entered_, 0);
    EXPECT_EQ(uint8_t(ReadFile("config.bin")[26]), 1);
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_NE(messages_[0].find("規定されていないコース番号です"), std::string::npos);
    EXPECT_TRUE(logo);  // the frame after the failed Enter goes on to the logo
}

TEST_F(EndingTest, TheScriptRunsByTheFramesAndEndsWithOshimai) {
    const std::map<int32_t, uint32_t> began = Steps(1, 0, 5300);
    // Step 0 ends after 46 frames; she flies from x -80 at 0.5 a frame (her
    // first move still at rest) and passes 50 on her 262nd; then the counts.
    const std::map<int32_t, uint32_t> expected = {
        {1, 46},   {2, 308},  {3, 833},   {4, 1184},  {5, 1535},  {6, 2126},  {7, 2267},
        {8, 3208}, {9, 3481}, {10, 3682}, {11, 4033}, {12, 4644}, {13, 4935}, {14, 5201},
    };
    EXPECT_EQ(began, expected);
    EXPECT_EQ(scene_.creditLines[17].text, "おしまい");
}

TEST_F(EndingTest, TheNoticeEndsTheRollWhenTheCourseOpenedOne) {
    config_.progress = 3;
    const std::map<int32_t, uint32_t> began = Steps(4, 1, 5500);
    EXPECT_EQ(began.at(15), 4644u);
    EXPECT_EQ(began.at(16), 4935u);
    EXPECT_EQ(began.at(14), 5401u);
    EXPECT_EQ(began.count(12), 0u);
    EXPECT_EQ(scene_.creditLines[17].text, "新モードのお知らせ");
    EXPECT_EQ(scene_.creditLines[18].text, "-----------------");
    EXPECT_EQ(scene_.creditLines[22].text, "限界を超えろ！");
    // Course 4's notice: every course opens from the flag file at the next start.
    EXPECT_EQ(ReadFile("system/new.flag"), "2");
    EXPECT_EQ(g_config.progress, 5);
    EXPECT_EQ(uint8_t(ReadFile("config.bin")[26]), 4);
}

TEST_F(EndingTest, TheLinesFormARingAndATextShowsOnce) {
    Run(Ending(1, 0), [&](uint32_t frame) {
        if (frame == 2) {
            // Line 0 started at -20 and went to the bottom of the ring.
            EXPECT_DOUBLE_EQ(scene_.creditLines[0].posY, 459.5);
            EXPECT_DOUBLE_EQ(scene_.creditLines[1].posY, -0.5);
            EXPECT_EQ(scene_.creditLines[0].visible, 0u);
        }
        if (frame == 320) {
            // The title was set on line 22 at frame 308; it is in the ring still.
            EXPECT_EQ(scene_.creditLines[22].text, "ザルバ！ミルダ２");
        }
        if (frame == 1300) {
            // Since then line 22 passed the top and came back empty.
            EXPECT_EQ(scene_.creditLines[22].text, "");
            return false;
        }
        return true;
    });
}

TEST_F(EndingTest, HoldingAButtonRunsElevenTimesAsFastButTheSkyKeepsItsPace) {
    double layerX = 0, lineY = 0, factor = 0;
    int32_t counter = 0;
    Run(Ending(1, 0), [&](uint32_t frame) {
        Sprite* layer = nullptr;
        for (auto& l : scene_.layers)
            if (l && l->scrollFactorX != 0.0) layer = l.get();
        if (!layer) return false;
        if (frame == 10) {
            layerX = layer->posX;
            factor = layer->scrollFactorX;
            lineY = scene_.creditLines[5].posY;
            counter = scene_.stepCounter;
        }
        if (frame >= 10 && frame < 12) input_.SetKey(kJump, true);
        if (frame == 12) {
            EXPECT_EQ(scene_.stepCounter, counter + 22);
            EXPECT_DOUBLE_EQ(scene_.creditLines[5].posY, lineY - 11.0);
            EXPECT_DOUBLE_EQ(layer->posX, layerX - 2 * factor);
            return false;
        }
        return true;
    });
    EXPECT_NE(factor, 0.0);
}

TEST_F(EndingTest, OnlyTheEndOfTheRollLetsAButtonLeaveForTheLogo) {
    uint32_t left = 0;
    bool logo = false;
    Run(
        Ending(1, 0),
        [&](uint32_t frame) {
            if (g_currentScene != &scene_) {
                left = frame - 1;
                logo = g_currentScene == &g_logoScene;
                return false;
            }
            // Buttons before the roll is over only hurry it on (KEY_D not even that).
            if (frame == 100) input_.SetKey(kPause, true);
            if (frame == 3000) input_.SetKey(kButtonB, true);
            if (frame == 5300) input_.SetKey(kPause, true);
            return frame < 5400;
        },
        5400);
    EXPECT_EQ(left, 5300u);
    EXPECT_TRUE(logo);
}

}  // namespace
}  // namespace modes_test

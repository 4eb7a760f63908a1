// The game-over scene on the default data set: the dizzy player and the
// texts, the menu after 150 frames or a button, the star that moves between
// the two choices, the poses and the hand-overs 90 frames after a choice.
#include <gtest/gtest.h>

#include "game/scenes/game_over_scene.h"
#include "tests/game_title/title_fixture.h"
#include "world/player/player_state.h"

namespace title_test {
namespace {

const std::string kSelect = "sound/gameover/select.wav";

class GameOverTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        scene_.next = &logo_;
        scene_.continueScene = &game_;
        g_courseNo = 2;
        g_stageNo = 2;
        g_lives = 0;
        g_coins = 37;
        ASSERT_EQ(scene_.Enter(), 1);
        g_currentScene = &scene_;
    }
    // Frames until the scene hands over (at most `limit`); the frame count.
    int RunToHandOver(int limit = 400) {
        for (int frame = 1; frame <= limit; ++frame) {
            EXPECT_EQ(Frame(), 1);
            if (g_currentScene != &scene_) return frame;
        }
        return -1;
    }

    GameOverScene& scene_ = g_gameOverScene;
    StandInScene logo_, game_;
};

TEST_F(GameOverTest, EnterShowsGameOverWithTheDizzyPlayer) {
    EXPECT_EQ(scene_.player.x, 140);
    EXPECT_EQ(scene_.player.y, 50);
    EXPECT_EQ(scene_.player.surface, scene_.player.images[PIMG_PIYO]);
    EXPECT_EQ(scene_.player.ani, scene_.player.AniOf(PANI_PIYO, true));
    EXPECT_TRUE(scene_.gameOverText[0].inList);
    EXPECT_TRUE(scene_.gameOverText[1].inList);
    EXPECT_EQ(scene_.gameOverText[1].z_order, scene_.gameOverText[0].z_order - 1);
    EXPECT_EQ(scene_.gameOverText[1].x, 82);
    EXPECT_FALSE(scene_.continueText[0].inList);
    EXPECT_FALSE(scene_.quitText[1].inList);
    EXPECT_FALSE(scene_.choiceStar.inList);
    EXPECT_EQ(g_lives, 5);
    EXPECT_EQ(g_coins, 0);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"sound\\gameover\\gameover.wav"});
    // She stays where she is while the scene waits.
    for (int i = 0; i < 100; ++i) ASSERT_EQ(Frame(), 1);
    EXPECT_EQ(scene_.player.x, 140);
    EXPECT_EQ(scene_.player.y, 50);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(GameOverTest, TheMenuShowsAfter150Frames) {
    for (int frame = 1; frame <= 150; ++frame) {
        ASSERT_EQ(Frame(), 1);
        ASSERT_EQ(scene_.goState, GameOverScene::kWaiting) << frame;
    }
    ASSERT_EQ(Frame(), 1);
    EXPECT_EQ(scene_.goState, GameOverScene::kMenu);
    EXPECT_EQ(scene_.goChoice, 0);
    EXPECT_TRUE(scene_.continueText[0].inList);
    EXPECT_TRUE(scene_.quitText[1].inList);
    EXPECT_TRUE(scene_.choiceStar.inList);
    EXPECT_EQ(scene_.choiceStar.x, 105);
    EXPECT_EQ(scene_.choiceStar.y, 150);
    EXPECT_EQ(scene_.player.surface, scene_.player.images[PIMG_RUN]);
    EXPECT_EQ(scene_.player.speedX, 1.5);
}

TEST_F(GameOverTest, AButtonShowsTheMenuAtOnceAndASecondOneContinues) {
    for (int i = 0; i < 10; ++i) ASSERT_EQ(Frame(), 1);
    ASSERT_EQ(Press(kKeyC), 1);
    ASSERT_EQ(scene_.goState, GameOverScene::kMenu);
    ASSERT_EQ(Frame({kKeyA}), 1);  // the choice, and the first of the pose's frames
    EXPECT_EQ(scene_.goState, GameOverScene::kLeaving);
    EXPECT_EQ(scene_.player.state, PLAYER_COMPLETE);
    EXPECT_EQ(scene_.player.speedX, 0.0);
    EXPECT_EQ(scene_.player.ani->playFlags & 0x02, 0);  // halts on its last frame
    EXPECT_EQ(RunToHandOver(), 90);
    EXPECT_EQ(g_currentScene, &game_);
    EXPECT_EQ(game_.enters, 1);
    EXPECT_EQ(logo_.enters, 0);
    // The game starts again where it was lost, with five lives.
    EXPECT_EQ(g_courseNo, 2);
    EXPECT_EQ(g_stageNo, 2);
    EXPECT_EQ(g_lives, 5);
    EXPECT_EQ(scene_.player.surface, nullptr);  // released by Leave
}

TEST_F(GameOverTest, DirectionsMoveTheStarBetweenTheChoices) {
    ASSERT_EQ(Press(kKeyA), 1);
    Sounds();
    ASSERT_EQ(Press(kKeyDown), 1);
    EXPECT_EQ(scene_.goChoice, 1);
    EXPECT_EQ(scene_.choiceStar.y, 180);
    ASSERT_EQ(Press(kKeyUp), 1);
    EXPECT_EQ(scene_.goChoice, 0);
    EXPECT_EQ(scene_.choiceStar.y, 150);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{kSelect, kSelect}));
    // Before the menu a direction does nothing.
}

TEST_F(GameOverTest, QuitFallsIntoTheDeadPoseAndTheLogoFollows) {
    ASSERT_EQ(Press(kKeyA), 1);
    ASSERT_EQ(Press(kKeyRight), 1);
    Sounds();
    ASSERT_EQ(Frame({kKeyB}), 1);
    EXPECT_EQ(scene_.goState, GameOverScene::kLeaving);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"voice/miko/down.wav"});
    EXPECT_EQ(RunToHandOver(), 90);
    EXPECT_EQ(g_currentScene, &logo_);
    EXPECT_EQ(logo_.enters, 1);
    EXPECT_EQ(game_.enters, 0);
}

TEST_F(GameOverTest, TheRunningPlayerTurnsAtTheScreenEdges) {
    ASSERT_EQ(Press(kKeyA), 1);
    bool right = true;
    int turns = 0;
    for (int frame = 0; frame < 600 && turns < 3; ++frame) {
        ASSERT_EQ(Frame(), 1);
        const Player& p = scene_.player;
        if ((p.speedX > 0.0) == right) continue;
        ++turns;
        // She turns once past an edge, with the running pair of her new way.
        if (right) {
            EXPECT_GT(p.x + p.frameWidth, 320);
            EXPECT_EQ(p.ani, scene_.player.AniOf(PANI_RUN, false));
        } else {
            EXPECT_LT(p.x, 0);
            EXPECT_EQ(p.ani, scene_.player.AniOf(PANI_RUN, true));
        }
        EXPECT_EQ(std::abs(p.speedX), 1.5);
        right = !right;
    }
    EXPECT_EQ(turns, 3);
}

TEST_F(GameOverTest, AFailingSuccessorEndsTheProgram) {
    game_.enterResult = 0;
    ASSERT_EQ(Press(kKeyA), 1);
    ASSERT_EQ(Frame({kKeyA}), 1);
    int last = 1;
    for (int frame = 0; frame < 100 && last; ++frame) last = Frame();
    EXPECT_EQ(last, 0);
    g_currentScene = nullptr;
}

}  // namespace
}  // namespace title_test

// Replays of calling the milda: the summon flight in from the left, across
// and back at her height to her hands; putting it down and picking it up
// again; calling it back from where it lies.  Each starts from standing
// after the entry at x 122.5, y 160 on the floor whose top is at y 208.
#include <cmath>

#include "tests/world_milda/milda_fixture.h"

using milda_test::kStandX;
using milda_test::kStandY;
using milda_test::MildaReplay;
using replay::Script;

namespace {

// The sparkles the appear flight has laid after each frame of x positions
// `xs`: one a frame while 15 x (laid so far) < x, at most 32.
int SparklesLaid(const std::vector<double>& xs, double spacingFrom, bool back) {
    int laid = 0;
    for (double x : xs)
        if ((back ? spacingFrom - 15.0 * laid > x : 15.0 * laid < x) && laid < 32) ++laid;
    return laid;
}

TEST_F(MildaReplay, TheSummonedMildaFliesInAcrossAndBackIntoHerHands) {
    FlatStage();
    ASSERT_EQ(EnterAndStand(), milda_test::kEntryFrames);
    MarkStart();
    ASSERT_EQ(milda().mode, MILDA_NOTLIVE);
    world.Run(Script().Hold(KEY_A, 1).Idle(143));
    // Caught coming from the right: Hcatch facing right.
    EXPECT_EQ(player().ani, player().AniOf(PANI_HCATCH, true));
    world.Run(Script().Idle(37));

    // Frame 1: the summon, and in the milda's own move of the same frame
    // the start of its flight at the left edge, 80 above her.
    EXPECT_EQ(At(1).mildaMode, MILDA_APPEAR);
    EXPECT_EQ(At(1).mildaX, -60.0);
    EXPECT_EQ(At(1).mildaY, kStandY - 80.0);
    EXPECT_EQ(At(1).mildaVX, 0.0);
    EXPECT_TRUE(Played(At(1), "sound\\miko\\milda_come01.wav"));
    // 8 pixels a frame from frame 2 on, until it is past x 440.
    std::vector<double> xs;
    for (size_t i = 2; i <= 64; ++i) {
        SCOPED_TRACE(i);
        const double x = -60.0 + 8.0 * double(i - 2);
        xs.push_back(x);
        EXPECT_EQ(At(i).mildaMode, MILDA_APPEAR);
        EXPECT_EQ(At(i).mildaX, x);
        EXPECT_EQ(At(i).mildaVX, 8.0);
        EXPECT_EQ(At(i).mildaY, 80.0);
    }
    // Frame 65 (x 444): it turns, 30 below her top, with the come sound again.
    EXPECT_EQ(At(65).mildaMode, MILDA_APPEAR_BACK);
    EXPECT_EQ(At(65).mildaX, 444.0);
    EXPECT_EQ(At(65).mildaY, kStandY + 30.0);
    EXPECT_TRUE(Played(At(65), "sound\\miko\\milda_come01.wav"));
    // Back at 4 a frame; her body's right edge is at 122 + 23 = 145, so she
    // meets it when it has come to x 144 (end of frame 143) and catches it
    // in her contact pass of frame 144.
    for (size_t i = 66; i <= 143; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(At(i).mildaMode, MILDA_APPEAR_BACK);
        EXPECT_EQ(At(i).mildaX, 452.0 - 4.0 * double(i - 66));
        EXPECT_EQ(At(i).state, PLAYER_STAND);
    }
    EXPECT_EQ(At(143).mildaX, 144.0);
    EXPECT_EQ(At(144).state, PLAYER_HCATCH);
    EXPECT_EQ(At(144).mildaMode, MILDA_HELD);
    EXPECT_EQ(At(144).speedX, -1.0);  // a quarter of the milda's speed
    EXPECT_TRUE(Played(At(144), "sound\\miko\\milda_catch01.wav"));
    // No friction while she catches: she slides at -1 (from frame 146: the
    // sprite moves by the speed the frame before left), until the 16 ticks of
    // the catch have run (the 16th in frame 160), then walks it off.
    for (size_t i = 146; i <= 160; ++i) {
        EXPECT_EQ(At(i).state, PLAYER_HCATCH) << i;
        EXPECT_EQ(At(i).x, kStandX - double(i - 145)) << i;
    }
    EXPECT_EQ(At(161).state, PLAYER_HWALK);
    EXPECT_EQ(player().milda.mode, MILDA_HELD);

    // The sparkles: one per 15 pixels of x travelled on the way in (x > 0
    // from frame 10 on), reset at the turn, one per 15 on the way back below
    // x 320.
    EXPECT_GT(SparklesLaid(xs, 0.0, false), 25);
    std::vector<double> back;
    for (size_t i = 66; i <= 143; ++i) back.push_back(At(i).mildaX);
    EXPECT_EQ(milda().trailTimer, SparklesLaid(back, 320.0, true));
}

TEST_F(MildaReplay, PutDownAtHerFeetAndPickedUpAgain) {
    FlatStage();
    StandWithMilda();
    world.Run(Script().Hold(KEY_A, 1).Idle(16));
    EXPECT_EQ(milda().z_order, Milda::kPutZOrder);
    world.Run(Script().Idle(9).Hold(KEY_A, 1).Idle(20));
    // Hput: 4 frames of 4 ticks.  Its frame 2 comes with the 8th tick (the
    // move of frame 8): the put sound in frame 9.
    EXPECT_EQ(At(1).state, PLAYER_HPUT);
    for (size_t i = 1; i <= 16; ++i) {
        EXPECT_EQ(At(i).state, PLAYER_HPUT) << i;
        EXPECT_EQ(At(i).mildaMode, MILDA_HELD) << i;
        EXPECT_EQ(Played(At(i), "sound/miko/milda_put.wav"), i == 9) << i;
    }
    // The 16th tick ends it: she stands, the milda lies 15 right of her x,
    // its bottom on her feet line.
    EXPECT_EQ(At(17).state, PLAYER_STAND);
    EXPECT_EQ(At(17).mildaMode, MILDA_PUT);
    EXPECT_EQ(At(17).mildaX, kStandX + 15.0);
    EXPECT_EQ(At(17).mildaY, kStandY + 48.0 - 10.0);
    // It stays there on the floor.
    EXPECT_EQ(At(26).mildaY, 198.0);
    EXPECT_EQ(At(26).mildaMode, MILDA_PUT);
    // The milda button alone picks it up: centres 138.5 and 157.5 (19 < 20
    // apart), both on the floor line 208.
    EXPECT_EQ(At(27).state, PLAYER_REPUT);
    EXPECT_EQ(At(27).mildaMode, MILDA_HELD);
    EXPECT_EQ(milda().z_order, Milda::kZOrder);
    // The reput's 16 ticks (frames 27 to 42), then she stands with it.
    EXPECT_EQ(At(42).state, PLAYER_REPUT);
    EXPECT_EQ(At(43).state, PLAYER_HSTAND);
}

TEST_F(MildaReplay, PutDownTwentyPixelsAwayItIsCalledBack) {
    FlatStage();
    StandWithMilda();
    world.Run(Script().Hold(KEY_A, 1).Idle(16));
    ASSERT_EQ(player().state, PLAYER_STAND);
    ASSERT_EQ(milda().posX, 137.5);
    MarkStart();
    // Five frames to the left: speeds -0.1 .. -0.5, moved by the speed of
    // the frame before: x 122.5, 122.4, 122.2, 121.9, 121.5.  Centres 137.5
    // and 157.5 are 20 apart: too far to pick it up.
    world.Run(Script().Hold(KEY_LEFT, 5).Hold(KEY_A, 1));
    for (const CircleEffect& c : player().summonCircles) EXPECT_EQ(c.inList, 1);
    world.Run(Script().Idle(40));
    EXPECT_EQ(At(5).x, 121.5);
    // Frame 6: the put-recall step: the recall sound without the voice, and
    // the two circles; the milda's own move turns the call into a recall
    // straight at her.
    EXPECT_EQ(At(6).state, PLAYER_WALK);
    EXPECT_TRUE(Played(At(6), "sound/miko/milda_recall.wav"));
    EXPECT_FALSE(Played(At(6), "voice/miko/recall1.wav"));
    EXPECT_EQ(At(6).mildaMode, MILDA_RECALL);
    // From its centre (157.5, 203) to hers the unit vector; she has moved
    // on by -0.5 before the milda moves: (121 + 16, 160 + 24).
    const double dx = (121.0 + 16.0) - (137.5 + 20.0);
    const double dy = (160.0 + 24.0) - (198.0 + 5.0);
    const double d = std::sqrt(dx * dx + dy * dy);
    EXPECT_EQ(At(6).mildaVX, dx / d);
    EXPECT_EQ(At(6).mildaVY, dy / d);
    const size_t caught = FirstState(PLAYER_HCATCH);
    ASSERT_GT(caught, 6u);
    EXPECT_EQ(At(caught).mildaMode, MILDA_HELD);
}

TEST_F(MildaReplay, AMildaOfAnotherOwnerPassesHerAndGoesOutOfPlayOnTheLeft) {
    FlatStage();
    ASSERT_EQ(EnterAndStand(), milda_test::kEntryFrames);
    milda().ownerId = 1;  // hers is 0: she catches only her own
    MarkStart();
    world.Run(Script().Hold(KEY_A, 1).Idle(210));
    EXPECT_EQ(FirstState(PLAYER_HCATCH), 0u);
    // Back at 4 a frame from x 452 (frame 66): out of play in the frame its
    // x is no longer above -120, frame 209.
    EXPECT_EQ(At(208).mildaMode, MILDA_APPEAR_BACK);
    EXPECT_EQ(At(208).mildaX, 452.0 - 4.0 * (208 - 66));
    EXPECT_EQ(At(209).mildaMode, MILDA_NOTLIVE);
    EXPECT_EQ(At(209).mildaVX, 0.0);
    EXPECT_EQ(g_mildaOut, 0);
}

}  // namespace

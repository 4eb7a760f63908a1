/*
 * Runs the frame animation of Sprite against AniInit tables that test::MakeAni builds. A test
 * fills in the table, calls Create with the flags it needs, hands the table to SetAni, and then
 * reads the sprite's fields before or after calls of Move. SetAni comes after the table is
 * complete, and each table is a local declared ahead of its sprite, because the sprite keeps a
 * pointer to it. The later tests leave the stepping aside and check what SetFrame, ResetAni and a
 * second SetAni do to the fields.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/sprite/sprite.h"
#include "support.h"

namespace {

// The frame shown before the first move and after each of `moves` moves.
std::vector<int32_t> FramesShown(Sprite& s, int moves) {
    // The starting frame counts as an entry, so n moves give n + 1 entries.
    std::vector<int32_t> shown{s.frameIndex};
    for (int i = 0; i < moves; ++i) {
        s.Move();
        shown.push_back(s.frameIndex);
    }
    return shown;
}

// One row of the table: durations holds one entry for each of the frames, and the length of shown
// decides how many moves the sprite makes.
struct AnimCase {
    const char* what;
    int32_t frames;
    uint8_t play;
    std::vector<uint32_t> durations;
    std::vector<int32_t> shown;
};

}  // namespace

TEST(SpriteAnimation, StepsFramesByTheirDurations) {
    // A ping-pong shows its end frames twice, because the turn uses up a move without changing the
    // frame: 0 1 2, turn, 2 1 0, turn, 0. With durations {3, 1, 2} frame 0 fills entries 0 to 2,
    // frame 1 entry 3, frame 2 entries 4 and 5, and entry 6 is frame 0 again.
    const AnimCase cases[] = {
        {"loop, 4 frames of 2", 4, ANI_LOOP, {2, 2, 2, 2}, {0, 0, 1, 1, 2, 2, 3, 3, 0, 0}},
        {"ping-pong loop, 3 frames of 1",
         3,
         ANI_PINGPONG | ANI_LOOP,
         {1, 1, 1},
         {0, 1, 2, 2, 1, 0, 0, 1, 2, 2}},
        {"durations 0 and 1 both show one frame", 3, ANI_LOOP, {0, 1, 0}, {0, 1, 2, 0, 1}},
        {"one-shot stays on the last frame", 3, 0, {1, 1, 1}, {0, 1, 2, 2, 2}},
        {"ping-pong without loop stops at frame 0",
         3,
         ANI_PINGPONG,
         {1, 1, 1},
         {0, 1, 2, 2, 1, 0, 0, 0}},
        {"mixed durations", 3, ANI_LOOP, {3, 1, 2}, {0, 0, 0, 1, 2, 2, 0}},
        {"single frame loop", 1, ANI_LOOP, {1}, {0, 0, 0}},
    };
    for (const AnimCase& c : cases) {
        AniInit ani = test::MakeAni(c.frames, 8, 16, 16, c.play);
        ani.durations = c.durations;
        Sprite s;
        s.Create(0, 0, 1, SP_ANIMATE);
        ASSERT_EQ(s.SetAni(&ani), 1);
        // One move fewer than the entries expected: ten entries take nine moves.
        EXPECT_EQ(FramesShown(s, int(c.shown.size()) - 1), c.shown) << c.what;
    }
}

TEST(SpriteAnimation, RowsOfTheSheetMoveTheSourceRectangle) {
    // Five frames in two columns need three rows. Frame 3 sits in column 3 % 2 = 1 and row 3 / 2 =
    // 1.
    AniInit ani = test::MakeAni(5, 2, 10, 20, ANI_PINGPONG | ANI_LOOP);
    // The origin is not zero, so a source rectangle must add it: frame 3 starts at 4 + 1 * 10 = 14
    // and 6 + 1 * 20 = 26.
    ani.rect = {4, 6, 14, 26};
    Sprite s;
    s.Create(0, 0, 1, SP_ANIMATE);
    s.SetAni(&ani);
    struct Shown {
        int32_t frame, column, row;
        IntRect src;
    };
    // Frame 4 stands here twice since the turn takes one move, and on the way back the row has to
    // fall again when the column wraps from 0 to 1.
    const std::vector<Shown> expected = {
        {0, 0, 0, {4, 6, 14, 26}},   {1, 1, 0, {14, 6, 24, 26}}, {2, 0, 1, {4, 26, 14, 46}},
        {3, 1, 1, {14, 26, 24, 46}}, {4, 0, 2, {4, 46, 14, 66}}, {4, 0, 2, {4, 46, 14, 66}},
        {3, 1, 1, {14, 26, 24, 46}}, {2, 0, 1, {4, 26, 14, 46}}, {1, 1, 0, {14, 6, 24, 26}},
        {0, 0, 0, {4, 6, 14, 26}},
    };
    // The checks come before Move, so entry i is the state after i moves and entry 0 is what
    // SetAni left.
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(s.frameIndex, expected[i].frame) << "step " << i;
        EXPECT_EQ(s.aniColumn, expected[i].column) << "step " << i;
        EXPECT_EQ(s.aniRow, expected[i].row) << "step " << i;
        EXPECT_EQ(s.srcRect, expected[i].src) << "step " << i;
        s.Move();
    }
}

TEST(SpriteAnimation, LoopReturnsToTheFirstFrameRectangle) {
    AniInit ani = test::MakeAni(3, 2, 8, 8, ANI_LOOP);
    ani.rect = {1, 2, 9, 10};
    Sprite s;
    s.Create(0, 0, 1, SP_ANIMATE);
    s.SetAni(&ani);
    // The frames go 1, 2, 0. Frame 2 lies in the second row, so the wrap has to take back the row
    // as well as the column.
    for (int i = 0; i < 3; ++i) s.Move();
    EXPECT_EQ(s.frameIndex, 0);
    EXPECT_EQ(s.srcRect, ani.rect);
}

TEST(SpriteAnimation, ReportedEndKillsInTheSameFrameWithCommandMinus2) {
    AniInit ani = test::MakeAni(3, 4, 8, 8, ANI_REPORTEND);
    ani.durations = {1, 1, 2};
    Sprite s;
    s.Create(0, 0, 1, SP_ANIMATE);
    s.SetAni(&ani);
    // Command -2 ties death to the reported end, so aniFinished and dead must turn 1 in the same
    // Move.
    s.SetCommand(-2);
    std::vector<int> finished, dead;
    // The fifth move goes one past the end and shows that both values stay set.
    for (int i = 0; i < 5; ++i) {
        s.Move();
        finished.push_back(s.aniFinished);
        dead.push_back(s.dead);
    }
    // Frame 2 is reached by move 2 and shown for 2 frames: its duration runs
    // out at move 4, which reports the end and dies.
    EXPECT_EQ(finished, (std::vector<int>{0, 0, 0, 1, 1}));
    EXPECT_EQ(dead, (std::vector<int>{0, 0, 0, 1, 1}));
}

TEST(SpriteAnimation, ALoopNeverReportsItsEnd) {
    // Both values carry ANI_REPORTEND together with ANI_LOOP, and the loop has to win. Six moves
    // take the two frames past the end of a plain loop and past both turns of a ping-pong.
    for (uint8_t play :
         {uint8_t(ANI_LOOP | ANI_REPORTEND), uint8_t(ANI_PINGPONG | ANI_LOOP | ANI_REPORTEND)}) {
        AniInit ani = test::MakeAni(2, 4, 8, 8, play);
        Sprite s;
        s.Create(0, 0, 1, SP_ANIMATE);
        s.SetAni(&ani);
        s.SetCommand(-2);
        for (int i = 0; i < 6; ++i) {
            s.Move();
            EXPECT_EQ(s.aniFinished, 0) << "play " << int(play) << ", move " << i;
            EXPECT_EQ(s.dead, 0) << "play " << int(play) << ", move " << i;
        }
    }
}

TEST(SpriteAnimation, PingPongEndIsReportedAtFrameZero) {
    AniInit ani = test::MakeAni(2, 4, 8, 8, ANI_PINGPONG | ANI_REPORTEND);
    Sprite s;
    s.Create(0, 0, 1, SP_ANIMATE);
    s.SetAni(&ani);
    std::vector<int> finished;
    for (int i = 0; i < 5; ++i) {
        s.Move();
        finished.push_back(s.aniFinished);
    }
    // 0 -> 1, turn at 1, back to 0, then the end at frame 0.
    EXPECT_EQ(finished, (std::vector<int>{0, 0, 0, 1, 1}));
    EXPECT_EQ(s.frameIndex, 0);
}

TEST(SpriteAnimation, SetFrameAndResetAni) {
    AniInit ani = test::MakeAni(6, 4, 10, 12);
    ani.rect = {2, 3, 12, 15};
    Sprite s;
    // SetFrame and ResetAni work without SP_ANIMATE.
    s.Create(0, 0, 1, 0);
    s.SetAni(&ani);
    s.SetFrame(5);
    EXPECT_EQ(s.aniRow, 1);
    // Frame 5 in four columns: 5 % 4 = 1 and 5 / 4 = 1, which shifts the rectangle by one width of
    // 10 and one height of 12.
    EXPECT_EQ(s.aniColumn, 1);
    EXPECT_EQ(s.frameIndex, 5);
    EXPECT_EQ(s.srcRect, (IntRect{12, 15, 22, 27}));
    // Gives each of these fields a value other than the one ResetAni must restore, so that a field
    // it forgot would show up below.
    s.frameTick = 3;
    s.aniFinished = 1;
    s.pathIndex = 4;
    s.aniDirection = 255;
    s.ResetAni();
    EXPECT_EQ(s.srcRect, ani.rect);
    EXPECT_EQ(s.frameIndex, 0);
    EXPECT_EQ(s.aniRow, 0);
    EXPECT_EQ(s.frameTick, 0u);
    EXPECT_EQ(s.aniFinished, 0);
    EXPECT_EQ(s.pathIndex, 0);
    EXPECT_EQ(s.aniDirection, 1);
}

TEST(SpriteAnimation, SetAniKeepsTheAnchorOfAMovingSprite) {
    AniInit stand = test::MakeAni(1, 1, 20, 30);
    stand.anchorX = 4;
    AniInit crouch = test::MakeAni(1, 1, 24, 20);
    crouch.anchorX = 10;
    Sprite s;
    s.Create(0, 0, 1, SP_ANIMATE | SP_MOVE);
    s.SetAni(&stand);
    // Set after the first SetAni, so that the shift measured below comes from the second one
    // alone.
    s.posX = 100.5;
    s.posY = 50.0;
    ASSERT_EQ(s.SetAni(&crouch), 1);
    EXPECT_DOUBLE_EQ(s.posX, 94.5);  // 100.5 - (10 - 4)
    // SetAni refreshes the whole-number x and y itself; no Move runs in between.
    EXPECT_EQ(s.x, 94);
    EXPECT_DOUBLE_EQ(s.posY, 60.0);  // 50 - (20 - 30)
    EXPECT_EQ(s.y, 60);
    EXPECT_EQ(s.frameWidth, 24);
    EXPECT_EQ(s.drawHeight, 20);
    EXPECT_EQ(s.aniDirection, 1);

    // Not animated: nothing is shifted.
    Sprite still;
    still.Create(0, 0, 1, SP_MOVE);
    still.SetAni(&stand);
    still.posX = 100.0;
    still.SetAni(&crouch);
    EXPECT_DOUBLE_EQ(still.posX, 100.0);
}

TEST(SpriteAnimation, SetAniShiftsByTheBottomsOfHitRectangleZero) {
    AniInit a = test::MakeAni(1, 1, 20, 30);
    a.hitsPerFrame = 1;
    a.all_hitRect[0] = {0, 0, 20, 28};
    AniInit b = test::MakeAni(1, 1, 20, 40);
    b.hitsPerFrame = 1;
    b.all_hitRect[0] = {0, 0, 20, 38};
    Sprite s;
    s.Create(0, 0, 1, SP_ANIMATE | SP_MOVE | SP_HITRECT);
    s.SetAni(&a);
    s.posY = 100.0;
    s.SetAni(&b);
    // The bottoms are 28 and 38, so the sprite rises by 10 and its hit rectangle still ends at
    // 128: 100 + 28 before, 90 + 38 after.
    EXPECT_DOUBLE_EQ(s.posY, 90.0);
    EXPECT_EQ(s.hitCount, 1u);
    EXPECT_EQ(s.FrameHitRects()[0], (IntRect{0, 0, 20, 38}));
}

TEST(SpriteAnimation, SetAniRefusesTooManyHitRectangles) {
    AniInit a = test::MakeAni(1, 1, 8, 8);
    // More rectangles per frame than SetAni accepts: it returns 0 and reports one message.
    a.hitsPerFrame = 17;
    Sprite s;
    s.Create(0, 0, 1, SP_HITRECT);
    test::Messages m;
    EXPECT_EQ(s.SetAni(&a), 0);
    EXPECT_EQ(m.texts(), (std::vector<std::string>{"AniInit.all_hitRectの値が正しくありません。"}));
}

TEST(SpriteAnimation, PathAutoStartFollowsTheStartWhenRiddenValue) {
    AniInit walker = test::MakeAni(1, 1, 8, 8);
    AniInit ridden = test::MakeAni(1, 1, 8, 8);
    ridden.pathStartWhenRidden = 1;
    Sprite s;
    s.Create(0, 0, 1, 0);
    s.SetAni(&walker);
    // pathAutoStart is the inverse of pathStartWhenRidden, and each SetAni sets it anew: 0 gives
    // 1, then 1 gives 0.
    EXPECT_EQ(s.pathAutoStart, 1u);
    s.SetAni(&ridden);
    EXPECT_EQ(s.pathAutoStart, 0u);
}

/*
 * Moves sprites along the points of an AniInit path. On each Move an active path turns the
 * distance to the next point into vx and vy and updates pathIndex, pathBackward and pathSteps;
 * SP_MOVE is needed for that velocity to change the position. GetPathDelta answers what a step
 * would be without taking it, and follows rules of its own at the ends. SetAni supplies the points
 * and pathActive switches the path on, so the tests do both before the first Move.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/sprite/sprite.h"
#include "support.h"

namespace {

// P0 (0,0), P1 (2,1), P2 (5,3), P3 (9,6): steps (2,1), (3,2), (4,3).
AniInit FourPoints(uint8_t play) {
    AniInit a = test::MakeAni(1, 1, 8, 8, play);
    // The three steps all differ, so a velocity alone tells which step was taken, and a negative
    // one that it was taken backward.
    a.pathPoints = {{0, 0}, {2, 1}, {5, 3}, {9, 6}};
    a.pathCount = 4;
    return a;
}

// The state after one Move: the velocity it set, the point it reached and the direction it was
// going.
struct Step {
    int32_t vx, vy, index;
    uint32_t backward;
    friend bool operator==(const Step&, const Step&) = default;
};

// Lets a failed comparison print the steps in readable form. It sits in the namespace of Step so
// that GoogleTest finds it by argument-dependent lookup.
std::ostream& operator<<(std::ostream& os, const Step& s) {
    return os << "(" << s.vx << "," << s.vy << " @" << s.index << (s.backward ? " back" : "")
              << ")";
}

std::vector<Step> Steps(Sprite& s, int moves) {
    std::vector<Step> out;
    for (int i = 0; i < moves; ++i) {
        s.Move();
        out.push_back({int32_t(s.vx), int32_t(s.vy), s.pathIndex, s.pathBackward});
    }
    return out;
}

// The sprite points to the AniInit passed in, so the caller has to keep that alive. SP_MOVE is
// left out: the position stays put and only the velocities are of interest.
Sprite PathSprite(AniInit& a) {
    Sprite s;
    s.Create(0, 0, 1, SP_PATH);
    s.SetAni(&a);
    s.pathActive = 1;
    return s;
}

}  // namespace

TEST(SpritePath, StepsThroughThePoints) {
    struct Case {
        const char* what;
        uint8_t play;
        // Repeating jumps from the last point to the first in one step, (0 - 9, 0 - 6) = (-9, -6).
        // A repeated round trip turns at point 0 without a pause and goes straight on with (2, 1),
        // while a single one then reports zero velocity.
        std::vector<Step> steps;
    } cases[] = {
        {"once", 0, {{2, 1, 1, 0}, {3, 2, 2, 0}, {4, 3, 3, 0}, {0, 0, 3, 0}, {0, 0, 3, 0}}},
        {"repeat",
         ANI_PATH_REPEAT,
         {{2, 1, 1, 0}, {3, 2, 2, 0}, {4, 3, 3, 0}, {-9, -6, 0, 0}, {2, 1, 1, 0}}},
        {"round trip once",
         ANI_PATH_ROUNDTRIP,
         {{2, 1, 1, 0},
          {3, 2, 2, 0},
          {4, 3, 3, 0},
          {-4, -3, 2, 1},
          {-3, -2, 1, 1},
          {-2, -1, 0, 1},
          {0, 0, 0, 1}}},
        {"round trip repeated",
         ANI_PATH_ROUNDTRIP | ANI_PATH_REPEAT,
         {{2, 1, 1, 0},
          {3, 2, 2, 0},
          {4, 3, 3, 0},
          {-4, -3, 2, 1},
          {-3, -2, 1, 1},
          {-2, -1, 0, 1},
          {2, 1, 1, 0}}},
    };
    for (const Case& c : cases) {
        AniInit a = FourPoints(c.play);
        Sprite s = PathSprite(a);
        EXPECT_EQ(Steps(s, int(c.steps.size())), c.steps) << c.what;
        // Moves after the end are counted too: the first row takes three real steps but counts
        // five.
        EXPECT_EQ(s.pathSteps, c.steps.size()) << c.what;
    }
}

TEST(SpritePath, EndWithDieAtEndKeepsTheLastStep) {
    AniInit a = FourPoints(0);
    Sprite s = PathSprite(a);
    s.pathDieAtEnd = 1;
    Steps(s, 3);
    EXPECT_EQ(s.dead, 0);
    // The three steps are used up, so this fourth Move finds the end. It marks the sprite dead and
    // leaves the velocity at (4, 3) instead of clearing it.
    s.Move();
    EXPECT_EQ(s.dead, 1);
    EXPECT_EQ(s.vx, 4.0);
    EXPECT_EQ(s.vy, 3.0);
}

TEST(SpritePath, InactivePathStopsTheSprite) {
    AniInit a = FourPoints(0);
    Sprite s = PathSprite(a);
    s.pathActive = 0;
    // A velocity left over from before must be cleared by Move, not kept.
    s.vx = 5.0;
    s.vy = -1.0;
    s.Move();
    EXPECT_EQ(s.vx, 0.0);
    EXPECT_EQ(s.vy, 0.0);
    EXPECT_EQ(s.pathSteps, 0u);
}

// A path needs two points for a step; fewer (a one-point track, or the
// loop flags of a ".fai" without any track) has ended at once and never
// reads outside the points.
TEST(SpritePath, ShortPathsHaveEndedAtOnce) {
    for (int points : {0, 1}) {
        for (uint8_t play : {uint8_t(0), uint8_t(ANI_PATH_ROUNDTRIP), uint8_t(ANI_PATH_REPEAT),
                             uint8_t(ANI_PATH_ROUNDTRIP | ANI_PATH_REPEAT)}) {
            AniInit a = test::MakeAni(1, 1, 8, 8, play);
            a.pathPoints.assign(size_t(points), IntPoint{3, 4});
            a.pathCount = points;
            Sprite s = PathSprite(a);
            s.vx = 1.0;
            // Going backward from index 0 would ask for the point before the first one.
            s.pathBackward = 1;
            s.Move();
            EXPECT_EQ(s.vx, 0.0) << points << " points, flags " << int(play);
            EXPECT_EQ(s.pathIndex, 0);
            // Not zero, so that the checks prove GetPathDelta writes both outputs even without a
            // step.
            int32_t dx = 7, dy = 7;
            s.GetPathDelta(&dx, &dy, 1);
            EXPECT_EQ(dx, 0);
            EXPECT_EQ(dy, 0);
            s.pathDieAtEnd = 1;
            s.Move();
            EXPECT_EQ(s.dead, 1);
        }
    }
    // A count larger than the points held reads only the points held.
    AniInit a = test::MakeAni(1, 1, 8, 8, ANI_PATH_REPEAT);
    a.pathPoints = {{0, 0}, {1, 1}};
    // Two points are held, so the path wraps after point 1, by (-1, -1).
    a.pathCount = 1000;
    Sprite s = PathSprite(a);
    EXPECT_EQ(Steps(s, 3), (std::vector<Step>{{1, 1, 1, 0}, {-1, -1, 0, 0}, {1, 1, 1, 0}}));
}

TEST(SpritePath, OnPathStepRunsWhileThePathIsActive) {
    struct Counting : Sprite {
        int calls = 0;
        void OnPathStep() override { ++calls; }
    } s;
    s.Create(0, 0, 1, 0);  // no SP_PATH: the path does not move it, but counts
    // There is no SetAni here: the hook and the step counter depend on pathActive alone.
    s.pathActive = 1;
    s.Move();
    s.Move();
    EXPECT_EQ(s.calls, 2);
    EXPECT_EQ(s.pathSteps, 2u);
}

// The look-ahead of riders, with its own rules at both ends (which the
// riders of moving platforms depend on).
TEST(SpritePath, GetPathDelta) {
    // With ahead at 1 the position is first advanced by one point and the step after it is
    // reported: from point 0 that is point 1 to 2, (3, 2). At the end of a round trip it turns
    // first, so the answer is point 2 to 1, (-3, -2). Move differs at the ends: from point 0 it
    // steps by (2, 1) where this reports nothing, and with repeat it jumps by (-9, -6) where this
    // reports zero.
    struct Case {
        const char* what;
        uint8_t play;
        int32_t index;
        uint32_t backward;
        int32_t ahead;
        int32_t dx, dy;
    } cases[] = {
        {"forward from point 0 reports nothing", 0, 0, 0, 0, 0, 0},
        {"forward in the middle", 0, 1, 0, 0, 3, 2},
        {"forward at the end", 0, 3, 0, 0, 0, 0},
        {"forward at the end, repeat", ANI_PATH_REPEAT, 3, 0, 0, 0, 0},
        {"forward at the end, round trip", ANI_PATH_ROUNDTRIP, 3, 0, 0, -4, -3},
        {"backward in the middle", 0, 2, 1, 0, -3, -2},
        {"backward at point 0", 0, 0, 1, 0, 0, 0},
        {"backward at point 0, repeat", ANI_PATH_REPEAT, 0, 1, 0, 2, 1},
        {"ahead from point 0", 0, 0, 0, 1, 3, 2},
        {"ahead onto the last point", 0, 2, 0, 1, 0, 0},
        {"ahead at the end, round trip", ANI_PATH_ROUNDTRIP, 3, 0, 1, -3, -2},
        {"ahead at the end, repeat stays", ANI_PATH_REPEAT, 3, 0, 1, 0, 0},
        {"ahead backward onto point 0", 0, 1, 1, 1, 0, 0},
        {"ahead backward onto point 0, repeat", ANI_PATH_REPEAT, 1, 1, 1, 2, 1},
        {"ahead backward at point 0, round trip", ANI_PATH_ROUNDTRIP, 0, 1, 1, 3, 2},
    };
    for (const Case& c : cases) {
        AniInit a = FourPoints(c.play);
        Sprite s = PathSprite(a);
        s.pathIndex = c.index;
        s.pathBackward = c.backward;
        int32_t dx = 99, dy = 99;
        s.GetPathDelta(&dx, &dy, c.ahead);
        EXPECT_EQ(dx, c.dx) << c.what;
        EXPECT_EQ(dy, c.dy) << c.what;
        EXPECT_EQ(s.pathIndex, c.index) << c.what << ": the sprite does not move";
    }
    AniInit a = FourPoints(0);
    Sprite s = PathSprite(a);
    s.flags = 0;
    // With SP_PATH this index would give (3, 2), so the zeros below come from the missing flag.
    s.pathIndex = 1;
    int32_t dx = 99, dy = 99;
    s.GetPathDelta(&dx, &dy, 0);
    EXPECT_EQ(dx, 0) << "no SP_PATH";
    EXPECT_EQ(dy, 0);
}

TEST(SpritePath, MovingSpriteFollowsThePath) {
    AniInit a = FourPoints(0);
    Sprite s;
    s.Create(0, 0, 1, SP_PATH | SP_MOVE);
    s.SetAni(&a);
    s.killOffscreen = 0;
    s.pathActive = 1;
    // The steps add up to 2 + 3 + 4 = 9 and 1 + 2 + 3 = 6, and the fourth move, past the end, adds
    // nothing.
    for (int i = 0; i < 4; ++i) s.Move();
    EXPECT_EQ(s.x, 9);
    EXPECT_EQ(s.y, 6);
}

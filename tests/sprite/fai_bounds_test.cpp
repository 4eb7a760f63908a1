// The ".fai" and ".mvf" readers keep frames, anchors, hit rectangles and path
// points where a picture and a stage can be, so that stepping through a sheet
// and moving along a path never leave 32-bit arithmetic.
#include <gtest/gtest.h>

#include <climits>

#include "engine/sprite/ani_init.h"
#include "support.h"

using test::Bytes;
using test::Fai;
using test::Messages;

namespace {

// Both the far edge of the sheet and the rectangles are limited, not only their sizes. Four frames
// of 8192 from left 0 end exactly at 32768 and pass; from left 1 they end at 32769 and fail. With
// one frame per row, the second row of the case at top 32760 ends at 32776.
TEST(FaiBounds, FramesAnchorAndRectanglesStayWhereAPictureCanBe) {
    struct Case {
        const char* what;
        IntRect rect;
        int32_t perRow, frames, anchor;
        IntRect hit;
        bool accepted;
    } cases[] = {
        {"an ordinary sheet", {0, 0, 32, 32}, 4, 8, 16, {-4, 0, 36, 32}, true},
        {"a row exactly 32768 wide", {0, 0, 8192, 8}, 4, 4, 0, {0, 0, 8, 8}, true},
        {"a row one pixel wider", {1, 0, 8193, 8}, 4, 4, 0, {0, 0, 8, 8}, false},
        {"rows past 32768 down", {0, 32760, 8, 32768}, 1, 2, 0, {0, 0, 8, 8}, false},
        {"a frame near the 32-bit limit", {0, 0, INT32_MAX - 4, 8}, 1, 1, 0, {0, 0, 8, 8}, false},
        {"a negative frame", {-8, 0, 0, 8}, 1, 1, 0, {0, 0, 8, 8}, false},
        {"right before left", {8, 0, 0, 8}, 1, 1, 0, {0, 0, 8, 8}, false},
        {"an anchor beyond any picture", {0, 0, 8, 8}, 1, 1, 40000, {0, 0, 8, 8}, false},
        {"a rectangle at the side", {0, 0, 8, 8}, 1, 1, 0, {-32768, -32768, 32768, 32768}, true},
        {"a rectangle near the limit", {0, 0, 8, 8}, 1, 1, 0, {0, 0, INT32_MAX - 8, 8}, false},
        {"a rectangle far left", {0, 0, 8, 8}, 1, 1, 0, {INT32_MIN, 0, 8, 8}, false},
    };
    for (const Case& c : cases) {
        Fai f;
        f.rect = c.rect;
        f.framesPerRow = c.perRow;
        f.frames = c.frames;
        f.anchorX = c.anchor;
        f.hits = 1;
        // Each frame has one attribute and one hit rectangle here, so both lists must be as long
        // as the frame count, or a file could be refused for another reason than its bounds.
        f.attrs.assign(size_t(c.frames), 0);
        f.rects.assign(size_t(c.frames), c.hit);
        Messages m;
        AniInit a;
        EXPECT_EQ(a.LoadFromBytes("big.fai", f.Encode()), c.accepted ? 1 : 0) << c.what;
        if (c.accepted) {
            EXPECT_TRUE(m.texts().empty()) << c.what;
            EXPECT_EQ(a.rect, c.rect) << c.what;
        } else {
            // A refusal gives exactly one message, which names the file.
            EXPECT_EQ(m.texts(), (std::vector<std::string>{"big.faiの読み込みに失敗"})) << c.what;
            EXPECT_EQ(a.frameCount, 0) << c.what;  // left as it was
        }
    }
}

// The limit is 2 to the power 29 on either side of zero, so two accepted points lie at most 2 to
// the power 30 apart on an axis, which 32 bits hold.
TEST(FaiBounds, PathPointsStayWhereTheirStepsFitInThirtyTwoBits) {
    struct Case {
        IntPoint far;
        bool accepted;
    } cases[] = {
        {{536870912, -536870912}, true},
        {{536870913, 0}, false},
        {{0, INT32_MIN}, false},
        {{INT32_MAX, INT32_MAX}, false},
    };
    for (const Case& c : cases) {
        Messages m;
        AniInit a;
        EXPECT_EQ(a.LoadPathFromBytes("far.mvf", test::Mvf({{0, 0}, c.far}), nullptr, nullptr),
                  c.accepted ? 1 : 0)
            << c.far.x << "," << c.far.y;
        // The first point is valid in each case, yet a bad second one leaves the path empty: a
        // file is taken whole or not at all.
        EXPECT_EQ(a.pathCount, c.accepted ? 2 : 0);
    }
}

}  // namespace

/*
 * Checks what Move, Draw and ClipRect do to a single sprite, and then how commands, Create, Copy
 * and Release behave. The tests write the public fields directly, make one call or a short run of
 * calls, and compare the fields afterwards. Drawing is observed through an override of Blit that
 * records positions, so Draw's own loops run without a surface to blit to. Two tests change the
 * global sprite or screen settings and put them back to 0 at their end, because later tests in the
 * same program share them.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/sprite/sprite.h"
#include "engine/sprite/sprite_settings.h"
#include "engine/video/screen.h"
#include "support.h"

namespace {

// Gives a sprite that integrates its velocity. Its surface size is 0 by 0, so tests that depend on
// a frame size set it themselves or call SetAni.
Sprite Mover(uint32_t flags) {
    Sprite s;
    s.Create(0, 0, 1, SP_MOVE | flags);
    return s;
}

// Records where Draw blits instead of blitting.
struct BlitRecorder : Sprite {
    std::vector<std::pair<int32_t, int32_t>> blits;
    // Returns 1 so that Draw takes each blit as done. The positions are kept in call order, which
    // makes the order of the tiles part of what is compared.
    int Blit(int32_t bx, int32_t by) override {
        blits.push_back({bx, by});
        return 1;
    }
};

}  // namespace

TEST(SpriteMotion, KillsSpritesThatLeaveTheWideArea) {
    // A sprite lives while its position minus refX or refY is within -160 to 480 across and -120
    // to 360 down, both ends included. With refX 100, 580 gives 480 and lives while 581 gives 481
    // and dies; with refY -200, 200 gives 400 and dies. The last row is far outside but has
    // killOffscreen at 0.
    struct Case {
        double posX, posY;
        int32_t refX, refY;
        uint8_t kill;
        uint8_t dead;
    } cases[] = {
        {481, 0, 0, 0, 1, 1},   {480, 0, 0, 0, 1, 0},    {-161, 0, 0, 0, 1, 1},
        {-160, 0, 0, 0, 1, 0},  {0, 361, 0, 0, 1, 1},    {0, 360, 0, 0, 1, 0},
        {0, -121, 0, 0, 1, 1},  {0, -120, 0, 0, 1, 0},   {581, 0, 100, 0, 1, 1},
        {580, 0, 100, 0, 1, 0}, {0, 200, 0, -200, 1, 1}, {481, 500, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        Sprite s = Mover(0);
        s.posX = c.posX;
        s.posY = c.posY;
        s.refX = c.refX;
        s.refY = c.refY;
        s.killOffscreen = c.kill;
        s.Move();
        EXPECT_EQ(s.dead, c.dead) << c.posX << "," << c.posY << " ref " << c.refX << "," << c.refY;
    }
}

TEST(SpriteMotion, IntegratesVelocityAndTruncatesTowardZero) {
    Sprite s = Mover(0);
    s.posX = 1.5;
    s.posY = 0.5;
    s.vx = -2.25;
    s.vy = -1.0;
    s.Move();
    EXPECT_DOUBLE_EQ(s.posX, -0.75);
    // 1.5 - 2.25 is -0.75, which becomes 0 and not -1, since the conversion cuts off the fraction.
    EXPECT_EQ(s.x, 0);
    EXPECT_EQ(s.y, 0);  // -0.5 truncates to 0
    Sprite still;
    still.Create(0, 0, 1, 0);
    // The velocity is set, but without SP_MOVE it is not added.
    still.vx = 3.0;
    still.Move();
    EXPECT_EQ(still.posX, 0.0) << "without SP_MOVE nothing moves";
}

TEST(SpriteMotion, HitRectangleZeroKeepsWithinTheLimits) {
    AniInit a = test::MakeAni(1, 1, 10, 24);
    a.hitsPerFrame = 1;
    // The rectangle covers 4 to 20 of a frame 24 high, so the limits act on it and not on the
    // frame. A floor at 100 leaves posY at 100 - 20 = 80, and a ceiling at 0 leaves it at 0 - 4 =
    // -4.
    a.all_hitRect[0] = {0, 4, 10, 20};
    struct Case {
        double posY, vy;
        int32_t minY, maxY;
        // vy becomes 0 only when a limit is crossed. From 70 with velocity 10 the bottom lands
        // exactly on 100, and the velocity stays 10.
        double posYAfter, vyAfter;
    } cases[] = {
        {75, 10, INT32_MIN, 100, 80, 0},   // bottom 20 + 75 + 10 > 100: on the floor
        {70, 10, INT32_MIN, 100, 80, 10},  // exactly reaches it
        {-2, -5, 0, INT32_MAX, -4, 0},     // top 4 - 2 - 5 < 0: at the ceiling
        {10, -5, 0, INT32_MAX, 5, -5},     // free
        {300, 6, INT32_MIN, INT32_MAX, 306, 6},
    };
    for (const Case& c : cases) {
        Sprite s = Mover(SP_HITRECT);
        s.SetAni(&a);
        // Create turns this on. It is off here so that only the limits act on the sprite.
        s.killOffscreen = 0;
        s.posY = c.posY;
        s.vy = c.vy;
        s.minY = c.minY;
        s.maxY = c.maxY;
        s.Move();
        EXPECT_DOUBLE_EQ(s.posY, c.posYAfter) << c.posY << " + " << c.vy;
        EXPECT_DOUBLE_EQ(s.vy, c.vyAfter) << c.posY << " + " << c.vy;
        EXPECT_EQ(s.y, int32_t(c.posYAfter));
    }
}

TEST(SpriteMotion, RepeatedLayersWrapIntoOnePeriod) {
    // The period is the frame size plus the gap, here 100 + 20 = 120, and a wrapped position lies
    // between -120 and 0. For example -119 - 7 = -126 becomes -6, and -3 + 5 = 2 becomes -118. A
    // jump of many periods is taken in one Move: 1000000 - 8334 * 120 = -80. Down the screen the
    // period is 50, so 10 becomes -40.
    struct Case {
        const char* what;
        uint32_t flags;
        int32_t width, height, gap;
        double posX, posY, vx, vy;
        double posXAfter, posYAfter;
    } cases[] = {
        {"x, left past the period", SP_REPEAT_X, 100, 50, 20, -119, 0, -7, 0, -6, 0},
        {"x, right past 0", SP_REPEAT_X, 100, 50, 20, -3, 0, 5, 0, -118, 0},
        {"x, exactly -p stays", SP_REPEAT_X, 100, 50, 20, -110, 0, -10, 0, -120, 0},
        {"x, far away", SP_REPEAT_X, 100, 50, 20, 1000000.0, 0, 0, 0, -80, 0},
        {"x adds y velocity too", SP_REPEAT_X, 100, 50, 20, -10, 4, 0, 3, -10, 7},
        {"y alone adds no velocity", SP_REPEAT_Y, 100, 50, 0, 3, 10, 5, 5, 3, -40},
        {"both", SP_REPEAT_X | SP_REPEAT_Y, 100, 50, 0, -1, -49, -1, -2, -2, -1},
        {"period 0 does not wrap", SP_REPEAT_X | SP_REPEAT_Y, 0, 0, 0, 5, 6, 1, 1, 6, 7},
    };
    for (const Case& c : cases) {
        // SP_MOVE is set in each row, so the row with SP_REPEAT_Y alone shows that this flag keeps
        // the velocity from being added.
        Sprite s = Mover(c.flags);
        s.frameWidth = c.width;
        s.frameHeight = c.height;
        s.repeatGapX = c.gap;
        s.posX = c.posX;
        s.posY = c.posY;
        s.vx = c.vx;
        s.vy = c.vy;
        s.Move();
        EXPECT_DOUBLE_EQ(s.posX, c.posXAfter) << c.what;
        EXPECT_DOUBLE_EQ(s.posY, c.posYAfter) << c.what;
        EXPECT_EQ(s.x, int32_t(c.posXAfter)) << c.what;
        // killOffscreen still has its default of 1 here, so it is the repeat flags that keep the
        // layer alive.
        EXPECT_EQ(s.dead, 0) << c.what << ": repeated layers are never killed";
    }
}

TEST(SpriteMotion, LayerMovingLeftStaysWithinItsPeriod) {
    Sprite s = Mover(SP_REPEAT_X);
    s.frameWidth = 100;
    s.repeatGapX = 20;
    // 120 is no multiple of 3.5, so the wraps meet the edge at different offsets. 200 moves cover
    // 700 pixels and wrap five times.
    s.vx = -3.5;
    for (int i = 0; i < 200; ++i) {
        s.Move();
        ASSERT_GE(s.posX, -120.0);
        ASSERT_LE(s.posX, 0.0);
    }
}

TEST(SpriteDraw, TilesAndRepeats) {
    using Blits = std::vector<std::pair<int32_t, int32_t>>;
    // Tiles go down each column before the next column starts. A drawing size of 70 by 40 takes
    // three columns of 32 and three rows of 16, and the last ones are not trimmed to the size.
    // Tiling still blits at exactly 320, 240, but the vertical repeat stops before 240: -10 + 5 *
    // 50 = 240 is not drawn. With gap 20 the copies are 120 apart, at -30, 90 and 210.
    struct Case {
        const char* what;
        uint32_t flags;
        int32_t x, y, frameW, frameH, drawW, drawH, gap;
        Blits blits;
    } cases[] = {
        {"once", 0, 10, 20, 32, 16, 32, 16, 0, {{10, 20}}},
        {"tiled",
         0,
         0,
         0,
         32,
         16,
         70,
         40,
         0,
         {{0, 0}, {0, 16}, {0, 32}, {32, 0}, {32, 16}, {32, 32}, {64, 0}, {64, 16}, {64, 32}}},
        {"tiled, stops past the right edge", 0, 300, 0, 32, 16, 100, 16, 0, {{300, 0}}},
        {"tiled, stops past the bottom", 0, 0, 230, 32, 16, 32, 48, 0, {{0, 230}}},
        {"at 320 still blits", 0, 320, 240, 32, 16, 32, 16, 0, {{320, 240}}},
        {"repeat x, width 100, gap 20",
         SP_REPEAT_X,
         -30,
         5,
         100,
         16,
         100,
         16,
         20,
         {{-30, 5}, {90, 5}, {210, 5}}},
        {"repeat y",
         SP_REPEAT_Y,
         0,
         -10,
         32,
         50,
         32,
         50,
         0,
         {{0, -10}, {0, 40}, {0, 90}, {0, 140}, {0, 190}}},
        {"repeat x and y",
         SP_REPEAT_X | SP_REPEAT_Y,
         -100,
         -100,
         200,
         200,
         200,
         200,
         0,
         {{-100, -100}, {-100, 100}, {100, -100}, {100, 100}, {300, -100}, {300, 100}}},
        {"repeat period 0 draws nothing", SP_REPEAT_X, 0, 0, 0, 16, 0, 16, 0, {}},
        {"no frame draws nothing", 0, 0, 0, 0, 0, 10, 10, 0, {}},
    };
    for (const Case& c : cases) {
        BlitRecorder s;
        s.Create(0, 0, 1, c.flags);
        // Draw places its blits by x and y, not by posX and posY, so no Move is needed first.
        s.x = c.x;
        s.y = c.y;
        s.frameWidth = c.frameW;
        s.frameHeight = c.frameH;
        s.drawWidth = c.drawW;
        s.drawHeight = c.drawH;
        s.repeatGapX = c.gap;
        // Draw returns 1 even when there was nothing to blit.
        EXPECT_EQ(s.Draw(), 1) << c.what;
        EXPECT_EQ(s.blits, c.blits) << c.what;
    }
}

TEST(SpriteDraw, ClipRect) {
    // What is cut off on the left or top moves the source rectangle's near edge and brings the
    // position to 0: x -10 turns left 0 into 10. On the right or bottom only the far edge shrinks:
    // 300 + 32 is 12 past 320, so 32 becomes 20, and 230 + 16 is 6 past 240, so 32 becomes 26.
    struct Case {
        int32_t x, y;
        IntRect rect;
        int left;
        int32_t xAfter, yAfter;
        IntRect rectAfter;
    } cases[] = {
        {-10, 0, {0, 0, 32, 16}, 1, 0, 0, {10, 0, 32, 16}},  // the right 22 columns at 0
        {300, 0, {0, 0, 32, 16}, 1, 300, 0, {0, 0, 20, 16}},
        {64, 230, {64, 16, 96, 32}, 1, 64, 230, {64, 16, 96, 26}},
        {-10, -5, {64, 16, 96, 32}, 1, 0, 0, {74, 21, 96, 32}},
        {320, 0, {0, 0, 32, 16}, 0, 0, 0, {}},
        {-32, 0, {0, 0, 32, 16}, 0, 0, 0, {}},
        {0, 240, {0, 0, 32, 16}, 0, 0, 0, {}},
        {0, -16, {0, 0, 32, 16}, 0, 0, 0, {}},
        {INT32_MAX, 0, {0, 0, 32, 16}, 0, 0, 0, {}},
        {INT32_MIN, INT32_MIN, {0, 0, 32, 16}, 0, 0, 0, {}},
    };
    for (const Case& c : cases) {
        int32_t x = c.x, y = c.y;
        IntRect r = c.rect;
        // ClipRect changes x, y and r in place and returns 0 when nothing is left. The row with
        // INT32_MAX also requires that adding the width does not wrap around to a visible
        // position.
        ASSERT_EQ(Sprite::ClipRect(x, y, r), c.left) << c.x << "," << c.y;
        // After a 0 only the return value is compared; the remaining columns of those rows are
        // fillers.
        if (!c.left) continue;
        EXPECT_EQ(x, c.xAfter);
        EXPECT_EQ(y, c.yAfter);
        EXPECT_EQ(r, c.rectAfter) << c.x << "," << c.y;
    }
}

TEST(SpriteDraw, BlinkPhasesLastIntervalPlusOneFrames) {
    for (uint8_t half : {uint8_t(0), uint8_t(1)}) {
        g_spriteSettings.halfFrameDraw = half;
        BlitRecorder s;
        s.Create(0, 0, 1, 0);
        // Frame and drawing size are equal, so a visible sprite makes exactly one blit.
        s.frameWidth = s.frameHeight = s.drawWidth = s.drawHeight = 8;
        s.blinking = 1;
        s.blinkInterval = 2;
        std::string hidden;
        for (int i = 0; i < 16; ++i) {
            s.Move();
            // Recorded after Move, so the first visible phase is one entry short: with interval 2
            // the 16 moves split into 2 + 3 + 3 + 3 + 3 + 2, and with half drawing into 6 + 7 + 3.
            hidden += s.blinkHidden ? 'h' : '.';
            // The recorder keeps adding to its list, so it is emptied before each Draw to judge
            // that one call.
            s.blits.clear();
            s.Draw();
            EXPECT_EQ(s.blits.empty(), s.blinkHidden != 0);
        }
        // Phases of 3 frames, or 2 x 2 + 3 = 7 with drawing every second frame.
        EXPECT_EQ(hidden, half ? "......hhhhhhh..." : "..hhh...hhh...hh");
    }
    // The setting is global and would change the blinking in later tests.
    g_spriteSettings.halfFrameDraw = 0;
}

TEST(SpriteCommand, MoveRunsTheHandlerOfTheCommand) {
    // Each handler adds one character, A standing for ten, so the string shows which handlers ran
    // and how often. OnCommand3 also adds its argument: command -3 gives c0, so it is called with
    // 0.
    struct Handlers : Sprite {
        std::string ran;
        void Action1() override { ran += "1"; }
        void Action2() override { ran += "2"; }
        void Action3() override { ran += "3"; }
        void Action4() override { ran += "4"; }
        void Action5() override { ran += "5"; }
        void Action6() override { ran += "6"; }
        void Action7() override { ran += "7"; }
        void Action8() override { ran += "8"; }
        void Action9() override { ran += "9"; }
        void Action10() override { ran += "A"; }
        void OnCommand3(int32_t v) override { ran += "c" + std::to_string(v); }
    };
    const std::pair<int32_t, std::string> cases[] = {
        {1, "1"}, {2, "2"},   {5, "5"}, {10, "A"}, {0, ""},
        {11, ""}, {-3, "c0"}, {-4, ""}, {-1, ""},  // -1 without a finished animation: nothing
    };
    for (const auto& [command, ran] : cases) {
        Handlers s;
        s.Create(0, 0, 1, 0);
        s.SetCommand(command);
        s.Move();
        EXPECT_EQ(s.ran, ran) << "command " << command;
    }
    Handlers s;
    s.Create(0, 0, 1, 0);
    s.SetCommand(-1);
    // Set by hand, because this sprite has no animation that could finish. Command -1 looks at
    // this field during Move.
    s.aniFinished = 1;
    s.Move();
    EXPECT_EQ(s.ran, "1") << "-1 runs Action1 once the animation has finished";
    Sprite plain;
    plain.Create(0, 0, 1, 0);
    EXPECT_EQ(plain.Query(5), 0);
}

TEST(SpriteLife, CreateSetsTheDefaults) {
    Sprite s;
    ASSERT_EQ(s.Create(16, 8, 7, SP_COLORKEY), 1);
    // An assertion that ends the test, since the next line dereferences the surface.
    ASSERT_TRUE(s.surface);
    EXPECT_EQ(s.surface->width(), 16);
    EXPECT_EQ(s.flags, uint32_t(SP_COLORKEY));
    EXPECT_EQ(s.z_order, 7);
    EXPECT_EQ(s.maxY, INT32_MAX);
    EXPECT_EQ(s.minY, INT32_MIN);
    EXPECT_EQ(s.killOffscreen, 1);
    EXPECT_EQ(s.hitSideMask, 15u);
    EXPECT_EQ(s.scrollFactorX, 1.0);
    EXPECT_EQ(s.spareA, 1);
    EXPECT_EQ(s.spareB, 1);
    EXPECT_EQ(s.tranLevel, 3);
    EXPECT_EQ(s.ownsSurface, 1);
    // Without an animation the source rectangle, frame and drawing size all cover the whole
    // surface.
    EXPECT_EQ(s.srcRect, (IntRect{0, 0, 16, 8}));
    EXPECT_EQ(s.frameWidth, 16);
    EXPECT_EQ(s.drawHeight, 8);
    Sprite fields;
    ASSERT_EQ(fields.Load("", 3, 0), 1);
    EXPECT_FALSE(fields.surface);
}

TEST(SpriteLife, CreatePlacesTheSurfaceAsTheSettingsSay) {
    // Video memory is used only when both the flag and the setting are clear; either one alone
    // moves the surface to system memory.
    struct Case {
        uint32_t flags;
        uint8_t noVideoMemory;
        platform::SurfaceMemory memory;
    } cases[] = {
        {0, 0, platform::SurfaceMemory::kVideo},
        {SP_SYSMEM, 0, platform::SurfaceMemory::kSystem},
        {0, 1, platform::SurfaceMemory::kSystem},
        {SP_SYSMEM, 1, platform::SurfaceMemory::kSystem},
    };
    for (const Case& c : cases) {
        // Must be written before Create, which chooses the memory from it.
        g_screenSettings.noVideoMemory = c.noVideoMemory;
        Sprite s;
        ASSERT_EQ(s.Create(8, 8, 1, c.flags), 1);
        EXPECT_EQ(s.surface->memory(), c.memory)
            << "flags " << c.flags << ", no video memory " << int(c.noVideoMemory);
    }
    // Restores the shared setting for the tests that follow.
    g_screenSettings.noVideoMemory = 0;
}

TEST(SpriteLife, CopySharesTheSurfaceAndOwnsNothing) {
    AniInit a = test::MakeAni(2, 2, 8, 8);
    a.hitsPerFrame = 1;
    Sprite s;
    s.Create(16, 8, 4, SP_HITRECT | SP_ANIMATE);
    s.SetAni(&a);
    // Makes s the owner of the animation, so its Release empties the tables in a. The AniInit
    // itself is a local and remains.
    s.ownsAni = 1;
    s.posX = 3.5;
    s.vx = 2.0;
    s.frameTick = 5;
    s.spareCount = 9;
    s.spareKind = 6;
    s.spareD1 = 1.25;
    s.colorKey = 17;
    s.hitSideMask = 5;
    s.tranLevel = 6;
    // Set by hand to show that the copy does not claim to be in a list.
    s.inList = 1;
    s.blinking = 1;
    s.AllocAfterImage(2, 3);
    s.StartAfterImage();
    Sprite c;
    ASSERT_EQ(c.Copy(s), 1);
    EXPECT_EQ(c.surface, s.surface);
    EXPECT_EQ(c.ani, &a);
    EXPECT_EQ(c.hitRects, s.hitRects);
    EXPECT_EQ(c.hitCount, 1u);
    EXPECT_EQ(c.posX, 3.5);
    EXPECT_EQ(c.vx, 2.0);
    EXPECT_EQ(c.spareKind, 6);
    EXPECT_EQ(c.spareD1, 1.25);
    EXPECT_EQ(c.colorKey, 17u);
    EXPECT_EQ(c.hitSideMask, 5u);
    EXPECT_EQ(c.tranLevel, 6);
    EXPECT_EQ(c.z_order, 4);
    EXPECT_EQ(c.afterRing, s.afterRing);
    // The rings have equal contents but separate storage, so each sprite can go on writing its
    // own.
    EXPECT_NE(c.afterRing.data(), s.afterRing.data());
    EXPECT_EQ(c.spareCount, 0u) << "not copied";
    EXPECT_EQ(c.blinking, 0) << "not copied";
    // The copy points at the same animation and surface but owns neither. With ownership copied as
    // well, releasing the copy would empty tables that s still uses.
    EXPECT_EQ(c.ownsAni, 0);
    EXPECT_EQ(c.ownsSurface, 0);
    // Movement carries over, but the time already spent in the current frame does not.
    EXPECT_EQ(c.frameTick, 0u);
    EXPECT_EQ(c.inList, 0);
    // Releasing the copy leaves the original's surface and tables alone.
    c.Release();
    EXPECT_FALSE(c.surface);
    EXPECT_TRUE(s.surface);
    EXPECT_EQ(a.frameCount, 2);
    s.Release();
    EXPECT_TRUE(a.durations.empty()) << "the owner frees its animation";
    EXPECT_TRUE(s.afterRing.empty());
}

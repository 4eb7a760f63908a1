/*
 * Exercises coloured blocks and the switches that turn them on. The objects are clones of one
 * template and meet through g_switchState, which holds a state from 0 (off) to 4 (just pressed)
 * for each of three colours. Action3 on a switch sets its colour's state and starts a timer, Move
 * counts that timer and lowers the state, and blocks of the colour choose their animation from it
 * in their own Move. Blocks also look at their neighbours on g_stageMap to decide which sides can
 * be hit.
 */
#include <deque>

#include "support.h"
#include "world/blocks/tiling.h"
#include "world/devices/color_switch.h"

using blocks_test::MakeAni;
using blocks_test::WorldTest;

namespace {

class SwitchTest : public WorldTest {
public:
    void SetUp() override {
        WorldTest::SetUp();
        tmpl.Create(0, 0, 150, SP_COLORKEY | SP_MOVE | SP_HITRECT);
        tmpl.spareKind = TILING_SWITCH_BLOCK;
        auto a = std::make_shared<ColorSwitch::Animations>();
        // The seven animations have equal contents. The tests tell them apart by address.
        for (AniInit* x : {&a->blockOff, &a->blockOn, &a->switchOn, &a->switchOff, &a->blockOn1,
                           &a->blockOn2, &a->blockOn3})
            *x = MakeAni(1, ANI_LOOP, HIT_SWITCH);
        tmpl.animations = a;
        for (auto& s : tmpl.blockImages) s = platform::Surface::Create(32, 32);
        for (auto& s : tmpl.switchImages) s = platform::Surface::Create(32, 32);
        ASSERT_EQ(tmpl.switchSound.Duplicate(g_switchOnSound), 1);
    }

    // A clone of colour `colour` (0-2 blocks, 3-5 switches), stored in (c, r).
    ColorSwitch& Add(uint8_t colour, int32_t duration = 180, int32_t c = -1, int32_t r = 0) {
        // Growing a deque at its end leaves existing elements where they are. Tests hold several
        // of these references and the stage map keeps pointers to them, which a vector would
        // invalidate.
        ColorSwitch& s = objects.emplace_back();
        EXPECT_EQ(s.InitFrom(tmpl, colour, duration), 1);
        // The default column of -1 keeps the clone off the map, for tests that need no neighbours.
        if (c >= 0) {
            EXPECT_EQ(g_stageMap.PutCell(c, r, &s), 1);
        }
        return s;
    }

    ColorSwitch tmpl;
    std::deque<ColorSwitch> objects;
};

}  // namespace

TEST_F(SwitchTest, ClonesShowTheImageAndOffAnimationOfTheirColour) {
    for (uint8_t colour = 0; colour < 6; ++colour) {
        // 240 differs from Add's default of 180, so the duration must really come from the
        // argument.
        ColorSwitch& s = Add(colour, 240);
        EXPECT_EQ(s.colour, colour);
        EXPECT_EQ(s.pressTimer, 0);
        EXPECT_EQ(s.pressDuration, 240);
        EXPECT_EQ(s.spareKind, TILING_SWITCH_BLOCK);
        if (colour < 3) {
            EXPECT_EQ(s.surface, tmpl.blockImages[colour]);
            EXPECT_EQ(s.ani, &tmpl.animations->blockOff);
        } else {
            // Colours 3-5 are the switches of colours 0-2, so 3 is taken off for the image as for
            // the state.
            EXPECT_EQ(s.surface, tmpl.switchImages[colour - 3]);
            EXPECT_EQ(s.ani, &tmpl.animations->switchOff);
        }
    }
}

TEST_F(SwitchTest, AnimationsFollowTheStateOfTheirColour) {
    ColorSwitch& green = Add(1);
    ColorSwitch& greenSwitch = Add(4);
    ColorSwitch& red = Add(0);
    const auto& a = *tmpl.animations;
    // Indexed by state: 1 to 3 are the closing stages and 4 is fully on, so blockOn comes last.
    const AniInit* blocks[] = {&a.blockOff, &a.blockOn1, &a.blockOn2, &a.blockOn3, &a.blockOn};
    for (uint8_t state = 0; state <= 4; ++state) {
        // Only colour 1 changes. It drives block 1 and switch 4, while the red block must stay
        // off.
        g_switchState = {0, state, 0};
        for (ColorSwitch* s : {&green, &greenSwitch, &red}) s->Move();
        EXPECT_EQ(green.ani, blocks[state]) << int(state);
        EXPECT_EQ(greenSwitch.ani, state ? &a.switchOn : &a.switchOff) << int(state);
        EXPECT_EQ(red.ani, &a.blockOff);
    }
}

TEST_F(SwitchTest, APressRunsTheTimelineOfItsDuration) {
    struct Step {
        int32_t frames;  // after the press
        uint8_t state;
    };
    struct Case {
        int32_t duration;
        std::vector<Step> steps;
    };
    // After the press itself gives 4, the state follows the frames left: 3 from 180, 2 from 120, 1
    // from 60 and 0 at none. With 600 frames, 419 moves leave 181 and the state is still 4; one
    // more leaves 180 and it drops to 3. With 60 the first move goes straight to 1.
    const Case cases[] = {
        {180, {{0, 4}, {1, 3}, {59, 3}, {60, 2}, {119, 2}, {120, 1}, {179, 1}, {180, 0}}},
        {600, {{0, 4}, {418, 4}, {419, 4}, {420, 3}, {480, 2}, {540, 1}, {599, 1}, {600, 0}}},
        {60, {{0, 4}, {1, 1}, {59, 1}, {60, 0}}},
    };
    for (const Case& k : cases) {
        g_switchState = {0, 0, 0};
        ColorSwitch& s = Add(5, k.duration);  // blue switch
        s.Action3();
        EXPECT_EQ(TakePlayedSounds(), played_test::Once({played_test::kSwitchOn}));
        EXPECT_EQ(s.command, 2);
        EXPECT_EQ(s.pressTimer, 1);
        int32_t done = 0;
        for (const Step& step : k.steps) {
            // `done` carries over between steps, so step.frames counts from the press and not from
            // the step before.
            for (; done < step.frames; ++done) s.Move();
            EXPECT_EQ(g_switchState[2], step.state) << k.duration << " at " << step.frames;
            EXPECT_EQ(g_switchState[0] | g_switchState[1], 0);
        }
        EXPECT_EQ(s.command, 1);
        // Off, it stays off.
        for (int i = 0; i < 10; ++i) s.Move();
        EXPECT_EQ(g_switchState[2], 0);
        // The timer starts at 1 and gains one per move until the state reaches 0. The ten extra
        // moves do not advance it.
        EXPECT_EQ(s.pressTimer, k.duration + 1);
    }
}

TEST_F(SwitchTest, PressingAgainRestartsTheTimer) {
    ColorSwitch& s = Add(3);
    s.Action3();
    // 150 of 180 frames leave 30, which is the last stage.
    for (int i = 0; i < 150; ++i) s.Move();
    EXPECT_EQ(g_switchState[0], 1);
    // Discards the first press's sound, so the next check sees just the second.
    TakePlayedSounds();
    s.Action3();
    EXPECT_EQ(TakePlayedSounds(), played_test::Once({played_test::kSwitchOn}));
    EXPECT_EQ(g_switchState[0], 4);
    EXPECT_EQ(s.pressTimer, 1);
    // Had the old timer run on, the colour would have gone off after 30 of these moves.
    for (int i = 0; i < 179; ++i) s.Move();
    EXPECT_EQ(g_switchState[0], 1);
    s.Move();
    EXPECT_EQ(g_switchState[0], 0);
}

TEST_F(SwitchTest, BlocksIgnoreThePress) {
    // Colour 0 is a block, so neither action may start a timer or touch the shared state.
    ColorSwitch& block = Add(0);
    block.Action3();
    block.Action2();
    EXPECT_EQ(g_switchState[0], 0);
    EXPECT_TRUE(TakePlayedSounds().empty());
    EXPECT_EQ(block.command, 0);
    EXPECT_EQ(block.pressTimer, 0);
}

TEST_F(SwitchTest, ABlockBetweenTwoOnBlocksIsMetOnlyFromAboveAndBelow) {
    // Blocks are 32 pixels wide and cells 8, so columns 8, 12 and 16 put them edge to edge, with
    // the green block directly below the middle one.
    ColorSwitch& left = Add(0, 180, 8, 8);
    ColorSwitch& middle = Add(0, 180, 12, 8);
    ColorSwitch& right = Add(0, 180, 16, 8);
    ColorSwitch& below = Add(1, 180, 12, 12);  // green, off
    for (ColorSwitch* s : {&left, &middle, &right, &below}) s->Move();
    EXPECT_EQ(middle.hitSideMask, 15u);  // off blocks close nothing

    g_switchState = {4, 0, 0};
    for (ColorSwitch* s : {&left, &middle, &right, &below}) s->Move();
    // The second pass lets each block look at neighbours that have all taken the new state,
    // whatever the order of moves.
    for (ColorSwitch* s : {&left, &middle, &right, &below}) s->Move();
    // The bits are 1 top, 2 bottom, 4 right and 8 left. The middle block loses 4 and 8 (15 - 12 =
    // 3), the left one loses 4 and the right one loses 8. The green block below is off and closes
    // nothing.
    EXPECT_EQ(middle.hitSideMask, 3u);
    EXPECT_EQ(left.hitSideMask, 11u);
    EXPECT_EQ(right.hitSideMask, 7u);
    EXPECT_EQ(below.hitSideMask, 14u);  // the red block above it is on

    // Any other object of that kind that is not off counts too.
    g_switchState = {2, 0, 0};
    for (ColorSwitch* s : {&left, &middle, &right}) s->Move();
    middle.Move();
    EXPECT_EQ(middle.hitSideMask, 3u);
}

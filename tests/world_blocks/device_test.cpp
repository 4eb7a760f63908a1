/*
 * Tests the stage devices one by one: torii gates, star wheels, direction panels, one-way gates
 * and reflectors. Each is driven through SetCommand or Action3 and then stepped with Move, and the
 * tests follow its command value, animation and position from frame to frame. Torii and wheels
 * come in two halves joined by `partner`, and a command given to one half is passed on to the
 * other. Images and animations are mostly built in memory and compared by address, since clones
 * share those of their template.
 */
#include <cmath>
#include <deque>

#include "support.h"
#include "world/devices/direction_panel.h"
#include "world/devices/reflector.h"
#include "world/devices/rotating_wheel.h"
#include "world/devices/side_only_gate.h"
#include "world/devices/torii_gate.h"

using blocks_test::MakeAni;
using blocks_test::WorldTest;

namespace {

using DeviceTest = WorldTest;

// Each call returns a new surface, so two images never compare equal by pointer.
SurfacePtr Image() {
    return platform::Surface::Create(8, 8);
}

}  // namespace

// --- torii ---

TEST_F(DeviceTest, PassingAToriiSinksBothHalvesForAHundredFrames) {
    ToriiGate half1, half2;
    half1.Create(0, 0, 110, SP_COLORKEY | SP_MOVE | SP_HITRECT);
    half2.Create(0, 0, 158, SP_COLORKEY | SP_MOVE);
    // The link goes one way, so half2 can learn of the pass from half1 alone.
    half1.partner = &half2;
    ASSERT_EQ(half1.breakSound.Load(played_test::kToriiBreak), 1);
    ASSERT_EQ(half2.breakSound.Duplicate(half1.breakSound), 1);
    for (ToriiGate* h : {&half1, &half2}) h->posY = 40.0;
    ASSERT_EQ(g_stageMap.PutCell(10, 5, &half1), 1);
    ASSERT_EQ(g_stageMap.PutCell(10, 9, &half2), 1);

    // The pass reaches half2 through the link, takes both halves off their cells and makes them
    // active so that they can sink.
    half1.SetCommand(-2);
    // One break sound, from the half that has the partner.
    EXPECT_EQ(TakePlayedSounds(), played_test::Once({played_test::kToriiBreak}));
    EXPECT_EQ(half2.command, -2);
    EXPECT_EQ(g_stageMap.GetCell(10, 5), nullptr);
    EXPECT_EQ(g_stageMap.GetCell(10, 9), nullptr);
    EXPECT_EQ(Active(&half1), 1);
    EXPECT_EQ(Active(&half2), 1);
    EXPECT_EQ(half1.posY, 41.0);  // the half with the partner moves a pixel more
    EXPECT_EQ(half2.posY, 40.0);

    // A second pass does nothing.
    half1.sinkFrames = 7;
    half1.SetCommand(-2);
    half2.SetCommand(-2);
    EXPECT_TRUE(TakePlayedSounds().empty());
    EXPECT_EQ(half1.posY, 41.0);
    EXPECT_EQ(half1.sinkFrames, 7);
    EXPECT_EQ(g_stageMap.activeCount, 2);
    // Back to 0, so that the hundred frames below are counted in full.
    half1.sinkFrames = 0;

    // One pixel a frame: half2 goes from 40 to 140 and both halves are still alive after 100
    // moves.
    for (int i = 0; i < 100; ++i) {
        half1.Move();
        half2.Move();
    }
    EXPECT_EQ(half1.dead | half2.dead, 0);
    EXPECT_EQ(half2.posY, 140.0);
    EXPECT_EQ(half2.y, 140);
    // The 101st move ends both. half1 started at 41, so it stops at 41 + 101 = 142.
    half1.Move();
    half2.Move();
    EXPECT_EQ(half1.dead & half2.dead, 1);
    EXPECT_EQ(half1.posY, 142.0);
    EXPECT_EQ(half2.sinkFrames, 101);
}

TEST_F(DeviceTest, ToriiHalvesLinkedBothWaysPassOnce) {
    ToriiGate a, b;
    a.Create(0, 0, 110, SP_MOVE);
    b.Create(0, 0, 158, SP_MOVE);
    a.partner = &b;
    b.partner = &a;
    // Each half would hand the command back to the other without end unless a half that has
    // already passed ignores it. The count of 2 shows that each was activated once.
    a.SetCommand(-2);
    EXPECT_EQ(b.command, -2);
    EXPECT_EQ(g_stageMap.activeCount, 2);
}

// The factory gives the first half the retry point of its record; the
// restart after a miss reads it from the half the player touched.
TEST_F(DeviceTest, AToriiHalfKeepsItsRetryPoint) {
    ToriiGate t;
    // Turns member addresses into byte pointers, so that the order of the fields in memory can be
    // compared.
    const auto at = [](const void* p) { return reinterpret_cast<const char*>(p); };
    EXPECT_LT(at(&t.sinkFrames), at(&t.retryX));
    EXPECT_LT(at(&t.retryX), at(&t.retryY));
    t.Create(0, 0, 110, SP_MOVE);
    EXPECT_EQ(t.retryX, 0);
    EXPECT_EQ(t.retryY, 0);
    ToriiGate half1, half2;
    ASSERT_EQ(half1.InitFrom(t), 1);
    ASSERT_EQ(half2.InitFrom(t), 1);
    EXPECT_EQ(half1.retryX, 0);
    half1.retryX = 1234;
    half1.retryY = 96;
    half1.partner = &half2;
    // The pass changes position, command and cells, but must leave the retry point for the restart
    // to read.
    half1.SetCommand(-2);
    EXPECT_EQ(half1.retryX, 1234);
    EXPECT_EQ(half1.retryY, 96);
}

// --- star wheel ---

TEST_F(DeviceTest, StarsStandOnTheEllipseWithTheGamesConstants) {
    RotatingWheel w;
    ASSERT_EQ(w.LoadTemplate(180, SP_COLORKEY | SP_MOVE, 1, 24, 48), 1);
    EXPECT_EQ(w.angle, 0.0);
    EXPECT_EQ(w.gridFlag, 1);
    // s = 3.1415926535 / 6 is a little short of 30 degrees: sin(s) x 48 falls
    // just under 24 and truncates to 23 (at 90 degrees the shortfall is too
    // small to matter).
    const IntPoint expected[6] = {{12, -41}, {20, -23}, {24, 0}, {20, 23}, {12, 41}, {0, 48}};
    // Star i stands at (i - 2) x 30 degrees from the wheel's angle, x by cosine and y by sine.
    // Star 0 is at -60 degrees: 24 x 0.5 = 12 and 48 x -0.866 = -41.57, cut to -41.
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(w.stars[i].x, expected[i].x) << i;
        EXPECT_EQ(w.stars[i].y, expected[i].y) << i;
    }
    // Orientation 0 starts half a turn round, so star 2 moves from x = 24 to x = -24. Two halves
    // of six stars, 30 degrees apart, complete the circle.
    RotatingWheel back;
    ASSERT_EQ(back.LoadTemplate(115, SP_COLORKEY | SP_MOVE | SP_HITRECT, 0, 24, 48), 1);
    EXPECT_EQ(back.angle, 3.1415926535);
    EXPECT_EQ(back.stars[2].x, -24);
    EXPECT_EQ(back.stars[2].y, 0);
}

TEST_F(DeviceTest, BothHalvesTurnADegreeAFrameWithinTheirThirtyDegrees) {
    RotatingWheel a, b;
    ASSERT_EQ(a.LoadTemplate(115, SP_MOVE, 0, 24, 48), 1);
    ASSERT_EQ(b.LoadTemplate(180, SP_MOVE, 1, 24, 48), 1);
    a.partner = &b;
    const double s = 3.1415926535 / 6;
    for (int frame = 0; frame < 200; ++frame) {
        const double before = a.angle;
        a.Move();
        b.Move();
        // The angle drops back by s when it has turned 30 degrees. Adding s and taking the
        // remainder gives one degree either way: a plain step gives s + 1 degree, a wrapped one
        // gives 1 degree. The tolerance covers rounding.
        EXPECT_NEAR(std::fmod(a.angle - before + s, s), 3.1415926535 / 180, 1e-12);
        EXPECT_GE(a.angle, 3.1415926535);
        EXPECT_LT(a.angle - 3.1415926535, s);
        EXPECT_GE(b.angle, 0.0);
        EXPECT_LT(b.angle, s);
    }
    // B takes A's angle, less half a turn, before A turns on.
    const double before = a.angle;
    // B is not moved here, so its new angle can have come only from A's Move.
    a.Move();
    EXPECT_EQ(b.angle, before - 3.1415926535);
}

// The shrinking step takes the radius from the count before adding one to
// it, so the first caught frame still shows the full radius and the radius
// reaches 0 on the 16th frame (15 frames after the first shrinking one), not
// the 15th as the devices' list of cases puts it: the algorithm, which spells
// out the formula and the count of 16, holds.  Growing takes 16 frames again,
// the first of them still at 0.
TEST_F(DeviceTest, ACaughtWheelShrinksToNothingAndGrowsBack) {
    RotatingWheel a, b;
    ASSERT_EQ(a.LoadTemplate(115, SP_MOVE, 0, 24, 48), 1);
    ASSERT_EQ(b.LoadTemplate(180, SP_MOVE, 1, 24, 48), 1);
    a.partner = &b;
    // The catch is given to A alone and reaches B through the link.
    a.SetCommand(1);
    EXPECT_EQ(b.command, 1);
    for (int k = 1; k <= 16; ++k) {
        a.Move();
        b.Move();
        // Integer division cuts the fraction: the second frame gives 24 x 14 / 15 = 22 and 48 x 14
        // / 15 = 44.
        EXPECT_EQ(a.radiusX, 24 * (16 - k) / 15) << k;
        EXPECT_EQ(a.radiusY, 48 * (16 - k) / 15) << k;
        EXPECT_EQ(b.radiusY, a.radiusY);
    }
    EXPECT_EQ(a.radiusX, 0);
    // Command 2 is the growing stage. The frame count starts again from 0 for it.
    EXPECT_EQ(a.command, 2);
    EXPECT_EQ(a.resizeFrames, 0);
    for (int k = 1; k <= 16; ++k) {
        a.Move();
        // The first growing frame gives 0, the second 24 / 15 = 1, and the 16th the full 24, after
        // which the command returns to 0.
        EXPECT_EQ(a.radiusX, 24 * (k - 1) / 15) << k;
        EXPECT_EQ(a.radiusY, 48 * (k - 1) / 15) << k;
    }
    EXPECT_EQ(a.radiusX, 24);
    EXPECT_EQ(a.radiusY, 48);
    EXPECT_EQ(a.command, 0);
}

TEST_F(DeviceTest, WheelHalvesLinkedBothWaysPassTheCatchOnce) {
    RotatingWheel a, b;
    ASSERT_EQ(a.LoadTemplate(115, SP_MOVE, 0, 24, 48), 1);
    ASSERT_EQ(b.LoadTemplate(180, SP_MOVE, 1, 24, 48), 1);
    a.partner = &b;
    b.partner = &a;
    // A leftover count that the catch has to clear. As with the torii, the two-way link must not
    // send the command round in circles.
    b.resizeFrames = 9;
    a.SetCommand(1);
    EXPECT_EQ(a.command, 1);
    EXPECT_EQ(b.command, 1);
    EXPECT_EQ(b.resizeFrames, 0);
}

TEST_F(DeviceTest, AWheelCloneTakesItsTemplatesShape) {
    RotatingWheel t;
    ASSERT_EQ(t.LoadTemplate(180, SP_MOVE, 1, 24, 48), 1);
    // The clone works out its starting angle from the orientation, so a template that has already
    // turned does not pass on its 0.3.
    t.angle = 0.3;
    RotatingWheel c;
    ASSERT_EQ(c.InitFrom(t), 1);
    EXPECT_EQ(c.orientation, 1);
    EXPECT_EQ(c.angle, 0.0);
    EXPECT_EQ(c.fullRadiusY, 48);
    EXPECT_EQ(c.partner, nullptr);
    EXPECT_EQ(c.stars[5].y, 48);
}

// --- direction panel ---

namespace {

void GivePanelParts(DirectionPanel& p) {
    p.Create(0, 0, 180, SP_COLORKEY | SP_ANIMATE | SP_MOVE | SP_HITRECT);
    for (auto& s : p.directionImages) s = Image();
    p.turnImage = Image();
    p.animations = std::make_shared<DirectionPanel::Animations>();
    // The turn has three frames and reports its end, which is what brings the panel back to rest.
    // The looping rest animation never leaves its state by itself.
    p.animations->turn = MakeAni(3, ANI_REPORTEND, HIT_REDIRECT);
    p.animations->rest = MakeAni(1, ANI_LOOP, HIT_REDIRECT);
}

}  // namespace

TEST_F(DeviceTest, APanelTurnsOnceAndComesBackToRest) {
    DirectionPanel tmpl;
    GivePanelParts(tmpl);
    DirectionPanel p;
    ASSERT_EQ(p.InitFrom(tmpl), 1);
    p.direction = DIRECTION_UP;
    // Command -1 settles the panel at rest (1) and picks the image from its direction. UP is index
    // 2.
    p.SetCommand(-1);
    EXPECT_EQ(p.command, 1);
    EXPECT_EQ(p.surface, tmpl.directionImages[2]);
    EXPECT_EQ(p.ani, tmpl.restAnimation());

    p.SetCommand(2);
    EXPECT_EQ(p.surface, tmpl.turnImage);
    EXPECT_EQ(p.ani, tmpl.turnAnimation());
    // Two moves stay within the three-frame turn; the third completes it.
    p.Move();
    p.Move();
    EXPECT_EQ(p.command, 2);
    p.Move();  // the turn reports its end
    EXPECT_EQ(p.command, 1);
    EXPECT_EQ(p.surface, tmpl.directionImages[2]);
    EXPECT_EQ(p.ani, tmpl.restAnimation());

    // Drawn at rest, it shows its direction whatever the surface was.
    p.surface = tmpl.turnImage;
    EXPECT_EQ(p.Draw(), 1);
    EXPECT_EQ(p.surface, tmpl.directionImages[2]);
}

TEST_F(DeviceTest, APanelWithoutADirectionKeepsItsImage) {
    DirectionPanel p;
    GivePanelParts(p);
    p.surface = p.directionImages[0];
    EXPECT_EQ(p.direction, DIRECTION_NONE);
    // With no direction there is no image to pick, so both the reset and Draw leave the surface
    // alone.
    p.SetCommand(-1);
    EXPECT_EQ(p.command, 1);
    EXPECT_EQ(p.surface, p.directionImages[0]);
    EXPECT_EQ(p.Draw(), 1);
    EXPECT_EQ(p.surface, p.directionImages[0]);
}

// --- one-way gate ---

namespace {

void GiveGateParts(SideOnlyGate& g) {
    g.Create(0, 0, 150, SP_COLORKEY | SP_ANIMATE | SP_MOVE | SP_HITRECT);
    for (auto& s : g.directionImages) s = Image();
    g.animations = std::make_shared<SideOnlyGate::Animations>();
    // Closed animations carry the press attribute and open ones carry none. The two-frame opening
    // reports its end, which closes the gate again.
    for (auto& a : g.animations->closed) a = MakeAni(1, ANI_LOOP, HIT_PRESS);
    for (auto& a : g.animations->open) a = MakeAni(2, ANI_REPORTEND, 0);
    // A failed ASSERT leaves this helper but not the test that called it.
    ASSERT_EQ(g.openSound.Duplicate(g_sideOnlyOpenSound), 1);
}

}  // namespace

TEST_F(DeviceTest, AGateOpensWhenPressedAndClosesAfterItsOpening) {
    SideOnlyGate tmpl;
    GiveGateParts(tmpl);
    SideOnlyGate g;
    // LEFT is index 1 for the image and for both sets of animations.
    ASSERT_EQ(g.InitFrom(tmpl, DIRECTION_LEFT), 1);
    EXPECT_EQ(g.surface, tmpl.directionImages[1]);
    EXPECT_EQ(g.ani, &tmpl.animations->closed[1]);
    g.Action3();
    EXPECT_EQ(TakePlayedSounds(), played_test::Once({played_test::kSideOnlyOpen}));
    EXPECT_EQ(g.command, 2);
    EXPECT_EQ(g.ani, &tmpl.animations->open[1]);
    g.Move();
    EXPECT_EQ(g.command, 2);
    // The second move ends the two-frame opening and brings back the closed animation.
    g.Move();
    EXPECT_EQ(g.command, 1);
    EXPECT_EQ(g.ani, &tmpl.animations->closed[1]);
    g.SetCommand(-1);
    EXPECT_EQ(g.ani, &tmpl.animations->closed[1]);
}

TEST_F(DeviceTest, AGateOfNoDirectionShowsNothingNew) {
    SideOnlyGate tmpl;
    GiveGateParts(tmpl);
    SideOnlyGate g;
    // Direction 4 selects no animation, yet cloning succeeds. A press still changes the command to
    // 2, with the animation left null.
    ASSERT_EQ(g.InitFrom(tmpl, 4), 1);
    EXPECT_EQ(g.ani, nullptr);
    g.Action3();
    EXPECT_EQ(g.ani, nullptr);
    EXPECT_EQ(g.command, 2);
}

// --- reflector ---

TEST_F(DeviceTest, AReflectorRestsOnItsFirstFrameUntilMet) {
    Reflector r;
    r.Create(0, 0, 180, SP_COLORKEY | SP_ANIMATE | SP_MOVE | SP_HITRECT);
    r.animation =
        std::make_shared<AniInit>(MakeAni(3, ANI_PINGPONG | ANI_REPORTEND, HIT_REFLECTOR));
    r.SetAni(r.animation.get());
    // Command -1 holds frame 0 however often it moves; command 1 lets the animation run.
    r.SetCommand(-1);
    for (int i = 0; i < 5; ++i) {
        r.Move();
        EXPECT_EQ(r.frameIndex, 0);
    }
    r.SetCommand(1);
    std::vector<int32_t> frames;
    for (int i = 0; i < 6; ++i) {
        r.Move();
        frames.push_back(r.frameIndex);
    }
    // Forward and back over three frames, with each end shown twice. The first move already leaves
    // frame 0, so the list begins with 1.
    EXPECT_EQ(frames, (std::vector<int32_t>{1, 2, 2, 1, 0, 0}));
    EXPECT_EQ(r.aniFinished, 1);

    Reflector clone;
    ASSERT_EQ(clone.InitFrom(r), 1);
    EXPECT_EQ(clone.ani, r.animation.get());
    // The clone shares ownership of the animation, so its `ani` pointer stays valid even if the
    // template goes first.
    EXPECT_EQ(clone.animation, r.animation);
}

TEST_F(DeviceTest, DeviceTemplatesFailOnAMissingFile) {
    DirectionPanel panel;
    EXPECT_EQ(panel.LoadTemplate(180, 23), 0);
    Reflector reflector;
    EXPECT_EQ(reflector.LoadTemplate(180, 23), 0);
    SideOnlyGate gate;
    EXPECT_EQ(gate.LoadTemplate(150, 23), 0);
    ToriiGate torii;
    EXPECT_EQ(torii.LoadTemplate("image\\system\\s_torii1.img", 110, 21), 0);
    // Checked once after all four failures, so it shows that some message was given, not one for
    // each device.
    EXPECT_FALSE(messages.messages().empty());
}

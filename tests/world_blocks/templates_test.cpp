// The templates load from the default data set as the game scene loads them.
#include "tests/world_effects/support.h"
#include "world/blocks/terrain_block.h"
#include "world/devices/color_switch.h"
#include "world/devices/direction_panel.h"
#include "world/devices/reflector.h"
#include "world/devices/side_only_gate.h"
#include "world/devices/torii_gate.h"
#include "world/effects/shared_sounds.h"
#include "world/objects/hit_attr.h"

namespace {

class Templates : public effects_test::OnScreen {
protected:
    void SetUp() override {
        OnScreen::SetUp();
        LoadSharedSounds();
    }
    void TearDown() override {
        ReleaseSharedSounds();
        OnScreen::TearDown();
    }

    // The attribute of rectangle 0 of the current frame.
    static uint32_t Attr0(const Sprite& s) {
        const uint32_t* a = s.FrameHitAttrs();
        return a ? a[0] : 0xffffffffu;
    }

    platform::RecordingMessages messages;
};

}  // namespace

TEST_F(Templates, BlocksLoadTheirSheetsAndTiles) {
    constexpr uint32_t kFlags = SP_COLORKEY | SP_MOVE | SP_HITRECT;
    IceBlock ice;
    ASSERT_EQ(ice.LoadTemplate(150, kFlags), 1);
    EXPECT_EQ(ice.spareKind, 3);
    EXPECT_EQ(ice.surface->width(), 256);
    EXPECT_EQ(ice.surface->height(), 64);
    EXPECT_EQ(ice.srcRect, (IntRect{224, 32, 256, 64}));  // the tile of mask 0
    EXPECT_EQ(Attr0(ice), uint32_t(HIT_ICE));
    EXPECT_EQ((*ice.tiles)[6].rect, (IntRect{0, 0, 32, 32}));
    ice.Release();

    // Without the shared break sound the breaking blocks do not load.
    SoilBlock soil;
    HardSoilBlock hard;
    if (g_blockBreakSound.loaded()) {
        ASSERT_EQ(soil.LoadTemplate(150, kFlags), 1);
        EXPECT_EQ(soil.spareKind, 1);
        EXPECT_EQ(Attr0(soil), uint32_t(HIT_BREAKABLE));
        EXPECT_EQ(soil.breakEffect.z_order, 165);
        EXPECT_EQ(soil.breakEffect.flags, SP_COLORKEY | SP_ANIMATE | SP_MOVE);
        EXPECT_EQ(soil.breakEffect.command, -2);
        ASSERT_EQ(hard.LoadTemplate(150, kFlags), 1);
        EXPECT_EQ(hard.spareKind, 4);
        EXPECT_EQ(Attr0(hard), uint32_t(HIT_BREAKABLE_STOP));
        EXPECT_EQ(hard.Restore(""), 1);
    } else {
        EXPECT_EQ(soil.LoadTemplate(150, kFlags), 0);
    }
    soil.Release();
    hard.Release();
}

TEST_F(Templates, DevicesLoadTheirPicturesAndAnimations) {
    DirectionPanel panel;
    ASSERT_EQ(panel.LoadTemplate(180, 23), 1);
    EXPECT_EQ(panel.direction, 4);
    EXPECT_EQ(panel.surface, panel.directionImages[0]);
    EXPECT_EQ(Attr0(panel), uint32_t(HIT_REDIRECT));
    EXPECT_EQ(panel.turnAnimation()->frameCount, 4);
    EXPECT_EQ(panel.Restore(""), 1);

    Reflector reflector;
    ASSERT_EQ(reflector.LoadTemplate(180, 23), 1);
    EXPECT_EQ(reflector.aniDirection, 255);
    EXPECT_EQ(Attr0(reflector), uint32_t(HIT_REFLECTOR));

    ToriiGate torii;
    ColorSwitch colour;
    SideOnlyGate gate;
    if (g_switchOnSound.loaded()) {
        ASSERT_EQ(colour.LoadTemplate(150, 21), 1);
        EXPECT_EQ(colour.spareKind, 5);
        EXPECT_EQ(colour.pressDuration, 180);
        EXPECT_EQ(colour.ani, &colour.animations->blockOff);
        ColorSwitch sw;
        ASSERT_EQ(sw.InitFrom(colour, 4, 300), 1);
        EXPECT_EQ(sw.surface, colour.switchImages[1]);
        EXPECT_EQ(Attr0(sw), uint32_t(HIT_SWITCH));
        ASSERT_EQ(gate.LoadTemplate(150, 23), 1);
        SideOnlyGate up;
        ASSERT_EQ(up.InitFrom(gate, DIRECTION_UP), 1);
        EXPECT_EQ(up.surface, gate.directionImages[2]);
        EXPECT_EQ(up.hitCount, 2u);
        EXPECT_EQ(up.FrameHitAttrs()[1], uint32_t(HIT_PRESS));
        ASSERT_EQ(torii.LoadTemplate("", 158, 5), 1);
        sw.Release();
        up.Release();
    }
    EXPECT_TRUE(messages.messages().empty() || !g_switchOnSound.loaded());
    for (Sprite* s : std::initializer_list<Sprite*>{&panel, &reflector, &torii, &colour, &gate})
        s->Release();
}

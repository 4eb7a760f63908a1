// The templates load from the default data set as the game scene loads them.
#include "engine/sound/sound_device.h"
#include "platform/audio/audio_output.h"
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

// SetUp brings up the screen, null audio, the sound device and then the shared sounds; TearDown
// goes back through them in reverse. A failed ASSERT in SetUp keeps the test body from running, so
// no template loads without the sounds in place.
class Templates : public effects_test::OnScreen {
protected:
    void SetUp() override {
        OnScreen::SetUp();
        platform::UseNullAudio(true);
        ASSERT_EQ(InitDirectSound(1, 22050, 16), 1);
        // The shared sounds are part of the data set: without them these
        // tests would check nothing.
        ASSERT_EQ(LoadSharedSounds(), 1);
    }
    void TearDown() override {
        ReleaseSharedSounds();
        ReleaseDirectSound();
        // The settings are global and the memory test leaves noVideoMemory at 1, so they go back
        // to their defaults before another test can see them.
        g_screenSettings = {};
        OnScreen::TearDown();
    }

    // The attribute of rectangle 0 of the current frame.
    static uint32_t Attr0(const Sprite& s) {
        const uint32_t* a = s.FrameHitAttrs();
        // With no attribute table the result is all ones, so a comparison fails instead of the
        // helper reading through null.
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
    // 256 x 64 is eight columns by two rows of 32 x 32 tiles: sixteen tiles, one for each four-bit
    // neighbour mask. Mask 0 lies in column 7 of row 1, hence 224, 32 below.
    EXPECT_EQ(ice.surface->width(), 256);
    EXPECT_EQ(ice.surface->height(), 64);
    EXPECT_EQ(ice.srcRect, (IntRect{224, 32, 256, 64}));  // the tile of mask 0
    EXPECT_EQ(Attr0(ice), uint32_t(HIT_ICE));
    EXPECT_EQ((*ice.tiles)[6].rect, (IntRect{0, 0, 32, 32}));
    ice.Release();

    SoilBlock soil;
    ASSERT_EQ(soil.LoadTemplate(150, kFlags), 1);
    EXPECT_EQ(soil.spareKind, 1);
    EXPECT_EQ(Attr0(soil), uint32_t(HIT_BREAKABLE));
    EXPECT_EQ(soil.breakEffect.z_order, 165);
    EXPECT_EQ(soil.breakEffect.flags, SP_COLORKEY | SP_ANIMATE | SP_MOVE);
    EXPECT_EQ(soil.breakEffect.command, -2);
    // The path is compared as stored, separator included: a backslash here, a forward slash for
    // the hard soil.
    EXPECT_EQ(soil.breakSound.name, "sound\\block_break01.wav");
    HardSoilBlock hard;
    ASSERT_EQ(hard.LoadTemplate(150, kFlags), 1);
    EXPECT_EQ(hard.spareKind, 4);
    EXPECT_EQ(Attr0(hard), uint32_t(HIT_BREAKABLE_STOP));
    EXPECT_EQ(hard.breakSound.name, "sound/hard_soil_break01.wav");
    EXPECT_EQ(hard.Restore(""), 1);
    EXPECT_TRUE(messages.messages().empty());
    soil.Release();
    hard.Release();
}

TEST_F(Templates, DevicesLoadTheirPicturesAndAnimations) {
    DirectionPanel panel;
    ASSERT_EQ(panel.LoadTemplate(180, 23), 1);
    EXPECT_EQ(panel.direction, 4);
    // The direction value is not the index of its picture: direction 4 shows entry 0.
    EXPECT_EQ(panel.surface, panel.directionImages[0]);
    EXPECT_EQ(Attr0(panel), uint32_t(HIT_REDIRECT));
    EXPECT_EQ(panel.turnAnimation()->frameCount, 4);
    EXPECT_EQ(panel.Restore(""), 1);

    Reflector reflector;
    ASSERT_EQ(reflector.LoadTemplate(180, 23), 1);
    EXPECT_EQ(reflector.aniDirection, 255);
    EXPECT_EQ(Attr0(reflector), uint32_t(HIT_REFLECTOR));

    ColorSwitch colour;
    ASSERT_EQ(colour.LoadTemplate(150, 21), 1);
    EXPECT_EQ(colour.spareKind, 5);
    EXPECT_EQ(colour.pressDuration, 180);
    EXPECT_EQ(colour.ani, &colour.animations->blockOff);
    EXPECT_EQ(colour.switchSound.name, "sound/switch_on.wav");
    ColorSwitch sw;
    // The switch is made from the loaded template and takes its picture from the template's
    // switchImages. Comparing the pointers shows that the surface is shared, not loaded again.
    ASSERT_EQ(sw.InitFrom(colour, 4, 300), 1);
    EXPECT_EQ(sw.surface, colour.switchImages[1]);
    EXPECT_EQ(Attr0(sw), uint32_t(HIT_SWITCH));
    SideOnlyGate gate;
    ASSERT_EQ(gate.LoadTemplate(150, 23), 1);
    EXPECT_EQ(gate.openSound.name, "sound/sideonly_open.wav");
    SideOnlyGate up;
    ASSERT_EQ(up.InitFrom(gate, DIRECTION_UP), 1);
    EXPECT_EQ(up.surface, gate.directionImages[2]);
    // The upward gate has two rectangles in its frame, and the second carries the press attribute;
    // Attr0 would only see the first.
    EXPECT_EQ(up.hitCount, 2u);
    EXPECT_EQ(up.FrameHitAttrs()[1], uint32_t(HIT_PRESS));
    ToriiGate torii;
    ASSERT_EQ(torii.LoadTemplate("", 158, 5), 1);
    EXPECT_EQ(torii.breakSound.name, "sound\\s_torii\\break01.wav");
    // The two clones are released before the templates whose pictures they share.
    sw.Release();
    up.Release();
    EXPECT_TRUE(messages.messages().empty());
    for (Sprite* s : std::initializer_list<Sprite*>{&panel, &reflector, &torii, &colour, &gate})
        s->Release();
}

// With the "no video memory" setting every picture the devices load for
// themselves lies in system memory, like the sprites' own surfaces.
TEST_F(Templates, DevicePicturesFollowTheNoVideoMemorySetting) {
    for (uint8_t noVideo : {0, 1}) {
        // The setting has to be in place before LoadTemplate, because the pictures get their
        // memory while they load. Changing it later would not move them.
        g_screenSettings.noVideoMemory = noVideo;
        const platform::SurfaceMemory want =
            noVideo ? platform::SurfaceMemory::kSystem : platform::SurfaceMemory::kVideo;
        DirectionPanel panel;
        ASSERT_EQ(panel.LoadTemplate(180, 23), 1);
        ColorSwitch colour;
        ASSERT_EQ(colour.LoadTemplate(150, 21), 1);
        SideOnlyGate gate;
        ASSERT_EQ(gate.LoadTemplate(150, 23), 1);
        // These are plain pointers, valid only while the devices hold their pictures, so the
        // devices are released after the checks.
        std::vector<const platform::Surface*> pictures{panel.turnImage.get()};
        for (const SurfacePtr& p : panel.directionImages) pictures.push_back(p.get());
        for (const SurfacePtr& p : colour.blockImages) pictures.push_back(p.get());
        for (const SurfacePtr& p : colour.switchImages) pictures.push_back(p.get());
        for (const SurfacePtr& p : gate.directionImages) pictures.push_back(p.get());
        for (const platform::Surface* p : pictures) {
            ASSERT_NE(p, nullptr);
            // The cast prints the setting as a number; a uint8_t would be streamed as a character.
            EXPECT_EQ(p->memory(), want) << int(noVideo);
        }
        for (Sprite* s : std::initializer_list<Sprite*>{&panel, &colour, &gate}) s->Release();
    }
}

/*
 * Switches and coloured blocks are one class, told apart by colour, and they meet only through
 * g_switchState, which has one entry per colour. A pressed switch sets its entry to 4 and counts
 * it down through 3, 2 and 1 to 0 in Action2. The blocks read the entry in each Move and choose
 * their animation and open sides from it.
 */
#include "world/devices/color_switch.h"

#include "engine/video/image.h"
#include "world/blocks/tiling.h"
#include "world/effects/shared_sounds.h"
#include "world/play_globals.h"
#include "world/stage/stage_map.h"

namespace {

constexpr std::string_view kBlockImages[3] = {
    "image/switch/block_red.img", "image/switch/block_green.img", "image/switch/block_blue.img"};
constexpr std::string_view kSwitchImages[3] = {
    "image/switch/switch_red.img", "image/switch/switch_green.img", "image/switch/switch_blue.img"};

}  // namespace

int ColorSwitch::LoadTemplate(int32_t z, uint32_t spriteFlags) {
    if (!Load("", z, spriteFlags)) return 0;
    spareKind = TILING_SWITCH_BLOCK;
    for (size_t i = 0; i < 3; ++i) {
        blockImages[i] = LoadSurface(kBlockImages[i], nullptr, nullptr, 0);
        if (!blockImages[i]) return 0;
    }
    for (size_t i = 0; i < 3; ++i) {
        switchImages[i] = LoadSurface(kSwitchImages[i], nullptr, nullptr, 0);
        if (!switchImages[i]) return 0;
    }
    // The set is built aside and stored only once every file has loaded, so a failure never leaves
    // a half-read set in the template.
    auto a = std::make_shared<Animations>();
    const std::pair<AniInit*, std::string_view> files[] = {
        {&a->blockOff, "image/switch/fai/block_off.fai"},
        {&a->blockOn, "image/switch/fai/block_on.fai"},
        {&a->switchOff, "image/switch/fai/switch_off.fai"},
        {&a->switchOn, "image/switch/fai/switch_on.fai"},
        {&a->blockOn1, "image/switch/fai/block_on1.fai"},
        {&a->blockOn2, "image/switch/fai/block_on2.fai"},
        {&a->blockOn3, "image/switch/fai/block_on3.fai"},
    };
    for (const auto& [animation, name] : files)
        if (!animation->Load(name)) return 0;
    animations = std::move(a);
    colour = 0;
    SetSurfaceAni(blockImages[0], &animations->blockOff);
    pressTimer = 0;
    pressDuration = kDefaultDuration;
    return switchSound.Duplicate(g_switchOnSound);
}

int ColorSwitch::InitFrom(const ColorSwitch& tmpl, uint8_t colourIndex, int32_t duration) {
    Copy(tmpl);
    blockImages = tmpl.blockImages;
    switchImages = tmpl.switchImages;
    animations = tmpl.animations;
    switchSound.Release();
    if (tmpl.switchSound.loaded()) switchSound.Duplicate(tmpl.switchSound);
    // An index above 5 becomes a red block, which keeps StateIndex within the three entries of the
    // image and state arrays.
    colour = colourIndex <= 5 ? colourIndex : 0;
    pressTimer = 0;
    pressDuration = duration;
    // Comes last because it needs the colour, the images and the animations set above.
    ShowColour();
    return 1;
}

void ColorSwitch::ShowColour() {
    if (!animations) return;
    // Colour 4 is a switch with state index 1, so it takes the green switch image.
    const size_t k = size_t(StateIndex());
    if (IsSwitch())
        SetSurfaceAni(switchImages[k], &animations->switchOff);
    else
        SetSurfaceAni(blockImages[k], &animations->blockOff);
}

void ColorSwitch::Release() {
    Sprite::Release();
    // The animation belongs to the shared set, which may be freed below.
    ani = nullptr;
    blockImages = {};
    switchImages = {};
    animations.reset();
    switchSound.Release();
}

int ColorSwitch::Restore(std::string_view) {
    if (!ownsSurface) return 1;
    for (size_t i = 0; i < 3; ++i) {
        if (!RestoreSurface(blockImages[i].get(), kBlockImages[i])) return 0;
        if (!RestoreSurface(switchImages[i].get(), kSwitchImages[i])) return 0;
    }
    return 1;
}

AniInit* ColorSwitch::AnimationForState() const {
    if (!animations) return nullptr;
    const uint8_t state = g_switchState[size_t(StateIndex())];
    // Any state but 0 shows the switch as on, so it stays lit while its blocks go through the
    // blink steps.
    if (IsSwitch()) return state != 0 ? &animations->switchOn : &animations->switchOff;
    switch (state) {
        case 0:
            return &animations->blockOff;
        case 1:
            return &animations->blockOn1;
        case 2:
            return &animations->blockOn2;
        case 3:
            return &animations->blockOn3;
        default:
            return &animations->blockOn;
    }
}

uint32_t ColorSwitch::OpenSides() const {
    const AniInit* off = animations ? &animations->blockOff : nullptr;
    const uint32_t on = tiling::NeighbourMask(g_stageMap, gridX, gridY, [off](const Sprite& s) {
        // Comparing pointers works because clones share one animation set. Colour is not compared,
        // so a lit block of another colour closes the side too. Lit neighbours above and to the
        // left give 1 + 8 = 9 and leave 6 open.
        return s.spareKind == TILING_SWITCH_BLOCK && s.ani != off;
    });
    return 15u - on;
}

void ColorSwitch::Move() {
    // Without animations the sprite keeps the one it has.
    if (AniInit* wanted = AnimationForState()) SetAni(wanted);
    hitSideMask = OpenSides();
    Sprite::Move();
}

void ColorSwitch::Action3() {
    if (!IsSwitch()) return;
    g_switchState[size_t(StateIndex())] = kStateOn;
    switchSound.Play(0);
    // Pressing a running switch again starts its full time over.
    pressTimer = 1;
    SetCommand(2);
}

void ColorSwitch::Action2() {
    if (!IsSwitch()) return;
    uint8_t& state = g_switchState[size_t(StateIndex())];
    pressTimer += 1;
    if (pressTimer > pressDuration) {
        state = 0;
        SetCommand(1);
    }
    const int32_t left = pressDuration - pressTimer;
    // With a duration of 300 the state stays 4 down to 180 left (180 / 60 + 1 = 4), then becomes 3
    // at 179, 2 at 119 and 1 at 59. The test for 0 matters at the end: there left is -1, and -1 /
    // 60 + 1 = 1 would light the colour again.
    if (state != 0 && left <= kBlinkFrames) state = uint8_t(left / kBlinkStep + 1);
}

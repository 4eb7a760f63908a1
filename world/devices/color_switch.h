// Red, green and blue switches and the blocks of their colour: a pressed
// switch turns its colour on for a while, and the blocks of that colour are
// solid while it lasts, blinking through three steps in the last seconds.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/sound/static_sound.h"
#include "engine/sprite/ani_init.h"
#include "engine/sprite/sprite.h"

class ColorSwitch : public Sprite {
public:
    // Colours: 0-2 blocks red, green, blue; 3-5 switches red, green, blue.
    static constexpr uint8_t kSwitchRed = 3;
    static constexpr int32_t kDefaultDuration = 180;
    static constexpr int32_t kStateOn = 4;
    static constexpr int32_t kBlinkFrames = 180;  // the last three seconds
    static constexpr int32_t kBlinkStep = 60;

    // The animations every clone shares with its template.
    struct Animations {
        AniInit blockOff, blockOn, switchOn, switchOff, blockOn1, blockOn2, blockOn3;
    };

    std::array<SurfacePtr, 3> blockImages;
    std::array<SurfacePtr, 3> switchImages;
    std::shared_ptr<Animations> animations;
    StaticSound switchSound;
    uint8_t colour = 0;
    int32_t pressTimer = 0;
    int32_t pressDuration = kDefaultDuration;

    int LoadTemplate(int32_t z, uint32_t spriteFlags);
    int InitFrom(const ColorSwitch& tmpl, uint8_t colourIndex, int32_t duration);
    // Shows the image and "off" animation of its colour.
    void ShowColour();

    void Release() override;
    int Restore(std::string_view name) override;
    void Move() override;
    // The running switch counts down (command 2).
    void Action2() override;
    // The milda presses the switch.
    void Action3() override;

    bool IsSwitch() const { return colour >= kSwitchRed; }
    // The index of its colour in g_switchState (0 red, 1 green, 2 blue).
    int32_t StateIndex() const { return IsSwitch() ? colour - kSwitchRed : colour; }
    // The animation that the colour's state shows.
    AniInit* AnimationForState() const;
    // 15 less a side for each neighbour block that is on.
    uint32_t OpenSides() const;
};

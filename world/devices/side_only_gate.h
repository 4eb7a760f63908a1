// One-way gates: the player pressing against one opens it for a moment and
// passes; it closes again when its opening has played.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/sound/static_sound.h"
#include "engine/sprite/ani_init.h"
#include "engine/sprite/sprite.h"
#include "world/devices/direction_panel.h"

class SideOnlyGate : public Sprite {
public:
    struct Animations {
        std::array<AniInit, 4> closed, open;  // right, left, up, down
    };

    std::array<SurfacePtr, 4> directionImages;
    std::shared_ptr<Animations> animations;  // closedAnimations, openAnimations
    StaticSound openSound;
    uint8_t direction = DIRECTION_RIGHT;

    int LoadTemplate(int32_t z, uint32_t spriteFlags);
    int InitFrom(const SideOnlyGate& tmpl, uint8_t direction);
    // The closed image of its direction (nothing for a direction above 3).
    void ShowDirection();

    void Release() override;
    int Restore(std::string_view name) override;
    void SetCommand(int32_t command) override;
    // Opening (command 2): closed again once the opening has played.
    void Action2() override;
    // The player presses against it.
    void Action3() override;
};

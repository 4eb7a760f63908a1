// Direction panels: the thrown milda meeting one flies on in its direction;
// the panel turns once and comes to rest again.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/sprite/ani_init.h"
#include "engine/sprite/sprite.h"

// 0 right, 1 left, 2 up, 3 down (panels and one-way gates).
enum DeviceDirection : int32_t {
    DIRECTION_RIGHT = 0,
    DIRECTION_LEFT = 1,
    DIRECTION_UP = 2,
    DIRECTION_DOWN = 3,
    DIRECTION_NONE = 4,  // the templates'
};

class DirectionPanel : public Sprite {
public:
    struct Animations {
        AniInit turn, rest;
    };

    std::array<SurfacePtr, 4> directionImages;  // right, left, up, down
    SurfacePtr turnImage;
    int32_t direction = DIRECTION_NONE;
    std::shared_ptr<Animations> animations;  // turnAnimation, restAnimation

    AniInit* turnAnimation() const { return animations ? &animations->turn : nullptr; }
    AniInit* restAnimation() const { return animations ? &animations->rest : nullptr; }

    int LoadTemplate(int32_t z, uint32_t spriteFlags);
    int InitFrom(const DirectionPanel& tmpl);
    // The image of its direction, or null for none.
    SurfacePtr DirectionImage() const;

    void Release() override;
    int Restore(std::string_view name) override;
    // -1 shows the direction at rest and goes on as 1; 2 starts the turn.
    void SetCommand(int32_t command) override;
    int Draw() override;
    // The turn (command 2): at its end, at rest again.
    void Action2() override;
};

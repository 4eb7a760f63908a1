// The speech balloon that points from the screen edge to the milda while the
// milda is off screen.  A member of the player, drawn above everything of
// the stage.
#pragma once

#include <array>
#include <cstdint>

#include "engine/sprite/ani_init.h"
#include "engine/sprite/sprite.h"

class Milda;

class MildaBalloon : public Sprite {
public:
    // Its tail points down, up, left, right and diagonally (kNone: the milda
    // is on the screen).
    enum Tail : int32_t {
        kDown,
        kUp,
        kLeft,
        kRight,
        kDownLeft,
        kDownRight,
        kUpLeft,
        kUpRight,
        kNone,
    };

    // Fields after the sprite's, in this order.
    SurfacePtr imgCanCall;  // the player can call the milda now
    SurfacePtr imgCannot;
    std::array<AniInit, 8> anis;  // by Tail
    Milda* target = nullptr;

    // The balloon of `milda` at `z_order`; 1, or 0 when its first image
    // cannot be loaded.
    int Create(int32_t z_order, Milda* milda);
    void Release() override;
    using Sprite::Restore;
    int Restore();
    // At the screen edge nearest the milda's centre, when it is off screen.
    int Draw() override;

    // The tail for a milda centred at (cx, cy) on the screen's coordinates.
    static Tail TailFor(int32_t cx, int32_t cy);
};

// An expanding circle outline drawn around the sprite's position, with a
// small filled disc in its first frames (the milda's summon circle).
#pragma once

#include <cstdint>

#include "engine/sprite/sprite.h"

class CircleEffect : public Sprite {
public:
    uint32_t color = 0;  // 0x00BBGGRR
    double startSpeed = 0.0, acceleration = 0.0, startRadius = 0.0, endRadius = 0.0;
    double radius = 0.0, speed = 0.0;
    int32_t frameCounter = 0;  // frames since Start

    // A sprite without an image (flag SP_MOVE) with these settings; 1 or 0.
    int Create(int32_t z_order, uint32_t color, double startSpeed, double acceleration,
               double startRadius, double endRadius);
    void Start();
    // Move: the sprite's move, then the circle grows (or shrinks).
    void Move() override { Update(); }
    void Update();
    int Draw() override;

    // The frames that show the inner disc.
    static constexpr int32_t kDiscFrames = 5;
};

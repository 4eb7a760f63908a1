// The star wheel: two halves that together show a turning ellipse of stars.
// The milda meeting its catcher shrinks both halves to nothing and grows
// them back.
#pragma once

#include <array>
#include <cstdint>

#include "engine/sprite/sprite.h"

class RotatingWheel : public Sprite {
public:
    // The constants as the game has them (truncated, not full precision).
    static constexpr double kPi = 3.1415926535;
    static constexpr double kStep = kPi / 6;  // between two stars
    static constexpr int32_t kResizeSteps = 15;

    RotatingWheel* partner = nullptr;
    std::array<Sprite, 6> stars;
    uint8_t orientation = 0;  // 0 the back half (180-210 degrees), 1 the front (0-30)
    int32_t radiusX = 0, radiusY = 0;
    int32_t fullRadiusX = 0, fullRadiusY = 0;
    double angle = 0.0;
    int32_t resizeFrames = 0;

    int LoadTemplate(int32_t z, uint32_t spriteFlags, uint8_t orientation, int32_t radiusX,
                     int32_t radiusY);
    int InitFrom(const RotatingWheel& tmpl);
    // The angle a half starts at.
    void ResetAngle();
    // Stars at (cos(i s + angle) rx, sin(i s + angle) ry), i = -2 .. 3.
    void PlaceStars();

    void Release() override;
    void SetCommand(int32_t command) override;
    void Move() override;
    int Draw() override;
    void Action1() override;  // shrinking
    void Action2() override;  // growing

private:
    void CopyStars();
    bool forwarding = false;  // passing a command on to the partner
};

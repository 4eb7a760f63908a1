/*
 * Keeps six stars on an arc of an ellipse and turns it one degree per Move. The stars are cloned
 * from the star effect prototype, so that has to be loaded before LoadTemplate or InitFrom runs.
 * PlaceStars derives their offsets from the angle and radii, and Draw adds these to the wheel's
 * own position. A resize goes through commands 1, 2 and 0, with Action1 and Action2 changing the
 * radii that the next PlaceStars uses.
 */
#include "world/devices/rotating_wheel.h"

#include <cmath>

#include "world/effects/effect_proto.h"

int RotatingWheel::LoadTemplate(int32_t z, uint32_t spriteFlags, uint8_t orient, int32_t rx,
                                int32_t ry) {
    if (!Load("", z, spriteFlags)) return 0;
    radiusX = fullRadiusX = rx;
    radiusY = fullRadiusY = ry;
    gridFlag = 1;
    partner = nullptr;
    orientation = orient;
    resizeFrames = 0;
    CopyStars();
    ResetAngle();
    PlaceStars();
    return 1;
}

int RotatingWheel::InitFrom(const RotatingWheel& tmpl) {
    Copy(tmpl);
    partner = nullptr;
    CopyStars();
    orientation = tmpl.orientation;
    radiusX = tmpl.radiusX;
    radiusY = tmpl.radiusY;
    fullRadiusX = tmpl.fullRadiusX;
    fullRadiusY = tmpl.fullRadiusY;
    angle = tmpl.angle;
    resizeFrames = 0;
    // Needs the orientation copied above, since that picks the starting angle.
    ResetAngle();
    PlaceStars();
    return 1;
}

void RotatingWheel::CopyStars() {
    for (Sprite& star : stars) star.Copy(g_starEffect.sprite);
}

void RotatingWheel::ResetAngle() {
    angle = orientation == 1 ? 0.0 : kPi;
}

void RotatingWheel::PlaceStars() {
    for (int i = -2; i <= 3; ++i) {
        Sprite& star = stars[size_t(i + 2)];
        // With angle 0 the stars stand at -60, -30, 0, 30, 60 and 90 degrees.
        const double a = i * kStep + angle;
        star.posX = std::cos(a) * radiusX;
        star.posY = std::sin(a) * radiusY;
        star.x = int32_t(star.posX);
        star.y = int32_t(star.posY);
    }
}

void RotatingWheel::Release() {
    Sprite::Release();
    for (Sprite& star : stars) star.Release();
}

void RotatingWheel::SetCommand(int32_t value) {
    Sprite::SetCommand(value);
    if (value == 1) {
        resizeFrames = 0;
        // Halves linked both ways pass the command on once.
        if (partner && partner != this && !forwarding) {
            forwarding = true;
            partner->SetCommand(1);
            forwarding = false;
        }
    } else if (value == 2) {
        resizeFrames = 0;
    }
}

void RotatingWheel::Move() {
    if (partner) partner->angle = angle - kPi;
    angle += kPi / 180;
    // Stars are one kStep apart, so taking off a step puts all but the first where their neighbour
    // was.
    if (orientation == 0) {
        if (angle - kPi >= kStep) angle -= kStep;
    } else if (orientation == 1) {
        if (angle >= kStep) angle -= kStep;
    }
    PlaceStars();
    for (Sprite& star : stars) star.Move();  // animates it
    Sprite::Move();
}

int RotatingWheel::Draw() {
    for (Sprite& star : stars)
        if (!star.Blit(x + star.x, y + star.y)) return 0;
    return 1;
}

void RotatingWheel::Action1() {
    // Multiplying before dividing keeps the fraction: a full radius of 150 goes 150, 140 and so on
    // to 0 over 16 calls, then command 2 clears the counter for growing.
    radiusX = fullRadiusX * (kResizeSteps - resizeFrames) / kResizeSteps;
    radiusY = fullRadiusY * (kResizeSteps - resizeFrames) / kResizeSteps;
    resizeFrames += 1;
    if (resizeFrames == kResizeSteps + 1) SetCommand(2);
}

void RotatingWheel::Action2() {
    radiusX = fullRadiusX * resizeFrames / kResizeSteps;
    radiusY = fullRadiusY * resizeFrames / kResizeSteps;
    resizeFrames += 1;
    if (resizeFrames == kResizeSteps + 1) SetCommand(0);
}

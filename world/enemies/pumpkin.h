// The pumpkin: walks like the zombie, and runs at four times the speed while
// the player is nearer to it than the nearest solid object its wide sensor
// (rectangle 2, HIT_TOUCH) meets.
#pragma once

#include <cstdint>

#include "world/enemies/zombie.h"

class Pumpkin : public Zombie {
public:
    static constexpr int32_t kSensorReach = 320;
    static constexpr double kRunSpeed = 2.0;
    static constexpr uint32_t kWalkTicks = 8, kRunTicks = 2;

    int32_t solidDistance = kSensorReach;

    // "image/pumpkin/pumpkin.img" with its walking pair; 0 when a file fails.
    int LoadTemplate(int32_t z, uint32_t spriteFlags);

    void SetCommand(int32_t command) override;
    // The player touched the sensor: walk (1) or run (3).
    void Action2() override;
    void HitObjects() override;
    void OnWallLeft(Sprite& other, const IntRect& own, const IntRect& theirs) override;
    void OnWallRight(Sprite& other, const IntRect& own, const IntRect& theirs) override;
    void TurnAround() override;

private:
    void Pace(uint32_t ticks, double speed);
};

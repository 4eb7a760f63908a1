// The flower that shoots bees: every `interval` frames it plays its shot
// animation and launches the next of its eight bees, plain enemies that fly
// straight ahead through walls.  The bees are reused in turn.
#pragma once

#include <array>
#include <cstdint>

#include "engine/sound/static_sound.h"
#include "engine/sprite/ani_init.h"
#include "world/enemies/enemy.h"

class FlowerBee : public Enemy {
public:
    static constexpr int kBeeCount = 8;

    struct BeeNode {
        Enemy* bee = nullptr;
        BeeNode* next = nullptr;
    };

    SharedAni shotRight, shotLeft;  // shared with the template
    std::array<Enemy, kBeeCount> bees;
    std::array<BeeNode, kBeeCount> beeRing;
    BeeNode* nextBee = nullptr;
    StaticSound shotSound;
    double beeSpeed = 0.0;
    int32_t interval = 0;
    int32_t shotTimer = 0;
    int32_t shotWait = 0;

    FlowerBee() { BuildRing(); }
    FlowerBee(const FlowerBee&) = delete;
    FlowerBee& operator=(const FlowerBee&) = delete;

    // The flower "image/flower_bee/shot_flower.img" with its four animations
    // and the first bee "image/flower_bee/bee.img" (one nearer the back);
    // 0 when a file fails.
    int LoadTemplate(double beeSpeed, int32_t interval, int32_t z, uint32_t spriteFlags);

    void Release() override;
    int Restore(std::string_view name) override;
    void Action1() override;  // waiting to shoot
    void Action2() override;  // shooting
    void Action3() override;
    int InitFrom(const Enemy& tmpl) override;
    void StartFall(int32_t previous) override;

private:
    void BuildRing();
    void DuplicateShotSound();
    void RestartTimer();
    // Back to the walking animation of the current facing, command 1.
    void WalkOn();
    void Launch(Enemy& bee);
};

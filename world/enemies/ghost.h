// The ghosts.  Kinds 1, 3, 5, 7 follow a movement path, 2, 4, 6, 8 home in
// on the player; 3, 4, 7, 8 are big (their own image per direction, three
// hit points), 5 to 8 carry a shield.  The small kinds first play a live
// (appearing) animation.  Walls, floors, ceilings and platforms do nothing
// to a ghost.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/sprite/ani_init.h"
#include "world/enemies/enemy.h"
#include "world/enemies/floater.h"

class Ghost : public Floater<Enemy> {
public:
    static constexpr int32_t kHitPoints = 3;
    static constexpr uint32_t kFlyTicks = 8, kKnockedTicks = 2;

    SurfacePtr imageRight, imageLeft;
    int32_t kind = 0;  // 1-8
    uint8_t pathLoop = 0, pathBackAndForth = 0;
    int32_t pathCount = 0;
    std::vector<IntPoint> pathPoints;
    SharedAni liveRight, liveLeft;  // shared with the template

    static constexpr bool IsPathKind(int32_t k) { return k % 2 == 1; }
    static constexpr bool IsBigKind(int32_t k) { return k == 3 || k == 4 || k == 7 || k == 8; }

    // Loads the files of `kind` (1-8); 0 for another kind or a failed file.
    int LoadTemplate(int32_t kind, int32_t z, uint32_t spriteFlags);
    // The movement the factory gives a path ghost (copied).
    void SetPath(std::span<const IntPoint> points, bool loop, bool backAndForth);

    void Release() override;
    int Restore(std::string_view name) override;
    void Action1() override;  // flying: the path or homing in
    void Action2() override;  // hit by the milda
    void Action3() override;  // knocked back
    void Action4() override;  // knocked back off the shield
    void OnAniEndAction() override;
    int InitFrom(const Enemy& tmpl) override;
    void StartFall(int32_t previous) override;

private:
    // A live (appearing) animation is current.
    bool IsLive() const { return ani && (ani == liveRight.get() || ani == liveLeft.get()); }
    void FacePlayer();
    void PathStep();
    // One step towards the player's middle: v += d / (divisor n).
    void HomingStep(double divisor, bool normalise);
    void SetFlyTicks(uint32_t ticks);
    bool PlayerRightOfMe() const;
};

/*
 * Keeps a closed and an opening animation for each of four directions, with one image per
 * direction, and switches a gate between them by command. Action3 shows the opening animation,
 * enters command 2 and plays the sound; Action2 then waits for the animation to finish, shows the
 * closed one and enters command 1. Clones take the template's images and animation records but
 * duplicate its sound.
 */
#include "world/devices/side_only_gate.h"

#include "engine/video/image.h"
#include "world/effects/shared_sounds.h"

namespace {

// Indexed by direction, as are the two tables below, so all three keep the order right, left, up,
// down.
constexpr std::string_view kImages[4] = {
    "image/sideonly/sideonly_right.img", "image/sideonly/sideonly_left.img",
    "image/sideonly/sideonly_up.img", "image/sideonly/sideonly_down.img"};
constexpr std::string_view kClosed[4] = {"image/sideonly/fai/right.fai",
                                         "image/sideonly/fai/left.fai", "image/sideonly/fai/up.fai",
                                         "image/sideonly/fai/down.fai"};
constexpr std::string_view kOpen[4] = {
    "image/sideonly/fai/open_right.fai", "image/sideonly/fai/open_left.fai",
    "image/sideonly/fai/open_up.fai", "image/sideonly/fai/open_down.fai"};

}  // namespace

int SideOnlyGate::LoadTemplate(int32_t z, uint32_t spriteFlags) {
    if (!Load("", z, spriteFlags)) return 0;
    for (size_t i = 0; i < 4; ++i) {
        directionImages[i] = LoadSurface(kImages[i], nullptr, nullptr, 0);
        if (!directionImages[i]) return 0;
    }
    // Filled aside and stored once all eight records have loaded, so a failure leaves `animations`
    // as it was.
    auto a = std::make_shared<Animations>();
    for (size_t i = 0; i < 4; ++i)
        if (!a->closed[i].Load(kClosed[i])) return 0;
    for (size_t i = 0; i < 4; ++i)
        if (!a->open[i].Load(kOpen[i])) return 0;
    animations = std::move(a);
    if (!openSound.Duplicate(g_sideOnlyOpenSound)) return 0;
    direction = DIRECTION_RIGHT;
    ShowDirection();
    return 1;
}

int SideOnlyGate::InitFrom(const SideOnlyGate& tmpl, uint8_t gateDirection) {
    Copy(tmpl);
    directionImages = tmpl.directionImages;
    animations = tmpl.animations;
    openSound.Release();
    if (tmpl.openSound.loaded()) openSound.Duplicate(tmpl.openSound);
    direction = gateDirection;
    ShowDirection();
    return 1;
}

void SideOnlyGate::ShowDirection() {
    if (direction > DIRECTION_DOWN || !animations) return;
    SetSurfaceAni(directionImages[direction], &animations->closed[direction]);
}

void SideOnlyGate::Release() {
    Sprite::Release();
    // `ani` points into the shared records, so it is cleared before they may be destroyed.
    ani = nullptr;
    directionImages = {};
    animations.reset();
    openSound.Release();
}

int SideOnlyGate::Restore(std::string_view) {
    // A sprite that does not own its surface reports success without reloading anything.
    if (!ownsSurface) return 1;
    for (size_t i = 0; i < 4; ++i)
        if (!RestoreSurface(directionImages[i].get(), kImages[i])) return 0;
    return 1;
}

void SideOnlyGate::SetCommand(int32_t value) {
    Sprite::SetCommand(value);
    if (value == -1) ShowDirection();
}

void SideOnlyGate::Action3() {
    if (direction <= DIRECTION_DOWN && animations)
        SetSurfaceAni(directionImages[direction], &animations->open[direction]);
    SetCommand(2);
    openSound.Play(0);
}

void SideOnlyGate::Action2() {
    if (!aniFinished) return;
    ShowDirection();
    SetCommand(1);
}

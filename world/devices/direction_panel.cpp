/*
 * A panel rests with the image of its direction, plays a turn on command 2 and goes back to rest
 * when that animation ends. SetCommand picks the image and animation for a command, Action2 waits
 * for the end of the turn, and Draw keeps the resting image in step with the direction. Clones
 * share the images and animations of their template.
 */
#include "world/devices/direction_panel.h"

#include "engine/video/image.h"

namespace {

constexpr std::string_view kDirectionImages[4] = {
    "image/st1_bg/milda_direction_right.img", "image/st1_bg/milda_direction_left.img",
    "image/st1_bg/milda_direction_up.img", "image/st1_bg/milda_direction_down.img"};
constexpr std::string_view kTurnImage = "image/st1_bg/milda_direction_ani.img";

}  // namespace

int DirectionPanel::LoadTemplate(int32_t z, uint32_t spriteFlags) {
    if (!Load("", z, spriteFlags)) return 0;
    for (size_t i = 0; i < 4; ++i) {
        directionImages[i] = LoadSurface(kDirectionImages[i], nullptr, nullptr, 0);
        if (!directionImages[i]) return 0;
    }
    turnImage = LoadSurface(kTurnImage, nullptr, nullptr, 0);
    if (!turnImage) return 0;
    auto a = std::make_shared<Animations>();
    if (!a->turn.Load("image/st1_bg/fai/milda_direction.fai")) return 0;
    if (!a->rest.Load("image/st1_bg/fai/milda_direction_normal.fai")) return 0;
    animations = std::move(a);
    direction = DIRECTION_NONE;
    // The template has no direction yet, so the first image only gives it something to show.
    SetSurfaceAni(directionImages[0], restAnimation());
    return 1;
}

int DirectionPanel::InitFrom(const DirectionPanel& tmpl) {
    Copy(tmpl);
    directionImages = tmpl.directionImages;
    turnImage = tmpl.turnImage;
    direction = tmpl.direction;
    animations = tmpl.animations;
    return 1;
}

SurfacePtr DirectionPanel::DirectionImage() const {
    // DIRECTION_NONE and any other value outside 0 to 3 give null, which callers take as "leave
    // the image alone".
    return direction >= 0 && direction < 4 ? directionImages[size_t(direction)] : nullptr;
}

void DirectionPanel::Release() {
    Sprite::Release();
    ani = nullptr;
    directionImages = {};
    turnImage.reset();
    animations.reset();
}

int DirectionPanel::Restore(std::string_view) {
    if (!ownsSurface) return 1;
    for (size_t i = 0; i < 4; ++i)
        if (!RestoreSurface(directionImages[i].get(), kDirectionImages[i])) return 0;
    return RestoreSurface(turnImage.get(), kTurnImage);
}

void DirectionPanel::SetCommand(int32_t value) {
    Sprite::SetCommand(value);
    if (value == -1) {
        // A panel without a direction keeps the image it has.
        if (SurfacePtr image = DirectionImage()) SetSurfaceAni(std::move(image), restAnimation());
        // Set directly, so -1 is only a passing request and the panel is at rest at once.
        command = 1;
    } else if (value == 2) {
        // Passed as a copy, so the panel keeps its own hold on the turn image for the next turn.
        SetSurfaceAni(turnImage, turnAnimation());
    }
}

void DirectionPanel::Action2() {
    if (!aniFinished) return;
    if (SurfacePtr image = DirectionImage()) SetSurfaceAni(std::move(image), restAnimation());
    // Ends the turn, and from here Draw may set the surface again.
    SetCommand(1);
}

int DirectionPanel::Draw() {
    // Taking the image at each draw lets a direction changed at rest show without a new command.
    // During a turn this is skipped, or it would replace the turn image.
    if (command == 1)
        if (SurfacePtr image = DirectionImage()) surface = std::move(image);
    return Sprite::Draw();
}

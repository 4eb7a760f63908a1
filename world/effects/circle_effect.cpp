/*
 * Draws a circle outline whose radius changes by an accelerating speed until it reaches endRadius.
 * Create stores the settings and Start copies them into the running values, so Start comes before
 * the first Update.
 */
#include "world/effects/circle_effect.h"

#include "engine/sprite/surface_access.h"
#include "engine/video/screen.h"
#include "platform/gdi/device_context.h"

int CircleEffect::Create(int32_t z, uint32_t rgb, double speed0, double accel, double radius0,
                         double radiusEnd) {
    if (!Sprite::Load("", z, SP_MOVE)) return 0;
    color = rgb;
    startSpeed = speed0;
    acceleration = accel;
    startRadius = radius0;
    endRadius = radiusEnd;
    return 1;
}

void CircleEffect::Start() {
    radius = startRadius;
    speed = startSpeed;
    frameCounter = 0;
}

void CircleEffect::Update() {
    Sprite::Move();
    // Speed changes before the radius: from radius 0 and speed 2, acceleration 1 gives radii 3, 7
    // and 12, so an endRadius of 10 ends it on the third update.
    speed += acceleration;
    frameCounter += 1;
    radius += speed;
    if (radius > 0.0 && radius >= endRadius) dead = 1;
    if (radius < 0.0 && radius <= endRadius) dead = 1;
}

namespace {

platform::Rect Around(int32_t cx, int32_t cy, int32_t r) {
    return {cx - r, cy - r, cx + r, cy + r};
}

}  // namespace

int CircleEffect::Draw() {
    if (!BackBuffer) return 1;
    platform::DeviceContext dc;
    const platform::SurfaceResult r = dc.Open(*BackBuffer);
    if (r != platform::SurfaceResult::kOk)
        return SurfaceCallResult(r, *BackBuffer, "円エフェクト中のDCの取得に失敗");
    dc.SetPen(platform::Rgb{uint8_t(color), uint8_t(color >> 8), uint8_t(color >> 16)});
    dc.FullArc(Around(x, y, int32_t(radius)));
    // The disc's radius is a quarter of endRadius: 25 for 100.
    if (frameCounter < kDiscFrames) dc.Ellipse(Around(x, y, int32_t(endRadius * 0.25)));
    return 1;
}

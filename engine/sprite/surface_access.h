// Surface calls under the engine's rule for lost and busy surfaces: "lost"
// raises SurfaceLost and "busy" unlocks the surface; both count as success
// without the call's effect.  Any other failure is reported with the
// caller's message.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/video/surface.h"

// 1 for success (lost and busy included), 0 after reporting `message`.
int SurfaceCallResult(platform::SurfaceResult result, platform::Surface& surface,
                      std::string_view message);

// A lock held for one scope.  pixels() is null when there is nothing to draw
// (no surface, or it was lost or busy); ok() is false after a reported failure.
class SurfaceLock {
public:
    SurfaceLock(platform::Surface* surface, std::string_view failMessage,
                const platform::Rect* area = nullptr);
    ~SurfaceLock() { Unlock(); }
    SurfaceLock(const SurfaceLock&) = delete;
    SurfaceLock& operator=(const SurfaceLock&) = delete;

    bool ok() const { return ok_; }
    int result() const { return ok_ ? 1 : 0; }
    uint8_t* pixels() const { return locked_.bits; }
    int32_t pitch() const { return locked_.pitch; }
    int32_t width() const { return locked_.width; }
    int32_t height() const { return locked_.height; }
    void Unlock();

private:
    platform::Surface* surface_ = nullptr;
    platform::LockedPixels locked_;
    bool ok_ = true;
    bool held_ = false;
};

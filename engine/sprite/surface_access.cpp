/*
 * Turns surface results into the engine's 1 or 0 and holds a pixel lock for a scope. A lost or
 * busy surface leaves ok() true with nothing held, so callers must test pixels() before writing.
 */
#include "engine/sprite/surface_access.h"

#include "engine/base/error.h"
#include "engine/video/screen.h"

int SurfaceCallResult(platform::SurfaceResult result, platform::Surface& surface,
                      std::string_view message) {
    switch (result) {
        case platform::SurfaceResult::kOk:
            return 1;
        case platform::SurfaceResult::kLost:
            SurfaceLost = 1;
            return 1;
        case platform::SurfaceResult::kBusy:
            surface.Unlock();
            return 1;
        default:
            ErrorBox(platform::ResultCode(result), message);
            return 0;
    }
}

SurfaceLock::SurfaceLock(platform::Surface* surface, std::string_view failMessage,
                         const platform::Rect* area) {
    if (!surface) return;
    platform::SurfaceResult r = surface->Lock(area, locked_);
    if (r == platform::SurfaceResult::kOk) {
        surface_ = surface;
        held_ = true;
        return;
    }
    // Drops whatever the failed call may have written, so that pixels() offers nothing to draw on.
    locked_ = {};
    ok_ = SurfaceCallResult(r, *surface, failMessage) != 0;
}

void SurfaceLock::Unlock() {
    if (!held_) return;
    // Cleared so that the destructor does not unlock again after an explicit Unlock.
    held_ = false;
    surface_->Unlock();
}

// Drawing objects onto a back buffer: the model's canvas over an 8-bit
// surface, clipped to a window's client area, optionally shifted (the
// preview draws the grid from another scroll position).
#pragma once

#include <cstdint>

#include "editor/model/edit_canvas.h"
#include "platform/video/surface.h"

class SurfaceCanvas : public EditCanvas {
public:
    // `clip`: the client area in the target's pixels; (dx, dy) is added to
    // every position.
    SurfaceCanvas(platform::Surface& target, const EditRect& clip, int32_t dx = 0, int32_t dy = 0);

    BlitResult BlitType(int32_t type, const EditRect& src, int32_t x, int32_t y) override;
    BlitResult BlitSpecial(EditSpecialImage image, const EditRect& src, int32_t x,
                           int32_t y) override;
    // A picture of the caller's, with its colour key.
    BlitResult Blit(const platform::Surface* picture, const EditRect& src, int32_t x, int32_t y);

    platform::Surface& target() { return target_; }
    const EditRect& clip() const { return clip_; }

private:
    platform::Surface& target_;
    EditRect clip_;
    int32_t dx_;
    int32_t dy_;
};

// Clips a blit of `src` to (x, y) against the client area: a part left or
// above it moves the source's edge in, a part past the right or bottom edge
// is cut.  False when nothing is left.
bool ClipToClient(const EditRect& client, int32_t& x, int32_t& y, EditRect& src);

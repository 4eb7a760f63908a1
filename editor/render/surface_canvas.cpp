/*
 * Copies rectangles of 8-bit pictures onto a target surface, cut to a client rectangle. The type
 * and special entry points look their picture up in the global picture store and end in Blit,
 * which adds the canvas's shift, clips through ClipToClient and then copies. Anything wholly
 * outside counts as Done, while Lost is kept apart from Failed so that a caller can tell a lost
 * surface from a copy that went wrong.
 */
#include "editor/render/surface_canvas.h"

#include <algorithm>

#include "editor/render/edit_pictures.h"

SurfaceCanvas::SurfaceCanvas(platform::Surface& target, const EditRect& clip, int32_t dx,
                             int32_t dy)
    : target_(target), clip_(clip), dx_(dx), dy_(dy) {}

// The sums run in 64 bits so that x plus a width cannot overflow, and the arguments are written
// only when something is left. With client {10, 10, 110, 110} and src {0, 0, 32, 32} at (-6, 100),
// 16 columns go on the left and 22 rows at the bottom, giving (10, 100) and src {16, 0, 32, 10}.
bool ClipToClient(const EditRect& client, int32_t& x, int32_t& y, EditRect& src) {
    const int64_t w = src.Width();
    const int64_t h = src.Height();
    if (w <= 0 || h <= 0) return false;
    int64_t l = x, t = y, r = int64_t{x} + w, b = int64_t{y} + h;
    int64_t sl = src.left, st = src.top;
    if (l < client.left) {
        sl += client.left - l;
        l = client.left;
    }
    if (t < client.top) {
        st += client.top - t;
        t = client.top;
    }
    r = std::min<int64_t>(r, client.right);
    b = std::min<int64_t>(b, client.bottom);
    if (l >= r || t >= b) return false;
    x = static_cast<int32_t>(l);
    y = static_cast<int32_t>(t);
    src = {static_cast<int32_t>(sl), static_cast<int32_t>(st), static_cast<int32_t>(sl + (r - l)),
           static_cast<int32_t>(st + (b - t))};
    return true;
}

BlitResult SurfaceCanvas::Blit(const platform::Surface* picture, const EditRect& src, int32_t x,
                               int32_t y) {
    if (target_.IsLost()) return BlitResult::Lost;
    int64_t px = int64_t{x} + dx_;
    int64_t py = int64_t{y} + dy_;
    // A shifted position that no longer fits 32 bits is treated as out of sight, and must be
    // caught before the narrowing below.
    if (px < INT32_MIN || px > INT32_MAX || py < INT32_MIN || py > INT32_MAX)
        return BlitResult::Done;
    int32_t cx = static_cast<int32_t>(px), cy = static_cast<int32_t>(py);
    EditRect s = src;
    if (!ClipToClient(clip_, cx, cy, s)) return BlitResult::Done;
    if (!picture) {
        // A picture that did not load: its outline, so the object can be seen.
        const uint8_t black = EditColorIndex({0, 0, 0});
        // The size is taken after clipping, so the outline follows the visible part.
        const int32_t w = s.Width(), h = s.Height();
        target_.Fill({cx, cy, cx + w, cy + 1}, black);
        target_.Fill({cx, cy + h - 1, cx + w, cy + h}, black);
        target_.Fill({cx, cy, cx + 1, cy + h}, black);
        target_.Fill({cx + w - 1, cy, cx + w, cy + h}, black);
        return BlitResult::Done;
    }
    if (picture->IsLost()) return BlitResult::Lost;
    const uint32_t flags = picture->hasColorKey() ? platform::kBlitSourceKey : 0u;
    switch (target_.BltFast(cx, cy, *picture, {s.left, s.top, s.right, s.bottom}, flags)) {
        case platform::SurfaceResult::kOk:
            return BlitResult::Done;
        case platform::SurfaceResult::kLost:
            return BlitResult::Lost;
        case platform::SurfaceResult::kBusy:
        case platform::SurfaceResult::kFailed:
            break;
    }
    return BlitResult::Failed;
}

BlitResult SurfaceCanvas::BlitType(int32_t type, const EditRect& src, int32_t x, int32_t y) {
    return Blit(g_editPictures.Type(type).surface.get(), src, x, y);
}

BlitResult SurfaceCanvas::BlitSpecial(EditSpecialImage image, const EditRect& src, int32_t x,
                                      int32_t y) {
    return Blit(g_editPictures.Special(image).surface.get(), src, x, y);
}

/*
 * Keeps 8-bit images in main memory and fills, copies, stretches and locks them. Operations ask
 * Usable whether the surfaces may be touched, clip or check their rectangles, and then work row by
 * row through the row helpers. Loss is only a flag: a registry guarded by a mutex lets
 * LoseAllSurfaces set it on each live surface, and Restore zeroes the pixels and clears it. Locks
 * and device contexts share one counter, so either one makes other drawing answer busy until it
 * ends.
 */
#include "platform/video/surface.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <vector>

#include "platform/base/no_destructor.h"
#include "platform/video/blit_rows.h"

namespace platform {
namespace {

// Every live surface, so that a display change can lose them all.  Never
// destroyed: scene singletons release their surfaces during static teardown.
NoDestructor<std::mutex> g_registryMutex;
// Built on first use. Callers hold g_registryMutex for as long as they use the returned vector.
std::vector<Surface*>& Registry() {
    static NoDestructor<std::vector<Surface*>> surfaces;
    return surfaces.get();
}

// Clips a copy of `src` (in the source) to (x, y) in the destination against
// both bounds; false when nothing is left.
bool ClipCopy(int32_t& x, int32_t& y, Rect& src, const Rect& srcBounds, const Rect& dstBounds) {
    // A cut on the source's left or top moves the destination by the same amount, so the remaining
    // pixels land where they would have: src.left -3 with x 10 becomes src.left 0 with x 13.
    if (src.left < srcBounds.left) {
        x += srcBounds.left - src.left;
        src.left = srcBounds.left;
    }
    if (src.top < srcBounds.top) {
        y += srcBounds.top - src.top;
        src.top = srcBounds.top;
    }
    src.right = std::min(src.right, srcBounds.right);
    src.bottom = std::min(src.bottom, srcBounds.bottom);
    // The reverse case: x -5 skips five source columns and starts at column 0.
    if (x < dstBounds.left) {
        src.left += dstBounds.left - x;
        x = dstBounds.left;
    }
    if (y < dstBounds.top) {
        src.top += dstBounds.top - y;
        y = dstBounds.top;
    }
    // This needs the final x and src.left, so it follows both left cuts. With a destination 320
    // wide and x 300, a source from 0 to 64 ends at 20. With x 400 the right side becomes -80,
    // which IsEmpty catches.
    src.right = std::min(src.right, src.left + (dstBounds.right - x));
    src.bottom = std::min(src.bottom, src.top + (dstBounds.bottom - y));
    return !src.IsEmpty();
}

// Coordinates this far out can only be off every surface; leaving them out
// keeps the clipping arithmetic from overflowing.
constexpr int32_t kFarAway = 1 << 28;
bool Reasonable(int32_t v) {
    return v > -kFarAway && v < kFarAway;
}
bool Reasonable(const Rect& r) {
    return Reasonable(r.left) && Reasonable(r.top) && Reasonable(r.right) && Reasonable(r.bottom);
}

// Largest side of a stretched copy (the 16.16 steps must not overflow).
constexpr int32_t kMaxStretch = 32767;

// A keyed copy between rows that may overlap (a surface blitted onto itself).
void CopyRowKeyedOverlapping(uint8_t* dst, const uint8_t* src, int32_t count, uint8_t key) {
    // With the destination further on, an ascending loop would overwrite source pixels before
    // reading them: copying from offset 0 to offset 2 writes pixel 2 before it is read. Going from
    // the end avoids that.
    if (dst > src) {
        for (int32_t i = count - 1; i >= 0; --i) {
            if (src[i] != key) dst[i] = src[i];
        }
    } else {
        for (int32_t i = 0; i < count; ++i) {
            if (src[i] != key) dst[i] = src[i];
        }
    }
}

}  // namespace

int32_t ResultCode(SurfaceResult result) {
    switch (result) {
        case SurfaceResult::kOk:
            return 0;
        case SurfaceResult::kLost:
            return kSurfaceLostCode;
        case SurfaceResult::kBusy:
            return kSurfaceBusyCode;
        case SurfaceResult::kFailed:
            return kInvalidParamsCode;
    }
    // Reached only by a value that is none of the enumerators.
    return kInvalidParamsCode;
}

// The empty parentheses after the array zero-fill it. The surface registers itself in the body,
// when its members are already built.
Surface::Surface(int32_t width, int32_t height, int32_t pitch, SurfaceMemory memory)
    : width_(width),
      height_(height),
      pitch_(pitch),
      memory_(memory),
      pixels_(new uint8_t[static_cast<size_t>(pitch) * static_cast<size_t>(height)]()) {
    std::lock_guard lock(g_registryMutex.get());
    Registry().push_back(this);
}

// The body runs before the members are destroyed, so the pointer leaves the registry while the
// object is still whole and LoseAllSurfaces cannot meet a dead surface.
Surface::~Surface() {
    std::lock_guard lock(g_registryMutex.get());
    auto& r = Registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

std::shared_ptr<Surface> Surface::Create(int32_t width, int32_t height, SurfaceMemory memory) {
    if (width <= 0 || height <= 0) return nullptr;
    // Rounds up to a multiple of four: width 5 gives 8, width 640 stays 640. The 64-bit product
    // cannot wrap for any pair of positive sides, and passing the limit also ensures that the
    // pitch fits the int32_t cast below.
    uint64_t pitch = (static_cast<uint64_t>(width) + 3u) & ~uint64_t{3};
    if (pitch * static_cast<uint64_t>(height) > kMaxPixelBytes) return nullptr;
    // The constructor is private, so make_shared could not call it.
    return std::shared_ptr<Surface>(
        new Surface(width, height, static_cast<int32_t>(pitch), memory));
}

void LoseAllSurfaces() {
    std::lock_guard lock(g_registryMutex.get());
    // MakeLost does not take the mutex itself, so calling it under the lock cannot deadlock.
    for (Surface* s : Registry()) s->MakeLost();
}

SurfaceResult Surface::Usable(const Surface* source) const {
    // Loss is tested first: a surface that is both lost and locked answers kLost. Operations
    // without a source pass null.
    if (lost_ || (source && source->lost_)) return SurfaceResult::kLost;
    if (locks_ != 0 || (source && source != this && source->locks_ != 0)) {
        return SurfaceResult::kBusy;
    }
    return SurfaceResult::kOk;
}

SurfaceResult Surface::Restore() {
    // A surface lost while locked must be unlocked before it can be restored. Restoring one that
    // is not lost keeps its pixels.
    if (locks_ != 0) return SurfaceResult::kBusy;
    if (lost_) {
        std::memset(pixels_.get(), 0, static_cast<size_t>(pitch_) * static_cast<size_t>(height_));
        lost_ = false;
    }
    return SurfaceResult::kOk;
}

SurfaceResult Surface::Fill(uint8_t index) {
    return Fill(bounds(), index);
}

SurfaceResult Surface::Fill(const Rect& area, uint8_t index) {
    if (SurfaceResult r = Usable(nullptr); r != SurfaceResult::kOk) return r;
    // Clips by comparison before any width is computed, so extreme coordinates cannot overflow. An
    // area wholly outside counts as success.
    Rect a{std::max(area.left, 0), std::max(area.top, 0), std::min(area.right, width_),
           std::min(area.bottom, height_)};
    if (a.IsEmpty()) return SurfaceResult::kOk;
    for (int32_t y = a.top; y < a.bottom; ++y) FillRow(Row(y) + a.left, a.Width(), index);
    return SurfaceResult::kOk;
}

SurfaceResult Surface::BltFast(int32_t x, int32_t y, const Surface& source, const Rect& sourceArea,
                               uint32_t flags) {
    if (SurfaceResult r = Usable(&source); r != SurfaceResult::kOk) return r;
    if (!Reasonable(x) || !Reasonable(y) || !Reasonable(sourceArea)) return SurfaceResult::kOk;
    Rect src = sourceArea;
    if (!ClipCopy(x, y, src, source.bounds(), bounds())) return SurfaceResult::kOk;
    const int32_t w = src.Width();
    const int32_t h = src.Height();
    // The flag alone is not enough: without a key set on the source, the copy is a plain one.
    const bool keyed = (flags & kBlitSourceKey) && source.hasColorKey_;
    const uint8_t key = source.colorKey_;

    if (&source == this) {
        // Rows in the order that reads each source row before it is written.
        bool upward = y > src.top;
        // Moving rows 10-14 down to 12-16 starts with row 14. Starting with row 10 would overwrite
        // row 12 before it had been copied.
        for (int32_t i = 0; i < h; ++i) {
            int32_t row = upward ? h - 1 - i : i;
            uint8_t* d = Row(y + row) + x;
            const uint8_t* s = Row(src.top + row) + src.left;
            if (keyed) {
                CopyRowKeyedOverlapping(d, s, w, key);
            } else {
                CopyRow(d, s, w);
            }
        }
        return SurfaceResult::kOk;
    }
    for (int32_t row = 0; row < h; ++row) {
        uint8_t* d = Row(y + row) + x;
        const uint8_t* s = source.Row(src.top + row) + src.left;
        if (keyed) {
            CopyRowKeyed(d, s, w, key);
        } else {
            CopyRow(d, s, w);
        }
    }
    return SurfaceResult::kOk;
}

SurfaceResult Surface::Blt(const Rect& destArea, const Surface& source, const Rect& sourceArea,
                           uint32_t flags) {
    // Equal sizes take the unscaled path, which clips the source area and allows a copy within one
    // surface. The scaled path below answers kFailed in both cases.
    if (destArea.Width() == sourceArea.Width() && destArea.Height() == sourceArea.Height()) {
        return BltFast(destArea.left, destArea.top, source, sourceArea, flags);
    }
    if (SurfaceResult r = Usable(&source); r != SurfaceResult::kOk) return r;
    if (destArea.IsEmpty() || sourceArea.IsEmpty()) return SurfaceResult::kOk;
    if (!Reasonable(destArea)) return SurfaceResult::kOk;
    if (destArea.Width() > kMaxStretch || destArea.Height() > kMaxStretch ||
        sourceArea.Width() > kMaxStretch || sourceArea.Height() > kMaxStretch) {
        return SurfaceResult::kFailed;
    }
    const Rect sb = source.bounds();
    if (sourceArea.left < sb.left || sourceArea.top < sb.top || sourceArea.right > sb.right ||
        sourceArea.bottom > sb.bottom || &source == this) {
        return SurfaceResult::kFailed;
    }
    // 16.16 steps from destination to source pixels.
    const uint32_t stepX = static_cast<uint32_t>((static_cast<uint64_t>(sourceArea.Width()) << 16) /
                                                 static_cast<uint64_t>(destArea.Width()));
    const uint32_t stepY =
        static_cast<uint32_t>((static_cast<uint64_t>(sourceArea.Height()) << 16) /
                              static_cast<uint64_t>(destArea.Height()));
    const int32_t left = std::max(destArea.left, 0);
    const int32_t top = std::max(destArea.top, 0);
    const int32_t right = std::min(destArea.right, width_);
    const int32_t bottom = std::min(destArea.bottom, height_);
    if (left >= right || top >= bottom) return SurfaceResult::kOk;
    const bool keyed = (flags & kBlitSourceKey) && source.hasColorKey_;
    // Columns cut off at the left still count towards the source position: with destArea.left -10
    // and a step of 32768 (half a pixel), startX is 327680, five source pixels in.
    const uint32_t startX = static_cast<uint32_t>(left - destArea.left) * stepX;
    for (int32_t y = top; y < bottom; ++y) {
        // 100 source rows over 300 give a step of 21845, rounded down, so the last row, 299, reads
        // row 99 and stays inside the source.
        uint32_t sy = (static_cast<uint32_t>(y - destArea.top) * stepY) >> 16;
        const uint8_t* s = source.Row(sourceArea.top + static_cast<int32_t>(sy)) + sourceArea.left;
        uint8_t* d = Row(y) + left;
        if (keyed) {
            StretchRowKeyed(d, s, right - left, startX, stepX, source.colorKey_);
        } else {
            StretchRow(d, s, right - left, startX, stepX);
        }
    }
    return SurfaceResult::kOk;
}

SurfaceResult Surface::Lock(const Rect* area, LockedPixels& out) {
    if (SurfaceResult r = Usable(nullptr); r != SurfaceResult::kOk) return r;
    Rect a = area ? *area : bounds();
    // An area that reaches outside is refused, not clipped, and `out` is left unchanged on each
    // failure.
    if (a.left < 0 || a.top < 0 || a.right > width_ || a.bottom > height_ || a.IsEmpty()) {
        return SurfaceResult::kFailed;
    }
    ++locks_;
    out.bits = Row(a.top) + a.left;
    out.pitch = pitch_;
    out.width = a.Width();
    out.height = a.Height();
    return SurfaceResult::kOk;
}

SurfaceResult Surface::Unlock() {
    // Set to zero, not counted down, so a call without a lock does no harm; it also ends a hold
    // taken by BeginDC. The lock is released even when the answer is kLost, which tells the caller
    // that the surface was lost meanwhile.
    locks_ = 0;
    return lost_ ? SurfaceResult::kLost : SurfaceResult::kOk;
}

SurfaceResult Surface::BeginDC() {
    if (SurfaceResult r = Usable(nullptr); r != SurfaceResult::kOk) return r;
    ++locks_;
    return SurfaceResult::kOk;
}

void Surface::EndDC() {
    // The test keeps an unmatched call from making the counter negative, which Usable would take
    // for busy.
    if (locks_ > 0) --locks_;
}

}  // namespace platform

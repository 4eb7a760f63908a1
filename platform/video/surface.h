// 8-bit software surfaces: the drawing targets and images of the game.
//
// Every drawing operation answers a SurfaceResult.  Two special results stand
// for the display losing its surfaces and for a surface that is locked:
// "surface lost" (the surface must be restored, its pixels are gone) and
// "surface busy" (it is locked or has a device context open).  Tests make a
// surface lost with MakeLost (or every surface with LoseAllSurfaces).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/video/palette.h"

namespace platform {

// Left and top inside, right and bottom outside.
struct Rect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;

    int32_t Width() const { return right - left; }
    int32_t Height() const { return bottom - top; }
    bool IsEmpty() const { return right <= left || bottom <= top; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

enum class SurfaceResult : uint8_t {
    kOk,
    kLost,    // "surface lost"
    kBusy,    // "surface busy"
    kFailed,  // bad arguments
};

// The numbers these results had on the original platform, for error logs.
constexpr int32_t kSurfaceLostCode = static_cast<int32_t>(0x887601C2u);
constexpr int32_t kSurfaceBusyCode = static_cast<int32_t>(0x887601AEu);
constexpr int32_t kInvalidParamsCode = static_cast<int32_t>(0x80070057u);
int32_t ResultCode(SurfaceResult result);

// Where a surface lives.  Both are main memory here; the choice is kept so
// that callers can say what they asked for.
enum class SurfaceMemory : uint8_t { kVideo, kSystem };

// Blit flags.
enum : uint32_t {
    kBlitSourceKey = 0x1,  // pixels equal to the source's colour key are skipped
};

// A locked area: `bits` points at its top-left pixel, rows `pitch` bytes apart.
struct LockedPixels {
    uint8_t* bits = nullptr;
    int32_t pitch = 0;
    int32_t width = 0;
    int32_t height = 0;
};

class Surface {
public:
    // Largest pixel array of one surface.
    static constexpr uint32_t kMaxPixelBytes = 64u * 1024u * 1024u;

    // A zero-filled surface; null when a side is not positive or it is too big.
    static std::shared_ptr<Surface> Create(int32_t width, int32_t height,
                                           SurfaceMemory memory = SurfaceMemory::kVideo);
    ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    int32_t width() const { return width_; }
    int32_t height() const { return height_; }
    int32_t pitch() const { return pitch_; }  // width rounded up to 4 bytes
    SurfaceMemory memory() const { return memory_; }
    Rect bounds() const { return {0, 0, width_, height_}; }

    // The pixels, for code that draws in software between Lock and Unlock (or
    // knows the surface is neither lost nor locked by someone else).
    uint8_t* pixels() { return pixels_.get(); }
    const uint8_t* pixels() const { return pixels_.get(); }
    uint8_t* Row(int32_t y) { return pixels_.get() + static_cast<ptrdiff_t>(y) * pitch_; }
    const uint8_t* Row(int32_t y) const {
        return pixels_.get() + static_cast<ptrdiff_t>(y) * pitch_;
    }

    // The source colour key.
    void SetColorKey(uint8_t index) {
        colorKey_ = index;
        hasColorKey_ = true;
    }
    void ClearColorKey() { hasColorKey_ = false; }
    bool hasColorKey() const { return hasColorKey_; }
    uint8_t colorKey() const { return colorKey_; }

    // The palette that maps colours to indices for device contexts on this
    // surface (and that the display shows); may be null.
    void SetPalette(std::shared_ptr<const Palette> palette) { palette_ = std::move(palette); }
    const std::shared_ptr<const Palette>& palette() const { return palette_; }

    // Lost surfaces: every operation answers kLost until Restore, which gives
    // the memory back zero-filled.
    bool IsLost() const { return lost_; }
    void MakeLost() { lost_ = true; }
    SurfaceResult Restore();

    // Locked (or with an open device context): operations answer kBusy.
    bool IsBusy() const { return locks_ != 0; }

    SurfaceResult Fill(uint8_t index);
    SurfaceResult Fill(const Rect& area, uint8_t index);  // clipped to the surface

    // Copies `sourceArea` of `source` to (x, y), clipped to both surfaces.
    SurfaceResult BltFast(int32_t x, int32_t y, const Surface& source, const Rect& sourceArea,
                          uint32_t flags = 0);

    // Copies `sourceArea` into `destArea`, scaled by nearest neighbour when the
    // sizes differ; the destination is clipped to this surface.
    SurfaceResult Blt(const Rect& destArea, const Surface& source, const Rect& sourceArea,
                      uint32_t flags = 0);

    // Locks the area (null: all) for direct access; Unlock ends any lock.
    SurfaceResult Lock(const Rect* area, LockedPixels& out);
    SurfaceResult Unlock();

    // Marks the surface in use by a device context (platform/gdi).
    SurfaceResult BeginDC();
    void EndDC();

private:
    Surface(int32_t width, int32_t height, int32_t pitch, SurfaceMemory memory);
    SurfaceResult Usable(const Surface* source) const;

    int32_t width_;
    int32_t height_;
    int32_t pitch_;
    SurfaceMemory memory_;
    std::unique_ptr<uint8_t[]> pixels_;
    std::shared_ptr<const Palette> palette_;
    uint8_t colorKey_ = 0;
    bool hasColorKey_ = false;
    bool lost_ = false;
    int locks_ = 0;
};

// Makes every live surface lost, as a display change does.
void LoseAllSurfaces();

}  // namespace platform

// Device contexts on surfaces: bitmap copies, text, ellipses and fills.
// Colours are RGB and drawn as the nearest entry of the surface's palette
// (the twenty static colours when it has none).
#pragma once

#include <optional>
#include <string_view>

#include "platform/gdi/dib.h"
#include "platform/gdi/font.h"
#include "platform/video/palette.h"
#include "platform/video/surface.h"

namespace platform {

enum class BackgroundMode : uint8_t { kTransparent, kOpaque };

class DeviceContext {
public:
    DeviceContext() = default;
    ~DeviceContext() { Release(); }
    DeviceContext(const DeviceContext&) = delete;
    DeviceContext& operator=(const DeviceContext&) = delete;

    // Opens the context on a surface (lost and busy surfaces answer so); the
    // surface is busy until Release.  The state starts as the system's does:
    // black text on an opaque white background, black pen, white brush.
    SurfaceResult Open(Surface& surface);
    void Release();
    bool IsOpen() const { return surface_ != nullptr; }
    Surface* surface() const { return surface_; }

    // Plain copy of w x h pixels from (sx, sy) of the bitmap to (x, y),
    // clipped to both; palette indices are copied as they are.
    void CopyBitmap(int32_t x, int32_t y, int32_t w, int32_t h, const DibSection& bitmap,
                    int32_t sx, int32_t sy);

    void SetTextColor(Rgb color);
    void SetBackgroundColor(Rgb color);
    void SetBackgroundMode(BackgroundMode mode) { backgroundMode_ = mode; }
    void SelectFont(const Font& font) { font_ = font; }

    // Draws a UTF-8 text with the cell's top-left at (x, y); no font selected:
    // the default font.  Returns the width drawn, or -1 without any font.
    int32_t TextOut(int32_t x, int32_t y, std::string_view utf8);

    // Pen (outline) and brush (inside); nullopt draws none.
    void SetPen(std::optional<Rgb> color);
    void SetBrush(std::optional<Rgb> color);

    // The ellipse inside the rectangle (right and bottom outside), outlined
    // with the pen and filled with the brush.
    void Ellipse(const Rect& box);
    // The outline only: an arc whose start and end points are the same.
    void FullArc(const Rect& box);
    // Fills the rectangle with a colour (no outline).
    void FillRect(const Rect& area, Rgb color);

    // The index a colour is drawn with on this context.
    uint8_t IndexOf(Rgb color) const;

private:
    void Plot(int32_t x, int32_t y, uint8_t index);
    void FillArea(const Rect& area, uint8_t index);
    void DrawEllipse(const Rect& box, bool outline, bool fill);

    Surface* surface_ = nullptr;
    std::optional<Font> font_;
    uint8_t text_ = 0;
    uint8_t background_ = 0;
    BackgroundMode backgroundMode_ = BackgroundMode::kOpaque;
    std::optional<uint8_t> pen_;
    std::optional<uint8_t> brush_;
};

}  // namespace platform

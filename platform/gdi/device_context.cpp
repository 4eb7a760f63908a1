/*
 * Draws text, bitmaps, rectangles and ellipses straight into the rows of an 8-bit surface. Open
 * must succeed first: it begins access to the surface and sets the default colours, and Release
 * ends that access. Colours become palette indices when they are set, so drawing itself only
 * stores bytes. Each drawing operation clips to the surface, and the public ones do nothing while
 * no surface is open.
 */
#include "platform/gdi/device_context.h"

#include <algorithm>
#include <cmath>

#include "platform/video/blit_rows.h"

namespace platform {
namespace {

// Stands in for surfaces without a palette of their own; it is built once, on first use.
const Palette& StaticPalette() {
    static const Palette palette = [] {
        Palette p;
        for (int i = 0; i < 256; ++i) {
            Rgb c = StaticColor(i);
            p.entries[static_cast<size_t>(i)] = {c.red, c.green, c.blue, 0};
        }
        return p;
    }();
    return palette;
}

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};

}  // namespace

// Any surface still held is released first. If BeginDC fails, surface_ stays null, so later
// drawing calls return early.
SurfaceResult DeviceContext::Open(Surface& surface) {
    Release();
    SurfaceResult r = surface.BeginDC();
    if (r != SurfaceResult::kOk) return r;
    // This must come before the default colours, because IndexOf looks them up in this surface's
    // palette.
    surface_ = &surface;
    font_.reset();
    text_ = IndexOf(kBlack);
    background_ = IndexOf(kWhite);
    backgroundMode_ = BackgroundMode::kOpaque;
    pen_ = IndexOf(kBlack);
    brush_ = IndexOf(kWhite);
    return SurfaceResult::kOk;
}

void DeviceContext::Release() {
    // Clearing the pointer afterwards keeps EndDC to one call for each successful BeginDC, however
    // often Release is called.
    if (surface_) surface_->EndDC();
    surface_ = nullptr;
}

uint8_t DeviceContext::IndexOf(Rgb color) const {
    const Palette* palette =
        surface_ && surface_->palette() ? surface_->palette().get() : &StaticPalette();
    return palette->NearestIndex(color);
}

void DeviceContext::SetTextColor(Rgb color) {
    text_ = IndexOf(color);
}
void DeviceContext::SetBackgroundColor(Rgb color) {
    background_ = IndexOf(color);
}

// No colour means no pen, and ellipses then get no outline.
void DeviceContext::SetPen(std::optional<Rgb> color) {
    pen_ = color ? std::optional<uint8_t>(IndexOf(*color)) : std::nullopt;
}

void DeviceContext::SetBrush(std::optional<Rgb> color) {
    brush_ = color ? std::optional<uint8_t>(IndexOf(*color)) : std::nullopt;
}

// Right and bottom are exclusive. The caller must have checked surface_, which is used here
// without a test.
void DeviceContext::FillArea(const Rect& area, uint8_t index) {
    const int32_t left = std::max(area.left, 0), top = std::max(area.top, 0);
    const int32_t right = std::min(area.right, surface_->width());
    const int32_t bottom = std::min(area.bottom, surface_->height());
    for (int32_t y = top; y < bottom && left < right; ++y) {
        FillRow(surface_->Row(y) + left, right - left, index);
    }
}

void DeviceContext::Plot(int32_t x, int32_t y, uint8_t index) {
    if (x >= 0 && y >= 0 && x < surface_->width() && y < surface_->height()) {
        surface_->Row(y)[x] = index;
    }
}

void DeviceContext::CopyBitmap(int32_t x, int32_t y, int32_t w, int32_t h, const DibSection& bitmap,
                               int32_t sx, int32_t sy) {
    if (!surface_) return;
    // Clip against the bitmap, then against the surface.
    w = std::min(w, DibWidth(bitmap) - sx);
    // The far edges are limited while sx and sy still hold the caller's values; the steps below
    // move only the near edges.
    h = std::min(h, DibHeight(bitmap) - sy);
    // A start left of the bitmap shifts the target instead: x 10, sx -3, w 8 becomes x 13, sx 0, w
    // 5.
    if (sx < 0) {
        x -= sx;
        w += sx;
        sx = 0;
    }
    if (sy < 0) {
        y -= sy;
        h += sy;
        sy = 0;
    }
    // Here the source moves on by what the surface cuts off: x -4, sx 0, w 10 becomes x 0, sx 4, w
    // 6.
    if (x < 0) {
        sx -= x;
        w += x;
        x = 0;
    }
    if (y < 0) {
        sy -= y;
        h += y;
        y = 0;
    }
    w = std::min(w, surface_->width() - x);
    h = std::min(h, surface_->height() - y);
    if (w <= 0 || h <= 0) return;
    for (int32_t row = 0; row < h; ++row) {
        // Palette indices are copied as they are, with no matching between the bitmap's colours
        // and the surface's palette.
        std::copy_n(DibRow(bitmap, sy + row) + sx, w, surface_->Row(y + row) + x);
    }
}

// Returns the text's width in pixels even where it was clipped, or -1 without a surface or font.
int32_t DeviceContext::TextOut(int32_t x, int32_t y, std::string_view utf8) {
    if (!surface_) return -1;
    if (!font_) {
        // Open drops the font, so a default one is made at the first text drawn after it and then
        // kept.
        font_ = Font::Create(0, kFontWeightNormal);
        if (!font_) return -1;
    }
    const Font& font = *font_;
    // y is the top of the text cell; glyphs are placed from the baseline, which lies the font's
    // ascent below it.
    const int32_t baseline = y + font.ascent();
    const int32_t width = font.TextWidth(utf8);
    if (backgroundMode_ == BackgroundMode::kOpaque) {
        // The whole background goes down before any glyph, so a glyph reaching over its neighbour
        // is not wiped out.
        FillArea({x, y, x + width, y + font.height()}, background_);
    }
    int32_t penX = x;
    for (size_t pos = 0; pos < utf8.size();) {
        const Glyph& g = font.GlyphOf(NextCodePoint(utf8, pos));
        const int32_t left = penX + g.left;
        const int32_t top = baseline - g.top;
        for (int32_t row = 0; row < g.height; ++row) {
            const int32_t py = top + row;
            if (py < 0 || py >= surface_->height()) continue;
            const uint8_t* cover = g.coverage + static_cast<ptrdiff_t>(row) * g.width;
            uint8_t* out = surface_->Row(py);
            for (int32_t col = 0; col < g.width; ++col) {
                const int32_t px = left + col;
                // Any coverage above zero paints the full text colour, so edges are not blended.
                if (cover[col] && px >= 0 && px < surface_->width()) out[px] = text_;
            }
        }
        penX += g.advance;
    }
    return width;
}

// The caller may ask for outline only with a pen set and for fill only with a brush set, since
// both are dereferenced below.
void DeviceContext::DrawEllipse(const Rect& box, bool outline, bool fill) {
    if (!surface_ || box.IsEmpty()) return;
    // Pixel centres of the box: the ellipse through its outermost pixels.
    const double cx = (box.left + box.right - 1) / 2.0;
    // For a box from 0 to 5 both ways, the centre is 2 and the radius 2.5. Row 2 then spans pixels
    // 0 to 4, and row 0, with half width 1.5, spans 1 to 3.
    const double cy = (box.top + box.bottom - 1) / 2.0;
    const double rx = (box.right - box.left) / 2.0;
    const double ry = (box.bottom - box.top) / 2.0;
    // Span of row y inside the ellipse, or an empty span.
    auto span = [&](int32_t y, int32_t& from, int32_t& to) {
        // With from 1 and to 0, every x is outside the span, so pixels next to an empty row count
        // as edge.
        from = 1;
        to = 0;
        if (y < box.top || y >= box.bottom) return;
        const double dy = (y - cy) / ry;
        const double q = 1.0 - dy * dy;
        if (q < 0.0) return;
        const double half = rx * std::sqrt(q);
        // The small offset drops a pixel whose centre lies exactly on the curve, at both ends
        // alike, despite rounding.
        from = static_cast<int32_t>(std::ceil(cx - half + 1e-9));
        to = static_cast<int32_t>(std::floor(cx + half - 1e-9));
        from = std::max(from, box.left);
        to = std::min(to, box.right - 1);
    };
    // Only rows are clipped here, and Plot clips columns. Neighbour spans still use the full box,
    // so the surface's border gets no false outline.
    const int32_t top = std::max(box.top, 0);
    const int32_t bottom = std::min(box.bottom, surface_->height());
    for (int32_t y = top; y < bottom; ++y) {
        int32_t from, to, upFrom, upTo, downFrom, downTo;
        span(y, from, to);
        if (from > to) continue;
        span(y - 1, upFrom, upTo);
        span(y + 1, downFrom, downTo);
        for (int32_t x = from; x <= to; ++x) {
            // A pixel with a neighbour outside the ellipse is on its edge.
            const bool edge =
                x == from || x == to || x < upFrom || x > upTo || x < downFrom || x > downTo;
            if (edge && outline) {
                Plot(x, y, *pen_);
            } else if (!edge && fill) {
                // Without a pen the branch below gives edge pixels the brush colour too, so the
                // filled shape keeps its full size.
                Plot(x, y, *brush_);
            } else if (edge && fill && !outline) {
                Plot(x, y, *brush_);
            }
        }
    }
}

void DeviceContext::Ellipse(const Rect& box) {
    DrawEllipse(box, pen_.has_value(), brush_.has_value());
}

// A set brush is ignored here, so the inside stays as it was.
void DeviceContext::FullArc(const Rect& box) {
    DrawEllipse(box, pen_.has_value(), false);
}

void DeviceContext::FillRect(const Rect& area, Rgb color) {
    if (surface_) FillArea(area, IndexOf(color));
}

}  // namespace platform

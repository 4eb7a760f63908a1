/*
 * Draws and transforms pictures stored as one byte per pixel in a single row-by-row array. Lines,
 * frames, masks and blits all end in Set, which ignores coordinates outside the picture, so shapes
 * may hang over an edge; FillRect clips its bounds first and writes directly. Paint fills a mask's
 * shape, and Opaque turns a picture back into a mask. Cropping and mirroring return new pictures.
 * A Sheet is one large Bitmap into which Put blits frames by number.
 */
#include "data/kit/bitmap.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "data/kit/mask.h"

namespace zkdata {

Bitmap::Bitmap(int width, int height, uint8_t fill) : width_(width), height_(height) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("bitmap: empty size");
    // The cast comes before the product, so a large picture's size is not computed in int, where
    // it could overflow.
    pixels_.assign(static_cast<size_t>(width) * height, fill);
}

void Bitmap::Fill(uint8_t c) {
    std::fill(pixels_.begin(), pixels_.end(), c);
}

void Bitmap::FillRect(int x, int y, int w, int h, uint8_t c) {
    const int x0 = std::max(x, 0), x1 = std::min(x + w, width_);
    const int y0 = std::max(y, 0), y1 = std::min(y + h, height_);
    for (int yy = y0; yy < y1; ++yy) {
        for (int xx = x0; xx < x1; ++xx) pixels_[static_cast<size_t>(yy) * width_ + xx] = c;
    }
}

void Bitmap::FrameRect(int x, int y, int w, int h, uint8_t c) {
    // Needed because HLine and VLine swap reversed ends: a width of 0 would otherwise draw from x
    // - 1 to x instead of nothing.
    if (w <= 0 || h <= 0) return;
    HLine(x, x + w - 1, y, c);
    HLine(x, x + w - 1, y + h - 1, c);
    VLine(x, y, y + h - 1, c);
    VLine(x + w - 1, y, y + h - 1, c);
}

void Bitmap::HLine(int x0, int x1, int y, uint8_t c) {
    if (x0 > x1) std::swap(x0, x1);
    for (int x = x0; x <= x1; ++x) Set(x, y, c);
}

void Bitmap::VLine(int x, int y0, int y1, uint8_t c) {
    if (y0 > y1) std::swap(y0, y1);
    for (int y = y0; y <= y1; ++y) Set(x, y, c);
}

void Bitmap::Line(int x0, int y0, int x1, int y1, uint8_t c) {
    const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    // The error term decides which axis steps, and both tests use the value saved before either
    // changes it. From (0, 0) to (3, 1) it starts at 3 - 1 = 2, and the pixels are (0, 0), (1, 0),
    // (2, 1), (3, 1).
    int err = dx + dy;
    for (;;) {
        Set(x0, y0, c);
        if (x0 == x1 && y0 == y1) break;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

void Bitmap::Paint(const Mask& mask, uint8_t c, int x, int y) {
    Paint(
        mask, [c](int, int) { return c; }, x, y);
}

void Bitmap::Paint(const Mask& mask, const std::function<uint8_t(int, int)>& shader, int x, int y) {
    for (int my = 0; my < mask.height(); ++my) {
        for (int mx = 0; mx < mask.width(); ++mx) {
            if (mask.At(mx, my) && Inside(x + mx, y + my))
                Set(x + mx, y + my, shader(x + mx, y + my));
        }
    }
}

void Bitmap::Blit(const Bitmap& src, int x, int y, int key) {
    for (int sy = 0; sy < src.height(); ++sy) {
        for (int sx = 0; sx < src.width(); ++sx) {
            const uint8_t c = src.At(sx, sy);
            if (key >= 0 && c == key) continue;
            Set(x + sx, y + sy, c);
        }
    }
}

Bitmap Bitmap::Crop(int x, int y, int w, int h) const {
    Bitmap out(w, h);
    for (int yy = 0; yy < h; ++yy) {
        // Parts of the rectangle outside the source become index 0.
        for (int xx = 0; xx < w; ++xx) out.Set(xx, yy, Get(x + xx, y + yy, 0));
    }
    return out;
}

Bitmap Bitmap::MirroredX() const {
    Bitmap out(width_, height_);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) out.Set(width_ - 1 - x, y, At(x, y));
    }
    return out;
}

Bitmap Bitmap::MirroredY() const {
    Bitmap out(width_, height_);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) out.Set(x, height_ - 1 - y, At(x, y));
    }
    return out;
}

void Bitmap::Replace(uint8_t from, uint8_t to) {
    std::replace(pixels_.begin(), pixels_.end(), from, to);
}

Mask Bitmap::Opaque(uint8_t key) const {
    Mask m(width_, height_);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) m.Set(x, y, At(x, y) != key);
    }
    return m;
}

// Rows are rounded up: 9 frames at 4 per row need (9 + 3) / 4 = 3 rows. perRow must be at least 1,
// and 0 frames make an empty bitmap, which throws.
Sheet::Sheet(int frameWidth, int frameHeight, int frames, int perRow, uint8_t fill)
    : frameWidth_(frameWidth),
      frameHeight_(frameHeight),
      frames_(frames),
      perRow_(perRow),
      bitmap_(frameWidth * perRow, frameHeight * ((frames + perRow - 1) / perRow), fill) {}

void Sheet::Put(int n, const Bitmap& frame, int key) {
    bitmap_.Blit(frame, FrameX(n), FrameY(n), key);
}

}  // namespace zkdata

// 8-bit pictures drawn in code: palette indices, rows top-down, no padding.
// Drawing clips at the edges.  Shapes come as masks (mask.h) painted with a
// colour or a shader; the plain primitives here are for hard pixel work.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace zkdata {

class Mask;

class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, uint8_t fill = 0);

    int width() const { return width_; }
    int height() const { return height_; }
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    uint8_t At(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }
    // Outside the picture: `outside`.
    uint8_t Get(int x, int y, uint8_t outside) const { return Inside(x, y) ? At(x, y) : outside; }
    void Set(int x, int y, uint8_t c) {
        if (Inside(x, y)) pixels_[static_cast<size_t>(y) * width_ + x] = c;
    }
    std::span<const uint8_t> pixels() const { return pixels_; }
    std::span<uint8_t> pixels() { return pixels_; }

    void Fill(uint8_t c);
    void FillRect(int x, int y, int w, int h, uint8_t c);
    void FrameRect(int x, int y, int w, int h, uint8_t c);  // one-pixel border
    void HLine(int x0, int x1, int y, uint8_t c);
    void VLine(int x, int y0, int y1, uint8_t c);
    void Line(int x0, int y0, int x1, int y1, uint8_t c);  // Bresenham, both ends drawn

    // Paints the pixels of `mask` placed at (x, y).
    void Paint(const Mask& mask, uint8_t c, int x = 0, int y = 0);
    // Paints them with shader(x, y) in picture coordinates.
    void Paint(const Mask& mask, const std::function<uint8_t(int, int)>& shader, int x = 0,
               int y = 0);

    // Copies `src` to (x, y), leaving out its pixels of index `key` (key < 0:
    // copy every pixel).
    void Blit(const Bitmap& src, int x, int y, int key = -1);
    // The rectangle as a new picture.
    Bitmap Crop(int x, int y, int w, int h) const;
    Bitmap MirroredX() const;
    Bitmap MirroredY() const;
    // Every pixel of index `from` becomes `to`.
    void Replace(uint8_t from, uint8_t to);
    // The pixels that are not `key`.
    Mask Opaque(uint8_t key) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> pixels_;
};

// A sheet of equal frames: frame n at column n % perRow, row n / perRow, the
// layout that animations expect.
class Sheet {
public:
    Sheet(int frameWidth, int frameHeight, int frames, int perRow, uint8_t fill);
    Bitmap& bitmap() { return bitmap_; }
    const Bitmap& bitmap() const { return bitmap_; }
    int frameWidth() const { return frameWidth_; }
    int frameHeight() const { return frameHeight_; }
    int perRow() const { return perRow_; }
    int frames() const { return frames_; }
    // Top-left of frame n in the sheet.
    int FrameX(int n) const { return (n % perRow_) * frameWidth_; }
    int FrameY(int n) const { return (n / perRow_) * frameHeight_; }
    void Put(int n, const Bitmap& frame, int key = -1);

private:
    int frameWidth_, frameHeight_, frames_, perRow_;
    Bitmap bitmap_;
};

}  // namespace zkdata

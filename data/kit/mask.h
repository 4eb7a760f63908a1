// Pixel masks: shapes rasterised with 4 x 4 samples per pixel (a pixel is in
// when at least half of its samples are), and the morphology that outlines,
// shadows and bevels are made of.  Pixel (x, y) covers [x, x+1) x [y, y+1).
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace zkdata {

struct Point {
    double x = 0, y = 0;
};

class Mask {
public:
    Mask() = default;
    Mask(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    bool At(int x, int y) const { return bits_[static_cast<size_t>(y) * width_ + x] != 0; }
    bool Get(int x, int y) const {
        return x >= 0 && y >= 0 && x < width_ && y < height_ && At(x, y);
    }
    void Set(int x, int y, bool on) {
        if (x >= 0 && y >= 0 && x < width_ && y < height_)
            bits_[static_cast<size_t>(y) * width_ + x] = on;
    }
    int Count() const;
    bool Empty() const { return Count() == 0; }

    // Adds the pixels covered by a shape given as an inside test over the
    // bounding box [x0, x1) x [y0, y1) in pixel coordinates.
    void AddShape(const std::function<bool(double, double)>& inside, double x0, double y0,
                  double x1, double y1);
    void AddRect(int x, int y, int w, int h);
    void AddEllipse(double cx, double cy, double rx, double ry);
    // A closed polygon, even-odd rule.
    void AddPolygon(std::span<const Point> points);
    // A polyline drawn with a round pen of the given width.
    void AddStroke(std::span<const Point> points, double width);
    void AddMask(const Mask& other, int dx = 0, int dy = 0);
    void Subtract(const Mask& other, int dx = 0, int dy = 0);
    void Intersect(const Mask& other);

    // Grown by `radius` pixels (8-neighbour steps when `diagonal`, else 4).
    Mask Dilated(int radius = 1, bool diagonal = true) const;
    Mask Eroded(int radius = 1, bool diagonal = true) const;
    Mask Shifted(int dx, int dy) const;
    // The ring of pixels just outside the mask.
    Mask Outline(bool diagonal = true) const;
    // Pixels of the mask whose neighbour at (dx, dy) is outside it: the edge
    // facing that way (light on the top-left, shade on the bottom-right).
    Mask Edge(int dx, int dy) const;

private:
    Mask Morph(int radius, bool diagonal, bool grow) const;

    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> bits_;
};

// Points along an elliptic arc, angles in turns (0 right, 0.25 down).
std::vector<Point> Arc(double cx, double cy, double rx, double ry, double from, double to,
                       int steps);

}  // namespace zkdata

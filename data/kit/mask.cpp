/*
 * Rasterises shapes into a grid of one byte per pixel and combines such grids. Ellipses, polygons
 * and strokes each become an inside test that AddShape samples, while rectangles and whole masks
 * are written pixel for pixel. Writes go through Set, which ignores coordinates off the grid, so
 * shapes may hang over the border. The morphology functions return new masks and leave their
 * source alone.
 */
#include "data/kit/mask.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "data/kit/math.h"

namespace zkdata {

namespace {

constexpr int kSamples = 4;

// Squared distance from p to the nearest point of the segment. Clamping t gives strokes their
// round ends: for a = (0, 0), b = (10, 0) and p = (13, 4), t drops from 1.3 to 1 and the result is
// 9 + 16 = 25. A zero-length segment takes t = 0 and measures to a.
double SegmentDistance2(Point p, Point a, Point b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len2 = dx * dx + dy * dy;
    double t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0.0;
    t = t < 0 ? 0 : t > 1 ? 1 : t;
    const double ex = a.x + t * dx - p.x, ey = a.y + t * dy - p.y;
    return ex * ex + ey * ey;
}

}  // namespace

Mask::Mask(int width, int height) : width_(width), height_(height) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("mask: empty size");
    bits_.assign(static_cast<size_t>(width) * height, 0);
}

int Mask::Count() const {
    return static_cast<int>(std::count(bits_.begin(), bits_.end(), 1));
}

void Mask::AddShape(const std::function<bool(double, double)>& inside, double x0, double y0,
                    double x1, double y1) {
    // The box is widened to whole pixels and clipped to the mask. Nothing outside it is sampled,
    // so a box that is too small cuts the shape off.
    const int px0 = std::max(0, static_cast<int>(std::floor(x0)));
    const int py0 = std::max(0, static_cast<int>(std::floor(y0)));
    const int px1 = std::min(width_, static_cast<int>(std::ceil(x1)));
    const int py1 = std::min(height_, static_cast<int>(std::ceil(y1)));
    for (int y = py0; y < py1; ++y) {
        for (int x = px0; x < px1; ++x) {
            int hits = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    if (inside(x + (sx + 0.5) / kSamples, y + (sy + 0.5) / kSamples)) ++hits;
                }
            }
            // Eight of the sixteen samples are enough. The count starts afresh for each call, so
            // two shapes that each cover seven samples of a pixel leave it clear.
            if (2 * hits >= kSamples * kSamples) Set(x, y, true);
        }
    }
}

void Mask::AddRect(int x, int y, int w, int h) {
    for (int yy = y; yy < y + h; ++yy) {
        for (int xx = x; xx < x + w; ++xx) Set(xx, yy, true);
    }
}

void Mask::AddEllipse(double cx, double cy, double rx, double ry) {
    if (rx <= 0 || ry <= 0) return;
    AddShape(
        [=](double x, double y) {
            const double u = (x - cx) / rx, v = (y - cy) / ry;
            return u * u + v * v <= 1.0;
        },
        cx - rx, cy - ry, cx + rx, cy + ry);
}

void Mask::AddPolygon(std::span<const Point> points) {
    if (points.size() < 3) return;
    double x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
    for (const Point& p : points) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    std::vector<Point> poly(points.begin(), points.end());
    AddShape(
        [&poly](double x, double y) {
            bool in = false;
            for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
                const Point a = poly[i], b = poly[j];
                // An end exactly on the scan line counts as not above it. A corner shared by two
                // edges is then counted consistently, and horizontal edges drop out before the
                // division by b.y - a.y.
                if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) {
                    in = !in;
                }
            }
            return in;
        },
        x0, y0, x1, y1);
}

void Mask::AddStroke(std::span<const Point> points, double width) {
    if (points.empty()) return;
    const double r = width / 2, r2 = r * r;
    std::vector<Point> line(points.begin(), points.end());
    // A doubled point lets the loop run once and draw a round dot.
    if (line.size() == 1) line.push_back(line[0]);
    for (size_t i = 0; i + 1 < line.size(); ++i) {
        const Point a = line[i], b = line[i + 1];
        AddShape(
            [=](double x, double y) {
                return SegmentDistance2({x, y}, a, b) <= r2;
            },
            std::min(a.x, b.x) - r, std::min(a.y, b.y) - r, std::max(a.x, b.x) + r,
            std::max(a.y, b.y) + r);
    }
}

void Mask::AddMask(const Mask& other, int dx, int dy) {
    for (int y = 0; y < other.height(); ++y) {
        for (int x = 0; x < other.width(); ++x) {
            if (other.At(x, y)) Set(x + dx, y + dy, true);
        }
    }
}

void Mask::Subtract(const Mask& other, int dx, int dy) {
    for (int y = 0; y < other.height(); ++y) {
        for (int x = 0; x < other.width(); ++x) {
            if (other.At(x, y)) Set(x + dx, y + dy, false);
        }
    }
}

// Pixels beyond the border of other read as clear, so a smaller mask also clears everything
// outside its own area.
void Mask::Intersect(const Mask& other) {
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (!other.Get(x, y)) Set(x, y, false);
        }
    }
}

// One step of growing (a clear pixel next to a set one is set) or shrinking
// (a set pixel next to a clear one is cleared), repeated `radius` times.
Mask Mask::Morph(int radius, bool diagonal, bool grow) const {
    Mask out = *this;
    for (int step = 0; step < radius; ++step) {
        // Reading from a snapshot keeps a change from spreading further within the same step.
        // Off-mask neighbours read as clear, so shrinking also eats in from the border: a full 5 x
        // 5 mask eroded once keeps 3 x 3 pixels.
        const Mask in = out;
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                if (in.At(x, y) == grow) continue;
                bool touches = in.Get(x - 1, y) == grow || in.Get(x + 1, y) == grow ||
                               in.Get(x, y - 1) == grow || in.Get(x, y + 1) == grow;
                if (!touches && diagonal) {
                    touches = in.Get(x - 1, y - 1) == grow || in.Get(x + 1, y - 1) == grow ||
                              in.Get(x - 1, y + 1) == grow || in.Get(x + 1, y + 1) == grow;
                }
                if (touches) out.Set(x, y, grow);
            }
        }
    }
    return out;
}

Mask Mask::Dilated(int radius, bool diagonal) const {
    return Morph(radius, diagonal, true);
}

Mask Mask::Eroded(int radius, bool diagonal) const {
    return Morph(radius, diagonal, false);
}

Mask Mask::Shifted(int dx, int dy) const {
    Mask out(width_, height_);
    out.AddMask(*this, dx, dy);
    return out;
}

// A shape touching the border gets no ring on that side, so it needs a pixel of margin.
Mask Mask::Outline(bool diagonal) const {
    Mask out = Dilated(1, diagonal);
    out.Subtract(*this);
    return out;
}

Mask Mask::Edge(int dx, int dy) const {
    Mask out(width_, height_);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            // For a 3 x 3 square, (dx, dy) = (-1, -1) picks the top row and left column, 5 pixels.
            if (At(x, y) && !Get(x + dx, y + dy)) out.Set(x, y, true);
        }
    }
    return out;
}

// Returns steps + 1 points with both ends included, so a full turn ends where it began and closes
// the curve. steps must be at least 1, as it is the divisor.
std::vector<Point> Arc(double cx, double cy, double rx, double ry, double from, double to,
                       int steps) {
    std::vector<Point> out;
    for (int i = 0; i <= steps; ++i) {
        const double t = from + (to - from) * i / steps;
        out.push_back({cx + rx * CosTurns(t), cy + ry * SinTurns(t)});
    }
    return out;
}

}  // namespace zkdata

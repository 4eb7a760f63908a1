// Creature pictures: one picture holds one row of frames per animation; a
// left-facing row is the right-facing one mirrored, and so are its hit
// rectangles.  Stage palette, keyed on the top-left pixel.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "data/dataset.h"
#include "data/kit/bitmap.h"
#include "data/kit/mask.h"
#include "data/write/fai.h"

namespace zkdata {

using Painter = std::function<void(Bitmap& frame, int n)>;

// One animation row of a picture: what it draws and how it plays.
struct CreatureRow {
    std::string fai;  // the ".fai" file, "" for a row only mirrored from
    int frames;
    uint32_t duration;
    uint8_t flags;
    bool faceRight;
    bool mirrored;  // the row is the painter's frames mirrored
    std::vector<HitRect> hits;
    Painter paint;
};

// A sheet of `frames` frames of w x h (`perRow` a row), frame n painted by
// paint(frame, n) on the transparent colour.
Sheet PaintSheet(int w, int h, int frames, int perRow, const Painter& paint);

HitRect Mirror(HitRect r, int w);
std::vector<HitRect> Mirror(const std::vector<HitRect>& hits, int w);

void Disc(Bitmap& b, double cx, double cy, double rx, double ry, uint8_t c);
void Poly(Bitmap& b, std::initializer_list<Point> pts, uint8_t c);

// A right-facing row and its mirrored left-facing twin.
std::vector<CreatureRow> Pair(const std::string& right, const std::string& left, int frames,
                              uint32_t duration, uint8_t flags, std::vector<HitRect> hits,
                              const Painter& paint);

// Draws the rows (w x h frames) into one picture and writes it with the
// rows' animations.
void AddCreature(DataSet& set, const std::string& image, int w, int h,
                 const std::vector<CreatureRow>& rows, const std::string& loader,
                 const std::string& what);

}  // namespace zkdata

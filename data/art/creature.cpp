/*
 * Turns painter callbacks into pictures and animation records. Each frame is painted on its own
 * key-coloured bitmap and then copied into a sheet or into a creature's picture. For a creature,
 * Pair describes a right-facing row and its twin with the same painter and unmirrored hit
 * rectangles. AddCreature does the flipping of both, adds the encoded picture to the set, and then
 * one animation for each row that names a file.
 */
#include "data/art/creature.h"

#include <algorithm>

#include "data/art/palettes.h"
#include "data/write/image_files.h"

namespace zkdata {

Sheet PaintSheet(int w, int h, int frames, int perRow, const Painter& paint) {
    Sheet sheet(w, h, frames, perRow, kKey);
    for (int n = 0; n < frames; ++n) {
        Bitmap frame(w, h, kKey);
        paint(frame, n);
        sheet.Put(n, frame);
    }
    return sheet;
}

// The edges swap roles so that left stays below right: with w = 32, 4..10 becomes 22..28.
HitRect Mirror(HitRect r, int w) {
    return {w - r.right, r.top, w - r.left, r.bottom, r.attr};
}

std::vector<HitRect> Mirror(const std::vector<HitRect>& hits, int w) {
    std::vector<HitRect> out;
    for (const HitRect& r : hits) out.push_back(Mirror(r, w));
    return out;
}

void Disc(Bitmap& b, double cx, double cy, double rx, double ry, uint8_t c) {
    Mask m(b.width(), b.height());
    m.AddEllipse(cx, cy, rx, ry);
    b.Paint(m, c);
}

void Poly(Bitmap& b, std::initializer_list<Point> pts, uint8_t c) {
    Mask m(b.width(), b.height());
    std::vector<Point> v(pts);
    m.AddPolygon(v);
    b.Paint(m, c);
}

std::vector<CreatureRow> Pair(const std::string& right, const std::string& left, int frames,
                              uint32_t duration, uint8_t flags, std::vector<HitRect> hits,
                              const Painter& paint) {
    return {{right, frames, duration, flags, true, false, hits, paint},
            {left, frames, duration, flags, false, true, hits, paint}};
}

void AddCreature(DataSet& set, const std::string& image, int w, int h,
                 const std::vector<CreatureRow>& rows, const std::string& loader,
                 const std::string& what) {
    // The longest row sets the picture's width; shorter rows leave key colour at their right end.
    int perRow = 1;
    for (const CreatureRow& r : rows) perRow = std::max(perRow, r.frames);
    Bitmap picture(w * perRow, h * int(rows.size()), kKey);
    for (size_t i = 0; i < rows.size(); ++i) {
        const CreatureRow& r = rows[i];
        for (int n = 0; n < r.frames; ++n) {
            // Mirroring a separate frame flips it within its own cell, so the frames keep their
            // order along the row.
            Bitmap frame(w, h, kKey);
            r.paint(frame, n);
            picture.Blit(r.mirrored ? frame.MirroredX() : frame, n * w, int(i) * h);
        }
    }
    set.Add(image, loader, what, EncodeImg(picture, StagePalette()));
    for (size_t i = 0; i < rows.size(); ++i) {
        const CreatureRow& r = rows[i];
        // A row without a file still occupies its band, so i keeps counting: row 2 at h = 48 spans
        // 96 to 144.
        if (r.fai.empty()) continue;
        Fai fai;
        fai.top = int(i) * h;
        fai.right = w;
        fai.bottom = fai.top + h;
        fai.framesPerRow = r.frames;
        fai.playFlags = r.flags;
        fai.faceRight = r.faceRight;
        const std::vector<HitRect> hits = r.mirrored ? Mirror(r.hits, w) : r.hits;
        fai.frames.assign(r.frames, FaiFrame{r.duration, hits});
        set.Add(r.fai, loader,
                std::to_string(r.frames) + " frames of " + std::to_string(r.duration) +
                    " ticks from row " + std::to_string(i) + " of " + image +
                    (r.faceRight ? ", facing right" : ", facing left"),
                EncodeFai(fai));
    }
}

}  // namespace zkdata

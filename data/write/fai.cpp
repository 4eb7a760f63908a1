/*
 * Describes an animation over a picture sheet and turns such a description into file bytes.
 * SheetAnimation fills in the uniform case; EncodeFai checks a description first, then writes a
 * header followed by per-frame arrays.
 */
#include "data/write/fai.h"

#include <stdexcept>

#include "formats/byte_io.h"

namespace zkdata {

Fai SheetAnimation(const Sheet& sheet, uint32_t duration, uint8_t playFlags, bool faceRight,
                   const std::vector<HitRect>& hits) {
    Fai fai;
    fai.right = sheet.frameWidth();
    fai.bottom = sheet.frameHeight();
    fai.framesPerRow = sheet.perRow();
    fai.playFlags = playFlags;
    fai.faceRight = faceRight;
    // Each frame gets its own copy of the rectangles, so the equal counts that EncodeFai demands
    // hold from the start.
    fai.frames.assign(sheet.frames(), FaiFrame{duration, hits});
    return fai;
}

std::vector<uint8_t> EncodeFai(const Fai& fai) {
    if (fai.frames.empty()) throw std::invalid_argument("fai: no frames");
    if (fai.framesPerRow < 1) throw std::invalid_argument("fai: frames per row below 1");
    // The header carries one hit count for the whole file, so frame 0 sets it and the others must
    // match.
    const size_t hits = fai.frames[0].hits.size();
    if (hits > kMaxHitRects) throw std::invalid_argument("fai: more than 16 hit rectangles");
    for (const FaiFrame& f : fai.frames) {
        if (f.hits.size() != hits) throw std::invalid_argument("fai: frames differ in hits");
    }
    formats::ByteWriter w;
    w.U8('F');
    w.U8('A');
    w.U8('I');
    w.U8('2');
    w.I32(fai.left);
    w.I32(fai.top);
    w.I32(fai.right);
    w.I32(fai.bottom);
    w.I32(fai.anchorX);
    w.I32(fai.framesPerRow);
    w.I32(0);  // spare
    w.I32(static_cast<int32_t>(fai.frames.size()));
    w.I32(static_cast<int32_t>(hits));
    w.U32(fai.playFlags);
    w.U32(fai.faceRight ? 1 : 0);
    // Three separate runs, not one record per frame: 2 frames with 3 hits give 2 durations, then 6
    // attributes, then 24 coordinates.
    for (const FaiFrame& f : fai.frames) w.U32(f.duration);
    for (const FaiFrame& f : fai.frames) {
        for (const HitRect& h : f.hits) w.U32(h.attr);
    }
    for (const FaiFrame& f : fai.frames) {
        for (const HitRect& h : f.hits) {
            w.I32(h.left);
            w.I32(h.top);
            w.I32(h.right);
            w.I32(h.bottom);
        }
    }
    return w.Take();
}

}  // namespace zkdata

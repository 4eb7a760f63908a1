// ".fai" animations: where frame 0 lies in the picture, the frame layout,
// per-frame durations, play flags, the facing byte and up to 16 hit
// rectangles per frame, each with a 32-bit attribute.
#pragma once

#include <cstdint>
#include <vector>

#include "data/kit/bitmap.h"

namespace zkdata {

// Play flags.
inline constexpr uint8_t kAniPingPong = 0x01;
inline constexpr uint8_t kAniLoop = 0x02;
inline constexpr uint8_t kAniReportEnd = 0x04;

inline constexpr int kMaxHitRects = 16;

struct HitRect {
    int32_t left = 0, top = 0, right = 0, bottom = 0;  // relative to the frame's top-left
    uint32_t attr = 0;
};

struct FaiFrame {
    uint32_t duration = 1;  // frames shown
    std::vector<HitRect> hits;
};

struct Fai {
    int32_t left = 0, top = 0, right = 0, bottom = 0;  // frame 0 in the picture
    int32_t anchorX = 0;
    int32_t framesPerRow = 1;
    uint8_t playFlags = 0;
    bool faceRight = true;
    std::vector<FaiFrame> frames;  // every frame has the same number of hit rectangles
};

// An animation over the frames of `sheet` (frame 0 at its top-left), each
// shown `duration` frames, with the same hit rectangles in every frame.
Fai SheetAnimation(const Sheet& sheet, uint32_t duration, uint8_t playFlags, bool faceRight,
                   const std::vector<HitRect>& hits = {});

// The file's bytes.  Throws std::invalid_argument for no frames, frames that
// differ in hit count, more than 16 hits or a frames-per-row below 1.
std::vector<uint8_t> EncodeFai(const Fai& fai);

}  // namespace zkdata

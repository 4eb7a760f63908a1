// Shared pieces of the sprite tests: a private working folder, animation
// files built in memory, and small surfaces.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/sprite/ani_init.h"
#include "engine/sprite/sprite.h"
#include "platform/base/message.h"

namespace test {

using Bytes = std::vector<uint8_t>;

void Put32(Bytes& b, uint32_t v);
void WriteFile(const std::string& name, const Bytes& bytes);

// A ".fai" file.  Durations default to 1; attributes and rectangles are taken
// frame by frame, `hits` of each.
struct Fai {
    IntRect rect{0, 0, 8, 8};
    int32_t anchorX = 0;
    int32_t framesPerRow = 4;
    int32_t spare = 0;
    int32_t frames = 1;
    int32_t hits = 0;
    uint32_t playFlags = 0;
    uint32_t facing = 1;
    std::vector<uint32_t> durations;  // empty: 1 each
    std::vector<uint32_t> attrs;      // frames x hits
    std::vector<IntRect> rects;       // frames x hits
    Bytes Encode() const;
};

// An uncompressed 8-bit bitmap file whose stored pixel bytes (bottom-up rows)
// are `pixels`.
Bytes Bitmap(int32_t w, int32_t h, const Bytes& pixels, uint16_t bits = 8);

// The same from the picture's pixel (x, y), top row first; width a multiple of 4.
template <class F>
Bytes BitmapOf(int32_t w, int32_t h, F f) {
    Bytes stored;
    for (int32_t row = h - 1; row >= 0; --row)
        for (int32_t x = 0; x < w; ++x) stored.push_back(uint8_t(f(x, row)));
    return Bitmap(w, h, stored);
}

// A ".mvf" file.
Bytes Mvf(const std::vector<IntPoint>& points, uint8_t repeat = 0, uint8_t roundTrip = 0,
          uint8_t ridden = 0, uint8_t vanish = 0, uint8_t stays = 0);

// An animation built in code: `frames` frames of w x h in rows of `perRow`.
AniInit MakeAni(int32_t frames, int32_t perRow, int32_t w, int32_t h, uint8_t playFlags = 0,
                uint32_t duration = 1);

// A surface whose pixel (x, y) is f(x, y).
template <class F>
SurfacePtr MakeSurface(int32_t w, int32_t h, F f) {
    SurfacePtr s = platform::Surface::Create(w, h);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) s->Row(y)[x] = uint8_t(f(x, y));
    return s;
}

// The visible w x h pixels of a surface, row by row.
Bytes PixelsOf(const platform::Surface& s);

// Compares with tests/sprite/golden/<name>; ZK_REGEN_GOLDEN=1 writes it instead.
void ExpectGolden(const std::string& name, const Bytes& pixels);

// Texts of the message boxes shown while it lives.
using Messages = platform::RecordingMessages;

}  // namespace test

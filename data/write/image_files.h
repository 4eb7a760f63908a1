// Picture and palette files: ".img" (the codec's run-length format, the same
// bytes that CompressionFile makes of the ".bmp"), uncompressed 8-bit ".bmp"
// and ".act" palettes (768 bytes of red, green, blue).
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "data/kit/bitmap.h"
#include "data/kit/palette.h"

namespace zkdata {

std::vector<uint8_t> EncodeAct(const Palette& palette);

// The pixel array as stored in both files: rows bottom-up, each padded with
// zeros to a multiple of 4 bytes.
std::vector<uint8_t> StoredPixels(const Bitmap& bitmap);

std::vector<uint8_t> EncodeBmp(const Bitmap& bitmap, const Palette& palette);
std::vector<uint8_t> EncodeImg(const Bitmap& bitmap, const Palette& palette);

// An ".img" of a width x height picture whose stored pixel array is `stored`
// exactly ((width + padding) x height bytes): the form of translucency tables,
// which the game indexes in stored order.
std::vector<uint8_t> EncodeImgStored(int width, int height, std::span<const uint8_t> stored,
                                     const Palette& palette);

}  // namespace zkdata

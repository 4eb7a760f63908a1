/*
 * Turns 8-bit pictures and their palettes into file bytes. StoredPixels makes the padded,
 * bottom-up array that both picture formats share; EncodeBmp writes it as it is, while EncodeImg
 * passes it to EncodeImgStored for run-length packing. Both write the same form of colour table,
 * whereas EncodeAct writes bare red, green, blue triples.
 */
#include "data/write/image_files.h"

#include <stdexcept>

#include "formats/byte_io.h"

namespace zkdata {

namespace {

// File header, info header and 256 colours of 4 bytes: 1078 bytes, which is also the offset of the
// pixels.
constexpr uint32_t kBmpHeaderBytes = 14 + 40 + 1024;

int Padding(int width) {
    // The outer remainder turns 4 into 0 for widths that already fit: width 5 gives 3, width 8
    // gives 0.
    return (4 - width % 4) % 4;
}

void WriteColourTable(formats::ByteWriter& w, const Palette& palette) {
    for (int i = 0; i < 256; ++i) {
        w.U8(palette[i].b);
        w.U8(palette[i].g);
        w.U8(palette[i].r);
        w.U8(0);
    }
}

}  // namespace

std::vector<uint8_t> EncodeAct(const Palette& palette) {
    std::vector<uint8_t> out;
    for (int i = 0; i < 256; ++i) {
        out.push_back(palette[i].r);
        out.push_back(palette[i].g);
        out.push_back(palette[i].b);
    }
    return out;
}

std::vector<uint8_t> StoredPixels(const Bitmap& bitmap) {
    const int pitch = bitmap.width() + Padding(bitmap.width());
    std::vector<uint8_t> out(static_cast<size_t>(pitch) * bitmap.height(), 0);
    for (int y = 0; y < bitmap.height(); ++y) {
        // The top picture row goes last: with height 3, y = 0 lands at 2 * pitch. Padding bytes
        // keep the zero from the initial fill.
        const size_t row = static_cast<size_t>(bitmap.height() - 1 - y) * pitch;
        for (int x = 0; x < bitmap.width(); ++x) out[row + x] = bitmap.At(x, y);
    }
    return out;
}

std::vector<uint8_t> EncodeBmp(const Bitmap& bitmap, const Palette& palette) {
    const std::vector<uint8_t> pixels = StoredPixels(bitmap);
    formats::ByteWriter w;
    w.U8('B');
    w.U8('M');
    w.U32(kBmpHeaderBytes + static_cast<uint32_t>(pixels.size()));
    w.U16(0);
    w.U16(0);
    w.U32(kBmpHeaderBytes);
    w.U32(40);
    w.I32(bitmap.width());
    w.I32(bitmap.height());  // positive: bottom-up
    w.U16(1);
    w.U16(8);
    w.U32(0);  // no compression
    w.U32(static_cast<uint32_t>(pixels.size()));
    w.I32(0);
    w.I32(0);
    w.U32(0);  // all 256 colours
    w.U32(0);
    WriteColourTable(w, palette);
    w.Bytes(pixels);
    return w.Take();
}

std::vector<uint8_t> EncodeImgStored(int width, int height, std::span<const uint8_t> stored,
                                     const Palette& palette) {
    // Besides matching the size, this guarantees at least one byte, which the read of stored[0]
    // below relies on.
    if (width <= 0 || height <= 0 ||
        stored.size() != static_cast<size_t>(width + Padding(width)) * height) {
        throw std::invalid_argument("img: pixel array does not match the size");
    }
    // Runs of up to 255 equal bytes, not broken at row ends.
    std::vector<uint8_t> pairs;
    uint8_t value = stored[0];
    int count = 1;
    for (size_t i = 1; i < stored.size(); ++i) {
        // The limit keeps the count within one byte: 300 equal bytes become the pairs (255, v) and
        // (45, v).
        if (stored[i] == value && count < 255) {
            ++count;
        } else {
            pairs.push_back(static_cast<uint8_t>(count));
            pairs.push_back(value);
            value = stored[i];
            count = 1;
        }
    }
    // The loop stores a run only when the next one begins, so the last run is still pending here.
    pairs.push_back(static_cast<uint8_t>(count));
    pairs.push_back(value);

    formats::ByteWriter w;
    w.U8('I');
    w.U8('M');
    w.U16(0);
    w.I32(width);
    w.I32(height);
    w.U32(static_cast<uint32_t>(pairs.size()));
    WriteColourTable(w, palette);
    w.Bytes(pairs);
    return w.Take();
}

std::vector<uint8_t> EncodeImg(const Bitmap& bitmap, const Palette& palette) {
    return EncodeImgStored(bitmap.width(), bitmap.height(), StoredPixels(bitmap), palette);
}

}  // namespace zkdata

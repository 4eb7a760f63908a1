/*
 * Copies, fills and stretches single rows of palette indices; the keyed variants write back the
 * old pixel where the source equals the key, which avoids a branch. Only CopyRow allows
 * overlapping rows, and counts must not be negative.
 */
#include "platform/video/blit_rows.h"

#include <cstring>

namespace platform {

void CopyRow(uint8_t* dst, const uint8_t* src, int32_t count) {
    std::memmove(dst, src, static_cast<size_t>(count));
}

void CopyRowKeyed(uint8_t* __restrict dst, const uint8_t* __restrict src, int32_t count,
                  uint8_t key) {
    for (int32_t i = 0; i < count; ++i) {
        uint8_t s = src[i];
        dst[i] = s == key ? dst[i] : s;
    }
}

void FillRow(uint8_t* dst, int32_t count, uint8_t index) {
    std::memset(dst, index, static_cast<size_t>(count));
}

// Start 0 and step 0x8000 read source pixels 0, 0, 1, 1: double width. The position is 32 bits
// wide, so source indices stay below 65536.
void StretchRow(uint8_t* __restrict dst, const uint8_t* __restrict src, int32_t count,
                uint32_t start, uint32_t step) {
    for (int32_t i = 0; i < count; ++i)
        dst[i] = src[(start + static_cast<uint32_t>(i) * step) >> 16];
}

void StretchRowKeyed(uint8_t* __restrict dst, const uint8_t* __restrict src, int32_t count,
                     uint32_t start, uint32_t step, uint8_t key) {
    for (int32_t i = 0; i < count; ++i) {
        uint8_t s = src[(start + static_cast<uint32_t>(i) * step) >> 16];
        dst[i] = s == key ? dst[i] : s;
    }
}

}  // namespace platform

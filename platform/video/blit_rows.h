// The row loops behind every blit: plain loops the compiler vectorises.
#pragma once

#include <cstdint>

namespace platform {

void CopyRow(uint8_t* dst, const uint8_t* src, int32_t count);
void CopyRowKeyed(uint8_t* dst, const uint8_t* src, int32_t count, uint8_t key);
void FillRow(uint8_t* dst, int32_t count, uint8_t index);

// dst[i] = src[(start + i * step) >> 16], 16.16 fixed point.
void StretchRow(uint8_t* dst, const uint8_t* src, int32_t count, uint32_t start, uint32_t step);
void StretchRowKeyed(uint8_t* dst, const uint8_t* src, int32_t count, uint32_t start, uint32_t step,
                     uint8_t key);

}  // namespace platform

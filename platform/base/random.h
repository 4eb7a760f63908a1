// The C library's rand with the classic 15-bit range, deterministic everywhere.
#pragma once

#include <cstdint>

namespace platform {

constexpr int kRandMax = 32767;

void SeedRandom(uint32_t seed);
int Random();  // 0 .. kRandMax: seed = seed * 214013 + 2531011; (seed >> 16) & 0x7FFF

}  // namespace platform

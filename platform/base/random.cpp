/*
 * Steps a 32-bit generator whose state wraps; seed 1 gives 41 first.
 */
#include "platform/base/random.h"

namespace platform {
namespace {
uint32_t g_seed = 1;
}

void SeedRandom(uint32_t seed) {
    g_seed = seed;
}

int Random() {
    g_seed = g_seed * 214013u + 2531011u;
    return static_cast<int>((g_seed >> 16) & 0x7FFF);
}

}  // namespace platform

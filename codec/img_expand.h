// The run-length expansion itself, compiled into each source that includes it
// for that source's instruction set (everything here has internal linkage):
// img_codec.cpp builds it for any x86-64, img_expand_avx2.cpp for AVX2.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>

#if defined(__AVX2__)
#include <immintrin.h>
#endif

namespace ombrix {
namespace {

// 32 bytes of `value` at `at`: one store with AVX2, two without.
inline void Store32(uint8_t* at, uint8_t value) {
#if defined(__AVX2__)
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(at), _mm256_set1_epi8(char(value)));
#else
    const uint64_t word = 0x0101010101010101ull * value;
    const uint64_t wide[4] = {word, word, word, word};
    std::memcpy(at, wide, 32);
#endif
}

// Stores a run of n >= 2 bytes exactly, as a few word stores that may overlap
// inside the run: a call of memset costs more than the run itself for the
// short runs of sprite sheets (and a byte loop would be turned into one).
inline void StoreRun(uint8_t* dst, uint8_t value, uint32_t n) {
    if (n < 4) {
        // 2 or 3 bytes: first, last and middle (all inside the run).
        dst[0] = value;
        dst[n - 1] = value;
        dst[n / 2] = value;
        return;
    }
    const uint64_t word = 0x0101010101010101ull * value;
    if (n < 8) {
        const uint32_t half = uint32_t(word);
        std::memcpy(dst, &half, 4);
        std::memcpy(dst + n - 4, &half, 4);
        return;
    }
    if (n < 16) {
        std::memcpy(dst, &word, 8);
        std::memcpy(dst + n - 8, &word, 8);
        return;
    }
    if (n < 32) {
        const uint64_t wide[2] = {word, word};
        std::memcpy(dst, wide, 16);
        std::memcpy(dst + n - 16, wide, 16);
        return;
    }
    for (uint32_t i = 0; i + 32 < n; i += 32) Store32(dst + i, value);
    Store32(dst + n - 32, value);
}

// The pairs (count, value, ...) into `dst`, at most `limit` bytes; the bytes
// written.
inline uint32_t ExpandRunsHere(std::span<const uint8_t> data, uint8_t* dst, uint32_t limit) {
    const uint8_t* p = data.data();
    const uint8_t* const end = p + (data.size() & ~size_t(1));
    uint32_t offset = 0;
    while (p != end && offset < limit) {
        const uint32_t n = std::min<uint32_t>(p[0], limit - offset);
        const uint8_t value = p[1];
        p += 2;
        if (n == 1) {
            dst[offset++] = value;  // the most common run of all
            continue;
        }
        if (n != 0) StoreRun(dst + offset, value, n);
        offset += n;
    }
    return offset;
}

}  // namespace
}  // namespace ombrix

/*
 * Turns the bytes of an ".img" file into 8-bit pixels and a bitmap description. A caller fills the
 * header with ReadHeader, then passes it to ExpandFile for the pixels and to FillInfo for the
 * palette and sizes.
 */
#include "codec/img_codec.h"

#include <algorithm>
#include <cstring>

#include "codec/img_expand.h"

namespace ombrix {

#if defined(OMBRIX_AVX2)
// img_expand_avx2.cpp: the same expansion built for AVX2.
uint32_t ExpandRunsAvx2(std::span<const uint8_t> data, uint8_t* dst, uint32_t limit);
#endif

bool ReadHeader(std::span<const uint8_t> file, ImgHeader& header) {
    // A short file leaves header untouched. The signature is not checked here.
    if (file.size() < sizeof header) return false;
    std::memcpy(&header, file.data(), sizeof header);
    return true;
}

uint32_t ExpandRuns(std::span<const uint8_t> data, uint8_t* dst, uint32_t limit) {
#if defined(OMBRIX_AVX2)
    // Asked once, at the first call; later calls reuse the answer.
    static const bool avx2 = __builtin_cpu_supports("avx2");
    if (avx2) return ExpandRunsAvx2(data, dst, limit);
#endif
    return ExpandRunsHere(data, dst, limit);
}

uint32_t ExpandFile(std::span<const uint8_t> file, const ImgHeader& header, uint8_t* dst,
                    uint32_t limit) {
    // Also keeps the subtraction below from wrapping round.
    if (file.size() <= sizeof header) return 0;
    const size_t present = std::min<size_t>(header.dataSize, file.size() - sizeof header);
    // An odd byte at the end of what the file holds counts as a pair whose
    // value was never read (0), as a short read leaves it.
    const std::span<const uint8_t> data = file.subspan(sizeof header, present & ~size_t(1));
    uint32_t written = ExpandRuns(data, dst, limit);
    // With dataSize 10 and 7 bytes present, three pairs are expanded and the seventh byte is a
    // count of zeros. When all declared bytes are present, an odd last one is ignored.
    if ((present & 1) && present < header.dataSize && written < limit) {
        const uint32_t n = std::min<uint32_t>(file[sizeof header + present - 1], limit - written);
        std::memset(dst + written, 0, n);
        written += n;
    }
    return written;
}

void FillInfo(const ImgHeader& header, uint32_t pixelBytes, DibInfo& info) {
    std::memset(&info, 0, sizeof info);
    info.header.size = sizeof(DibInfoHeader);
    info.header.width = header.width;
    info.header.height = header.height;
    info.header.planes = 1;
    info.header.bitCount = 8;
    info.header.sizeImage = pixelBytes;
    std::memcpy(info.colors, header.palette, sizeof info.colors);
}

}  // namespace ombrix

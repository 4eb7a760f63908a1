#include "codec/img_codec.h"

#include <algorithm>
#include <cstring>

namespace ombrix {

namespace {

// Stores `n` bytes of `value` exactly, 1 <= n <= 32, as a few possibly
// overlapping word stores inside the run (a byte loop would become a call
// of memset, which is slow for short lengths).
inline void StoreShortRun(uint8_t* dst, uint8_t value, uint32_t n) {
    const uint64_t word = 0x0101010101010101ull * value;
    if (n >= 8) {
        std::memcpy(dst, &word, 8);
        if (n > 16) std::memcpy(dst + 8, &word, 8);
        if (n > 24) std::memcpy(dst + 16, &word, 8);
        std::memcpy(dst + n - 8, &word, 8);
        return;
    }
    if (n >= 4) {
        const uint32_t half = uint32_t(word);
        std::memcpy(dst, &half, 4);
        std::memcpy(dst + n - 4, &half, 4);
        return;
    }
    if (n >= 2) {
        const uint16_t pair = uint16_t(word);
        std::memcpy(dst, &pair, 2);
        std::memcpy(dst + n - 2, &pair, 2);
        return;
    }
    dst[0] = value;
}

constexpr uint32_t kShortRun = 32;

}  // namespace

bool ReadHeader(std::span<const uint8_t> file, ImgHeader& header) {
    if (file.size() < sizeof header) return false;
    std::memcpy(&header, file.data(), sizeof header);
    return true;
}

uint32_t ExpandRuns(std::span<const uint8_t> data, uint8_t* dst, uint32_t limit) {
    const size_t pairs = data.size() / 2;
    const uint8_t* p = data.data();
    uint32_t offset = 0;
    for (size_t i = 0; i < pairs && offset < limit; ++i, p += 2) {
        const uint32_t n = std::min<uint32_t>(p[0], limit - offset);
        if (n == 0) continue;
        if (n <= kShortRun)
            StoreShortRun(dst + offset, p[1], n);
        else
            std::memset(dst + offset, p[1], n);
        offset += n;
    }
    return offset;
}

uint32_t ExpandFile(std::span<const uint8_t> file, const ImgHeader& header, uint8_t* dst,
                    uint32_t limit) {
    if (file.size() <= sizeof header) return 0;
    const size_t present = std::min<size_t>(header.dataSize, file.size() - sizeof header);
    // An odd byte at the end of what the file holds counts as a pair whose
    // value was never read (0), as a short read leaves it.
    const std::span<const uint8_t> data = file.subspan(sizeof header, present & ~size_t(1));
    uint32_t written = ExpandRuns(data, dst, limit);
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

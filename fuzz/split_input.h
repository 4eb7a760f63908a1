// Splits one fuzz input into several files: each part but the last is
// preceded by its length in two bytes (little-endian); a length past the end
// takes what is left.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace fuzz {

inline std::vector<std::span<const uint8_t>> SplitInput(const uint8_t* data, size_t size,
                                                        size_t parts) {
    std::vector<std::span<const uint8_t>> out;
    std::span<const uint8_t> rest(data, size);
    for (size_t i = 0; i + 1 < parts; ++i) {
        if (rest.size() < 2) {
            out.push_back({});
            continue;
        }
        const size_t n = std::min<size_t>(rest.size() - 2, size_t(rest[0] | rest[1] << 8));
        out.push_back(rest.subspan(2, n));
        rest = rest.subspan(2 + n);
    }
    out.push_back(rest);
    return out;
}

}  // namespace fuzz

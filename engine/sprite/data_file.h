// Whole data files for the engine's readers.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// The bytes of a data file named as the data files name it (either slash,
// below the working folder).  A file that cannot be opened is reported with
// "<name>の読み込みに失敗", one that cannot be read with "ReadFileに失敗".
std::optional<std::vector<uint8_t>> ReadDataFile(std::string_view name);

// Little-endian values at an offset the caller has checked.
inline uint32_t ReadU32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
inline int32_t ReadI32(const uint8_t* p) {
    return static_cast<int32_t>(ReadU32(p));
}

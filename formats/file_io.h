// Whole-file reading and atomic writing for the format readers and writers.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "formats/result.h"
#include "platform/base/textfile.h"

namespace formats {

// Reads the file and parses it with `read` (bytes → Result<T>).
template <class Read>
auto LoadWith(const std::string& path, Read read) -> decltype(read(std::span<const uint8_t>{})) {
    auto bytes = platform::ReadFileBytes(path);
    if (!bytes) return FormatError::OpenFailed;
    return read(std::span<const uint8_t>(*bytes));
}

// Writes encoded bytes to a temporary file renamed over `path`.
Result<> SaveEncoded(const std::string& path, const Result<std::vector<uint8_t>>& encoded);

}  // namespace formats

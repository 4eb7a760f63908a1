/*
 * Passes an encoder's error through unchanged, or writes its bytes atomically and reports
 * WriteFailed.
 */
#include "formats/file_io.h"

namespace formats {

Result<> SaveEncoded(const std::string& path, const Result<std::vector<uint8_t>>& encoded) {
    if (!encoded) return encoded.error();
    if (!platform::WriteFileAtomically(path, *encoded)) return FormatError::WriteFailed;
    return {};
}

}  // namespace formats

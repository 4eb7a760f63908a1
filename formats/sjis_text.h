// Texts of the shared files: Shift-JIS bytes on disk, UTF-8 in memory.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "formats/byte_io.h"
#include "formats/result.h"

namespace formats {

// The programs' text buffers hold 256 bytes, the terminating NUL included.
inline constexpr size_t kTextBufferBytes = 256;

// UTF-8 to the Shift-JIS bytes of a file: Unencodable when a character has no
// Shift-JIS form, BadLength when the bytes exceed maxBytes.
Result<std::string> EncodeSjis(std::string_view utf8, size_t maxBytes);

// The Shift-JIS bytes of a text stored with its NUL: at most 255, so that it
// fits a 256-byte buffer.
Result<std::string> EncodeNulText(std::string_view utf8);

// EncodeNulText for each of a record's texts.
template <size_t N>
Result<std::array<std::string, N>> EncodeNulTexts(const std::array<const std::string*, N>& texts) {
    std::array<std::string, N> out;
    for (size_t i = 0; i < N; ++i) {
        auto text = EncodeNulText(*texts[i]);
        if (!text) return text.error();
        out[i] = std::move(*text);
    }
    return out;
}

// Shift-JIS bytes to UTF-8 (bytes that are not Shift-JIS become U+FFFD).
std::string DecodeSjis(std::span<const uint8_t> sjis);

// A text stored with its NUL in `length` bytes (the NUL counted): the length
// must be 1 to 256 and the NUL must be the last of those bytes and the only one.
Result<std::string> ReadNulText(ByteReader& in, int32_t length);

// ReadNulText for texts that follow each other, with their lengths.
Result<> ReadNulTexts(ByteReader& in, std::span<const int32_t> lengths,
                      std::span<std::string* const> texts);

// The Shift-JIS bytes followed by a NUL.
void WriteNulText(ByteWriter& out, std::string_view sjis);

}  // namespace formats

/*
 * Converts texts between UTF-8 and Shift-JIS and moves them through the byte reader and writer
 * with their NUL. A stored length includes that NUL, so the encoder leaves a byte free for it and
 * the reader checks that it falls on the last byte.
 */
#include "formats/sjis_text.h"

#include <algorithm>

#include "platform/base/encoding.h"

namespace formats {

Result<std::string> EncodeSjis(std::string_view utf8, size_t maxBytes) {
    auto sjis = platform::Utf8ToSjis(utf8);
    if (!sjis) return FormatError::Unencodable;
    if (sjis->size() > maxBytes) return FormatError::BadLength;
    return std::move(*sjis);
}

Result<std::string> EncodeNulText(std::string_view utf8) {
    return EncodeSjis(utf8, kTextBufferBytes - 1);
}

std::string DecodeSjis(std::span<const uint8_t> sjis) {
    return platform::SjisToUtf8(
        std::string_view(reinterpret_cast<const char*>(sjis.data()), sjis.size()));
}

Result<std::string> ReadNulText(ByteReader& in, int32_t length) {
    // Length 1 is the empty text. At least one byte is requested after this test, so an empty span
    // below means the data ran out.
    if (length < 1 || static_cast<size_t>(length) > kTextBufferBytes) return FormatError::BadLength;
    auto bytes = in.Bytes(static_cast<size_t>(length));
    if (bytes.empty()) return FormatError::Truncated;
    // The length counts the text and its NUL: a NUL elsewhere, or none, means
    // the length does not fit the text.
    auto text = bytes.first(bytes.size() - 1);
    if (bytes.back() != 0 || std::find(text.begin(), text.end(), uint8_t{0}) != text.end())
        return FormatError::BadLength;
    return DecodeSjis(text);
}

Result<> ReadNulTexts(ByteReader& in, std::span<const int32_t> lengths,
                      std::span<std::string* const> texts) {
    // The caller gives at least as many lengths as texts. After a fault, the texts before it are
    // already assigned.
    for (size_t i = 0; i < texts.size(); ++i) {
        auto text = ReadNulText(in, lengths[i]);
        if (!text) return text.error();
        *texts[i] = std::move(*text);
    }
    return {};
}

void WriteNulText(ByteWriter& out, std::string_view sjis) {
    out.Bytes(std::span(reinterpret_cast<const uint8_t*>(sjis.data()), sjis.size()));
    out.U8(0);
}

}  // namespace formats

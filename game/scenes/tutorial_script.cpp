#include "game/scenes/tutorial_script.h"

#include <optional>

#include "platform/base/encoding.h"

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads the line as the C library's formatted scan does, field by field.
class Scan {
public:
    explicit Scan(std::string_view line) : line_(line) {}

    // "%x": blanks, a sign, an optional "0x", hexadecimal digits.  A value too
    // large for 32 bits stays at the largest; a minus negates it as unsigned.
    std::optional<uint32_t> Hex() {
        size_t p = pos_;
        while (p < line_.size() && IsSpace(line_[p])) ++p;
        bool negative = false;
        if (p < line_.size() && (line_[p] == '-' || line_[p] == '+')) negative = line_[p++] == '-';
        bool digits = false;
        if (p + 1 < line_.size() && line_[p] == '0' &&
            (line_[p + 1] == 'x' || line_[p + 1] == 'X')) {
            p += 2;
            digits = true;  // "0x" alone reads as 0
        }
        uint64_t value = 0;
        for (; p < line_.size() && HexDigit(line_[p]) >= 0; ++p) {
            value = value * 16 + uint64_t(HexDigit(line_[p]));
            if (value > UINT32_MAX) value = UINT32_MAX;
            digits = true;
        }
        if (!digits) return std::nullopt;
        pos_ = p;
        const uint32_t magnitude = uint32_t(value);
        return negative ? uint32_t(0u - magnitude) : magnitude;
    }

    // A literal character of the format.
    bool Literal(char c) {
        if (pos_ >= line_.size() || line_[pos_] != c) return false;
        ++pos_;
        return true;
    }

    // "%[^:,\n]": one character or more up to a ':', ',' or line end.
    std::optional<std::string_view> Field() {
        size_t end = pos_;
        while (end < line_.size() && line_[end] != ':' && line_[end] != ',' && line_[end] != '\n')
            ++end;
        if (end == pos_) return std::nullopt;
        std::string_view field = line_.substr(pos_, end - pos_);
        pos_ = end;
        return field;
    }

private:
    std::string_view line_;
    size_t pos_ = 0;
};

}  // namespace

int32_t DecimalWait(int32_t v) {
    if (v >= 0) return v;
    return v % 16 + ((v % 256) / 16 + (v / 256) * 10) * 10;
}

TutorialLine ParseTutorialLine(std::string_view line) {
    // The line is a C string: a NUL byte ends it.
    if (size_t nul = line.find('\0'); nul != std::string_view::npos) line = line.substr(0, nul);
    TutorialLine result;
    Scan scan(line);
    std::optional<uint32_t> condition = scan.Hex();
    if (!condition) return result;
    result.condition = DecimalWait(int32_t(*condition));
    for (std::string& text : result.texts) {
        if (!scan.Literal(':')) return result;
        std::optional<std::string_view> field = scan.Field();
        if (!field) return result;
        text = platform::SjisToUtf8(*field);
    }
    if (!scan.Literal(':')) return result;
    if (std::optional<uint32_t> keys = scan.Hex()) result.keys = uint8_t(*keys);
    return result;
}

std::vector<TutorialLine> ParseTutorialScript(std::string_view text) {
    std::vector<TutorialLine> lines;
    size_t pos = 0;
    while (pos < text.size() && lines.size() < kScriptMaxLines) {
        // Up to the line feed (kept) or the buffer's 255 bytes, whichever is first.
        const size_t feed = text.find('\n', pos);
        size_t length = (feed == std::string_view::npos ? text.size() : feed + 1) - pos;
        if (length > kScriptLineBytes) length = kScriptLineBytes;
        lines.push_back(ParseTutorialLine(text.substr(pos, length)));
        pos += length;
    }
    return lines;
}

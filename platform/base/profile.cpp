/*
 * Reads and writes .ini files as a list of lines that keep their stored bytes beside their decoded
 * meaning. Each call loads the file anew, so no state is held between calls. Lookups compare the
 * decoded UTF-8 names, while writing changes or adds raw Shift-JIS lines and then joins them all
 * again, which leaves comments, blank lines and spacing elsewhere as they were. The first matching
 * section and the first matching key in it are the ones used, both for reading and for writing.
 */
#include "platform/base/profile.h"

#include <cerrno>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/base/ascii.h"
#include "platform/base/encoding.h"
#include "platform/base/textfile.h"

namespace platform {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// A trailing carriage return goes too, so lines ended by CR LF and by LF read alike.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && (IsBlank(s.back()) || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// One line of the file: its bytes as stored (Shift-JIS, with its line end)
// and what it says, read in UTF-8.
struct Line {
    // Only raw is written back; name and value serve lookups and may stay empty in lines made for
    // writing.
    std::string raw;
    // Blank lines are kOther. Any other line that is not a section is kKey, even one without '=',
    // whose whole text becomes the name.
    enum Kind { kOther, kSection, kKey } kind = kOther;
    std::string name;   // section or key name, trimmed
    std::string value;  // key value, trimmed
};

std::vector<Line> Parse(std::string_view bytes) {
    std::vector<Line> lines;
    size_t pos = 0;
    while (pos < bytes.size()) {
        size_t end = bytes.find('\n', pos);
        // The line keeps its '\n', so joining every raw gives back the file byte for byte. Only
        // the last line can lack it.
        end = end == std::string_view::npos ? bytes.size() : end + 1;
        Line line;
        line.raw = std::string(bytes.substr(pos, end - pos));
        pos = end;

        // Decoding comes before the search for brackets, since the second byte of a Shift-JIS
        // character can equal '[' or ']'.
        std::string text = SjisToUtf8(line.raw);
        std::string_view body = Trim(text);
        while (!body.empty() && body.back() == '\n') body = Trim(body.substr(0, body.size() - 1));
        // The last ']' closes the name, so "[a]b]" names the section "a]b"; text after that
        // bracket is ignored.
        size_t close = body.rfind(']');
        if (!body.empty() && body.front() == '[' && close != std::string_view::npos) {
            line.kind = Line::kSection;
            line.name = std::string(Trim(body.substr(1, close - 1)));
        } else if (!body.empty()) {
            line.kind = Line::kKey;
            size_t eq = body.find('=');
            line.name = std::string(Trim(body.substr(0, eq)));
            if (eq != std::string_view::npos) line.value = std::string(Trim(body.substr(eq + 1)));
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

// The file's lines; none for a file that is missing, nullopt for one that
// exists but cannot be read (it must not be written over).
std::optional<std::vector<Line>> Read(const std::string& file) {
    auto bytes = ReadFileBytes(file);
    if (!bytes) {
        // This relies on ReadFileBytes keeping the errno of the call that failed. A missing file
        // or folder counts as empty, so that a write can create the file.
        if (errno == ENOENT || errno == ENOTDIR) return std::vector<Line>{};
        return std::nullopt;
    }
    return Parse(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

// For reading values: a file that cannot be read gives the defaults.
std::vector<Line> Load(const std::string& file) {
    return Read(file).value_or(std::vector<Line>{});
}

// Index of the first line of the section's keys (just past its header).
std::optional<size_t> FindSection(const std::vector<Line>& lines, std::string_view section) {
    // A later section of the same name is not looked at, even when the first lacks the key.
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].kind == Line::kSection && EqualsIgnoringCase(lines[i].name, section)) {
            return i + 1;
        }
    }
    return std::nullopt;
}

// The result points into lines, so it is good only while that vector lives and is not changed.
const Line* FindKey(const std::vector<Line>& lines, std::string_view section,
                    std::string_view key) {
    auto start = FindSection(lines, section);
    if (!start) return nullptr;
    for (size_t i = *start; i < lines.size() && lines[i].kind != Line::kSection; ++i) {
        if (lines[i].kind == Line::kKey && EqualsIgnoringCase(lines[i].name, key)) return &lines[i];
    }
    return nullptr;
}

// A value enclosed in a matching pair of quotes loses them.
std::string_view Unquote(std::string_view v) {
    // The size test keeps a lone quote from matching itself as both ends. Only one pair is
    // removed.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
        return v.substr(1, v.size() - 2);
    }
    return v;
}

}  // namespace

int ParseProfileInt(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    // Unsigned arithmetic makes overflow wrap instead of being undefined: "4294967295" gives -1.
    uint32_t value = 0;
    // The sign is read before the prefix, so "-0x10" gives -16. A bare "0x" gives 0.
    if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        for (i += 2; i < text.size(); ++i) {
            char c = text[i];
            int digit = (c >= '0' && c <= '9')   ? c - '0'
                        : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                        : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                                 : -1;
            if (digit < 0) break;
            value = value * 16u + static_cast<uint32_t>(digit);
        }
    } else {
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
            value = value * 10u + static_cast<uint32_t>(text[i] - '0');
        }
    }
    // Negating while still unsigned also covers "-2147483648", whose magnitude does not fit in an
    // int.
    if (negative) value = 0u - value;
    return static_cast<int>(value);
}

std::string GetProfileString(std::string_view section, std::string_view key,
                             std::string_view defaultValue, const std::string& file) {
    std::vector<Line> lines = Load(file);
    if (const Line* line = FindKey(lines, section, key)) {
        // Quotes come off after the value was trimmed, so blanks inside them survive.
        return std::string(Unquote(line->value));
    }
    // The default is trimmed but keeps its quotes, unlike a stored value.
    return std::string(Trim(defaultValue));
}

int GetProfileInt(std::string_view section, std::string_view key, int defaultValue,
                  const std::string& file) {
    std::string text = GetProfileString(section, key, "", file);
    // A value of two quotes is empty by now and gives the default too, while text without leading
    // digits, such as "abc", gives 0.
    if (text.empty()) return defaultValue;
    return ParseProfileInt(text);
}

bool WriteProfileString(std::string_view section, std::string_view key, std::string_view value,
                        const std::string& file) {
    // All three conversions happen before the file is read, so a refusal leaves it untouched.
    // Section and key are trimmed, but the value is stored with its blanks.
    auto sjisSection = Utf8ToSjis(Trim(section));
    auto sjisKey = Utf8ToSjis(Trim(key));
    auto sjisValue = Utf8ToSjis(value);
    if (!sjisSection || !sjisKey || !sjisValue || sjisSection->empty() || sjisKey->empty()) {
        return false;
    }

    std::optional<std::vector<Line>> read = Read(file);
    if (!read) return false;
    std::vector<Line>& lines = *read;
    auto start = FindSection(lines, section);
    if (!start) {
        // Without this line end the new header would be joined to the last line of the file.
        if (!lines.empty() && !lines.back().raw.ends_with('\n')) lines.back().raw += "\r\n";
        lines.push_back({"[" + *sjisSection + "]\r\n", Line::kSection, {}, {}});
        lines.push_back({*sjisKey + "=" + *sjisValue + "\r\n", Line::kKey, {}, {}});
    } else {
        size_t end = *start;
        // Tracking the last key keeps blank lines below the new one: with "x=1", a blank line and
        // "[b]", the new key goes directly under "x=1".
        size_t insertAt = *start;  // just past the last key of the section
        bool replaced = false;
        for (; end < lines.size() && lines[end].kind != Line::kSection; ++end) {
            Line& line = lines[end];
            if (line.kind != Line::kKey) continue;
            insertAt = end + 1;
            // Only the first match is replaced, the same one FindKey reads; later duplicates stay
            // as they are.
            if (!replaced && EqualsIgnoringCase(line.name, Trim(key))) {
                // Keep the stored spelling of the key and the line's own ending.
                size_t eq = line.raw.find('=');
                // Searching the stored bytes is sound here because '=' (0x3D) lies below the range
                // of a Shift-JIS second byte. A key line without '=' takes the caller's spelling.
                std::string keyPart = eq == std::string::npos ? *sjisKey : line.raw.substr(0, eq);
                while (!keyPart.empty() && IsBlank(keyPart.back())) keyPart.pop_back();
                std::string ending = line.raw.ends_with("\r\n") ? "\r\n"
                                     : line.raw.ends_with('\n') ? "\n"
                                                                : "\r\n";
                line.raw = keyPart + "=" + *sjisValue + ending;
                replaced = true;
            }
        }
        if (!replaced) {
            // The line before the insertion point may be the section header itself, and it may be
            // the file's unended last line.
            if (insertAt > 0 && !lines[insertAt - 1].raw.ends_with('\n')) {
                lines[insertAt - 1].raw += "\r\n";
            }
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(insertAt),
                         Line{*sjisKey + "=" + *sjisValue + "\r\n", Line::kKey, {}, {}});
        }
    }

    std::vector<uint8_t> bytes;
    for (const Line& line : lines) bytes.insert(bytes.end(), line.raw.begin(), line.raw.end());
    return WriteFileAtomically(file, bytes);
}

bool WriteProfileInt(std::string_view section, std::string_view key, int value,
                     const std::string& file) {
    return WriteProfileString(section, key, std::to_string(value), file);
}

}  // namespace platform

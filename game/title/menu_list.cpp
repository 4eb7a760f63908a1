#include "game/title/menu_list.h"

#include "game/app/game_settings.h"
#include "platform/base/encoding.h"
#include "platform/base/textfile.h"

namespace {

bool IsSjisLead(unsigned char c) {
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

bool IsSjisTrail(unsigned char c) {
    return (c >= 0x40 && c <= 0x7E) || (c >= 0x80 && c <= 0xFC);
}

// The next piece of at most kMenuItemBytes bytes, up to and including a line
// feed, as fgets into a 32-byte buffer reads it.
std::string_view NextPiece(std::string_view text, size_t& pos) {
    const size_t start = pos;
    size_t end = start;
    while (end < text.size() && end - start < kMenuItemBytes) {
        const unsigned char c = static_cast<unsigned char>(text[end]);
        if (c == '\n') {
            ++end;
            break;
        }
        // A character of two bytes goes whole into one piece.
        if (IsSjisLead(c) && end + 1 < text.size() &&
            IsSjisTrail(static_cast<unsigned char>(text[end + 1]))) {
            if (end + 2 - start > kMenuItemBytes) break;
            end += 2;
            continue;
        }
        ++end;
    }
    pos = end;
    return text.substr(start, end - start);
}

}  // namespace

std::optional<std::vector<std::string>> ParseMenuList(std::string_view fileBytes) {
    const std::string text = platform::TextModeFromBytes(fileBytes);
    size_t pos = 0;
    const std::optional<int32_t> count = LeadingNumber(NextPiece(text, pos));
    if (!count || *count < 1 || *count > kMaxMenuItems) return std::nullopt;
    std::vector<std::string> items;
    items.reserve(size_t(*count));
    for (int i = 0; i < *count; ++i) {
        std::string_view piece = NextPiece(text, pos);
        if (piece.ends_with('\n')) piece.remove_suffix(1);
        items.push_back(platform::SjisToUtf8(piece));
    }
    return items;
}

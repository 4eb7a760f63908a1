/*
 * Reads and writes single entries of the profile file through the platform's profile calls, with
 * section, key and default taken from a ProfileKey. Text passes through in UTF-8, but its length
 * is measured in Shift-JIS: a read cuts a name that is too long, while a write refuses it and
 * leaves the file alone.
 */
#include "formats/profile_keys.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "formats/sjis_text.h"
#include "platform/base/encoding.h"
#include "platform/base/profile.h"

namespace formats {

namespace {

// A Shift-JIS lead byte: its character takes two bytes.
bool IsSjisLead(uint8_t c) {
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

// At most `limit` bytes, never splitting a two-byte character.
std::string_view CutSjis(std::string_view sjis, size_t limit) {
    // With limit 255, 254 single bytes and then a two-byte character stop i at 254, since 254 + 2
    // is over the limit.
    size_t i = 0;
    while (i < sjis.size()) {
        size_t len = IsSjisLead(static_cast<uint8_t>(sjis[i])) ? 2 : 1;
        if (i + len > limit) break;
        i += len;
    }
    // A lead byte at the very end still counts as two, so i can pass the size by one.
    return sjis.substr(0, std::min(i, sjis.size()));
}

}  // namespace

std::string ProfilePath() {
    std::error_code error;
    std::filesystem::path folder = std::filesystem::current_path(error);
    if (error) return kProfileFileName;
    return (folder / kProfileFileName).string();
}

int ReadProfileInt(const ProfileKey& key, const std::string& file) {
    return platform::GetProfileInt(key.section, key.key, key.defaultValue, file);
}

bool WriteProfileInt(const ProfileKey& key, int value, const std::string& file) {
    return platform::WriteProfileInt(key.section, key.key, value, file);
}

std::string ReadProfileText(const ProfileKey& key, const std::string& file) {
    std::string text = platform::GetProfileString(key.section, key.key, "", file);
    auto sjis = platform::Utf8ToSjis(text);
    // Text without a Shift-JIS form is returned uncut, whatever its length.
    if (!sjis || sjis->size() <= kMaxAuthorNameBytes) return text;
    return platform::SjisToUtf8(CutSjis(*sjis, kMaxAuthorNameBytes));
}

bool WriteProfileText(const ProfileKey& key, std::string_view text, const std::string& file) {
    if (!AuthorNameFits(text)) return false;
    return platform::WriteProfileString(key.section, key.key, text, file);
}

int ClampPlaySaveFrame(int frames) {
    return std::clamp(frames, 1, kMaxPlaySaveFrame);
}

int ReadPlaySaveFrame(const std::string& file) {
    return ClampPlaySaveFrame(ReadProfileInt(profile_keys::kPlaySaveFrame, file));
}

bool AuthorNameFits(std::string_view text) {
    return EncodeSjis(text, kMaxAuthorNameBytes).ok();
}

}  // namespace formats

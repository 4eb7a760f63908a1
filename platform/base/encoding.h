// Shift-JIS (code page 932) <-> UTF-8.  Files keep Shift-JIS; memory holds UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Bytes that are not valid Shift-JIS become U+FFFD; never fails.
std::string SjisToUtf8(std::string_view sjis);

// nullopt when a character has no Shift-JIS form or the text is not UTF-8.
std::optional<std::string> Utf8ToSjis(std::string_view utf8);

}  // namespace platform

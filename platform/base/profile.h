// Profile (".ini") files with the Windows profile semantics: sections and keys
// are case-insensitive, values are trimmed, a missing file or key gives the
// default, writing creates the file and the section and keeps the rest.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// The integer the value starts with, as Windows parses it (optional sign,
// decimal digits, stops at the first other character; "0x" prefix is hex).
int ParseProfileInt(std::string_view text);

// An empty or missing value gives the default.
int GetProfileInt(std::string_view section, std::string_view key, int defaultValue,
                  const std::string& file);

// The value in UTF-8 (stored as Shift-JIS); a value in matching quotes loses them.
std::string GetProfileString(std::string_view section, std::string_view key,
                             std::string_view defaultValue, const std::string& file);

// Replaces the key's value in place or adds the key at the end of its section;
// written in Shift-JIS through a temporary file.  False when the value has no
// Shift-JIS form, the file exists but cannot be read (it is left as it is,
// never replaced by one holding only this key) or it cannot be written.
bool WriteProfileString(std::string_view section, std::string_view key, std::string_view value,
                        const std::string& file);

bool WriteProfileInt(std::string_view section, std::string_view key, int value,
                     const std::string& file);

}  // namespace platform

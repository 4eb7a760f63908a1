// Whole files, and text read the way a Windows text-mode stream reads it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The bytes of a file (found as ResolveExisting finds it), or nullopt when it
// cannot be opened or read (errno tells why).
std::optional<std::vector<uint8_t>> ReadFileBytes(const std::string& path);

// CR LF becomes LF and a 0x1A byte ends the text.
std::string TextModeFromBytes(std::string_view bytes);

// ReadFileBytes followed by TextModeFromBytes.
std::optional<std::string> ReadTextFile(const std::string& path);

// Writes every byte to an open file descriptor, going on after short writes.
bool WriteAllToFd(int fd, std::span<const uint8_t> bytes);

// Writes `bytes` to the temporary file `path` + ".tmp" and renames it over
// `path` only when every write succeeded; the old file is untouched on
// failure, and a temporary file left by a crash is replaced by the next save.
bool WriteFileAtomically(const std::string& path, std::span<const uint8_t> bytes);

}  // namespace platform

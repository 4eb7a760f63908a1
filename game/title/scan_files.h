// Files of the title's lists.  The walk of the folder scans (play records,
// user stages) finds every file below a folder whose name ends in a given
// suffix, folders entered as they come, entries taken sorted by name as the
// Windows file system gives them.  Symbolic links are never followed, so a
// link back up the tree cannot make the walk endless.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The longest relative name a list keeps (its 256-byte buffers).
inline constexpr size_t kMaxListedName = 255;

// Calls `found` with the path of each matching file relative to `root`
// ("sub/name.bin", '/' between components) in walk order, until it returns
// false.  Names longer than kMaxListedName bytes are passed over.  The suffix
// test is case-sensitive.  A root that cannot be read gives nothing.
void WalkFolder(const std::string& root, std::string_view suffix,
                const std::function<bool(const std::string& relative)>& found);

// The first `maxBytes` bytes of a file (all of a shorter one), found as
// platform::ResolveExisting finds it; nullopt when it cannot be opened or
// read (errno tells why).
std::optional<std::vector<uint8_t>> ReadFileStart(const std::string& path, size_t maxBytes);

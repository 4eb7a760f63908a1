// Paths as the data files and the programs store them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A path stored in a data file (UTF-8, `\` or `/` separators) made safe to open
// below the working folder: separators become `/`; an absolute path, a drive
// letter or a `..` component gives nullopt.  Components that do not exist as
// written are matched case-insensitively against the folder's entries.
std::optional<std::string> ResolveDataPath(std::string_view stored);

// Case-insensitive lookup only, for a name the program itself built (may be
// absolute).  Returns the name unchanged when nothing matches.
std::string ResolveExisting(std::string_view path);

bool FileExists(std::string_view path);

// The folder part of a path including its final `/` ("" for a bare name).
std::string DirectoryOf(std::string_view path);

}  // namespace platform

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

// The same for a path stored as Shift-JIS bytes: converted to UTF-8 first, so
// that the second byte of a character is never taken for a `\`.
std::optional<std::string> ResolveSjisDataPath(std::string_view storedSjis);

// Case-insensitive lookup only, for a name the program itself built (UTF-8,
// may be absolute, `\` taken as `/`).  Returns the name with `/` separators
// unchanged when nothing matches.
std::string ResolveExisting(std::string_view path);

// An exact test (no wildcards), case-insensitive like ResolveExisting.
bool FileExists(std::string_view path);

// The folder part of a path including its final `/` or `\` ("" for a bare name).
std::string DirectoryOf(std::string_view path);

}  // namespace platform

/*
 * Turns stored or built path names into names that exist on a case-sensitive file system. Stored
 * paths are first checked and refused if they could leave the working folder, then go through the
 * same lookup as names the program built. The lookup tries the exact path first and scans folders
 * only for components that are not there as written.
 */
#include "platform/base/path.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <vector>

#include "platform/base/ascii.h"
#include "platform/base/encoding.h"

namespace platform {
namespace {

// lstat does not follow links, so a link counts as existing even when its target is gone.
bool Exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}


// The entry of `folder` whose name equals `name` ignoring ASCII case; the
// first by byte order when several do.
std::optional<std::string> FindInFolder(const std::string& folder, std::string_view name) {
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return std::nullopt;
    std::optional<std::string> best;
    while (dirent* entry = ::readdir(dir)) {
        std::string_view candidate = entry->d_name;
        // Taking the smallest name makes the result independent of readdir's order: "README" beats
        // "readme" because 'R' sorts before 'r'.
        if (EqualsIgnoringCase(candidate, name) && (!best || candidate < *best)) {
            best = std::string(candidate);
        }
    }
    ::closedir(dir);
    return best;
}

}  // namespace

std::string ResolveExisting(std::string_view path) {
    std::string whole(path);
    std::replace(whole.begin(), whole.end(), '\\', '/');
    if (whole.empty() || Exists(whole)) return whole;

    std::string result;
    size_t pos = 0;
    if (whole[0] == '/') {
        result = "/";
        pos = 1;
    }
    // The test is <= so that a trailing slash gives one last empty part: "a/" yields "a", then "",
    // and keeps its slash.
    while (pos <= whole.size()) {
        size_t end = whole.find('/', pos);
        if (end == std::string::npos) end = whole.size();
        std::string_view part(whole.data() + pos, end - pos);
        bool last = end == whole.size();
        if (part.empty() || part == "." || part == "..") {
            result.append(part);
        } else {
            std::string direct = result + std::string(part);
            if (Exists(direct)) {
                result = std::move(direct);
            } else if (auto found = FindInFolder(result, part)) {
                result += *found;
            } else {
                // One unmatched component gives up the whole lookup, and corrections already made
                // to earlier components are dropped.
                return whole;
            }
        }
        if (last) break;
        result += '/';
        pos = end + 1;
    }
    return result;
}

std::optional<std::string> ResolveDataPath(std::string_view stored) {
    std::string path(stored);
    std::replace(path.begin(), path.end(), '\\', '/');
    if (!path.empty() && path[0] == '/') return std::nullopt;
    if (path.size() >= 2 && path[1] == ':') return std::nullopt;  // drive letter
    size_t pos = 0;
    while (pos <= path.size()) {
        size_t end = path.find('/', pos);
        if (end == std::string::npos) end = path.size();
        // Only a whole component counts: "a/../b" is refused, "a..b" is not.
        if (std::string_view(path.data() + pos, end - pos) == "..") return std::nullopt;
        pos = end + 1;
    }
    return ResolveExisting(path);
}

std::optional<std::string> ResolveSjisDataPath(std::string_view storedSjis) {
    return ResolveDataPath(SjisToUtf8(storedSjis));
}

bool FileExists(std::string_view path) {
    if (path.empty()) return false;
    return Exists(ResolveExisting(path));
}

std::string DirectoryOf(std::string_view path) {
    size_t cut = path.find_last_of("/\\");
    if (cut == std::string_view::npos) return {};
    return std::string(path.substr(0, cut + 1));
}

}  // namespace platform

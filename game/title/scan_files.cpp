/*
 * Walks a folder tree in a fixed name order and reads the start of files for the title's lists.
 * WalkFolder resolves the root and hands over to the recursive Walk, which takes each folder's
 * entries from SortedEntries and reports matches to the callback; a false from it ends the whole
 * walk. ReadFileStart works apart from the walk and leaves the reason for a failed open in errno.
 */
#include "game/title/scan_files.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include "platform/base/path.h"

namespace {

namespace fs = std::filesystem;

// The order of the Windows file system: names compared without case, then
// as bytes.
bool NameBefore(const std::string& a, const std::string& b) {
    // Folding to upper case, not lower, decides where '_' (0x5F) falls: "a" becomes 'A' (0x41) and
    // sorts before it. Only ASCII letters are folded; the bytes of other UTF-8 characters compare
    // as they are.
    auto upper = [](unsigned char c) { return c >= 'a' && c <= 'z' ? char(c - 32) : char(c); };
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const char ua = upper(static_cast<unsigned char>(a[i]));
        const char ub = upper(static_cast<unsigned char>(b[i]));
        if (ua != ub) return static_cast<unsigned char>(ua) < static_cast<unsigned char>(ub);
    }
    if (a.size() != b.size()) return a.size() < b.size();
    // Names that differ only in case still need a fixed order, or std::sort could leave them
    // either way round.
    return a < b;
}

struct Entry {
    std::string name;
    bool folder = false;
};

// A folder that cannot be opened yields no entries, so the walk passes over it and goes on with
// its siblings.
std::vector<Entry> SortedEntries(const fs::path& folder) {
    std::vector<Entry> entries;
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec) return entries;
    for (const fs::directory_iterator end; it != end; it.increment(ec)) {
        if (ec) break;
        std::error_code sec;
        const fs::file_status status = it->symlink_status(sec);
        if (sec || fs::is_symlink(status)) continue;
        if (!fs::is_directory(status) && !fs::is_regular_file(status)) continue;
        entries.push_back({it->path().filename().string(), fs::is_directory(status)});
    }
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return NameBefore(a.name, b.name); });
    return entries;
}

// False when `found` asked to stop.
bool Walk(const fs::path& folder, const std::string& prefix, std::string_view suffix,
          const std::function<bool(const std::string&)>& found) {
    for (const Entry& entry : SortedEntries(folder)) {
        const std::string relative = prefix + entry.name;
        // This also drops a folder with all it holds, since any path below it would be longer
        // still.
        if (relative.size() > kMaxListedName) continue;
        if (entry.folder) {
            if (!Walk(folder / entry.name, relative + "/", suffix, found)) return false;
        } else if (entry.name.ends_with(suffix)) {
            if (!found(relative)) return false;
        }
    }
    return true;
}

}  // namespace

void WalkFolder(const std::string& root, std::string_view suffix,
                const std::function<bool(const std::string& relative)>& found) {
    Walk(fs::path(platform::ResolveExisting(root)), {}, suffix, found);
}

std::optional<std::vector<uint8_t>> ReadFileStart(const std::string& path, size_t maxBytes) {
    const std::string resolved = platform::ResolveExisting(path);
    std::error_code ec;
    // Tested first because opening a directory as a stream can succeed on some systems and fail
    // only at the read.
    if (fs::is_directory(resolved, ec)) {
        errno = EISDIR;
        return std::nullopt;
    }
    // Cleared so that a value left by an earlier call is not taken for the cause of this open.
    errno = 0;
    std::ifstream in(resolved, std::ios::binary);
    if (!in.is_open()) {
        if (errno == 0) errno = ENOENT;
        return std::nullopt;
    }
    // Only as much room as the file has.
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    if (size < 0 || !in) return std::nullopt;
    std::vector<uint8_t> bytes(std::min<size_t>(maxBytes, size_t(size)));
    in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size()));
    if (in.bad()) return std::nullopt;
    // Cuts the buffer to what was really read, in case the file became shorter after its size was
    // taken.
    bytes.resize(size_t(in.gcount()));
    return bytes;
}

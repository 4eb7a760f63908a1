/*
 * Checks paths by their text alone, without asking the file system whether they exist.
 */
#include "editor/model/subdir_path.h"

#include <filesystem>

#include "editor/model/editor_state.h"
#include "platform/base/ascii.h"

namespace fs = std::filesystem;

bool CheckSubdirPath(std::string& path, std::string_view startFolder) {
    fs::path chosen = fs::path(path).lexically_normal();
    fs::path start = fs::path(startFolder).lexically_normal();
    fs::path relative = chosen.lexically_relative(start);
    // An empty result means no relative path exists, "." is the start folder itself, and a leading
    // ".." lies outside it.
    bool below =
        chosen.is_absolute() && !relative.empty() && *relative.begin() != ".." && relative != ".";
    if (!below) {
        ShowEditorMessage("カレントディレクトリより下のディレクトリを指定してください。");
        path.clear();
        return false;
    }
    path = relative.generic_string();
    return true;
}

bool IsWritableMovePatName(std::string_view name) {
    if (name.size() < 5) return false;
    std::string normal(name);
    // Backslashes become separators first, so that "..\x.mvf" splits into components and its ".."
    // is found on every platform.
    for (char& c : normal)
        if (c == '\\') c = '/';
    fs::path p(normal);
    if (p.is_absolute() || normal.front() == '/') return false;
    for (const fs::path& part : p)
        if (part == "..") return false;
    return platform::EqualsIgnoringCase(name.substr(name.size() - 4), ".mvf");
}

/*
 * Recognises a data folder by one palette file inside it; the caller does the changing of folder.
 */
#include "editor/app/start_folder.h"

#include <filesystem>

namespace {

bool HoldsData(const std::filesystem::path& folder) {
    std::error_code ec;
    return std::filesystem::is_regular_file(folder / "system" / "palette" / "default.act", ec);
}

}  // namespace

std::string ChooseStartFolder(const std::string& current, const std::string& programFolder) {
    namespace fs = std::filesystem;
    if (HoldsData(current)) return current;
    const fs::path beside = fs::path(programFolder) / "run";
    // An empty program folder would turn the path into a plain "run", looked up in the current
    // folder.
    if (!programFolder.empty() && HoldsData(beside)) return beside.lexically_normal().string();
    return current;
}

/*
 * Keeps the recent paths in a fixed ring whose head index marks the newest, so adding one moves
 * the head instead of shifting the strings. Reads go through Entry, which counts from the head;
 * Save therefore writes newest first, and Load can put the head back at 0.
 */
#include "editor/model/recent_files.h"

#include <filesystem>

#include "platform/base/encoding.h"
#include "platform/base/profile.h"

namespace fs = std::filesystem;

RecentFiles::RecentFiles() {
    nodes_.fill(kNoRecentFile);
}

void RecentFiles::Load(const std::string& profile) {
    head_ = 0;
    for (int i = 0; i < kCount; ++i) {
        std::string entry = platform::GetProfileString("NEARFILE", "NEAR" + std::to_string(i),
                                                       kNoRecentFile, profile);
        nodes_[i] = entry.empty() ? kNoRecentFile : entry;
    }
}

void RecentFiles::Save(const std::string& profile) const {
    for (int i = 0; i < kCount; ++i)
        platform::WriteProfileString("NEARFILE", "NEAR" + std::to_string(i), Entry(i), profile);
}

void RecentFiles::Add(std::string_view path, std::string_view startFolder) {
    std::string entry(path);
    // Below the start folder (whole components), relative to it.
    fs::path p = fs::path(entry).lexically_normal();
    // The comparison is by path component: for start folder /a/stage, /a/stage2/x becomes
    // ../stage2/x and so stays absolute.
    fs::path relative = p.lexically_relative(fs::path(startFolder).lexically_normal());
    if (p.is_absolute() && !startFolder.empty() && !relative.empty() && *relative.begin() != ".." &&
        relative != ".")
        entry = relative.generic_string();
    // The limit counts Shift-JIS bytes, after shortening; a path that cannot be converted is
    // dropped too.
    auto sjis = platform::Utf8ToSjis(entry);
    if (entry.empty() || !sjis || sjis->size() > kMaxBytes) return;
    if (entry == nodes_[head_]) return;
    // Stepping back lands on the oldest entry: from head 0 to 7, which is then overwritten.
    head_ = (head_ + kCount - 1) % kCount;
    nodes_[head_] = entry;
}

const std::string& RecentFiles::Entry(int i) const {
    // The inner remainder wraps negative indices as well: -1 gives 7, the oldest entry.
    return nodes_[(head_ + (i % kCount + kCount) % kCount) % kCount];
}

bool RecentFiles::Holds(int i) const {
    return Entry(i) != kNoRecentFile;
}

std::string RecentFiles::FullPath(int i, std::string_view startFolder) const {
    const std::string& entry = Entry(i);
    // An empty entry's placeholder would be joined to the folder like a file name, so ask Holds
    // first.
    if (fs::path(entry).is_absolute()) return entry;
    return std::string(startFolder) + "/" + entry;
}

std::string RecentFiles::MenuText(int i) const {
    std::string n = std::to_string(i + 1);
    return "&" + n + " " + Entry(i) + "\tCtrl+" + n;
}

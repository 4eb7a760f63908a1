// The recent stage files: a ring of eight entries, the newest first, kept
// in section "NEARFILE" of the editor's profile ("NEAR0" .. "NEAR7").  An
// entry that holds no file holds "なし"; paths below the start folder are
// kept relative to it.
#pragma once

#include <array>
#include <string>
#include <string_view>

inline constexpr char kNoRecentFile[] = "なし";

class RecentFiles {
public:
    static constexpr int kCount = 8;
    // The longest path an entry keeps (bytes of its Shift-JIS form).
    static constexpr size_t kMaxBytes = 255;

    RecentFiles();
    // Entry i := "NEAR<i>" (default "なし"), the head at the first.
    void Load(const std::string& profile);
    // The eight entries from the newest on.
    void Save(const std::string& profile) const;

    // A file opened or saved: unless it is the newest already, it takes the
    // place of the oldest entry, which becomes the newest.  A path longer
    // than an entry keeps is left out.
    void Add(std::string_view path, std::string_view startFolder);

    // Entry i (0 the newest): its text, whether it holds a file, the path
    // to open and its menu text ("&1 path\tCtrl+1").
    const std::string& Entry(int i) const;
    bool Holds(int i) const;
    std::string FullPath(int i, std::string_view startFolder) const;
    std::string MenuText(int i) const;

private:
    std::array<std::string, kCount> nodes_;
    int head_ = 0;
};

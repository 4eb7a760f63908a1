// The technique list: the titles of "system/tech/tech.sts" (or "stech.sts"
// once the first 28 techniques are learned), a file of the stage-set layout
// with one title a line, and whether each technique has an explanation
// script "system/tech/tech%d.txt".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

inline constexpr char kTechList[] = "system/tech/tech.sts";
inline constexpr char kMasterTechList[] = "system/tech/stech.sts";
// Techniques learned before the second list replaces the first.
inline constexpr int kTechsForMasterList = 28;

struct TechList {
    std::vector<std::string> titles;  // UTF-8; technique k (from 1) is titles[k - 1]
    std::vector<uint8_t> hasText;     // 1 when its explanation script exists
};

// The list of `path`; empty after "%sのOPENに失敗" or "%sの読み込みに失敗".
// At most as many titles as "config.bin" has technique-learned flags (32)
// are taken.
TechList LoadTechList(const std::string& path);

// The first n technique-learned flags of g_config are all 1; true for 0,
// false below 0 and beyond the 32 flags.
bool AllTechMastered(int n);

// The list the title shows: the master list once AllTechMastered(28).
TechList LoadShownTechList();

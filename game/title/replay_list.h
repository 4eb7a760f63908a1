// The play records the title lists: every file ending in "bin" below a
// "playsave" folder, with the author and the stage code of its header, and
// the mapping of a stage code back to a course and a stage.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

inline constexpr size_t kMaxReplays = 1024;

struct ReplayEntry {
    std::string name;    // the path below the scanned folder ("old/playsave000.bin")
    std::string author;  // UTF-8, at most 255 bytes in Shift-JIS
    uint32_t code = 0;   // `StageCode`; 0 when the file could not be opened
};

// Adds the records found below `folder` to `list` until it holds
// kMaxReplays.  A record that cannot be opened stays with an empty author
// and code 0 ("%sのOPENに失敗"); one too short, with lengths beyond its end
// or larger than any record is left out ("%sの読み込みに失敗").
void ScanReplays(const std::string& folder, std::vector<ReplayEntry>& list);

// What a stage code stands for: course code / 10, the stage code % 10; a
// code of 80 or more is course 8 with technique code − 80.
struct ReplayTarget {
    int32_t courseNo = 0;
    int32_t stageNo = 0;
};
ReplayTarget DecodeStageCode(uint32_t code);

// The line that names the record's course in the replay list.
std::string_view ReplayCourseLabel(uint32_t code, int32_t progress);
// The line under it: "ステージ%d", or the technique's title ("" when the
// list has no such technique).
std::string ReplayStageLabel(uint32_t code, const std::vector<std::string>& techTitles);

// The courses' names, which are also the course menu's keywords (index 0 is
// course 1).
inline constexpr std::string_view kCourseNames[] = {"基本コース", "上級コース", "ザルバコース",
                                                    "前作のコース", "ザルバコース改"};

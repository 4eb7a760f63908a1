// The stage-set file (".sts", magic "STGS"): a count and that many line
// records, each a u32 length and the line's bytes bitwise inverted.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "formats/result.h"

namespace formats {

inline constexpr size_t kStageSetHeaderBytes = 8;
inline constexpr size_t kStageSetRecordBytes = 255;  // longest line record

struct StageSetFile {
    // The records as the text gives them (not inverted): Shift-JIS bytes,
    // ending in the line feed when the line has one.
    std::vector<std::string> records;

    bool operator==(const StageSetFile&) const = default;
};

// The magic must be "STGS"; every record at most 255 bytes and present.
Result<StageSetFile> ReadStageSet(std::span<const uint8_t> bytes);
Result<std::vector<uint8_t>> WriteStageSet(const StageSetFile& file);

// A list written as text (the bytes of a ".txt" file, read as Windows text
// mode does: CR LF becomes LF, 0x1A ends it): one record per line piece of at
// most 255 bytes; lines that begin with ";" are comments and give none.
StageSetFile StageSetFromText(std::string_view fileBytes);

// The records one after the other: the text without its comment lines.
std::string StageSetToText(const StageSetFile& file);

// The records as the game takes them (stage paths or technique titles),
// UTF-8: each ends at its line feed or at a NUL byte.
std::vector<std::string> StageSetEntries(const StageSetFile& file);

Result<StageSetFile> LoadStageSetFile(const std::string& path);
Result<> SaveStageSetFile(const std::string& path, const StageSetFile& file);

}  // namespace formats

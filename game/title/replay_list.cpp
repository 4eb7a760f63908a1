/*
 * Collects play records from a folder tree and turns their stage codes into places and labels.
 * ScanReplays lets WalkFolder supply the matching paths, reads and parses each file and appends an
 * entry until the list is full. The decoding and label functions split the stored code into tens
 * and units and keep no state between calls.
 */
#include "game/title/replay_list.h"

#include <cerrno>
#include <optional>

#include "engine/base/error.h"
#include "formats/play_record.h"
#include "game/title/scan_files.h"

namespace {

// A larger file is no record (36000 frames of the widest form fill 576000
// bytes).
constexpr size_t kMaxRecordBytes = size_t{64} << 20;

}  // namespace

// Entries already in `list` stay in front and count towards kMaxReplays.
void ScanReplays(const std::string& folder, std::vector<ReplayEntry>& list) {
    if (list.size() >= kMaxReplays) return;
    const std::string base = folder.ends_with('/') ? folder : folder + "/";
    WalkFolder(base, "bin", [&](const std::string& relative) {
        const std::string path = base + relative;
        ReplayEntry entry;
        entry.name = relative;
        // One byte beyond the limit is asked for, so that an oversized file shows as larger than
        // kMaxRecordBytes instead of being parsed as a cut-off record.
        std::optional<std::vector<uint8_t>> bytes = ReadFileStart(path, kMaxRecordBytes + 1);
        if (!bytes) {
            ErrorBoxLastError(path + "のOPENに失敗");
        } else {
            formats::Result<formats::PlayRecord> record = bytes->size() > kMaxRecordBytes
                                                              ? formats::FormatError::BadSize
                                                              : formats::ReadPlayRecord(*bytes);
            if (!record) {
                errno = EINVAL;
                ErrorBoxLastError(path + "の読み込みに失敗");
                // True goes on with the next file; the entry is dropped because it has not been
                // pushed yet.
                return true;
            }
            entry.author = std::move(record->author);
            entry.code = record->stageCode;
        }
        list.push_back(std::move(entry));
        return list.size() < kMaxReplays;
    });
}

ReplayTarget DecodeStageCode(uint32_t code) {
    // Technique numbers may pass 9, so they are not split by tens: code 93 gives {8, 13}, while
    // code 23 gives {2, 3}.
    if (code / 10 >= 8) return {8, int32_t(code - 80)};
    return {int32_t(code / 10), int32_t(code % 10)};
}

std::string_view ReplayCourseLabel(uint32_t code, int32_t progress) {
    const uint32_t course = code / 10;
    if (course == 0) return "バージョンが古いです";
    if (course <= 4) return kCourseNames[course - 1];
    if (course == 5) return progress >= 5 ? kCourseNames[4] : "このファイルは再生できません。";
    if (course >= 8 && course <= 11) return "プラクティス";
    return "正しいファイルではありません";
}

std::string ReplayStageLabel(uint32_t code, const std::vector<std::string>& techTitles) {
    if (code / 10 < 8) return "ステージ" + std::to_string(code % 10 + 1);
    const uint32_t technique = code - 80;
    return technique < techTitles.size() ? techTitles[technique] : std::string();
}

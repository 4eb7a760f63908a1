/*
 * Builds the title's list of user stages and finds the play records that belong to one of them.
 * ScanUserStages walks the root, and for each stage file fills one entry from the file's header
 * and from the clear mark beside it. UserStagePath joins root and entry again, so the same root
 * must be given when the records are listed later.
 */
#include "game/title/user_stage_list.h"

#include <optional>

#include "engine/base/error.h"
#include "formats/stage_file.h"
#include "game/app/game_settings.h"
#include "game/stage/stage_reader.h"
#include "game/title/scan_files.h"
#include "platform/base/path.h"
#include "platform/base/textfile.h"

namespace {

// The header and five texts of the longest length each.
constexpr size_t kStageHeadBytes = 80 + 5 * 256;
// "info.bin": its first line of at most 255 characters.
constexpr size_t kInfoLineBytes = 255;

}  // namespace

std::vector<UserStageEntry> ScanUserStages(const std::string& root) {
    std::vector<UserStageEntry> list;
    WalkFolder(root, "stg", [&](const std::string& relative) {
        // The entry is added before the header is read, so a stage that fails to load stays in the
        // list with its path and empty texts. The reference holds because nothing else is added
        // during the callback.
        UserStageEntry& entry = list.emplace_back();
        entry.path = relative;
        const std::string path = UserStagePath(entry, root);
        ReadUserStageInfo(path, entry);
        entry.mark = ReadClearMark(platform::DirectoryOf(path));
        return true;
    });
    return list;
}

int ReadUserStageInfo(const std::string& path, UserStageEntry& entry) {
    // Only the first 80 + 5 * 256 = 1360 bytes are read; the head parser does not need the map
    // data behind them.
    std::optional<std::vector<uint8_t>> bytes = ReadFileStart(path, kStageHeadBytes);
    if (!bytes) {
        ErrorBoxLastError("ファイルのOPENに失敗");
        return 0;
    }
    formats::Result<formats::StageFile> head = formats::ReadStageHead(*bytes);
    if (!head) {
        ReportStageReadError(head.error());
        return 0;
    }
    entry.title = std::move(head->name);
    entry.author = std::move(head->author);
    return 1;
}

int32_t ReadClearMark(const std::string& folder) {
    const std::string info = folder + "info.bin";
    // A stage without "info.bin" is simply not cleared, and no message is shown for it.
    if (!platform::FileExists(info)) return 0;
    std::optional<std::vector<uint8_t>> bytes = ReadFileStart(info, kInfoLineBytes);
    if (!bytes) return 0;
    const std::string text = platform::TextModeFromBytes(
        std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    const std::optional<int32_t> mark = LeadingNumber(text);
    // Text without a leading number, or a number such as 3, counts as not cleared.
    return mark && (*mark == 1 || *mark == 2) ? *mark : 0;
}

std::string UserStagePath(const UserStageEntry& entry, const std::string& root) {
    return root + "/" + entry.path;
}

std::vector<ReplayEntry> ListUserStageReplays(const UserStageEntry& entry,
                                              const std::string& root) {
    std::vector<ReplayEntry> list;
    // For "pack/stage1.stg" under "user_stage" this scans "user_stage/pack/playsave". Stages that
    // share a folder therefore share their records.
    ScanReplays(platform::DirectoryOf(UserStagePath(entry, root)) + "playsave", list);
    return list;
}

// The user stages the title lists: every file ending in "stg" below the
// folder "user_stage", with the name and author of its header and the clear
// mark of the "info.bin" in its folder, and the play records of one of them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/title/replay_list.h"

inline constexpr char kUserStageFolder[] = "user_stage";

struct UserStageEntry {
    std::string path;    // below "user_stage" ("pack/stage1.stg")
    std::string title;   // UTF-8; empty when the header could not be read
    std::string author;  // UTF-8
    int32_t mark = 0;    // 0 not cleared, 1 cleared, 2 cleared complete
};

// The stages below `root`, in walk order.
std::vector<UserStageEntry> ScanUserStages(const std::string& root = kUserStageFolder);

// The name and author of a stage file's header into `entry`: 1, or 0 after
// "ファイルのOPENに失敗" (it cannot be opened), the stage reader's message for
// a file of another kind or version, or "ファイルの読み込みに失敗".
int ReadUserStageInfo(const std::string& path, UserStageEntry& entry);

// The clear mark of the stages in `folder` (ending in '/' or empty): the
// number on the first line of its "info.bin"; 0 without the file or for a
// number other than 1 and 2.
int32_t ReadClearMark(const std::string& folder);

// The path of a listed stage from the working folder, and its folder.
std::string UserStagePath(const UserStageEntry& entry, const std::string& root = kUserStageFolder);

// The play records of the stage: those below "playsave" in its folder.
std::vector<ReplayEntry> ListUserStageReplays(const UserStageEntry& entry,
                                              const std::string& root = kUserStageFolder);

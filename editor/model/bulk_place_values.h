// The grid of a bulk placement as its two dialogs give it, and the lines of
// the new-stage dialog.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

struct BulkPlaceValues {
    int64_t columns = 0;
    int64_t rows = 0;
    int32_t spaceX = 0;  // pixels between the objects
    int32_t spaceY = 0;
};

// More objects than this in one placement ask first.
inline constexpr int64_t kBulkPlaceWarnAbove = 65536;

enum class BulkPlaceCheck : uint8_t {
    Ok,
    Confirm,  // more than 65536 objects: the warning asks
    Refuse,   // none, or more than the grid's 200000 cells
};
BulkPlaceCheck CheckBulkPlace(const BulkPlaceValues& values);

// The one-line form "x,y,space_x,space_y" read as four whole numbers in
// turn; what is missing is 0, and a count of 0 or less becomes 1.
BulkPlaceValues ParseBulkPlaceText(std::string_view text);

inline constexpr char kBulkPlaceWarning[] =
    "一つの画面にオブジェクトは65536個までしか置けません。\n"
    "このまま続けると、いくつかのオブジェクトが自動で削除されますがよろしいですか？";

// The new-stage dialog's lines; line 0 is the empty stage, lines 1 to 11
// the template stages (TemplateStagePath of editor/view/file_commands.h).
inline constexpr int kNewStageLines = 12;
inline constexpr std::string_view kNewStageTexts[kNewStageLines] = {
    "ノーマルステージ(空っぽ）", "草原ステージ", "草原ステージ（夜）", "森ステージ",
    "森ステージ（夜）",          "空ステージ",   "空ステージ（夜）",   "海ステージ",
    "海ステージ（夜）",          "洞窟ステージ", "洞窟ステージ(夜）",  "氷洞窟ステージ",
};

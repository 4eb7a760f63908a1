// The stage settings command: the values of the sheet's general and
// auto-scroll pages (taken from the grid), the stage width as the option
// "is_stage_width_320" shows it, and the map resize that keeps the objects
// at a chosen corner.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "formats/stage_records.h"

class UndoQueue;

// The resize keeps the objects at this corner of the map.
enum : int {
    ANCHOR_TOP_LEFT = 1,
    ANCHOR_TOP_RIGHT = 2,
    ANCHOR_BOTTOM_LEFT = 3,
    ANCHOR_BOTTOM_RIGHT = 4
};

struct StageSettingsValues {
    // "一般"
    std::string name;
    std::string music;
    std::string logo;
    std::string palette;
    int32_t widthField = 0;  // the stage width as the field shows it
    int32_t startX = 0;
    int32_t startY = 0;
    int32_t mapWidth = 0;  // pixels
    int32_t mapHeight = 0;
    int anchor = ANCHOR_BOTTOM_LEFT;  // every time the page opens
    // "自動スクロール"
    bool autoScrollX = false;
    double autoSpeedX = 0;
    bool autoScrollY = false;
    double autoSpeedY = 0;
};

// Stage width in cells shown as the field: the left edge of the last
// screen (cells x 8 - 320) with the option, the right edge without it.
int32_t StageWidthField(int32_t cells, bool width320);
// And back, rounded up to whole cells.
int32_t StageWidthCells(int32_t field, bool width320);

// The values of the grid (the texts are the caller's).
StageSettingsValues FillStageSettings(bool width320);

enum class StageSizeResult : uint8_t {
    Kept,     // the map size did not change
    Resized,  // the objects were moved to the new map
    Refused,  // too large (or not above 0): the caller shows kMapTooLarge
};

inline constexpr char kMapTooLarge[] =
    "マップサイズが大きすぎます。\n縦x横が12800000未満になるようにしてください。";

// Applies the general and auto-scroll values to the grid: stage width, map
// size (with the resize), start point and auto-scroll.  `shown` are the
// values the sheet was filled with.  A resize moves every object by the
// anchor's offset (cells outside the map are clamped to its edge, taken
// cells send an object down its column), and with it the start point (when
// it was left as shown) and every retry point; it empties the undo queue.
StageSizeResult ApplyStageSettings(const StageSettingsValues& entered,
                                   const StageSettingsValues& shown, bool width320,
                                   UndoQueue& undo);

// One of the 32 background layers as the background page keeps it.
struct LayerSettings {
    std::string image;  // empty: no layer
    int32_t x = 0;
    int32_t y = 0;
    bool repeat = true;
    int32_t gap = 0;  // to the next copy, only while repeating
    double factorX = 1.0;
    double factorY = 1.0;
    double autoX = 0;
    double autoY = 0;
    int32_t corner = 0;  // transparent corner: 0 none, 1 top-left .. 4 bottom-left
    bool landscape = false;
    int32_t angle = 0;
    int32_t depth = 0;  // 0 .. 255
    int32_t drawType = 0;

    bool operator==(const LayerSettings&) const = default;
};

// A stage file's layer entry as the page shows it, and back (a landscape
// gets its record with the copied values the same as the layer's).
LayerSettings LayerSettingsOf(const formats::StageLayer& entry);
formats::StageLayer LayerEntryOf(const LayerSettings& layer);

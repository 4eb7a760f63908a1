/*
 * Moves the stage settings between the edit grid and the plain values a sheet can edit.
 * FillStageSettings reads g_editMap; ApplyStageSettings writes the entered values back, resizes
 * the map when its size in cells differs, and compares with the values first shown to tell a typed
 * start point from an untouched one. LayerSettingsOf and LayerEntryOf convert one background layer
 * in either direction without touching the grid.
 */
#include "editor/model/stage_settings.h"

#include <algorithm>

#include "editor/model/edit_map.h"
#include "editor/model/edit_object.h"
#include "editor/model/editor_state.h"
#include "editor/model/stage_model.h"
#include "editor/model/undo_queue.h"

namespace {

int32_t Clamp32(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

// Cells of a size field, rounded up (division toward zero, as the sheet
// computes it).
int64_t Cells(int32_t pixels) {
    // Widening first keeps the + 7 from overflowing near INT32_MAX; 17 pixels give 24 / 8 = 3
    // cells.
    return (int64_t{pixels} + 7) / 8;
}

}  // namespace

int32_t StageWidthField(int32_t cells, bool width320) {
    return Clamp32(int64_t{cells} * 8 - (width320 ? 320 : 0));
}

int32_t StageWidthCells(int32_t field, bool width320) {
    // 327 is the 320 that StageWidthField took off plus 7 for rounding up: a field of 160 gives
    // 487 / 8 = 60 cells, 161 gives 61.
    return Clamp32((int64_t{field} + (width320 ? 327 : 7)) / 8);
}

StageSettingsValues FillStageSettings(bool width320) {
    StageSettingsValues v;
    v.widthField = StageWidthField(g_editMap.stageWidth, width320);
    v.startX = g_editMap.startX;
    v.startY = g_editMap.startY;
    v.mapWidth = Clamp32(int64_t{g_editMap.GetWidth()} * 8);
    v.mapHeight = Clamp32(int64_t{g_editMap.GetHeight()} * 8);
    v.anchor = ANCHOR_BOTTOM_LEFT;
    v.autoScrollX = g_editMap.autoScrollX != 0;
    v.autoSpeedX = g_editMap.autoSpeedX;
    v.autoScrollY = g_editMap.autoScrollY != 0;
    v.autoSpeedY = g_editMap.autoSpeedY;
    return v;
}

StageSizeResult ApplyStageSettings(const StageSettingsValues& in, const StageSettingsValues& shown,
                                   bool width320, UndoQueue& undo) {
    // A resize below replaces this value; it stands when the size is kept or refused.
    g_editMap.stageWidth = StageWidthCells(in.widthField, width320);
    int64_t w = Cells(in.mapWidth);
    int64_t h = Cells(in.mapHeight);
    int32_t oldW = g_editMap.GetWidth();
    int32_t oldH = g_editMap.GetHeight();
    StageSizeResult result = StageSizeResult::Kept;
    int32_t dx = 0;
    int32_t dy = 0;
    if (w != oldW || h != oldH) {
        // A refused size leaves dx and dy at 0, and the start point and auto-scroll values are
        // still applied.
        if (w < 1 || h < 1 || w * h >= EditMap::kCellLimit) {
            result = StageSizeResult::Refused;
        } else {
            // Growing from 40 to 50 cells with a right anchor gives dx = 10, so pixel positions
            // move by 80.
            if (in.anchor == ANCHOR_TOP_RIGHT || in.anchor == ANCHOR_BOTTOM_RIGHT)
                dx = static_cast<int32_t>(w - oldW);
            if (in.anchor == ANCHOR_BOTTOM_LEFT || in.anchor == ANCHOR_BOTTOM_RIGHT)
                dy = static_cast<int32_t>(h - oldH);
            ResizeStageMap(static_cast<int32_t>(w), static_cast<int32_t>(h), dx, dy);
            // The restart points go with the objects.
            for (int32_t y = 0; y < g_editMap.GetHeight(); ++y) {
                for (int32_t x = 0; x < g_editMap.GetWidth(); ++x) {
                    if (EditObject* o = g_editMap.GetObject(x, y)) {
                        o->retryX = std::max(0, Clamp32(int64_t{o->retryX} + 8 * int64_t{dx}));
                        o->retryY = std::max(0, Clamp32(int64_t{o->retryY} + 8 * int64_t{dy}));
                    }
                }
            }
            // The recorded steps find objects by their cells in the old map, which may no longer
            // match.
            undo.Clear();
            g_editMap.stageWidth = std::max(1, static_cast<int32_t>(w) - (width320 ? 0 : 40));
            result = StageSizeResult::Resized;
        }
    }
    // Both coordinates are judged together: typing a new X also takes Y as entered, without the
    // shift.
    bool startKept = in.startX == shown.startX && in.startY == shown.startY;
    g_editMap.startX =
        startKept ? std::max(0, Clamp32(int64_t{in.startX} + 8 * int64_t{dx})) : in.startX;
    g_editMap.startY =
        startKept ? std::max(0, Clamp32(int64_t{in.startY} + 8 * int64_t{dy})) : in.startY;
    g_editMap.autoScrollX = in.autoScrollX ? 1 : 0;
    g_editMap.autoSpeedX = in.autoSpeedX;
    g_editMap.autoScrollY = in.autoScrollY ? 1 : 0;
    g_editMap.autoSpeedY = in.autoSpeedY;
    g_modified = 1;
    return result;
}

LayerSettings LayerSettingsOf(const formats::StageLayer& e) {
    LayerSettings l;
    const formats::LayerRecord& r = e.record;
    l.image = e.image;
    l.x = r.x;
    l.y = r.y;
    l.repeat = r.repeat != 0;
    l.gap = r.gap;
    l.factorX = r.scrollFactorX;
    l.factorY = r.scrollFactorY;
    l.autoX = r.autoScrollX;
    l.autoY = r.autoScrollY;
    l.corner = r.transparentCorner;
    l.landscape = r.kind == formats::kLayerLandscape;
    // Without a landscape record the angle, depth and draw type keep their defaults of 0.
    if (e.landscape) {
        l.angle = e.landscape->angle;
        l.depth = e.landscape->depth;
        l.drawType = e.landscape->drawType;
    }
    return l;
}

formats::StageLayer LayerEntryOf(const LayerSettings& l) {
    formats::StageLayer e;
    e.image = l.image;
    formats::LayerRecord& r = e.record;
    r.x = l.x;
    r.y = l.y;
    r.repeat = l.repeat ? 1 : 0;
    // A gap without repetition is dropped, so it does not survive a round trip.
    r.gap = l.repeat ? l.gap : 0;
    r.scrollFactorX = l.factorX;
    r.scrollFactorY = l.factorY;
    r.autoScrollX = l.autoX;
    r.autoScrollY = l.autoY;
    r.transparentCorner = l.corner;
    // A landscape needs its picture (the readers take an empty one apart).
    bool landscape = l.landscape && !l.image.empty();
    r.kind = landscape ? formats::kLayerLandscape : formats::kLayerPicture;
    // The record r must be filled by now, kind included, because the landscape record is made from
    // it. Clamping before the narrowing makes a depth of 300 end as 255, not 44.
    if (landscape)
        e.landscape = formats::MakeLandscapeRecord(
            r, l.angle, static_cast<uint8_t>(std::clamp(l.depth, 0, 255)),
            static_cast<uint8_t>(std::clamp(l.drawType, 0, 2)));
    return e;
}

/*
 * Reduces a stage's ground blocks to spans of world x and looks positions up in them; height plays
 * no part.
 */
#include "game/tools/stage_floor.h"

#include <algorithm>

#include "world/objects/object_types.h"

std::vector<FloorSpan> FloorSpansOf(const formats::StageFile& stage) {
    std::vector<FloorSpan> spans;
    for (const formats::StageObject& o : stage.objects) {
        const formats::ObjectRecord& r = o.record;
        // Cells are 8 pixels wide, blocks 64: cellX 10 with offsetX 4 spans 84 to 148.
        const double x = r.cellX * 8.0 + r.offsetX;
        if (r.type >= OBJ_GROUND_BLOCK && r.type <= OBJ_GROUND_LR) spans.push_back({x, x + 64});
    }
    std::sort(spans.begin(), spans.end(),
              [](const FloorSpan& a, const FloorSpan& b) { return a.left < b.left; });
    return spans;
}

bool OnFloor(const std::vector<FloorSpan>& spans, double x) {
    // The right edge is outside.
    return std::any_of(spans.begin(), spans.end(),
                       [&](const FloorSpan& s) { return x >= s.left && x < s.right; });
}

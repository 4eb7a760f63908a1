/*
 * Fills a scene's draw list by walking the grid cells under a window. Main view and preview share
 * the walk and the same objects, whose view positions and rectangles it refreshes on the way.
 */
#include "editor/model/draw_lists.h"

#include <algorithm>
#include <vector>

#include "editor/model/edit_map.h"
#include "editor/model/edit_object.h"
#include "editor/model/edit_scene.h"
#include "editor/model/selection.h"

namespace {

// Left of the stage the result is cell 0: scroll 100 less 160 is -60, hence 0, while scroll 400
// gives 30.
int32_t CellFloor(int64_t pixels) {
    return static_cast<int32_t>(std::max<int64_t>(0, pixels / 8));
}

}  // namespace

void BuildDrawList(EditScene& scene, const DrawArea& area, bool liftSelection) {
    scene.ClearDrawList();
    const int32_t x0 = CellFloor(int64_t{area.scrollX} - 160);
    const int32_t y0 = CellFloor(int64_t{area.scrollY} - 120);
    // An exclusive end: scroll 400 and width 640 give 150, so the last column is 149.
    const int64_t x1 =
        std::min<int64_t>(g_editMap.GetWidth(), (int64_t{area.scrollX} + area.right + 160) / 8);
    const int64_t y1 =
        std::min<int64_t>(g_editMap.GetHeight(), (int64_t{area.scrollY} + area.bottom + 120) / 8);

    std::vector<const EditObject*> lifted;
    if (liftSelection) {
        auto sel = g_selection.Objects();
        lifted.assign(sel.begin(), sel.end());
        // binary_search below needs the pointers sorted.
        std::sort(lifted.begin(), lifted.end());
    }
    bool full = false;
    for (int32_t y = y0; y < y1; ++y) {
        for (int32_t x = x0; x < x1; ++x) {
            EditObject* o = g_editMap.GetObject(x, y);
            if (!o) continue;
            g_editMap.UpdateViewPosition(*o);
            o->UpdateRect();
            // Goes on instead of leaving the loop, so objects past the limit still get their
            // position and rectangle.
            if (full) continue;  // the limit was reported once
            const bool up = !lifted.empty() && std::binary_search(lifted.begin(), lifted.end(), o);
            // The object that meets the full list is still handed to Insert, once.
            if (scene.Count() >= EditScene::kListLimit) full = true;
            scene.Insert(o, up ? EditScene::kMaxKey : o->z);
        }
    }
}

void BuildMainDrawList() {
    const EditRect& c = g_editMap.clientRect;
    BuildDrawList(g_mainScene, {g_editMap.scrollX, g_editMap.scrollY, c.right, c.bottom}, true);
    // Selected objects may lie outside the cells walked above, so they are updated separately;
    // null entries and objects not in the grid are passed over.
    for (EditObject* o : g_selection.Objects())
        if (o && g_editMap.InGrid(o)) g_editMap.UpdateViewPosition(*o);
}

void BuildPreviewDrawList(int32_t scrollX, int32_t scrollY) {
    BuildDrawList(g_previewScene, {scrollX, scrollY, 320, 240}, false);
}

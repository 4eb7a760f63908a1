// Filling a drawing holder's list from the grid: the objects of the cells a
// window shows (with margins), with their view positions and shapes brought
// up to date.  This is the per-frame preparation; drawing only reads.
#pragma once

#include <cstdint>

class EditScene;

// The area a window shows, in stage pixels from its top-left corner.
struct DrawArea {
    int32_t scrollX = 0;
    int32_t scrollY = 0;
    int32_t right = 0;  // width and height of the window's client area
    int32_t bottom = 0;
};

// Empties the list and puts in every object of the rows from
// (scroll y - 120) / 8 and the columns from (scroll x - 160) / 8 up to those
// of the area's right and bottom edges plus the same margins.  Each object's
// view position follows the grid's own scroll position (plus its preview
// offset); its slot-4 update runs (terrain joins its neighbours).  With
// `liftSelection` the selected objects sort in above everything.
void BuildDrawList(EditScene& scene, const DrawArea& area, bool liftSelection);

// The main view's list: the grid's scroll and client area, selection lifted;
// then the view positions of the selected objects.
void BuildMainDrawList();
// The preview's list: 320 x 240 at (scroll x, scroll y).
void BuildPreviewDrawList(int32_t scrollX, int32_t scrollY);

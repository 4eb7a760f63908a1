// What drawing an object needs of the renderer: keyed blits of the type
// pictures and of the special pictures onto the back buffer, clipped to the
// view's client area.
#pragma once

#include <cstdint>

#include "editor/model/edit_geometry.h"
#include "editor/model/edit_images.h"

enum class BlitResult : uint8_t {
    Done,
    Lost,    // the surface was lost: it is restored at the next drawing
    Failed,  // any other failure
};

class EditCanvas {
public:
    virtual ~EditCanvas() = default;
    // Part `src` of the picture of `type` to view position (x, y), with its colour key.
    virtual BlitResult BlitType(int32_t type, const EditRect& src, int32_t x, int32_t y) = 0;
    virtual BlitResult BlitSpecial(EditSpecialImage image, const EditRect& src, int32_t x,
                                   int32_t y) = 0;
};

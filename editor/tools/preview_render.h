// The drawing of the stage preview window: the preview's drawing holder
// over back buffer 2, as the game draws the screen.
#pragma once

#include <QImage>

#include "editor/tools/preview_wnd.h"

// Layers behind, the objects outside the Z range (when shown), those below
// Z 128, the player figure, those from Z 128 (the figure after them when it
// goes on top), the layers in front, and objects being dragged in the view.
// Hidden objects and invisible blocks are left out.  The grid's own scroll
// position is not touched.
QImage RenderPreview(const PreviewFrame& frame);

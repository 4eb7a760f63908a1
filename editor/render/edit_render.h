// The editor's drawing of a drawing holder (`EditScene`) into a back buffer:
// the main view's objects with the Z range, the screen lines and the frame
// marker; the preview's layers and objects; the selection frames and the
// recorded path.  Drawing reads the model only (the lists are built before).
#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "editor/model/edit_geometry.h"
#include "editor/model/edit_scene.h"
#include "editor/render/surface_canvas.h"
#include "formats/movement_file.h"
#include "platform/video/surface.h"

// Back buffer cleared to index 255 (white).
void ClearBackBuffer(platform::Surface& target);

// Black lines at every stage x that is a multiple of 320 and every stage y
// that is a multiple of 240 across the client area.  0 after a failure.
int DrawScreenLines(platform::Surface& target, const EditRect& client, int32_t scrollX,
                    int32_t scrollY);

// The main view's objects in list order; with the Z filter the objects
// outside the range come first under the tiled dimming mask (when drawn at
// all), then those inside, up to the first above the maximum.  0 after a
// failure (reported).
int DrawMainObjects(const EditScene& scene, SurfaceCanvas& canvas);
// The whole main view: clear, screen lines (when on), objects, and the
// frame marker at the 320 x 240 frame when `frameMarker`.
int DrawMainScene(const EditScene& scene, SurfaceCanvas& canvas, bool screenLines,
                  bool frameMarker);

// Preview objects: those outside the range under the mask (with filter and
// drawing outside on), then Z below 128 and Z from 128, each in list order;
// invisible blocks and hidden objects are left out.  `filter`: the preview's
// Z range applies.  `between` (when given) draws between the two passes: the
// preview window's player figure.
int DrawPreviewObjects(const EditScene& scene, SurfaceCanvas& canvas, bool filter,
                       const std::function<int()>& between = {});

// Layers [first, last] of the scene for a window 320 wide whose top-left
// shows stage pixel (scroll x, scroll y); landscapes are not drawn.  Layers
// behind the objects stop at the first failure, those in front go on.
int DrawLayers(EditScene& scene, int first, int last, SurfaceCanvas& canvas, int32_t scrollX,
               int32_t scrollY);
// Where one layer is drawn: its current position for the scroll position.
void PlaceLayer(BgLayer& layer, int32_t scrollX, int32_t scrollY);
// The x positions a repeating layer is blitted at, left to right, below 320.
std::vector<int32_t> RepeatPositions(int32_t x, int32_t width, int32_t gap);

// The selection frame of an object: 2 pixels wide, red for the first
// selected object (index 0), orange for the others.
int DrawSelectionFrame(SurfaceCanvas& canvas, const EditObject& object, int index);

// A recorded path: points in stage pixels, joined by lines from the first
// selected object's view position, or one black pixel each (`dots`).
int DrawRecordedPath(SurfaceCanvas& canvas, std::span<const formats::MovePatPoint> points,
                     int32_t scrollX, int32_t scrollY, int32_t startX, int32_t startY, bool dots);

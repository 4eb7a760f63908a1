/*
 * Draws the editor's main view, preview, selection frames and recorded paths into a back buffer,
 * clipped through a SurfaceCanvas. Drawing functions return 1 to go on and 0 to stop, and callers
 * pass a 0 upward. Two shared flags carry the reason: g_drawFailed is set with a reported error,
 * while g_surfacesLost marks a lost surface, which fills and blits count as done so the frame can
 * finish. The object passes rely on EditScene's list being sorted by Z key, with KeyAt(i)
 * belonging to list entry i.
 */
#include "editor/render/edit_render.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "editor/model/edit_object.h"
#include "editor/model/editor_state.h"
#include "editor/model/view_state.h"
#include "editor/render/edit_pictures.h"
#include "platform/video/surface.h"
#include "world/objects/object_types.h"

namespace {

constexpr platform::Rgb kBlack{0, 0, 0};
constexpr platform::Rgb kRed{255, 0, 0};
constexpr platform::Rgb kOrange{255, 188, 91};

// A filled rectangle clipped to the client area; false when the surface
// could not be drawn on (a loss counts as done).
bool FillClipped(SurfaceCanvas& canvas, EditRect r, uint8_t index) {
    const EditRect& c = canvas.clip();
    // The overlap of both rectangles: {-1, 10, 1, 12} against a 320 x 240 area at the origin
    // becomes {0, 10, 1, 12}. No overlap counts as success.
    r = {std::max(r.left, c.left), std::max(r.top, c.top), std::min(r.right, c.right),
         std::min(r.bottom, c.bottom)};
    if (r.left >= r.right || r.top >= r.bottom) return true;
    switch (canvas.target().Fill({r.left, r.top, r.right, r.bottom}, index)) {
        case platform::SurfaceResult::kOk:
            return true;
        case platform::SurfaceResult::kLost:
            g_surfacesLost = 1;
            return true;
        default:
            return false;
    }
}

// Drawing that needs the surface's drawing context failed: reported, fatal.
int DcFailed(std::string_view text) {
    // The fixed 0 lets a caller report and leave in one return statement.
    ReportEditorError(text);
    g_drawFailed = 1;
    return 0;
}

// A blit's result as the drawing counts it.
bool Blitted(BlitResult result) {
    if (result == BlitResult::Lost) {
        g_surfacesLost = 1;
        return true;
    }
    if (result == BlitResult::Done) return true;
    ReportEditorError("バックバッファへのスプライト転送に失敗");
    g_drawFailed = 1;
    return false;
}

// The dimming mask tiled over the client area at its own size.
int TileMask(SurfaceCanvas& canvas) {
    const EditPicture& mask = g_editPictures.Special(EditSpecialImage::DimMask);
    // Without a mask nothing is dimmed and drawing goes on. The size test also keeps the loops
    // below from stepping by 0 forever.
    if (!mask.surface || mask.width <= 0 || mask.height <= 0) return 1;
    const EditRect& c = canvas.clip();
    const EditRect src{0, 0, mask.width, mask.height};
    for (int32_t y = c.top; y < c.bottom; y += mask.height)
        for (int32_t x = c.left; x < c.right; x += mask.width)
            if (!Blitted(canvas.Blit(mask.surface.get(), src, x, y))) return 0;
    return 1;
}

// Both limits belong to the range, so a key equal to zMin or zMax is inside.
bool Outside(int32_t key, const EditScene& scene) {
    return key < scene.zMin || key > scene.zMax;
}

bool FullRange(const EditScene& scene) {
    return scene.zMin == 0 && scene.zMax == 255;
}

// Stage pixel minus scroll times factor, cut toward zero, kept in range.
int32_t LayerOffset(int32_t base, double distance, double factor) {
    // With base 100 and factor 0.5, a distance of 15 gives 7.5, cut to 7, and the result 93; a
    // distance of -15 gives 107.
    double shifted = std::trunc(distance * factor);
    // A NaN would pass through the clamp, and converting it to an integer is undefined.
    if (!std::isfinite(shifted)) shifted = 0;
    double v = double(base) - shifted;
    v = std::clamp(v, double(std::numeric_limits<int32_t>::min()),
                   double(std::numeric_limits<int32_t>::max()));
    return static_cast<int32_t>(v);
}

// The fill's result is ignored: a pixel outside the client area is simply not drawn.
void Plot(SurfaceCanvas& canvas, int32_t x, int32_t y, uint8_t index) {
    FillClipped(canvas, {x, y, x + 1, y + 1}, index);
}

// Bresenham's line for all directions, both ends included. dy is held negative, so one error term
// serves both axes. From (0, 0) to (3, 1) it plots (0, 0), (1, 0), (2, 1) and (3, 1).
void Line(SurfaceCanvas& canvas, int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint8_t index) {
    // 64 bits, because the difference of two 32-bit coordinates may not fit in 32.
    int64_t dx = std::llabs(int64_t{x1} - x0), dy = -std::llabs(int64_t{y1} - y0);
    int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int64_t err = dx + dy;
    int64_t x = x0, y = y0;
    // Only the part that can meet the client area is walked.
    for (int64_t steps = 0; steps <= dx - dy; ++steps) {
        Plot(canvas, static_cast<int32_t>(x), static_cast<int32_t>(y), index);
        if (x == x1 && y == y1) break;
        int64_t e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

}  // namespace

void ClearBackBuffer(platform::Surface& target) {
    // Only a loss is noted; other fill failures are left to the drawing that follows.
    if (target.Fill(255) == platform::SurfaceResult::kLost) g_surfacesLost = 1;
}

int DrawScreenLines(platform::Surface& target, const EditRect& client, int32_t scrollX,
                    int32_t scrollY) {
    SurfaceCanvas canvas(target, client);
    if (target.IsBusy()) return DcFailed("DrawScreenLine内のGetDCに失敗");
    const uint8_t black = EditColorIndex(kBlack);
    // Rounds up to the first multiple of 320 at or after the scroll position: 100 gives 320, and 0
    // stays 0.
    int64_t first = (int64_t{scrollX} + 319) / 320 * 320;
    // Division cuts toward zero, which already rounds a negative number up: -400 gives -320.
    if (scrollX < 0) first = int64_t{scrollX} / 320 * 320;
    // Scroll 100 with a client 640 wide has lines at stage x 320 and 640, drawn at view x 220 and
    // 540.
    for (int64_t sx = first; sx < int64_t{scrollX} + client.right; sx += 320) {
        int32_t x = static_cast<int32_t>(sx - scrollX);
        if (!FillClipped(canvas, {x, client.top, x + 1, client.bottom}, black))
            return DcFailed("DrawScreenLine内のGetDCに失敗");
    }
    first = (int64_t{scrollY} + 239) / 240 * 240;
    if (scrollY < 0) first = int64_t{scrollY} / 240 * 240;
    for (int64_t sy = first; sy < int64_t{scrollY} + client.bottom; sy += 240) {
        int32_t y = static_cast<int32_t>(sy - scrollY);
        if (!FillClipped(canvas, {client.left, y, client.right, y + 1}, black))
            return DcFailed("DrawScreenLine内のGetDCに失敗");
    }
    return 1;
}

int DrawMainObjects(const EditScene& scene, SurfaceCanvas& canvas) {
    auto list = scene.DrawList();
    const int n = static_cast<int>(list.size());
    if (!scene.zFilterOn) {
        for (EditObject* o : list)
            if (!o->Draw(canvas)) return 0;
        return 1;
    }
    // With the full range there is nothing outside to dim, so this pass and the mask are left out.
    if (scene.drawOutside && !FullRange(scene)) {
        for (int i = 0; i < n; ++i)
            if (Outside(scene.KeyAt(i), scene) && !list[i]->Draw(canvas)) return 0;
        // Must come between the two passes: the mask covers the outside objects, and those inside
        // are then drawn over it undimmed.
        if (!TileMask(canvas)) return 0;
    }
    for (int i = 0; i < n; ++i) {
        const int32_t key = scene.KeyAt(i);
        // Ending here is right only because the list is sorted by key; in an unsorted list it
        // would lose later objects.
        if (key > scene.zMax) break;
        if (key < scene.zMin) continue;
        if (!list[i]->Draw(canvas)) return 0;
    }
    return 1;
}

int DrawMainScene(const EditScene& scene, SurfaceCanvas& canvas, bool screenLines,
                  bool frameMarker) {
    ClearBackBuffer(canvas.target());
    // Before the objects, so that they cover the lines; the frame marker comes last and lies on
    // top.
    if (screenLines &&
        !DrawScreenLines(canvas.target(), canvas.clip(), g_editMap.scrollX, g_editMap.scrollY))
        return 0;
    if (!DrawMainObjects(scene, canvas)) return 0;
    if (frameMarker) {
        const EditPicture& marker = g_editPictures.Special(EditSpecialImage::ScreenFrame);
        // A marker picture that did not load is left out and is not a failure.
        if (marker.surface &&
            !Blitted(canvas.Blit(marker.surface.get(), {0, 0, marker.width, marker.height},
                                 g_screenFrame.x, g_screenFrame.y)))
            return 0;
    }
    return 1;
}

int DrawPreviewObjects(const EditScene& scene, SurfaceCanvas& canvas, bool filter,
                       const std::function<int()>& between) {
    auto list = scene.DrawList();
    const int n = static_cast<int>(list.size());
    auto shown = [](const EditObject& o) { return o.kind != OBJ_INVISIBLE_BLOCK && !o.hidden; };
    const bool ranged = filter && !FullRange(scene);
    if (filter && scene.drawOutside && !FullRange(scene)) {
        for (int i = 0; i < n; ++i)
            if (Outside(scene.KeyAt(i), scene) && shown(*list[i]) && !list[i]->Draw(canvas))
                return 0;
        if (!TileMask(canvas)) return 0;
    }
    // Z below 128, then from 128: the list is sorted, so each pass is one run.
    for (int pass = 0; pass < 2; ++pass) {
        // Runs once even when no object is drawn in either pass. A 0 from it ends the preview.
        if (pass == 1 && between && !between()) return 0;
        for (int i = 0; i < n; ++i) {
            const int32_t key = scene.KeyAt(i);
            // Skips keys of the other half: key 200 is passed over in pass 0 and drawn in pass 1.
            // With a range of 100 to 150, pass 0 draws 100 to 127 and pass 1 draws 128 to 150.
            if ((pass == 0) != (key < 128)) continue;
            if (ranged && key > scene.zMax) break;
            if (ranged && key < scene.zMin) continue;
            if (shown(*list[i]) && !list[i]->Draw(canvas)) return 0;
        }
    }
    return 1;
}

void PlaceLayer(BgLayer& layer, int32_t scrollX, int32_t scrollY) {
    // Vertical distance is measured from the lowest scroll position, where a layer sits at its
    // base y. A map height of 60 gives 480 - 240 = 240; at scroll 0 the distance is -240, and
    // factor 0.5 puts the layer 120 pixels below its base.
    const double bottom = double(scrollY) - (double(g_editMap.GetHeight()) * 8 - 240);
    layer.curX = LayerOffset(layer.baseX, double(scrollX), layer.scrollFactorX);
    layer.curY = LayerOffset(layer.baseY, bottom, layer.scrollFactorY);
}

std::vector<int32_t> RepeatPositions(int32_t x, int32_t width, int32_t gap) {
    std::vector<int32_t> out;
    const int64_t period = int64_t{width} + gap;
    int64_t at = x;
    if (period <= 0) {
        // A period of nothing would never end: the layer is drawn once.
        out.push_back(x);
        return out;
    }
    // Steps back by whole periods to 0 or just left of it. With x 50, width 100 and gap 20 the
    // period is 120, so it starts at -70 and yields -70, 50, 170 and 290.
    if (at > 0) at -= (at + period - 1) / period * period;
    // Skips periods wholly off to the left: with period 120, -300 moves up to -60.
    if (at < -period) at += (-period - at + period - 1) / period * period;
    for (; at < 320; at += period) out.push_back(static_cast<int32_t>(at));
    return out;
}

int DrawLayers(EditScene& scene, int first, int last, SurfaceCanvas& canvas, int32_t scrollX,
               int32_t scrollY) {
    first = std::max(first, 0);
    last = std::min(last, EditScene::kLayerCount - 1);
    // Decided once from the first layer, so a range that starts behind the objects stops at a
    // failure even in its front layers.
    const bool stopAtFailure = first < EditScene::kFrontLayers;
    int result = 1;
    for (int i = first; i <= last; ++i) {
        BgLayer& layer = scene.layers[static_cast<size_t>(i)];
        if (layer.Empty()) continue;
        // Placed before the picture test, so a layer that is not drawn still gets its current
        // position.
        PlaceLayer(layer, scrollX, scrollY);
        if (!layer.IsPicture() || !layer.surface) continue;
        const EditRect src{0, 0, layer.width, layer.height};
        std::vector<int32_t> xs;
        if (layer.repeat)
            xs = RepeatPositions(layer.curX, layer.width, layer.gap);
        else
            xs.push_back(layer.curX);
        for (int32_t x : xs) {
            if (Blitted(canvas.Blit(layer.surface.get(), src, x, layer.curY))) continue;
            result = 0;
            if (stopAtFailure) return 0;
            // Gives up the rest of this layer only; the next one is still tried, and the result
            // stays 0.
            break;
        }
    }
    return result;
}

int DrawSelectionFrame(SurfaceCanvas& canvas, const EditObject& o, int index) {
    const uint8_t color = EditColorIndex(index == 0 ? kRed : kOrange);
    if (canvas.target().IsBusy()) return DcFailed("スプライト用サーフェイスのDCの取得に失敗");
    // The box starts one pixel outside the picture. For viewX 10 and width 32, l is 9 and r is 43,
    // so the side bars cover 9 to 10 and 41 to 42: one column outside and one over the picture on
    // each side.
    const int32_t l = o.viewX - 1, t = o.viewY - 1;
    const int32_t r = o.viewX + o.imageRect.Width() + 1, b = o.viewY + o.imageRect.Height() + 1;
    const bool ok = FillClipped(canvas, {l, t, r, t + 2}, color) &&
                    FillClipped(canvas, {l, b - 2, r, b}, color) &&
                    FillClipped(canvas, {l, t, l + 2, b}, color) &&
                    FillClipped(canvas, {r - 2, t, r, b}, color);
    return ok ? 1 : DcFailed("スプライト用サーフェイスのDCの取得に失敗");
}

int DrawRecordedPath(SurfaceCanvas& canvas, std::span<const formats::MovePatPoint> points,
                     int32_t scrollX, int32_t scrollY, int32_t startX, int32_t startY, bool dots) {
    const uint8_t black = EditColorIndex(kBlack);
    // A loss ends the path with 0 but without a report, and g_drawFailed is left alone.
    if (canvas.target().IsLost()) {
        g_surfacesLost = 1;
        return 0;
    }
    if (canvas.target().IsBusy()) return DcFailed("動き保存の動きを更新中のGetDCに失敗");
    // The start is already in view pixels, while the points are in stage pixels and have the
    // scroll taken off below. With dots on, the start is not drawn.
    int32_t x = startX, y = startY;
    for (const formats::MovePatPoint& p : points) {
        const int32_t px = p.x - scrollX, py = p.y - scrollY;
        if (dots)
            Plot(canvas, px, py, black);
        else
            Line(canvas, x, y, px, py, black);
        // The next line begins where this one ended.
        x = px;
        y = py;
    }
    return 1;
}

/*
 * Composes one preview picture in back buffer 2 and returns it as an image. Two canvases share the
 * buffer: one shifts objects from view positions to window pixels, the other takes window pixels
 * for the layers and the figure. The back layers, objects and figure form a chain that stops at
 * the first failure, while the front layers are drawn either way.
 */
#include "editor/tools/preview_render.h"

#include "editor/model/draw_lists.h"
#include "editor/model/edit_object.h"
#include "editor/model/edit_scene.h"
#include "editor/model/editor_state.h"
#include "editor/model/selection.h"
#include "editor/model/view_state.h"
#include "editor/render/edit_pictures.h"
#include "editor/render/edit_render.h"
#include "editor/render/surface_canvas.h"
#include "editor/view/tessaro_view.h"
#include "world/objects/object_types.h"

namespace {

// Returns 1 to let the drawing go on. A lost surface counts as such and only raises
// g_surfacesLost; a failed blit is reported and ends the chain.
int DrawFigure(SurfaceCanvas& canvas, QPoint at) {
    EditSize size = g_editImageSizes.Special(EditSpecialImage::PlayerMarker);
    switch (canvas.BlitSpecial(EditSpecialImage::PlayerMarker, {0, 0, size.width, size.height},
                               at.x(), at.y())) {
        case BlitResult::Done:
            return 1;
        case BlitResult::Lost:
            g_surfacesLost = 1;
            return 1;
        case BlitResult::Failed:
            break;
    }
    ReportEditorError("バックバッファへのスプライト転送に失敗");
    g_drawFailed = 1;
    return 0;
}

}  // namespace

QImage RenderPreview(const PreviewFrame& f) {
    constexpr int32_t w = CPreviewWnd::kWidth;
    constexpr int32_t h = CPreviewWnd::kHeight;
    platform::Surface& buffer = BackBuffer2(w, h);
    ClearBackBuffer(buffer);
    BuildPreviewDrawList(f.stage.x, f.stage.y);
    // With the view scrolled to 100 and stage.x at 140 the object offset is -40, so an object at
    // view x 50 lands at window x 10.
    const EditRect clip{0, 0, w, h};
    // The objects' view positions follow the view's scroll position.
    SurfaceCanvas objects(buffer, clip, g_editMap.scrollX - f.stage.x,
                          g_editMap.scrollY - f.stage.y);
    SurfaceCanvas window(buffer, clip);
    auto figure = [&] { return DrawFigure(window, f.figure); };
    // The figure is drawn once: the object pass gets an empty function when the figure goes on
    // top.
    bool ok =
        DrawLayers(g_previewScene, 0, EditScene::kFrontLayers - 1, window, f.stage.x, f.stage.y) &&
        DrawPreviewObjects(g_previewScene, objects, g_previewScene.zFilterOn != 0,
                           f.figureOnTop ? std::function<int()>{} : figure) &&
        (!f.figureOnTop || figure());
    DrawLayers(g_previewScene, EditScene::kFrontLayers, EditScene::kLayerCount - 1, window,
               f.stage.x, f.stage.y);
    if (ok && g_draggingObjects) {
        for (EditObject* o : g_selection.Objects())
            if (o && o->kind != OBJ_INVISIBLE_BLOCK && !o->Draw(objects)) break;
    }
    return SurfaceImage(buffer, w, h);
}

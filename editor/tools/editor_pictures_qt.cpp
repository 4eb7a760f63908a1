/*
 * Turns palette-indexed surfaces into Qt images for the dialogs. Each index is looked up in the
 * editor's global palette and the surface's key index becomes a transparent pixel. Missing
 * pictures come back as null images.
 */
#include "editor/tools/editor_pictures_qt.h"

#include <algorithm>

#include "editor/dialogs/obj_preview.h"
#include "editor/dialogs/stage_setting_pages.h"
#include "editor/render/edit_pictures.h"
#include "platform/video/surface.h"

namespace {

// Without a palette the index serves as a grey level, so 128 gives (128, 128, 128) and 255 gives
// white.
QRgb PaletteColour(int index) {
    const auto& palette = g_editPictures.palette;
    platform::Rgb c = palette ? palette->Shown(index)
                              : platform::Rgb{uint8_t(index), uint8_t(index), uint8_t(index)};
    return qRgb(c.red, c.green, c.blue);
}

}  // namespace

// The size asked for is cut to the surface, so rows are never read past their end; nothing left
// gives a null image.
QImage KeyedImage(const platform::Surface& surface, int32_t width, int32_t height) {
    width = std::min(width, surface.width());
    height = std::min(height, surface.height());
    if (width <= 0 || height <= 0) return QImage();
    QImage image(width, height, QImage::Format_ARGB32);
    QRgb colours[256];
    // The palette is read once per image rather than per pixel; a byte index always falls inside
    // the 256 entries.
    for (int i = 0; i < 256; ++i) colours[i] = PaletteColour(i);
    for (int32_t y = 0; y < height; ++y) {
        const uint8_t* row = surface.Row(y);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int32_t x = 0; x < width; ++x)
            out[x] = surface.hasColorKey() && row[x] == surface.colorKey() ? qRgba(0, 0, 0, 0)
                                                                           : colours[row[x]];
    }
    return image;
}

QColor PreviewGround() {
    return QColor(PaletteColour(255));
}

QImage TypePicture(int32_t type) {
    const EditPicture& p = g_editPictures.Type(type);
    if (!p.surface) return QImage();
    return KeyedImage(*p.surface, p.width, p.height);
}

QImage LayerPictureFile(const std::string& name, int32_t corner) {
    int32_t width = 0;
    int32_t height = 0;
    EditKey key;
    key.kind = EditKey::Corner;
    key.x = corner;
    auto surface = LoadSpriteSurface(name, width, height, key);
    if (!surface) return QImage();
    return KeyedImage(*surface, width, height);
}

void InstallDialogPictures() {
    tessaro::SetTypeImageSource(TypePicture);
    // The colour is worked out now and handed over as a value, whereas the picture sources are
    // functions that read the palette when called. A palette set later therefore needs this call
    // again to change the background.
    tessaro::SetPreviewBackground(PreviewGround());
    SetLayerPictureSource(LayerPictureFile);
}

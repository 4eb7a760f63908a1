// The editor's 8-bit pictures as the dialogs and tool windows show them:
// in the editor's palette, with their colour key transparent.
#pragma once

#include <cstdint>
#include <string>

#include <QColor>
#include <QImage>

namespace platform {
class Surface;
}

// The top-left `width` x `height` of a surface in the editor's palette;
// pixels of its colour key (when it has one) are transparent.
QImage KeyedImage(const platform::Surface& surface, int32_t width, int32_t height);

// The palette's entry 255, which the previews are cleared with.
QColor PreviewGround();

// The picture of an object type (null when it did not load).
QImage TypePicture(int32_t type);

// A background layer's picture loaded as the stage settings sheet shows it,
// keyed from `corner`; null when it cannot be loaded (reported).
QImage LayerPictureFile(const std::string& name, int32_t corner);

// Installs the three as the dialogs' sources.
void InstallDialogPictures();

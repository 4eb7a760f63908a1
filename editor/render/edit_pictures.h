// The editor's pictures on 8-bit surfaces: one per object type and the five
// special ones, the editor's palette, and the two back buffers the main
// view and the preview draw into.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "editor/model/edit_images.h"
#include "editor/render/edit_image_names.h"
#include "platform/video/palette.h"
#include "platform/video/surface.h"
#include "world/objects/object_types.h"

struct EditPicture {
    std::shared_ptr<platform::Surface> surface;  // null when it did not load
    int32_t width = 0;
    int32_t height = 0;
};

class EditPictures {
public:
    const EditPicture& Type(int32_t type) const;
    const EditPicture& Special(EditSpecialImage image) const;
    EditPicture& MutableType(int32_t type) { return types_[static_cast<size_t>(type)]; }
    EditPicture& MutableSpecial(EditSpecialImage image) {
        return specials_[static_cast<size_t>(image)];
    }
    void Clear();

    // The editor's palette ("system/palette/default.act"); grey ramps until
    // it is loaded.
    std::shared_ptr<const platform::Palette> palette;

private:
    std::array<EditPicture, kObjectTypeCount> types_{};
    std::array<EditPicture, kEditSpecialImageCount> specials_{};
};

extern EditPictures g_editPictures;

// Back buffer 1 (the main view) and 2 (the preview window and the dialogs'
// previews), each grown to at least the size asked for.
platform::Surface& BackBuffer1(int32_t width, int32_t height);
platform::Surface& BackBuffer2(int32_t width, int32_t height);

// The editor's image loader: an 8-bit ".bmp" or an ".img" file; anything
// else and every failure is reported through the editor's error report.
// Names are relative to the current folder and may not leave it.
std::shared_ptr<platform::Surface> LoadSpriteSurface(std::string_view path, int32_t& width,
                                                     int32_t& height, const EditKey& key);
// Source colour key from a corner: 1 top-left, 2 top-right, 3 bottom-right,
// 4 bottom-left; 0 gives colour 255; anything else is reported and sets none.
bool SetColorKey(platform::Surface& surface, int32_t corner);
void SetColorKeyFromPixel(platform::Surface& surface, int32_t x, int32_t y);

// The ".act" palette into g_editPictures.palette; reported on failure.
bool LoadEditPalette(std::string_view path);

// Loads the palette, every type picture and the special pictures, fills
// g_editImageSizes and installs the layer loader.  The names that failed.
std::vector<std::string> LoadEditPictures();
// Routes the engine's image loader reports and the layers' pictures
// through the editor (done by LoadEditPictures; tests call it alone).
void InstallEditorImageLoading();
// Reloads every picture after a loss; false when one could not be restored.
bool RestoreEditPictures();

// The palette index nearest to a colour (the editor draws lines and frames
// in colours).
uint8_t EditColorIndex(platform::Rgb color);

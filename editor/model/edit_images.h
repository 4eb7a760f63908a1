// The sizes of the pictures the editor draws objects with: one per object
// type and the five special pictures.  The renderer fills them in when it
// loads the pictures; the object factory and the drawing read them.
#pragma once

#include <array>
#include <cstdint>

#include "editor/model/edit_geometry.h"
#include "world/objects/object_types.h"

enum class EditSpecialImage : uint8_t {
    PlayerMarker,  // "image\miko\miko_tool_stand.img"
    HiddenCross,   // "image/tessaro/batu01.img"
    Digits,        // "image/system/number02.img", digit d at (8d, 0), 8 x 14
    ScreenFrame,   // "image/tessaro/preview_line.img"
    DimMask,       // "image/tessaro/mask.img"
};
inline constexpr int kEditSpecialImageCount = 5;

class EditImageSizes {
public:
    // A type outside 0 to 151, or one without a picture, has size 0 x 0.
    EditSize Type(int32_t type) const;
    void SetType(int32_t type, EditSize size);
    EditSize Special(EditSpecialImage image) const;
    void SetSpecial(EditSpecialImage image, EditSize size);
    void Reset();

private:
    std::array<EditSize, kObjectTypeCount> types_{};
    std::array<EditSize, kEditSpecialImageCount> specials_{};
};

extern EditImageSizes g_editImageSizes;

// Frame i (0 to 15) of the 256 x 64 block sheet of soil, ice and hard soil:
// (32 i, 0) for i below 8, (32 (i - 8), 32) from 8 on; 32 x 32 each.
constexpr EditRect BlockSheetFrame(int i) {
    int32_t x = 32 * (i % 8);
    int32_t y = i < 8 ? 0 : 32;
    return {x, y, x + 32, y + 32};
}

// The editor's pictures: the file and colour key of every object type and of
// the five special pictures.
#pragma once

#include <cstdint>
#include <string_view>

#include "editor/model/edit_images.h"

// How a picture's colour key is chosen.
struct EditKey {
    enum Kind : uint8_t {
        Corner,  // corner 1 top-left, 2 top-right, 3 bottom-right, 4 bottom-left
        Pixel,   // the colour of pixel (x, y)
        None,    // no key
    };
    Kind kind = Corner;
    int32_t x = 1;  // the corner, or the pixel's x
    int32_t y = 0;
};

struct EditImageName {
    std::string_view path;  // empty: the type has no picture (24, 25)
    EditKey key;
};

// The picture of an object type 0 to 151.
EditImageName EditTypeImage(int32_t type);
EditImageName EditSpecialImageName(EditSpecialImage image);

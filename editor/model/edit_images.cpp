/*
 * Keeps picture sizes in two arrays, where a type that creates no object reads as 0 x 0 and is
 * ignored when set, while a special picture is indexed by its enum value.
 */
#include "editor/model/edit_images.h"

EditImageSizes g_editImageSizes;

EditSize EditImageSizes::Type(int32_t type) const {
    if (!object_type::CreatesObject(type)) return {};
    return types_[type];
}

void EditImageSizes::SetType(int32_t type, EditSize size) {
    if (object_type::CreatesObject(type)) types_[type] = size;
}

EditSize EditImageSizes::Special(EditSpecialImage image) const {
    return specials_[static_cast<size_t>(image)];
}

void EditImageSizes::SetSpecial(EditSpecialImage image, EditSize size) {
    specials_[static_cast<size_t>(image)] = size;
}

void EditImageSizes::Reset() {
    types_ = {};
    specials_ = {};
}

/*
 * Loads an image through the base sprite's surface, copies its rows into a byte array and drops
 * the surface, so from then on the array is the image.
 */
#include "engine/sprite/mem_sprite.h"

#include <cstring>

#include "engine/sprite/surface_access.h"

int MemSprite::Create(std::string_view imageName, int32_t z, uint32_t spriteFlags) {
    if (!Sprite::Load(imageName, z, spriteFlags)) return 0;
    pixels.clear();
    bytesPerPixel = 1;
    rowPad = DibRowPadding(frameWidth * bytesPerPixel);
    imageWidth = frameWidth;
    imageHeight = frameHeight;
    if (surface) {
        pixels.assign(size_t(RowBytes()) * size_t(imageHeight), 0);
        SurfaceLock lock(surface.get(), "カラキー取得時のロックに失敗");
        if (!lock.ok()) return 0;
        if (lock.pixels())
            for (int32_t row = 0; row < imageHeight; ++row)
                std::memcpy(&pixels[size_t(row) * RowBytes()],
                            lock.pixels() + size_t(row) * lock.pitch(), size_t(imageWidth));
    }
    surface.reset();
    // The top-left byte serves as the key; an empty image name gives no surface, hence no pixels
    // and key 0.
    colorKey = pixels.empty() ? 0 : pixels[0];
    srcRect = {0, 0, imageWidth, imageHeight};
    return 1;
}

void MemSprite::Release() {
    Sprite::Release();
    pixels = {};
}

int MemSprite::Restore(std::string_view) {
    return 1;
}

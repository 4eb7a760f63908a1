// A sprite whose image is kept as a copy of its pixels in memory instead of
// a surface.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/sprite/sprite.h"

class MemSprite : public Sprite {
public:
    std::vector<uint8_t> pixels;  // rows top-down, imageWidth + rowPad bytes apart
    int32_t bytesPerPixel = 0;
    int32_t rowPad = 0;
    int32_t imageWidth = 0, imageHeight = 0;

    int Create(std::string_view imageName, int32_t z_order, uint32_t flags);
    void Release() override;
    int Restore(std::string_view name) override;

    int32_t RowBytes() const { return imageWidth * bytesPerPixel + rowPad; }
};

// A whole number of up to five digits drawn with the frames of a digit sheet
// (frame n shows digit n), right- or left-aligned, with optional leading zeros.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/sprite/sprite.h"

class NumberSprite : public Sprite {
public:
    static constexpr int kMaxDigits = 5;

    int32_t value = 0;
    uint8_t alignLeft = 0;  // 0: the ones digit at x; else the highest digit at x
    AniInit digitAni;
    int8_t minDigits = 0;

    int Create(std::string_view sheetName, std::string_view aniName, int32_t z_order,
               uint32_t flags);
    // A copy that draws with the other's sheet and animation.
    int Clone(const NumberSprite& other);
    void Release() override;
    int Draw() override;
};

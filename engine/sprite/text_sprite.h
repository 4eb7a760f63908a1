// One line of text drawn with the gothic font straight onto the back buffer,
// plain, outlined or with a drop shadow in a second colour.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/sprite/sprite.h"
#include "platform/video/palette.h"

// `TextSprite::textStyle`.
enum : uint8_t {
    TEXT_OUTLINE = 0,
    TEXT_SHADOW = 1,
    TEXT_PLAIN = 2,  // and any other value
};

class TextSprite : public Sprite {
public:
    static constexpr size_t kMaxTextBytes = 255;  // in Shift-JIS, as the files count

    std::string text;  // UTF-8, at most kMaxTextBytes once in Shift-JIS
    int32_t fontHeight = 0;
    platform::Rgb textColor;
    platform::Rgb outlineColor;
    uint32_t visible = 0;
    uint8_t textStyle = 0;

    int Create(std::string_view text, int32_t fontHeight, platform::Rgb textColor,
               platform::Rgb outlineColor, uint8_t style);
    void SetText(std::string_view text);
    int Draw() override;
};

// The longest start of a UTF-8 text whose Shift-JIS form has at most
// `maxBytes` bytes, never cutting a character.
std::string CutToSjisBytes(std::string_view utf8, size_t maxBytes);

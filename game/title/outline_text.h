// The title's text: outlined in black, centred on x by its length in
// Shift-JIS bytes, with an optional filled ellipse behind a selected text,
// drawn on a device context of the back buffer.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/gdi/device_context.h"

// A colour as the title stores it: red in the low byte, then green, then blue.
constexpr uint32_t RGB(uint8_t r, uint8_t g, uint8_t b) {
    return uint32_t(r) | uint32_t(g) << 8 | uint32_t(b) << 16;
}
constexpr platform::Rgb ToRgb(uint32_t colour) {
    return {uint8_t(colour), uint8_t(colour >> 8), uint8_t(colour >> 16)};
}

// Where DrawOutlineText puts a text of `length` Shift-JIS bytes.
struct OutlineTextLayout {
    int32_t left = 0;        // the text's left edge
    int32_t fontHeight = 0;  // the font's cell height
    bool ellipse = false;    // an ellipse is drawn behind it
    platform::Rect ellipseBox;
};
OutlineTextLayout LayOutOutlineText(int32_t x, int32_t y, int32_t length, uint32_t colour,
                                    uint8_t selected, int32_t size);

// The length of a UTF-8 text in Shift-JIS bytes (a character without a
// Shift-JIS form counts as the two bytes of its stand-in).
int32_t SjisLength(std::string_view utf8);

// Draws `text` (UTF-8) centred on x with the top of its cell at y: size 0 is
// 25 for a selected text and 16 otherwise; white when selected, else light
// grey.  1, or 0 after "フォントの作成に失敗しました。" when no font can be made.
int DrawOutlineText(platform::DeviceContext& dc, int32_t x, int32_t y, std::string_view text,
                    uint32_t colour, uint8_t selected, int32_t size);

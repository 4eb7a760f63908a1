/*
 * Draws one line of text with a black outline, roughly centred on x, and puts a filled ellipse
 * behind a selected line. Widths are estimated from the Shift-JIS byte count that SjisLength
 * finds, not measured from the font. LayOutOutlineText does the arithmetic without drawing, and
 * DrawOutlineText paints from its result, back to front.
 */
#include "game/title/outline_text.h"

#include <optional>

#include "engine/base/error.h"
#include "platform/base/encoding.h"
#include "platform/gdi/font.h"

OutlineTextLayout LayOutOutlineText(int32_t x, int32_t y, int32_t length, uint32_t colour,
                                    uint8_t selected, int32_t size) {
    OutlineTextLayout layout;
    if (size != 0) {
        // A byte is taken to be half the font height wide, so a quarter of length * size is half
        // the line. Eight bytes at size 20 start 40 pixels left of x.
        layout.left = x - (length * size) / 4;
        layout.fontHeight = size;
    } else {
        layout.left = x - (length * (selected ? 25 : 16)) / 4;
        layout.fontHeight = selected ? 25 : 16;
    }
    // Only the value 1 brings the ellipse, while any nonzero value brings the larger font. Colour
    // 0 means no ellipse.
    layout.ellipse = selected == 1 && colour != 0;
    const int32_t right =
        size != 0 ? layout.left + length * (size / 2 + 1) : layout.left + 13 * length;
    layout.ellipseBox = {layout.left, y + 5, right, y + 25};
    return layout;
}

int32_t SjisLength(std::string_view utf8) {
    int32_t bytes = 0;
    size_t pos = 0;
    while (pos < utf8.size()) {
        const size_t start = pos;
        platform::NextCodePoint(utf8, pos);
        // Converted one character at a time, so that one without a Shift-JIS form counts as two
        // bytes and does not spoil the whole count.
        std::optional<std::string> sjis = platform::Utf8ToSjis(utf8.substr(start, pos - start));
        bytes += sjis ? int32_t(sjis->size()) : 2;
    }
    return bytes;
}

namespace {

std::optional<platform::Font> MakeFont(int32_t height) {
    std::optional<platform::Font> font = platform::Font::Create(height, platform::kFontWeightHeavy);
    if (!font) ErrorBoxLastError("フォントの作成に失敗しました。");
    return font;
}

}  // namespace

int DrawOutlineText(platform::DeviceContext& dc, int32_t x, int32_t y, std::string_view text,
                    uint32_t colour, uint8_t selected, int32_t size) {
    const OutlineTextLayout layout =
        LayOutOutlineText(x, y, SjisLength(text), colour, selected, size);
    if (layout.ellipse) {
        dc.SetPen(ToRgb(colour));
        dc.SetBrush(ToRgb(colour));
        dc.Ellipse(layout.ellipseBox);
        // The context's own pen and brush again.
        dc.SetPen(platform::Rgb{0, 0, 0});
        dc.SetBrush(platform::Rgb{255, 255, 255});
    }
    std::optional<platform::Font> font = MakeFont(layout.fontHeight);
    if (!font) return 0;
    // Without this each TextOut would fill its background and wipe out parts of the copies drawn
    // before it.
    dc.SetBackgroundMode(platform::BackgroundMode::kTransparent);
    dc.SelectFont(*font);
    dc.SetTextColor({0, 0, 0});
    // Four black copies, each one pixel off in one direction, leave a rim around the text drawn
    // last at the true position.
    dc.TextOut(layout.left - 1, y, text);
    dc.TextOut(layout.left + 1, y, text);
    dc.TextOut(layout.left, y - 1, text);
    dc.TextOut(layout.left, y + 1, text);
    font = MakeFont(layout.fontHeight);
    if (!font) return 0;
    dc.SelectFont(*font);
    dc.SetTextColor(selected ? platform::Rgb{255, 255, 255} : platform::Rgb{200, 200, 200});
    dc.TextOut(layout.left, y, text);
    return 1;
}

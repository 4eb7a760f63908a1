/*
 * Draws a line of text onto the back buffer in layers: the outline or shadow copies first, the
 * text itself over them. SetText limits the text by its Shift-JIS length but keeps it in UTF-8, so
 * Draw can pass it on as it is.
 */
#include "engine/sprite/text_sprite.h"

#include <optional>

#include "engine/base/error.h"
#include "engine/sprite/surface_access.h"
#include "engine/video/screen.h"
#include "platform/base/encoding.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/font.h"

// With maxBytes 3, one ASCII letter and two kanji take 1, 2 and 2 bytes: the second kanji would
// make 5, so the text is cut before it.
std::string CutToSjisBytes(std::string_view utf8, size_t maxBytes) {
    size_t bytes = 0, pos = 0;
    while (pos < utf8.size()) {
        const size_t start = pos;
        platform::NextCodePoint(utf8, pos);
        // A character without a Shift-JIS form takes the two bytes of its stand-in.
        std::optional<std::string> sjis = platform::Utf8ToSjis(utf8.substr(start, pos - start));
        const size_t width = sjis ? sjis->size() : 2;
        if (bytes + width > maxBytes) return std::string(utf8.substr(0, start));
        bytes += width;
    }
    return std::string(utf8);
}

int TextSprite::Create(std::string_view initial, int32_t height, platform::Rgb color,
                       platform::Rgb outline, uint8_t style) {
    // The base sprite gets no size, since Draw does not use a picture of its own. SP_MOVE lets
    // StepMotion move the text.
    if (!Sprite::Create(0, 0, 1024, SP_MOVE)) return 0;
    SetText(initial);
    fontHeight = height;
    textColor = color;
    outlineColor = outline;
    textStyle = style;
    visible = 1;
    return 1;
}

void TextSprite::SetText(std::string_view value) {
    text = CutToSjisBytes(value, kMaxTextBytes);
}

int TextSprite::Draw() {
    if (!visible || text.empty()) return 1;
    if (!BackBuffer) return 1;
    platform::DeviceContext dc;
    platform::SurfaceResult r = dc.Open(*BackBuffer);
    // On a lost or busy back buffer this returns 1 and the text is missing for this pass.
    if (r != platform::SurfaceResult::kOk)
        return SurfaceCallResult(r, *BackBuffer, "バックバッファのDCの取得に失敗");
    // Weight 900, fixed pitch, the gothic face: made for each pass as the
    // game does (the platform caches the rendered characters).
    std::optional<platform::Font> font =
        platform::Font::Create(fontHeight, platform::kFontWeightHeavy);
    if (!font) {
        ErrorBoxLastError("フォントの作成に失敗しました。");
        return 0;
    }
    dc.SetBackgroundMode(platform::BackgroundMode::kTransparent);
    dc.SelectFont(*font);
    dc.SetTextColor(outlineColor);
    // The outline is four copies, each one pixel off along an axis; the shadow is one copy down
    // and to the right. Other styles draw neither.
    if (textStyle == TEXT_OUTLINE) {
        dc.TextOut(x - 1, y, text);
        dc.TextOut(x + 1, y, text);
        dc.TextOut(x, y - 1, text);
        dc.TextOut(x, y + 1, text);
    } else if (textStyle == TEXT_SHADOW) {
        dc.TextOut(x + 1, y + 1, text);
    }
    font = platform::Font::Create(fontHeight, platform::kFontWeightHeavy);
    if (!font) {
        ErrorBoxLastError("フォントの作成に失敗しました。");
        return 0;
    }
    dc.SelectFont(*font);
    dc.SetTextColor(textColor);
    // Drawn last, so that it covers the middle of the copies beneath.
    dc.TextOut(x, y, text);
    return 1;
}

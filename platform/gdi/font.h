// Fonts for text on device contexts: a fixed-pitch Japanese gothic face found
// through fontconfig, rendered by FreeType without anti-aliasing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Font weights as the Windows font mapper counts them.
constexpr int kFontWeightNormal = 400;
constexpr int kFontWeightHeavy = 900;

// Height when a font is asked for with height 0.
constexpr int kDefaultFontHeight = 16;

// One rendered character: `coverage` holds width x height bytes, 1 where the
// glyph is drawn; `left`/`top` place it from the pen position on the baseline.
struct Glyph {
    int32_t width = 0;
    int32_t height = 0;
    int32_t left = 0;
    int32_t top = 0;
    int32_t advance = 0;
    const uint8_t* coverage = nullptr;
};

class FontFace;

// A font of one cell height and weight.  Cheap to copy; the faces and the
// rendered characters are cached, so making the same font every frame costs
// nothing after the first time.
class Font {
public:
    // `height` is the cell height in pixels (0: the default); a weight of 600
    // or more draws bold.  `face` may name a gothic face ("ＭＳ ゴシック", "MS
    // ゴシック") or be empty: both give the fixed-pitch gothic face.  Nullopt
    // when no such face is installed.
    static std::optional<Font> Create(int height, int weight = kFontWeightNormal,
                                      std::string_view face = {});

    int height() const { return height_; }
    bool bold() const { return bold_; }
    int ascent() const;  // baseline below the cell's top

    // The character's picture (an empty glyph with an advance for a character
    // the face lacks).
    const Glyph& GlyphOf(char32_t character) const;

    // Width in pixels of a UTF-8 text.
    int32_t TextWidth(std::string_view utf8) const;

private:
    Font(FontFace* face, int height, bool bold) : face_(face), height_(height), bold_(bold) {}

    FontFace* face_;
    int height_;
    bool bold_;
};

// The file fontconfig gives for the gothic face, or nullopt.
std::optional<std::string> GothicFontFile();

// Decodes one UTF-8 character at `pos` (moving it on); bad bytes give U+FFFD.
char32_t NextCodePoint(std::string_view text, size_t& pos);

}  // namespace platform

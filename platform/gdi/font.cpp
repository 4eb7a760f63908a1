/*
 * Turns characters into one-byte-per-pixel pictures for text, using a single face that fontconfig
 * picks and FreeType rasterises. A Font is just a pointer to that face with a height and a
 * boldness; Font::Create makes the matching entry in the face's size table, and later calls find
 * it again by the same key. Characters are rendered on first use and stay cached in that entry.
 * The FreeType face has one active size and one glyph slot, so Font's calls into it hold
 * g_fontMutex.
 */
#include "platform/gdi/font.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SIZES_H

#include <map>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace platform {

namespace {

// glyph.coverage points into bits, so bits must not change once the glyph is filled in; a copied
// entry would still point at the original's buffer.
struct CachedGlyph {
    Glyph glyph;
    std::vector<uint8_t> bits;
};

struct SizeCache {
    FT_Size size = nullptr;
    int ascent = 0;
    // Rehashing does not move the elements, so glyph references already handed out stay valid
    // while more characters are added.
    std::unordered_map<char32_t, CachedGlyph> glyphs;
};

// Not recursive: Font::TextWidth must not hold it, because GlyphOf locks it for each character.
std::mutex g_fontMutex;

}  // namespace

class FontFace {
public:
    static FontFace* Gothic();

    SizeCache* Size(int height, bool bold);
    const Glyph& Render(SizeCache& cache, bool bold, char32_t character);

private:
    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
    std::map<std::pair<int, bool>, SizeCache> sizes_;
};

// The search runs once and its failure is remembered too, so a font installed later is not noticed
// until the next run.
std::optional<std::string> GothicFontFile() {
    static std::once_flag once;
    static std::optional<std::string> file;
    std::call_once(once, [] {
        // A configuration of our own, so that the process-wide one (Qt's) is
        // left alone and nothing stays allocated.
        FcConfig* config = FcInitLoadConfigAndFonts();
        if (!config) return;
        FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("IPAGothic"));
        if (!pattern) {
            FcConfigDestroy(config);
            return;
        }
        FcPatternAddInteger(pattern, FC_SPACING, FC_MONO);
        FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>("ja"));
        FcConfigSubstitute(config, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result;
        FcPattern* match = FcFontMatch(config, pattern, &result);
        FcChar8* path = nullptr;
        FcCharSet* chars = nullptr;
        // A face without Japanese characters (a fallback of fontconfig) will not do.
        if (match && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path &&
            FcPatternGetCharSet(match, FC_CHARSET, 0, &chars) == FcResultMatch &&
            FcCharSetHasChar(chars, 0x3042) && FcCharSetHasChar(chars, 0x6F22)) {
            // path belongs to match, so the string is copied before the pattern is destroyed.
            file = reinterpret_cast<const char*>(path);
        }
        if (match) FcPatternDestroy(match);
        FcPatternDestroy(pattern);
        FcConfigDestroy(config);
    });
    return file;
}

FontFace* FontFace::Gothic() {
    // Made once and kept for the whole run, like the system's font table.
    static FontFace* face = []() -> FontFace* {
        auto file = GothicFontFile();
        if (!file) return nullptr;
        auto f = std::make_unique<FontFace>();
        if (FT_Init_FreeType(&f->library_) != 0) return nullptr;
        if (FT_New_Face(f->library_, file->c_str(), 0, &f->face_) != 0) {
            FT_Done_FreeType(f->library_);
            return nullptr;
        }
        return f.release();
    }();
    return face;
}

SizeCache* FontFace::Size(int height, bool bold) {
    auto [it, added] = sizes_.try_emplace({height, bold});
    SizeCache& cache = it->second;
    if (added) {
        if (FT_New_Size(face_, &cache.size) != 0) {
            sizes_.erase(it);
            return nullptr;
        }
        // FT_Request_Size works on the face's active size, so the new one must be made active
        // first.
        FT_Activate_Size(cache.size);
        FT_Size_RequestRec request{};
        request.type = FT_SIZE_REQUEST_TYPE_CELL;
        // In 26.6 fixed point: 16 pixels become 1024.
        request.height = static_cast<FT_Long>(height) * 64;
        if (FT_Request_Size(face_, &request) != 0) {
            FT_Done_Size(cache.size);
            // If the entry stayed, the next call would find the key and return a cache without a
            // usable size.
            sizes_.erase(it);
            return nullptr;
        }
        // Rounds 26.6 to the nearest pixel: 880 (13.75) gives 912 >> 6 = 14.
        cache.ascent = static_cast<int>((cache.size->metrics.ascender + 32) >> 6);
    }
    return &cache;
}

// The entry is added before rendering, so a character that fails is cached as well and not tried
// again.
const Glyph& FontFace::Render(SizeCache& cache, bool bold, char32_t character) {
    auto [it, added] = cache.glyphs.try_emplace(character);
    CachedGlyph& cached = it->second;
    if (!added) return cached.glyph;

    FT_Activate_Size(cache.size);
    if (FT_Load_Char(face_, character, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_MONO) != 0 ||
        FT_Render_Glyph(face_->glyph, FT_RENDER_MODE_MONO) != 0) {
        // The picture stays empty but the pen still moves by half the em size, rounded up: 15
        // gives 8.
        cached.glyph.advance = (cache.size->metrics.y_ppem + 1) / 2;
        return cached.glyph;
    }
    const FT_GlyphSlot slot = face_->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    const int32_t w = static_cast<int32_t>(bitmap.width);
    const int32_t h = static_cast<int32_t>(bitmap.rows);
    // Heavy weights are drawn a second time one pixel to the right, as the
    // font mapper emboldens a face that has no bold of its own.
    const int32_t outW = (bold && w > 0) ? w + 1 : w;
    cached.bits.assign(static_cast<size_t>(outW) * static_cast<size_t>(h), 0);
    for (int32_t y = 0; y < h; ++y) {
        const uint8_t* row = bitmap.buffer + static_cast<ptrdiff_t>(y) * bitmap.pitch;
        uint8_t* out = cached.bits.data() + static_cast<size_t>(y) * static_cast<size_t>(outW);
        for (int32_t x = 0; x < w; ++x) {
            // One bit per pixel, leftmost in the high bit: x = 10 tests 0x20 of byte 1.
            if (row[x >> 3] & (0x80 >> (x & 7))) {
                out[x] = 1;
                // x is at most w - 1, so x + 1 stays inside the widened row.
                if (outW > w) out[x + 1] = 1;
            }
        }
    }
    cached.glyph.width = outW;
    cached.glyph.height = h;
    cached.glyph.left = slot->bitmap_left;
    cached.glyph.top = slot->bitmap_top;
    // The extra bold column is not counted, so bold text keeps the pitch of normal text.
    cached.glyph.advance = static_cast<int32_t>((slot->advance.x + 32) >> 6);
    cached.glyph.coverage = cached.bits.data();
    return cached.glyph;
}

std::optional<Font> Font::Create(int height, int weight, std::string_view /*face*/) {
    if (height < 0) height = -height;
    if (height == 0) height = kDefaultFontHeight;
    if (height > 512) return std::nullopt;
    std::lock_guard lock(g_fontMutex);
    FontFace* face = FontFace::Gothic();
    if (!face) return std::nullopt;
    bool bold = weight >= 600;
    // Made here so that ascent and GlyphOf, which use the result of Size unchecked, find the entry
    // already present.
    if (!face->Size(height, bold)) return std::nullopt;
    return Font(face, height, bold);
}

int Font::ascent() const {
    std::lock_guard lock(g_fontMutex);
    return face_->Size(height_, bold_)->ascent;
}

const Glyph& Font::GlyphOf(char32_t character) const {
    std::lock_guard lock(g_fontMutex);
    return face_->Render(*face_->Size(height_, bold_), bold_, character);
}

int32_t Font::TextWidth(std::string_view utf8) const {
    int32_t width = 0;
    for (size_t pos = 0; pos < utf8.size();) width += GlyphOf(NextCodePoint(utf8, pos)).advance;
    return width;
}

// Needs pos < text.size(). Each path moves pos on by at least one byte, so loops over a text end.
char32_t NextCodePoint(std::string_view text, size_t& pos) {
    const auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
    uint8_t lead = byte(pos);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    int extra = (lead & 0xE0) == 0xC0   ? 1
                : (lead & 0xF0) == 0xE0 ? 2
                : (lead & 0xF8) == 0xF0 ? 3
                                        : -1;
    if (extra < 0 || pos + static_cast<size_t>(extra) >= text.size()) {
        ++pos;
        return 0xFFFD;
    }
    // Keeps the payload bits of the lead byte. E3 81 82: extra is 2, the mask 0x0F leaves 3, then
    // 0xC1, then 0x3042.
    char32_t cp = lead & (0x3F >> extra);
    for (int i = 1; i <= extra; ++i) {
        uint8_t b = byte(pos + static_cast<size_t>(i));
        if ((b & 0xC0) != 0x80) {
            // Skips the lead byte only, so a good character right after a broken sequence is still
            // decoded.
            ++pos;
            return 0xFFFD;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    pos += static_cast<size_t>(extra) + 1;
    return cp;
}

}  // namespace platform

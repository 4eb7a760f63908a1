/*
 * Draws text into pixel masks with two built-in fonts and measures it. Stroke text takes centre
 * lines from GlyphOf, whose table MakeGlyph fills once, scales them by UnitScale and lets
 * Mask::AddStroke supply the round pen. Pixel text goes from PixelGlyphOf to one Mask::AddRect per
 * set cell. Each width function repeats the advance of its drawing function, so spacing has to be
 * changed in both, or the measured width stops matching the ink.
 */
#include "data/kit/font.h"

#include <cmath>
#include <vector>

namespace zkdata {

namespace {

// ---- stroke font: centre lines on a grid 12 units high -------------------

using Stroke = std::vector<Point>;

// Coordinates run down from 0 at the cap line to 12 at the foot. The width leaves out the pen, so
// a lone vertical line has width 0; both stroke text functions add the pen back for each
// character.
struct StrokeGlyph {
    double width = 0;  // units between the outermost centre lines
    std::vector<Stroke> strokes;
};

// Concatenates the parts into one polyline, so a straight segment bridges the end of one part and
// the start of the next. This is how stems and arcs become a single stroke without gaps.
Stroke Join(std::initializer_list<Stroke> parts) {
    Stroke out;
    for (const Stroke& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

Stroke Turned(const Stroke& s, double w) {  // rotated half a turn in a w x 12 box
    Stroke out;
    for (const Point& p : s) out.push_back({w - p.x, 12 - p.y});
    return out;
}

// Expects letters in upper case, since GlyphOf folds them first. Arc angles are in turns with y
// pointing down, so 0.25 is the foot and 0.75 the top. A start larger than the end runs the arc
// anticlockwise on screen, and values above 1 carry it past the right-hand point.
StrokeGlyph MakeGlyph(char c) {
    switch (c) {
        case 'A':
            return {8, {{{0, 12}, {4, 0}, {8, 12}}, {{1.5, 7.6}, {6.5, 7.6}}}};
        case 'B':
            return {7.5,
                    {{{0, 0}, {0, 12}},
                     Join({{{0, 0}}, Arc(3.9, 3, 3.1, 3, -0.25, 0.25, 10), {{0, 6}}}),
                     Join({{{0, 6}}, Arc(4.4, 9, 3.1, 3, -0.25, 0.25, 10), {{0, 12}}})}};
        case 'C':
            return {9, {Arc(5, 6, 5, 6, 0.88, 0.12, 24)}};
        case 'D':
            return {
                8,
                {{{0, 0}, {0, 12}}, Join({{{0, 0}}, Arc(3, 6, 5, 6, -0.25, 0.25, 16), {{0, 12}}})}};
        case 'E':
            return {7, {{{7, 0}, {0, 0}, {0, 12}, {7, 12}}, {{0, 6}, {5.5, 6}}}};
        case 'F':
            return {7, {{{7, 0}, {0, 0}, {0, 12}}, {{0, 6}, {5.5, 6}}}};
        case 'G':
            return {10, {Join({Arc(5, 6, 5, 6, 0.87, 0.0, 24), {{6, 6}}})}};
        case 'H':
            return {8, {{{0, 0}, {0, 12}}, {{8, 0}, {8, 12}}, {{0, 6}, {8, 6}}}};
        case 'I':
            return {0, {{{0, 0}, {0, 12}}}};
        case 'J':
            return {6, {Join({{{6, 0}}, Arc(3, 8.6, 3, 3.4, 0.0, 0.5, 12)})}};
        case 'K':
            return {8, {{{0, 0}, {0, 12}}, {{7.5, 0}, {0, 7.5}}, {{2.6, 5}, {8, 12}}}};
        case 'L':
            return {6.5, {{{0, 0}, {0, 12}, {6.5, 12}}}};
        case 'M':
            return {9, {{{0, 12}, {0, 0}, {4.5, 8}, {9, 0}, {9, 12}}}};
        case 'N':
            return {8, {{{0, 12}, {0, 0}, {8, 12}, {8, 0}}}};
        case 'O':
            return {10, {Arc(5, 6, 5, 6, 0, 1, 32)}};
        case 'P':
            return {7.5,
                    {{{0, 12}, {0, 0}},
                     Join({{{0, 0}}, Arc(4.2, 3.3, 3.3, 3.3, -0.25, 0.25, 10), {{0, 6.6}}})}};
        case 'Q':
            return {10, {Arc(5, 6, 5, 6, 0, 1, 32), {{6, 8.5}, {10, 12.5}}}};
        case 'R':
            return {7.5,
                    {{{0, 12}, {0, 0}},
                     Join({{{0, 0}}, Arc(4.2, 3.3, 3.3, 3.3, -0.25, 0.25, 10), {{0, 6.6}}}),
                     {{3.6, 6.6}, {7.5, 12}}}};
        // The two arcs meet at (4, 6.4): the upper one ends at its foot, 3.2 + 3.2, and the lower
        // one starts at its top, 9.2 - 2.8. Moving one centre or radius alone would put a kink or
        // a connecting line there.
        case 'S':
            return {
                8,
                {Join({Arc(4, 3.2, 4, 3.2, 0.9, 0.25, 16), Arc(4, 9.2, 4, 2.8, 0.75, 1.4, 16)})}};
        case 'T':
            return {8, {{{0, 0}, {8, 0}}, {{4, 0}, {4, 12}}}};
        case 'U':
            return {8, {Join({{{0, 0}}, Arc(4, 8, 4, 4, 0.5, 0.0, 16), {{8, 0}}})}};
        case 'V':
            return {8, {{{0, 0}, {4, 12}, {8, 0}}}};
        case 'W':
            return {11, {{{0, 0}, {2.75, 12}, {5.5, 3}, {8.25, 12}, {11, 0}}}};
        case 'X':
            return {8, {{{0, 0}, {8, 12}}, {{8, 0}, {0, 12}}}};
        case 'Y':
            return {8, {{{0, 0}, {4, 6}, {8, 0}}, {{4, 6}, {4, 12}}}};
        case 'Z':
            return {8, {{{0, 0}, {8, 0}, {0, 12}, {8, 12}}}};
        case '0':
            return {8, {Arc(4, 6, 4, 6, 0, 1, 32)}};
        case '1':
            return {4, {{{0.5, 2.5}, {3.5, 0}, {3.5, 12}}}};
        case '2':
            return {8, {Join({Arc(4, 4, 4, 4, 0.6, 1.06, 14), {{0, 12}, {8, 12}}})}};
        case '3':
            return {8,
                    {Join({Arc(3.8, 3.1, 3.8, 3.1, 0.6, 1.25, 14),
                           Arc(3.8, 9.1, 4.2, 2.9, 0.75, 1.4, 14)})}};
        case '4':
            return {8.5, {{{6, 12}, {6, 0}, {0, 8.5}, {8.5, 8.5}}}};
        case '5':
            return {8,
                    {Join({{{7.5, 0}, {1.2, 0}, {0.9, 5.8}}, Arc(4, 8.2, 4, 3.8, 0.63, 1.4, 16)})}};
        // The back curve is led to (0, 8.3), the leftmost point of the closed bowl, so the two
        // strokes touch.
        case '6':
            return {8,
                    {Join({Arc(4.3, 6.5, 4.3, 6.5, 0.83, 0.5, 10), {{0, 8.3}}}),
                     Arc(4, 8.3, 4, 3.7, 0, 1, 24)}};
        case '7':
            return {8, {{{0, 0}, {8, 0}, {3, 12}}}};
        case '8':
            return {8, {Arc(4, 3, 3.5, 3, 0, 1, 20), Arc(4, 9, 4, 3, 0, 1, 24)}};
        // Reuses the six, rotated in its 8-unit box, so the bowl's leftmost point (0, 8.3) becomes
        // the rightmost point (8, 3.7). The recursion is one level deep.
        case '9': {
            const StrokeGlyph six = MakeGlyph('6');
            StrokeGlyph nine{8, {}};
            for (const Stroke& s : six.strokes) nine.strokes.push_back(Turned(s, 8));
            return nine;
        }
        // A stroke of a single point comes out of AddStroke as a round dot one pen wide; '!', '?'
        // and ':' rely on this too.
        case '.':
            return {0, {{{0, 12}}}};
        // The tail ends at y = 14, two units below the foot, so a comma reaches below capHeight:
        // by 2 * 0.8 = 1.6 pixels in the default style.
        case ',':
            return {1, {{{1, 11.5}, {0, 14}}}};
        case '!':
            return {0, {{{0, 0}, {0, 8}}, {{0, 12}}}};
        case '?':
            return {7, {Join({Arc(3.5, 3.5, 3.5, 3.5, 0.55, 1.2, 12), {{3.5, 8}}}), {{3.5, 12}}}};
        case '-':
            return {5, {{{0, 6.5}, {5, 6.5}}}};
        case '+':
            return {7, {{{0, 6.5}, {7, 6.5}}, {{3.5, 3}, {3.5, 10}}}};
        case ':':
            return {0, {{{0, 3.5}}, {{0, 11}}}};
        case '\'':
            return {0, {{{0, 0}, {0, 3}}}};
        case '/':
            return {6, {{{0, 12}, {6, 0}}}};
        // Covers the space too. Such characters draw nothing but still advance by 5 units plus the
        // pen and tracking.
        default:
            return {5, {}};  // blank
    }
}

// Returns a reference into a table that is built on the first call and kept until the program
// ends. Codes outside 32 to 127 get the glyph of the space.
const StrokeGlyph& GlyphOf(char c) {
    static const auto table = [] {
        std::vector<StrokeGlyph> t(128);
        for (int i = 32; i < 128; ++i) t[i] = MakeGlyph(static_cast<char>(i));
        return t;
    }();
    // char may be signed, so a byte above 127 could otherwise become a negative index. Text is
    // read byte by byte, so a two-byte UTF-8 character takes up two blanks.
    unsigned char u = static_cast<unsigned char>(c);
    if (u >= 'a' && u <= 'z') u = static_cast<unsigned char>(u - 'a' + 'A');
    return table[u < 128 && u >= 32 ? u : ' '];
}

// Pixels per unit: 12 units of centre line plus the pen make the cap height.
double UnitScale(const StrokeStyle& s) {
    return (s.capHeight - s.pen) / 12.0;
}

// ---- pixel font ---------------------------------------------------------

struct PixelGlyph {
    char c;
    // Top to bottom, each a string of at least kPixelGlyphWidth characters, because DrawPixelText
    // reads that many without looking for the end. Anything but '#' counts as blank.
    const char* rows[7];
};

constexpr PixelGlyph kPixelGlyphs[] = {
    {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'B', {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."}},
    {'C', {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."}},
    {'D', {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."}},
    {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
    {'F', {"#####", "#....", "#....", "####.", "#....", "#....", "#...."}},
    {'G', {".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".####"}},
    {'H', {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'I', {".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'J', {"..###", "...#.", "...#.", "...#.", "...#.", "#..#.", ".##.."}},
    {'K', {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"}},
    {'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
    {'M', {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"}},
    {'N', {"#...#", "#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#"}},
    {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'P', {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}},
    {'Q', {".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"}},
    {'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
    {'S', {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
    {'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
    {'U', {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'V', {"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."}},
    {'W', {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "#.#.#", ".#.#."}},
    {'X', {"#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"}},
    {'Y', {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."}},
    {'Z', {"#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"}},
    {'0', {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."}},
    {'1', {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'2', {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"}},
    {'3', {"#####", "...#.", "..#..", "...#.", "....#", "#...#", ".###."}},
    {'4', {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."}},
    {'5', {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."}},
    {'6', {"..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."}},
    {'7', {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."}},
    {'8', {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."}},
    {'9', {".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."}},
    {'.', {".....", ".....", ".....", ".....", ".....", ".##..", ".##.."}},
    {',', {".....", ".....", ".....", ".....", ".##..", "..#..", ".#..."}},
    {'!', {"..#..", "..#..", "..#..", "..#..", "..#..", ".....", "..#.."}},
    {'?', {".###.", "#...#", "....#", "...#.", "..#..", ".....", "..#.."}},
    {'-', {".....", ".....", ".....", "#####", ".....", ".....", "....."}},
    {'+', {".....", "..#..", "..#..", "#####", "..#..", "..#..", "....."}},
    {':', {".....", ".##..", ".##..", ".....", ".##..", ".##..", "....."}},
    {'\'', {"..#..", "..#..", ".#...", ".....", ".....", ".....", "....."}},
    {'/', {"....#", "....#", "...#.", "..#..", ".#...", "#....", "#...."}},
    {'x', {".....", ".....", "#...#", ".#.#.", "..#..", ".#.#.", "#...#"}},
    {'(', {"...#.", "..#..", ".#...", ".#...", ".#...", "..#..", "...#."}},
    {')', {".#...", "..#..", "...#.", "...#.", "...#.", "..#..", ".#..."}},
};

const PixelGlyph* PixelGlyphOf(char c) {
    // The small 'x' has its own entry in the table and must not be folded. Another lower-case
    // glyph would need the same exception here to be found.
    if (c >= 'a' && c <= 'z' && c != 'x') c = static_cast<char>(c - 'a' + 'A');
    for (const PixelGlyph& g : kPixelGlyphs) {
        if (g.c == c) return &g;
    }
    return nullptr;
}

}  // namespace

// Adds one pen per character, but tracking only between characters. In the default style "AI"
// measures (8 * 0.8 + 2.4) + 2 + (0 + 2.4) = 13.2 pixels.
double StrokeTextWidth(std::string_view text, const StrokeStyle& style) {
    if (text.empty()) return 0;
    const double unit = UnitScale(style);
    double w = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        w += GlyphOf(text[i]).width * unit + style.pen;
        if (i + 1 < text.size()) w += style.tracking;
    }
    return w;
}

void DrawStrokeText(Mask& mask, double x, double y, std::string_view text,
                    const StrokeStyle& style) {
    const double unit = UnitScale(style);
    const double half = style.pen / 2;
    double pen = x;
    for (char c : text) {
        const StrokeGlyph& g = GlyphOf(c);
        for (const Stroke& s : g.strokes) {
            std::vector<Point> placed;
            // Centre lines are shifted by half a pen to the right and down, so that the outer rim
            // of the ink, not its middle, starts at (x, y).
            for (const Point& p : s)
                placed.push_back({pen + half + p.x * unit, y + half + p.y * unit});
            mask.AddStroke(placed, style.pen);
        }
        pen += g.width * unit + style.pen + style.tracking;
    }
}

int PixelTextWidth(std::string_view text, int scale, int tracking) {
    if (text.empty()) return 0;
    const int n = static_cast<int>(text.size());
    // Drops the blank column after the last glyph: two characters at scale 2 with tracking 1 take
    // (2 * 6 - 1) * 2 + 1 = 23 pixels. Tracking is in final pixels and isn't multiplied by the
    // scale.
    return (n * kPixelAdvance - 1) * scale + (n - 1) * tracking;
}

void DrawPixelText(Mask& mask, int x, int y, std::string_view text, int scale, int tracking) {
    for (size_t i = 0; i < text.size(); ++i) {
        const PixelGlyph* g = PixelGlyphOf(text[i]);
        // The position below comes from the index and not from a running sum, so a skipped
        // character, such as a space, still leaves its full gap.
        if (!g) continue;
        const int gx = x + static_cast<int>(i) * (kPixelAdvance * scale + tracking);
        for (int row = 0; row < kPixelGlyphHeight; ++row) {
            for (int col = 0; col < kPixelGlyphWidth; ++col) {
                if (g->rows[row][col] == '#')
                    mask.AddRect(gx + col * scale, y + row * scale, scale, scale);
            }
        }
    }
}

// Draws into a temporary mask of the bitmap's size, which clips the letters, and hands it to
// Paint. The Mask constructor throws for a zero width or height, so the bitmap must not be empty.
void DrawPixelText(Bitmap& bitmap, int x, int y, std::string_view text, uint8_t colour, int scale,
                   int tracking) {
    Mask m(bitmap.width(), bitmap.height());
    DrawPixelText(m, x, y, text, scale, tracking);
    bitmap.Paint(m, colour);
}

}  // namespace zkdata

// The logo scene: the maker's name in two halves and the logo picture that
// opens around it.  Their sizes follow the scene's layout on the 320 x 240
// screen: the first half slides from x 140 to 60 and must end where the
// second half starts (x 162); the logo at (45, 80) opens from its middle line
// at y 120 while rising 40 rows, so it is 80 rows high and the opening and
// the rise end together.
#include <stdexcept>

#include "data/art/lettering.h"
#include "data/art/motifs.h"
#include "data/art/palettes.h"
#include "data/groups/groups.h"
#include "data/kit/shade.h"
#include "data/write/image_files.h"

namespace zkdata {

namespace {

constexpr int kScreenWidth = 320;
constexpr int kNameARestX = 60;  // where the first half stops sliding
constexpr int kNameBX = 162;
constexpr int kNameAWidth = kNameBX - kNameARestX;  // 102
constexpr int kNameHeight = 24;
constexpr int kLogoX = 45;
constexpr int kLogoY = 80;
constexpr int kLogoOpenY = 120;  // the logo's middle line at the start of the opening
constexpr int kLogoWidth = kScreenWidth - 2 * kLogoX;   // 230, centred
constexpr int kLogoHeight = 2 * (kLogoOpenY - kLogoY);  // 80

// The name: a blossom and "VANT" in the first half, "TRELLE" in the second.
// The blossom fills the 21 columns that the first half shows at the start.
constexpr const char* kNameA = "VANT";
constexpr const char* kNameB = "TRELLE";
constexpr int kFirstColumns = 21;
constexpr int kWordGap = 16;  // between the two words, across the join at x 162

LetteringStyle NameStyle() {
    const Palette& p = LogoPalette();
    LetteringStyle s;
    s.stroke = {18, 3.6, 3};
    s.face = p.ramp("ivory");
    s.faceLight = 1.0;
    s.faceDark = 0.35;
    s.highlight = kWhite;
    s.outline = p.ramp("red")[1];
    s.shadow = p.ramp("indigo")[0];
    s.shadowDx = 1;
    s.shadowDy = 2;
    return s;
}

// Screen x of the first pen of "TRELLE" once both halves are in place: the
// name from the blossom (at x 60) to the end of "TRELLE" centred on the screen.
double SecondWordX() {
    return kScreenWidth - kNameARestX - StrokeTextWidth(kNameB, NameStyle().stroke);
}

// Screen x of the first pen of "VANT": the word gap before "TRELLE".
double FirstWordX() {
    return SecondWordX() - kWordGap - StrokeTextWidth(kNameA, NameStyle().stroke);
}

Bitmap NameA() {
    const Palette& p = LogoPalette();
    Bitmap b(kNameAWidth, kNameHeight, kKey);
    const double textX = FirstWordX() - kNameARestX;
    if (textX < kFirstColumns + 4 || SecondWordX() < kNameBX + 1) {
        throw std::logic_error("logo: the name does not fit its halves");
    }
    PaintBlossom(b, kFirstColumns / 2.0, 12, 9.2, p.ramp("pink"), p.ramp("red")[1],
                 p.ramp("gold")[7]);
    PaintLettering(b, textX, 3, kNameA, NameStyle());
    return b;
}

Bitmap NameB() {
    const double textX = SecondWordX() - kNameBX;
    // Room for the outline and the shadow on the right; the top-right pixel
    // stays transparent (the scene takes the key from it).
    const int width = static_cast<int>(textX + StrokeTextWidth(kNameB, NameStyle().stroke)) + 4;
    Bitmap b(width, kNameHeight, kKey);
    PaintLettering(b, textX, 3, kNameB, NameStyle());
    return b;
}

// A gold bar with pointed ends along row `y`, from x0 to x1.
void PaintBar(Bitmap& b, double x0, double x1, double y, double half) {
    const Palette& p = LogoPalette();
    const Ramp gold = p.ramp("gold");
    Mask m(b.width(), b.height());
    const Point pts[6] = {{x0, y + 0.5}, {x0 + 12, y + 0.5 - half}, {x1 - 12, y + 0.5 - half},
                          {x1, y + 0.5}, {x1 - 12, y + 0.5 + half}, {x0 + 12, y + 0.5 + half}};
    m.AddPolygon(pts);
    b.Paint(m, [&](int, int row) {
        return gold[row < y ? 8 : row == static_cast<int>(y) ? 6 : 3];
    });
}

Bitmap Logo() {
    const Palette& p = LogoPalette();
    const Ramp gold = p.ramp("gold");
    const Ramp red = p.ramp("red");
    Bitmap b(kLogoWidth, kLogoHeight, kKey);
    const int mid = kLogoHeight / 2;  // row 40: the line that opens first
    const double cx = kLogoWidth / 2.0;

    // Under the name: the divider with a jewel in its middle and two studs.
    PaintBar(b, 8, kLogoWidth - 8, mid, 1.6);
    PaintGem(b, cx, mid + 0.5, 4.5, red, gold[2], kWhite);
    PaintDiamond(b, cx - 58, mid + 0.5, 2, gold, gold[1]);
    PaintDiamond(b, cx + 58, mid + 0.5, 2, gold, gold[1]);

    // Below it, widely spaced small capitals with a shadow.
    const char* subtitle = "GAME WORKS";
    const int tracking = 3;
    const int subX = static_cast<int>(cx) - PixelTextWidth(subtitle, 1, tracking) / 2;
    const int subY = mid + 10;
    Mask sub(b.width(), b.height());
    DrawPixelText(sub, subX, subY, subtitle, 1, tracking);
    DropShadow(b, sub, 1, 1, p.ramp("indigo")[0]);
    ShadeVertical(b, sub, gold, subY, subY + kPixelGlyphHeight - 1, 1.0, 0.55, false);

    // Thin rules above the name and below the subtitle, each with a blossom.
    const int top = 5, bottom = kLogoHeight - 11;
    for (int row : {top, bottom}) {
        b.HLine(static_cast<int>(cx) - 62, static_cast<int>(cx) - 10, row, gold[5]);
        b.HLine(static_cast<int>(cx) + 10, static_cast<int>(cx) + 62, row, gold[5]);
        b.Set(static_cast<int>(cx) - 66, row, gold[4]);
        b.Set(static_cast<int>(cx) + 66, row, gold[4]);
    }
    PaintBlossom(b, cx, top + 0.5, 6.5, p.ramp("pink"), red[1], gold[7]);
    PaintBlossom(b, cx, bottom + 0.5, 6.5, p.ramp("pink"), red[1], gold[7]);
    return b;
}

}  // namespace

void BuildLogo(DataSet& set) {
    const Palette& palette = LogoPalette();
    const Bitmap a = NameA();
    const Bitmap b = NameB();
    set.Add("image/logo/vant.img",
            "the logo scene: the first half of the maker's name, at (140, 94) showing its "
            "leftmost 21 columns, sliding to x 60 and then uncovered 2 columns a frame",
            std::to_string(a.width()) + " x " + std::to_string(a.height()) +
                ": 102 wide so that at x 60 it ends where the second half starts (x 162); "
                "24 rows: capitals of 18 with outline and shadow; a blossom in the 21 "
                "columns shown first, then \"VANT\", placed so that the whole name is "
                "centred on the screen; top-right pixel transparent (the scene keys it "
                "from that corner)",
            EncodeImg(a, palette));
    set.Add("image/logo/trelle.img",
            "the logo scene: the second half of the maker's name, at (162, 94) showing its "
            "leftmost 36 columns, then uncovered 2 columns a frame",
            std::to_string(b.width()) + " x " + std::to_string(b.height()) +
                ": \"TRELLE\" with room for its outline and shadow (wider than the 36 columns "
                "first shown, ending inside the screen); top-right pixel transparent",
            EncodeImg(b, palette));
    set.Add("image/logo/logo.img",
            "the logo scene: the logo picture at (45, 80), opened from its middle line",
            "230 x 80: centred on the screen; 80 rows because it opens one row up and one "
            "down a frame while rising from y 120 to 80, so both end after 40 frames with "
            "every row always at its final place; the gold divider is on the middle row "
            "(opened first), below the name; top-left pixel transparent (the default key)",
            EncodeImg(Logo(), palette));
}

}  // namespace zkdata

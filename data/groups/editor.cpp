// The stage editor's own files: the pictures of the object types the game
// draws no picture of (the invisible block, the rotating wheel, the two
// torii), the cross of hidden objects, the player marker of the preview, the
// 320 x 240 frame marker, the dimming mask, the eleven template stages of a
// new stage with their background pictures, and the help page.  Everything
// in the stage palette, transparent where the key pixel says.
#include <cmath>
#include <string>
#include <vector>

#include "data/art/palettes.h"
#include "data/groups/groups.h"
#include "data/kit/bitmap.h"
#include "data/kit/mask.h"
#include "data/write/image_files.h"
#include "formats/stage_file.h"

namespace zkdata {

namespace {

constexpr char kEditor[] = "the stage editor, when it starts (its pictures of the object types)";

// A torii: two posts, two beams, the upper one curved up at its ends.
Bitmap Torii(int w, int h) {
    const Palette& pal = StagePalette();
    const Ramp red = pal.ramp("red");
    Bitmap b(w, h, kKey);
    const int post = std::max(3, w / 8);
    const int beam = std::max(3, h / 12);
    b.FillRect(w / 6, beam * 2, post, h - beam * 2, red[3]);
    b.FillRect(w - w / 6 - post, beam * 2, post, h - beam * 2, red[3]);
    b.FillRect(0, 0, w, beam, red[4]);
    b.FillRect(w / 12, beam * 3, w - w / 6, beam - 1, red[3]);
    b.FillRect(0, 0, 2, beam + 2, red[5]);
    b.FillRect(w - 2, 0, 2, beam + 2, red[5]);
    b.HLine(0, w - 1, beam, pal.ramp("outline")[0]);
    b.Set(0, 0, kKey);
    return b;
}

// The rotating wheel's marker: a rim with four spokes around the hub.
Bitmap Wheel() {
    const Palette& pal = StagePalette();
    const Ramp wood = pal.ramp("wood"), gold = pal.ramp("gold");
    Bitmap b(48, 48, kKey);
    Mask rim(48, 48);
    rim.AddEllipse(24, 24, 22, 22);
    rim.Subtract([] {
        Mask inner(48, 48);
        inner.AddEllipse(24, 24, 18, 18);
        return inner;
    }());
    b.Paint(rim, wood[4]);
    for (int k = 0; k < 4; ++k) {
        const double a = k * 3.14159265358979 / 4;
        b.Line(24 - int(20 * std::cos(a)), 24 - int(20 * std::sin(a)), 24 + int(20 * std::cos(a)),
               24 + int(20 * std::sin(a)), wood[2]);
    }
    Mask hub(48, 48);
    hub.AddEllipse(24, 24, 5, 5);
    b.Paint(hub, gold[4]);
    b.Set(0, 0, kKey);
    return b;
}

// The invisible block as the editor shows it (drawn without a key).
Bitmap InvisibleBlock() {
    const Palette& pal = StagePalette();
    const Ramp stone = pal.ramp("stone");
    Bitmap b(32, 32, stone[6]);
    for (int i = 0; i < 32; i += 4) {
        b.HLine(i, i + 1, 0, stone[1]);
        b.HLine(i, i + 1, 31, stone[1]);
        b.VLine(0, i, i + 1, stone[1]);
        b.VLine(31, i, i + 1, stone[1]);
    }
    return b;
}

Bitmap Cross() {
    const Ramp red = StagePalette().ramp("red");
    Bitmap b(12, 12, kKey);
    for (int i = 1; i < 11; ++i) {
        b.FillRect(i, i, 2, 1, red[2]);
        b.FillRect(10 - i, i, 2, 1, red[2]);
    }
    b.Set(0, 0, kKey);
    return b;
}

// The player as the preview shows her standing with her tool.
Bitmap PlayerMarker() {
    const Palette& pal = StagePalette();
    Bitmap b(33, 66, kKey);
    const uint8_t outline = pal.ramp("outline")[0];
    Mask head(33, 66), body(33, 66), skirt(33, 66);
    head.AddEllipse(16, 10, 8, 9);
    body.AddRect(9, 18, 15, 18);
    const Point hakama[] = {{8, 34}, {25, 34}, {28, 64}, {5, 64}};
    skirt.AddPolygon(hakama);
    b.Paint(head.Dilated(), outline);
    b.Paint(body.Dilated(), outline);
    b.Paint(skirt.Dilated(), outline);
    b.Paint(head, pal.ramp("skin")[4]);
    b.FillRect(8, 1, 17, 6, pal.ramp("hair")[1]);
    b.Paint(body, pal.ramp("cloth")[5]);
    b.Paint(skirt, pal.ramp("red")[3]);
    b.VLine(29, 14, 60, pal.ramp("wood")[3]);  // the tool
    b.Set(0, 0, kKey);
    return b;
}

// The 320 x 240 frame: a 4-pixel border; its inside is the key (pixel (4, 4)).
Bitmap FrameMarker() {
    const Palette& pal = StagePalette();
    Bitmap b(320, 240, kKey);
    for (int i = 0; i < 4; ++i)
        b.FrameRect(i, i, 320 - 2 * i, 240 - 2 * i, pal.ramp("red")[i % 2 ? 2 : 5]);
    return b;
}

// The dimming mask: every second pixel dark, the others the key (pixel (0, 1)).
Bitmap DimMask() {
    Bitmap b(2, 2, kKey);
    const uint8_t dark = StagePalette().ramp("night")[0];
    b.Set(0, 0, dark);
    b.Set(1, 1, dark);
    return b;
}

// The backgrounds of one template stage.
struct Theme {
    const char* file;    // "skeleton_%s.stg"
    const char* name;    // the stage name
    const char* sky;     // ramp of the sky
    int skyFrom, skyTo;  // shades, top and bottom
    const char* land;    // ramp of the hills or walls
    bool cave;           // rock above and below instead of an open sky
    bool water;          // a sea line in front of the hills
};

constexpr Theme kThemes[] = {
    {"kusa", "草原", "sky", 2, 7, "grass", false, false},
    {"kusa_yoru", "夜の草原", "night", 0, 4, "grass", false, false},
    {"forest2", "森", "sky", 3, 7, "leaf", false, false},
    {"forest_night", "夜の森", "night", 0, 3, "leaf", false, false},
    {"sky", "空", "sky", 1, 7, "cloth", false, false},
    {"sky_night", "夜空", "night", 0, 5, "cloth", false, false},
    {"sea", "海", "sky", 2, 7, "water", false, true},
    {"sea_night", "夜の海", "night", 0, 4, "water", false, true},
    {"cave", "洞窟", "earth", 0, 2, "stone", true, false},
    {"cave_night", "暗い洞窟", "night", 0, 1, "stone", true, false},
    {"cave_ice", "氷の洞窟", "ice", 0, 3, "ice", true, false},
};

std::string BgFolder(const Theme& t) {
    return std::string("image/tessaro/bg/") + t.file + "/";
}

// The far layer: a 320 x 240 gradient (no key), drawn once and not scrolled.
Bitmap Sky(const Theme& t) {
    const Ramp r = StagePalette().ramp(t.sky);
    Bitmap b(320, 240);
    for (int y = 0; y < 240; ++y)
        b.HLine(0, 319, y, r[t.skyFrom + (t.skyTo - t.skyFrom) * y / 239]);
    if (std::string(t.sky) == "night")
        for (int k = 0; k < 40; ++k) b.Set((k * 97) % 320, (k * 53) % 150, kWhite);
    return b;
}

// The middle layer: 256 x 120, repeating; hills, or a cave's rock edges.
Bitmap Hills(const Theme& t) {
    const Ramp r = StagePalette().ramp(t.land);
    Bitmap b(256, 120, kKey);
    for (int x = 0; x < 256; ++x) {
        const double a = x * 2 * 3.14159265358979 / 256;
        const int top = 50 + int(22 * std::sin(a) + 10 * std::sin(3 * a));
        if (t.cave) {
            b.VLine(x, 0, 30 - top / 4, r[1]);
            b.VLine(x, 90 + top / 6, 119, r[1]);
        } else {
            b.VLine(x, top, 119, r[2]);
            b.Set(x, top, r[4]);
        }
    }
    if (t.water) b.FillRect(0, 100, 256, 20, StagePalette().ramp("water")[3]);
    b.Set(0, 0, kKey);
    return b;
}

formats::StageLayer Layer(const std::string& image, int32_t corner, int32_t y, double factor) {
    formats::StageLayer layer;
    layer.image = image;
    layer.record.transparentCorner = corner;
    layer.record.x = 0;
    layer.record.y = y;
    layer.record.repeat = 1;
    layer.record.scrollFactorX = factor;
    layer.record.scrollFactorY = factor;
    return layer;
}

void AddTemplate(DataSet& set, const Theme& t) {
    const Palette& pal = StagePalette();
    const std::string folder = BgFolder(t);
    const std::string who =
        "the stage editor's new stage from this template (skeleton_" + std::string(t.file) +
        ".stg), and the title and ending scenes that show the template as their background";
    set.Add(folder + "sky.img", who,
            "320 x 240, no key (layer 0 draws it with corner 0 = none in the game): the "
            "screen's whole width, so it repeats without a seam",
            EncodeImg(Sky(t), pal));
    set.Add(folder + "hills.img", who,
            "256 x 120, keyed on its top-left pixel (corner 1), repeating with no gap; its "
            "bottom edge meets the bottom of the screen at the bottom of the map",
            EncodeImg(Hills(t), pal));

    formats::StageFile s;
    s.header.mapWidth = s.header.stageWidth = 1600;
    s.header.mapHeight = 90;
    s.header.startX = 0;
    s.header.startY = 480;
    s.name = t.name;
    s.layers[0] = Layer(folder + "sky.img", 0, 0, 0.0);
    s.layers[1] = Layer(folder + "hills.img", 1, 120, 0.25);
    set.AddEncoded("system/tessaro/skeleton_" + std::string(t.file) + ".stg", who,
                   "STG2, map 1600 x 90 with the start at (0, 480), no objects: a new stage takes "
                   "only its name and its layers (0 the sky, 1 the hills)",
                   formats::WriteStage(s));
}

std::vector<uint8_t> HelpPage() {
    const std::string html =
        "<!DOCTYPE html>\n<html lang=\"ja\"><head><meta charset=\"utf-8\">"
        "<title>Tessaro2</title></head><body>\n"
        "<h1>Tessaro2 ステージ作成ツール</h1>\n<ul>\n"
        "<li>オブジェクトツールで種類を選び、クリックで置く（Shift+クリックでまとめ置き）。</li>\n"
        "<li>クリックで選択してドラッグで移動、ビューの外で放すと削除。</li>\n"
        "<li>Ctrl+クリックで選択に加える・外す。何もない所からドラッグで範囲選択。</li>\n"
        "<li>矢印キーで選択したオブジェクトを1ピクセルずつ動かす。</li>\n"
        "<li>中ボタン（またはAlt+クリック）で下のオブジェクトの種類を選ぶ。</li>\n"
        "<li>右クリックでメニュー。F5でテストプレイ（320x240の枠の位置から始まる）。</li>\n"
        "</ul>\n</body></html>\n";
    return {html.begin(), html.end()};
}

}  // namespace

void BuildEditor(DataSet& set) {
    const Palette& pal = StagePalette();
    set.Add("image/st1_bg/trans_block.img", kEditor,
            "32 x 32, drawn without a key (type 43's key is none): the game draws no picture "
            "for the invisible block, the editor shows this square",
            EncodeImg(InvisibleBlock(), pal));
    set.Add("image/tessaro/sky_circle.img", kEditor,
            "48 x 48 keyed on its top-left pixel: the rotating wheel (type 48), whose halves "
            "the game draws from its animation only",
            EncodeImg(Wheel(), pal));
    set.Add("image/tessaro/s_torii.img", kEditor,
            "40 x 48 keyed on its top-left pixel: the small torii, the retry point (type 49)",
            EncodeImg(Torii(40, 48), pal));
    set.Add("image/tessaro/b_torii.img", kEditor,
            "80 x 96 keyed on its top-left pixel: the big torii (type 50)",
            EncodeImg(Torii(80, 96), pal));
    set.Add("image/tessaro/batu01.img", kEditor,
            "12 x 12 keyed on its top-left pixel: drawn with its bottom-right corner on a hidden "
            "object's",
            EncodeImg(Cross(), pal));
    set.Add("image/miko/miko_tool_stand.img", kEditor,
            "33 x 66 keyed on its top-left pixel: the player figure the preview window draws "
            "and the designer drags (its cursor is kept inside by that size)",
            EncodeImg(PlayerMarker(), pal));
    set.Add("image/tessaro/preview_line.img", kEditor,
            "320 x 240 with a 4-pixel border; keyed on pixel (4, 4), its inside: the frame the "
            "test play starts in, whose border the designer drags",
            EncodeImg(FrameMarker(), pal));
    set.Add("image/tessaro/mask.img", kEditor,
            "2 x 2 keyed on pixel (0, 1): tiled over the view, it dims every second pixel of "
            "the objects outside the Z range",
            EncodeImg(DimMask(), pal));
    for (const Theme& t : kThemes) AddTemplate(set, t);
    set.Add("ザルバミルダ２ステージ作成ツール.html", "the stage editor's help command (F1)",
            "a page of the editor's mouse and key operations, opened in the desktop's browser",
            HelpPage());
}

}  // namespace zkdata

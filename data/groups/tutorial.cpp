// The explanation window's pictures: the direction pad in its nine states,
// the milda and jump buttons that blink when the model run is about to use
// them, and the blinking cursor that asks for the milda button.  Stage
// palette; every picture keys on its top-left pixel.
#include <string>

#include "data/art/creature.h"
#include "data/art/palettes.h"
#include "data/groups/groups.h"
#include "data/kit/font.h"
#include "data/kit/mask.h"
#include "data/kit/shade.h"
#include "data/write/fai.h"
#include "data/write/image_files.h"

namespace zkdata {

namespace {

const char* const kLoader =
    "the explanation window (TutorialWindow::Init), when the explanation scene enters";

constexpr int kPad = 36;     // the pad's frame
constexpr int kButton = 24;  // a button's frame

// The pad's frames: none, up, down, left, right, up right, up left, down
// left, down right (the window's table of the key byte's low four bits).
struct Lit {
    bool up, down, left, right;
};
constexpr Lit kPadFrames[9] = {
    {false, false, false, false}, {true, false, false, false}, {false, true, false, false},
    {false, false, true, false},  {false, false, false, true}, {true, false, false, true},
    {true, false, true, false},   {false, true, true, false},  {false, true, false, true},
};

void PaintPad(Bitmap& b, const Lit& lit) {
    const Palette& p = StagePalette();
    const Ramp stone = p.ramp("stone"), red = p.ramp("red"), outline = p.ramp("outline");
    Mask cross(kPad, kPad);
    cross.AddRect(12, 2, 12, 32);
    cross.AddRect(2, 12, 32, 12);
    b.Paint(cross, stone[4]);
    OutlineMask(b, cross, outline[0], false);
    // The arms held light up red.
    const struct {
        bool on;
        int x, y;
    } arms[] = {{lit.up, 13, 3}, {lit.down, 13, 24}, {lit.left, 3, 13}, {lit.right, 24, 13}};
    for (const auto& a : arms) b.FillRect(a.x, a.y, 10, 9, a.on ? red[5] : stone[6]);
    b.FillRect(15, 15, 6, 6, stone[2]);
}

// A round button with its letter; frame 1 lit.
void PaintButton(Bitmap& b, const char* letter, bool lit, const Ramp& colour) {
    const Palette& p = StagePalette();
    Mask round(kButton, kButton);
    round.AddEllipse(11.5, 11.5, 10.5, 10.5);
    b.Paint(round, colour[lit ? 7 : 3]);
    OutlineMask(b, round, p.ramp("outline")[0], false);
    DrawPixelText(b, 7, 6, letter, lit ? p.ramp("outline")[0] : kWhite, 2);
}

void AddPicture(DataSet& set, const std::string& path, const Bitmap& b, const std::string& why) {
    set.Add(path, kLoader,
            std::to_string(b.width()) + " x " + std::to_string(b.height()) + ": " + why,
            EncodeImg(b, StagePalette()));
}

}  // namespace

void BuildTutorial(DataSet& set) {
    const Palette& p = StagePalette();
    const Sheet pad =
        PaintSheet(kPad, kPad, 9, 9, [](Bitmap& b, int n) { PaintPad(b, kPadFrames[n]); });
    AddPicture(set, "image/tutorial/key_image.img", pad.bitmap(),
               "9 frames of 36 x 36 in a row, the direction pad: none, up, down, left, right, "
               "up right, up left, down left, down right (the arms held lit); drawn at (110, "
               "100) with a message that has pictures");
    set.Add("image/tutorial/fai/key.fai", kLoader,
            "the pad's 9 frames; the window chooses the frame, nothing plays by itself",
            EncodeFai(SheetAnimation(pad, 1, 0, true)));

    const Ramp pink = p.ramp("pink"), gold = p.ramp("gold");
    const Sheet milda = PaintSheet(kButton, kButton, 2, 2,
                                   [&](Bitmap& b, int n) { PaintButton(b, "Z", n == 1, pink); });
    AddPicture(set, "image/tutorial/milda_button.img", milda.bitmap(),
               "2 frames of 24 x 24: the milda button (KEY_A, \"Z\") unlit and lit; at (150, "
               "105), blinking when the model run is about to use it");
    const Sheet jump = PaintSheet(kButton, kButton, 2, 2,
                                  [&](Bitmap& b, int n) { PaintButton(b, "C", n == 1, gold); });
    AddPicture(set, "image/tutorial/jump_button.img", jump.bitmap(),
               "2 frames of 24 x 24: the jump button (KEY_C, \"C\") unlit and lit; at (180, 105)");
    set.Add("image/tutorial/fai/button.fai", kLoader,
            "both buttons: frame 0 unlit, frame 1 lit, 12 ticks each, looping (the blink; a "
            "button that is not used stands on frame 0)",
            EncodeFai(SheetAnimation(milda, 12, kAniLoop, true)));

    const Sheet cursor = PaintSheet(12, 12, 2, 2, [&](Bitmap& b, int n) {
        if (n == 1) return;  // the blink's dark half
        Mask arrow(12, 12);
        const Point tip[3] = {{1, 2}, {11, 2}, {6, 10}};
        arrow.AddPolygon(tip);
        b.Paint(arrow, gold[6]);
        OutlineMask(b, arrow, p.ramp("outline")[0], false);
    });
    AddPicture(set, "image/tutorial/cursor.img", cursor.bitmap(),
               "2 frames of 12 x 12: a downward arrow and nothing, at (300, 220): the message "
               "waits for the milda button");
    set.Add("image/tutorial/fai/cursor.fai", kLoader, "2 frames of 20 ticks, looping (a blink)",
            EncodeFai(SheetAnimation(cursor, 20, kAniLoop, true)));
}

}  // namespace zkdata

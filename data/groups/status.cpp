// The status display's and the result screen's pictures, the number sheets,
// and the jingles of a miss and a clear with the result screen's sounds.
// Stage palette; every picture keys on its top-left pixel.
#include <cmath>
#include <string>

#include "data/art/creature.h"
#include "data/art/lettering.h"
#include "data/art/palettes.h"
#include "data/art/sounds.h"
#include "data/groups/groups.h"
#include "data/kit/font.h"
#include "data/kit/mask.h"
#include "data/kit/shade.h"
#include "data/kit/tune.h"
#include "data/write/fai.h"
#include "data/write/image_files.h"
#include "data/write/sound_files.h"

namespace zkdata {

namespace {

// Draws the small pictures of the play display and the result screen in code, synthesises two
// jingles and two counting sounds, and adds each one, encoded, to the caller's DataSet.
// BuildStatus runs three adders that share nothing but that set and the helpers here. An animated
// picture is painted frame by frame into a Sheet, and the same Sheet gives both the image and its
// animation file, so the two agree on the frames. Still pictures are drawn straight into a Bitmap
// filled with the key colour. Apart from that key, colours come from StagePalette, which is also
// the palette the images are encoded with.
const char* const kStatus = "the status display, loaded when the game scene enters";
const char* const kResult = "the game scene's result screen, loaded when it enters";

// The painter is given the frame's index from 0 and draws in coordinates local to that frame: both
// hearts of the status sheet are centred on x 7, whatever their index.
Sheet Frames(int w, int h, int frames, const Painter& paint) {
    return PaintSheet(w, h, frames, frames, paint);
}

// Puts the bitmap's real size in front of `why`, so an entry reads "80 x 14: digits 0 to 9..." and
// callers need not repeat the size. The bitmap must have been drawn with StagePalette's colours,
// since no other palette reaches the encoder.
void AddPicture(DataSet& set, const std::string& path, const char* loader, const Bitmap& b,
                const std::string& why) {
    set.Add(path, loader,
            std::to_string(b.width()) + " x " + std::to_string(b.height()) + ": " + why,
            EncodeImg(b, StagePalette()));
}

// A heart of width w with its lobes' centres on row cy, filled or only
// outlined; `beat` swells it.
void PaintHeart(Bitmap& b, double cx, double cy, double w, bool full, double beat = 0) {
    const Palette& p = StagePalette();
    const Ramp red = p.ramp("red"), outline = p.ramp("outline");
    // A quarter of the width, as two lobes stand side by side. For w 11 this is 2.75, and a beat
    // of 0.4 makes it 3.15; everything below scales with r, so the heart swells about the same
    // centre.
    const double r = w / 4 + beat;
    Mask m(b.width(), b.height());
    // The lobe centres are 1.7 r apart, less than two radii, so the lobes overlap and leave no gap
    // between them. The whole heart is 3.7 r wide, about 10.2 pixels for w 11.
    m.AddEllipse(cx - r * 0.85, cy, r, r);
    m.AddEllipse(cx + r * 0.85, cy, r, r);
    // The triangle's upper corners lie close to the lobes' outer edges, a little below their
    // centres, so the sides run on from the curves without a step. Its point at 2.2 r below cy
    // sets the height a frame needs: 4.5 + 6.93 = 11.43 for the swollen status heart, inside its
    // 14 rows.
    const Point tip[3] = {
        {cx - 1.8 * r, cy + 0.35 * r}, {cx + 1.8 * r, cy + 0.35 * r}, {cx, cy + 2.2 * r}};
    m.AddPolygon(tip);
    // An empty place gets the grey outline alone and returns before the fill, the highlight and
    // the dark outline.
    if (!full) {
        b.Paint(m.Outline(false), p.ramp("stone")[3]);
        return;
    }
    b.Paint(m, [&](int, int y) { return red[y < cy ? 5 : 3]; });
    // One bright pixel on the left lobe, its position truncated to whole pixels: (4, 3) in the
    // resting status heart and (3, 3) in the swollen one.
    b.Set(int(cx - r), int(cy - r * 0.4), red[7]);
    OutlineMask(b, m, outline[0], false);
}

void AddStatusPictures(DataSet& set) {
    const Palette& p = StagePalette();
    const Ramp gold = p.ramp("gold"), cloth = p.ramp("cloth"), outline = p.ramp("outline");
    const Ramp pink = p.ramp("pink"), sky = p.ramp("sky");

    const Sheet heart =
        Frames(14, 14, 2, [](Bitmap& b, int n) { PaintHeart(b, 7, 4.5, 11, true, n * 0.4); });
    AddPicture(set, "image/system/heart.img", kStatus, heart.bitmap(),
               "2 frames of 14 x 14, a heart beating; the hearts stand from the right edge, "
               "one frame width apart, at y 35");
    set.Add("image/system/fai/heart.fai", kStatus, "2 frames of 20 ticks, looping",
            EncodeFai(SheetAnimation(heart, 20, kAniLoop, true)));

    // The milda: a wooden hammer.
    Bitmap milda(16, 16, kKey);
    // The handle goes first: its top row, 6, is also the head's last row, so the head and its
    // frame drawn afterwards cover the joint.
    milda.FillRect(7, 6, 2, 9, p.ramp("wood")[3]);
    milda.FillRect(2, 1, 12, 6, pink[3]);
    milda.FrameRect(2, 1, 12, 6, outline[0]);
    AddPicture(set, "image/system/milda_icon.img", kStatus, milda,
               "the milda, shown at (230, 0) while it is out of her hands");

    // Digits 0-9 of 8 x 14 (the stage editor also draws enemy numbers with them).
    Bitmap digits(80, 14, kKey);
    // The font's digit is drawn at single size into a scratch mask, then rows 0 to 6 are each
    // written twice to fill the 14 rows. Digit 3, for example, is drawn from x 25 and copied from
    // columns 24 to 31 only, so nothing can spill into a neighbour's cell.
    for (int d = 0; d < 10; ++d) {
        Mask m(80, 14);
        DrawPixelText(m, 8 * d + 1, 0, std::string(1, char('0' + d)), 1);
        Mask big(80, 14);
        for (int y = 0; y < 7; ++y)
            for (int x = 8 * d; x < 8 * d + 8; ++x)
                if (m.Get(x, y)) {
                    big.Set(x, 2 * y, true);
                    big.Set(x, 2 * y + 1, true);
                }
        // The colour changes at row 7, the middle of the doubled digit; font row 3 fills rows 6
        // and 7 and so is half white, half gold.
        digits.Paint(big, [&](int, int y) { return y < 7 ? cloth[6] : gold[5]; });
        OutlineMask(digits, big, outline[0], false);
    }
    // The first digit starts at column 1, so its outline can reach column 0. Resetting the corner
    // after the outlines keeps it the key colour for the whole sheet.
    digits.Set(0, 0, kKey);
    AddPicture(set, "image/system/number02.img", kStatus, digits,
               "digits 0 to 9, each 8 x 14 at (8 d, 0); frame d shows digit d");
    // Filled in by hand because the digits were drawn into a plain Bitmap, not a Sheet. The cell
    // size and the ten frames in a row must stay in step with the 8 d spacing used above.
    Fai numberFai;
    numberFai.right = 8;
    numberFai.bottom = 14;
    numberFai.framesPerRow = 10;
    numberFai.frames.assign(10, FaiFrame{1, {}});
    set.Add("image/system/fai/number02.fai", kStatus,
            "10 frames of 8 x 14 in one row, chosen by the number sprite", EncodeFai(numberFai));

    Bitmap times(8, 8, kKey);
    // The strokes keep to pixels 1 to 6 of 8, which leaves a one-pixel border for the outline.
    // That outline may take the corner next to (1, 1), hence the reset to the key afterwards.
    times.Line(1, 1, 6, 6, cloth[6]);
    times.Line(6, 1, 1, 6, cloth[6]);
    OutlineMask(times, times.Opaque(kKey), outline[0], false);
    times.Set(0, 0, kKey);
    AddPicture(set, "image/system/batu01.img", kStatus, times, "the multiplication sign");

    const Sheet coin = Frames(14, 14, 4, [=](Bitmap& b, int n) {
        // Gives 2, 4, 6, 4 for frames 0 to 3, so the coin widens and narrows again, and frame 3
        // leads back into frame 0 without a jump.
        const double w = 6 - std::abs(n - 2) * 2;
        Disc(b, 7, 7, std::max(1.0, w), 6, gold[2]);
        Disc(b, 6, 6, std::max(0.5, w * 0.6), 4, gold[5]);
    });
    AddPicture(set, "image/system/n_coin_icon.img", kStatus, coin.bitmap(),
               "4 frames of 14 x 14, the coin turning beside the coin count");
    set.Add("image/system/fai/n_coin_icon.fai", kStatus, "4 frames of 10 ticks, looping",
            EncodeFai(SheetAnimation(coin, 10, kAniLoop, true)));

    // As tall as the digits, 14 rows, so that it lines up beside them.
    Bitmap colon(6, 14, kKey);
    colon.FillRect(2, 3, 2, 2, cloth[6]);
    colon.FillRect(2, 9, 2, 2, cloth[6]);
    OutlineMask(colon, colon.Opaque(kKey), outline[0], false);
    AddPicture(set, "image/system/number_time02.img", kStatus, colon,
               "the separator between minutes, seconds and hundredths");

    Bitmap clock(16, 16, kKey);
    // The light disc is one pixel smaller in radius than the dark one under it, which leaves the
    // rim. Neither comes near the corner, so no reset to the key is needed here.
    Disc(clock, 8, 8, 7, 7, outline[0]);
    Disc(clock, 8, 8, 6, 6, cloth[6]);
    clock.VLine(8, 3, 8, outline[0]);
    clock.HLine(8, 11, 8, outline[0]);
    AddPicture(set, "image/system/time_icon.img", kStatus, clock, "the play time's clock");

    Bitmap replay(56, 12, kKey);
    replay.FillRect(0, 0, 56, 12, sky[1]);
    // The plate has just filled the whole bitmap, corner included. Without this pixel the plate's
    // own colour would be the key and the plate would vanish.
    replay.Set(0, 0, kKey);
    DrawPixelText(replay, 4, 3, "REPLAY", cloth[6], 1, 2);
    AddPicture(set, "image/system/nowloading.img", kStatus, replay,
               "the playback mark, shown at (0, 40) while a play record is played back");
}

void AddResultPictures(DataSet& set) {
    const Palette& p = StagePalette();
    const Ramp red = p.ramp("red"), gold = p.ramp("gold"), outline = p.ramp("outline");
    const Sheet hearts =
        Frames(16, 16, 2, [](Bitmap& b, int n) { PaintHeart(b, 8, 5, 13, n == 0); });
    AddPicture(set, "image/system/result_heart.img", kResult, hearts.bitmap(),
               "2 frames of 16 x 16: a heart kept (frame 0) and an empty place (frame 1)");
    set.Add("image/system/fai/result_heart.fai", kResult,
            "2 frames; the result screen sets the frame itself (no animation flag)",
            EncodeFai(SheetAnimation(hearts, 1, 0, true)));
    // The empty place is plain grey and starts at (2, 2), clear of the corner. The found ribbon
    // starts at (1, 1) and is outlined, so only that branch has to restore the key pixel.
    const Sheet ribbons = Frames(24, 16, 2, [=](Bitmap& b, int n) {
        if (n == 1) {
            Poly(b, {{12, 8}, {2, 2}, {2, 14}}, p.ramp("stone")[2]);
            Poly(b, {{12, 8}, {22, 2}, {22, 14}}, p.ramp("stone")[2]);
            return;
        }
        Poly(b, {{12, 8}, {1, 1}, {2, 15}}, red[3]);
        Poly(b, {{12, 8}, {23, 1}, {22, 15}}, red[3]);
        Disc(b, 12, 8, 2.5, 2.5, p.ramp("pink")[4]);
        // The mask is taken after both loops and the knot are drawn, so one outline runs round the
        // whole ribbon and not round each part.
        OutlineMask(b, b.Opaque(kKey), outline[0], false);
        b.Set(0, 0, kKey);
    });
    AddPicture(set, "image/system/result_ribon.img", kResult, ribbons.bitmap(),
               "2 frames of 24 x 16: a ribbon found (frame 0) and an empty place (frame 1)");
    set.Add("image/system/fai/result_ribon.fai", kResult, "2 frames; the frame is set",
            EncodeFai(SheetAnimation(ribbons, 1, 0, true)));

    LetteringStyle style;
    style.stroke.capHeight = 16;
    style.stroke.pen = 3;
    style.face = gold;
    style.outline = outline[0];
    style.shadow = red[1];
    const Sheet complete = Frames(128, 28, 2, [&](Bitmap& b, int n) {
        // Each frame works on its own copy of the style, and only the face colour differs; size,
        // outline and shadow stay the same, so the letters do not move as they flash.
        LetteringStyle s = style;
        if (n == 1) s.face = p.ramp("cloth");
        PaintLettering(b, 6, 5, "COMPLETE", s);
        b.Set(0, 0, kKey);
    });
    AddPicture(set, "image/system/complete.img", kResult, complete.bitmap(),
               "2 frames of 128 x 28: \"COMPLETE\" flashing gold and white; it slides in from "
               "the right edge at y 155");
    set.Add("image/system/fai/complete.fai", kResult, "2 frames of 8 ticks, looping",
            EncodeFai(SheetAnimation(complete, 8, kAniLoop, true)));
}

// A short phrase of notes: (key, beats) at `bpm`, square lead over a bass.
Signal Phrase(std::initializer_list<std::pair<int, double>> notes, double bpm, Wave wave) {
    // One call makes one voice with a single wave; AddJingles builds lead and bass in separate
    // calls and mixes them.
    Signal out;
    double at = 0;
    const double beat = 60.0 / bpm;
    for (const auto& [key, beats] : notes) {
        // Key 0 is a rest: no tone is made, but the time below still advances.
        if (key > 0) {
            ToneParams t;
            t.wave = wave;
            t.freq = KeyFrequency(key);
            // The tone is given 85 percent of its note's length, so repeated or neighbouring notes
            // stay apart. At 150 bpm a beat is 0.4 s, and a half-beat note gets 0.17 s of its 0.2
            // s.
            t.seconds = beats * beat * 0.85;
            t.env = {0.004, 0.05, 0.55, 0.08};
            t.volume = 0.3;
            out.Mix(Tone(t), at);
        }
        at += beats * beat;
    }
    return out;
}

void AddJingles(DataSet& set) {
    const char* loader = "the game scene's sounds, loaded when it enters";
    // The rest comes before the last low note, which starts after 3.5 beats, at 1.4 s.
    Signal miss =
        Phrase({{72, 0.5}, {71, 0.5}, {70, 0.5}, {69, 1.5}, {0, 0.5}, {57, 2}}, 150, Wave::kSquare);
    miss.Mix(Phrase({{45, 1}, {44, 1}, {43, 2}}, 150, Wave::kTriangle), 0, 0.8);
    set.Add("bgm/player_dead01.wav", loader,
            "16-bit mono at 22050 Hz, about 2.5 seconds: a falling phrase played once at a miss "
            "while the circle closes",
            EncodeWav(miss));
    Signal clear =
        Phrase({{72, 0.5}, {76, 0.5}, {79, 0.5}, {84, 1}, {79, 0.5}, {84, 2}}, 160, Wave::kPulse25);
    // The bass must use the lead's bpm to stay in time. Both voices add up to 5 beats, and their
    // closing two-beat notes start together after beat 3, at 1.125 s.
    clear.Mix(Phrase({{48, 1}, {55, 1}, {48, 1}, {60, 2}}, 160, Wave::kTriangle), 0, 0.8);
    set.Add("bgm/player_clear01.wav", loader,
            "16-bit mono at 22050 Hz, about 3 seconds: a rising fanfare played once at the goal",
            EncodeWav(clear));
    set.Add("sound/result/result_num.wav", loader,
            "16-bit mono at 22050 Hz: a blip for each heart and ribbon counted on the result "
            "screen",
            EncodeWav(Blip(1320, 0.05)));
    set.Add("sound/result/result_complete.wav", loader,
            "16-bit mono at 22050 Hz: a chime as \"COMPLETE\" slides in",
            EncodeWav(Chime({84, 88, 91, 96}, 0.08)));
}

}  // namespace

void BuildStatus(DataSet& set) {
    AddStatusPictures(set);
    AddResultPictures(set);
    AddJingles(set);
}

}  // namespace zkdata

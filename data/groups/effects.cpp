// The world's shared effects (sparkles, smoke, pickup flashes, "1up", the
// hit flash, the star), the sounds many objects share, and the key display's
// icons.  All in the stage palette; every picture keys on its top-left pixel.
//
// Effects that vanish play once with the end reported (the clone dies when
// the animation ends); the star loops.  None has hit rectangles: effects
// touch nothing.
#include <cmath>
#include <functional>
#include <string>

#include "data/art/creature.h"
#include "data/art/palettes.h"
#include "data/art/sounds.h"
#include "data/groups/groups.h"
#include "data/kit/font.h"
#include "data/kit/mask.h"
#include "data/write/fai.h"
#include "data/write/image_files.h"
#include "data/write/sound_files.h"

namespace zkdata {

namespace {

constexpr double kPi = 3.14159265358979323846;

using FramePainter = std::function<void(Bitmap& frame, int n)>;

// Every multi-frame picture but the two-row smoke sheet goes through here. The painter gets a
// frame and its number n and draws only what that moment looks like, so the growth or turn of an
// effect is arithmetic on n in each lambda.
Sheet MakeSheet(int w, int h, int frames, int perRow, const FramePainter& paint) {
    return PaintSheet(w, h, frames, perRow, paint);
}

// Puts the sheet's real frame size and count before the given text, so the description follows the
// sheet when its layout changes.
std::string Size(const Sheet& s, const char* rest) {
    return std::to_string(s.frameWidth()) + " x " + std::to_string(s.frameHeight()) + ", " +
           std::to_string(s.frames()) + " frames: " + rest;
}

// A four-pointed sparkle of arm length r around (cx, cy).
void Sparkle(Bitmap& b, double cx, double cy, double r, uint8_t body, uint8_t core) {
    // An arm shorter than a pixel gives a polygon that may cover no pixel at all, so the sparkle
    // becomes a single dot.
    if (r < 1) {
        b.Set(int(cx), int(cy), core);
        return;
    }
    Mask m(b.width(), b.height());
    // The notches between the arms sit at 0.3 r on both axes. With r = 7 the tips are 7 pixels out
    // and the notches at (2.1, 2.1), about 3 from the centre, which makes the arms thin.
    const double t = r * 0.3;
    // Tips and notches alternate clockwise from the top. The order matters: listed tips first, the
    // outline would cross itself.
    const Point pts[8] = {{cx, cy - r}, {cx + t, cy - t}, {cx + r, cy}, {cx + t, cy + t},
                          {cx, cy + r}, {cx - t, cy + t}, {cx - r, cy}, {cx - t, cy - t}};
    m.AddPolygon(pts);
    b.Paint(m, body);
    // Set after the body so that it stays on top. The cast truncates, so a centre of 7.5 marks
    // pixel 7.
    b.Set(int(cx), int(cy), core);
}

// A ring of radius r and width w.
void Ring(Bitmap& b, double cx, double cy, double r, double w, uint8_t c) {
    Mask m(b.width(), b.height());
    m.AddEllipse(cx, cy, r, r);
    Mask hole(b.width(), b.height());
    // When the width reaches the radius the hole stays empty and the ring comes out as a full
    // disc, instead of an ellipse with a negative radius being asked for.
    if (r - w > 0) hole.AddEllipse(cx, cy, r - w, r - w);
    m.Subtract(hole);
    b.Paint(m, c);
}

void Disc(Bitmap& b, double cx, double cy, double r, uint8_t c) {
    Mask m(b.width(), b.height());
    m.AddEllipse(cx, cy, r, r);
    b.Paint(m, c);
}

// A five-pointed star turned by `angle` radians.
void Star(Bitmap& b, double cx, double cy, double r, double angle, uint8_t body, uint8_t rim) {
    Point pts[10];
    for (int i = 0; i < 10; ++i) {
        // Ten corners 36 degrees apart, even ones at the full radius and odd ones at 0.45 of it.
        // The quarter turn subtracted puts the first tip at the top when the angle is 0, since y
        // grows downwards.
        const double a = angle + i * kPi / 5 - kPi / 2;
        const double rr = i % 2 == 0 ? r : r * 0.45;
        pts[i] = {cx + rr * std::cos(a), cy + rr * std::sin(a)};
    }
    Mask m(b.width(), b.height());
    m.AddPolygon(pts);
    b.Paint(m, rim);
    Mask inner(b.width(), b.height());
    // The same corners pulled to 70 percent of their distance from the centre. This overwrites the
    // points, so the rim has to be painted first; the body then covers its middle and leaves the
    // outer part showing.
    for (Point& p : pts) p = {cx + (p.x - cx) * 0.7, cy + (p.y - cy) * 0.7};
    inner.AddPolygon(pts);
    b.Paint(inner, body);
}

// A smoke puff that grows and thins over `frames` frames, drifting by dx.
void Puff(Bitmap& b, int n, int frames, double dx, double dy, const Ramp& shade) {
    // Runs from 0 in the first frame to exactly 1 in the last, so dx and dy are the whole drift
    // and not a step per frame. It needs at least two frames, as one would divide by zero.
    const double t = double(n) / (frames - 1);
    const double cx = b.width() / 2.0 - 0.5 + dx * t, cy = b.height() / 2.0 - 0.5 + dy * t;
    const double r = 2.5 + 4.0 * t;
    // The shade starts two fifths up the ramp and climbs three steps: in a ramp of 8 it goes from
    // index 3 to 6. A ramp needs at least 6 shades for the last frame's index to stay inside it.
    Disc(b, cx, cy, r, shade[int(shade.size() * 0.4 + 3 * t)]);
    // A highlight up and to the left of the centre, in the ramp's last shade. The last frame goes
    // without it, so the puff looks flat just before it vanishes.
    if (n + 1 < frames) Disc(b, cx - r * 0.3, cy - r * 0.3, r * 0.45, shade[shade.size() - 1]);
}

// The palette must be the one the sheet was painted with, because the bitmap holds palette indexes
// and not colours.
void AddSheet(DataSet& set, const Palette& pal, const std::string& image, const Sheet& sheet,
              const char* loader, const std::string& why) {
    set.Add(image, loader, why, EncodeImg(sheet.bitmap(), pal));
}

void AddAni(DataSet& set, const std::string& path, const Fai& fai, const char* loader,
            const std::string& why) {
    set.Add(path, loader, why, EncodeFai(fai));
}

// One effect: its picture and its one-way (or looping) animation.
void AddEffect(DataSet& set, const char* name, const Sheet& sheet, uint32_t duration, uint8_t flags,
               const char* what, const char* why) {
    const Palette& pal = StagePalette();
    const std::string loader =
        std::string("the effect prototype ") + what + ", loaded when the game scene enters";
    // One name gives both paths: "kira01" becomes image/effect/kira01.img and
    // image/effect/fai/kira01.fai. Renaming an effect therefore moves its picture and its
    // animation together.
    AddSheet(set, pal, std::string("image/effect/") + name + ".img", sheet, loader.c_str(),
             Size(sheet, why));
    // The frame count, duration and loop wording of the description come from the same values as
    // the animation, so the text can't drift from the data. The final true makes the effect face
    // right; only the left smoke passes false.
    AddAni(set, std::string("image/effect/fai/") + name + ".fai",
           SheetAnimation(sheet, duration, flags, true), loader.c_str(),
           std::to_string(sheet.frames()) + " frames of " + std::to_string(duration) +
               (flags & kAniLoop ? " ticks, looping (the prototype has no end action)"
                                 : " ticks, played once with the end reported so the clone "
                                   "dies when it ends"));
}

// The painters capture the ramps by reference, so they have to run before this function returns.
// All effects go through AddEffect except the sideways smoke, whose two animations share one
// picture and are put together by hand.
void BuildEffectPictures(DataSet& set) {
    const Palette& p = StagePalette();
    const Ramp gold = p.ramp("gold"), cloth = p.ramp("cloth"), pink = p.ramp("pink");
    const Ramp stone = p.ramp("stone"), red = p.ramp("red"), orange = p.ramp("orange");

    AddEffect(set, "kira01",
              MakeSheet(16, 16, 4, 4,
                        [&](Bitmap& b, int n) {
                            // The arms are 7, 5, 3 and 1 pixels long while the gold goes from
                            // shade 6 down to 3, so the sparkle fades as it shrinks.
                            Sparkle(b, 7.5, 7.5, 7 - 2 * n, gold[6 - n], cloth[6]);
                        }),
              3, kAniReportEnd, "Kira (the milda's sparkle trail)",
              "a four-pointed sparkle that shrinks from arm 7 to a dot, drawn round the "
              "frame's middle so the trail sits on the milda's path");
    AddEffect(set, "get_n_coin01",
              MakeSheet(24, 24, 6, 6,
                        [&](Bitmap& b, int n) {
                            // The radius goes from 3 to 11 over the six frames, which just fits
                            // round the centre of a 24-pixel frame. The shade falls from 7 to 2,
                            // so the gold ramp needs at least 8 shades.
                            Ring(b, 11.5, 11.5, 3 + 1.6 * n, 2, gold[7 - n]);
                            if (n < 3) Sparkle(b, 11.5, 11.5, 4 - n, cloth[6], cloth[6]);
                        }),
              2, kAniReportEnd, "GetNCoin (coin pickup)",
              "a gold ring widening from the coin's middle to the frame's edge");
    AddEffect(set, "get_s_coin01",
              MakeSheet(32, 32, 6, 6,
                        [&](Bitmap& b, int n) {
                            Ring(b, 15.5, 15.5, 4 + 2.2 * n, 2, gold[7 - n]);
                            for (int k = 0; k < 4; ++k) {
                                // The sparkles sit on the diagonals, 3 pixels out at first and 13
                                // in the last frame. The arm length below uses whole-number
                                // division, so it holds for two frames at a time: 3, 3, 2, 2, 1,
                                // 1.
                                const double a = k * kPi / 2 + kPi / 4, d = 3 + 2.0 * n;
                                Sparkle(b, 15.5 + d * std::cos(a), 15.5 + d * std::sin(a),
                                        3 - n / 2, gold[6], cloth[6]);
                            }
                        }),
              2, kAniReportEnd, "GetSCoin (large-coin pickup)",
              "a wider ring with four sparkles flying out, for the 32-pixel large coin");
    AddEffect(set, "star01",
              MakeSheet(16, 16, 8, 8,
                        [&](Bitmap& b, int n) {
                            // Each frame turns the star by 9 degrees, so a ninth frame would be at
                            // 72 degrees and look just like frame 0. The 40 is five points times
                            // eight frames; change it along with the frame count or the loop will
                            // jump.
                            Star(b, 7.5, 7.5, 7.2, n * 2 * kPi / 40, gold[6], gold[2]);
                        }),
              3, kAniLoop, "Star (menu cursors, the rotating wheel)",
              "a star turning a fifth of a point a frame, so the 8-frame loop is seamless "
              "(72 degrees of a five-fold star)");
    AddEffect(set, "brake_smoke01",
              MakeSheet(16, 16, 4, 4, [&](Bitmap& b, int n) { Puff(b, n, 4, 0, -3, stone); }), 3,
              kAniReportEnd, "BrakeSmoke (the player's brake smoke)",
              "a grey puff growing and rising 3 pixels, the size of a foot");
    {
        // Two rows: drifting right in row 0, the mirror in row 1.
        const int w = 16, h = 16, frames = 4;
        // Eight frames, four to a row, so frames 0 to 3 form the upper row and 4 to 7 the lower
        // one.
        Sheet sheet(w, h, frames * 2, frames, kKey);
        for (int n = 0; n < frames; ++n) {
            Bitmap f(w, h, kKey);
            Puff(f, n, frames, 5, 0, cloth);
            sheet.Put(n, f);
            // Each frame is mirrored within its own width and keeps its place in time, so frame 4
            // + n shows the same moment as frame n with the drift reversed.
            sheet.Put(frames + n, f.MirroredX());
        }
        const char* loader =
            "the effect prototype MildaSmokeLR (the milda's sideways smoke), loaded when the "
            "game scene enters";
        AddSheet(set, p, "image/effect/milda_smoke_lr01.img", sheet, loader,
                 "16 x 16, 2 rows of 4 frames: a white puff drifting 5 pixels right in row 0 "
                 "and its mirror drifting left in row 1, one picture for both animations");
        // The blank one-row sheets only lend their layout of four 16 x 16 frames. Passing the real
        // sheet would describe all eight frames, both directions, as one animation.
        Fai right = SheetAnimation(Sheet(w, h, frames, frames, kKey), 3, kAniReportEnd, true);
        Fai left = SheetAnimation(Sheet(w, h, frames, frames, kKey), 3, kAniReportEnd, false);
        // Moves the source rectangle down one row, to y 16 up to 32. Without this the left
        // animation would show the puffs that drift right.
        left.top = h;
        left.bottom = 2 * h;
        AddAni(set, "image/effect/fai/milda_smoke_right01.fai", right, loader,
               "row 0, 4 frames of 3 ticks, once with the end reported; faces right (the "
               "animation current at load)");
        AddAni(set, "image/effect/fai/milda_smoke_left01.fai", left, loader,
               "row 1 (frame 0 at y 16), 4 frames of 3 ticks, once with the end reported; "
               "faces left");
    }
    AddEffect(set, "milda_smoke_ud01",
              MakeSheet(16, 16, 4, 4,
                        [&](Bitmap& b, int n) {
                            Puff(b, n, 4, 0, 0, cloth);
                            Puff(b, n, 4, 0, 0, cloth);
                        }),
              3, kAniReportEnd, "MildaSmokeUD (the milda's up and down smoke)",
              "a white puff growing in place, the same for both directions");
    AddEffect(set, "1up",
              MakeSheet(24, 12, 4, 4,
                        [&](Bitmap& b, int n) {
                            const uint8_t c = n % 2 == 0 ? p.ramp("grass")[6] : cloth[6];
                            Mask m(b.width(), b.height());
                            DrawPixelText(m, 3, 2, "1UP");
                            // The outline is the text shifted one pixel in each of the four
                            // straight directions. It is painted before the text, which then
                            // covers its inside, and the start at (3, 2) leaves it room at the
                            // left and the top.
                            Mask outline(b.width(), b.height());
                            outline.AddMask(m, -1, 0);
                            outline.AddMask(m, 1, 0);
                            outline.AddMask(m, 0, -1);
                            outline.AddMask(m, 0, 1);
                            b.Paint(outline, p.ramp("outline")[0]);
                            b.Paint(m, c);
                        }),
              8, kAniReportEnd, "OneUp (extra-life pickup)",
              "\"1UP\" in the 5 x 7 pixel font with an outline, blinking green and white; the "
              "clone rises 1 pixel a frame, so 4 frames of 8 ticks rise 32 pixels");
    AddEffect(set, "ribon",
              MakeSheet(16, 16, 6, 6,
                        [&](Bitmap& b, int n) {
                            // The scale falls from 1.0 to 0.4 in steps of 0.12, so each half of
                            // the bow goes from 6 pixels wide to 2.4. Both triangles keep one
                            // corner on the knot, so they close towards it.
                            const double s = 1.0 - n * 0.12;
                            Mask m(b.width(), b.height());
                            const Point l[3] = {
                                {7.5, 7.5}, {7.5 - 6 * s, 7.5 - 4 * s}, {7.5 - 6 * s, 7.5 + 4 * s}};
                            const Point r[3] = {
                                {7.5, 7.5}, {7.5 + 6 * s, 7.5 - 4 * s}, {7.5 + 6 * s, 7.5 + 4 * s}};
                            m.AddPolygon(l);
                            m.AddPolygon(r);
                            b.Paint(m, pink[3]);
                            b.Set(7, 7, red[2]);
                            Sparkle(b, 7.5, 7.5 - 2 * n, 2, cloth[6], cloth[6]);
                        }),
              3, kAniReportEnd, "Ribbon (ribbon pickup)",
              "a pink bow closing towards its knot while a sparkle rises");
    AddEffect(set, "hit01",
              MakeSheet(32, 32, 4, 4,
                        [&](Bitmap& b, int n) {
                            // The radius grows by 4 a frame, from 6 to 18, while the star turns
                            // 0.3 radians, about 17 degrees. The first two frames are white with a
                            // solid middle, the later two orange.
                            const double r = 6 + 4 * n;
                            Star(b, 15.5, 15.5, r, n * 0.3, n < 2 ? cloth[6] : orange[5],
                                 orange[2]);
                            if (n < 2) Disc(b, 15.5, 15.5, 3, cloth[6]);
                        }),
              2, kAniReportEnd, "Hit (the defeated enemy's flash)",
              "a white and orange burst growing over the frame, for enemies up to 32 "
              "pixels");
}

constexpr const char* kKeyViewLoader = "the key display, created when the game scene enters";

// An icon picture and its animation, whose frames the display picks itself.
void AddIcon(DataSet& set, const std::string& name, const Sheet& sheet, const char* why) {
    set.Add("image/key_img/" + name + ".img", kKeyViewLoader, Size(sheet, why),
            EncodeImg(sheet.bitmap(), StagePalette()));
    // The flags are 0, so the animation neither loops nor reports an end, and the duration of 1 is
    // only a filler. What counts is the frame order, because the display selects frames by number.
    set.Add(
        "image/key_img/fai/" + name + ".fai", kKeyViewLoader,
        std::to_string(sheet.frames()) + " frames, one row; chosen by the display, never played",
        EncodeFai(SheetAnimation(sheet, 1, 0, true)));
}

// The key display: arrows (8 directions), the cross key (none and 8
// directions) and the two buttons (up, pressed).
void BuildKeyIcons(DataSet& set) {
    const Palette& p = StagePalette();
    const Ramp cloth = p.ramp("cloth"), stone = p.ramp("stone"), gold = p.ramp("gold");
    const uint8_t ink = p.ramp("outline")[0];
    // Unit directions in frame order: up, down, left, right, up-right,
    // up-left, down-left, down-right.
    const double dirs[8][2] = {
        {0, -1},           {0, 1},          {-1, 0}, {1, 0}, {0.7071, -0.7071}, {-0.7071, -0.7071},
        {-0.7071, 0.7071}, {0.7071, 0.7071}};
    const char* loader = kKeyViewLoader;

    const Sheet arrows = MakeSheet(20, 14, 8, 8, [&](Bitmap& b, int n) {
        // One drawing serves all eight directions: each point is a distance along (dx, dy) plus
        // one across it. The 0.7071 in the table keeps the diagonal arrows as long as the straight
        // ones.
        const double cx = 9.5, cy = 6.5, dx = dirs[n][0], dy = dirs[n][1];
        const Point shaft[2] = {{cx - dx * 5, cy - dy * 5}, {cx + dx * 2, cy + dy * 2}};
        // The tip is 6 pixels ahead and the two back corners 1 ahead and 4 to either side, along
        // (-dy, dx). For right, (1, 0), that gives the tip (15.5, 6.5) and the corners (10.5,
        // 10.5) and (10.5, 2.5).
        const Point head[3] = {{cx + dx * 6, cy + dy * 6},
                               {cx + dx * 1 - dy * 4, cy + dy * 1 + dx * 4},
                               {cx + dx * 1 + dy * 4, cy + dy * 1 - dx * 4}};
        Mask m(b.width(), b.height());
        m.AddStroke(shaft, 2.4);
        m.AddPolygon(head);
        Mask rim(b.width(), b.height());
        // Nine copies, the diagonal shifts included, so the rim has no gaps at the corners of the
        // slanted arrows.
        for (int oy = -1; oy <= 1; ++oy)
            for (int ox = -1; ox <= 1; ++ox) rim.AddMask(m, ox, oy);
        b.Paint(rim, ink);
        b.Paint(m, gold[5]);
    });
    AddIcon(set, "yajirusi", arrows,
            "one row, up, down, left, right, up-right, up-left, down-left, "
            "down-right (the frames the history picks); 20 wide, centred on "
            "the direction bar (x 14 to 20) when drawn at x 7, and 14 high, "
            "drawn 2 rows above its entry so it centres on the bar");

    const Sheet keys = MakeSheet(28, 20, 9, 9, [&](Bitmap& b, int n) {
        const int cx = 13, cy = 9;
        // Both ink bars come before both stone bars, which are a pixel smaller on every side.
        // Finishing one bar before starting the other would leave ink lines across the middle.
        // Pixel (0, 0) lies outside the cross and keeps the key colour.
        b.FillRect(cx - 3, cy - 9, 7, 19, ink);
        b.FillRect(cx - 13, cy - 3, 27, 7, ink);
        b.FillRect(cx - 2, cy - 8, 5, 17, stone[4]);
        b.FillRect(cx - 12, cy - 2, 25, 5, stone[4]);
        if (n == 0) return;
        // Frame 0 is the released cross, so the directions start at frame 1 and the table index is
        // one less: frame 1 is up, frame 8 down-right.
        const double dx = dirs[n - 1][0], dy = dirs[n - 1][1];
        // The pressed arm(s) light up.
        auto arm = [&](int ax, int ay) {
            // Only the part outside the 5 x 5 centre lights up: columns 16 to 25 for right and 1
            // to 10 for left, and likewise for the rows below. The ink edge stays as it is.
            if (ax) b.FillRect(ax > 0 ? cx + 3 : cx - 12, cy - 2, 10, 5, gold[5]);
            if (ay) b.FillRect(cx - 2, ay > 0 ? cy + 3 : cy - 8, 5, 6, gold[5]);
        };
        // Reduces the direction to a sign on each axis. A diagonal such as (0.7071, -0.7071) gives
        // 1 and -1 and so lights two arms, right and up.
        const int ax = dx > 0.1 ? 1 : dx < -0.1 ? -1 : 0;
        const int ay = dy > 0.1 ? 1 : dy < -0.1 ? -1 : 0;
        arm(ax, 0);
        arm(0, ay);
    });
    AddIcon(set, "key", keys,
            "one row, the cross key released, then with up, down, left, right, "
            "up-right, up-left, down-left, down-right lit; at (5, 20) it fills the "
            "top left up to the milda-button icon at x 35");

    auto button = [&](const char* label, const Ramp& lit) {
        // The lit ramp is held by reference and may be a temporary of the caller, so the painting
        // has to finish within this call.
        return MakeSheet(20, 14, 2, 2, [&, label](Bitmap& b, int n) {
            Mask m(b.width(), b.height());
            // The outer ellipse fills the 20 x 14 frame but leaves its corners in the key colour.
            // The inner one is a pixel smaller all round, and what shows between them is the ink
            // rim.
            m.AddEllipse(9.5, 6.5, 9.5, 6.5);
            b.Paint(m, ink);
            Mask in(b.width(), b.height());
            in.AddEllipse(9.5, 6.5, 8.5, 5.5);
            b.Paint(in, n == 0 ? stone[3] : lit[4]);
            // The label is light on the grey released button and dark on the lit one, so it can be
            // read in both states.
            DrawPixelText(b, 8, 3, label, n == 0 ? cloth[5] : ink);
        });
    };
    const Sheet milda = button("A", p.ramp("pink"));
    const Sheet jump = button("C", p.ramp("sky"));
    const char* buttonWhy =
        "released, pressed; 20 wide, centred on its bar when drawn 7 columns left of it "
        "(bars at x 42 to 48 and 67 to 73, icons at x 35 and 60); the same frame layout as "
        "the other button so one animation serves both";
    // The buttons don't go through AddIcon, which would write one animation for each picture.
    set.Add("image/key_img/milda.img", loader, Size(milda, buttonWhy),
            EncodeImg(milda.bitmap(), p));
    set.Add("image/key_img/jump.img", loader, Size(jump, buttonWhy), EncodeImg(jump.bitmap(), p));
    // Taken from the milda button's sheet but used for both, so the two pictures must keep the
    // same frame size, count and order.
    set.Add("image/key_img/fai/button.fai", loader,
            "2 frames, one row, shared by both button icons; chosen by the display",
            EncodeFai(SheetAnimation(milda, 1, 0, true)));
}

void BuildSharedSounds(DataSet& set) {
    // One row for each sound file. The user text only completes the description; it has no effect
    // on the sound itself.
    struct Entry {
        const char* path;
        const char* user;
        Signal sound;
    };
    const Entry entries[] = {
        {"sound/hit_poka01.wav", "every enemy's defeat", NoiseBurst(0.12, 2400, 300)},
        {"sound/s_coin01.wav", "the large coin", Chime({76, 83, 88}, 0.06)},
        {"sound/n_coin01.wav", "the coin", Chime({83, 88}, 0.05)},
        {"sound/ribon01.wav", "the ribbon", Chime({72, 76, 79, 84}, 0.045, Wave::kTriangle)},
        {"sound/life_up01.wav", "the extra life and 100 coins",
         Chime({72, 76, 79, 84, 88, 91}, 0.07)},
        {"sound/block_break01.wav", "the soil block", NoiseBurst(0.25, 1800, 200)},
        {"sound/ghost_live01.wav", "loaded with the others, not played",
         Sweep(300, 600, 0.3, Wave::kTriangle)},
        {"sound/hit_block01.wav", "the milda hitting a block", NoiseBurst(0.08, 900, 300)},
        {"sound/hard_soil_break01.wav", "the hard soil block", NoiseBurst(0.35, 1200, 120)},
        {"sound/shot_bee.wav", "the flower bee's shot", Sweep(1400, 500, 0.1)},
        {"sound/switch_on.wav", "the colour switches", Chime({67, 79}, 0.05)},
        {"sound/sideonly_open.wav", "the one-way gates", Sweep(200, 500, 0.2, Wave::kSaw)},
    };
    // The signals were already made when the table was filled, so this loop only encodes and
    // stores them. A new shared sound needs just another row.
    for (const Entry& e : entries) {
        set.Add(e.path,
                std::string("a shared object sound, loaded when the game scene enters; used "
                            "by ") +
                    e.user,
                "16-bit mono at 22050 Hz, a short chirp in the data set's style",
                EncodeWav(e.sound));
    }
}

}  // namespace

// The three groups share nothing but the data set they add to, and none reads what another has
// added.
void BuildEffects(DataSet& set) {
    BuildEffectPictures(set);
    BuildKeyIcons(set);
    BuildSharedSounds(set);
}

}  // namespace zkdata

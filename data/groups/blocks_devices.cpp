// The terrain blocks and stage devices whose loaders name their own files:
// soil, hard soil and ice tile sheets with their crumbling, the direction
// panels, the reflector, the colour switches and blocks, the one-way gates
// and the torii's breaking sound.  All in the stage palette, keyed on the
// top-left pixel.
#include <string>

#include "data/art/palettes.h"
#include "data/art/sounds.h"
#include "data/groups/groups.h"
#include "data/kit/mask.h"
#include "data/write/fai.h"
#include "data/write/image_files.h"
#include "data/write/sound_files.h"
#include "world/objects/hit_attr.h"

namespace zkdata {

namespace {

constexpr int kTile = 32;

// The neighbour mask each tile of the 8 x 2 sheet stands for.
constexpr uint32_t kMaskOfTile[2][8] = {
    {6, 14, 10, 7, 11, 5, 13, 9},
    {15, 2, 3, 1, 4, 12, 8, 0},
};

// The four numbers are edges (left, top, right, bottom), not a position and a size. That matters
// for the gates' press strips, some of which do not start at 0.
HitRect Full(uint32_t attr) {
    return {0, 0, kTile, kTile, attr};
}

// One 32 x 32 block face; a rim on each side without a neighbour.
void BlockTile(Bitmap& b, int x0, int y0, uint32_t mask, const Ramp& shade) {
    // Mask bits stand for neighbours: 1 above, 2 below, 4 right, 8 left. Tile 0 has mask 6,
    // neighbours below and to the right, so it gets rims at the top and left and serves as a
    // top-left corner. The face goes first, since it covers the whole tile.
    b.FillRect(x0, y0, kTile, kTile, shade[3]);
    // Six specks scattered by remainders, the same in every tile: the first three land at (2, 3),
    // (13, 10) and (24, 17). The offsets of 2 and 3 keep them clear of the left and top rims.
    for (int k = 0; k < 6; ++k) b.Set(x0 + (k * 11) % 29 + 2, y0 + (k * 7) % 27 + 3, shade[1]);
    if (!(mask & 1)) b.FillRect(x0, y0, kTile, 3, shade[5]);
    if (!(mask & 2)) b.FillRect(x0, y0 + kTile - 3, kTile, 3, shade[1]);
    // The side rims come after the top and bottom ones, so where two meet the corner takes the
    // side's shade. Top and left are light, right and bottom dark, as if lit from the upper left.
    if (!(mask & 8)) b.FillRect(x0, y0, 2, kTile, shade[4]);
    if (!(mask & 4)) b.FillRect(x0 + kTile - 2, y0, 2, kTile, shade[2]);
}

// What AddBlock needs to know about one kind of block. `ramp` names a ramp of the stage palette
// with at least six entries, because BlockTile reads up to entry 5. `breakFai` is read only when
// `breakImage` is not null.
struct BlockFiles {
    const char* image;
    const char* tileFai;
    const char* breakImage;  // null: does not break
    const char* breakFai;
    const char* ramp;
    uint32_t attr;
    const char* who;
};

// Adds two files for a block, the tile sheet and its animation, and two more when it can break.
// All of them share one loader text, built from `who`.
void AddBlock(DataSet& set, const BlockFiles& f) {
    const Palette& pal = StagePalette();
    const Ramp shade = pal.ramp(f.ramp);
    const std::string loader =
        std::string(f.who) + "'s template, loaded when the game scene enters";
    Bitmap sheet(8 * kTile, 2 * kTile, kKey);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 8; ++c)
            BlockTile(sheet, c * kTile, r * kTile, kMaskOfTile[r][c], shade);
    // The first tile has a top and a left rim, so its corner was just painted. Loaders take the
    // transparent colour from this pixel, so it has to go back to the key, at the cost of one
    // pixel of rim.
    sheet.Set(0, 0, kKey);
    set.Add(f.image, loader,
            "256 x 64: 8 x 2 tiles of 32 x 32, one per neighbour mask, with a rim on every "
            "side without a neighbour of the same kind",
            EncodeImg(sheet, pal));
    Fai tiles;
    // The animation covers a single tile, not the whole 256 x 64 sheet.
    tiles.right = tiles.bottom = kTile;
    tiles.playFlags = kAniLoop;
    tiles.frames = {FaiFrame{1, {Full(f.attr)}}};
    set.Add(f.tileFai, loader,
            "one 32 x 32 frame with one rectangle over the block; the block copies it into "
            "its sixteen tiles and moves each one's frame to its place in the sheet",
            EncodeFai(tiles));
    // A block without a breaking image ends here with its two files; the ice block takes this way.
    if (!f.breakImage) return;
    Sheet crumble(64, 40, 6, 6, kKey);
    for (int n = 0; n < 6; ++n) {
        Bitmap fr(64, 40, kKey);
        for (int k = 0; k < 8; ++k) {
            // Eight pieces in two rows of four, 9 pixels apart, the lower row shifted by 4. Odd
            // pieces drift left and even ones right by 2 pixels a frame: piece 1 goes from x = 24
            // to 14 by frame 5.
            const int x = 15 + (k % 4) * 9 + ((k / 4) ? 4 : 0) + (k % 2 ? -n * 2 : n * 2);
            // The fall grows with the square of the frame number: 0, 1, 4, 9, 16, 25 rows. In
            // frame 5 the upper row is at 30, while the lower one, at 44, has left the 40-row
            // frame.
            const int y = 5 + (k / 4) * 14 + n * n;
            // Pieces shrink from 8 pixels to 3 over the six frames and take entries 2 to 4 of the
            // ramp.
            fr.FillRect(x, y, 8 - n, 8 - n, shade[2 + k % 3]);
        }
        crumble.Put(n, fr);
    }
    set.Add(f.breakImage, loader,
            "64 x 40, 6 frames: the block's pieces falling apart; drawn 15 left and 5 above "
            "the block, so the 32 x 32 block sits at (15, 5) of the frame",
            EncodeImg(crumble.bitmap(), pal));
    set.Add(f.breakFai, loader,
            "6 frames of 3 ticks, once with the end reported (the crumbling disappears); no "
            "rectangles",
            EncodeFai(SheetAnimation(crumble, 3, kAniReportEnd, true)));
}

// An arrow of `dir` (0 right, 1 left, 2 up, 3 down) over a panel face.
void Arrow(Bitmap& b, int x0, int y0, int dir, uint8_t face, uint8_t ink) {
    // The face leaves a border of 2 pixels untouched, so the corner of a panel frame keeps the key
    // colour. It also covers whatever was drawn inside it before, so anything meant to show on top
    // has to come after this call.
    b.FillRect(x0 + 2, y0 + 2, 28, 28, face);
    const Point right[3] = {{8, 6}, {25, 16}, {8, 26}};
    Point p[3];
    for (int i = 0; i < 3; ++i) {
        double x = right[i].x, y = right[i].y;
        // All directions come from the arrow pointing right, whose tip is (25, 16). Left mirrors
        // it to (7, 16); down swaps the coordinates to (16, 25); up swaps and then mirrors, giving
        // (16, 7).
        if (dir == 1) x = 32 - x;
        if (dir == 2) std::swap(x, y), y = 32 - y;
        if (dir == 3) std::swap(x, y);
        p[i] = {x0 + x, y0 + y};
    }
    Mask m(b.width(), b.height());
    m.AddPolygon(p);
    b.Paint(m, ink);
}

// Adds the four resting images, the turning sheet and two animations. One resting animation is
// enough for the four images, as they are the same size and differ only in their arrow.
void AddPanels(DataSet& set) {
    const Palette& pal = StagePalette();
    const Ramp sky = pal.ramp("sky"), gold = pal.ramp("gold");
    const char* loader = "the direction panel's template, loaded when the game scene enters";
    const char* names[4] = {"right", "left", "up", "down"};
    for (int d = 0; d < 4; ++d) {
        Bitmap b(kTile, kTile, kKey);
        Arrow(b, 0, 0, d, sky[2], gold[5]);
        set.Add(std::string("image/st1_bg/milda_direction_") + names[d] + ".img", loader,
                "32 x 32: the panel at rest, its arrow pointing where the milda flies on",
                EncodeImg(b, pal));
    }
    Sheet turn(kTile, kTile, 4, 4, kKey);
    for (int n = 0; n < 4; ++n) {
        Bitmap fr(kTile, kTile, kKey);
        // Maps the frames to right, down, left, up, a clockwise turn. Passing `n` itself would
        // give right, left, up, down, which jumps about instead of turning.
        Arrow(fr, 0, 0, (n == 0 ? 0 : n == 1 ? 3 : n == 2 ? 1 : 2), sky[4], gold[6]);
        turn.Put(n, fr);
    }
    set.Add("image/st1_bg/milda_direction_ani.img", loader,
            "32 x 32, 4 frames: the arrow turning round once, lit", EncodeImg(turn.bitmap(), pal));
    set.Add("image/st1_bg/fai/milda_direction.fai", loader,
            "4 frames of 3 ticks, once with the end reported (the panel then rests again); "
            "HIT_REDIRECT over the panel",
            EncodeFai(SheetAnimation(turn, 3, kAniReportEnd, true, {Full(HIT_REDIRECT)})));
    // The blank one-frame sheet only supplies the layout; its pixels go into no file.
    set.Add("image/st1_bg/fai/milda_direction_normal.fai", loader,
            "1 frame over any of the four resting images; HIT_REDIRECT over the panel",
            EncodeFai(SheetAnimation(Sheet(kTile, kTile, 1, 1, kKey), 1, kAniLoop, true,
                                     {Full(HIT_REDIRECT)})));
}

void AddReflector(DataSet& set) {
    const Palette& pal = StagePalette();
    const Ramp stone = pal.ramp("stone"), cloth = pal.ramp("cloth");
    const char* loader = "the reflector's template, loaded when the game scene enters";
    Sheet sheet(kTile, kTile, 4, 4, kKey);
    for (int n = 0; n < 4; ++n) {
        Bitmap fr(kTile, kTile, kKey);
        // Face and diagonal both climb one shade per frame, stone from 2 to 5 and cloth from 3 to
        // 6, so in the last frame the diagonal is as bright as the frame around it.
        fr.FillRect(2, 2, 28, 28, stone[2 + n]);
        fr.FrameRect(2, 2, 28, 28, cloth[6]);
        fr.Line(6, 26, 26, 6, cloth[3 + n]);
        sheet.Put(n, fr);
    }
    set.Add("image/st1_bg/milda_reflect01.img", loader,
            "32 x 32, 4 frames: the mirror brightening to a flash", EncodeImg(sheet.bitmap(), pal));
    set.Add("image/st1_bg/fai/milda_reflect.fai", loader,
            "4 frames of 2 ticks, ping-pong with the end reported: started backwards it rests "
            "on frame 0, restarted it flashes out and back once; HIT_REFLECTOR over it",
            EncodeFai(SheetAnimation(sheet, 2, kAniPingPong | kAniReportEnd, true,
                                     {Full(HIT_REFLECTOR)})));
}

void AddSwitches(DataSet& set) {
    const Palette& pal = StagePalette();
    const char* loader = "the colour switch's template, loaded when the game scene enters";
    const char* colours[3] = {"red", "green", "blue"};
    // The stage palette has no ramps called "green" or "blue", so "leaf" and "water" stand in,
    // while the file names keep the colour. Each needs at least six entries, since the pressed
    // switch uses entry 5, the last one of "leaf".
    const char* ramps[3] = {"red", "leaf", "water"};
    for (int k = 0; k < 3; ++k) {
        const Ramp c = pal.ramp(ramps[k]);
        Sheet block(kTile, kTile, 2, 2, kKey);
        Bitmap off(kTile, kTile, kKey), on(kTile, kTile, kKey);
        for (int i = 0; i < kTile; i += 4) {
            off.HLine(i, i + 1, 0, c[3]);
            off.HLine(i, i + 1, kTile - 1, c[3]);
            off.VLine(0, i, i + 1, c[3]);
            off.VLine(kTile - 1, i, i + 1, c[3]);
        }
        on.FillRect(0, 1, kTile, kTile - 1, c[3]);
        on.FrameRect(0, 1, kTile, kTile - 1, c[1]);
        block.Put(0, off);
        block.Put(1, on);
        set.Add(std::string("image/switch/block_") + colours[k] + ".img", loader,
                "64 x 32, 2 frames: the block off (a dotted outline) and on (solid)",
                EncodeImg(block.bitmap(), pal));
        Sheet sw(kTile, kTile, 2, 2, kKey);
        Bitmap up(kTile, kTile, kKey), down(kTile, kTile, kKey);
        up.FillRect(2, 20, 28, 12, pal.ramp("stone")[3]);
        // The button rests on the base, which starts at row 20: up it fills rows 10 to 19, pressed
        // only 17 to 19, in a lighter shade.
        up.FillRect(8, 10, 16, 10, c[4]);
        down.FillRect(2, 20, 28, 12, pal.ramp("stone")[3]);
        down.FillRect(8, 17, 16, 3, c[5]);
        sw.Put(0, up);
        sw.Put(1, down);
        set.Add(std::string("image/switch/switch_") + colours[k] + ".img", loader,
                "64 x 32, 2 frames: the switch up and pressed down", EncodeImg(sw.bitmap(), pal));
    }
    // The animations serve all three colours (every image has the same layout).
    auto one = [](int frame, bool solid) {
        Fai f;
        // Moves the view along the 64 x 32 image: frame 0 covers columns 0 to 32, frame 1 covers
        // 32 to 64. Blocks and switches share this layout, so one helper serves both.
        f.left = frame * kTile;
        f.right = f.left + kTile;
        f.bottom = kTile;
        f.playFlags = kAniLoop;
        f.frames = {
            FaiFrame{1, solid ? std::vector<HitRect>{Full(HIT_SWITCH)} : std::vector<HitRect>{}}};
        return f;
    };
    auto blink = [](uint32_t ticks) {
        Fai f;
        f.right = kTile;
        f.bottom = kTile;
        // Both pictures lie side by side, so the second frame is found to the right of the first.
        f.framesPerRow = 2;
        f.playFlags = kAniLoop;
        // Both frames carry the rectangle, so the block does not let go of the player while its
        // dotted picture shows.
        f.frames = {FaiFrame{ticks, {Full(HIT_SWITCH)}}, FaiFrame{ticks, {Full(HIT_SWITCH)}}};
        return f;
    };
    set.Add("image/switch/fai/block_off.fai", loader,
            "frame 0 of a block image, no rectangles: an off block is passed through",
            EncodeFai(one(0, false)));
    set.Add("image/switch/fai/block_on.fai", loader,
            "frame 1, HIT_SWITCH over the block: on, it is solid", EncodeFai(one(1, true)));
    set.Add("image/switch/fai/switch_off.fai", loader,
            "frame 0 of a switch image; HIT_SWITCH over it: the milda presses it, the player "
            "stands on it",
            EncodeFai(one(0, true)));
    // Same contents as block_on.fai; it is a file of its own because it is loaded under its own
    // name.
    set.Add("image/switch/fai/switch_on.fai", loader, "frame 1 (pressed); HIT_SWITCH over it",
            EncodeFai(one(1, true)));
    // The file number is the index plus one, so block_on1.fai changes picture every 6 ticks and
    // block_on3.fai every 20; a full blink takes 12, 24 or 40 ticks.
    const uint32_t ticks[3] = {6, 12, 20};
    for (int i = 0; i < 3; ++i)
        set.Add("image/switch/fai/block_on" + std::to_string(i + 1) + ".fai", loader,
                "frames 0 and 1 of " + std::to_string(ticks[i]) +
                    " ticks each, looping: the block blinks, faster as the time runs out "
                    "(1 is the last second); solid throughout (HIT_SWITCH)",
                EncodeFai(blink(ticks[i])));
}

void AddGates(DataSet& set) {
    const Palette& pal = StagePalette();
    const Ramp wood = pal.ramp("wood"), gold = pal.ramp("gold");
    const char* loader = "the one-way gate's template, loaded when the game scene enters";
    const char* names[4] = {"right", "left", "up", "down"};
    // The press strip lies on the side the player comes from.
    const HitRect press[4] = {{0, 0, 3, kTile, HIT_PRESS},
                              {kTile - 3, 0, kTile, kTile, HIT_PRESS},
                              {0, kTile - 3, kTile, kTile, HIT_PRESS},
                              {0, 0, kTile, 3, HIT_PRESS}};
    for (int d = 0; d < 4; ++d) {
        Sheet sheet(kTile, kTile, 4, 4, kKey);
        for (int n = 0; n < 4; ++n) {
            Bitmap fr(kTile, kTile, kKey);
            // The gap is 0, 9, 18 and 27 pixels wide, out of a panel of 28.
            const int open = n * 9;
            fr.FillRect(2, 2, 28, 28, wood[2]);
            fr.FillRect(2 + open / 2, 2, 28 - open, 28, wood[4]);
            Arrow(fr, 0, 0, d, wood[4], gold[5]);
            // Cuts the gap in the key colour, so the scene shows through. It has to follow the
            // arrow, whose face would fill the gap again. In frame 1 it starts at column 12 and is
            // 9 wide.
            if (n) fr.FillRect(16 - open / 2, 2, open, 28, kKey);
            sheet.Put(n, fr);
        }
        set.Add(std::string("image/sideonly/sideonly_") + names[d] + ".img", loader,
                "32 x 32, 4 frames: the gate closed with its arrow, then opening",
                EncodeImg(sheet.bitmap(), pal));
        // The press strip lies within the solid area, so the closed gate has two overlapping
        // rectangles on that side.
        Fai closed = SheetAnimation(Sheet(kTile, kTile, 1, 1, kKey), 1, kAniLoop, true,
                                    {Full(HIT_SOLID), press[d]});
        set.Add(std::string("image/sideonly/fai/") + names[d] + ".fai", loader,
                "frame 0, closed: HIT_SOLID over the gate and a 3-pixel HIT_PRESS strip on "
                "the side it opens from",
                EncodeFai(closed));
        Fai open = SheetAnimation(Sheet(kTile, kTile, 3, 3, kKey), 4, kAniReportEnd, true);
        // The sheet given above has three frames and starts at column 0, while the image has four.
        // Moving the view one tile to the right starts the animation at frame 1; otherwise it
        // would begin with the closed gate and miss the widest opening.
        open.left = kTile;
        open.right = 2 * kTile;
        set.Add(std::string("image/sideonly/fai/open_") + names[d] + ".fai", loader,
                "frames 1 to 3 of 4 ticks, once with the end reported (then it closes); no "
                "rectangles while open",
                EncodeFai(open));
    }
}

}  // namespace

// Adds 45 files: ten for the blocks, seven for the panels, two for the reflector, thirteen for the
// switches, twelve for the gates and one sound. The order of the calls is the order in the
// manifest; a path used twice throws.
void BuildBlocksDevices(DataSet& set) {
    AddBlock(set, {"image/st1_bg/soil_block01.img", "image/st1_bg/fai/soil_block01.fai",
                   "image/st1_bg/soil_block_break01.img", "image/st1_bg/fai/soil_block_break01.fai",
                   "earth", HIT_BREAKABLE, "the soil block"});
    // Differs from the soil block in its ramp and its hit attribute; the pictures are drawn by the
    // same code.
    AddBlock(set, {"image/st1_bg/hard_soil01.img", "image/st1_bg/fai/hard_soil01.fai",
                   "image/st1_bg/hard_soil_break01.img", "image/st1_bg/fai/hard_soil_break01.fai",
                   "stone", HIT_BREAKABLE_STOP, "the hard soil block"});
    AddBlock(set, {"image/st1_bg/ice_block01.img", "image/st1_bg/fai/ice_block01.fai", nullptr,
                   nullptr, "ice", HIT_ICE, "the ice block"});
    AddPanels(set);
    AddReflector(set);
    AddSwitches(set);
    AddGates(set);
    // NoiseBurst turns the 0.3 into a tone of 0.09 seconds and a last envelope value of 0.21, with
    // the pitch going from 1400 down to 150.
    set.Add("sound/s_torii/break01.wav", "the torii's template, loaded when the game scene enters",
            "16-bit mono at 22050 Hz: a wooden crack as the torii starts to sink",
            EncodeWav(NoiseBurst(0.3, 1400, 150)));
}

}  // namespace zkdata

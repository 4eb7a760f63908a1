// The templates the game scene loads for the plain-copy object types (stone,
// ground, grass, logs, hills, clouds, thorns, spikes, ropes, decorations,
// moving platforms, the fall block, the invisible block), the pickups, the
// torii, the star wheel's catcher, the cover, and the walking enemies whose
// pictures the game scene loads itself (zombie, red zombie, skeleton).
// Stage palette; every picture keys on its top-left pixel unless the object
// table names another pixel, which is then transparent here too.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "data/art/creature.h"
#include "data/art/palettes.h"
#include "data/groups/groups.h"
#include "data/kit/mask.h"
#include "data/kit/math.h"
#include "data/kit/shade.h"
#include "data/write/fai.h"
#include "data/write/image_files.h"
#include "world/objects/hit_attr.h"

namespace zkdata {

namespace {

// Draws the stage's pictures pixel by pixel and adds them to a DataSet, together with the
// animation files that carry frame timing and hit rectangles. BuildStageObjects runs one Add
// function per kind of object; these paint into a Bitmap or a frame strip and hand the result to
// AddImage, and describe frames with OneFrame or Frames for AddFai. Pictures start filled with the
// key colour wherever they need transparency. Sizes and rectangles are written separately for
// picture and animation, so a change to one has to be carried over to the other by hand.
const char* const kTemplates = "the game scene's object templates, loaded when it enters";

// Neighbour bits of the terrain join: a piece of the same kind above, below,
// to the right, to the left.
enum : uint32_t { kUp = 1, kDown = 2, kRight = 4, kLeft = 8 };

std::string St1(const std::string& name) {
    return "image/st1_bg/" + name + ".img";
}
std::string St1Fai(const std::string& name) {
    return "image/st1_bg/fai/" + name + ".fai";
}

// One frame of w x h with the same rectangles in it.
Fai OneFrame(int w, int h, std::vector<HitRect> hits, int left = 0) {
    // `left` shifts the window within the sheet, while the rectangles stay relative to the frame:
    // the three rope pieces use windows at 0, 24 and 48 with one and the same bar rectangle. A
    // rectangle is given by its left, top, right and bottom edges, not by a width and height.
    Fai f;
    f.left = left;
    f.right = left + w;
    f.bottom = h;
    f.playFlags = kAniLoop;
    f.frames = {FaiFrame{1, std::move(hits)}};
    return f;
}

// Every animation added through here is listed under the same reader text, kTemplates, so `why`
// only has to describe the content.
void AddFai(DataSet& set, const std::string& path, const Fai& fai, const std::string& why) {
    set.Add(path, kTemplates, why, EncodeFai(fai));
}

// Encodes with the stage palette, so the colour indices in the bitmap must come from that
// palette's ramps. The size is put in front of the description from the bitmap itself and cannot
// drift from it.
void AddImage(DataSet& set, const std::string& path, const Bitmap& b, const std::string& why) {
    set.Add(path, kTemplates,
            std::to_string(b.width()) + " x " + std::to_string(b.height()) + ": " + why,
            EncodeImg(b, StagePalette()));
}

// A terrain piece: its open sides (no neighbour of its kind) lose a one-pixel
// margin and meet in rounded corners, so every edge pixel the object table
// names as the colour key is transparent.  `top` paints the face of an open
// top side (grass on the ground), null for a plain rim.
struct TerrainLook {
    // Needs at least four entries: the speckles use 0 and 1, and the inner corners are filled with
    // entry 3.
    Ramp body;
    // Entry 0 is used as the dark edge and the last entry as the light one, so the ramp has to run
    // from dark to light.
    Ramp rim;
    bool grassTop = false;
    // Fixes the speckle pattern, so that each build gives the same picture.
    uint32_t seed = 1;
};

// `open` has a bit for each side without a neighbour, the opposite of a neighbour mask. A side
// with a neighbour keeps its full extent, so two joined pieces meet without a gap.
Mask PieceShape(int w, int h, uint32_t open) {
    Mask m(w, h);
    const int x0 = (open & kLeft) ? 1 : 0, y0 = (open & kUp) ? 1 : 0;
    const int x1 = (open & kRight) ? w - 1 : w, y1 = (open & kDown) ? h - 1 : h;
    m.AddRect(x0, y0, x1 - x0, y1 - y0);
    // The radius follows the piece size. With 3 the test below removes three pixels per corner,
    // the corner itself and the one beside it each way; with 5 it removes eight.
    const int r = w >= 64 ? 5 : 3;
    // Starts at the corner pixel (cx, cy) and walks inwards by dx and dy, clearing pixels too far
    // from the centre of the rounding. The added 1 in the test keeps pixels that only just miss
    // the circle, which gives a smoother step.
    auto cut = [&](bool on, int cx, int cy, int dx, int dy) {
        if (!on) return;
        for (int j = 0; j < r; ++j)
            for (int i = 0; i < r; ++i)
                if ((r - i) * (r - i) + (r - j) * (r - j) > r * r + 1)
                    m.Set(cx + dx * i, cy + dy * j, false);
    };
    // A corner is rounded only when both sides that meet there are open. With a neighbour on
    // either side the edge has to run straight on into it.
    cut((open & kUp) && (open & kLeft), x0, y0, 1, 1);
    cut((open & kUp) && (open & kRight), x1 - 1, y0, -1, 1);
    cut((open & kDown) && (open & kLeft), x0, y1 - 1, 1, -1);
    cut((open & kDown) && (open & kRight), x1 - 1, y1 - 1, -1, -1);
    return m;
}

// Builds the piece in layers: the body, speckles, the rim and last the grass, each painting over
// the one before. All of them keep to the shape, so what PieceShape leaves out stays in the key
// colour.
Bitmap TerrainPiece(int w, int h, uint32_t open, const TerrainLook& look) {
    Bitmap b(w, h, kKey);
    const Mask shape = PieceShape(w, h, open);
    // The shade falls from 0.55 at the top to about 0.30 at the bottom, and the dithering mixes
    // neighbouring ramp entries to show the steps in between.
    b.Paint(shape, [&](int x, int y) { return Dithered(look.body, 0.55 - 0.25 * y / h, x, y); });
    Lcg rng(look.seed);
    // One try per 40 pixels: 25 for a 32 x 32 piece and 102 for 64 x 64. The colour is drawn from
    // the generator only when the spot lies inside the shape, so pieces of different shape get
    // different patterns after the first miss, even with the same seed.
    for (int k = 0; k < w * h / 40; ++k) {
        const int x = rng.Below(w), y = rng.Below(h);
        if (shape.Get(x, y)) b.Set(x, y, look.body[rng.Below(2)]);
    }
    // Rims on the open sides only, light above and left, dark below and
    // right: the shape is bevelled on a canvas one piece larger, over which
    // it reaches on every side that has a neighbour.
    const int m = w >= 64 ? 2 : 1;
    Mask wide(w + 2 * m, h + 2 * m);
    wide.AddMask(shape, m, m);
    // A clear bit means a neighbour, so the shape is carried on into the margin on that side. Its
    // edge, and with it the rim, then falls outside the part that is copied back.
    if (!(open & kUp)) wide.AddRect(m, 0, w, m);
    if (!(open & kDown)) wide.AddRect(m, h + m, w, m);
    if (!(open & kLeft)) wide.AddRect(0, m, m, h);
    if (!(open & kRight)) wide.AddRect(w + m, m, m, h);
    Bitmap rim(w + 2 * m, h + 2 * m, kKey);
    Bevel(rim, wide, look.rim[look.rim.size() - 1], look.rim[0], m);
    // Shifts the rim back by the margin `m` and takes over only the pixels the bevel has painted,
    // so the body stays visible in the middle.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (rim.At(x + m, y + m) != kKey && shape.Get(x, y)) b.Set(x, y, rim.At(x + m, y + m));
    if (look.grassTop && (open & kUp)) {
        const Ramp grass = StagePalette().ramp("grass");
        Mask band(w, h);
        band.AddRect(0, 0, w, w >= 64 ? 9 : 5);
        // Without this the grass would fill the open margin and the rounded corners again.
        band.Intersect(shape);
        // The blades get darker downwards in steps of three rows, entries 5, 4 and 3, with every
        // third diagonal in entry 3. The band is at most 9 rows high, so the index does not go
        // below 3.
        b.Paint(band, [&](int x, int y) { return grass[(x + y) % 3 == 0 ? 3 : 5 - y / 3]; });
        // A fringe of single pixels under the band, every fifth column; a column divisible by 3
        // hangs one lower, so x = 2 and 7 sit on the first row and x = 12 on the next. Starting at
        // 2 keeps clear of the open side margin.
        for (int x = 2; x < w - 2; x += 5) b.Set(x, (w >= 64 ? 9 : 5) + (x % 3 == 0), grass[2]);
    }
    return b;
}

// The concave corner piece between blocks: the rims of the two neighbours
// running into each other (no colour key: drawn whole over the block).
Bitmap CornerPiece(int size, bool right, bool down, const TerrainLook& look) {
    // Fills the whole square with the body colour and marks only the chosen corner with three rim
    // pixels in an L. For size 8 at the lower right these are (7,7), (6,7) and (7,6). Lower
    // corners take the dark rim and upper ones the light rim.
    Bitmap b(size, size, look.body[3]);
    const int cx = right ? size - 1 : 0, cy = down ? size - 1 : 0;
    const uint8_t rim = down ? look.rim[0] : look.rim[look.rim.size() - 1];
    b.Set(cx, cy, rim);
    b.Set(cx + (right ? -1 : 1), cy, rim);
    b.Set(cx, cy + (down ? -1 : 1), rim);
    return b;
}

// The tables are only pointed to and must outlive the call. `typeOfMask` needs 16 entries and
// `corners` four, and `names` must reach as far as the highest type in the join table. The values
// are given by position, so the order of the fields matters.
struct JoinedFamily {
    int32_t firstType;           // the family's single block (the kind)
    const uint32_t* typeOfMask;  // the join table: mask -> type
    const char* const* names;    // image name by type - firstType (null: none)
    const char* fai;
    int size;
    uint32_t attr;
    const char* const* corners;  // inner-corner images of types first + 14 .. + 17
    const char* what;
};

void AddJoinedFamily(DataSet& set, const JoinedFamily& f, const TerrainLook& look) {
    for (uint32_t mask = 0; mask < 16; ++mask) {
        // For stone, mask 5 (neighbours above and to the right) gives type 7 and the name
        // isi_dl01, the piece whose lower and left sides are open.
        const int32_t type = int32_t(f.typeOfMask[mask]);
        const char* name = f.names[type - f.firstType];
        // Turns neighbours into open sides: mask 5 becomes 10, which is kDown and kLeft. Mask 0
        // opens all four sides and mask 15 none.
        AddImage(set, St1(name), TerrainPiece(f.size, f.size, 15u & ~mask, look),
                 std::string(f.what) + " piece of neighbour mask " + std::to_string(mask) +
                     " (type " + std::to_string(type) +
                     "): open sides lose a pixel and round "
                     "their corners");
    }
    // The order is upper left, upper right, lower left, lower right. The corner name tables have
    // to follow it, and it also fixes the types, first + 14 up to first + 17.
    const bool right[4] = {false, true, false, true}, down[4] = {false, false, true, true};
    for (int i = 0; i < 4; ++i)
        AddImage(set, St1(f.corners[i]), CornerPiece(8, right[i], down[i], look),
                 std::string(f.what) + " inner corner (type " +
                     std::to_string(f.firstType + 14 + i) + "), written only into stage files");
    AddFai(set, St1Fai(f.fai), OneFrame(f.size, f.size, {{0, 0, f.size, f.size, f.attr}}),
           "one frame over the whole piece; every piece of the family shares it, the stage "
           "record's side mask keeps the inner sides from being met");
}

// Indexed by the neighbour bits kUp, kDown, kRight and kLeft. The 16 entries cover types 0 to 13,
// 18 and 19, each once, so the empty names at 14 to 17 are not reached.
constexpr uint32_t kStoneTypes[16] = {0, 11, 10, 19, 13, 7, 1, 8, 12, 5, 3, 4, 18, 6, 2, 9};
// The stone table with 111 added to every entry; both families share one layout, and a change to
// one usually belongs in the other.
constexpr uint32_t kGroundTypes[16] = {111, 122, 121, 130, 124, 118, 112, 119,
                                       123, 116, 114, 115, 129, 117, 113, 120};
// Indexed by type minus the family's first type. The four empty places belong to the inner
// corners, whose names are in the table of their own below.
const char* const kStoneNames[20] = {"isi_block", "isi_ul01", "isi_u01",  "isi_ur01", "isi_r01",
                                     "isi_dr01",  "isi_d01",  "isi_dl01", "isi_l01",  "isi_01",
                                     "isi_u02",   "isi_d02",  "isi_r02",  "isi_l02",  nullptr,
                                     nullptr,     nullptr,    nullptr,    "isi_ud01", "isi_lr01"};
const char* const kStoneCorners[4] = {"isitani_ul01", "isitani_ur01", "isitani_dl01",
                                      "isitani_dr01"};
const char* const kGroundNames[20] = {
    "grand_block", "grand_ul", "grand_u", "grand_ur", "grand_r",  "grand_dr", "grand_d",
    "grand_dl",    "grand_l",  "grand",   "grand_u2", "grand_d2", "grand_r2", "grand_l2",
    nullptr,       nullptr,    nullptr,   nullptr,    "grand_ud", "grand_lr"};
const char* const kGroundCorners[4] = {"grand_tani_ul", "grand_tani_ur", "grand_tani_dl",
                                       "grand_tani_dr"};

void AddStoneAndGround(DataSet& set) {
    const Palette& p = StagePalette();
    // Body and rim share one ramp, so the edge differs from the body by brightness alone. Stone
    // has no grass, while the ground below gets it on every piece with an open top.
    AddJoinedFamily(
        set, {0, kStoneTypes, kStoneNames, "isi01", 32, HIT_SOLID, kStoneCorners, "32 x 32 stone"},
        {p.ramp("stone"), p.ramp("stone"), false, 7});
    AddJoinedFamily(
        set,
        {111, kGroundTypes, kGroundNames, "grand", 64, HIT_SOLID, kGroundCorners, "64 x 64 ground"},
        {p.ramp("earth"), p.ramp("earth"), true, 11});
}

// A horizontal row of frames painted by `paint`.
Bitmap Strip(int w, int h, int frames, const Painter& paint) {
    // The frame count is passed twice so that all the frames land in a single row, which is the
    // layout the animations from Frames expect.
    return PaintSheet(w, h, frames, frames, paint).bitmap();
}

Fai Frames(int w, int h, int frames, uint32_t duration, uint8_t flags,
           std::vector<HitRect> hits = {}) {
    Fai f;
    f.right = w;
    f.bottom = h;
    // May be smaller than the number of frames in the picture: kusa02 plays the first two frames
    // of a strip of three, and move_load_stop shows only the first of four.
    f.framesPerRow = frames;
    f.playFlags = flags;
    // Every frame gets a copy of the same duration and rectangles, so what an object touches does
    // not change while it animates.
    f.frames.assign(frames, FaiFrame{duration, std::move(hits)});
    return f;
}

void AddGrass(DataSet& set) {
    const Ramp grass = StagePalette().ramp("grass");
    // Blades leaning with the wind: frame n leans n pixels.
    const auto blades = [=](Bitmap& b, int n, int from, int to) {
        // The base fills rows 9 to 15, and the blades are drawn over it.
        b.FillRect(from, 9, to - from, 7, grass[2]);
        for (int x = from; x < to; x += 3) {
            // The heights vary between 5 and 8 without a random generator, so the roots and
            // heights match in all frames and only the tips move: one pixel right in frame 1, one
            // left in frame 2.
            const int h = 5 + (x * 7) % 4;
            b.Line(x, 15, x + (n == 1 ? 1 : n == 2 ? -1 : 0), 15 - h, grass[4 + x % 3]);
        }
        b.HLine(from, to - 1, 9, grass[6]);
    };
    AddImage(set, St1("kusa01"), Strip(32, 16, 3, [=](Bitmap& b, int n) { blades(b, n, 0, 32); }),
             "3 frames of a grass top 32 wide: still, leaning right, leaning left (types 21, "
             "24 and 25 use them)");
    // The floor starts at row 6, three rows above the solid base, so the tips of the grass reach
    // up to about the feet of whoever stands on it.
    const std::vector<HitRect> floor = {{0, 6, 32, 16, HIT_ONEWAY}};
    AddFai(set, St1Fai("kusa01"), OneFrame(32, 16, floor),
           "frame 0; a floor passable from below over the grass");
    // This animation plays frames of the kusa01 strip. The picture kusa02 added further down is an
    // 8-pixel-high tuft and has nothing to do with it apart from the name.
    AddFai(set, St1Fai("kusa02"), Frames(32, 16, 2, 20, kAniLoop, floor),
           "frames 0 and 1 of 20 ticks: grass swaying one way");
    AddFai(set, St1Fai("kusa03"), Frames(32, 16, 3, 16, kAniLoop, floor),
           "frames 0 to 2 of 16 ticks: grass swaying both ways");
    AddImage(set, St1("kusa01noright"),
             Strip(32, 16, 1, [=](Bitmap& b, int) { blades(b, 0, 0, 24); }),
             "a grass top ending before its right edge");
    // The right edge of 24 repeats the end of the blades painted above, and the left-hand variant
    // does the same with 8. If the grass is made longer or shorter, both numbers have to change.
    AddFai(set, St1Fai("kusa01noright"), OneFrame(32, 16, {{0, 6, 24, 16, HIT_ONEWAY}}),
           "a floor passable from below over the grass");
    AddImage(set, St1("kusa01noleft"),
             Strip(32, 16, 1, [=](Bitmap& b, int) { blades(b, 0, 8, 32); }),
             "a grass top starting after its left edge");
    AddFai(set, St1Fai("kusa01noleft"), OneFrame(32, 16, {{8, 6, 32, 16, HIT_ONEWAY}}),
           "a floor passable from below over the grass");
    const char* deco[4] = {"kusa02", "kusa02r", "kusa02l", "kusa02c"};
    for (int i = 0; i < 4; ++i) {
        Bitmap b(32, 8, kKey);
        // The plain piece keeps 3 pixels free at both ends. The second and fourth run on to the
        // right edge and the third and fourth start at the left one, so that tufts placed side by
        // side join up.
        for (int x = (i == 2 || i == 3) ? 0 : 3; x < ((i == 1 || i == 3) ? 32 : 29); x += 2)
            b.VLine(x, 8 - 2 - (x * 5) % 5, 7, grass[3 + x % 3]);
        AddImage(set, St1(deco[i]), b, "tufts of grass drawn in front, touching nothing");
    }
}

// A log lying along x (or standing along y), with rings on its open ends.
Bitmap LogPiece(int w, int h, bool vertical, bool endA, bool endB) {
    const Ramp wood = StagePalette().ramp("wood");
    Bitmap b(w, h, kKey);
    const int across = vertical ? w : h;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int a = vertical ? x : y;
            // Goes from 0 at the edge of the log to 1 along its middle line. At a thickness of 16,
            // row 0 gives ramp entry 1 and row 8 gives entry 5, which makes the log look round.
            const double t = 1.0 - std::abs(a - across / 2.0) / (across / 2.0);
            // Every seventh pixel along the length is one entry darker, as grain. The entry
            // therefore lies between 0 and 5.
            b.Set(x, y, wood[int(1 + t * 4) + ((vertical ? y : x) % 7 == 0 ? -1 : 0)]);
        }
    // Draws a light line across the log at one end and leaves out both outermost pixels. End A is
    // the left or upper end, end B the right or lower one.
    auto ring = [&](int at) {
        for (int a = 1; a < across - 1; ++a) {
            const int x = vertical ? a : at, y = vertical ? at : a;
            b.Set(x, y, wood[5]);
        }
    };
    if (endA) ring(0);
    if (endB) ring((vertical ? h : w) - 1);
    // Pictures key on their top-left pixel, so this one must hold the key colour; otherwise the
    // wood colour found there would turn transparent throughout the log. The other three corners
    // are cleared to match.
    b.Set(0, 0, kKey);
    b.Set(w - 1, 0, kKey);
    b.Set(0, h - 1, kKey);
    b.Set(w - 1, h - 1, kKey);
    return b;
}

void AddLogs(DataSet& set) {
    struct Piece {
        const char* name;
        bool endA, endB;
    };
    // Horizontal: lr alone, l the left end, r the right end, c the middle.
    const Piece horizontal[4] = {
        {"lr", true, true}, {"l", true, false}, {"r", false, true}, {"c", false, false}};
    // Each thickness has four pictures but one shared animation, since the pieces differ only in
    // their end rings and not in size.
    for (const Piece& pc : horizontal) {
        AddImage(set, St1(std::string("maruta01") + pc.name),
                 LogPiece(32, 16, false, pc.endA, pc.endB), "a log piece lying along x");
        AddImage(set, St1(std::string("big_maruta01") + pc.name),
                 LogPiece(32, 32, false, pc.endA, pc.endB), "a big log piece lying along x");
    }
    AddFai(set, St1Fai("maruta01"), OneFrame(32, 16, {{0, 0, 32, 16, HIT_SOLID}}),
           "a solid log; its side mask opens only its free ends");
    AddFai(set, St1Fai("big_maruta01"), OneFrame(32, 32, {{0, 0, 32, 32, HIT_SOLID}}),
           "a solid big log");
    // The empty name is the log standing alone, u its top, d its foot and c its middle. The root
    // piece, ne, is drawn just like the top.
    const Piece vertical[5] = {{"", true, true},
                               {"u", true, false},
                               {"d", false, true},
                               {"c", false, false},
                               {"ne", true, false}};
    for (const Piece& pc : vertical)
        AddImage(set, St1(std::string("vmaruta01") + pc.name),
                 LogPiece(16, 32, true, pc.endA, pc.endB), "a log piece standing along y");
    const Piece bigVertical[4] = {
        {"lr", true, true}, {"u", true, false}, {"d", false, true}, {"c", false, false}};
    for (const Piece& pc : bigVertical)
        AddImage(set, St1(std::string("big_vmaruta01") + pc.name),
                 LogPiece(32, 32, true, pc.endA, pc.endB), "a big log piece standing along y");
    // The animation for the top and the one for the middle hold the same rectangle under two
    // names. A change to the solid area has to be made in both, and likewise for the big logs.
    AddFai(set, St1Fai("vmaruta01u"), OneFrame(16, 32, {{0, 0, 16, 32, HIT_SOLID}}),
           "a solid standing log (the single log and its top)");
    AddFai(set, St1Fai("vmaruta01"), OneFrame(16, 32, {{0, 0, 16, 32, HIT_SOLID}}),
           "a solid standing log (its middle and foot)");
    AddFai(set, St1Fai("vmaruta_ne01"), OneFrame(16, 32, {{0, 0, 16, 32, HIT_SOLID}}),
           "a solid root; its side mask leaves out the top");
    AddFai(set, St1Fai("big_vmaruta01u"), OneFrame(32, 32, {{0, 0, 32, 32, HIT_SOLID}}),
           "a solid big standing log (single and top)");
    AddFai(set, St1Fai("big_vmaruta01"), OneFrame(32, 32, {{0, 0, 32, 32, HIT_SOLID}}),
           "a solid big standing log (middle and foot)");
    // All sides are open, so the block is rounded on its own and does not join others. It gets no
    // grass and the default seed.
    AddImage(set, St1("maruta_block"),
             TerrainPiece(32, 32, 15, {StagePalette().ramp("wood"), StagePalette().ramp("wood")}),
             "a block of logs");
    AddFai(set, St1Fai("maruta_block"), OneFrame(32, 32, {{0, 0, 32, 32, HIT_SOLID}}),
           "a solid block");
}

// Hills: soft mounds whose tops are floors passable from below.
void AddHills(DataSet& set) {
    const Palette& p = StagePalette();
    // A leaf-coloured body with a grass-coloured rim; the grass band appears only on the pieces
    // whose top is open.
    const TerrainLook hill{p.ramp("leaf"), p.ramp("grass"), true, 5};
    struct Piece {
        const char* name;
        uint32_t open;
        const char* what;
    };
    // These tables name the open sides directly, not the neighbours. No piece has kDown, so hills
    // have no lower rim and run straight into whatever lies beneath.
    const Piece big[8] = {{"oka_ulr01", kUp | kLeft | kRight, "a hill top alone"},
                          {"oka_ul01", kUp | kLeft, "a hill top's left end"},
                          {"oka_ur01", kUp | kRight, "a hill top's right end"},
                          {"oka_u01", kUp, "a hill top's middle"},
                          {"oka_lr01", kLeft | kRight, "a hill body alone"},
                          {"oka_l01", kLeft, "a hill body's left side"},
                          {"oka_r01", kRight, "a hill body's right side"},
                          {"oka01", 0, "a hill's inside"}};
    for (const Piece& pc : big)
        AddImage(set, St1(pc.name), TerrainPiece(32, 32, pc.open, hill), pc.what);
    // Only the top 8 rows carry the floor. The body pieces get no animation here.
    AddFai(set, St1Fai("oka_u01"), OneFrame(32, 32, {{0, 0, 32, 8, HIT_ONEWAY}}),
           "the hill tops' floor, passable from below");
    // The same drawing at half size. The corner radius and grass height change only from a width
    // of 64 on, so the grass takes up 5 of 16 rows here instead of 5 of 32.
    const Piece small[8] = {{"mini_oka_ulr01", kUp | kLeft | kRight, "a small hill top alone"},
                            {"mini_oka_ul01", kUp | kLeft, "a small hill top's left end"},
                            {"mini_oka_ur01", kUp | kRight, "a small hill top's right end"},
                            {"mini_oka_uc01", kUp, "a small hill top's middle"},
                            {"mini_oka_lr01", kLeft | kRight, "a small hill body alone"},
                            {"mini_oka_l01", kLeft, "a small hill body's left side"},
                            {"mini_oka_r01", kRight, "a small hill body's right side"},
                            {"mini_oka01", 0, "a small hill's inside"}};
    for (const Piece& pc : small)
        AddImage(set, St1(pc.name), TerrainPiece(16, 16, pc.open, hill), pc.what);
    AddFai(set, St1Fai("mini_oka_u01"), OneFrame(16, 16, {{0, 0, 16, 6, HIT_ONEWAY}}),
           "the small hill tops' floor, passable from below");
}

void AddClouds(DataSet& set) {
    const Ramp cloth = StagePalette().ramp("cloth"), sky = StagePalette().ramp("sky");
    const auto puff = [=](bool left, bool right) {
        Bitmap b(32, 16, kKey);
        Mask m(32, 16);
        // A free end is drawn in by 6 pixels to leave room for the round puff added below, while a
        // joined side runs to the edge.
        m.AddRect(left ? 6 : 0, 4, 32 - (left ? 6 : 0) - (right ? 6 : 0), 10);
        // Puffs follow every 9 pixels. The middle piece starts at 0 and has its last one at 27, so
        // its bumps reach both edges; a free end starts later or stops sooner.
        for (int x = left ? 8 : 0; x < (right ? 26 : 34); x += 9) m.AddEllipse(x + 2, 7, 6, 5);
        if (left) m.AddEllipse(7, 9, 6, 5);
        if (right) m.AddEllipse(25, 9, 6, 5);
        Mask body(32, 16);
        body.AddRect(1, 1, 30, 14);
        // Cuts the cloud to columns 1 to 30 and rows 1 to 14. The outer ring of pixels, with the
        // top-left one that names the key, stays transparent.
        m.Intersect(body);
        b.Paint(m, [&](int, int y) { return cloth[6 - y / 4]; });
        Bevel(b, m, cloth[6], sky[1]);
        return b;
    };
    AddImage(set, St1("kumo_lr01"), puff(true, true), "a cloud alone");
    AddImage(set, St1("kumo_l01"), puff(true, false), "a cloud's left end");
    AddImage(set, St1("kumo_r01"), puff(false, true), "a cloud's right end");
    AddImage(set, St1("kumo_c01"), puff(false, false), "a cloud's middle");
    AddFai(set, St1Fai("kumo01"), OneFrame(32, 16, {{0, 3, 32, 12, HIT_ONEWAY}}),
           "a floor passable from below along the cloud");
}

void AddHazards(DataSet& set) {
    const Palette& p = StagePalette();
    const Ramp leaf = p.ramp("leaf"), stone = p.ramp("stone"), red = p.ramp("red");
    const auto thorns = [=](bool left, bool right) {
        Bitmap b(32, 16, kKey);
        // A free end stops 3 pixels short of the edge; a joined one reaches it.
        const int x0 = left ? 3 : 0, x1 = right ? 29 : 32;
        b.FillRect(x0, 10, x1 - x0, 6, leaf[1]);
        for (int x = x0; x < x1; x += 4) {
            b.Line(x, 10, x + 2, 2, leaf[3]);
            b.Set(x + 2, 2, red[5]);
        }
        return b;
    };
    // Here lr is the middle piece with no free end, while for the logs and clouds lr is the piece
    // standing alone. The plain name is the lone bush.
    const char* names[4] = {"ibara01", "ibara_r01", "ibara_l01", "ibara_lr01"};
    const bool left[4] = {true, false, true, false}, right[4] = {true, true, false, false};
    for (int i = 0; i < 4; ++i)
        AddImage(set, St1(names[i]), thorns(left[i], right[i]), "a thorn bush that hurts");
    AddFai(set, St1Fai("ibara01"), OneFrame(32, 16, {{1, 4, 31, 16, HIT_HAZARD}}),
           "a hazard over the thorns");
    // Spikes: a row of points facing away from their base.
    struct Spike {
        const char* name;
        int w, h, dir;  // dir 0 up, 1 down, 2 right, 3 left
        HitRect hit;
    };
    // Each rectangle stops 4 pixels short of the edge the points face, so brushing the very tips
    // does not hurt.
    const Spike spikes[4] = {{"toge_up", 32, 16, 0, {0, 4, 32, 16, HIT_HAZARD}},
                             {"toge_down", 32, 16, 1, {0, 0, 32, 12, HIT_HAZARD}},
                             {"toge_right", 16, 32, 2, {0, 0, 12, 32, HIT_HAZARD}},
                             {"toge_left", 16, 32, 3, {4, 0, 16, 32, HIT_HAZARD}}};
    for (const Spike& s : spikes) {
        Bitmap b(s.w, s.h, kKey);
        for (int k = 0; k < 4; ++k) {
            // Four points at a pitch of 8 pixels, each 6 wide at its base: the second runs from 9
            // over its tip at 12 to 15. Starting at 1 leaves the top-left pixel in the key colour.
            const double a = k * 8 + 1, c = k * 8 + 4, e = k * 8 + 7;
            std::vector<Point> tri;
            switch (s.dir) {
                case 0:
                    tri = {{a, 16}, {c, 1}, {e, 16}};
                    break;
                case 1:
                    tri = {{a, 0}, {c, 15}, {e, 0}};
                    break;
                case 2:
                    tri = {{0, a}, {15, c}, {0, e}};
                    break;
                default:
                    tri = {{16, a}, {1, c}, {16, e}};
                    break;
            }
            Mask m(s.w, s.h);
            m.AddPolygon(tri);
            b.Paint(m, [&](int x, int y) { return stone[(x + y) % 2 ? 5 : 3]; });
        }
        AddImage(set, St1(s.name), b, "spikes that hurt");
        AddFai(set, St1Fai(s.name), OneFrame(s.w, s.h, {s.hit}), "a hazard over the points");
    }
}

void AddRopesAndDecorations(DataSet& set) {
    const Palette& p = StagePalette();
    const Ramp wood = p.ramp("wood"), pink = p.ramp("pink"), gold = p.ramp("gold");
    const Ramp leaf = p.ramp("leaf"), grass = p.ramp("grass"), stone = p.ramp("stone");
    // The rope sheet: its left end, middle and right end side by side.
    Bitmap rope(72, 24, kKey);
    rope.FillRect(0, 2, 72, 3, wood[3]);
    for (int x = 0; x < 72; x += 3) rope.Set(x, 3, wood[5]);
    // The end posts are drawn after the rope and cover it there. Row 0 is left untouched, so the
    // top-left pixel still names the key colour.
    rope.FillRect(0, 1, 4, 23, wood[1]);
    rope.FillRect(68, 1, 4, 23, wood[1]);
    AddImage(set, St1("rope01"), rope,
             "a rope to hang from: its left end (0-24), middle (24-48) and right end (48-72)");
    // One rectangle serves all three pieces because it is relative to the frame. It covers rows 1
    // to 5, one more on either side of the rope's rows 2 to 4.
    const HitRect bar{0, 1, 24, 6, HIT_BAR};
    AddFai(set, St1Fai("rope_l"), OneFrame(24, 24, {bar}, 0), "the left end; a bar along the rope");
    AddFai(set, St1Fai("rope"), OneFrame(24, 24, {bar}, 24), "the middle; a bar along the rope");
    AddFai(set, St1Fai("rope_r"), OneFrame(24, 24, {bar}, 48),
           "the right end; a bar along the rope");

    AddImage(set, St1("move_load"),
             Strip(32, 16, 4,
                   [=](Bitmap& b, int n) {
                       b.FillRect(0, 4, 32, 8, stone[2]);
                       // The marks repeat every 8 pixels and move 2 per frame, so they start at 0,
                       // 2, 4 and 6. A fifth frame would equal the first, which is why four are
                       // enough for a steady loop.
                       for (int x = (n * 2) % 8; x < 32; x += 8) b.FillRect(x, 6, 3, 4, gold[4]);
                   }),
             "4 frames of a conveyor piece, its marks moving along");
    AddFai(set, St1Fai("move_load"), Frames(32, 16, 4, 6, kAniLoop), "the conveyor running");
    // Shows the first frame of the same strip and needs no picture of its own.
    AddFai(set, St1Fai("move_load_stop"), Frames(32, 16, 1, 1, kAniLoop), "the conveyor at rest");

    struct Deco {
        const char* name;
        int w, h;
        Painter paint;
        const char* what;
    };
    const Deco decos[3] = {
        {"flower01", 16, 16,
         [=](Bitmap& b, int n) {
             b.VLine(8, 8, 15, leaf[2]);
             Disc(b, 8, 6 + n, 4, 3, pink[3]);
             b.Set(8, 6 + n, gold[5]);
         },
         "2 frames of a flower nodding"},
        {"s_sigemi01", 32, 16,
         [=](Bitmap& b, int n) {
             Disc(b, 16, 11, 15, 5 + n, grass[2]);
             Disc(b, 12, 9, 6, 4, grass[4]);
         },
         "2 frames of a small bush breathing"},
        {"b_sigemi01", 48, 24,
         [=](Bitmap& b, int n) {
             Disc(b, 24, 16, 23, 8 + n, leaf[2]);
             Disc(b, 16, 12, 9, 6, leaf[4]);
             Disc(b, 32, 13, 8, 5, leaf[3]);
         },
         "2 frames of a big bush breathing"},
    };
    // The painter gets the frame number 0 or 1 and moves or grows its shape by that one pixel,
    // which gives a full cycle of 60 ticks.
    for (const Deco& d : decos) {
        AddImage(set, St1(d.name), Strip(d.w, d.h, 2, d.paint), d.what);
        AddFai(set, St1Fai(d.name), Frames(d.w, d.h, 2, 30, kAniLoop),
               "2 frames of 30 ticks, touching nothing");
    }
    const char* arrows[4] = {"arrow_right", "arrow_left", "arrow_up", "arrow_down"};
    for (int d = 0; d < 4; ++d) {
        Bitmap b(32, 32, kKey);
        b.FillRect(14, 16, 4, 16, wood[2]);
        b.FillRect(2, 2, 28, 16, wood[4]);
        b.FrameRect(2, 2, 28, 16, wood[1]);
        Point tri[3];
        // The arrow is written once, pointing right, and the other three directions are derived
        // from it point by point.
        const Point r[3] = {{9, 6}, {23, 10}, {9, 14}};
        for (int i = 0; i < 3; ++i) {
            double x = r[i].x, y = r[i].y;
            // Mirrors within the 32-pixel picture, so the tip at x = 23 moves to 9.
            if (d == 1) x = 32 - x;
            // Turns the arrow around the board's middle at (16, 10) and halves its length, since
            // the board is only 16 rows high. For up, the tip (23, 10) becomes (16, 6.5), and the
            // base lies at y = 13.5.
            if (d == 2)
                tri[i] = {16 + (y - 10) * 1.0, 10 - (x - 16) * 0.5};
            else if (d == 3)
                tri[i] = {16 + (y - 10) * 1.0, 10 + (x - 16) * 0.5};
            else
                tri[i] = {x, y};
        }
        Mask m(32, 32);
        m.AddPolygon(tri);
        b.Paint(m, gold[6]);
        AddImage(set, St1(arrows[d]), b, "a wooden sign pointing the way");
    }
}

void AddMovingPlatforms(DataSet& set) {
    const Palette& p = StagePalette();
    const Ramp cloth = p.ramp("cloth"), stone = p.ramp("stone"), sky = p.ramp("sky");
    AddImage(set, St1("move_maruta01"), LogPiece(48, 16, false, true, true),
             "a log that rides its movement path");
    AddFai(set, St1Fai("move_maruta01"), OneFrame(48, 16, {{0, 0, 48, 16, HIT_PLATFORM}}),
           "a moving platform: ridden from above, a ceiling and a pushing wall");
    Bitmap cloud(48, 16, kKey);
    Mask m(48, 16);
    // Five overlapping puffs from 8 to 40. The outer ones touch the picture's edges, and the
    // clipping below takes off the last pixel.
    for (int x = 8; x <= 40; x += 8) m.AddEllipse(x, 8, 8, 6);
    Mask inside(48, 16);
    inside.AddRect(1, 1, 46, 14);
    m.Intersect(inside);
    cloud.Paint(m, [&](int, int y) { return cloth[6 - y / 5]; });
    Bevel(cloud, m, cloth[6], sky[1]);
    AddImage(set, St1("move_kumo01"), cloud, "a cloud that rides its movement path");
    AddFai(set, St1Fai("move_kumo01"), OneFrame(48, 16, {{0, 2, 48, 12, HIT_PLATFORM_ONEWAY}}),
           "a moving platform ridden from above only");
    Bitmap spiked = LogPiece(48, 24, false, true, true);
    // The log was drawn 24 high, so its shading is brightest at row 12. Clearing the lower half
    // leaves the upper half with its light edge down, and room for the spikes.
    spiked.FillRect(0, 12, 48, 12, kKey);
    // Eight spikes, 6 pixels wide, hang from row 12 down to row 23.
    for (int x = 0; x < 48; x += 6) {
        Mask s(48, 24);
        const Point tri[3] = {{double(x), 12}, {x + 3.0, 23}, {x + 6.0, 12}};
        s.AddPolygon(tri);
        spiked.Paint(s, stone[5]);
    }
    AddImage(set, St1("move_toge_maruta01"), spiked,
             "a log with spikes underneath that rides its movement path");
    AddFai(set, St1Fai("move_toge_maruta01"),
           OneFrame(48, 24, {{0, 0, 48, 10, HIT_PLATFORM}, {0, 12, 48, 24, HIT_HAZARD}}),
           "ridden from above; its spikes hurt from below");
    // The fall block sinks under the player.
    const TerrainLook fall{p.ramp("orange"), p.ramp("earth"), false, 9};
    AddImage(set, St1("fall_block"), TerrainPiece(32, 32, 15, fall),
             "a block that sinks while she stands on it");
    AddFai(set, St1Fai("fall_block"), OneFrame(32, 32, {{0, 0, 32, 32, HIT_SOLID_SCROLL}}),
           "a sinking floor");
}

void AddSystemObjects(DataSet& set) {
    const Palette& p = StagePalette();
    const Ramp gold = p.ramp("gold"), red = p.ramp("red"), pink = p.ramp("pink");
    const Ramp outline = p.ramp("outline"), skin = p.ramp("skin");
    const Ramp hair = p.ramp("hair");
    // Coins turning: the face narrows and widens again.
    const auto coin = [=](int size) {
        // Returns a painter that holds copies of the size and the colours, so it stays usable
        // after the outer call has ended.
        return [=](Bitmap& b, int n) {
            // Half the width of the face: for size 16 it is about 1.7, 4.3, 7 and 4.3 over the
            // four frames. The loop then goes back to the narrow one, so the turn looks even. The
            // lower limits further down matter only for coins smaller than these.
            const double c = size / 2.0, w = c - 1 - std::abs(n - 2) * (c / 3);
            Disc(b, c, c, std::max(1.0, w), c - 1, gold[2]);
            Disc(b, c - w * 0.2, c - 1, std::max(0.5, w * 0.6), c - 3, gold[5]);
        };
    };
    AddImage(set, "image/system/n_coin.img", Strip(16, 16, 4, coin(16)),
             "4 frames of the small coin turning");
    // The rectangle keeps its full width in all frames, so the coin is as easy to take when seen
    // edge-on.
    AddFai(set, "image/system/fai/n_coin.fai",
           Frames(16, 16, 4, 8, kAniLoop, {{2, 1, 14, 15, HIT_N_COIN}}),
           "4 frames of 8 ticks, looping; HIT_N_COIN over the coin");
    AddImage(set, "image/system/s_coin.img", Strip(24, 24, 4, coin(24)),
             "4 frames of the medium coin (10 coins) turning");
    AddFai(set, "image/system/fai/s_coin.fai",
           Frames(24, 24, 4, 8, kAniLoop, {{2, 2, 22, 22, HIT_S_COIN}}),
           "4 frames of 8 ticks; HIT_S_COIN over the coin");
    // The ribbon: 34 wide, its bow fluttering.
    const Painter bow = [=](Bitmap& b, int n) {
        // Only odd frames differ, by one pixel, so the four frames alternate between two pictures.
        // The two loops mirror each other around x = 17.
        const double f = (n % 2) ? 1 : 0;
        Poly(b, {{17, 12}, {2, 3 + f}, {3, 20 - f}}, red[3]);
        Poly(b, {{17, 12}, {32, 3 + f}, {31, 20 - f}}, red[3]);
        Poly(b, {{17, 12}, {11, 23}, {14, 23}}, red[2]);
        Poly(b, {{17, 12}, {23, 23}, {20, 23}}, red[2]);
        Disc(b, 17, 12, 3, 3, pink[4]);
        b.Set(6, 8, red[6]);
        b.Set(28, 8, red[6]);
    };
    AddImage(set, "image/system/ribon.img", Strip(34, 24, 4, bow),
             "4 frames of the ribbon's bow fluttering; also the status display's and the "
             "title's ribbon");
    AddFai(set, "image/system/fai/ribon.fai",
           Frames(34, 24, 4, 10, kAniLoop, {{4, 2, 30, 22, HIT_RIBBON}}),
           "4 frames of 10 ticks; HIT_RIBBON over the bow");
    // The maiden's face: the lives icon of the status display and the 1UP.
    Bitmap face(16, 16, kKey);
    // The order counts: hair covers the upper face, then come the eyes, the mouth and the ribbon,
    // and the outline goes around whatever is opaque by then.
    Disc(face, 8, 9, 6, 6, skin[4]);
    Disc(face, 8, 5, 7, 4, hair[1]);
    face.FillRect(2, 5, 2, 9, hair[1]);
    face.FillRect(12, 5, 2, 9, hair[1]);
    face.Set(6, 10, outline[0]);
    face.Set(10, 10, outline[0]);
    face.HLine(7, 9, 13, red[3]);
    Poly(face, {{11, 2}, {15, 0}, {15, 5}}, red[4]);
    OutlineMask(face, face.Opaque(kKey), outline[0], false);
    // Has to follow the outline. This pixel names the key colour, so any paint on it would make
    // that colour transparent across the icon.
    face.Set(0, 0, kKey);
    AddImage(set, "image/system/miko_icon.img", face,
             "the maiden's face: the lives icon and the extra life");
    AddFai(set, "image/system/fai/life_up.fai", OneFrame(16, 16, {{1, 1, 15, 15, HIT_ONE_UP}}),
           "one frame (the extra life does not animate); HIT_ONE_UP over the face");

    // The small torii of a checkpoint: its left post and beam, and its right
    // post placed 31 pixels to the right.
    const auto post = [=](Bitmap& b, int x) {
        b.FillRect(x, 8, 5, 40, red[3]);
        b.FillRect(x + 1, 8, 1, 40, red[5]);
        b.FillRect(x - 1, 44, 7, 4, outline[1]);
    };
    // The second half is placed at 31 while the first is 32 wide, so the beams overlap by one
    // column and show no seam. The beam rows must be the same in both halves.
    Bitmap smallLeft(32, 48, kKey), smallRight(16, 48, kKey);
    post(smallLeft, 4);
    smallLeft.FillRect(0, 2, 32, 4, outline[1]);
    smallLeft.FillRect(2, 11, 30, 3, red[3]);
    post(smallRight, 6);
    smallRight.FillRect(0, 2, 16, 4, outline[1]);
    smallRight.FillRect(0, 11, 12, 3, red[3]);
    AddImage(set, "image/system/s_torii1.img", smallLeft,
             "the checkpoint torii's left post and the beams (the first half)");
    AddImage(set, "image/system/s_torii2.img", smallRight,
             "the checkpoint torii's right post (the second half, 31 pixels on)");
    // The rectangle belongs to the first half. It starts to the right of the left post, which
    // covers columns 4 to 8, and ends before the right post, at column 37 when counted from the
    // first half.
    AddFai(set, "image/system/fai/s_torii.fai", OneFrame(32, 48, {{12, 8, 32, 48, HIT_CHECKPOINT}}),
           "HIT_CHECKPOINT between the posts: passing it takes the checkpoint");
    // The big torii of the goal: 64 + 62 pixels wide.
    Bitmap bigLeft(64, 96, kKey), bigRight(32, 96, kKey);
    const auto bigPost = [=](Bitmap& b, int x) {
        b.FillRect(x, 14, 9, 82, red[3]);
        b.FillRect(x + 2, 14, 2, 82, red[5]);
        b.FillRect(x - 2, 88, 13, 8, outline[1]);
    };
    bigPost(bigLeft, 8);
    bigLeft.FillRect(0, 2, 64, 7, outline[1]);
    bigLeft.FillRect(0, 9, 64, 2, red[2]);
    bigLeft.FillRect(4, 22, 60, 5, red[3]);
    // The plaque ends at column 61, just before column 62 where the second half starts, so the two
    // halves do not paint over each other there.
    bigLeft.FillRect(52, 9, 10, 13, gold[4]);
    bigPost(bigRight, 14);
    bigRight.FillRect(0, 2, 32, 7, outline[1]);
    bigRight.FillRect(0, 9, 32, 2, red[2]);
    bigRight.FillRect(0, 22, 28, 5, red[3]);
    AddImage(set, "image/system/b_torii1.img", bigLeft,
             "the goal torii's left post, beams and plaque (the first half)");
    AddImage(set, "image/system/b_torii2.img", bigRight,
             "the goal torii's right post (the second half, 62 pixels on)");
    // Begins at column 24, well past the left post, whose foot ends at column 18, so she has to
    // walk some way in before it counts.
    AddFai(set, "image/system/fai/b_torii.fai", OneFrame(64, 96, {{24, 30, 64, 96, HIT_GOAL}}),
           "HIT_GOAL between the posts: walking in reaches the goal");

    // The star wheel's first half has no picture: its animation is the
    // catcher at the wheel's centre.
    AddFai(set, "image/system/fai/sky_circle.fai",
           OneFrame(16, 16, {{-8, -8, 8, 8, HIT_MILDA_CATCHER}}),
           "the wheel's centre: a sideways-thrown milda meeting it turns homing");
    AddFai(set, "image/system/fai/inv_life_up.fai", OneFrame(32, 32, {{0, 0, 32, 32, HIT_COVER}}),
           "the cover over a hidden object (no picture); the factory fits rectangle 0 to the "
           "hidden object's rectangles");
    AddFai(set, "image/system/fai/trans_block.fai", OneFrame(32, 32, {{0, 0, 32, 32, HIT_SOLID}}),
           "the invisible block (no picture): solid where the stage record's side mask allows");
}

// The zombies and the skeleton: the game scene loads their pictures and
// walking pairs itself.  Rectangle 0 the body, rectangle 1 the ledge sensor
// just past the front foot.
void AddWalkers(DataSet& set) {
    const Palette& p = StagePalette();
    const Ramp leaf = p.ramp("leaf"), cloth = p.ramp("cloth"), outline = p.ramp("outline");
    const Ramp red = p.ramp("red"), stone = p.ramp("stone"), ghost = p.ramp("ghost");
    constexpr uint32_t kBodyAttr = 100, kLedgeAttr = 101;
    // Takes the colours as parameters, so that both zombies share one drawing; the returned
    // painter holds its own copies.
    const auto zombie = [=](Ramp skin, Ramp clothes) {
        return [=](Bitmap& b, int n) {
            // The legs move in opposite directions: even frames put them apart at 8 and 18, odd
            // frames close together at 12 and 14. The four frames are thus two pictures in turn.
            const int step = (n % 2) ? 2 : -2;
            b.FillRect(10 + step, 30, 4, 10, clothes[1]);
            b.FillRect(16 - step, 30, 4, 10, clothes[1]);
            b.FillRect(8, 15, 13, 16, clothes[3]);
            Disc(b, 15, 9, 6, 7, skin[3]);
            b.FillRect(19, 17, 9, 3, skin[3]);
            b.Set(17, 8, outline[0]);
            b.Set(13, 8, outline[0]);
            b.HLine(12, 18, 12, outline[1]);
        };
    };
    // The order is fixed: body first, sensor second. The sensor begins at the body's right edge
    // and covers rows 40 to 42, below the 40-pixel picture, so it meets the ground just ahead of
    // the feet.
    const std::vector<HitRect> zombieHits = {{6, 4, 23, 40, kBodyAttr},
                                             {23, 40, 25, 43, kLedgeAttr}};
    AddCreature(set, "image/zonbi1/zonbi_walk01.img", 29, 40,
                Pair("image/zonbi1/fai/walk_right.fai", "image/zonbi1/fai/walk_left.fai", 4, 10,
                     kAniLoop, zombieHits, zombie(leaf, stone)),
                "the game scene's zombie template",
                "29 x 40: a zombie shuffling with its arms out; body and ledge sensor");
    AddCreature(set, "image/red_zonbi1/walk01.img", 29, 40,
                Pair("image/red_zonbi1/fai/walk_right.fai", "image/red_zonbi1/fai/walk_left.fai", 4,
                     10, kAniLoop, zombieHits, zombie(red, ghost)),
                "the game scene's red zombie template",
                "29 x 40: a red zombie; body and ledge sensor");
    const Painter skeleton = [=](Bitmap& b, int n) {
        // Lowers head, spine and ribs by 2 on the odd frame while the legs stay put, so the feet
        // remain on the ground and the body bobs.
        const int squat = (n % 2) ? 2 : 0;
        Disc(b, 12, 8 + squat, 6, 6, cloth[6]);
        b.Set(10, 8 + squat, outline[0]);
        b.Set(14, 8 + squat, outline[0]);
        b.VLine(12, 14 + squat, 28, cloth[5]);
        for (int y = 17; y < 27; y += 3) b.HLine(8, 16, y + squat, cloth[5]);
        b.Line(12, 28, 7, 39, cloth[5]);
        b.Line(12, 28, 17, 39, cloth[5]);
    };
    AddCreature(
        set, "image/gaikotsu1/walk01.img", 24, 40,
        Pair("image/gaikotsu1/fai/walk_right01.fai", "image/gaikotsu1/fai/walk_left01.fai", 2, 12,
             kAniLoop, {{5, 2, 19, 40, kBodyAttr}, {19, 40, 21, 43, kLedgeAttr}}, skeleton),
        "the game scene's skeleton template", "24 x 40: a hopping skeleton; body and ledge sensor");
}

}  // namespace

// The only function here that the rest of the program can call. The steps share nothing but `set`,
// and none reads what another has added, so a new kind of object can be put in at any place.
void BuildStageObjects(DataSet& set) {
    AddStoneAndGround(set);
    AddGrass(set);
    AddLogs(set);
    AddHills(set);
    AddClouds(set);
    AddHazards(set);
    AddRopesAndDecorations(set);
    AddMovingPlatforms(set);
    AddSystemObjects(set);
    AddWalkers(set);
}

}  // namespace zkdata

// The enemies whose classes load their own files: the crow, the pumpkin, the
// fish, the flower with its bees, and the four ghosts.  Stage palette; every
// picture keys on its top-left pixel.  A picture holds one row of frames per
// animation; the left-facing rows are the right-facing ones mirrored, and so
// are their hit rectangles.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "data/art/creature.h"
#include "data/art/palettes.h"
#include "data/groups/groups.h"
#include "data/kit/mask.h"
#include "data/write/fai.h"
#include "data/write/image_files.h"

namespace zkdata {

namespace {

// Draws each enemy in code and hands the result to the data set as pictures with their animation
// files. A builder takes colour ramps from the stage palette, puts the drawing of one frame into a
// Painter that is given the frame number, and describes each animation as a row with its file
// name, frame count, play mode, hit rectangles and painter. AddCreature takes these rows together
// with the picture's path and frame size. BuildEnemies is the one entry point from outside and
// runs the builders in turn on the same DataSet.
constexpr double kPi = 3.14159265358979323846;

// Attributes of the rectangles (the game's hit attribute codes).
constexpr uint32_t kEnemy = 100, kLedge = 101, kEnemyTough = 103, kEnemyShield = 104, kEnemy2 = 106,
                   kTouch = 107;

using Row = CreatureRow;

void BuildCrow(DataSet& set) {
    const Palette& p = StagePalette();
    const Ramp night = p.ramp("night"), orange = p.ramp("orange"), cloth = p.ramp("cloth");
    // Drawn facing right, with the beak at x 20 to 24. Pair gets this one painter for both
    // directions, so a change here shows in both.
    const Painter paint = [=](Bitmap& b, int n) {
        Disc(b, 11, 9, 8, 5, night[1]);
        Disc(b, 18, 6, 4, 4, night[2]);
        Poly(b, {{20, 5}, {24, 7}, {20, 8}}, orange[3]);
        b.Set(19, 5, cloth[6]);
        // Over the four frames the sine gives 0, 1, 0, -1, so the wing tip lies at y 6, 1, 6 and
        // 11: level, up, level, down. Another frame count would need another step than a quarter
        // turn to loop smoothly.
        const double flap = std::sin(n * kPi / 2) * 5;
        Poly(b, {{6, 8}, {14, 8}, {9, 8 - flap - 2}}, night[3]);
    };
    AddCreature(set, "image/karasu/karasu.img", 24, 16,
                Pair("image/karasu/fai/walk_right.fai", "image/karasu/fai/walk_left.fai", 4, 6,
                     kAniLoop, {{3, 3, 21, 14, kEnemy}}, paint),
                "Crow::LoadTemplate", "24 x 16: a crow flapping, its body the enemy rectangle");
}

// Rectangles are given for the right-facing frame and may lie outside its 24 x 24 pixels. Mirrored
// about the frame, the ledge sensor at x 24 to 26 comes to -2 to 0, still in front; the touch
// sensor is centred on x 12, so mirroring leaves it where it is.
void BuildPumpkin(DataSet& set) {
    const Palette& p = StagePalette();
    const Ramp orange = p.ramp("orange"), leaf = p.ramp("leaf"), outline = p.ramp("outline");
    const Painter paint = [=](Bitmap& b, int n) {
        // Odd frames sit one pixel lower. The body then reaches 16 + 8 = 24, the bottom of the
        // frame, so a larger bob would be cut off.
        const double bob = n % 2;
        Disc(b, 12, 15 + bob, 10, 8, orange[2]);
        Disc(b, 12, 15 + bob, 4, 8, orange[3]);
        b.FillRect(11, 4 + int(bob), 3, 4, leaf[2]);
        Poly(b, {{14, 12 + bob}, {17, 10 + bob}, {18, 13 + bob}}, outline[0]);
        Poly(b, {{9, 18 + bob}, {20, 18 + bob}, {15, 21 + bob}}, outline[0]);
    };
    // Body, ledge sensor just past the front foot, and the wide touch sensor
    // kept above the feet (it must not meet the floor it walks on).
    AddCreature(
        set, "image/pumpkin/pumpkin.img", 24, 24,
        Pair("image/pumpkin/fai/walk_right.fai", "image/pumpkin/fai/walk_left.fai", 2, 8, kAniLoop,
             {{2, 6, 22, 24, kEnemy}, {24, 24, 26, 27, kLedge}, {-148, 6, 172, 14, kTouch}}, paint),
        "Pumpkin::LoadTemplate",
        "24 x 24: a pumpkin lantern bobbing; body, ledge sensor and a 320-wide sensor");
}

void BuildFish(DataSet& set) {
    const Palette& p = StagePalette();
    const Ramp water = p.ramp("water"), cloth = p.ramp("cloth"), outline = p.ramp("outline");
    const Painter paint = [=](Bitmap& b, int n) {
        Disc(b, 8, 11, 5, 9, water[3]);
        Disc(b, 9, 10, 2, 6, water[5]);
        // The tail's end swings between x 1 to 11 and x 5 to 15, which stays inside the 16-pixel
        // frame.
        const double wag = (n % 2) ? 2 : -2;
        Poly(b, {{8, 19}, {3 + wag, 24}, {13 + wag, 24}}, water[2]);
        b.Set(6, 5, outline[0]);
        b.Set(10, 5, outline[0]);
        b.Set(8, 2, cloth[6]);
    };
    // One row is enough because the fish points up and its rectangle, x 3 to 13 of 16, is the same
    // when mirrored; hence no Pair here.
    std::vector<Row> rows = {
        {"image/fish/fai/fish.fai", 2, 6, kAniLoop, true, false, {{3, 2, 13, 22, kEnemy}}, paint}};
    AddCreature(set, "image/fish/fish.img", 16, 24, rows, "Fish::LoadTemplate (both walk slots)",
                "16 x 24: a fish leaping head first, tail wagging");
}

void BuildFlowerBee(DataSet& set) {
    const Palette& p = StagePalette();
    const Ramp pink = p.ramp("pink"), grass = p.ramp("grass"), gold = p.ramp("gold");
    const Ramp outline = p.ramp("outline"), cloth = p.ramp("cloth");
    // `open` widens the mouth and `sway` turns the petals, in radians. The order of drawing
    // matters: the gold centre covers the inner ends of the petals, and the mouth goes on top of
    // it, right of the middle so that the flower faces right.
    const auto flower = [=](Bitmap& b, double open, double sway) {
        b.FillRect(11, 14, 2, 10, grass[2]);
        Poly(b, {{12, 22}, {5, 17}, {11, 19}}, grass[4]);
        // Six petals stand 60 degrees apart, 5 pixels from the centre at (12, 9).
        for (int i = 0; i < 6; ++i) {
            const double a = i * kPi / 3 + sway;
            Disc(b, 12 + 5 * std::cos(a), 9 + 5 * std::sin(a), 3, 3, pink[3]);
        }
        Disc(b, 12, 9, 3.5, 3.5, gold[5]);
        Disc(b, 14, 9, 1 + open, 1 + open * 0.6, outline[0]);
    };
    const Painter walk = [=](Bitmap& b, int n) { flower(b, 0, n * 0.2); };
    // The six frames give 0, 1, 2, 2, 1, 0, so the mouth opens and closes again within one play;
    // its half-width goes from 1 to 3 and back. Changing the frame count means changing the 5 as
    // well.
    const Painter shot = [=](Bitmap& b, int n) { flower(b, n < 3 ? n : 5 - n, 0); };
    const std::vector<HitRect> body = {{4, 3, 20, 24, kEnemy}};
    std::vector<Row> rows =
        Pair("image/flower_bee/fai/flower_right.fai", "image/flower_bee/fai/flower_left.fai", 2, 16,
             kAniLoop, body, walk);
    // The shot rows follow the walk rows in the same list, so all four animations share one
    // picture.
    for (Row& r : Pair("image/flower_bee/fai/shot_right.fai", "image/flower_bee/fai/shot_left.fai",
                       6, 4, kAniReportEnd, body, shot))
        rows.push_back(r);
    AddCreature(set, "image/flower_bee/shot_flower.img", 24, 24, rows, "FlowerBee::LoadTemplate",
                "24 x 24: a flower swaying, then opening its mouth to shoot (played once)");

    const Painter bee = [=](Bitmap& b, int n) {
        Disc(b, 6, 6, 5, 3.5, gold[4]);
        b.VLine(5, 3, 9, outline[0]);
        b.VLine(8, 3, 9, outline[0]);
        // The wings move between rows 2 and 3; with a half-height of 2 they just reach the top of
        // the frame at row 0.
        Disc(b, 5, n % 2 ? 2 : 3, 3, 2, cloth[5]);
        b.Set(10, 5, outline[0]);
    };
    AddCreature(set, "image/flower_bee/bee.img", 12, 10,
                Pair("image/flower_bee/fai/bee_right.fai", "image/flower_bee/fai/bee_left.fai", 2,
                     3, kAniLoop, {{1, 1, 11, 9, kEnemy2}}, bee),
                "FlowerBee::LoadTemplate (the first bee)",
                "12 x 10: a bee buzzing; its body passes through terrain");
}

// A ghost of radius r in a frame of w x w; `fade` 0..1 grows it in.
void GhostShape(Bitmap& b, double r, double fade, int n, bool shield) {
    const Palette& p = StagePalette();
    const Ramp ghost = p.ramp("ghost"), outline = p.ramp("outline"), stone = p.ramp("stone");
    // The centre is taken from the width for both x and y, so the frame must be square. All parts
    // scale with `rr`, which lets one drawing serve both ghost sizes and the growing frames.
    const double c = b.width() / 2.0, rr = r * fade;
    // Below one pixel nothing is drawn and the frame stays as it was passed in.
    if (rr < 1) return;
    Disc(b, c, c - rr * 0.1, rr, rr * 0.9, ghost[3]);
    // Only the lower right corner of the hem moves: at radius 10 it is 1.5 pixels to either side
    // of x 17.
    const double wave = (n % 2) ? rr * 0.15 : -rr * 0.15;
    Poly(b, {{c - rr, c}, {c + rr, c}, {c + rr * 0.5 + wave, c + rr}, {c - rr * 0.5, c + rr * 0.6}},
         ghost[2]);
    Disc(b, c - rr * 0.1, c - rr * 0.3, rr * 0.5, rr * 0.35, ghost[5]);
    // Both eyes are right of the centre, which makes this the right-facing view.
    Disc(b, c + rr * 0.3, c - rr * 0.2, rr * 0.12, rr * 0.18, outline[0]);
    Disc(b, c + rr * 0.65, c - rr * 0.2, rr * 0.12, rr * 0.18, outline[0]);
    // Drawn last so that it covers the body. It reaches 1.05 `rr` from the centre, a little beyond
    // the body, so the radius must leave room for it: 22.5 of 24 for a small ghost, 45 of 48 for a
    // big one.
    if (shield) Disc(b, c + rr * 0.7, c + rr * 0.2, rr * 0.35, rr * 0.6, stone[4]);
}

// `dir` must end with a slash, as file names are appended directly. `fly` is the stem of the
// floating animation's files: "walk" gives fai/walk_right.fai and fai/walk_left.fai.
void BuildSmallGhost(DataSet& set, const std::string& dir, const std::string& image,
                     const std::string& fly, uint32_t attr, bool shield, const char* what) {
    const std::vector<HitRect> none;
    // The radius grows from 10/6, about 1.7, in frame 0 to the full 10 in frame 5. The wave stays
    // at frame 0, so the last picture equals the first floating one and the change between them
    // does not jump.
    const Painter live = [=](Bitmap& b, int n) { GhostShape(b, 10, (n + 1) / 6.0, 0, shield); };
    const Painter flying = [=](Bitmap& b, int n) { GhostShape(b, 10, 1, n, shield); };
    // The live (appearing) animation touches nothing and has the fly
    // animation's frame height.
    std::vector<Row> rows = Pair(dir + "fai/live_right.fai", dir + "fai/live_left.fai", 6, 3,
                                 kAniReportEnd, none, live);
    for (Row& r : Pair(dir + "fai/" + fly + "_right.fai", dir + "fai/" + fly + "_left.fai", 2, 8,
                       kAniLoop, {{3, 3, 21, 21, attr}}, flying))
        rows.push_back(r);
    AddCreature(set, dir + image, 24, 24, rows, "Ghost::LoadTemplate", what);
}

// A big ghost: one picture per direction.
void BuildBigGhost(DataSet& set, const std::string& dir, uint32_t attr, bool shield,
                   const char* what) {
    const Painter flying = [=](Bitmap& b, int n) { GhostShape(b, 20, 1, n, shield); };
    // The same rectangle serves both directions, since 6 to 42 is symmetric in a 48-pixel frame.
    const std::vector<HitRect> body = {{6, 6, 42, 42, attr}};
    AddCreature(set, dir + "walk_right.img", 48, 48,
                {{dir + "fai/walk_right.fai", 2, 8, kAniLoop, true, false, body, flying}},
                "Ghost::LoadTemplate", std::string(what) + ", facing right");
    // The painter still draws a right-facing ghost; this row differs from the one above in its
    // file name and its two swapped flags.
    AddCreature(set, dir + "walk_left.img", 48, 48,
                {{dir + "fai/walk_left.fai", 2, 8, kAniLoop, false, true, body, flying}},
                "Ghost::LoadTemplate", std::string(what) + ", facing left");
}

}  // namespace

void BuildEnemies(DataSet& set) {
    BuildCrow(set);
    BuildPumpkin(set);
    BuildFish(set);
    BuildFlowerBee(set);
    BuildSmallGhost(set, "image/ghost1/", "ghost1_livefly01.img", "fly", kEnemy2, false,
                    "24 x 24: a ghost fading in, then floating (rows: live, fly)");
    BuildSmallGhost(set, "image/shield_ghost/", "shield_ghost.img", "walk", kEnemyShield, true,
                    "24 x 24: a ghost with a stone shield that cannot be defeated");
    BuildBigGhost(set, "image/big_ghost/", kEnemyTough, false,
                  "48 x 48: a big ghost with three hit points");
    BuildBigGhost(set, "image/big_shield_ghost/", kEnemyShield, true,
                  "48 x 48: a big ghost with a stone shield");
}

}  // namespace zkdata

// Course 1: its stage-set file and its three stages, laid out as the stage
// editor saves them and written by the shared stage writer, each with its
// title picture and background layers (the default palette and its
// translucency tables; the music of the music group).
//   1-1 the shrine path: walking, jumping over a pit, coins, a step, soil
//       blocks the milda can break (the stage clears without it);
//   1-2 the haunted wood: zombies, a crow, a skeleton, a checkpoint torii, a
//       red switch with its blocks over a pit, a one-way gate and a ribbon
//       hidden in a cover;
//   1-3 the cloud road: the view scrolls on by itself over pits and clouds.
#include <string>
#include <vector>

#include "data/art/lettering.h"
#include "data/art/palettes.h"
#include "data/groups/groups.h"
#include "data/kit/mask.h"
#include "data/kit/math.h"
#include "data/kit/object_codes.h"
#include "data/kit/shade.h"
#include "data/kit/stage_builder.h"
#include "data/write/image_files.h"
#include "formats/stage_set_file.h"

namespace zkdata {

namespace {

const char* const kLoader = "the game scene's stage loading (course 1 or a test play)";

// Every stage is 30 cells high (one screen); the ground's top row is 22
// (y 176), its blocks reach the bottom.
constexpr int32_t kMapHeight = 30;
constexpr int32_t kGroundRow = 22;

// A picture of the sky: a gradient from `top` to `bottom` shades of `ramp`.
Bitmap Sky(const Ramp& ramp, bool stars) {
    Bitmap b(320, 240, 0);
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x) b.Set(x, y, Dithered(ramp, 1.0 - y / 260.0, x, y));
    if (stars) {
        Lcg rng(11);
        for (int k = 0; k < 60; ++k) b.Set(rng.Below(320), rng.Below(150), kWhite);
    }
    return b;
}

// A row of rounded hills 320 wide (it repeats seamlessly), keyed on its
// top-left pixel.
Bitmap Hills(const Ramp& ramp, int height, int bumps, uint32_t seed) {
    Bitmap b(320, height, kKey);
    Mask m(320, height);
    Lcg rng(seed);
    for (int k = 0; k <= bumps; ++k) {
        const double cx = k * 320.0 / bumps, r = 30 + rng.Below(30);
        m.AddEllipse(cx, height - r * 0.6, r * 1.4, r);
        if (k == 0) m.AddEllipse(cx + 320, height - r * 0.6, r * 1.4, r);
    }
    m.AddRect(0, height - 8, 320, 8);
    b.Paint(m, [&](int x, int y) { return Dithered(ramp, 0.8 - 0.6 * y / height, x, y); });
    b.Set(0, 0, kKey);
    return b;
}

// Clouds drifting in a band 320 wide.
Bitmap CloudBand(const Ramp& cloth) {
    Bitmap b(320, 64, kKey);
    Mask m(320, 64);
    const double xs[4] = {30, 120, 200, 280};
    for (int i = 0; i < 4; ++i) {
        m.AddEllipse(xs[i], 30 + (i % 2) * 10, 26, 10);
        m.AddEllipse(xs[i] + 14, 24 + (i % 2) * 10, 14, 10);
    }
    b.Paint(m, [&](int, int y) { return cloth[y < 30 ? 6 : 5]; });
    b.Set(0, 0, kKey);
    return b;
}

// A stage title: the lettering on its own, outlined, keyed.
Bitmap Title(const std::string& text) {
    const Palette& p = StagePalette();
    LetteringStyle style;
    style.stroke.capHeight = 14;
    style.stroke.pen = 2.6;
    style.face = p.ramp("gold");
    style.outline = p.ramp("outline")[0];
    style.shadow = p.ramp("red")[1];
    const int w = int(StrokeTextWidth(text, style.stroke)) + 8;
    Bitmap b(w, 26, kKey);
    PaintLettering(b, 3, 4, text, style);
    b.Set(0, 0, kKey);
    return b;
}

void AddPicture(DataSet& set, const std::string& path, const Bitmap& b, const std::string& why) {
    set.Add(path, kLoader,
            std::to_string(b.width()) + " x " + std::to_string(b.height()) + ": " + why,
            EncodeImg(b, StagePalette()));
}

void AddBackgrounds(DataSet& set) {
    const Palette& p = StagePalette();
    AddPicture(set, "image/stage/sky_day.img", Sky(p.ramp("sky"), false),
               "the day sky, layer 0 of 1-1 and 1-3; it stands still (scroll factor 0)");
    AddPicture(set, "image/stage/sky_dusk.img", Sky(p.ramp("ghost"), true),
               "the dusk sky of the haunted wood, layer 0 of 1-2");
    AddPicture(set, "image/stage/hills_far.img", Hills(p.ramp("leaf"), 80, 5, 3),
               "far hills repeating across the screen, layer 1: a quarter of the camera's "
               "movement; keyed on the top-left pixel");
    AddPicture(set, "image/stage/wood_far.img", Hills(p.ramp("night"), 110, 9, 5),
               "dark treetops repeating, layer 1 of 1-2");
    AddPicture(set, "image/stage/clouds.img", CloudBand(p.ramp("cloth")),
               "clouds repeating and drifting left by themselves, layer 2");
}

// Five ribbons on her way at the height she runs through: a clear can be
// complete (every heart and five ribbons), which the ending needs to open
// the next course.
void PutRibbons(StageBuilder& b, std::initializer_list<int32_t> cells) {
    for (int32_t x : cells) b.Put(kRibbon, x, kGroundRow - 4);
}

formats::StageFile Head(const std::string& name, const std::string& title, int32_t width,
                        const std::string& music) {
    formats::StageFile s;
    s.name = name;
    s.music = music;
    s.titleImage = title;
    s.author = "zekrin data";
    s.header.stageWidth = width;
    return s;
}

// 1-1: ground with two pits, a step, coins, a soil wall with a ribbon
// behind it, the goal torii near the end.
formats::StageFile ShrinePath() {
    StageBuilder b(200, kMapHeight);
    b.Ground(0, kGroundRow, 8, 1);      // cells 0-63
    b.Ground(72, kGroundRow, 6, 1);     // a pit of one block at 64-71
    b.Ground(128, kGroundRow, 9, 1);    // a pit at 120-127, then up to the end
    b.Stone(88, kGroundRow - 4, 2, 1);  // a step of 32 pixels
    b.Stone(92, kGroundRow - 8, 1, 1);  // and one more
    for (int32_t x = 20; x <= 44; x += 4) b.Put(kNCoin, x, kGroundRow - 5);
    for (int32_t x = 62; x <= 74; x += 4) b.Put(kNCoin, x, kGroundRow - 10);  // over the pit
    b.Put(kSCoin, 92, kGroundRow - 13);
    // The soil wall: two blocks high; behind it a ribbon.
    for (int32_t row = kGroundRow - 8; row < kGroundRow; row += 4) b.Put(kSoil, 104, row);
    b.Put(kRibbon, 110, kGroundRow - 4);
    b.Put(kArrowRight, 6, kGroundRow - 4);
    b.Put(kFlower, 30, kGroundRow - 2);
    b.Put(kSmallBush, 80, kGroundRow - 2);
    b.Put(kBigBush, 140, kGroundRow - 3);
    b.Put(kBigTorii, 168, kGroundRow - 12);
    PutRibbons(b, {12, 50, 80, 136, 150});
    formats::StageFile s =
        b.Build(Head("はじめの道", "image/stage/title1_1.img", 200, "bgm/stage/shrine_path.mid"));
    s.header.startX = 0;
    s.header.startY = 0;
    s.layers[0] = PictureLayer("image/stage/sky_day.img", 0, 0, false, 0, 0, 0, 0);
    s.layers[1] = PictureLayer("image/stage/hills_far.img", 0, 100, true, 0.25, 0);
    s.layers[2] = PictureLayer("image/stage/clouds.img", 0, 10, true, 0.5, 0, -0.25);
    return s;
}

// 1-2: enemies on the ground, a crow in the air, a checkpoint torii, a pit
// that the red switch bridges (and that a jump also clears), a one-way gate.
formats::StageFile HauntedWood() {
    StageBuilder b(240, kMapHeight);
    b.Ground(0, kGroundRow, 12, 1);   // 0-95
    b.Ground(104, kGroundRow, 8, 1);  // a pit at 96-103
    b.Ground(176, kGroundRow, 8, 1);  // a pit at 168-175
    b.Put(kZombie, 40, kGroundRow - 5);
    formats::ObjectRecord& zombie = b.Put(kZombie, 70, kGroundRow - 5);
    zombie.item = 1;  // carries a small coin
    b.Put(kSkeleton, 140, kGroundRow - 5);
    // The crow high above, released once the view has come to x 640 (enemy
    // number 0 of the appearance queue).
    formats::ObjectRecord& crow = b.Put(kCrow, 150, 3);
    crow.facingRight = 0;
    crow.numbered = 1;
    crow.enemyNumber = 0;
    crow.appearMethod = 1;
    crow.appearValue = 640;
    for (int32_t x = 24; x <= 36; x += 4) b.Put(kNCoin, x, kGroundRow - 6);
    // The red switch beside the pit; its blocks fill the pit while it is on.
    b.Put(kSwitchRed, 88, kGroundRow - 4);
    for (int32_t x = 96; x < 104; x += 4) b.Put(kSwitchBlockRed, x, kGroundRow);
    // The checkpoint: restart with the camera at x 832.
    formats::ObjectRecord& torii = b.Put(kSmallTorii, 120, kGroundRow - 6);
    torii.retryX = 832;
    torii.retryY = 0;
    b.Put(kSideOnlyRight, 156, kGroundRow - 4);
    formats::ObjectRecord& hidden = b.Put(kRibbon, 190, kGroundRow - 12);
    hidden.hidden = 1;
    hidden.revealDir = 2;
    b.Put(kOneUp, 160, kGroundRow - 12);
    b.Put(kBigBush, 60, kGroundRow - 3);
    b.Put(kBigTorii, 210, kGroundRow - 12);
    PutRibbons(b, {16, 56, 110, 132, 184});
    formats::StageFile s =
        b.Build(Head("妖怪の森", "image/stage/title1_2.img", 240, "bgm/stage/haunted_wood.mid"));
    s.layers[0] = PictureLayer("image/stage/sky_dusk.img", 0, 0, false, 0, 0, 0, 0);
    s.layers[1] = PictureLayer("image/stage/wood_far.img", 0, 70, true, 0.25, 0);
    return s;
}

// 1-3: the view scrolls right by itself at one pixel a frame; pits, clouds
// to cross them, coins on the way.
formats::StageFile CloudRoad() {
    StageBuilder b(240, kMapHeight);
    b.Ground(0, kGroundRow, 10, 1);    // 0-79
    b.Ground(96, kGroundRow, 5, 1);    // a pit at 80-95, clouds over it
    b.Ground(152, kGroundRow, 11, 1);  // a pit at 136-151
    for (int32_t x = 82; x < 94; x += 4) b.Put(kCloud, x, kGroundRow - 6);
    for (int32_t x = 138; x < 150; x += 4) b.Put(kCloud, x, kGroundRow - 8);
    for (int32_t x = 30; x <= 60; x += 6) b.Put(kNCoin, x, kGroundRow - 5);
    for (int32_t x = 100; x <= 130; x += 6) b.Put(kNCoin, x, kGroundRow - 8);
    b.Put(kRibbon, 144, kGroundRow - 14);
    b.Put(kBigTorii, 210, kGroundRow - 12);
    PutRibbons(b, {20, 66, 110, 170, 190});
    formats::StageFile s =
        b.Build(Head("流れる雲", "image/stage/title1_3.img", 240, "bgm/stage/cloud_road.mid"));
    s.header.autoScrollX = 1;
    s.header.autoSpeedX = 1.0;
    s.layers[0] = PictureLayer("image/stage/sky_day.img", 0, 0, false, 0, 0, 0, 0);
    s.layers[1] = PictureLayer("image/stage/clouds.img", 0, 20, true, 0.5, 0, -0.5);
    s.layers[2] = PictureLayer("image/stage/hills_far.img", 0, 110, true, 0.25, 0);
    return s;
}

struct CourseStage {
    const char* path;
    const char* titleImage;
    const char* titleText;
    formats::StageFile (*build)();
    const char* what;
};

constexpr CourseStage kCourse1[] = {
    {"stage/course1/1-1/stage.stg", "image/stage/title1_1.img", "1-1 SHRINE PATH", ShrinePath,
     "the first stage: 200 x 30 cells; walking, jumping over two pits, coins, a step of stone, "
     "a soil wall the milda can break, the goal torii"},
    {"stage/course1/1-2/stage.stg", "image/stage/title1_2.img", "1-2 HAUNTED WOOD", HauntedWood,
     "the second stage: 240 x 30 cells; zombies, a skeleton, a crow released by the view's "
     "position, a checkpoint torii, a "
     "red switch whose blocks bridge a pit, a one-way gate, a hidden ribbon"},
    {"stage/course1/1-3/stage.stg", "image/stage/title1_3.img", "1-3 CLOUD ROAD", CloudRoad,
     "the third stage: 240 x 30 cells scrolling right by itself at 1 pixel a frame; pits "
     "crossed on clouds"},
};

}  // namespace

void BuildStages(DataSet& set) {
    AddBackgrounds(set);
    std::string list = "; course 1\n";
    for (const CourseStage& c : kCourse1) {
        AddPicture(set, c.titleImage, Title(c.titleText),
                   std::string("the title of ") + c.titleText +
                       ": it slides in at (300, 70) when the stage starts");
        set.AddEncoded(c.path, kLoader, c.what, formats::WriteStage(c.build()));
        list += std::string(c.path) + "\n";
    }
    set.AddEncoded("system/stageset/stageset1.sts",
                   "the game scene's stage list of course 1 (also a test play's)",
                   "the three stages of course 1 in order, one line each, every byte inverted",
                   formats::WriteStageSet(formats::StageSetFromText(list)));
}

}  // namespace zkdata

// The player: the shrine maiden's 42 pictures and 100 animations (with the
// two files of the second sky catch), her 16 sounds and the two halves of a
// lost heart.  Stage palette; every picture keys on its top-left pixel.
//
// Frames are 32 x 48 (the lying poses 48 x 48) with her soles on the bottom
// row.  Every animation's rectangle 0 is her body with its bottom at the
// frame's bottom and her centre (the x anchor) at the frame's middle, so
// changing animations never moves her; every frame of an animation has the
// same rectangles, so the frame shown (the idle and hurt poses change their
// timing at random) never changes what she touches.  Rectangles 1 to 3 are
// her sensors: standing on bars on the ground; arming a grab, hanging up
// under the milda and grabbing in the air; with the milda in hand, meeting
// walls, landing and sticking the milda into walls (falling) or ceilings
// (rising and floating).
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "data/art/palettes.h"
#include "data/art/sounds.h"
#include "data/groups/groups.h"
#include "data/groups/player_group.h"
#include "data/kit/mask.h"
#include "data/kit/shade.h"
#include "data/write/fai.h"
#include "data/write/image_files.h"
#include "data/write/sound_files.h"

namespace zkdata {

namespace {

// Hit attribute codes of the game.
constexpr uint32_t kBody = 0, kSenseHang = 11, kSenseWall = 12, kSenseAir = 13, kSenseBar = 14,
                   kSenseHangUp = 21, kSenseWallPut = 22, kSenseCeilPut = 23, kSenseGrab = 31;

// A lying pose is the 32 x 48 standing picture turned on its side, so it needs a cell 48 wide. The
// height is the same for all, which lets a row number alone give the top of a strip.
constexpr int kW = 32, kH = 48, kWide = 48;
constexpr const char* kLoader = "Player::Load (the game, game-over and ending scenes)";

// What her rectangles 1 to 3 are in an animation.
enum class Sense {
    Body,
    Ground,
    Air,
    Hanging,
    // The Held senses are for the animations with the milda in hand. They carry no bar, hang or
    // grab sensor, only those for walls, landing and sticking the milda in.
    HeldGround,
    HeldAir,
    HeldJump,
    HeldFloat,
    Crouch,
    Lying
};

// One row stands for two animations, right and left, which share timing, flags and sensors. The
// list of durations holds either a single value or one for each frame; AnimationOf indexes it by
// frame without a check, so a length in between would be read past its end.
struct AnimationPair {
    int pair;
    const char* stem;
    int frames;
    std::vector<uint32_t> durations;  // one: every frame
    uint8_t flags;
    Sense sense;
};

// Holding is the absence of both bits: the animation neither loops nor reports its end, and stays
// on its last frame.
constexpr uint8_t kLoop = kAniLoop, kOnce = kAniReportEnd, kHold = 0;

// The rows must stand in the numeric order of the pair constants, because PairOf takes the
// constant as the position in this list. A row inserted, moved or left out would hand every later
// pair its neighbour's frames and sensors. The list is built on the first call and lives on, so
// references into it stay valid.
const std::vector<AnimationPair>& Pairs() {
    static const std::vector<AnimationPair> pairs = {
        {kStand, "stand", 2, {180, 14}, kLoop, Sense::Ground},
        {kHeadturn1, "headturn1", 3, {8}, kOnce, Sense::Ground},
        {kHeadturn2, "headturn2", 3, {8}, kOnce, Sense::Ground},
        {kHeadturn3, "headturn3", 3, {8}, kOnce, Sense::Ground},
        {kHeadturn4, "headturn4", 3, {8}, kOnce, Sense::Ground},
        {kWalk, "walk", 6, {7}, kLoop, Sense::Ground},
        {kRun, "run", 6, {10}, kLoop, Sense::Ground},
        {kJump, "jump", 4, {3, 200, 6, 200}, kHold, Sense::Air},
        {kBrake, "brake", 3, {5}, kHold, Sense::Ground},
        {kSit, "sit", 2, {3}, kHold, Sense::Crouch},
        {kDamage, "damage_a", 2, {4}, kLoop, Sense::Air},
        {kPutAttack, "putattack", 5, {3}, kOnce, Sense::Ground},
        {kPutAttackU, "putattackU", 5, {3}, kOnce, Sense::Ground},
        {kPutAttackD, "putattackD", 5, {3}, kOnce, Sense::Ground},
        {kSkyPutAttack, "skyputattack", 5, {3}, kOnce, Sense::Air},
        {kSkyPutAttackD, "skyputattackD", 5, {3}, kOnce, Sense::Air},
        {kDead, "dead", 6, {6}, kOnce, Sense::Lying},
        {kPiyo, "piyo", 4, {8}, kLoop, Sense::Lying},
        {kLookup, "lookup", 2, {180, 14}, kLoop, Sense::Ground},
        {kReput, "reput", 4, {4}, kOnce, Sense::Ground},
        {kHang, "hang", 3, {10}, kLoop, Sense::Hanging},
        {kHangup, "hangup", 2, {12}, kLoop, Sense::Body},
        {kHangupClimb, "hangup_climb", 3, {100}, kHold, Sense::Body},
        // Letting go of a hold: no hang sensors, so that she falls away from
        // the milda or bar she let go of instead of grabbing it again.
        {kNothangJump, "nothang_jump", 4, {3, 200, 6, 200}, kHold, Sense::Body},
        {kHangMove, "hang_move", 4, {6}, kLoop, Sense::Hanging},
        {kComplete, "complete", 4, {8}, kOnce, Sense::Body},
        {kPisu, "pi-su", 4, {8}, kOnce, Sense::Body},
        {kHstand, "Hstand", 2, {180, 14}, kLoop, Sense::HeldGround},
        {kHheadturn1, "Hheadturn1", 3, {8}, kOnce, Sense::HeldGround},
        {kHheadturn2, "Hheadturn2", 3, {8}, kOnce, Sense::HeldGround},
        {kHheadturn3, "Hheadturn3", 3, {8}, kOnce, Sense::HeldGround},
        {kHheadturn4, "Hheadturn4", 3, {8}, kOnce, Sense::HeldGround},
        {kHwalk, "Hwalk", 6, {7}, kLoop, Sense::HeldGround},
        {kHjump, "Hjump", 4, {3, 19, 6, 200}, kHold, Sense::HeldJump},
        {kHskycatch, "Hskycatch", 4, {4}, kOnce, Sense::HeldAir},
        {kHskycatch2, "Hskycatch", 4, {4}, kOnce, Sense::HeldAir},
        {kHcatch, "Hcatch", 4, {4}, kOnce, Sense::HeldGround},
        {kHfly, "Hfly", 2, {8}, kLoop, Sense::Body},
        {kHskythrowU, "HskythrowU", 5, {3}, kOnce, Sense::HeldAir},
        {kHskythrowD, "HskythrowD", 5, {3}, kOnce, Sense::HeldAir},
        {kHskythrowLR, "HskythrowLR", 5, {3}, kOnce, Sense::HeldAir},
        {kHdamage, "Hdamage_a", 2, {4}, kLoop, Sense::HeldAir},
        {kHthrowLR, "HthrowLR", 5, {3}, kOnce, Sense::HeldGround},
        {kHput, "Hput", 4, {4}, kOnce, Sense::HeldGround},
        {kHbrake, "Hbrake", 3, {5}, kHold, Sense::HeldGround},
        {kHsit, "Hsit", 2, {3}, kHold, Sense::HeldGround},
        {kHrun, "Hrun", 6, {10}, kLoop, Sense::HeldGround},
        {kHlookup, "Hlookup", 2, {180, 14}, kLoop, Sense::HeldGround},
        {kHfloat, "Hfloat", 2, {8}, kLoop, Sense::HeldFloat},
        {kHpisu, "Hpi-su", 4, {8}, kOnce, Sense::Body},
    };
    return pairs;
}

// There is no range check: the number has to be one of the pair constants, from 0 up to the last
// row of the list.
const AnimationPair& PairOf(int pair) {
    return Pairs()[size_t(pair)];
}

// The width follows from the sense, so giving an animation Sense::Lying also widens its cells,
// moves its anchor from 16 to 24 and widens its row in the picture.
int WidthOf(int pair) {
    return PairOf(pair).sense == Sense::Lying ? kWide : kW;
}

// Rectangle 0 and the sensors of frame n.
std::vector<HitRect> HitsOf(int pair, int n) {
    // All rectangles are in pixels of the frame and are written for a maiden facing right;
    // AnimationOf mirrors them for the left. Negative tops reach above the frame.
    const Sense sense = PairOf(pair).sense;
    // The body's middle is (9 + 23) / 2 = 16, the anchor of a 32-wide frame. Moving one side
    // without the other would shift her against the anchor whenever she turns.
    const HitRect body{9, 10, 23, 48, kBody};
    switch (sense) {
        case Sense::Body:
            return {body};
        case Sense::Hanging:
            // Her hands on a bar: its top 10 below her y holds her there.
            return {body, {10, 6, 22, 10, kSenseBar}};
        case Sense::Lying:
            // The middle is (17 + 31) / 2 = 24, the anchor of the 48-wide frame, and the width is
            // 14 as when she stands. So going down and getting up change her height but not her
            // place.
            return {{17, 30, 31, 48, kBody}};
        case Sense::Ground:
            return {body, {10, 44, 22, 48, kSenseBar}};
        // Crouching takes 12 pixels off the top of the body and leaves the soles where they were.
        // The three sensors start 14 lower than in the air, so they go down with her head.
        case Sense::Crouch:
            return {{9, 22, 23, 48, kBody},
                    {6, 14, 26, 24, kSenseHang},
                    {10, 12, 22, 18, kSenseHangUp},
                    {10, 14, 22, 18, kSenseGrab}};
        case Sense::Air:
            return {body,
                    {6, 0, 26, 12, kSenseHang},
                    {10, -2, 22, 4, kSenseHangUp},
                    {10, 0, 22, 4, kSenseGrab}};
        // The wall sensor stands one pixel out from the body on both sides and ends four above the
        // soles, so the ground under her does not count as a wall.
        case Sense::HeldGround:
            return {body, {8, 12, 24, 44, kSenseWall}};
        // The landing sensor is two pixels narrower than the body in all and runs down to the
        // soles. The wall sensor reaches seven pixels past the body on either side, so the milda
        // meets a wall before she does.
        case Sense::HeldAir:
            return {body, {10, 12, 22, 48, kSenseAir}, {2, 14, 30, 30, kSenseWallPut}};
        // This is the one sense whose rectangles depend on the frame. The first two durations of
        // kHjump, 3 and 19, add up to the 22 frames of the rise, so changing them moves the moment
        // at which the ceiling sensor gives way to the wall sensor.
        case Sense::HeldJump:
            // Rising it meets ceilings, falling it meets walls: the falling
            // pose keeps the frame number, so the rising frames last the
            // rise of a full jump (22 frames) and frame 2 follows at its top.
            // The ceiling sensor is narrower than her body, which walls push
            // out: it never meets a wall's side.
            if (n < 2) return {body, {10, 12, 22, 48, kSenseAir}, {10, -6, 22, 2, kSenseCeilPut}};
            return {body, {10, 12, 22, 48, kSenseAir}, {2, 14, 30, 30, kSenseWallPut}};
        // Floating uses the rising half of the held jump for all its frames, so here the milda can
        // go into a ceiling but not into a wall.
        case Sense::HeldFloat:
            return {body, {10, 12, 22, 48, kSenseAir}, {10, -6, 22, 2, kSenseCeilPut}};
    }
    // Every sense returns inside the switch, so this is reached only by a value outside the enum.
    // Leaving out a default lets the compiler warn when a new sense has no case.
    return {body};
}

// These texts go into the description of each animation file and repeat some of the numbers in
// HitsOf. Nothing ties the two together, so a rectangle changed there has to be changed here as
// well.
const char* SenseText(Sense sense) {
    switch (sense) {
        case Sense::Body:
            return "rectangle 0 her body (9, 10)-(23, 48) only";
        case Sense::Hanging:
            return "body, and her bar sensor at her raised hands, 10 below her y";
        case Sense::Lying:
            return "rectangle 0 her body (17, 30)-(31, 48), lying";
        case Sense::Ground:
            return "body, and her bar sensor at the soles";
        case Sense::Crouch:
            return "a crouching body (9, 22)-(23, 48), and the air sensors above it: grab, "
                   "hang-up, grab";
        case Sense::Air:
            return "body, and in the air her grab-arming, hang-up and grab sensors above the head";
        case Sense::HeldGround:
            return "body, and her wall sensor";
        case Sense::HeldAir:
            return "body, her landing sensor and her wall sensor that sticks the milda";
        case Sense::HeldJump:
            return "body, her landing sensor, and the milda's ceiling sensor while rising "
                   "(frames 0, 1) or its wall sensor while falling (frames 2, 3)";
        case Sense::HeldFloat:
            return "body, her landing sensor and the milda's ceiling sensor";
    }
    return "";
}

// Frame n of a pair, facing right.
Bitmap PaintFrame(int pair, int n, int frames) {
    // The two pairs tested here are the ones with Sense::Lying in the table. They have to agree:
    // WidthOf lays out the cells by the sense, while this line decides how wide a frame is
    // painted, so a new lying pair must be added in both places.
    if (pair != kDead && pair != kPiyo) {
        Bitmap b(kW, kH, kKey);
        PaintMaiden(b, PoseOf(pair, n, frames));
        return b;
    }
    Bitmap b(kWide, kH, kKey);
    if (pair == kDead && n < 3) {
        // Hit, sinking to her knees.
        MaidenPose p;
        // The centre of the wide cell, where the lying body has its anchor too.
        p.x = 24;
        p.lean = -2.5;
        p.eyes = MaidenPose::Eyes::Hurt;
        // The three frames sink evenly: 0, 0.5, then 1. From frame 3 on kDead uses the lying pose
        // below.
        p.crouch = 0.5 * n;
        p.frontArm = 140;
        p.backArm = -120;
        PaintMaiden(b, p);
        return b;
    }
    // Lying on her back.
    Bitmap standing(kW, kH, kKey);
    MaidenPose lying;
    lying.eyes = pair == kPiyo ? MaidenPose::Eyes::Hurt : MaidenPose::Eyes::Closed;
    lying.frontArm = 20;
    lying.backArm = -20;
    PaintMaiden(standing, lying);
    // Frame 4 of kDead lies one pixel higher than frames 3 and 5, which makes a small bounce after
    // the fall. While dizzy she lies still at 20.
    b.Blit(TurnedLeft(standing), 0, pair == kDead && n == 4 ? 19 : 20, kKey);
    if (pair == kPiyo) {
        // Two stars circle over her head.
        for (int k = 0; k < 2; ++k) {
            // Each frame moves the stars a quarter turn, and the second star is half a turn ahead
            // of the first. In frame 0 they are at x 19 and x 5, both at y 20; in frame 1 at y
            // 22.5 and 17.5, both at x 12. Four frames make the full circle, so the loop has no
            // jump.
            const double a = (n + 2 * k) * 3.14159265358979323846 / 2;
            PaintStar(b, 12 + 7 * std::cos(a), 20 + 2.5 * std::sin(a), 2.6);
        }
    }
    return b;
}

// The row is the animation's place in its picture, and the caller must paint the frames at the
// same place. Row 3, for example, covers y 144 to 192. With framesPerRow equal to the frame count,
// an animation never runs on into the next row.
Fai AnimationOf(int pair, bool right, int row) {
    const AnimationPair& info = PairOf(pair);
    const int w = WidthOf(pair);
    Fai fai;
    fai.top = row * kH;
    fai.right = w;
    fai.bottom = fai.top + kH;
    fai.anchorX = w / 2;
    fai.framesPerRow = info.frames;
    fai.playFlags = info.flags;
    fai.faceRight = right;
    for (int n = 0; n < info.frames; ++n) {
        std::vector<HitRect> hits = HitsOf(pair, n);
        // The new rectangle is complete before it is assigned, so both sides come from the old
        // values. The body 9 to 23 becomes 32 - 23 = 9 to 32 - 9 = 23, that is, itself. All the
        // rectangles in HitsOf are symmetric in this way; one that is not would turn with her.
        if (!right)
            for (HitRect& r : hits) r = {w - r.right, r.top, w - r.left, r.bottom, r.attr};
        const uint32_t d =
            info.durations.size() == 1 ? info.durations[0] : info.durations[size_t(n)];
        fai.frames.push_back({d, hits});
    }
    return fai;
}

std::string AniPath(int pair, bool right) {
    // The game writes these with both slashes; the files are the same.
    std::string path = "image/miko/fai/";
    path += PairOf(pair).stem;
    path += right ? "_right" : "_left";
    // The two sky catches share a stem, so without the suffix they would share paths, and
    // AddPicture would skip the second as already present. The digit comes after the direction:
    // Hskycatch_right2.fai.
    if (pair == kHskycatch2) path += "2";
    return path + ".fai";
}

// One picture: a row per animation, facing right or left.
struct RowOf {
    int pair;
    bool right;
};

// Paints a picture and adds the animation files that point into it, in one pass, so that the row
// numbers in both agree. The order of `rows` is the layout of the picture.
void AddPicture(DataSet& set, const std::string& image, const std::vector<RowOf>& rows,
                const std::string& what) {
    // The widest row sets the width, and shorter rows leave the key colour to their right. In the
    // standing picture the three-frame head turns need 96 pixels while standing needs 64; its ten
    // rows make it 480 high.
    int width = 0;
    for (const RowOf& r : rows) width = std::max(width, WidthOf(r.pair) * PairOf(r.pair).frames);
    Bitmap picture(width, kH * int(rows.size()), kKey);
    std::string layout;
    for (size_t i = 0; i < rows.size(); ++i) {
        const RowOf& r = rows[i];
        const AnimationPair& info = PairOf(r.pair);
        const int w = WidthOf(r.pair);
        for (int n = 0; n < info.frames; ++n) {
            const Bitmap frame = PaintFrame(r.pair, n, info.frames);
            // Each frame is mirrored within its own cell, not the row as a whole. So frame 0 stays
            // leftmost in a left-facing row, and the anchor in the middle of the cell holds for
            // both directions.
            picture.Blit(r.right ? frame : frame.MirroredX(), n * w, int(i) * kH);
        }
        const Fai fai = AnimationOf(r.pair, r.right, int(i));
        const std::string path = AniPath(r.pair, r.right);
        // The first picture that lists an animation writes its file, with the row it has there. A
        // second picture listing the same one adds only its pixels, so it would need the animation
        // on the same row.
        if (!set.Find(path)) {
            std::string why = std::to_string(info.frames) + " frames of " + std::to_string(w) +
                              " x 48 from row " + std::to_string(i) + " of " + image + ", " +
                              (r.right ? "facing right" : "facing left") + ", anchor " +
                              std::to_string(w / 2) + "; " + SenseText(info.sense);
            if (info.flags & kAniReportEnd)
                why += "; played once with its end reported";
            else if (!(info.flags & kAniLoop))
                why += "; stays on its last frame";
            if (r.pair == kJump || r.pair == kNothangJump || r.pair == kHjump)
                why += "; frame 0 at x 0, frames 2 and 3 the falling pose";
            set.Add(path, kLoader, why, EncodeFai(fai));
        }
        layout += (i ? ", " : "") + std::string(info.stem) + (r.right ? " right" : " left");
    }
    // This comes after all the frames are painted. If a drawn colour were left in the corner, that
    // colour would turn transparent throughout the picture.
    picture.Set(0, 0, kKey);
    set.Add(image, kLoader, what + "; rows: " + layout, EncodeImg(picture, StagePalette()));
}

// A picture holding both members of each of its pairs.
std::vector<RowOf> Both(std::initializer_list<int> pairs) {
    // Right comes before left, so the pair at position i takes rows 2i and 2i + 1. Reordering the
    // list moves the rows, and the animation files follow because AddPicture derives them from the
    // same list.
    std::vector<RowOf> rows;
    for (int pair : pairs) {
        rows.push_back({pair, true});
        rows.push_back({pair, false});
    }
    return rows;
}

void BuildPictures(DataSet& set) {
    struct Picture {
        const char* file;
        std::vector<RowOf> rows;
        const char* what;
    };
    // A pair gets its animation files only through a row here, so a new pair in Pairs() also needs
    // an entry in this list, once for each direction. Where right and left are separate pictures,
    // each has a single row and both animations start at y 0.
    const std::vector<Picture> pictures = {
        {"miko_stand01", Both({kStand, kHeadturn1, kHeadturn2, kHeadturn3, kHeadturn4}),
         "standing, blinking, and the head turns"},
        {"miko_walk01", Both({kWalk}), "walking"},
        {"miko_run01", Both({kRun}), "running"},
        {"miko_jump01", Both({kJump, kNothangJump}), "jumping, and letting go of a hold"},
        {"miko_brake01", Both({kBrake}), "braking"},
        {"miko_sit01", Both({kSit}), "crouching"},
        {"miko_damage01", Both({kDamage}), "hurt"},
        {"miko_putattack_lr01", Both({kPutAttack}), "flicking the lying milda sideways"},
        {"miko_putattack_u01", Both({kPutAttackU}), "flicking the lying milda upward"},
        {"miko_putattack_d01", Both({kPutAttackD}), "flicking the lying milda downward"},
        {"miko_skyputattack_lr01", Both({kSkyPutAttack}), "flicking it sideways in the air"},
        {"miko_skyputattack_d01", Both({kSkyPutAttackD}), "flicking it downward in the air"},
        {"miko_dead01", Both({kDead}), "falling down"},
        {"miko_piyo01", Both({kPiyo}), "lying dizzy"},
        {"miko_lookup01", Both({kLookup}), "looking up"},
        {"miko_hang01", Both({kHang}), "hanging by one hand"},
        {"miko_hangup01", Both({kHangup, kHangupClimb}), "hanging by both hands, climbing up"},
        {"miko_hangmove01", Both({kHangMove}), "moving along a bar"},
        {"miko_complete", Both({kComplete}), "the complete pose"},
        {"miko_pi-su", Both({kPisu}), "the peace sign"},
        {"miko_hstand01", Both({kHstand, kHheadturn1, kHheadturn2, kHheadturn3, kHheadturn4}),
         "standing with the milda"},
        {"miko_hwalk01", Both({kHwalk}), "walking with the milda"},
        {"miko_hjump01", Both({kHjump}), "jumping with the milda"},
        {"miko_hskycatch01", Both({kHskycatch, kHskycatch2}), "catching the milda in the air"},
        {"miko_hcatch01", Both({kHcatch}), "catching the milda"},
        {"miko_hfly01", Both({kHfly}), "riding the milda"},
        {"miko_hskythrow_u01", Both({kHskythrowU}), "throwing the milda up"},
        {"miko_hskythrow_d_r01", {{kHskythrowD, true}}, "throwing the milda down, facing right"},
        {"miko_hskythrow_d_l01", {{kHskythrowD, false}}, "throwing the milda down, facing left"},
        {"miko_hskythrow_r01", {{kHskythrowLR, true}}, "throwing it sideways in the air, right"},
        {"miko_hskythrow_l01", {{kHskythrowLR, false}}, "throwing it sideways in the air, left"},
        {"miko_hdamage01", Both({kHdamage}), "hurt with the milda"},
        {"miko_hthrow_r01", {{kHthrowLR, true}}, "throwing the milda, facing right"},
        {"miko_hthrow_l01", {{kHthrowLR, false}}, "throwing the milda, facing left"},
        {"miko_hput01", Both({kHput, kReput}), "putting the milda down, picking it up"},
        {"miko_hbrake01", Both({kHbrake}), "braking with the milda"},
        {"miko_hsit01", Both({kHsit}), "crouching with the milda"},
        {"miko_hrunr01", {{kHrun, true}}, "running with the milda, facing right"},
        {"miko_hrunl01", {{kHrun, false}}, "running with the milda, facing left"},
        {"miko_hlookup01", Both({kHlookup}), "looking up with the milda"},
        {"miko_hfloat01", Both({kHfloat}), "floating under the milda"},
        {"miko_hpi-su", Both({kHpisu}), "the peace sign with the milda"},
    };
    for (const Picture& pic : pictures)
        AddPicture(set, std::string("image/miko/") + pic.file + ".img", pic.rows, pic.what);
}

// The lost heart of the status display breaks into halves 13 wide (hearts
// are 26 apart) that tip outward and fade.
void BuildHeartBreak(DataSet& set) {
    const Palette& p = StagePalette();
    const Ramp red = p.ramp("red");
    constexpr int kHalfW = 13, kHeartH = 22, kFrames = 6;
    Bitmap heart(2 * kHalfW, kHeartH, kKey);
    // The heart is symmetric about x 13, the line it is cut along: the lobes are centred at 7 and
    // 19, six to either side, and the point is at 13.
    Mask m(heart.width(), heart.height());
    m.AddEllipse(7, 7, 6.5, 6.5);
    m.AddEllipse(19, 7, 6.5, 6.5);
    const Point tip[3] = {{1.2, 9}, {24.8, 9}, {13, 21.5}};
    m.AddPolygon(tip);
    ShadeRound(heart, m, red, 1.0, 0.3);
    OutlineMask(heart, m, p.ramp("outline")[0]);
    for (int side = 0; side < 2; ++side) {
        const bool right = side == 1;
        // The cell is eight pixels higher than the heart to leave room for the fall.
        Sheet sheet(kHalfW, kHeartH + 8, kFrames, kFrames, kKey);
        for (int n = 0; n < kFrames; ++n) {
            // Each frame starts from a fresh copy, so the holes do not add up from one frame to
            // the next. The loop further down clears one pixel in four in frame 3, one in three in
            // frame 4 and every second one in frame 5, along diagonals that shift with n.
            Bitmap half = heart.Crop(right ? kHalfW : 0, 0, kHalfW, kHeartH);
            // The crack: a jagged edge along the middle.
            for (int y = 0; y < kHeartH; ++y) {
                // One pixel is cleared in each line, and the edge steps every two lines. Measured
                // in the whole heart, the first two lines lose columns 11 and 13 and the next two
                // 12 and 14, so both sides of the crack zigzag in step.
                const int x = right ? (y % 4 < 2 ? 0 : 1) : kHalfW - 1 - (y % 4 < 2 ? 1 : 0);
                half.Set(x, y, kKey);
            }
            // Later frames thin out.
            if (n >= 3)
                for (int y = 0; y < kHeartH; ++y)
                    for (int x = 0; x < kHalfW; ++x)
                        if ((x + y + n) % (7 - n) == 0) half.Set(x, y, kKey);
            Bitmap frame(kHalfW, kHeartH + 8, kKey);
            // The offsets are 0, 1, 3, 4, 6 and 7, a fall slightly faster than a pixel a frame.
            // The last puts the bottom at 7 + 22 = 29, still inside the 30 lines of the cell; a
            // seventh frame would need 9 + 22 = 31.
            frame.Blit(half, 0, n + n / 2, kKey);
            sheet.Put(n, frame);
        }
        sheet.bitmap().Set(0, 0, kKey);
        const std::string name = right ? "heart_break_right" : "heart_break_left";
        const char* loader = "Player::LoadHeartBreak, shown when a hit costs her a heart";
        set.Add("image/system/" + name + ".img", loader,
                std::string("13 x 30, 6 frames: the ") + (right ? "right" : "left") +
                    " half of a 26-pixel heart, cracked, dropping and fading",
                EncodeImg(sheet.bitmap(), p));
        set.Add("image/system/fai/" + name + ".fai", loader,
                "6 frames of 4 ticks, played once with the end reported (the half then "
                "vanishes); no rectangles",
                EncodeFai(SheetAnimation(sheet, 4, kAniReportEnd, right)));
    }
}

void BuildSounds(DataSet& set) {
    struct Entry {
        const char* path;
        const char* when;
        Signal sound;
    };
    // Makes a short glide from one pitch to another, rising or falling by the order of the two.
    // The second envelope value is a third of the length, so long and short voices keep a similar
    // shape.
    auto voice = [](double from, double to, double seconds, Wave wave) {
        ToneParams t;
        t.wave = wave;
        t.freq = from;
        t.freqEnd = to;
        t.seconds = seconds;
        t.env = {0.01, seconds / 3, 0.7, 0.05};
        t.volume = 0.4;
        t.vibratoHz = 9;
        t.vibratoDepth = 0.03;
        Signal s = Tone(t);
        // The filter runs over the finished tone and softens the upper harmonics, which are strong
        // in the pulse and square waves.
        s.LowPass(0.5);
        return s;
    };
    // The hum is looped, so it keeps one pitch and has an envelope that neither swells nor fades
    // at the ends. Its length holds a whole number of vibrato waves: 6 a second for 0.5 seconds
    // makes 3.
    auto floatHum = [] {
        ToneParams t;
        t.wave = Wave::kTriangle;
        t.freq = 523.25;
        t.seconds = 0.5;
        t.env = {0.0, 0.0, 1.0, 0.0};
        t.volume = 0.25;
        t.vibratoHz = 6;
        t.vibratoDepth = 0.02;
        return Tone(t);
    };
    const Entry entries[] = {
        {"sound/miko/milda_catch01.wav", "she catches or mounts the milda", Chime({79, 86}, 0.04)},
        {"sound/miko/damage01.wav", "loaded with the others, not played",
         NoiseBurst(0.15, 1500, 300)},
        {"sound/miko/brake01.wav", "she brakes (stopped when the brake ends)",
         NoiseBurst(0.45, 5000, 2500)},
        {"sound/miko/jump.wav", "a jump", Sweep(330, 880, 0.12)},
        {"sound/miko/float.wav", "looped while she floats", floatHum()},
        {"sound/miko/milda_put.wav", "the milda is put down or stuck in",
         NoiseBurst(0.1, 700, 200)},
        {"sound/miko/milda_recall.wav", "the milda is called back",
         Sweep(1200, 600, 0.18, Wave::kTriangle)},
        {"sound/miko/milda_reput.wav", "she takes the milda back while hanging",
         Chime({84, 79}, 0.04)},
        {"voice/miko/attack_normal.wav", "her voice at a throw",
         voice(620, 520, 0.14, Wave::kPulse25)},
        {"voice/miko/damage.wav", "her voice when hurt", voice(700, 400, 0.22, Wave::kSquare)},
        {"voice/miko/down.wav", "her voice lying dizzy", voice(500, 260, 0.4, Wave::kTriangle)},
        {"voice/miko/s_jump.wav", "her voice at a fast downward throw",
         voice(560, 760, 0.16, Wave::kPulse25)},
        {"voice/miko/complete.wav", "her voice at the complete pose",
         voice(660, 990, 0.35, Wave::kTriangle)},
        {"voice/miko/clear.wav", "her voice at the clear pose",
         voice(600, 800, 0.3, Wave::kTriangle)},
        {"voice/miko/hopstep2.wav", "her voice jumping off after a fast catch",
         voice(640, 820, 0.12, Wave::kPulse25)},
        {"voice/miko/recall1.wav", "her voice calling back a bounced milda",
         voice(720, 600, 0.18, Wave::kTriangle)},
    };
    for (const Entry& e : entries)
        set.Add(e.path, std::string("Player::LoadSounds; played when ") + e.when,
                "16-bit mono at 22050 Hz, a short chirp in the data set's style",
                EncodeWav(e.sound));
}

}  // namespace

// The three parts do not depend on one another; their order only sets the order in which the files
// enter the data set.
void BuildPlayer(DataSet& set) {
    BuildPictures(set);
    BuildHeartBreak(set);
    BuildSounds(set);
}

}  // namespace zkdata

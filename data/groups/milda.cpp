// The milda: its six pictures, 22 animations and four sounds, and the
// balloon's two pictures and eight animations.  Stage palette; every picture
// keys on its top-left pixel.
//
// The six milda pictures are one and the same sheet (a row per animation):
// the game puts some animations on whichever picture is current (a bounce
// shows attack_cancel_tate on the recall picture), so every animation must
// find its frames on every picture.
//
// Geometry, which the game's fixed offsets rely on:
// - the sideways pictures are 40 wide with the x anchor at 20, so that
//   changing between them never moves the milda sideways; lying (put) it is
//   40 wide, which keeps her pick-up reach (centres within 20) from either
//   side of where she put it;
// - notlive is 40 x 12 like rightput, so that sticking the held milda into a
//   wall leaves it exactly where she put it;
// - rectangle 0 of each family has the same bottom in every member (attack,
//   get_and_attack and attack_cancel; the put pair; the stuck pairs and their
//   shakes), so that changing within a family never moves it up or down.
// Rectangles:
// - flights (attack, get_and_attack, attack_tate, get_and_attack_tate) carry
//   the tip (51), never a catch rectangle: she would catch it again as it
//   leaves her hands; the sideways ones carry the ride strip (54) on top only
//   from their last frame on, so the flick of the lying milda beside her does
//   not mount her on it (an inert 55 stands in before);
// - the appear, recall and homing flights carry the catch rectangle (50);
// - lying and falling it is the body (52), with the carry probe (71) under
//   the put pair;
// - stuck in a wall: the handle (57) she hangs from and the wall probe (73)
//   four pixels into the wall; stuck in a ceiling: the floor probe (59) her
//   hang-up sensor grabs, down the whole staff, and the ceiling probe (72)
//   four pixels into the ceiling.
#include <cmath>
#include <string>
#include <vector>

#include "data/art/palettes.h"
#include "data/art/sounds.h"
#include "data/groups/groups.h"
#include "data/kit/mask.h"
#include "data/kit/shade.h"
#include "data/write/fai.h"
#include "data/write/image_files.h"
#include "data/write/sound_files.h"
#include "world/objects/hit_attr.h"

namespace zkdata {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr const char* kLoader = "Milda::Load (the player's load in every scene that has her)";

// How a frame of the milda is drawn.
enum class Look {
    None,        // out of play
    Flying,      // thrown sideways, the streamer flapping
    FlyingTate,  // thrown up or down
    Glowing,     // summoned, recalled or homing, facing its way
    Lying,       // put down on the ground
    SideStuck,   // its tip in a wall at the facing side, shaking when `shake`
    UpStuck,     // its tip in a ceiling
    Tumbling,    // bounced off something
    TumblingTate,
};

struct AniLayout {
    const char* stem;
    int w, h, frames;
    uint32_t duration;
    uint8_t flags;
    bool right;
    Look look;
    bool shake;
    // The rectangles of frame n.
    std::vector<HitRect> (*hits)(int n, bool right);
};

constexpr uint8_t kLoop = kAniLoop, kOnce = kAniReportEnd, kHold = 0;

std::vector<HitRect> NoHits(int, bool) {
    return {};
}
std::vector<HitRect> SideTip(int n, bool) {
    // The ride strip counts from the last frame (the flight proper).
    return {{0, 4, 40, 12, HIT_MILDA_TIP}, {4, 0, 36, 4, n >= 3 ? uint32_t(HIT_MILDA_RIDE) : 55}};
}
std::vector<HitRect> TateTip(int, bool) {
    return {{4, 0, 12, 40, HIT_MILDA_TIP}};
}
std::vector<HitRect> Catch(int, bool) {
    return {{0, 2, 40, 14, HIT_MILDA_CATCH}};
}
std::vector<HitRect> LyingBody(int, bool) {
    return {{2, 2, 38, 10, HIT_MILDA_BODY}, {4, 8, 36, 12, HIT_MILDA_CARRY_PROBE}};
}
std::vector<HitRect> SideBody(int, bool) {
    return {{0, 4, 40, 12, HIT_MILDA_BODY}};
}
std::vector<HitRect> TateBody(int, bool) {
    return {{4, 0, 12, 40, HIT_MILDA_BODY}};
}
std::vector<HitRect> WallHeld(int, bool right) {
    const HitRect probe = right ? HitRect{36, 0, 44, 8, HIT_MILDA_WALL_PROBE}
                                : HitRect{-4, 0, 4, 8, HIT_MILDA_WALL_PROBE};
    return {{0, 0, 40, 8, HIT_MILDA_HANDLE}, probe};
}
std::vector<HitRect> LooseBody(int, bool) {
    return {{2, 2, 38, 12, HIT_MILDA_BODY}};
}
std::vector<HitRect> CeilingHeld(int, bool) {
    return {{8, 0, 14, 48, HIT_MILDA_FLOOR_PROBE}, {8, -4, 14, 2, HIT_MILDA_CEIL_PROBE}};
}
std::vector<HitRect> UpLooseBody(int, bool) {
    return {{8, 0, 14, 48, HIT_MILDA_BODY}};
}

// In the order of the game's animation table.
const std::vector<AniLayout>& Layouts() {
    static const std::vector<AniLayout> layouts = {
        {"notlive", 40, 12, 1, 1, kLoop, true, Look::None, false, NoHits},
        {"appear_right", 40, 16, 2, 4, kLoop, true, Look::Glowing, false, Catch},
        {"appear_left", 40, 16, 2, 4, kLoop, false, Look::Glowing, false, Catch},
        {"attack", 40, 16, 4, 3, kHold, true, Look::Flying, false, SideTip},
        {"attack_tate", 16, 40, 2, 3, kLoop, true, Look::FlyingTate, false, TateTip},
        {"put_right", 40, 10, 1, 1, kLoop, true, Look::Lying, false, LyingBody},
        {"put_left", 40, 10, 1, 1, kLoop, false, Look::Lying, false, LyingBody},
        {"get_and_attack", 40, 16, 4, 3, kHold, true, Look::Flying, false, SideTip},
        {"get_and_attack_tate", 16, 40, 2, 3, kLoop, true, Look::FlyingTate, false, TateTip},
        {"fly_comeon_right", 40, 16, 2, 4, kLoop, true, Look::Glowing, false, Catch},
        {"fly_comeon_left", 40, 16, 2, 4, kLoop, false, Look::Glowing, false, Catch},
        {"attack_cancel", 40, 16, 2, 4, kLoop, true, Look::Tumbling, false, SideBody},
        {"attack_cancel_tate", 16, 40, 2, 4, kLoop, true, Look::TumblingTate, false, TateBody},
        {"rightput", 40, 12, 1, 1, kLoop, true, Look::SideStuck, false, WallHeld},
        {"leftput", 40, 12, 1, 1, kLoop, false, Look::SideStuck, false, WallHeld},
        {"upput", 22, 48, 1, 1, kLoop, true, Look::UpStuck, false, CeilingHeld},
        {"shake_right", 40, 12, 6, 2, kOnce, true, Look::SideStuck, true, WallHeld},
        {"shake_left", 40, 12, 6, 2, kOnce, false, Look::SideStuck, true, WallHeld},
        {"shake_up", 22, 48, 6, 2, kOnce, true, Look::UpStuck, true, CeilingHeld},
        {"rightput_cancel", 40, 12, 2, 4, kLoop, true, Look::Tumbling, false, LooseBody},
        {"leftput_cancel", 40, 12, 2, 4, kLoop, false, Look::Tumbling, false, LooseBody},
        {"upput_cancel", 22, 48, 2, 4, kLoop, true, Look::TumblingTate, false, UpLooseBody},
    };
    return layouts;
}

// The staff from its tail to its tip, the paper streamer hanging from the tip
// on the side `flap` (+1 or -1) and the gilt cap.
void PaintStaff(Bitmap& b, Point tail, Point tip, double flap, bool glow) {
    const Palette& p = StagePalette();
    const Ramp wood = p.ramp("wood"), cloth = p.ramp("cloth"), gold = p.ramp("gold");
    const double len = std::hypot(tip.x - tail.x, tip.y - tail.y);
    const double ux = (tip.x - tail.x) / len, uy = (tip.y - tail.y) / len;
    const double nx = -uy * flap, ny = ux * flap;  // the streamer's side
    Mask staff(b.width(), b.height());
    const Point line[2] = {tail, tip};
    staff.AddStroke(line, 2.4);
    Mask paper(b.width(), b.height());
    const Point zig[4] = {{tip.x - ux * 2, tip.y - uy * 2},
                          {tip.x - ux * 2 + nx * 4, tip.y - uy * 2 + ny * 4},
                          {tip.x - ux * 6 + nx * 4, tip.y - uy * 6 + ny * 4},
                          {tip.x - ux * 6 + nx * 8, tip.y - uy * 6 + ny * 8}};
    paper.AddStroke(zig, 2.0);
    Mask all = staff;
    all.AddMask(paper);
    if (glow) OutlineMask(b, all.Dilated(1), gold[6]);
    OutlineMask(b, all, p.ramp("outline")[0]);
    ShadeVertical(b, staff, wood, int(std::fmin(tail.y, tip.y)) - 1,
                  int(std::fmax(tail.y, tip.y)) + 2, 0.9, 0.3);
    b.Paint(paper, cloth[6]);
    b.Set(int(std::floor(tip.x)), int(std::floor(tip.y)), gold[5]);
}

Bitmap PaintFrame(const AniLayout& s, int n) {
    Bitmap b(s.w, s.h, kKey);
    const double dir = s.right ? 1.0 : -1.0;
    const double cx = s.w / 2.0;
    const double wobble = s.shake ? (n % 2 ? 1.5 : -1.5) * (1.0 - n / double(s.frames)) : 0.0;
    switch (s.look) {
        case Look::None:
            break;
        case Look::Flying:
            PaintStaff(b, {3, 8}, {36, 8}, n % 2 ? 1.0 : -1.0, false);
            break;
        case Look::FlyingTate:
            PaintStaff(b, {8, 37}, {8, 3}, n % 2 ? 1.0 : -1.0, false);
            break;
        case Look::Glowing:
            PaintStaff(b, {cx - dir * 16, 8.0 + n % 2}, {cx + dir * 15, 8.0 - n % 2}, -dir, true);
            break;
        case Look::Lying:
            PaintStaff(b, {cx - dir * 16, 7}, {cx + dir * 16, 7}, 1.0, false);
            break;
        case Look::SideStuck:
            // The tip sits at the wall (the right end when facing right).
            PaintStaff(b, {cx - dir * 18, 3 + wobble}, {cx + dir * 19, 3}, 1.0, false);
            break;
        case Look::UpStuck:
            PaintStaff(b, {10.5 + wobble, 44}, {10.5, 1}, 1.0, false);
            break;
        case Look::Tumbling: {
            const double a = (n % 2 ? 20.0 : -20.0) * kPi / 180.0;
            const double hx = 15 * std::cos(a), hy = 15 * std::sin(a);
            PaintStaff(b, {cx - hx, 8 - hy}, {cx + hx, 8 + hy}, 1.0, false);
            break;
        }
        case Look::TumblingTate: {
            const double mid = s.h / 2.0;
            const double a = (n % 2 ? 15.0 : -15.0) * kPi / 180.0;
            const double hx = (mid - 4) * std::sin(a), hy = (mid - 4) * std::cos(a);
            PaintStaff(b, {cx - hx, mid + hy}, {cx + hx, mid - hy}, 1.0, false);
            break;
        }
    }
    return b;
}

std::string RectText(const std::vector<HitRect>& hits) {
    if (hits.empty()) return "no rectangles";
    std::string t;
    for (size_t i = 0; i < hits.size(); ++i) {
        const HitRect& r = hits[i];
        t += (i ? "; " : "") + std::string("rectangle ") + std::to_string(i) + " (" +
             std::to_string(r.left) + ", " + std::to_string(r.top) + ")-(" +
             std::to_string(r.right) + ", " + std::to_string(r.bottom) + ") attribute " +
             std::to_string(r.attr);
    }
    return t;
}

void BuildMildaPictures(DataSet& set) {
    const std::vector<AniLayout>& layouts = Layouts();
    int width = 0, height = 0;
    for (const AniLayout& s : layouts) {
        width = std::max(width, s.w * s.frames);
        height += s.h;
    }
    Bitmap sheet(width, height, kKey);
    int top = 0;
    for (const AniLayout& s : layouts) {
        Fai fai;
        fai.left = 0;
        fai.top = top;
        fai.right = s.w;
        fai.bottom = top + s.h;
        fai.anchorX = s.w / 2;
        fai.framesPerRow = s.frames;
        fai.playFlags = s.flags;
        fai.faceRight = s.right;
        for (int n = 0; n < s.frames; ++n) {
            sheet.Blit(PaintFrame(s, n), n * s.w, top);
            fai.frames.push_back({s.duration, s.hits(n, s.right)});
        }
        std::string why = std::to_string(s.frames) + " frames of " + std::to_string(s.w) + " x " +
                          std::to_string(s.h) + " from y " + std::to_string(top) +
                          " of the milda's sheet, anchor " + std::to_string(s.w / 2) +
                          (s.right ? ", facing right" : ", facing left") + "; " +
                          RectText(s.hits(s.frames - 1, s.right));
        if (s.flags & kAniReportEnd)
            why += "; played once with its end reported";
        else if (!(s.flags & kAniLoop))
            why += "; stays on its last frame";
        if (s.hits == SideTip) why += "; rectangle 1 is the inert 55 on frames 0 to 2";
        set.Add(std::string("image/milda/fai/") + s.stem + ".fai", kLoader, why, EncodeFai(fai));
        top += s.h;
    }
    sheet.Set(0, 0, kKey);
    const std::vector<uint8_t> bytes = EncodeImg(sheet, StagePalette());
    const char* names[6][2] = {
        {"milda_normal01", "loose (the stuck milda that came away)"},
        {"milda_attack01", "thrown sideways; the sprite's own picture"},
        {"milda_attack_tate01", "thrown up or down"},
        {"milda_put01", "lying, and stuck in walls and ceilings"},
        {"milda_appear01", "summoned, recalled and homing"},
        {"milda_shake01", "shaking in a wall or ceiling"},
    };
    for (const auto& [name, what] : names)
        set.Add(std::string("image/milda/") + name + ".img", kLoader,
                std::string(what) +
                    "; the milda's whole sheet, a row per animation (every "
                    "animation finds its frames on every milda picture)",
                bytes);
}

// The balloon: a round bubble with the milda in it and a tail toward the
// screen edge the milda is beyond.
void BuildBalloon(DataSet& set) {
    const Palette& p = StagePalette();
    const Ramp cloth = p.ramp("cloth"), stone = p.ramp("stone");
    constexpr int kW = 28, kH = 28, kFrames = 2;
    // Down, up, left, right, down-left, down-right, up-left, up-right.
    const char* names[8] = {"d", "u", "l", "r", "dl", "dr", "ul", "ur"};
    const int tail[8][2] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}, {-1, -1}, {1, -1}};
    for (int picture = 0; picture < 2; ++picture) {
        const bool canCall = picture == 0;
        Bitmap sheet(kW * kFrames, kH * 8, kKey);
        for (int t = 0; t < 8; ++t) {
            for (int n = 0; n < kFrames; ++n) {
                Bitmap b(kW, kH, kKey);
                Mask m(kW, kH);
                const double c = kW / 2.0, r = 9.0;
                m.AddEllipse(c, c, r, r - n * 0.5);
                const double tx = c + tail[t][0] * 13.0, ty = c + tail[t][1] * 13.0;
                const double px = -tail[t][1], py = tail[t][0];  // across the tail
                const double bx = c + tail[t][0] * 7.0, by = c + tail[t][1] * 7.0;
                const Point tri[3] = {
                    {bx + px * 4, by + py * 4}, {bx - px * 4, by - py * 4}, {tx, ty}};
                m.AddPolygon(tri);
                b.Paint(m, canCall ? cloth[6] : stone[5]);
                OutlineMask(b, m, p.ramp("outline")[0]);
                PaintStaff(b, {c - 6, c + 4}, {c + 6, c - 4}, 1.0, canCall);
                if (!canCall) {
                    // A cross over it: it cannot be called now.
                    b.Line(int(c) - 5, int(c) - 5, int(c) + 5, int(c) + 5, p.ramp("red")[3]);
                    b.Line(int(c) - 5, int(c) + 5, int(c) + 5, int(c) - 5, p.ramp("red")[3]);
                }
                sheet.Blit(b, n * kW, t * kH);
            }
        }
        sheet.Set(0, 0, kKey);
        const char* loader = "MildaBalloon::Create (with the milda)";
        set.Add(canCall ? "image/milda/fukidasi.img" : "image/milda/fukidasi_cannot.img", loader,
                canCall ? "28 x 28, a row of 2 frames per tail: the milda can be called now"
                        : "28 x 28, the same rows with the milda crossed out: it cannot be "
                          "called now",
                EncodeImg(sheet, p));
        if (!canCall) continue;
        for (int t = 0; t < 8; ++t) {
            Fai fai;
            fai.top = t * kH;
            fai.right = kW;
            fai.bottom = fai.top + kH;
            fai.anchorX = kW / 2;
            fai.framesPerRow = kFrames;
            fai.playFlags = kAniLoop;
            fai.frames = {{12, {}}, {12, {}}};
            set.Add(std::string("image/milda/fai/fukidasi_") + names[t] + ".fai", loader,
                    std::string("2 frames of 12 ticks from row ") + std::to_string(t) +
                        " of either balloon picture, looped; no rectangles",
                    EncodeFai(fai));
        }
    }
}

void BuildMildaSounds(DataSet& set) {
    struct Entry {
        const char* path;
        const char* when;
        Signal sound;
    };
    const Entry entries[] = {
        {"sound/miko/milda_throw01.wav", "the milda is thrown",
         Sweep(1400, 500, 0.12, Wave::kTriangle)},
        {"sound/miko/milda_come01.wav", "the summoned milda flies in, and back",
         Chime({76, 83, 88}, 0.05, Wave::kTriangle)},
        {"sound/miko/fly_circle01.wav", "the milda turns homing", Chime({84, 88, 91, 96}, 0.04)},
        {"sound/milda_reflect.wav", "a reflector or direction panel sends the milda on",
         Chime({91, 86}, 0.035)},
    };
    for (const Entry& e : entries)
        set.Add(e.path, std::string(kLoader) + "; played when " + e.when,
                "16-bit mono at 22050 Hz, a short chirp in the data set's style",
                EncodeWav(e.sound));
}

}  // namespace

void BuildMilda(DataSet& set) {
    BuildMildaPictures(set);
    BuildBalloon(set);
    BuildMildaSounds(set);
}

}  // namespace zkdata

/*
 * Paints a figure from a pose, a star, and a quarter-turned copy of a bitmap. PaintMaiden first
 * derives the joints from the pose, then paints body parts from back to front, since later shapes
 * cover earlier ones. The Parts object paints each shape and also gathers it into one silhouette,
 * which is outlined at the very end.
 */
#include "data/art/maiden.h"

#include <cmath>
#include <vector>

#include "data/art/palettes.h"
#include "data/kit/mask.h"
#include "data/kit/shade.h"

namespace zkdata {

namespace {

constexpr double kPi = 3.14159265358979323846;

// The angle starts straight down and turns towards the right, because y grows downwards: 0 is
// down, 90 right, 180 up. From (10, 10), angle 90 and length 5 lead to (15, 10).
Point At(Point p, double angleDeg, double length) {
    const double a = angleDeg * kPi / 180.0;
    return {p.x + std::sin(a) * length, p.y + std::cos(a) * length};
}

// Adds a shape to a part and to the silhouette that gets the outline.
struct Parts {
    // Only a reference: the bitmap must outlive this object.
    Bitmap& b;
    // Union of the shapes that went through Paint and Shade; pixels set directly on the bitmap do
    // not enter it.
    Mask all;
    explicit Parts(Bitmap& bitmap) : b(bitmap), all(bitmap.width(), bitmap.height()) {}

    Mask New() const { return Mask(b.width(), b.height()); }
    void Paint(const Mask& m, uint8_t c) {
        b.Paint(m, c);
        all.AddMask(m);
    }
    void Shade(const Mask& m, const Ramp& ramp, int top, int bottom, double light, double dark) {
        ShadeVertical(b, m, ramp, top, bottom, light, dark);
        all.AddMask(m);
    }
};

void Poly(Mask& m, std::initializer_list<Point> pts) {
    std::vector<Point> v(pts);
    m.AddPolygon(v);
}

void Stroke(Mask& m, std::initializer_list<Point> pts, double width) {
    std::vector<Point> v(pts);
    m.AddStroke(v, width);
}

// One leg of the hakama, from the hip to the foot, flaring towards the hem.
Mask Leg(const Parts& parts, Point hip, Point foot) {
    Mask m = parts.New();
    // Widens from 7.2 pixels at the hip to 8.4 at the hem, and stops 1.5 above the foot point so
    // that the foot shows below.
    Poly(m, {{hip.x - 3.6, hip.y - 1},
             {hip.x + 3.6, hip.y - 1},
             {foot.x + 4.2, foot.y - 1.5},
             {foot.x - 4.2, foot.y - 1.5}});
    return m;
}

// A sleeve hanging from the shoulder to the hand, wide at the wrist.
Mask Sleeve(const Parts& parts, Point shoulder, Point hand) {
    Mask m = parts.New();
    Stroke(m, {shoulder, hand}, 4.6);
    // The wide opening of the sleeve hangs below the forearm.
    const Point mid{(shoulder.x + hand.x) / 2, (shoulder.y + hand.y) / 2};
    // The lower corners are offset straight down, not across the arm, so the cloth hangs the same
    // way whatever the arm's angle.
    Poly(m, {mid, hand, {hand.x, hand.y + 3.5}, {mid.x, mid.y + 4.5}});
    return m;
}

void PaintTool(Parts& parts, Point hand, double angleDeg) {
    const Palette& p = StagePalette();
    const Ramp wood = p.ramp("wood"), cloth = p.ramp("cloth");
    // The staff: a little below the hand, and long above it.
    const double a = (180.0 - angleDeg);
    // The tool's angle counts from upright: 0 gives a = 180, up in terms of At, and 90 points
    // right. The negative length puts the tail 6 pixels beyond the hand on the other side, for 26
    // in all.
    const Point tail = At(hand, a, -6);
    const Point tip = At(hand, a, 20);
    Mask staff = parts.New();
    Stroke(staff, {tail, tip}, 2.2);
    parts.Paint(staff, wood[4]);
    // The paper streamer zigzags down from the tip.
    Mask paper = parts.New();
    // Steps sideways, back towards the hand, sideways again and back. For an upright staff the
    // offsets from the tip are (-3, 0), (-3, 3), (0, 3) and (0, 6).
    const Point s1 = At(tip, a + 90, 3), s2 = At(s1, a + 180, 3), s3 = At(s2, a - 90, 3);
    const Point s4 = At(s3, a + 180, 3);
    Stroke(paper, {tip, s1, s2, s3, s4}, 1.8);
    parts.Paint(paper, cloth[6]);
    // floor keeps a slightly negative coordinate outside the frame; a plain cast would turn -0.4
    // into column 0.
    parts.b.Set(int(std::floor(tip.x)), int(std::floor(tip.y)), p.ramp("gold")[5]);
}

}  // namespace

void PaintMaiden(Bitmap& frame, const MaidenPose& pose) {
    const Palette& p = StagePalette();
    const Ramp red = p.ramp("red"), cloth = p.ramp("cloth"), skin = p.ramp("skin");
    const Ramp hair = p.ramp("hair");
    const uint8_t ink = p.ramp("outline")[0];
    Parts parts(frame);

    // Lifting the ground line raises the whole figure, since hip, feet and shading bounds are all
    // measured from it.
    const double ground = pose.ground - pose.rise;
    // Standing, the hip is 16 above the ground and the shoulder 27; at crouch 1 they are 7 and 16,
    // so the legs give way more than the trunk.
    const Point hip{pose.x, ground - 16 + 9 * pose.crouch};
    const Point shoulder{pose.x + pose.lean, hip.y - 11 + 2 * pose.crouch};
    const Point head{shoulder.x + 0.6 + pose.lean * 0.2, shoulder.y - 6.5 - pose.headUp * 0.3};
    const Point frontFoot{pose.x + pose.frontFoot, ground - pose.frontLift};
    const Point backFoot{pose.x + pose.backFoot, ground - pose.backLift};
    const Point frontShoulder{shoulder.x + 1.5, shoulder.y + 1.5};
    const Point backShoulder{shoulder.x - 1.5, shoulder.y + 1.5};
    // The peace sign overrides frontArm with an almost upright, shorter arm, though frontReach
    // still scales it.
    const Point frontHand = At(frontShoulder, pose.peace ? 165 : pose.frontArm,
                               (pose.peace ? 7.5 : 9.5) * pose.frontReach);
    const Point backHand = At(backShoulder, pose.backArm, 9.5 * pose.backReach);

    // Behind the body: the ponytail, the back sleeve, the back leg.
    Mask tail = parts.New();
    const Point nape{head.x - 4.5, head.y + 1.5};
    // At rest the ponytail hangs 8 degrees off vertical; a positive swing carries its end to the
    // right. The middle point of the stroke sits one pixel left to bend it.
    const Point tailEnd = At(nape, 8 + pose.hairSwing, 13);
    Stroke(tail, {nape, {(nape.x + tailEnd.x) / 2 - 1, (nape.y + tailEnd.y) / 2}, tailEnd}, 3.4);
    parts.Paint(tail, hair[1]);
    // Arms go behind the head: raised ones reach out above it.
    auto backArm = [&] {
        // The tool comes before sleeve and hand, so the hand closes over the staff.
        if (pose.tool == MaidenPose::Tool::Back) PaintTool(parts, backHand, pose.toolAngle);
        parts.Paint(Sleeve(parts, backShoulder, backHand), cloth[3]);
        Mask backHandMask = parts.New();
        backHandMask.AddEllipse(backHand.x, backHand.y + 0.5, 1.4, 1.4);
        parts.Paint(backHandMask, skin[2]);
    };
    backArm();
    // A darker range than the front leg's 0.75 to 0.35 keeps the two legs apart where they
    // overlap.
    parts.Shade(Leg(parts, hip, backFoot), red, int(hip.y), int(ground), 0.35, 0.1);

    // The kosode and the front of the hakama.
    Mask top = parts.New();
    Poly(top, {{shoulder.x - 4.5, shoulder.y},
               {shoulder.x + 4.5, shoulder.y},
               {hip.x + 5.5, hip.y},
               {hip.x - 5.5, hip.y}});
    parts.Shade(top, cloth, int(shoulder.y), int(hip.y), 1.0, 0.6);
    parts.Shade(Leg(parts, hip, frontFoot), red, int(hip.y), int(ground), 0.75, 0.35);
    // Painted after the top and both legs, the waist covers the seam where they meet around hip.y.
    Mask waist = parts.New();
    Poly(waist, {{hip.x - 5.8, hip.y - 2},
                 {hip.x + 5.8, hip.y - 2},
                 {hip.x + 6.2, hip.y + 3},
                 {hip.x - 6.2, hip.y + 3}});
    parts.Shade(waist, red, int(hip.y) - 2, int(hip.y) + 3, 0.8, 0.55);
    Mask band = parts.New();
    Stroke(band, {{hip.x - 5.5, hip.y - 1.5}, {hip.x + 5.5, hip.y - 1.5}}, 1.2);
    parts.Paint(band, red[1]);
    // The collar: red under-collar crossing at the throat.
    Mask collar = parts.New();
    Stroke(collar,
           {{shoulder.x - 2, shoulder.y},
            {shoulder.x + 0.5, shoulder.y + 3.5},
            {shoulder.x + 2.5, shoulder.y}},
           1.0);
    parts.Paint(collar, red[3]);

    // Feet in white tabi.
    for (const Point& f : {backFoot, frontFoot}) {
        Mask foot = parts.New();
        // Shifted one pixel right, the way she faces, and low enough to show under the hem.
        foot.AddEllipse(f.x + 1, f.y - 0.5, 2.6, 1.3);
        parts.Paint(foot, cloth[5]);
    }

    // The front sleeve and hand, and the milda in it.
    if (pose.tool == MaidenPose::Tool::Ride) {
        // The staff lies level, 8 above the raised ground line, and is painted before the front
        // arm so that the sleeve passes over it.
        Mask staff = parts.New();
        Stroke(staff, {{pose.x - 13, ground - 8}, {pose.x + 14, ground - 8}}, 2.2);
        parts.Paint(staff, p.ramp("wood")[4]);
    }
    auto frontArm = [&] {
        parts.Paint(Sleeve(parts, frontShoulder, frontHand), cloth[6]);
        Mask hand = parts.New();
        hand.AddEllipse(frontHand.x, frontHand.y + 0.5, 1.5, 1.5);
        parts.Paint(hand, skin[4]);
        if (pose.peace) {
            Mask fingers = parts.New();
            Stroke(fingers, {frontHand, {frontHand.x - 0.5, frontHand.y - 3.5}}, 0.9);
            Stroke(fingers, {frontHand, {frontHand.x + 1.5, frontHand.y - 3.2}}, 0.9);
            parts.Paint(fingers, skin[4]);
        }
        // Here the tool comes last and lies over the hand, the reverse of the back arm.
        if (pose.tool == MaidenPose::Tool::Front) PaintTool(parts, frontHand, pose.toolAngle);
    };
    frontArm();

    // The head: face, hair over the back and top, bangs, the bow.
    Mask face = parts.New();
    face.AddEllipse(head.x, head.y, 5.0, 5.4);
    parts.Paint(face, skin[4]);
    Mask hairMask = parts.New();
    hairMask.AddEllipse(head.x - 1.2, head.y - 0.8, 5.6, 5.6);
    Mask faceArea = parts.New();
    faceArea.AddEllipse(head.x + 2.4, head.y + 2.2, 3.9, 4.0);
    // Cutting this area out of the hair leaves the skin painted before visible. The bangs are
    // added only afterwards, because they reach into the area and would be cut as well.
    hairMask.Subtract(faceArea);
    Poly(hairMask, {{head.x - 1, head.y - 5},
                    {head.x + 5, head.y - 3},
                    {head.x + 4.5, head.y},
                    {head.x + 2.5, head.y - 1.5},
                    {head.x + 1, head.y - 0.5}});
    parts.Shade(hairMask, hair, int(head.y) - 6, int(head.y) + 5, 0.45, 0.05);
    Mask bow = parts.New();
    Poly(bow, {{nape.x, nape.y - 1}, {nape.x - 3, nape.y - 3.5}, {nape.x - 3, nape.y + 1.5}});
    Poly(bow, {{nape.x, nape.y - 1}, {nape.x + 1.5, nape.y - 4}, {nape.x + 2.5, nape.y}});
    parts.Paint(bow, red[5]);

    // Her eye and cheek.
    const int ex = int(std::floor(head.x + 2.8)), ey = int(std::floor(head.y + 0.5));
    const uint8_t eye = hair[0];
    // The eye patterns are placed relative to (ex, ey), in the right-hand half of the head.
    switch (pose.eyes) {
        case MaidenPose::Eyes::Open:
            frame.Set(ex, ey, eye);
            frame.Set(ex, ey + 1, eye);
            break;
        case MaidenPose::Eyes::Closed:
            frame.Set(ex - 1, ey + 1, eye);
            frame.Set(ex, ey + 1, eye);
            break;
        // Three pixels in the shape of a > sign.
        case MaidenPose::Eyes::Hurt:
            frame.Set(ex - 1, ey, eye);
            frame.Set(ex, ey + 1, eye);
            frame.Set(ex - 1, ey + 2, eye);
            break;
        // A small arch with its peak at (ex, ey).
        case MaidenPose::Eyes::Happy:
            frame.Set(ex - 1, ey + 1, eye);
            frame.Set(ex, ey, eye);
            frame.Set(ex + 1, ey + 1, eye);
            break;
        case MaidenPose::Eyes::Wink:
            frame.Set(ex - 1, ey, eye);
            frame.Set(ex, ey, eye);
            break;
    }
    frame.Set(ex - 1, ey + 3, p.ramp("pink")[4]);

    // Outlining the union at the end gives one contour around the figure instead of lines between
    // its parts.
    OutlineMask(frame, parts.all, ink);
}

// A quarter turn counter-clockwise, so width and height swap and an upright figure ends with its
// head to the left. With a source 32 wide, the top-right pixel (31, 0) goes to (0, 0) and the
// top-left one to (0, 31).
Bitmap TurnedLeft(const Bitmap& src) {
    Bitmap out(src.height(), src.width(), kKey);
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x) out.Set(y, src.width() - 1 - x, src.At(x, y));
    return out;
}

void PaintStar(Bitmap& frame, double cx, double cy, double r) {
    const Palette& p = StagePalette();
    Point pts[10];
    for (int i = 0; i < 10; ++i) {
        // Ten corners 36 degrees apart, starting at the top. Even ones lie at r and odd ones at
        // 0.45 r, so r = 10 alternates between 10 and 4.5 and gives five points.
        const double a = i * kPi / 5 - kPi / 2;
        const double rr = i % 2 == 0 ? r : r * 0.45;
        pts[i] = {cx + rr * std::cos(a), cy + rr * std::sin(a)};
    }
    Mask m(frame.width(), frame.height());
    m.AddPolygon(pts);
    frame.Paint(m, p.ramp("gold")[6]);
    OutlineMask(frame, m, p.ramp("gold")[1]);
}

}  // namespace zkdata

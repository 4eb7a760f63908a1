// The shrine maiden, drawn from a pose: white kosode with wide sleeves, red
// hakama, long black hair tied back with a red bow, white tabi; outlined like
// every sprite of the data set.  Drawn facing right; the left-facing frames
// are the mirror images.  Her tool, the milda, is a wooden staff with a paper
// streamer at its tip.
#pragma once

#include "data/kit/bitmap.h"

namespace zkdata {

struct MaidenPose {
    double x = 16;       // her centre line in the frame
    double ground = 47;  // the row her soles stand on
    double crouch = 0;   // 0 upright .. 1 deep crouch (the hips drop 9 rows)
    double lean = 0;     // shoulders ahead of the hips, in pixels (negative: back)
    double rise = 0;     // the whole body lifted, in pixels
    // Feet: ahead of the centre line (negative: behind) and lifted from the
    // ground, front and back leg.
    double frontFoot = 2, backFoot = -2, frontLift = 0, backLift = 0;
    // Arms: degrees from hanging down (90 forward, 180 straight up, negative
    // backward), and how far they reach (1 full).
    double frontArm = 12, backArm = -10, frontReach = 1, backReach = 1;
    double headUp = 0;     // the head tilted back, in pixels
    double hairSwing = 0;  // the ponytail swung back (positive) or forward
    enum class Eyes { Open, Closed, Hurt, Happy, Wink } eyes = Eyes::Open;
    // The milda: none, in the front hand, in the back hand, or lying under
    // her as she rides it.
    enum class Tool { None, Front, Back, Ride } tool = Tool::None;
    double toolAngle = 0;  // degrees from pointing up (90 pointing forward)
    bool peace = false;    // the front hand shows a peace sign by her face
};

// Draws the maiden into `frame` (cleared to the key beforehand by the caller).
void PaintMaiden(Bitmap& frame, const MaidenPose& pose);

// A copy of `src` turned a quarter turn counter-clockwise (the top goes to
// the left): the maiden lying on her back.
Bitmap TurnedLeft(const Bitmap& src);

// A small five-pointed star of radius r (the dizzy stars, the clear sparkle).
void PaintStar(Bitmap& frame, double cx, double cy, double r);

}  // namespace zkdata

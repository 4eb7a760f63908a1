// The maiden's poses, frame by frame, for each of her 50 animation pairs
// (drawn facing right).
#include <cmath>

#include "data/groups/player_group.h"

namespace zkdata {

namespace {

// Turns a pair number and a frame number into one pose, given as plain numbers for feet, arms,
// lean, hair and tool. PoseOf picks the case; the helpers build a base pose for a kind of
// movement, and the case then overwrites single fields. Later assignments win, so the helper has
// to run before the overrides. No state is kept, so equal arguments give equal poses. Frame
// numbers must fit the pair, since Fling indexes a table with them.
constexpr double kPi = 3.14159265358979323846;

using Eyes = MaidenPose::Eyes;
using Tool = MaidenPose::Tool;

// A step of a walk or run cycle: the feet swing opposite, the arms against them.
MaidenPose Stride(int n, int frames, double stride, double swing, double lean) {
    MaidenPose p;
    // One full turn of the sine is spread over the frames, so the cycle loops without a jump: with
    // 4 frames and stride 5 the front foot goes 0, 5, 0, -5. `frames` is a divisor and must not be
    // 0.
    const double phase = 2 * kPi * n / frames;
    p.frontFoot = stride * std::sin(phase);
    p.backFoot = -p.frontFoot;
    // The cosine is positive while the sine grows, so a foot is lifted only while it moves
    // forward. The lift peaks at 3, or at 4.5 for a stride above 5.
    p.frontLift = std::max(0.0, 3 * std::cos(phase)) * (stride > 5 ? 1.5 : 1);
    p.backLift = std::max(0.0, -3 * std::cos(phase)) * (stride > 5 ? 1.5 : 1);
    p.frontArm = -swing * std::sin(phase);
    p.backArm = swing * std::sin(phase);
    p.lean = lean;
    p.rise = std::fabs(std::sin(phase)) < 0.5 ? 1 : 0;
    p.hairSwing = 10 + 8 * lean;
    return p;
}

// Frame 0 is the push-off and ignores `armsUp`, frame 1 rises, and every other frame gets the
// falling pose. Fling and the sky catches pass 2 to start from that falling pose.
MaidenPose Airborne(int n, bool armsUp) {
    MaidenPose p;
    if (n == 0) {  // pushing off
        p.crouch = 0.35;
        p.frontArm = -30;
        p.backArm = -40;
        return p;
    }
    const bool rising = n == 1;
    p.rise = 2;
    p.frontFoot = rising ? 3 : 1;
    p.backFoot = rising ? -1 : -3;
    p.frontLift = rising ? 7 : 2;
    p.backLift = rising ? 4 : 1;
    p.frontArm = armsUp ? 165 : rising ? 150 : 110;
    p.backArm = armsUp ? -165 : rising ? -60 : -100;
    if (armsUp) p.frontReach = p.backReach = 1.5;
    p.hairSwing = rising ? -10 : 40;
    return p;
}

MaidenPose Crouch(int n, int frames) {
    MaidenPose p;
    // The crouch deepens evenly from 0.55 to 1, so 3 frames give 0.55, 0.775 and 1. A single frame
    // goes straight to 1, which also avoids dividing by zero.
    p.crouch = frames > 1 ? 0.55 + 0.45 * n / (frames - 1) : 1;
    p.frontFoot = 4;
    p.backFoot = -4;
    p.frontArm = 40;
    p.backArm = 20;
    return p;
}

MaidenPose Hurt(int n) {
    MaidenPose p;
    p.lean = -2.5;
    p.eyes = Eyes::Hurt;
    p.frontArm = 130 + 10 * n;
    p.backArm = -120;
    p.frontFoot = 3;
    p.backFoot = -4;
    p.backLift = 2;
    p.hairSwing = -20;
    return p;
}

// A throw of the lying milda: the arm swings through `from` to `to` over the
// frames, the hand snapping out on frame 2.
MaidenPose Fling(int n, double from, double to, bool air, double crouch) {
    MaidenPose p = air ? Airborne(2, false) : MaidenPose{};
    static constexpr double kSwing[5] = {0.0, 0.3, 0.95, 1.0, 0.7};
    // The table holds the share of the way from `from` to `to`, so `n` must be 0 to 4. For -60 to
    // 95, frame 2 gives 87.25, frame 3 the full 95, and frame 4 swings back to 48.5.
    p.frontArm = from + (to - from) * kSwing[n];
    p.backArm = -30;
    p.lean = n >= 2 ? 2 : -1;
    p.crouch = crouch;
    p.eyes = n == 2 ? Eyes::Closed : Eyes::Open;
    return p;
}

MaidenPose Hang(int n, bool bothArms) {
    MaidenPose p;
    p.rise = 3;
    p.frontReach = p.backReach = 1.6;
    p.frontArm = 168;
    p.backArm = bothArms ? -168 : -20;
    // Both feet shift by the same pixel on odd frames, so the legs sway together while the hair
    // runs through 0, 5, 0, -5.
    p.frontFoot = 1 + (n % 2);
    p.backFoot = -2 + (n % 2);
    p.frontLift = 1;
    p.backLift = 2;
    p.hairSwing = 5 * std::sin(n * kPi / 2);
    return p;
}

// Works on its own copy and sets only the tool fields, so the arm keeps whatever angle the caller
// gave it.
MaidenPose WithTool(MaidenPose p, double angle) {
    p.tool = Tool::Front;
    p.toolAngle = angle;
    return p;
}

}  // namespace

MaidenPose PoseOf(int pair, int n, int frames) {
    MaidenPose p;
    switch (pair) {
        case kStand:
            p.eyes = n == 1 ? Eyes::Closed : Eyes::Open;
            return p;
        case kHeadturn1:
        case kHeadturn2:
        case kHeadturn3:
        case kHeadturn4: {
            const int k = pair - kHeadturn1;
            // Each head turn animates one thing: the first raises the head, the second lowers it,
            // the third only blinks on frame 1, and the fourth only swings the hair.
            p.headUp = k == 0 ? 2.0 * n : k == 1 ? -1.5 * n : 0;
            p.eyes = (k == 2 && n == 1) ? Eyes::Closed : Eyes::Open;
            p.hairSwing = k == 3 ? 20.0 * n : 0;
            return p;
        }
        case kWalk:
            return Stride(n, frames, 5, 30, 0.5);
        case kRun:
            return Stride(n, frames, 7, 60, 2.5);
        case kJump:
            return Airborne(n, false);
        case kBrake:
            p.lean = -2.5;
            p.frontFoot = 6 + n;
            p.backFoot = -3;
            p.crouch = 0.25;
            p.frontArm = -50;
            p.backArm = -70;
            p.hairSwing = -15;
            return p;
        case kSit:
            return Crouch(n, frames);
        case kDamage:
            return Hurt(n);
        case kPutAttack:
            return Fling(n, -60, 95, false, 0.1);
        case kPutAttackU:
            return Fling(n, -20, 175, false, 0);
        case kPutAttackD:
            return Fling(n, 60, 20, false, 0.5);
        case kSkyPutAttack:
            return Fling(n, -60, 95, true, 0);
        case kSkyPutAttackD:
            return Fling(n, 80, 10, true, 0);
        case kLookup:
            p.headUp = 3;
            p.frontArm = 155;
            p.frontReach = 0.7;
            p.eyes = n == 1 ? Eyes::Closed : Eyes::Open;
            return p;
        case kReput: {
            MaidenPose c = Crouch(n < 2 ? n : 1, 2);
            // Replaces the depth Crouch computed: she sinks through 0.5 and 0.8, then comes up
            // through 0.4 and 0.2 with the tool in hand.
            c.crouch = n < 2 ? 0.5 + 0.3 * n : 0.4 - 0.2 * (n - 2);
            c.frontArm = n < 2 ? 30 : 20;
            if (n >= 2) c = WithTool(c, 10);
            return c;
        }
        case kHang:
            return Hang(n, false);
        case kHangup:
            return Hang(n, true);
        case kHangupClimb: {
            MaidenPose h = Hang(0, true);
            // Each frame lifts the body by 5 while the arms come down by 40 degrees and shorten,
            // so she seems to pull herself up past her hands.
            h.rise = 3 + 5 * n;
            h.crouch = 0.3 * n;
            h.frontArm = 178 - 40 * n;
            h.backArm = 172 - 40 * n;
            h.frontReach = h.backReach = 1 - 0.2 * n;
            return h;
        }
        case kNothangJump:
            return Airborne(n, true);
        case kHangMove: {
            MaidenPose h = Hang(n, true);
            h.frontReach = n % 2 ? 0.8 : 1;
            h.backReach = n % 2 ? 1 : 0.8;
            return h;
        }
        case kComplete:
            p.frontArm = 90 + 28 * n;
            p.backArm = -20;
            p.rise = n == 2 ? 3 : 0;
            p.eyes = Eyes::Happy;
            return p;
        case kPisu:
            p.peace = n >= 2;
            p.frontArm = n < 2 ? 60 + 50 * n : 165;
            p.eyes = n >= 2 ? Eyes::Wink : Eyes::Open;
            return p;
        case kHstand:
        case kHheadturn1:
        case kHheadturn2:
        case kHheadturn3:
        case kHheadturn4:
            // Maps a carrying head turn to its plain one by its distance from the first, for
            // example 30 - 28 + 1 = 3. Both runs in the enum must therefore keep the same order.
            return WithTool(
                PoseOf(pair == kHstand ? kStand : pair - kHheadturn1 + kHeadturn1, n, frames), 8);
        case kHwalk: {
            MaidenPose w = Stride(n, frames, 5, 15, 0.5);
            // Fixes the arm that carries, so only the back arm still swings with the step.
            w.frontArm = 30;
            return WithTool(w, -35);
        }
        case kHjump:
            return WithTool(Airborne(n, false), 20);
        case kHskycatch:
        case kHskycatch2: {
            MaidenPose a = Airborne(2, false);
            a.frontArm = 120 - 25 * n;
            return n >= 1 ? WithTool(a, 30) : a;
        }
        case kHcatch:
            p.frontArm = 110 - 25 * n;
            p.lean = n == 0 ? -1.5 : 0;
            p.crouch = n == 1 ? 0.3 : 0;
            return n >= 1 ? WithTool(p, 20) : p;
        case kHfly: {
            MaidenPose r = Crouch(1, 2);
            r.crouch = 0.7;
            r.rise = 1 + (n % 2);
            r.frontFoot = 5;
            r.backFoot = 1;
            r.frontLift = r.backLift = 6;
            r.frontArm = 70;
            r.backArm = 50;
            // Set directly because WithTool would put the tool in the front hand.
            r.tool = Tool::Ride;
            r.hairSwing = 50;
            return r;
        }
        case kHskythrowU:
            // The tool leaves the hand after frame 2 here and in the sideways throws, but already
            // after frame 1 in the downward throw.
            return n < 3 ? WithTool(Fling(n, 60, 175, true, 0), 0) : Fling(n, 60, 175, true, 0);
        case kHskythrowD: {
            MaidenPose a = Fling(n, 100, 10, true, 0);
            return n < 2 ? WithTool(a, 180) : a;
        }
        case kHskythrowLR: {
            MaidenPose a = Fling(n, -40, 90, true, 0);
            return n < 3 ? WithTool(a, 90) : a;
        }
        case kHdamage:
            return WithTool(Hurt(n), -20);
        case kHthrowLR: {
            MaidenPose g = Fling(n, -40, 90, false, 0.1);
            return n < 3 ? WithTool(g, 90) : g;
        }
        case kHput: {
            MaidenPose c = Crouch(1, 2);
            c.crouch = 0.3 + 0.25 * std::min(n, 2);
            c.frontArm = 60;
            return n < 2 ? WithTool(c, 100) : c;
        }
        case kHbrake:
            return WithTool(PoseOf(kBrake, n, frames), -20);
        case kHsit:
            return WithTool(Crouch(n, frames), 15);
        case kHrun: {
            MaidenPose r = Stride(n, frames, 7, 30, 2.5);
            r.frontArm = 40;
            return WithTool(r, 60);
        }
        case kHlookup:
            p = PoseOf(kLookup, n, frames);
            // The front arm is already raised by the borrowed pose, so the tool goes to the back
            // hand. kHpisu does the same.
            p.tool = Tool::Back;
            p.backArm = 10;
            p.toolAngle = -10;
            return p;
        case kHfloat:
            p.rise = 2;
            p.frontArm = 175;
            p.backArm = 170;
            p.frontFoot = 1;
            p.backFoot = -1;
            p.frontLift = 2 + (n % 2);
            p.backLift = 1;
            p.hairSwing = -30;
            return WithTool(p, 90);
        case kHpisu:
            p = PoseOf(kPisu, n, frames);
            p.tool = Tool::Back;
            p.backArm = 15;
            p.toolAngle = -5;
            return p;
        default:
            return p;
    }
}

}  // namespace zkdata

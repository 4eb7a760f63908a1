#include "game/tools/tech_models.h"

#include <cmath>
#include <initializer_list>

#include "engine/sprite/sprite_list.h"
#include "world/enemies/enemy.h"
#include "world/player/player.h"
#include "world/stage/stage_map.h"

namespace {

constexpr uint8_t kRight = KEY_RIGHT, kLeft = KEY_LEFT, kUp = KEY_UP, kDown = KEY_DOWN;
constexpr uint8_t kJump = KEY_C;

// On her way right: a full jump at the end of the ground and when a wall
// holds her up.  The models of the techniques do their own steps first.
class Walker : public TechniqueModel {
public:
    explicit Walker(std::vector<FloorSpan> floor) : floor_(std::move(floor)) {}

    uint8_t Keys(const ModelView& v) override {
        if (v.state >= PLAYER_ENTER) return 0;  // the fly-in takes no input
        ++frames_;
        return Walk(v);
    }

protected:
    // Right, with jumps where the way needs them; `jumpHeld` frames of jump
    // make the jump's height.
    uint8_t Walk(const ModelView& v, int32_t jumpHeld = 22) {
        if (jumpLeft_ > 0) {
            --jumpLeft_;
            return kRight | (jumpLeft_ > 0 ? kJump : 0);
        }
        if (v.worldX > progress_ + 2 || !v.grounded) {
            progress_ = v.worldX;
            stuck_ = 0;
        } else {
            ++stuck_;
        }
        if (!v.grounded) return kRight;
        const bool here = OnFloor(v.worldX), ahead = OnFloor(v.worldX + 20);
        if (stuck_ >= 12 || (here && !ahead) || (!here && !ahead) || EnemyAhead(v)) {
            jumpLeft_ = jumpHeld;
            stuck_ = 0;
            ++jumps_;
            return kRight | kJump;
        }
        return kRight;
    }

    bool OnFloor(double x) const { return ::OnFloor(floor_, x); }

    // An enemy close ahead at her height.
    static bool EnemyAhead(const ModelView& v) {
        for (int32_t i = 0; i < g_spriteList.count; ++i) {
            const auto* e = dynamic_cast<const Enemy*>(g_spriteList.items[size_t(i)]);
            if (!e || e->dead) continue;
            const double dx = e->posX - (v.player->posX + v.player->frameWidth / 2.0);
            if (dx > 0 && dx < 44 && std::abs(e->posY - v.player->posY) < 48) return true;
        }
        return false;
    }

    int32_t frames_ = 0;  // frames since the fly-in ended
    int32_t jumps_ = 0;

private:
    std::vector<FloorSpan> floor_;
    double progress_ = -1000;
    int32_t stuck_ = 0;
    int32_t jumpLeft_ = 0;
};

// Walking: right only while below running speed.
class WalkModel : public Walker {
public:
    using Walker::Walker;
    uint8_t Keys(const ModelView& v) override {
        if (v.state >= PLAYER_ENTER) return 0;
        return v.speedX < 1.4 ? kRight : 0;
    }
};

// Running right, then the other way until the brake has stopped her, then
// right again.
class BrakeModel : public Walker {
public:
    using Walker::Walker;
    uint8_t Keys(const ModelView& v) override {
        if (v.state >= PLAYER_ENTER) return 0;
        switch (phase_) {
            case 0:
                if (v.worldX > 200 && v.state == PLAYER_RUN) phase_ = 1;
                return kRight;
            case 1:
                if (v.state == PLAYER_BRAKE) phase_ = 2;
                return kLeft;
            case 2:
                if (v.state != PLAYER_BRAKE) phase_ = 3;
                return kLeft;
            default:
                return Walk(v);
        }
    }

private:
    int32_t phase_ = 0;
};

// From `at` on, stands still, holds `keys` for `frames` frames, then goes on.
class PoseModel : public Walker {
public:
    PoseModel(std::vector<FloorSpan> floor, uint8_t keys, int32_t frames, bool stopFirst)
        : Walker(std::move(floor)), keys_(keys), holdFrames_(frames), stopFirst_(stopFirst) {}
    uint8_t Keys(const ModelView& v) override {
        if (v.state >= PLAYER_ENTER) return 0;
        switch (phase_) {
            case 0:
                if (v.worldX > 200) phase_ = stopFirst_ ? 1 : 2;
                return phase_ == 0 ? Walk(v) : 0;
            case 1:
                if (v.speedX == 0.0) phase_ = 2;
                return 0;
            case 2:
                if (++held_ >= holdFrames_) phase_ = 3;
                return keys_;
            default:
                return Walk(v);
        }
    }

private:
    uint8_t keys_;
    int32_t holdFrames_;
    bool stopFirst_;
    int32_t phase_ = 0;
    int32_t held_ = 0;
};

// A model with the milda: steps one after another, then the walk to the goal.
struct MildaStep {
    enum Kind : uint8_t {
        kSummon,      // the milda button until the milda is in her hands
        kWalkTo,      // on her way until her middle is past x `value`
        kStop,        // nothing held until she stands still
        kTap,         // `keys` pressed for one frame
        kWait,        // `value` frames of nothing
        kJumpTap,     // a jump, `keys` pressed on its frame `value`
        kLand,        // nothing held until she is on the ground
        kJumpHold,    // a jump holding `keys` with it for `value` frames
        kUntilState,  // nothing held until her state is `value` (at most 60 frames)
        kHoldTo,      // `keys` held until her middle is past x `value` (at most 600 frames)
        kHoldUntil,   // `keys` held until her state is `value` (at most 120 frames)
        kMildaNear,   // nothing held until the flying-in milda is within `value` of her
        kHoldWhile,   // `keys` held while her state is `value` (at most 600 frames)
    };
    Kind kind;
    double value = 0;
    uint8_t keys = 0;
};

class MildaModel : public Walker {
public:
    MildaModel(std::vector<FloorSpan> floor, std::vector<MildaStep> steps)
        : Walker(std::move(floor)), steps_(std::move(steps)) {}

    uint8_t Keys(const ModelView& v) override {
        if (v.state >= PLAYER_ENTER) return 0;
        while (at_ < steps_.size()) {
            const MildaStep& s = steps_[at_];
            const int32_t t = count_++;
            switch (s.kind) {
                case MildaStep::kSummon:
                    if (v.mildaMode == MILDA_HELD) break;
                    // A press when it does something: the summon of a milda
                    // out of play, or the call of one that lies somewhere.
                    if (!Callable(v)) return t > kSummonLimit ? Walk(v) : 0;
                    return t % 20 == 0 ? KEY_A : 0;
                case MildaStep::kWalkTo:
                    if (v.worldX > s.value) break;
                    return Walk(v);
                case MildaStep::kStop:
                    if (v.speedX == 0.0 && v.grounded) break;
                    return 0;
                case MildaStep::kTap:
                    if (t >= 2) break;
                    return t == 0 ? s.keys : 0;
                case MildaStep::kWait:
                    if (t >= int32_t(s.value)) break;
                    return 0;
                case MildaStep::kJumpTap:
                    if (t > int32_t(s.value)) break;
                    return uint8_t((t < int32_t(s.value) ? KEY_C : 0) |
                                   (t == int32_t(s.value) ? s.keys : 0));
                case MildaStep::kLand:
                    if (v.grounded) break;
                    return 0;
                case MildaStep::kJumpHold:
                    if (t >= int32_t(s.value)) break;
                    return uint8_t(KEY_C | s.keys);
                case MildaStep::kUntilState:
                    if (v.state == uint8_t(s.value) || t >= 60) break;
                    return 0;
                case MildaStep::kHoldTo:
                    if (v.worldX > s.value || t >= 600) break;
                    return s.keys;
                case MildaStep::kHoldUntil:
                    if (v.state == uint8_t(s.value) || t >= 120) break;
                    return s.keys;
                case MildaStep::kHoldWhile:
                    if (v.state != uint8_t(s.value) || t >= 600) break;
                    return s.keys;
                case MildaStep::kMildaNear: {
                    const Milda& m = v.player->milda;
                    if ((m.mode == MILDA_APPEAR && m.posX > v.player->posX - s.value) || t >= 300)
                        break;
                    return 0;
                }
            }
            ++at_;
            count_ = 0;
        }
        return Walk(v);
    }

private:
    // The milda button brings the milda back from here (the summon step).
    static bool Callable(const ModelView& v) {
        switch (v.mildaMode) {
            case MILDA_NOTLIVE:
            case MILDA_ATTACK_CANCEL:
            case MILDA_ATTACK_CANCEL2:
            case MILDA_SIDEPUT_CANCEL:
            case MILDA_UPPUT_CANCEL:
                return true;
            default:
                return v.player->milda.IsPut() != 0;
        }
    }
    // A milda that does not come back: on without it.
    static constexpr int32_t kSummonLimit = 300;

    std::vector<MildaStep> steps_;
    size_t at_ = 0;
    int32_t count_ = 0;
};

using S = MildaStep;
using Steps = std::vector<MildaStep>;

Steps Join(std::initializer_list<Steps> parts) {
    Steps all;
    for (const Steps& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// Thrown from where she stops after x `at` with `keys`, called back after `wait` frames.
Steps ThrowAt(double at, uint8_t keys, double wait) {
    return {{S::kSummon},       {S::kWalkTo, at}, {S::kStop},
            {S::kTap, 0, keys}, {S::kWait, wait}, {S::kSummon}};
}

// Stopped after x `at`, a jump at the wall with the milda button held sticks
// the milda in it; she hangs from it, then jumps up.
Steps UpTheWall(double at) {
    return {{S::kWalkTo, at},
            {S::kStop},
            {S::kJumpHold, 22, kRight | KEY_A},
            {S::kUntilState, PLAYER_HANG},
            {S::kWait, 20},
            {S::kJumpHold, 22, kRight},
            {S::kLand}};
}

// A jump from the edge of the pit under the low ceiling with the milda button
// held sticks the milda in the ceiling; she hangs below it.
Steps IntoTheCeiling() {
    return {{S::kSummon},
            {S::kWalkTo, 299},
            {S::kJumpHold, 22, kRight | KEY_A},
            {S::kUntilState, PLAYER_HANGUP}};
}

// A ride: the milda thrown back with `keys` from where she stops after x
// `at`; she is on it once it comes back.
Steps RideBack(double at, uint8_t keys) {
    return {{S::kSummon}, {S::kWalkTo, at}, {S::kStop}, {S::kTap, 0, keys}};
}

// The milda techniques' steps.
Steps MildaSteps(int32_t number) {
    switch (number) {
        case 9:  // thrown sideways at the zombie
            return ThrowAt(200, kRight | KEY_A, 60);
        case 10:  // thrown straight up
            return ThrowAt(200, kUp | KEY_A, 90);
        case 11:  // thrown down from the air
            return {{S::kSummon}, {S::kWalkTo, 200}, {S::kStop},  {S::kJumpTap, 12, kDown | KEY_A},
                    {S::kLand},   {S::kWait, 30},    {S::kSummon}};
        case 12:  // called, then on with it
            return {{S::kSummon}};
        case 13:  // thrown sideways from the air at the zombie
            return {{S::kSummon}, {S::kWalkTo, 200}, {S::kStop},  {S::kJumpTap, 6, kRight | KEY_A},
                    {S::kLand},   {S::kWait, 40},    {S::kSummon}};
        case 14:  // put down at her feet and picked up again
            return {{S::kSummon},   {S::kWalkTo, 200},   {S::kStop},    {S::kTap, 0, KEY_A},
                    {S::kWait, 30}, {S::kTap, 0, KEY_A}, {S::kWait, 30}};
        case 15:  // thrown back at the panel, which sends it on: she rides it over the pit
            return Join({RideBack(250, kLeft | KEY_A),
                         {{S::kUntilState, PLAYER_HFLY}, {S::kHoldWhile, PLAYER_HFLY, kRight}}});
        case 16:  // stuck in the wall, left, and hung from again with a jump; then up
            return {{S::kSummon},
                    {S::kWalkTo, 350},
                    {S::kStop},
                    {S::kJumpHold, 22, kRight | KEY_A},
                    {S::kUntilState, PLAYER_HANG},
                    {S::kWait, 20},
                    {S::kTap, 0, kLeft | KEY_C},
                    {S::kLand},
                    {S::kHoldTo, 345, kRight},
                    {S::kJumpHold, 22, kRight},
                    {S::kUntilState, PLAYER_HANG},
                    {S::kWait, 20},
                    {S::kJumpHold, 22, kRight},
                    {S::kLand},
                    {S::kSummon}};
        case 17:  // a jump to the rope over the pit, along it hand over hand, down beyond
            return {{S::kWalkTo, 290},
                    {S::kJumpHold, 22, kRight},
                    {S::kUntilState, PLAYER_HANG_STILL},
                    {S::kHoldTo, 600, kRight},
                    {S::kTap, 0, kDown},
                    {S::kLand}};
        case 18:  // hung below the milda in the ceiling, slipping: pulled up, then off
            return Join({IntoTheCeiling(),
                         {{S::kWait, 40},
                          {S::kTap, 0, kUp},
                          {S::kUntilState, PLAYER_HANGUP},
                          {S::kTap, 0, kRight | KEY_C},
                          {S::kLand},
                          {S::kSummon}}});
        case 19:  // stuck in the wall at the top of a jump: she hangs from it, then up
            return Join({{{S::kSummon}}, UpTheWall(350)});
        case 20:  // stuck in the low ceiling over the pit, hung from it, off to the far side
            return Join({IntoTheCeiling(),
                         {{S::kWait, 10}, {S::kTap, 0, kRight | KEY_C}, {S::kLand}, {S::kSummon}}});
        case 22:  // put down, then thrown from the ground at the soil wall
            return {{S::kSummon},        {S::kWalkTo, 250}, {S::kStop},
                    {S::kTap, 0, KEY_A}, {S::kWait, 30},    {S::kTap, 0, kRight | KEY_A},
                    {S::kWait, 60},      {S::kSummon}};
        case 23:  // put down at the pit, then thrown from the air at the soil block
            return {{S::kSummon},
                    {S::kWalkTo, 270},
                    {S::kStop},
                    {S::kTap, 0, KEY_A},
                    {S::kWait, 30},
                    {S::kWalkTo, 295},
                    {S::kJumpTap, 10, kRight | KEY_A},
                    {S::kLand},
                    {S::kSummon}};
        case 24:  // thrown at the soil wall, which breaks
            return ThrowAt(250, kRight | KEY_A, 40);
        case 25:  // thrown at the switch, whose blocks bridge the pit
            return ThrowAt(150, kRight | KEY_A, 30);
        case 26:  // thrown at the reflector; she rides it back a little and hops off
            return Join(
                {RideBack(200, kRight | KEY_A),
                 {{S::kUntilState, PLAYER_HFLY}, {S::kWait, 10}, {S::kTap, 0, KEY_C}, {S::kLand}}});
        case 27:  // thrown at the panel, which sends it up to the switch over the pit
            return ThrowAt(250, kRight | KEY_A, 30);
        case 28:  // a jump held on: she floats with the milda
            return {{S::kSummon}, {S::kWalkTo, 250}, {S::kJumpHold, 80, kRight}, {S::kLand}};
        case 30:  // a jump into the summoned milda's way: caught in the air
            return {{S::kTap, 0, KEY_A}, {S::kMildaNear, 150}, {S::kJumpHold, 22, 0}, {S::kLand}};
        case 31:  // thrown back at the reflector, then a run: it catches her up at speed
            return Join({RideBack(220, kLeft | KEY_A),
                         {{S::kWait, 12},
                          {S::kHoldUntil, PLAYER_HFLY, kRight},
                          {S::kHoldWhile, PLAYER_HFLY, kRight}}});
        case 32:  // the soil block broken, up the wall by the milda, floating down beyond
            return Join(
                {ThrowAt(180, kRight | KEY_A, 30),
                 UpTheWall(414),
                 {{S::kSummon}, {S::kWalkTo, 540}, {S::kJumpHold, 80, kRight}, {S::kLand}}});
        default:
            return {};
    }
}

// The techniques that have a model, in order.
constexpr int32_t kModelled[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
                                 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32};

}  // namespace

ModelView ViewOf(const Player& p) {
    ModelView view;
    view.player = &p;
    view.worldX = p.posX + p.frameWidth / 2.0 + g_stageMap.scrollX;
    view.speedX = p.speedX;
    view.grounded = !p.airborne;
    view.state = p.state;
    view.mildaMode = p.milda.mode;
    return view;
}

std::vector<int32_t> ModelledTechniques() {
    return {std::begin(kModelled), std::end(kModelled)};
}

std::unique_ptr<TechniqueModel> MakeStageWalker(const formats::StageFile& stage) {
    return std::make_unique<Walker>(FloorSpansOf(stage));
}

std::unique_ptr<TechniqueModel> MakeTechniqueModel(int32_t number,
                                                   const formats::StageFile& stage) {
    std::vector<FloorSpan> floor = FloorSpansOf(stage);
    switch (number) {
        case 1:
            return std::make_unique<WalkModel>(std::move(floor));
        case 2:
        case 4:
        case 5:
        case 21:
        case 29:
            return std::make_unique<Walker>(std::move(floor));
        case 3:
            return std::make_unique<BrakeModel>(std::move(floor));
        case 6:
            return std::make_unique<PoseModel>(std::move(floor), kDown, 40, false);
        case 7:
            return std::make_unique<PoseModel>(std::move(floor), kDown, 90, true);
        case 8:
            return std::make_unique<PoseModel>(std::move(floor), kUp, 90, true);
        default: {
            std::vector<MildaStep> steps = MildaSteps(number);
            if (steps.empty()) return nullptr;
            return std::make_unique<MildaModel>(std::move(floor), std::move(steps));
        }
    }
}

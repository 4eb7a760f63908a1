#include "game/tools/tech_models.h"

#include <cmath>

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

// The techniques that have a model, in order.
constexpr int32_t kModelled[] = {1, 2, 3, 4, 5, 6, 7, 8, 29};

}  // namespace

ModelView ViewOf(const Player& p) {
    ModelView view;
    view.player = &p;
    view.worldX = p.posX + p.frameWidth / 2.0 + g_stageMap.scrollX;
    view.speedX = p.speedX;
    view.grounded = !p.airborne;
    view.state = p.state;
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
        default:
            return nullptr;
    }
}

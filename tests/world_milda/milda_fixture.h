// The milda's tests: the replay world of the player's tests (the data set in
// a folder of the test's own, a headless screen, the null sound output, a
// fixed random seed), with steps that put the milda where a case needs it.
#pragma once

#include <string>
#include <vector>

#include "engine/sound/sound_log.h"
#include "tests/world_player/replay_fixture.h"

namespace milda_test {

// Where she stands after the entry on the flat stage: the floor's top at
// y 208, her frame 32 x 48, facing right.
inline constexpr double kStandX = 122.5, kStandY = 160.0;
inline constexpr int kEntryFrames = 81;
inline constexpr double kGravity = 5.0 / 12.0;

// A jump as her update makes it: the handler sets the speed, the sprite
// moves by the speed the last frame's handler left (before that frame's
// gravity), then gravity is added.  Element k - 1 is the y after frame k of
// a jump whose first frame is the press; `cutAt` (0: never) is the frame in
// which the button is let go (a speed below -4 becomes -4).
inline std::vector<double> JumpYs(double y0, int frames, double start = -9.0, int cutAt = 0) {
    std::vector<double> ys;
    double y = y0, speed = 0.0, moveBy = 0.0;
    for (int k = 1; k <= frames; ++k) {
        if (k == 1) speed = start;
        if (k == cutAt && speed < -4.0) speed = -4.0;
        y += moveBy;
        moveBy = speed;
        speed += kGravity;
        if (speed > 10.0) speed = 10.0;
        ys.push_back(y);
    }
    return ys;
}

class MildaReplay : public player_test::Replay {
protected:
    Milda& milda() { return world.player.milda; }
    const replay::FrameState& At(size_t frameFromStart) const {
        return world.history()[start_ + frameFromStart - 1];
    }

    // The entry on the stage built, then the milda in her hands and she
    // standing with it (as picking it up leaves her), facing right.
    void StandWithMilda() {
        ASSERT_EQ(EnterAndStand(), kEntryFrames);
        Player& p = player();
        p.milda.vx = p.milda.vy = 0.0;
        p.milda.SetSurfaceAni(nullptr, &p.milda.Ani(MILDA_ANI_NOTLIVE));
        p.milda.SetMode(MILDA_HELD);
        p.SetLook(PIMG_HSTAND, PANI_HSTAND, true);
        p.SetState(PLAYER_HSTAND);
        TakePlayedSounds();
        MarkStart();
    }
    // The milda at (x, y) moving at (vx, vy).
    void PlaceMilda(double x, double y, double vx, double vy) {
        Milda& m = milda();
        m.posX = x;
        m.posY = y;
        m.x = int32_t(x);
        m.y = int32_t(y);
        m.vx = vx;
        m.vy = vy;
    }
    // The sounds played since the last look include `name`.
    static bool PlayedNow(const std::string& name) {
        for (const PlayedSound& s : TakePlayedSounds())
            if (s.name == name) return true;
        return false;
    }
    // Frame 1 of At() is the next frame run.
    void MarkStart() { start_ = world.history().size(); }

    // The first frame (1-based from the start mark, at or after `from`) in
    // which she was in `state`, or the milda in `mode`; 0: none.
    size_t FirstState(uint8_t state, size_t from = 1) const {
        const auto& h = world.history();
        for (size_t i = start_ + from - 1; i < h.size(); ++i)
            if (h[i].state == state) return i - start_ + 1;
        return 0;
    }
    size_t FirstMode(uint8_t mode, size_t from = 1) const {
        const auto& h = world.history();
        for (size_t i = start_ + from - 1; i < h.size(); ++i)
            if (h[i].mildaMode == mode) return i - start_ + 1;
        return 0;
    }
    static bool Played(const replay::FrameState& s, const std::string& name) {
        for (const std::string& played : s.sounds)
            if (played == name) return true;
        return false;
    }

    // A stage one screen wide and tall with the floor of FlatStage and a
    // wall of two cells from row 0 down to `bottomRow` at `column`.
    void WallStage(int32_t column, int32_t bottomRow = 26, int32_t attr = HIT_SOLID) {
        FlatStage();
        world.stage.Block(column, 0, 2, bottomRow, attr);
    }

    size_t start_ = 0;
};

}  // namespace milda_test

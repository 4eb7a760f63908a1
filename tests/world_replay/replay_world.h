// The world-level replay: the player loaded from the data set on a stage of
// ReplayStage, moved a frame at a time as the game scene moves the world
// (her input step, the display list's move, the camera), with one trace line
// a frame.  The caller provides the data set as the working folder, a
// headless screen and the null sound output (see the test fixtures).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tests/world_replay/replay_stage.h"
#include "world/player/player.h"

namespace replay {

// One frame's input bytes.
struct Keys {
    uint8_t held = 0, pressed = 0, released = 0;
};

// Held bytes frame by frame, with the pressed and released bytes made from
// the changes between frames (the keyboard's own rule).
class Script {
public:
    // `bits` held for `frames` frames.
    Script& Hold(uint8_t bits, int frames);
    Script& Idle(int frames) { return Hold(0, frames); }
    const std::vector<Keys>& frames() const { return frames_; }

private:
    std::vector<Keys> frames_;
    uint8_t last_ = 0;
};

// What a frame left, for the tests to check without parsing the trace.
struct FrameState {
    int32_t frame = 0;
    uint8_t state = 0;
    double x = 0, y = 0, speedX = 0, speedY = 0;
    int32_t hearts = 0, coins = 0, lives = 0, ribbons = 0;
    bool miss = false, goal = false, checkpoint = false;
    int32_t scrollX = 0, scrollY = 0;
    // Her milda.
    uint8_t mildaMode = 0;
    double mildaX = 0, mildaY = 0, mildaVX = 0, mildaVY = 0;
    std::vector<std::string> sounds;
};

class ReplayWorld {
public:
    // Loads the effects, the shared sounds and the player (0 when something
    // failed to load), with an empty display list and stage grid.
    int Load();
    void Release();

    // The stage's start as the game scene makes it: the display list holds
    // the player, the milda and its balloon, the milda is out of play, the
    // grid is activated with the view's top-left at (left, top), and she
    // flies in (or walks in, as after a checkpoint).
    void Start(int32_t left, int32_t top, bool walkIn = false);

    // One frame of play; returns its trace line.  The scene's reactions to
    // the goal (she takes the goal pose) and to the flags follow the line.
    std::string Frame(const Keys& keys);
    // Every frame of a script; the trace lines joined by newlines.
    std::string Run(const Script& script);
    std::string Run(int idleFrames) { return Run(Script().Idle(idleFrames)); }

    const FrameState& last() const { return last_; }
    const std::vector<FrameState>& history() const { return history_; }
    static std::string TraceLine(const FrameState& s);

    Player player;
    ReplayStage stage;

private:
    FrameState last_;
    std::vector<FrameState> history_;
};

}  // namespace replay

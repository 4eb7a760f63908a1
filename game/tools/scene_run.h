// A headless run of the game program with a chosen scene in place of the
// logo: the tests of the playing scenes and the recording of the model runs
// start the program as it starts, then enter the scene they drive.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

class Scene;

struct SceneRunOptions {
    // After the start-up, before the first frame: chooses the scene (see
    // EnterInstead).  Without it the logo runs as usual.
    std::function<void()> start;
    // Before frame `frame` (from 1); false ends the run before that frame.
    std::function<bool(uint32_t frame)> beforeFrame;
    std::function<void(const std::string&)> message;  // each message box, as one line
    uint32_t seed = 1;
};

// Runs in the working folder, headless, with the null sound output and the
// virtual clock; returns the program's exit code.
int RunScene(const SceneRunOptions& options);

// Leaves the current scene and enters `scene`, which becomes current
// whatever its Enter gave; returns that result.
int EnterInstead(Scene& scene);

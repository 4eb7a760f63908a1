// `MovePatRecorder`: turns mouse movements into one track point a frame at
// a speed that grows by the acceleration after every point.
#pragma once

#include <cstdint>
#include <vector>

#include "formats/movement_file.h"

struct MovePatRecorder {
    // Points a track may hold at most (about 4.6 hours of frames); a
    // recording stops growing there.
    static constexpr size_t kMaxPoints = 1000000;
    // A new recording's room.
    static constexpr size_t kInitialRoom = 600;

    bool recording = false;
    double speed = 0;         // pixels per frame
    double acceleration = 0;  // pixels per frame per frame

    // One mouse position: `origin` is the recorded object's stage position
    // (the first point of an empty track), `scroll` the view's scroll
    // position, (x, y) the mouse in view pixels; with `axisOnly` only the
    // longer axis moves.  Returns the number of points added.
    size_t Record(std::vector<formats::MovePatPoint>& points, formats::MovePatPoint origin,
                  formats::MovePatPoint scroll, int32_t x, int32_t y, bool axisOnly);

    // Appends the last point (the origin on an empty track) `frames` times.
    static size_t AddPause(std::vector<formats::MovePatPoint>& points, formats::MovePatPoint origin,
                           int32_t frames);

    // The frames to make for a distance: distance / speed, or, when the
    // speed is exactly 0, the time to cover it from rest; 0 for anything
    // that is not a finite number of frames at least 0.
    size_t FramesFor(double distance) const;
};

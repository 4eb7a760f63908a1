/*
 * Each mouse position becomes a run of points from the track's last point towards the mouse,
 * spaced by the current speed. Record works out the distance, FramesFor bounds the number of
 * points, and the loop stops early once acceleration has used the distance up. The grown speed
 * stays in the struct and carries over to the next call.
 */
#include "editor/model/move_pat_recorder.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

using formats::MovePatPoint;

size_t MovePatRecorder::FramesFor(double d) const {
    // At speed 4 a distance of 100 gives 25 frames; from rest with acceleration 2 it gives
    // sqrt(400) / 2 = 10. With both at 0 the result is NaN, which the next line turns into 0.
    double n = speed != 0
                   ? d / speed
                   : (std::sqrt(speed * speed + 2 * acceleration * d) - speed) / acceleration;
    if (!std::isfinite(n) || n < 1) return 0;
    return n >= double(kMaxPoints) ? kMaxPoints : static_cast<size_t>(n);
}

size_t MovePatRecorder::Record(std::vector<MovePatPoint>& points, MovePatPoint origin,
                               MovePatPoint scroll, int32_t x, int32_t y, bool axisOnly) {
    if (!recording) return 0;
    size_t added = 0;
    if (points.empty()) {
        if (points.capacity() < kInitialRoom) points.reserve(kInitialRoom);
        points.push_back(origin);
        added = 1;
    }
    MovePatPoint last = points.back();
    // The previous point in view pixels, and the target.
    double px = double(last.x) - scroll.x;
    double py = double(last.y) - scroll.y;
    double tx = x;
    double ty = y;
    if (axisOnly) {
        // On a tie the horizontal part is dropped and the track moves vertically.
        if (std::abs(tx - px) <= std::abs(ty - py))
            tx = px;
        else
            ty = py;
    }
    double d = std::hypot(tx - px, ty - py);
    // The inner min keeps the unsigned subtraction from wrapping when the track is already over
    // the limit.
    size_t n = std::min(FramesFor(d), kMaxPoints - std::min(kMaxPoints, points.size()));

    double posX = last.x;
    double posY = last.y;
    double travelled = 0;
    // With speed 4, acceleration 1 and d 20, n is 5, but the distances run 4, 9, 15, 22, so three
    // points are added. The rest is covered by the next call, which starts at the last point. A d
    // of 0 gives n = 0, so the divisions by d are not reached.
    for (size_t i = 0; i < n; ++i) {
        travelled += speed;
        if (travelled > d) break;
        posX += (tx - px) * speed / d;
        posY += (ty - py) * speed / d;
        points.push_back({static_cast<int32_t>(posX), static_cast<int32_t>(posY)});
        ++added;
        speed += acceleration;
    }
    return added;
}

size_t MovePatRecorder::AddPause(std::vector<MovePatPoint>& points, MovePatPoint origin,
                                 int32_t frames) {
    if (frames <= 0 || points.size() >= kMaxPoints) return 0;
    size_t n = std::min<size_t>(size_t(frames), kMaxPoints - points.size());
    MovePatPoint last = points.empty() ? origin : points.back();
    points.insert(points.end(), n, last);
    return n;
}

/*
 * Spaces pieces along a track, either by point index or by distance along its lines, and closes it
 * with end pieces. Positions are cut to whole pixels before the first point is subtracted.
 */
#include "editor/model/track_placement.h"

#include <cmath>

#include "world/objects/object_types.h"

using formats::MovePatPoint;

std::vector<TrackPiece> TrackPieces(std::span<const MovePatPoint> points,
                                    const TrackIntervalValues& interval, bool repeat,
                                    bool roundTrip) {
    std::vector<TrackPiece> out;
    int32_t step = interval.Active();
    if (points.empty() || step < 1) return out;
    const MovePatPoint first = points.front();
    auto at = [&](double x, double y, int32_t kind) {
        out.push_back({kind, static_cast<int32_t>(std::trunc(x)) - first.x,
                       static_cast<int32_t>(std::trunc(y)) - first.y});
    };
    size_t last = points.size() - 1;
    if (interval.mode == 0) {
        // With 10 points and a step of 3 this takes points 3 and 6; point 9 is the last and gets
        // its end piece below.
        for (size_t i = size_t(step); i < last; i += size_t(step))
            at(points[i].x, points[i].y, OBJ_MOVE_LOAD);
    } else {
        // Along the straight lines between the points.
        double next = step;
        double done = 0;  // length of the track before segment i
        for (size_t i = 0; i < last; ++i) {
            double sx = double(points[i + 1].x) - points[i].x;
            double sy = double(points[i + 1].y) - points[i].y;
            double length = std::hypot(sx, sy);
            // Points (0,0), (30,0), (30,40) with step 20 give (20,0), (30,10) and (30,30). The
            // length test keeps repeated points from dividing by zero.
            while (length > 0 && next < done + length) {
                double t = (next - done) / length;
                at(points[i].x + sx * t, points[i].y + sy * t, OBJ_MOVE_LOAD);
                next += step;
            }
            done += length;
        }
    }
    int32_t end = repeat && !roundTrip ? OBJ_MOVE_LOAD : OBJ_MOVE_LOAD_STOP;
    at(first.x, first.y, end);
    if (last > 0) at(points[last].x, points[last].y, end);
    return out;
}

// Where the track pieces go along a movement track: their kinds and their
// offsets from the track's first point.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "editor/model/move_pat_values.h"
#include "formats/movement_file.h"

struct TrackPiece {
    int32_t kind;  // `OBJ_MOVE_LOAD` or `OBJ_MOVE_LOAD_STOP`
    int32_t dx;    // from the first point, in pixels
    int32_t dy;
};

// Pieces every interval frames (the points interval, 2 x interval, ...
// before the last one) or every interval pixels of track length, then an
// end piece at the first and at the last point: a plain piece when the track
// repeats without a round trip, an end piece otherwise.  Nothing for an
// empty track or an interval below 1.
std::vector<TrackPiece> TrackPieces(std::span<const formats::MovePatPoint> points,
                                    const TrackIntervalValues& interval, bool repeat,
                                    bool roundTrip);

/*
 * Checks movement dialog values: nullopt means an acceptable speed, and the interval is judged by
 * the field its mode selects.
 */
#include "editor/model/move_pat_values.h"

std::optional<std::string> CheckMovePatSpeed(double speed, double acceleration) {
    if (speed == 0 && acceleration == 0) return "速度、加速度ともに0にする事はできません。";
    return std::nullopt;
}

IntervalCheck CheckTrackInterval(const TrackIntervalValues& values) {
    int32_t n = values.Active();
    if (n < 1) return IntervalCheck::Refuse;
    return n == 1 ? IntervalCheck::Confirm : IntervalCheck::Ok;
}

// The values of the movement dialogs and their checks: the speed and flags
// of a new recording, the speed change during one and the spacing of the
// track decorations.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

// "動きのスピード設定".
struct MovePatSpeedValues {
    double speed = 0;         // pixels per frame
    double acceleration = 0;  // a multiple of gravity
    // The header flags of the movement file, in the order of the dialog.
    uint8_t repeat = 0;
    uint8_t roundTrip = 0;
    uint8_t startWhenRidden = 0;
    uint8_t vanishAtEnd = 0;
    uint8_t staysOffScreen = 0;
};

// "速度/加速度の変更".
struct MovePatChangeValues {
    double speed = 0;
    double acceleration = 0;  // a multiple of gravity
    int32_t pauseFrames = 0;
};

// The refusal of a speed and an acceleration that are both 0.
std::optional<std::string> CheckMovePatSpeed(double speed, double acceleration);

// "動くオブジェクトの軌跡 まとめ置き".
struct TrackIntervalValues {
    int32_t mode = 0;  // 0 by frames, 1 by pixels
    int32_t frames = 20;
    int32_t pixels = 20;

    int32_t Active() const { return mode == 0 ? frames : pixels; }
};

enum class IntervalCheck : uint8_t { Ok, Confirm, Refuse };
// An interval of 1 asks first; one below 1 is refused (the placement steps
// along the track by it).
IntervalCheck CheckTrackInterval(const TrackIntervalValues& values);

inline constexpr char kIntervalOneWarning[] =
    "速度が１でスペースを１にすると、落ちる可能性が高いです。よろしいですか？";
inline constexpr char kInvalidNumber[] = "無効な数字が入っています";

// The gravity of the game, by which the dialogs' accelerations are multiplied.
inline constexpr double kGravity = 5.0 / 12.0;

// "timeattack.bin": the best time of a stage and the run that made it, one
// `GhostFrame` a frame.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "formats/result.h"

namespace formats {

inline constexpr size_t kTimeAttackHeaderBytes = 12;
inline constexpr size_t kGhostFrameBytes = 16;

struct GhostFrame {
    int32_t x = 0;  // player position in world pixels
    int32_t y = 0;
    uint32_t aniFrame = 0;  // frame shown by the player's animation
    uint8_t state = 0;      // `PlayerState`
    std::array<uint8_t, 3> reserved13{};

    bool operator==(const GhostFrame&) const = default;
};

struct TimeAttackRecord {
    int32_t stageNo = -1;   // `g_stageNo` of the run, -1 for a user stage
    uint32_t bestTime = 0;  // frames
    std::vector<GhostFrame> frames;

    bool operator==(const TimeAttackRecord&) const = default;
};

// The header's byte count must be present; it gives count / 16 frames.
Result<TimeAttackRecord> ReadTimeAttack(std::span<const uint8_t> bytes);
Result<std::vector<uint8_t>> WriteTimeAttack(const TimeAttackRecord& record);

Result<TimeAttackRecord> LoadTimeAttackFile(const std::string& path);
Result<> SaveTimeAttackFile(const std::string& path, const TimeAttackRecord& record);

}  // namespace formats

// The floor and ceiling limits of an actor that nothing holds: the player, the
// milda and the enemies all use these.  They lie far outside any position a
// stage can have, so a fall is never stopped short of the line where the actor
// drops out of the stage, however low the stage is.  (A limit of 8 x the grid
// height would be a world position used as a screen clamp: on a one-screen
// stage it stopped a falling actor at screen y 224.)
#pragma once

#include <cstdint>
#include <limits>

inline constexpr int32_t kNoFloor = std::numeric_limits<int32_t>::max();
inline constexpr int32_t kNoCeiling = std::numeric_limits<int32_t>::min();

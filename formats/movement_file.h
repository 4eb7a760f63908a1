// The movement file (".mvf"): a 12-byte `MovePatHeader` and one 8-byte point
// a frame.  The older form has an 8-byte header before the same points.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "formats/result.h"

namespace formats {

inline constexpr size_t kMovePatHeaderBytes = 12;
inline constexpr size_t kOldMovePatHeaderBytes = 8;
inline constexpr size_t kMovePatPointBytes = 8;

struct MovePatPoint {
    int32_t x = 0;  // the object's top-left corner in stage pixels
    int32_t y = 0;

    bool operator==(const MovePatPoint&) const = default;
};

struct MovePatFile {
    uint8_t repeat = 0;     // "繰り返し"
    uint8_t roundTrip = 0;  // "往復"
    uint8_t startWhenRidden = 0;  // "主人公が乗ってから動き始める" (the game reads it signed)
    uint8_t vanishAtEnd = 0;     // "動き終わった後消える"
    uint8_t staysOffScreen = 0;  // "画面から消えても、消えない"
    std::array<uint8_t, 3> reserved09{};
    std::vector<MovePatPoint> points;  // the frame count is their number

    bool operator==(const MovePatFile&) const = default;
};

// Which form a file of these bytes is in, by its size and frame count:
// current 12 + 8 n bytes, old 8 + 8 n bytes (never both: they differ mod 8).
enum class MovePatForm : uint8_t { Current, Old, Unknown };
MovePatForm ClassifyMovePat(std::span<const uint8_t> bytes);

// The current form: the frame count's points must be there (bytes after them
// are ignored).
Result<MovePatFile> ReadMovePat(std::span<const uint8_t> bytes);
Result<std::vector<uint8_t>> WriteMovePat(const MovePatFile& file);

// An old-form file brought to the current form: repeat, round trip and start
// when ridden from its bytes 4 to 6, the other flags 0.  A file already in
// the current form gives CurrentForm, one of neither form BadSize.
Result<MovePatFile> ConvertOldMovePat(std::span<const uint8_t> bytes);

Result<MovePatFile> LoadMovePatFile(const std::string& path);
Result<> SaveMovePatFile(const std::string& path, const MovePatFile& file);

}  // namespace formats

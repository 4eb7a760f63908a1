// Text files the way the game's Windows tools write them: Shift-JIS lines
// ended by CR LF.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zkdata {

// Each line at most 255 Shift-JIS bytes; throws std::logic_error for a line
// without a Shift-JIS form or longer.
std::vector<uint8_t> SjisLines(const std::vector<std::string>& lines);

}  // namespace zkdata

// Test play of one stage file named on the command line, as the stage editor
// starts the game: "-t" and the file name.
#pragma once

#include <span>
#include <string>
#include <string_view>

struct TestPlayRequest {
    bool requested = false;    // the command line begins with "-t"
    bool nameTooLong = false;  // the name does not fit its 255 characters
    std::string stageName;     // one word without blanks after "-t"
};

inline constexpr size_t kMaxTestPlayName = 255;

// The arguments (without the program's name) are joined by blanks into the
// command line, which is read with "-t %s".
TestPlayRequest ParseTestPlay(std::span<const std::string_view> args);

// After start-up: course 1, stage index 0, the logo scene left and the game
// scene current on the named stage.
void StartTestPlay(const std::string& stageName);

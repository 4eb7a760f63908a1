// A headless run of the game on one stage, as zk-replay makes it: the test
// play of the stage, optionally with a play record played back, one trace
// line a frame.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

struct ReplayOptions {
    std::string stage;
    std::string record;              // empty: no record
    std::optional<uint32_t> frames;  // none: the record's end + 120, or 600
    uint32_t seed = 1;
};

// The arguments without the program's name: "[--frames N] [--seed S]
// STAGE.stg [RECORD.bin]".  Nullopt (with `error` set) for a bad line.
std::optional<ReplayOptions> ParseReplayArgs(std::span<const std::string_view> args,
                                             std::string* error);

struct ReplaySinks {
    std::function<void(const std::string&)> line;     // the header and each trace line
    std::function<void(const std::string&)> message;  // each message box, as one line
    // Before frame `frame` (from 1) runs, after the lines of the frames
    // before it (tests steer the input here).
    std::function<void(uint32_t frame)> beforeFrame;
};

// Runs in the working folder, headless, with the null sound output and the
// virtual clock.  Returns the program's exit code.
int RunReplay(const ReplayOptions& options, const ReplaySinks& sinks);

// zk-replay: plays one stage headless as a test play, optionally with a play
// record, and prints one trace line a frame (messages go to standard error).
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "game/tools/replay_run.h"

int main(int argc, char** argv) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    std::string error;
    std::optional<ReplayOptions> options = ParseReplayArgs(args, &error);
    if (!options) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    ReplaySinks sinks;
    sinks.line = [](const std::string& line) { std::printf("%s\n", line.c_str()); };
    sinks.message = [](const std::string& text) { std::fprintf(stderr, "%s\n", text.c_str()); };
    return RunReplay(*options, sinks);
}

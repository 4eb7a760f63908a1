/*
 * Runs the game without a display on one stage and gives the caller a trace of its frames.
 * ParseReplayArgs makes the options; RunReplay sets up a virtual clock, null audio and its own
 * message sink, then steers GameMain through two hooks. onStep seeds the generator, loads the
 * record and settles the frame limit; onPass emits the lines and closes the window at the limit.
 * The earlier sink and the real clock are put back afterwards.
 */
#include "game/tools/replay_run.h"

#include <charconv>
#include <vector>

#include "engine/video/screen.h"
#include "game/app/game_main.h"
#include "game/play/play_record.h"
#include "game/tools/replay_trace.h"
#include "platform/audio/audio_output.h"
#include "platform/base/clock.h"
#include "platform/base/message.h"
#include "platform/base/random.h"
#include "world/play_globals.h"

namespace {

// Used only without "--frames": a record of 1000 frames gives a limit of 1120, and a run without a
// record stops at 600.
constexpr uint32_t kFramesAfterRecord = 120;
constexpr uint32_t kFramesWithoutRecord = 600;

// The whole text must be a number: "12x", "-1", an empty text and values beyond 32 bits all give
// nullopt.
std::optional<uint32_t> Number(std::string_view text) {
    uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Line breaks become blanks so that a message of several lines takes up one line of output.
std::string OneLine(std::string text) {
    for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
    return text;
}

}  // namespace

// `error` is written without a test on each failure, so it must not be null; on success it is left
// untouched.
std::optional<ReplayOptions> ParseReplayArgs(std::span<const std::string_view> args,
                                             std::string* error) {
    ReplayOptions options;
    std::vector<std::string_view> files;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string_view a = args[i];
        if (a == "--frames" || a == "--seed") {
            std::optional<uint32_t> n = i + 1 < args.size() ? Number(args[i + 1]) : std::nullopt;
            if (!n) {
                *error = std::string(a) + " needs a whole number";
                return std::nullopt;
            }
            if (a == "--frames")
                options.frames = *n;
            else
                options.seed = *n;
            // Steps over the number just used, which would otherwise be taken for a file name.
            ++i;
        } else if (a.starts_with("--")) {
            *error = "unknown option " + std::string(a);
            return std::nullopt;
        } else {
            files.push_back(a);
        }
    }
    if (files.empty() || files.size() > 2) {
        *error = "usage: zk-replay [--frames N] [--seed S] STAGE.stg [RECORD.bin]";
        return std::nullopt;
    }
    options.stage = std::string(files[0]);
    if (files.size() == 2) options.record = std::string(files[1]);
    return options;
}

int RunReplay(const ReplayOptions& options, const ReplaySinks& sinks) {
    platform::UseVirtualClock(1000);
    platform::UseNullAudio(true);
    platform::MessageSink previous = platform::SetMessageSink(
        [&](const platform::Message& m) { sinks.message(OneLine(m.text)); });

    // Still empty here when "--frames" was not given; onStep fills it in once it is known whether
    // a record is playing.
    std::optional<uint32_t> limit = options.frames;
    uint32_t passes = 0, printed = 0;
    bool ended = false;
    GameHooks hooks;
    hooks.displayMode = platform::DisplayMode::kHeadless;
    hooks.onStep = [&](StartStep step) {
        // After the start-up seeded the generator from the time.
        if (step == StartStep::kInitDirectDraw) platform::SeedRandom(options.seed);
        if (step != StartStep::kTestPlay) return;
        if (!options.record.empty()) LoadPlayRecord(options.record);
        // (The record is loaded before the game scene enters, so that it
        // does not start a recording.)
        if (!limit)
            limit = g_playbackMode ? g_playbackFrames + kFramesAfterRecord : kFramesWithoutRecord;
    };
    hooks.onPass = [&] {
        if (passes > 0 && !ended) {
            sinks.line(TraceLine(passes));
            printed = passes;
            if (limit && passes >= *limit) {
                ended = true;
                MainWindow->PostClose();
            }
        }
        ++passes;
        // `passes` has just been raised, so the caller gets the number of the frame about to run,
        // counted from 1.
        if (!ended && sinks.beforeFrame) sinks.beforeFrame(passes);
    };
    sinks.line(TraceHeader());
    const std::vector<std::string_view> args = {"-t", options.stage};
    // The hooks hold references to locals of this function, which stay alive because GameMain
    // returns before they go.
    const int code = GameMain(args, hooks);
    // A frame that ended the program is the last line.
    if (!ended && passes > printed + 1) sinks.line(TraceLine(passes));
    StopPlayback();
    // The sink set above refers to `sinks`, so it must not stay in place after the return.
    platform::SetMessageSink(std::move(previous));
    platform::UseRealClock();
    return code;
}

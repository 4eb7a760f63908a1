// Arbitrary bytes as the files the title's lists read: a play record in
// "playsave", a user stage with its "info.bin" and its own play record.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "fuzz/scratch_dir.h"
#include "game/title/replay_list.h"
#include "game/title/user_stage_list.h"
#include "platform/base/message.h"

namespace {

namespace fs = std::filesystem;

void Write(const fs::path& file, const uint8_t* data, size_t size) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::Scratch::Inside inside;
    static platform::RecordingMessages messages;  // no box waits for a click
    messages.clear();
    Write("playsave/record.bin", data, size);
    Write("user_stage/pack/stage.stg", data, size);
    Write("user_stage/pack/info.bin", data, size);
    Write("user_stage/pack/playsave/record.bin", data, size);

    std::vector<ReplayEntry> replays;
    ScanReplays("playsave", replays);
    if (replays.size() > 1) std::abort();
    const std::vector<UserStageEntry> stages = ScanUserStages();
    if (stages.size() != 1) std::abort();
    if (stages[0].mark < 0 || stages[0].mark > 2) std::abort();
    if (ListUserStageReplays(stages[0]).size() > 1) std::abort();
    for (const ReplayEntry& r : replays) (void)ReplayStageLabel(r.code, {});
    return 0;
}

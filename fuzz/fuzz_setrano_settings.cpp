// The settings program's reading and writing: "config.bin" read, the
// profile's play-record and option keys read ("GHOST_ON", "PLAYSAVE_FRAME",
// the author name "NAME"), then everything written back as OK writes it.
// Input: config.bin, zekrin.ini (SplitInput).
#include <cstdlib>

#include "formats/config_record.h"
#include "formats/profile_keys.h"
#include "fuzz/quiet.h"
#include "fuzz/scratch_dir.h"
#include "fuzz/split_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    const fuzz::Scratch::Inside inside;
    const auto parts = fuzz::SplitInput(data, size, 2);
    if (!fuzz::WriteInput("config.bin", parts[0].data(), parts[0].size()) ||
        !fuzz::WriteInput("zekrin.ini", parts[1].data(), parts[1].size()))
        return 0;
    namespace pk = formats::profile_keys;
    const std::string profile = "zekrin.ini";
    formats::ConfigReadResult read = formats::ReadConfigFile();
    const int ghost = formats::ReadProfileInt(pk::kGhostOn, profile);
    const int frames = formats::ReadPlaySaveFrame(profile);
    const std::string name = formats::ReadProfileText(pk::kName, profile);
    if (!formats::WriteConfigFile(read.record)) return 0;
    formats::WriteProfileText(pk::kName, name, profile);
    formats::WriteProfileInt(pk::kGhostOn, ghost, profile);
    if (formats::WriteProfileInt(pk::kPlaySaveFrame, frames, profile) &&
        formats::ReadPlaySaveFrame(profile) != frames)
        std::abort();
    return 0;
}

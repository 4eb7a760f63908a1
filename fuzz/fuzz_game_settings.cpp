// The game's settings at start-up and exit: "config.bin", "zekrin.ini" and
// "system/new.flag" read by LoadConfig, then "config.bin" written back over
// itself and the key display switch written into the profile (its
// read-modify-write).  Input: config.bin, zekrin.ini, new.flag (SplitInput).
#include <filesystem>

#include "fuzz/quiet.h"
#include "fuzz/scratch_dir.h"
#include "fuzz/split_input.h"
#include "game/app/game_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    const fuzz::Scratch::Inside inside;
    const auto parts = fuzz::SplitInput(data, size, 3);
    std::error_code ignored;
    std::filesystem::create_directories("system", ignored);
    if (!fuzz::WriteInput("config.bin", parts[0].data(), parts[0].size()) ||
        !fuzz::WriteInput("zekrin.ini", parts[1].data(), parts[1].size()) ||
        !fuzz::WriteInput("system/new.flag", parts[2].data(), parts[2].size()))
        return 0;
    if (LoadConfig()) {
        SaveConfig();
        g_keyViewOn ^= 1;
        SaveKeyView();
        LoadConfig();
    }
    return 0;
}

// Arbitrary file contents through the picture loader (bitmap and ".img"), the
// ".act" palette reader and the profile reader.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/video/image.h"
#include "engine/video/screen.h"
#include "fuzz/quiet.h"
#include "fuzz/scratch_dir.h"
#include "platform/base/profile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    const fuzz::Scratch::Inside inside;
    if (!fuzz::WriteInput("input.bin", data, size)) return 0;

    int32_t w = 0, h = 0;
    platform::DibPtr dib = LoadBmpImage("input.bin", &w, &h);
    (void)dib;
    LoadPalette("input.bin");
    platform::GetProfileInt("ZEKRIN", "SOUND", 1, "input.bin");
    platform::GetProfileString("PLAYSAVEFILE", "NAME", "", "input.bin");
    std::remove("error.txt");
    return 0;
}

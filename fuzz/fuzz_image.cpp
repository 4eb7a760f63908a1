// Arbitrary file contents through the picture loader (bitmap and ".img"), the
// ".act" palette reader and the profile reader.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/video/image.h"
#include "engine/video/screen.h"
#include "platform/base/message.h"
#include "platform/base/profile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        auto dir = std::filesystem::temp_directory_path() / ("fuzz_image_" + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
        std::filesystem::current_path(dir);
        platform::SetMessageSink([](const platform::Message&) {});
        return true;
    }();
    (void)ready;
    FILE* f = std::fopen("input.bin", "wb");
    if (!f) return 0;
    std::fwrite(data, 1, size, f);
    std::fclose(f);

    int32_t w = 0, h = 0;
    platform::DibPtr dib = LoadBmpImage("input.bin", &w, &h);
    (void)dib;
    LoadPalette("input.bin");
    platform::GetProfileInt("ZEKRIN", "SOUND", 1, "input.bin");
    platform::GetProfileString("PLAYSAVEFILE", "NAME", "", "input.bin");
    std::remove("error.txt");
    return 0;
}

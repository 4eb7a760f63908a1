// ".act" palette files and the screen palette built from them.
#include <cerrno>
#include <string>

#include "engine/base/error.h"
#include "engine/video/screen.h"
#include "platform/base/path.h"
#include "platform/base/textfile.h"

namespace {

constexpr size_t kActBytes = 768;  // 256 x {red, green, blue}

}  // namespace

int LoadPalette(std::string_view name) {
    const std::string failedOpen = std::string(name) + "の読み込みに失敗";
    std::optional<std::string> path = platform::ResolveDataPath(name);
    if (!path) {
        errno = EACCES;  // a name that leaves the working folder
        ErrorBoxLastError(failedOpen);
        return 0;
    }
    std::optional<std::vector<uint8_t>> bytes = platform::ReadFileBytes(*path);
    if (!bytes) {
        ErrorBoxLastError(failedOpen);
        return 0;
    }
    if (bytes->size() < kActBytes) {
        errno = EIO;  // the file ends before its 256 entries
        ErrorBoxLastError("ReadFileに失敗");
        return 0;
    }

    auto palette = std::make_shared<platform::Palette>();
    const bool windowed = g_screenSettings.windowed != 0;
    for (int i = 0; i < 256; ++i) {
        platform::PaletteEntry& e = palette->entries[static_cast<size_t>(i)];
        if (windowed && platform::IsStaticIndex(i)) {
            // Refers to the system palette, so the desktop's static colours stay.
            e = {static_cast<uint8_t>(i), 0, 0, platform::PC_EXPLICIT};
            continue;
        }
        const uint8_t* rgb = bytes->data() + static_cast<size_t>(i) * 3;
        e = {
            rgb[0], rgb[1], rgb[2],
            static_cast<uint8_t>(windowed ? (platform::PC_RESERVED | platform::PC_NOCOLLAPSE) : 0)};
    }
    ScreenPalette = std::move(palette);
    return SetPalette();
}

// Screenshots: the back buffer as an 8-bit bottom-up bitmap file.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include "engine/base/error.h"
#include "engine/sprite/surface_access.h"
#include "engine/video/screen.h"
#include "platform/base/path.h"
#include "platform/base/textfile.h"

namespace {

constexpr char kFolder[] = "screenshot";

// Low byte first, whatever the machine's byte order. The vector must already reach past the last
// byte written, as nothing here grows it.
void Put16(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    b[at] = static_cast<uint8_t>(v);
    b[at + 1] = static_cast<uint8_t>(v >> 8);
}
// For example 77878 (0x13036) is stored as 36 30 01 00.
void Put32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    Put16(b, at, v & 0xFFFF);
    Put16(b, at + 2, v >> 16);
}

// The colours the screen shows: full screen the palette's own entries, in a
// window the system palette (its static colours around the game's).
platform::Rgb TableColor(int i) {
    // Without a palette only the static colours are known; the other entries become the default
    // Rgb.
    if (!ScreenPalette)
        return platform::IsStaticIndex(i) ? platform::StaticColor(i) : platform::Rgb{};
    if (g_screenSettings.windowed) return ScreenPalette->Shown(i);
    const platform::PaletteEntry& e = ScreenPalette->entries[static_cast<size_t>(i)];
    return {e.red, e.green, e.blue};
}

}  // namespace

int SaveScreenshot(std::string* nameOut) {
    if (nameOut) nameOut->clear();
    // A folder that already exists is fine, and a real failure shows up when the file is opened.
    std::error_code ignored;
    std::filesystem::create_directory(kFolder, ignored);

    char name[32] = {};
    bool found = false;
    // Stops at the first free number, leaving its name in `name`: with 00 to 06 taken, that is
    // "screenshot07.bmp".
    for (int n = 0; n < 100 && !found; ++n) {
        std::snprintf(name, sizeof name, "screenshot%02d.bmp", n);
        found = !platform::FileExists(std::string(kFolder) + "/" + name);
    }
    if (!found) {
        // No system call failed here, so the reason to report is set by hand.
        errno = ENOSPC;
        ErrorBoxLastError("スクリーンショットを保存するだけのスペースがありません");
        return 0;
    }
    if (!BackBuffer) return 1;

    const uint32_t width = static_cast<uint32_t>(BackBuffer->width());
    const uint32_t height = static_cast<uint32_t>(BackBuffer->height());
    // Bitmap rows are padded to 4 bytes: a width of 318 gives 320, while 320 stays as it is.
    const uint32_t stride = (width + 3) & ~3u;
    const uint32_t imageBytes = stride * height;
    // File header, information header and 256 colours of 4 bytes: 1078. A 320 x 240 picture thus
    // makes a file of 1078 + 76800 = 77878 bytes.
    constexpr uint32_t kPixelOffset = 14 + 40 + 1024;
    // Zero-filled, so header fields not set below and the row padding are 0.
    std::vector<uint8_t> file(kPixelOffset + imageBytes, 0);

    file[0] = 'B';
    file[1] = 'M';
    Put32(file, 2, kPixelOffset + imageBytes);
    Put32(file, 10, kPixelOffset);
    Put32(file, 14, 40);
    Put32(file, 18, width);
    // A positive height declares the rows bottom-up, which the copy below must match.
    Put32(file, 22, height);
    Put16(file, 26, 1);
    Put16(file, 28, 8);
    Put32(file, 34, imageBytes);
    for (int i = 0; i < 256; ++i) {
        platform::Rgb c = TableColor(i);
        // The colours follow the two headers (14 + 40 = 54) and are stored blue first; the fourth
        // byte stays 0.
        uint8_t* quad = file.data() + 54 + static_cast<size_t>(i) * 4;
        quad[0] = c.blue;
        quad[1] = c.green;
        quad[2] = c.red;
    }
    {
        // The block keeps the lock short: it ends before the slower file work begins.
        SurfaceLock lock(BackBuffer.get(), "スクリーンショット中のロックに失敗");
        if (!lock.ok()) return 0;
        if (!lock.pixels()) return 1;  // lost or busy: nothing is written
        for (uint32_t r = 0; r < height; ++r) {
            // With 240 rows, surface row 0 goes to file row 239. Source rows advance by the
            // surface's pitch, which may differ from the file's stride.
            std::memcpy(file.data() + kPixelOffset + (height - 1 - r) * stride,
                        lock.pixels() + static_cast<size_t>(r) * static_cast<size_t>(lock.pitch()),
                        width);
        }
    }

    if (nameOut) *nameOut = name;
    const std::string path = std::string(kFolder) + "/" + name;
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) {
        ErrorBox(errno, "スクリーンショットを保存するファイルの生成に失敗");
        return 0;
    }
    bool ok = platform::WriteAllToFd(fd, file);
    int saved = errno;
    ok = ::close(fd) == 0 && ok;
    // A partly written file is removed, which also frees its number for the next screenshot.
    if (!ok) {
        ::unlink(path.c_str());
        ErrorBox(saved, "スクリーンショットのファイルの書き込みに失敗");
        return 0;
    }
    return 1;
}

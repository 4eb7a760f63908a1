// 256-entry palettes with the entry flags of the Windows palette manager.
#pragma once

#include <array>
#include <cstdint>

namespace platform {

// Entry flags.
enum : uint8_t {
    PC_RESERVED = 0x01,    // the entry may change under animation
    PC_EXPLICIT = 0x02,    // `red` is an index into the system palette
    PC_NOCOLLAPSE = 0x04,  // not matched to an existing system entry
};

struct PaletteEntry {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    uint8_t flags = 0;
    friend bool operator==(const PaletteEntry&, const PaletteEntry&) = default;
};

struct Rgb {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The twenty static colours of the system palette: entries 0-9 and 246-255.
constexpr bool IsStaticIndex(int index) {
    return index < 10 || index >= 246;
}
Rgb StaticColor(int index);  // index 0-9 or 246-255; other indices give black

class Palette {
public:
    std::array<PaletteEntry, 256> entries{};

    // The colour an entry shows: an explicit entry shows the static colour of
    // the system palette entry it names, any other its own colour.
    Rgb Shown(int index) const;

    // The entry whose shown colour is nearest (squared distance; the lowest
    // index of equals wins).
    uint8_t NearestIndex(Rgb color) const;
};

}  // namespace platform

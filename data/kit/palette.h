// 256-colour palettes for the generated pictures: the desktop's 20 static
// colours in place at 0-9 and 246-255, named ramps of shades in between, and
// the nearest-colour search that translucency tables and colour matching use.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace zkdata {

struct Rgb {
    uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

// Mix of two colours, `num` / `den` of the way from `a` to `b`, rounded.
Rgb Mix(Rgb a, Rgb b, int num, int den);

// The static colours of the system palette: entry i for i in 0-9 and 246-255.
Rgb StaticColour(int index);
inline bool IsStaticIndex(int index) {
    return index < 10 || index > 245;
}

// Indices of static colours that pictures use by name.
inline constexpr uint8_t kBlack = 0;
inline constexpr uint8_t kWhite = 255;
// The transparent colour of every generated picture: static magenta, which no
// picture draws with, so a colour key never eats a drawn pixel.
inline constexpr uint8_t kKey = 253;

// Consecutive palette entries from dark (0) to light (size - 1).
class Ramp {
public:
    Ramp() = default;
    Ramp(uint8_t first, int size) : first_(first), size_(size) {}
    // Shade k, clamped to the ramp.
    uint8_t operator[](int k) const {
        return static_cast<uint8_t>(first_ + (k < 0 ? 0 : k >= size_ ? size_ - 1 : k));
    }
    // Shade at t in [0, 1], 0 the darkest.
    uint8_t At(double t) const;
    uint8_t first() const { return first_; }
    int size() const { return size_; }
    bool Contains(int index) const { return index >= first_ && index < first_ + size_; }

private:
    uint8_t first_ = 0;
    int size_ = 0;
};

class Palette {
public:
    Palette();  // static colours in place, every other entry free (black)

    // Adds `count` shades through the anchor colours (dark to light, spaced
    // evenly) at the next free entries.  A shade that an entry already holds
    // is nudged to the nearest colour not yet in the palette.
    Ramp AddRamp(std::string name, std::initializer_list<Rgb> anchors, int count);
    // One colour at a fixed entry (10-245), kept free of ramps.
    void Place(std::string name, uint8_t index, Rgb colour);
    // Fills every entry still free with an even spread of colours not yet in
    // the palette, so that blends find a close match.
    void FillFree();

    Ramp ramp(std::string_view name) const;      // throws for an unknown name
    uint8_t index(std::string_view name) const;  // a placed colour
    const std::array<Rgb, 256>& colours() const { return colours_; }
    Rgb operator[](int i) const { return colours_[i]; }
    int FreeEntries() const;

    // The entry nearest to `c` (squared distance, weighted 3:4:2 for red,
    // green, blue; ties go to the lower index).
    uint8_t Nearest(Rgb c) const;

private:
    int NextFree() const;
    Rgb Unique(Rgb c) const;
    bool Holds(Rgb c) const;

    std::array<Rgb, 256> colours_{};
    std::array<bool, 256> used_{};
    std::vector<std::pair<std::string, Ramp>> ramps_;
    std::vector<std::pair<std::string, uint8_t>> placed_;
};

}  // namespace zkdata

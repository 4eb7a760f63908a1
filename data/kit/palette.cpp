/*
 * Hands out the entries of a 256-colour palette and looks them up again. The constructor fixes
 * entries 0 to 9 and 246 to 255; AddRamp, Place and FillFree share 10 to 245, with used_ marking
 * what is taken and Unique keeping the held colours different. Call order shapes the result: ramps
 * take the lowest run that fits, Place throws on a taken entry, and FillFree uses up whatever is
 * left, so it comes last.
 */
#include "data/kit/palette.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace zkdata {

namespace {

constexpr std::array<Rgb, 20> kStatic = {{
    {0, 0, 0},       {128, 0, 0},     {0, 128, 0},     {128, 128, 0},   {0, 0, 128},
    {128, 0, 128},   {0, 128, 128},   {192, 192, 192}, {192, 220, 192}, {166, 202, 240},
    {255, 251, 240}, {160, 160, 164}, {128, 128, 128}, {255, 0, 0},     {0, 255, 0},
    {255, 255, 0},   {0, 0, 255},     {255, 0, 255},   {0, 255, 255},   {255, 255, 255},
}};

// A bare cast would wrap, turning 260 into 4.
uint8_t Clamp8(int v) {
    return static_cast<uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v);
}

// A weighted sum of squares in which green counts most. It serves only for comparing and stays at
// or below 9 * 255 * 255 = 585225, well inside an int.
int Distance(Rgb a, Rgb b) {
    const int dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
    return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

}  // namespace

Rgb Mix(Rgb a, Rgb b, int num, int den) {
    // Adding den / 2 rounds to the nearest value: halfway from 0 to 255 gives (255 + 1) / 2 = 128.
    auto mix = [&](int x, int y) { return Clamp8((x * (den - num) + y * num + den / 2) / den); };
    return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b)};
}

Rgb StaticColour(int index) {
    if (index < 10) return kStatic[index];
    if (index > 245) return kStatic[index - 236];
    throw std::out_of_range("not a static palette entry");
}

uint8_t Ramp::At(double t) const {
    const int k = static_cast<int>(t * size_);
    return (*this)[k];
}

Palette::Palette() {
    for (int i = 0; i < 256; ++i) {
        if (IsStaticIndex(i)) {
            colours_[i] = StaticColour(i);
            used_[i] = true;
        }
    }
}

bool Palette::Holds(Rgb c) const {
    for (int i = 0; i < 256; ++i) {
        if (used_[i] && colours_[i] == c) return true;
    }
    return false;
}

Rgb Palette::Unique(Rgb c) const {
    // Walk outwards in a fixed order until a colour not yet held turns up.
    for (int step = 0; step < 64; ++step) {
        for (int dr = -step; dr <= step; ++dr) {
            for (int dg = -step; dg <= step; ++dg) {
                for (int db = -step; db <= step; ++db) {
                    // Only the shell of the cube is new, as its inside was tried in earlier steps.
                    // A second pure black meets the held {0, 0, 0} again through clamping and then
                    // becomes {0, 0, 1}, if that is not held.
                    if (std::abs(dr) != step && std::abs(dg) != step && std::abs(db) != step) {
                        continue;
                    }
                    const Rgb n{Clamp8(c.r + dr), Clamp8(c.g + dg), Clamp8(c.b + db)};
                    if (!Holds(n)) return n;
                }
            }
        }
    }
    throw std::runtime_error("palette: no free colour near a shade");
}

int Palette::NextFree() const {
    for (int i = 10; i < 246; ++i) {
        if (!used_[i]) return i;
    }
    throw std::runtime_error("palette: no free entries left");
}

// The free entries may be scattered, so AddRamp can fail even when this count is large enough.
int Palette::FreeEntries() const {
    int n = 0;
    for (int i = 10; i < 246; ++i) n += used_[i] ? 0 : 1;
    return n;
}

Ramp Palette::AddRamp(std::string name, std::initializer_list<Rgb> anchors, int count) {
    if (count < 1 || anchors.size() < 1) throw std::invalid_argument("palette: empty ramp");
    const std::vector<Rgb> a(anchors);
    // Ramps take consecutive entries; find a free run long enough.
    int first = NextFree();
    for (;;) {
        int run = 0;
        while (first + run < 246 && !used_[first + run] && run < count) ++run;
        if (run == count) break;
        // The entry at first + run ended the run, so the search resumes beyond it. With 10 to 12
        // free, 13 taken and a count of 4, first jumps to 14.
        first += run + 1;
        while (first < 246 && used_[first]) ++first;
        if (first + count > 246) throw std::runtime_error("palette: ramp does not fit");
    }
    const int segments = static_cast<int>(a.size()) - 1;
    for (int k = 0; k < count; ++k) {
        Rgb c = a[0];
        if (segments > 0 && count > 1) {
            const int pos = k * segments * 1000 / (count - 1);  // thousandths along the anchors
            // The last shade would otherwise fall in a segment past the end. With 3 anchors and 5
            // shades pos reaches 2000, so seg is held at 1 and the remaining 1000 thousandths give
            // the final anchor.
            const int seg = pos / 1000 < segments ? pos / 1000 : segments - 1;
            c = Mix(a[seg], a[seg + 1], pos - seg * 1000, 1000);
        }
        colours_[first + k] = Unique(c);
        // Marked at once so that Unique sees this shade when it picks the next one.
        used_[first + k] = true;
    }
    Ramp ramp(static_cast<uint8_t>(first), count);
    ramps_.emplace_back(std::move(name), ramp);
    return ramp;
}

void Palette::Place(std::string name, uint8_t index, Rgb colour) {
    if (IsStaticIndex(index) || used_[index]) throw std::invalid_argument("palette: entry taken");
    colours_[index] = Unique(colour);
    used_[index] = true;
    placed_.emplace_back(std::move(name), index);
}

void Palette::FillFree() {
    // Candidates: a 6 x 7 x 6 lattice in an order that spreads the first
    // choices over the whole cube, then greys.
    std::vector<Rgb> candidates;
    const int rs[6] = {0, 255, 128, 64, 192, 32};
    const int gs[7] = {0, 255, 128, 64, 192, 32, 224};
    const int bs[6] = {0, 255, 128, 64, 192, 32};
    for (int ri : rs)
        for (int gi : gs)
            for (int bi : bs) candidates.push_back({Clamp8(ri), Clamp8(gi), Clamp8(bi)});
    for (int v = 8; v < 256; v += 16) candidates.push_back({Clamp8(v), Clamp8(v), Clamp8(v)});
    // Take the candidate farthest from everything held, one at a time.
    for (int i = 10; i < 246; ++i) {
        if (used_[i]) continue;
        int best = -1;
        int bestDistance = -1;
        for (size_t c = 0; c < candidates.size(); ++c) {
            int nearest = 1 << 30;
            for (int j = 0; j < 256; ++j) {
                if (used_[j]) nearest = std::min(nearest, Distance(colours_[j], candidates[c]));
            }
            // The strict comparison keeps the earliest candidate on a tie, so the candidate order
            // decides and the result is repeatable.
            if (nearest > bestDistance) {
                bestDistance = nearest;
                best = static_cast<int>(c);
            }
        }
        colours_[i] = Unique(candidates[best]);
        used_[i] = true;
    }
}

Ramp Palette::ramp(std::string_view name) const {
    for (const auto& [n, r] : ramps_) {
        if (n == name) return r;
    }
    throw std::out_of_range("palette: no ramp " + std::string(name));
}

uint8_t Palette::index(std::string_view name) const {
    for (const auto& [n, i] : placed_) {
        if (n == name) return i;
    }
    throw std::out_of_range("palette: no colour " + std::string(name));
}

uint8_t Palette::Nearest(Rgb c) const {
    int best = 0;
    int bestDistance = Distance(colours_[0], c);
    // Entries are compared whether or not used_ is set, so lookups belong after FillFree. Ties go
    // to the lowest index, and an exact match ends the search.
    for (int i = 1; i < 256 && bestDistance != 0; ++i) {
        const int d = Distance(colours_[i], c);
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return static_cast<uint8_t>(best);
}

}  // namespace zkdata

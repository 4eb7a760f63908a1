// The object palette's buttons: five categories of editor kinds, each
// button with its control and its number for highlighting, and which
// buttons a scroll position shows in which of the 16 slots (two columns,
// eight rows; six rows at a time).
#pragma once

#include <cstdint>
#include <span>
#include <vector>

struct PaletteButton {
    int32_t kind;
    int control;  // the picture control's identifier
    int entry;    // the number the highlight goes by
};

inline constexpr int kPaletteCategories = 5;
inline constexpr int kPaletteButtons = 44;
inline constexpr int kPaletteSlots = 16;
inline constexpr int kPaletteScrollMax = 16;

// The buttons of a category in slot order (none outside 0 to 4).
std::span<const PaletteButton> PaletteCategory(int category);
// Every button, category by category.
std::span<const PaletteButton> PaletteButtons();
// The entry of the button that places `kind`; -1 when no button does.
int PaletteEntryOfKind(int32_t kind);

struct PaletteShown {
    PaletteButton button;
    int slot;  // the template slot its rectangle is taken from
};
// The buttons of `category` shown at scroll position `row` (kept to
// 0 .. 16): button k sits in slot k - 2 x row when that lies in 0 .. 11.
std::vector<PaletteShown> PaletteLayout(int category, int row);

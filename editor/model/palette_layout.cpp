/*
 * Answers lookups from one constant table of buttons: the run of a category, the entry of a kind,
 * and what a scroll position shows. The table is grouped by category and an array of offsets cuts
 * it into runs, which PaletteLayout gets through PaletteCategory and turns into slots. Nothing
 * here changes at run time, so calls may come in any order.
 */
#include "editor/model/palette_layout.h"

#include <algorithm>

namespace {

constexpr PaletteButton kButtons[kPaletteButtons] = {
    // "ブロック"
    {0, 1001, 0},
    {20, 1002, 1},
    {21, 1003, 2},
    {26, 1004, 3},
    {35, 1005, 4},
    {43, 1006, 5},
    {44, 1007, 6},
    {69, 1021, 7},
    {82, 1024, 8},
    {83, 1025, 9},
    {84, 1026, 10},
    {88, 1039, 11},
    {89, 1022, 12},
    {61, 1033, 13},
    {111, 1040, 14},
    {139, 1041, 39},
    // "アイテム"
    {45, 1008, 15},
    {46, 1009, 16},
    {47, 1010, 17},
    {48, 1011, 18},
    {49, 1012, 19},
    {50, 1013, 20},
    {52, 1020, 21},
    // "敵"
    {51, 1014, 22},
    {53, 1015, 23},
    {54, 1016, 24},
    {133, 1017, 25},
    {56, 1018, 26},
    {137, 1019, 37},
    {138, 1045, 38},
    {140, 1047, 40},
    {141, 1050, 41},
    // "効果物"
    {57, 1027, 27},
    {81, 1028, 28},
    {98, 1029, 29},
    {102, 1030, 30},
    {142, 1031, 42},
    {148, 1032, 43},
    // "装飾"
    {64, 1046, 31},
    {66, 1034, 32},
    {67, 1035, 33},
    {68, 1036, 34},
    {94, 1037, 35},
    {107, 1038, 36},
};

// Category c runs from kFirst[c] up to, but not including, kFirst[c + 1]: category 1 is buttons 16
// to 22. Adding a button to kButtons moves the later offsets and the total.
constexpr int kFirst[kPaletteCategories + 1] = {0, 16, 23, 32, 38, 44};

}  // namespace

std::span<const PaletteButton> PaletteCategory(int category) {
    if (category < 0 || category >= kPaletteCategories) return {};
    return std::span(kButtons).subspan(kFirst[category], kFirst[category + 1] - kFirst[category]);
}

std::span<const PaletteButton> PaletteButtons() {
    return kButtons;
}

int PaletteEntryOfKind(int32_t kind) {
    for (const PaletteButton& b : kButtons)
        if (b.kind == kind) return b.entry;
    return -1;
}

std::vector<PaletteShown> PaletteLayout(int category, int row) {
    row = std::clamp(row, 0, kPaletteScrollMax);
    std::vector<PaletteShown> out;
    auto buttons = PaletteCategory(category);
    for (int k = 0; k < static_cast<int>(buttons.size()); ++k) {
        // A row holds two buttons: at row 1, button 2 lands in slot 0 and button 13 in slot 11,
        // while buttons 0 and 1 get negative slots and drop out.
        int slot = k - 2 * row;
        if (slot >= 0 && slot <= 11) out.push_back({buttons[k], slot});
    }
    return out;
}

/*
 * Checks the tables behind the object palette: which entry a kind belongs to, that entries and
 * control ids are distinct, and which buttons show at a given scroll position.
 */
#include "editor/model/palette_layout.h"

#include <set>

#include <gtest/gtest.h>

namespace {

// The last row of the table holds kinds without a palette entry, which give -1, as does the kind
// -1 itself.
TEST(PaletteLayout, EntriesOfKinds) {
    struct Case {
        int32_t kind;
        int entry;
    };
    const Case cases[] = {{0, 0},   {61, 13},  {111, 14}, {139, 39}, {45, 15},  {52, 21},
                          {51, 22}, {56, 26},  {137, 37}, {138, 38}, {140, 40}, {141, 41},
                          {57, 27}, {102, 30}, {142, 42}, {148, 43}, {64, 31},  {107, 36},
                          {30, -1}, {65, -1},  {-1, -1}};
    for (const Case& c : cases) EXPECT_EQ(PaletteEntryOfKind(c.kind), c.entry) << c.kind;
}

TEST(PaletteLayout, EveryEntryAndControlOnce) {
    std::set<int> entries, controls;
    for (const PaletteButton& b : PaletteButtons()) {
        entries.insert(b.entry);
        controls.insert(b.control);
    }
    // 44 distinct entries with 43 as the largest fit the range 0 to 43 without a gap, and the
    // category sizes 16 + 7 + 9 + 6 + 6 add up to 44 as well.
    EXPECT_EQ(entries.size(), 44u);
    EXPECT_EQ(*entries.rbegin(), 43);
    EXPECT_EQ(controls.size(), 44u);
    int sizes[] = {16, 7, 9, 6, 6};
    for (int c = 0; c < 5; ++c) EXPECT_EQ(PaletteCategory(c).size(), size_t(sizes[c]));
    EXPECT_TRUE(PaletteCategory(5).empty());
}

TEST(PaletteLayout, ScrollingShiftsByRowsAndShowsAtMostTwelve) {
    auto top = PaletteLayout(0, 0);
    ASSERT_EQ(top.size(), 12u);
    EXPECT_EQ(top[0].button.kind, 0);
    EXPECT_EQ(top[11].slot, 11);
    auto two = PaletteLayout(0, 2);
    ASSERT_EQ(two.size(), 12u);
    // Two rows down skips four buttons, so a row holds two. Slots count from the first visible
    // button, not from the start of the category.
    EXPECT_EQ(two[0].button.kind, 35);  // the fifth button
    EXPECT_EQ(two[0].slot, 0);
    auto four = PaletteLayout(0, 4);
    // Four rows skip 8 of the 16 buttons, which leaves 8.
    EXPECT_EQ(four.size(), 8u);
    EXPECT_TRUE(PaletteLayout(0, 16).empty());
    EXPECT_EQ(PaletteLayout(1, -3).size(), 7u);  // kept to 0
}

}  // namespace

/*
 * Checks the two steps before a bulk placement: reading one line of text into counts and spacings,
 * and judging whether those counts pass, need confirming or are refused. Both tests walk a table
 * of cases, and the last check feeds the first step's result into the second.
 */
#include "editor/model/bulk_place_values.h"

#include <gtest/gtest.h>

namespace {

TEST(BulkPlace, CountsAboveTheScreenLimitAskAndNoneIsRefused) {
    struct Case {
        int64_t columns, rows;
        BulkPlaceCheck check;
    };
    // The product decides: 65536 passes, 90000 asks, 200000 still asks and 200001 is refused. In
    // 32 bits 65536 x 65537 would wrap to 65536 and pass.
    const Case cases[] = {
        {300, 300, BulkPlaceCheck::Confirm},
        {256, 256, BulkPlaceCheck::Ok},  // exactly 65536
        {0, 5, BulkPlaceCheck::Refuse},
        {5, 0, BulkPlaceCheck::Refuse},
        // Products that wrap in 32 bits are still far too many.
        {65536, 65537, BulkPlaceCheck::Refuse},
        {65536, 65536, BulkPlaceCheck::Refuse},
        {200000, 1, BulkPlaceCheck::Confirm},
        {200001, 1, BulkPlaceCheck::Refuse},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckBulkPlace({c.columns, c.rows, 0, 0}), c.check) << c.columns << "x" << c.rows;
    // Negative spacing is accepted.
    EXPECT_EQ(CheckBulkPlace({3, 2, -8, -16}), BulkPlaceCheck::Ok);
}

TEST(BulkPlace, TheOneLineForm) {
    struct Case {
        const char* text;
        BulkPlaceValues values;
    };
    // Counts that are missing or below 1 become 1, but large ones are kept as they are, since the
    // limit belongs to CheckBulkPlace.
    const Case cases[] = {
        {"3,2,0,0", {3, 2, 0, 0}},
        {"0,0,0,0", {1, 1, 0, 0}},
        {"4, 5,-8, 16", {4, 5, -8, 16}},
        {"3,2", {3, 2, 0, 0}},  // the spacings are not left undefined
        {"", {1, 1, 0, 0}},
        {"x", {1, 1, 0, 0}},
        {"-3,7,1,2", {1, 7, 1, 2}},
        {"100000,100000,0,0", {100000, 100000, 0, 0}},
    };
    for (const Case& c : cases) {
        BulkPlaceValues v = ParseBulkPlaceText(c.text);
        EXPECT_EQ(v.columns, c.values.columns) << c.text;
        EXPECT_EQ(v.rows, c.values.rows) << c.text;
        EXPECT_EQ(v.spaceX, c.values.spaceX) << c.text;
        EXPECT_EQ(v.spaceY, c.values.spaceY) << c.text;
    }
    EXPECT_EQ(CheckBulkPlace(ParseBulkPlaceText("100000,100000,0,0")), BulkPlaceCheck::Refuse);
}

}  // namespace

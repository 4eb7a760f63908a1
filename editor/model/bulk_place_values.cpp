/*
 * Reads a bulk placement from one line of text and judges the size of a grid. Parsing does not
 * report errors but falls back to defaults, so the check is what refuses a grid.
 */
#include "editor/model/bulk_place_values.h"

#include <charconv>

#include "editor/model/edit_map.h"

BulkPlaceCheck CheckBulkPlace(const BulkPlaceValues& v) {
    if (v.columns <= 0 || v.rows <= 0) return BulkPlaceCheck::Refuse;
    // Both are at most 2^32, so the product fits.
    int64_t count = v.columns * v.rows;
    if (v.columns > EditMap::kCellLimit || v.rows > EditMap::kCellLimit ||
        count > EditMap::kCellLimit)
        return BulkPlaceCheck::Refuse;
    // 256 x 256 gives 65536 and passes, 300 x 300 gives 90000 and asks; 500 x 500 was refused
    // above.
    return count > kBulkPlaceWarnAbove ? BulkPlaceCheck::Confirm : BulkPlaceCheck::Ok;
}

BulkPlaceValues ParseBulkPlaceText(std::string_view text) {
    int32_t n[4] = {0, 0, 0, 0};
    const char* p = text.data();
    const char* end = p + text.size();
    for (int i = 0; i < 4; ++i) {
        while (p < end && (*p == ' ' || *p == '\t')) ++p;
        if (p < end && *p == '+') ++p;
        auto [next, error] = std::from_chars(p, end, n[i]);
        // Values not reached stay 0: "5,,3" stops at the second number and gives 5 columns, 1 row
        // and no spacing.
        if (error != std::errc()) break;
        p = next;
        if (i < 3) {
            if (p >= end || *p != ',') break;
            ++p;
        }
    }
    BulkPlaceValues v;
    v.columns = n[0] > 0 ? n[0] : 1;
    v.rows = n[1] > 0 ? n[1] : 1;
    v.spaceX = n[2];
    v.spaceY = n[3];
    return v;
}

/*
 * Checks that 256 x 256 blend tables load into the g_tranTables levels from bitmaps and from
 * compressed images, that unsuitable files are refused, and that TranBlitRows looks up its pixels
 * correctly. The loading tests write their files by relative name and then call InitTran, which
 * fills the global levels. The blending test uses a table of its own and touches neither files nor
 * globals.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codec/ombrix.h"
#include "engine/video/tran_table.h"
#include "support.h"

using test::Bytes;

namespace {

// Stored byte i of a table image: anything that tells the rows apart.
Bytes TableBytes() {
    Bytes t(65536);
    // Wraps modulo 256. Row r starts with 3r, and as 3 is odd all 256 rows start with different
    // bytes. Byte 257 (row 1, column 1) is 3 + 7 = 10.
    for (size_t i = 0; i < t.size(); ++i) t[i] = uint8_t(i / 256 * 3 + i % 256 * 7);
    return t;
}

// The tables are global, so they are freed even when an ASSERT ends a test early.
class TranTableTest : public ::testing::Test {
protected:
    void TearDown() override { FreeTran(); }
};

}  // namespace

TEST_F(TranTableTest, BitmapAndImgGiveTheStoredBytes) {
    const Bytes table = TableBytes();
    test::WriteFile("tran3.bmp", test::Bitmap(256, 256, table));
    ASSERT_EQ(CompressionFile(nullptr, "tran3.bmp", "tran3.img"), 1);
    ASSERT_EQ(InitTran("tran3.bmp", 3), 1);
    ASSERT_TRUE(g_tranTables[3]);
    // Row d of the file (as stored, not turned upright) blends onto colour d.
    EXPECT_EQ(Bytes(g_tranTables[3]->begin(), g_tranTables[3]->end()), table);
    // A different level is used, so both tables are loaded at once and can be compared.
    ASSERT_EQ(InitTran("tran3.img", 6), 1);
    EXPECT_EQ(*g_tranTables[6], *g_tranTables[3]);
    // TearDown calls FreeTran again, this time with all levels already empty.
    FreeTran();
    for (const auto& slot : g_tranTables) EXPECT_FALSE(slot);
}

TEST_F(TranTableTest, RefusesWhatDoesNotFitTheTable) {
    test::WriteFile("wide.bmp", test::Bitmap(512, 256, Bytes(512 * 256, 1)));
    test::WriteFile("tall.bmp", test::Bitmap(256, 257, Bytes(256 * 257, 1)));
    // Two bytes per pixel make the data the right length for 16 bits, so the depth is what rules
    // it out.
    test::WriteFile("deep.bmp", test::Bitmap(256, 256, Bytes(65536 * 2, 1), 16));
    test::WriteFile("small.bmp", test::Bitmap(128, 128, Bytes(128 * 128, 1)));
    test::WriteFile("big.bmp", test::Bitmap(512, 512, Bytes(512 * 512, 1)));
    ASSERT_EQ(CompressionFile(nullptr, "big.bmp", "big.img"), 1);
    // One byte short of 65536: the header is acceptable and the failure comes from reading the
    // pixels.
    test::WriteFile("cut.bmp", test::Bitmap(256, 256, Bytes(65535, 1)));
    // Fourteen bytes, exactly a bitmap file header, so the read succeeds and the content is
    // refused. The three-byte stub below fails in the read itself.
    test::WriteFile("text.txt",
                    Bytes{'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!', '!', '!'});
    test::WriteFile("stub.bmp", Bytes{'B', 'M', 0});
    struct Case {
        const char* name;
        const char* message;
    } cases[] = {
        {"wide.bmp", "このファイル形式には対応していません。"},
        {"tall.bmp", "このファイル形式には対応していません。"},
        {"deep.bmp", "このファイル形式には対応していません。"},
        {"small.bmp", "このファイル形式には対応していません。"},
        {"big.img", "このファイル形式には対応していません。"},
        {"cut.bmp", "ReadFileに失敗"},
        {"text.txt", "このファイル形式には対応していません。"},
        {"stub.bmp", "ReadFileに失敗"},
        {"none.img", "none.imgの読み込みに失敗"},
    };
    for (const Case& c : cases) {
        // The level is filled beforehand, so finding it empty shows that the failed load cleared
        // it.
        g_tranTables[2] = std::make_unique<TranTable>();
        // A new recorder for each case holds that case's message alone.
        test::Messages m;
        EXPECT_EQ(InitTran(c.name, 2), 0) << c.name;
        EXPECT_FALSE(g_tranTables[2]) << c.name << ": the level is left empty";
        EXPECT_EQ(m.texts(), (std::vector<std::string>{c.message})) << c.name;
    }
    EXPECT_EQ(InitTran("small.bmp", 7), 0) << "levels are 0 to 6";
}

TEST(TranBlitRows, SkipsTheKeyAndBlendsTheRest) {
    // Not symmetric, so the back-buffer colour must pick the row: d x 4 + s.
    TranTable table;
    for (int d = 0; d < 256; ++d)
        for (int s = 0; s < 256; ++s) table[d * 256 + s] = uint8_t(d * 4 + s);
    const uint8_t src[2][4] = {{1, 0, 2, 3}, {0, 0, 4, 5}};
    uint8_t dst[2][6] = {{8, 8, 8, 8, 9, 9}, {16, 16, 16, 16, 9, 9}};
    // Rows are 4 and 6 bytes apart but 3 pixels are drawn, so the fourth source pixel and the 9s
    // must stay out of it. Colour 8 under index 1 gives 8 x 4 + 1 = 33, and 16 under 4 gives 68.
    TranBlitRows(&src[0][0], 4, &dst[0][0], 6, 3, 2, table, true, 0);
    EXPECT_EQ(std::vector<uint8_t>(&dst[0][0], &dst[0][0] + 12),
              (std::vector<uint8_t>{33, 8, 34, 8, 9, 9, 16, 16, 68, 16, 9, 9}));
    // Without the key, index 0 blends too.
    TranBlitRows(&src[0][0], 4, &dst[0][0], 6, 2, 1, table, false, 0);
    EXPECT_EQ(dst[0][0], 33 * 4 + 1);
    EXPECT_EQ(dst[0][1], 8 * 4 + 0);
}

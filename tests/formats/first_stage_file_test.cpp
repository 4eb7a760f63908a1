/*
 * Tests reading and writing of the older stage layout, marked NSTG, and how it is kept apart from
 * STG2. One hand-built stage serves every test: it is read and written back unchanged, offered to
 * the wrong reader, cut at each length, and patched so that its single object is refused.
 */
#include "formats/first_stage_file.h"

#include <gtest/gtest.h>

#include "formats/stage_file.h"
#include "le_bytes.h"

using namespace formats;

namespace {

// A first-game stage: 40-byte header, four texts, 16 layers (the second a
// landscape), one object of type 34 at cell (10, 5) and the end record.
std::vector<uint8_t> GoldenFirstStage() {
    Le b;
    b.text("NSTG")
        .i32(3)
        .i32(1)
        .i32(1)
        .i32(1)  // lengths: "s1", "", "", ""
        .i32(1600)
        .i32(8)
        .i32(480)  // stage width, start x, start y
        .zeros(8);
    b.text("s1").u8(0).zeros(3);
    for (int i = 0; i < 16; ++i) {
        bool land = i == 1;
        b.i32(1).zeros(8).u8(1).zeros(3 + 4 + 4 + 32);
        // The name length counts the NUL, so "l.i" gives 4 and an empty name 1. Kind 1 is what
        // calls for the 40-byte landscape record after the name.
        b.i32(land ? 4 : 1).i32(land ? 1 : 0).zeros(8);
        if (land) {
            b.text("l.i").u8(0);
            b.i32(10).zeros(36);
        } else {
            b.u8(0);
        }
    }
    // The cells lie at 0x08 and 0x0c, and the name length at 0x58 closes the 92-byte record; the
    // empty name's NUL makes it 93.
    b.i32(34).zeros(4).i32(10).i32(5).zeros(0x58 - 0x10).i32(1).u8(0);
    b.i32(-1).zeros(88);
    return b.get();
}

}  // namespace

TEST(FirstStageFile, ReadsTheOldLayout) {
    auto golden = GoldenFirstStage();
    // Header, "s1" with its NUL, three empty texts, 16 layers of 72 + 1 bytes, the landscape's
    // longer name and its record, the object, the end record: 1442 bytes.
    EXPECT_EQ(golden.size(), 40u + 3 + 3 + 16 * 73 + 3 + 40 + 93 + 92);
    EXPECT_EQ(PeekStageMagic(golden), StageMagic::Nstg);
    auto r = ReadFirstStage(golden);
    ASSERT_TRUE(r.ok()) << FormatErrorName(r.error());
    EXPECT_EQ(r->name, "s1");
    EXPECT_EQ(r->header.stageWidth, 1600);
    EXPECT_EQ(r->header.startY, 480);
    ASSERT_TRUE(r->layers[1].landscape.has_value());
    EXPECT_EQ(r->layers[1].image, "l.i");
    EXPECT_EQ(r->layers[1].landscape->angle, 10);
    ASSERT_EQ(r->objects.size(), 1u);
    EXPECT_EQ(r->objects[0].record.type, 34);
    EXPECT_EQ(r->objects[0].record.cellX, 10);
    EXPECT_EQ(*WriteFirstStage(*r), golden);
}

TEST(FirstStageFile, EachReaderTakesOnlyItsOwnMagic) {
    auto golden = GoldenFirstStage();
    EXPECT_EQ(ReadStage(golden).error(), FormatError::OldVersion);
    StageFile stage;
    // The writer refuses a map without cells, so the smallest valid size is set.
    stage.header.mapWidth = stage.header.mapHeight = 1;
    auto stg2 = *WriteStage(stage);
    EXPECT_EQ(PeekStageMagic(stg2), StageMagic::Stg2);
    EXPECT_EQ(ReadFirstStage(stg2).error(), FormatError::BadMagic);
    EXPECT_EQ(PeekStageMagic(std::vector<uint8_t>{'N', 'S'}), StageMagic::Short);
    EXPECT_EQ(PeekStageMagic(std::vector<uint8_t>{'X', 'S', 'T', 'G'}), StageMagic::Other);
}

TEST(FirstStageFile, EveryShortenedFileIsRefused) {
    auto golden = GoldenFirstStage();
    // The longest cut lacks just the last byte of the end record, so even its zero filling must be
    // present.
    for (size_t n = 0; n < golden.size(); ++n)
        ASSERT_EQ(ReadFirstStage(std::span(golden).first(n)).error(), FormatError::Truncated) << n;
}

TEST(FirstStageFile, ANumberedRecordOutsideTheTableIsLeftOut) {
    auto golden = GoldenFirstStage();
    // The object record begins 92 + 93 bytes before the end: numbered, enemy 1024.
    const size_t record = golden.size() - 92 - 93;
    auto put = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) golden[record + at + i] = static_cast<uint8_t>(v >> (8 * i));
    };
    // Enemy numbers run from 0 to 1023, so 1024 is the first one outside. The flag at 0x30 marks
    // the record as numbered. The file still reads; the object moves from objects to refused.
    put(0x20, 1024);
    put(0x30, 1);
    auto r = ReadFirstStage(golden);
    ASSERT_TRUE(r.ok()) << FormatErrorName(r.error());
    EXPECT_TRUE(r->objects.empty());
    ASSERT_EQ(r->refused.size(), 1u);
    EXPECT_EQ(r->refused[0].reason, RecordRefusal::EnemyNumberOutside);
    EXPECT_EQ(r->refused[0].object.record.type, 34);
}

/*
 * Tests movement files: a point count, flag bytes and 8 bytes for each point. The current form has
 * a 12-byte head and the old one 8, and as neither carries a mark, count and file size together
 * decide which it is. The tests cover writing, telling the forms apart, converting old to current,
 * refusing bad counts, and saving to disk.
 */
#include "formats/movement_file.h"

#include <gtest/gtest.h>

#include "le_bytes.h"

using namespace formats;

TEST(MovementFile, RecordedTrackOf120FramesIs972Bytes) {
    MovePatFile f;
    f.repeat = 1;
    f.roundTrip = 0;
    f.startWhenRidden = 1;
    f.vanishAtEnd = 1;
    f.staysOffScreen = 1;
    for (int i = 0; i < 120; ++i) f.points.push_back({100 + i, -i});
    auto bytes = WriteMovePat(f);
    ASSERT_TRUE(bytes.ok());
    ASSERT_EQ(bytes->size(), 972u);
    Le head;
    // The count, five flags and three zero bytes make the 12-byte head; 120 points of 8 bytes
    // bring the file to 972.
    head.u32(120).bytes({1, 0, 1, 1, 1}).zeros(3).i32(100).i32(0).i32(101).i32(-1);
    EXPECT_TRUE(std::equal(head.get().begin(), head.get().end(), bytes->begin()));
    EXPECT_EQ(ClassifyMovePat(*bytes), MovePatForm::Current);
    auto read = ReadMovePat(*bytes);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(*read, f);
}

TEST(MovementFile, FormsAreToldApartBySize) {
    struct Case {
        uint32_t count;
        size_t size;
        MovePatForm form;
    };
    // A count of 3 needs 12 + 24 = 36 bytes in the current form and 8 + 24 = 32 in the old; a size
    // that fits neither is Unknown.
    const Case cases[] = {
        {0, 12, MovePatForm::Current},          {0, 8, MovePatForm::Old},
        {3, 36, MovePatForm::Current},          {3, 32, MovePatForm::Old},
        {3, 40, MovePatForm::Unknown},          {3, 28, MovePatForm::Unknown},
        {4, 36, MovePatForm::Unknown},          {0, 4, MovePatForm::Unknown},
        {0xFFFFFFFF, 12, MovePatForm::Unknown},
    };
    for (const Case& c : cases) {
        Le b;
        // The count itself takes four of the bytes, so no size in the table may be below 4.
        b.u32(c.count).zeros(c.size - 4);
        EXPECT_EQ(ClassifyMovePat(b.get()), c.form) << c.count << " " << c.size;
    }
    EXPECT_EQ(ClassifyMovePat(std::vector<uint8_t>{1, 0}), MovePatForm::Unknown);
}

TEST(MovementFile, OldFileIsConvertedWithItsFirstThreeFlags) {
    Le old;
    // The fourth flag byte is set here on purpose: it must not turn up as vanishAtEnd after the
    // conversion.
    old.u32(2).bytes({1, 0, 1, 1}).i32(5).i32(6).i32(7).i32(8);
    auto f = ConvertOldMovePat(old.get());
    ASSERT_TRUE(f.ok());
    EXPECT_EQ(f->repeat, 1);
    EXPECT_EQ(f->roundTrip, 0);
    EXPECT_EQ(f->startWhenRidden, 1);
    EXPECT_EQ(f->vanishAtEnd, 0);
    EXPECT_EQ(f->staysOffScreen, 0);
    EXPECT_EQ(f->points, (std::vector<MovePatPoint>{{5, 6}, {7, 8}}));
    Le current;
    current.u32(2).bytes({1, 0, 1, 0, 0, 0, 0, 0}).i32(5).i32(6).i32(7).i32(8);
    EXPECT_EQ(*WriteMovePat(*f), current.get());

    // Converting again is refused: the file is already current.
    EXPECT_EQ(ConvertOldMovePat(current.get()).error(), FormatError::CurrentForm);
    // Thirteen zero bytes claim no points, which would need 8 or 12 bytes.
    EXPECT_EQ(ConvertOldMovePat(std::vector<uint8_t>(13)).error(), FormatError::BadSize);
}

TEST(MovementFile, ShortOrOverlongCountsAreRefused) {
    Le b;
    // The count promises 100 points but only 50 follow.
    b.u32(100).zeros(8).zeros(50 * 8);
    EXPECT_EQ(ReadMovePat(b.get()).error(), FormatError::Truncated);
    Le huge;
    huge.u32(0xFFFFFFFF).zeros(8 + 16);
    EXPECT_EQ(ReadMovePat(huge.get()).error(), FormatError::Truncated);
    // One byte short of the 12-byte head.
    EXPECT_EQ(ReadMovePat(std::vector<uint8_t>(11)).error(), FormatError::Truncated);
    Le empty;
    empty.u32(0).zeros(8);
    auto none = ReadMovePat(empty.get());
    ASSERT_TRUE(none.ok());
    EXPECT_TRUE(none->points.empty());
}

TEST(MovementFile, SavesAndLoads) {
    TempDir dir("mvf");
    MovePatFile f;
    f.roundTrip = 1;
    f.points = {{1, 2}};
    ASSERT_TRUE(SaveMovePatFile(dir.file("a.mvf"), f).ok());
    EXPECT_EQ(*LoadMovePatFile(dir.file("a.mvf")), f);
    EXPECT_EQ(LoadMovePatFile(dir.file("b.mvf")).error(), FormatError::OpenFailed);
}

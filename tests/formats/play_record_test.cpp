/*
 * Tests play records, which hold a stage code, a data length, an author and then one entry for
 * each frame. The plain form spends 4 bytes on a frame; the form that opens with "2LPR" spends 16
 * and adds a position. Records are built in memory or byte by byte, then read, written back and
 * compared. The remaining tests give lengths that disagree with the bytes present, authors at the
 * limits of their size, and files on disk.
 */
#include "formats/play_record.h"

#include <gtest/gtest.h>

#include "le_bytes.h"

using namespace formats;

TEST(PlayRecord, SixHundredFramesByAThreeLetterAuthorInCourse2Stage3) {
    PlayRecord r;
    r.stageCode = MakeStageCode(2, 3);
    r.author = "abc";
    // The frame number is split over the first two bytes, so a lost or swapped frame shows: 599 is
    // 0x257, stored as 87 and 2.
    for (int i = 0; i < 600; ++i)
        r.frames.push_back({static_cast<uint8_t>(i), static_cast<uint8_t>(i >> 8), 0x40});
    auto bytes = WritePlayRecord(r);
    ASSERT_TRUE(bytes.ok());
    ASSERT_EQ(bytes->size(), 12u + 3 + 600 * 4);
    Le head;
    // Stage code 23, 600 x 4 = 2400 data bytes and author length 3, then the author without a NUL.
    // Each frame's three bytes are followed by a zero.
    head.u32(23).u32(2400).u32(3).text("abc").bytes({0, 0, 0x40, 0, 1, 0, 0x40, 0});
    EXPECT_TRUE(std::equal(head.get().begin(), head.get().end(), bytes->begin()));
    Le last;
    last.bytes({87, 2, 0x40, 0});  // frame 599
    EXPECT_TRUE(std::equal(last.get().begin(), last.get().end(), bytes->end() - 4));

    auto read = ReadPlayRecord(*bytes);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(*read, r);
    EXPECT_EQ(read->frameCount(), 600u);
    auto header = ReadPlayRecordHeader(*bytes);
    ASSERT_TRUE(header.ok());
    EXPECT_EQ(header->stageCode, 23u);
    EXPECT_EQ(header->dataLength, 2400u);
    EXPECT_EQ(header->author, "abc");
}

TEST(PlayRecord, StageCodes) {
    EXPECT_EQ(MakeStageCode(2, 3), 23u);
    // Course 9 gives the same code as course 8, not 94.
    EXPECT_EQ(MakeStageCode(9, 4), 84u);
    EXPECT_EQ(MakeStageCode(8, 4), 84u);
    EXPECT_EQ(MakeStageCode(1, 0), 10u);
}

TEST(PlayRecord, Rpl2FormHas16BytesAFrame) {
    Le b;
    b.text("2LPR").u32(31).u32(160).u32(2).text("xy");
    // 0xEE and the four 9s fill the bytes the reader passes over; being nonzero, they prove below
    // that writing clears them.
    for (int i = 0; i < 10; ++i)
        b.bytes({static_cast<uint8_t>(i), 2, 3, 0xEE}).i32(i * 8).i32(-i).bytes({9, 9, 9, 9});
    auto r = ReadPlayRecord(b.get());
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r->form, PlayRecordForm::Rpl2);
    EXPECT_EQ(r->stageCode, 31u);
    EXPECT_EQ(r->author, "xy");
    ASSERT_EQ(r->positions.size(), 10u);
    EXPECT_TRUE(r->frames.empty());
    EXPECT_EQ(r->positions[7], (Rpl2Frame{{7, 2, 3}, 56, -7}));
    EXPECT_EQ(ReadPlayRecordHeader(b.get())->form, PlayRecordForm::Rpl2);

    // Written back, the bytes that are not read become 0.
    Le clean;
    clean.text("2LPR").u32(31).u32(160).u32(2).text("xy");
    for (int i = 0; i < 10; ++i)
        clean.bytes({static_cast<uint8_t>(i), 2, 3, 0}).i32(i * 8).i32(-i).zeros(4);
    EXPECT_EQ(*WritePlayRecord(*r), clean.get());

    // The same data length in the plain form gives 40 frames.
    Le plain;
    // Without the leading mark the first word is the stage code, and 160 bytes divide by 4 instead
    // of 16.
    plain.u32(31).u32(160).u32(0).zeros(160);
    EXPECT_EQ(ReadPlayRecord(plain.get())->frames.size(), 40u);
}

TEST(PlayRecord, DataLengthsAreCheckedAgainstTheFile) {
    struct Case {
        const char* what;
        uint32_t dataLength;
        size_t dataBytes;
        bool ok;
        size_t frames;
    };
    // Only whole frames within the stated length count: 10 bytes give 10 / 4 = 2 frames, and a
    // length of 4 gives one though 9 bytes follow. A length beyond the bytes present is refused,
    // not shortened.
    const Case cases[] = {
        {"exact", 8, 8, true, 2},
        {"rest never played", 10, 10, true, 2},
        {"trailing bytes ignored", 4, 9, true, 1},
        {"length past the end", 12, 8, false, 0},
        {"huge length", 0xFFFFFFF0, 8, false, 0},
        {"empty", 0, 0, true, 0},
    };
    for (const Case& c : cases) {
        Le b;
        b.u32(11).u32(c.dataLength).u32(0).zeros(c.dataBytes);
        auto r = ReadPlayRecord(b.get());
        ASSERT_EQ(r.ok(), c.ok) << c.what;
        // The frames may be looked at only when the read succeeded.
        if (c.ok) {
            EXPECT_EQ(r->frames.size(), c.frames) << c.what;
        } else {
            EXPECT_EQ(r.error(), FormatError::Truncated) << c.what;
        }
    }
}

TEST(PlayRecord, AuthorsAreBoundedByTheFileAndTheBuffer) {
    Le empty;
    empty.u32(10).u32(4).u32(0).bytes({1, 2, 3, 0});
    auto r = ReadPlayRecord(empty.get());
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r->author, "");
    EXPECT_EQ(r->frames[0], (PlayFrame{1, 2, 3}));

    Le past;
    // The author claims 100 bytes where three remain.
    past.u32(10).u32(0).u32(100).text("abc");
    EXPECT_EQ(ReadPlayRecordHeader(past.get()).error(), FormatError::Truncated);
    Le header;
    // Ends before the author length, so even the fixed part of the header is incomplete.
    header.u32(10).u32(0);
    EXPECT_EQ(ReadPlayRecordHeader(header.get()).error(), FormatError::Truncated);
    EXPECT_EQ(ReadPlayRecordHeader(std::vector<uint8_t>{'2', 'L', 'P', 'R'}).error(),
              FormatError::Truncated);

    // A longer author is passed over in full but kept to 255 bytes.
    Le longAuthor;
    // The 5 after the name shows where reading resumes: had only the 255 kept bytes been skipped,
    // the first frame would begin with 'n'.
    longAuthor.u32(10).u32(4).u32(300).text(std::string(300, 'n')).bytes({5, 0, 0, 0});
    auto l = ReadPlayRecord(longAuthor.get());
    ASSERT_TRUE(l.ok());
    EXPECT_EQ(l->author, std::string(255, 'n'));
    EXPECT_EQ(l->frames[0].held, 5);

    PlayRecord tooLong;
    // The writer refuses an overlong author rather than cutting it as the reader does.
    tooLong.author = std::string(256, 'n');
    EXPECT_EQ(WritePlayRecord(tooLong).error(), FormatError::BadLength);
    tooLong.author = "名前";
    auto sjis = WritePlayRecord(tooLong);
    ASSERT_TRUE(sjis.ok());
    // Offset 8 holds the author length. Two characters of two bytes each give 4, where the UTF-8
    // string in memory has 6.
    EXPECT_EQ(LeU32At(*sjis, 8), 4u);  // Shift-JIS bytes
    EXPECT_EQ(ReadPlayRecord(*sjis)->author, "名前");
}

TEST(PlayRecord, SavesAndLoads) {
    TempDir dir("rec");
    PlayRecord r;
    r.stageCode = 84;
    r.frames = {{1, 1, 0}, {0, 0, 1}};
    ASSERT_TRUE(SavePlayRecordFile(dir.file("playsave000.bin"), r).ok());
    EXPECT_EQ(*LoadPlayRecordFile(dir.file("playsave000.bin")), r);
    // The header can be loaded on its own and must agree with the full record.
    EXPECT_EQ(LoadPlayRecordHeader(dir.file("playsave000.bin"))->stageCode, 84u);
    EXPECT_EQ(LoadPlayRecordFile(dir.file("none.bin")).error(), FormatError::OpenFailed);
}

/*
 * Checks the time attack record against bytes laid out by hand: a 12-byte header with stage
 * number, frame byte count and best time, then 16 bytes a frame. Records go through
 * WriteTimeAttack and ReadTimeAttack in memory, and once through a file. The byte count is part of
 * the input, so several cases set it against the bytes really there.
 */
#include "formats/time_attack_file.h"

#include <gtest/gtest.h>

#include "le_bytes.h"

using namespace formats;

namespace {

TimeAttackRecord BestRun(int frames) {
    TimeAttackRecord r;
    r.stageNo = 3;
    r.bestTime = 3725;
    // The values change from frame to frame, so swapped or shifted fields show up. With 600 frames
    // the second value runs from 480 down to -119, which covers negative numbers.
    for (int i = 0; i < frames; ++i)
        r.frames.push_back(
            {i * 2, 480 - i, static_cast<uint32_t>(i % 7), static_cast<uint8_t>(i % 200), {}});
    return r;
}

}  // namespace

TEST(TimeAttackFile, RoundTripsWithTheHeaderOfTheLayout) {
    const TimeAttackRecord r = BestRun(600);
    auto bytes = WriteTimeAttack(r);
    ASSERT_TRUE(bytes.ok());
    ASSERT_EQ(bytes->size(), 9612u);  // 12 + 600 x 16
    Le head;
    head.u32(3)
        .u32(9600)
        .u32(3725)
        .i32(0)
        .i32(480)
        .u32(0)
        .u8(0)
        .zeros(3)
        .i32(2)
        .i32(479)
        .u32(1)
        .u8(1)
        .zeros(3);
    EXPECT_TRUE(std::equal(head.get().begin(), head.get().end(), bytes->begin()));
    auto read = ReadTimeAttack(*bytes);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(*read, r);
    EXPECT_EQ(*WriteTimeAttack(*read), *bytes);
}

TEST(TimeAttackFile, UserStageIndexIsAllOnes) {
    TimeAttackRecord r;
    r.stageNo = -1;
    r.bestTime = 36000;
    auto bytes = *WriteTimeAttack(r);
    EXPECT_EQ(bytes, (Le().u32(0xFFFFFFFF).u32(0).u32(36000).get()));
    EXPECT_EQ(ReadTimeAttack(bytes)->stageNo, -1);
}

TEST(TimeAttackFile, ByteCountsAreCheckedAgainstTheFile) {
    Le rest;
    // 40 / 16 leaves half a frame: the two whole frames are kept and the last 8 bytes dropped.
    rest.u32(0).u32(40).u32(100).zeros(40);  // 2.5 frames
    auto r = ReadTimeAttack(rest.get());
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r->frames.size(), 2u);

    Le past;
    past.u32(0).u32(32).u32(100).zeros(16);
    EXPECT_EQ(ReadTimeAttack(past.get()).error(), FormatError::Truncated);
    Le huge;
    // A multiple of 16, so no remainder gives it away; only the 16 bytes present do.
    huge.u32(0).u32(0xFFFFFFF0).u32(100).zeros(16);
    EXPECT_EQ(ReadTimeAttack(huge.get()).error(), FormatError::Truncated);
    EXPECT_EQ(ReadTimeAttack({}).error(), FormatError::Truncated);
    EXPECT_EQ(ReadTimeAttack(std::vector<uint8_t>(11)).error(), FormatError::Truncated);

    // The three bytes after the state are carried as read.
    Le reserved;
    reserved.u32(0).u32(16).u32(1).zeros(12).u8(5).bytes({1, 2, 3});
    auto kept = ReadTimeAttack(reserved.get());
    ASSERT_TRUE(kept.ok());
    // Comparing the rewritten bytes shows that 1, 2, 3 survive, which padding written as zeros
    // would not.
    EXPECT_EQ(*WriteTimeAttack(*kept), reserved.get());
}

TEST(TimeAttackFile, SavesAndLoads) {
    TempDir dir("ta");
    ASSERT_TRUE(SaveTimeAttackFile(dir.file("timeattack.bin"), BestRun(5)).ok());
    EXPECT_EQ(*LoadTimeAttackFile(dir.file("timeattack.bin")), BestRun(5));
    EXPECT_EQ(LoadTimeAttackFile(dir.file("nope.bin")).error(), FormatError::OpenFailed);
}

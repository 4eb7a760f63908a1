/*
 * Pins down little-endian reading and writing against bytes laid out by the separate Le helper,
 * and how the reader behaves once the data runs short.
 */
#include "formats/byte_io.h"

#include <gtest/gtest.h>

#include "le_bytes.h"

using namespace formats;

TEST(ByteReader, ReadsLittleEndianValues) {
    Le b;
    b.u8(0xAB).u16(0x1234).i32(-2).u32(0xDEADBEEF).bits64(0x400921FB54442D18);  // pi
    ByteReader in(b.get());
    EXPECT_EQ(in.U8(), 0xAB);
    EXPECT_EQ(in.U16(), 0x1234);
    EXPECT_EQ(in.I32(), -2);
    EXPECT_EQ(in.U32(), 0xDEADBEEFu);
    EXPECT_EQ(in.F64(), 3.141592653589793);
    EXPECT_TRUE(in.ok());
    EXPECT_EQ(in.remaining(), 0u);
}

TEST(ByteReader, FailsForGoodAtTheFirstShortRead) {
    const std::vector<uint8_t> b = {1, 2, 3, 4, 5, 6};
    ByteReader in(b);
    EXPECT_EQ(in.U32(), 0x04030201u);
    EXPECT_EQ(in.U32(), 0u);  // only two bytes left
    EXPECT_FALSE(in.ok());
    EXPECT_EQ(in.pos(), 4u);  // nothing consumed
    EXPECT_EQ(in.remaining(), 0u);
    EXPECT_EQ(in.U8(), 0);  // sticky, although one byte would fit
    EXPECT_TRUE(in.Bytes(1).empty());
    EXPECT_FALSE(in.Has(0));
}

TEST(ByteReader, HugeCountsNeverWrap) {
    const std::vector<uint8_t> b(16);
    ByteReader in(b);
    // From position 8, adding SIZE_MAX wraps to 7 and adding SIZE_MAX - 4 wraps to 3, both inside
    // the 16 bytes, so a bounds check by plain addition would let them pass.
    in.Skip(8);
    EXPECT_FALSE(in.Has(SIZE_MAX));
    EXPECT_TRUE(in.Bytes(SIZE_MAX - 4).empty());
    EXPECT_FALSE(in.ok());
}

TEST(ByteWriter, WritesWhatTheReaderReads) {
    ByteWriter out;
    out.U8(7);
    out.U16(0xBEEF);
    out.I32(-123456);
    out.U32(0x80000000u);
    // Compared as raw bits, because -0.0 == 0.0 would hide a lost sign.
    out.F64(-0.0);
    out.Zeros(2);
    Le expected;
    expected.u8(7).u16(0xBEEF).i32(-123456).u32(0x80000000u).bits64(0x8000000000000000).zeros(2);
    EXPECT_EQ(out.bytes(), expected.get());
}

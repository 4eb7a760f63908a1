/*
 * Turns bytes into numbers and back, low byte first, independent of the machine's byte order.
 * Every read goes through ByteReader::Bytes, which holds the only bounds check and advances the
 * position; every write here ends in ByteWriter::U8.
 */
#include "formats/byte_io.h"

#include <bit>

namespace formats {

std::span<const uint8_t> ByteReader::Bytes(size_t n) {
    if (!Has(n)) {
        ok_ = false;
        return {};
    }
    auto out = data_.subspan(pos_, n);
    pos_ += n;
    return out;
}

uint8_t ByteReader::U8() {
    auto b = Bytes(1);
    return b.empty() ? 0 : b[0];
}

uint16_t ByteReader::U16() {
    auto b = Bytes(2);
    return b.empty() ? 0 : static_cast<uint16_t>(b[0] | b[1] << 8);
}

uint32_t ByteReader::U32() {
    auto b = Bytes(4);
    if (b.empty()) return 0;
    // Each byte is widened first, so the top one is not shifted into an int's sign bit.
    return uint32_t{b[0]} | uint32_t{b[1]} << 8 | uint32_t{b[2]} << 16 | uint32_t{b[3]} << 24;
}

int32_t ByteReader::I32() {
    return static_cast<int32_t>(U32());
}

double ByteReader::F64() {
    auto b = Bytes(8);
    uint64_t bits = 0;
    // Runs from the last byte, the most significant, down; an empty span leaves 0.0.
    for (size_t i = b.size(); i-- > 0;) bits = bits << 8 | b[i];
    return std::bit_cast<double>(bits);
}

void ByteWriter::U16(uint16_t v) {
    U8(static_cast<uint8_t>(v));
    U8(static_cast<uint8_t>(v >> 8));
}

void ByteWriter::U32(uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) U8(static_cast<uint8_t>(v >> shift));
}

void ByteWriter::F64(double v) {
    uint64_t bits = std::bit_cast<uint64_t>(v);
    for (int shift = 0; shift < 64; shift += 8) U8(static_cast<uint8_t>(bits >> shift));
}

}  // namespace formats

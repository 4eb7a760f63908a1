// Little-endian reading and writing of the shared file layouts.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace formats {

// Reads little-endian values from a byte span.  A read past the end fails the
// reader for good: it and every later read return zeros and consume nothing.
class ByteReader {
public:
    explicit ByteReader(std::span<const uint8_t> data) : data_(data) {}

    bool ok() const { return ok_; }
    size_t pos() const { return pos_; }
    size_t remaining() const { return ok_ ? data_.size() - pos_ : 0; }
    bool Has(size_t n) const { return ok_ && n <= data_.size() - pos_; }

    uint8_t U8();
    uint16_t U16();
    int32_t I32();
    uint32_t U32();
    double F64();  // IEEE double, raw bits

    // The next n bytes; an empty span (and a failed reader) when fewer remain.
    std::span<const uint8_t> Bytes(size_t n);

    template <size_t N>
    std::array<uint8_t, N> Raw() {
        std::array<uint8_t, N> out{};
        auto bytes = Bytes(N);
        if (bytes.size() == N)
            for (size_t i = 0; i < N; ++i) out[i] = bytes[i];
        return out;
    }

    void Skip(size_t n) { (void)Bytes(n); }

private:
    std::span<const uint8_t> data_;
    size_t pos_ = 0;
    bool ok_ = true;
};

// Appends little-endian values to a byte vector.
class ByteWriter {
public:
    void U8(uint8_t v) { out_.push_back(v); }
    void U16(uint16_t v);
    void I32(int32_t v) { U32(static_cast<uint32_t>(v)); }
    void U32(uint32_t v);
    void F64(double v);
    void Bytes(std::span<const uint8_t> bytes) {
        out_.insert(out_.end(), bytes.begin(), bytes.end());
    }
    void Zeros(size_t n) { out_.insert(out_.end(), n, 0); }

    size_t size() const { return out_.size(); }
    const std::vector<uint8_t>& bytes() const { return out_; }
    std::vector<uint8_t> Take() { return std::move(out_); }

private:
    std::vector<uint8_t> out_;
};

}  // namespace formats

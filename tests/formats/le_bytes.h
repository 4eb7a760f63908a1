// Expected file bytes written out field by field, independent of formats/.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// Appends bytes in call order, low byte first whatever the host's order; each call returns the
// object itself so that a layout can be written as one chain. Nothing is padded or aligned, so
// gaps must be spelled out with zeros.
class Le {
public:
    Le& u8(uint8_t v) {
        b_.push_back(v);
        return *this;
    }
    Le& u16(uint16_t v) { return u8(v & 0xff).u8(v >> 8); }
    Le& u32(uint32_t v) {
        return u8(v & 0xff).u8((v >> 8) & 0xff).u8((v >> 16) & 0xff).u8(v >> 24);
    }
    Le& i32(int32_t v) { return u32(static_cast<uint32_t>(v)); }
    // Raw bits as a little-endian u64 (given so tests state the bits by hand).
    Le& bits64(uint64_t v) {
        for (int i = 0; i < 8; ++i) u8(static_cast<uint8_t>(v >> (8 * i)));
        return *this;
    }
    Le& zeros(size_t n) {
        b_.insert(b_.end(), n, 0);
        return *this;
    }
    Le& text(std::string_view s) {
        b_.insert(b_.end(), s.begin(), s.end());
        return *this;
    }
    Le& bytes(std::initializer_list<uint8_t> l) {
        b_.insert(b_.end(), l.begin(), l.end());
        return *this;
    }
    Le& append(const std::vector<uint8_t>& v) {
        b_.insert(b_.end(), v.begin(), v.end());
        return *this;
    }
    size_t size() const { return b_.size(); }
    const std::vector<uint8_t>& get() const { return b_; }
    operator const std::vector<uint8_t>&() const { return b_; }

private:
    std::vector<uint8_t> b_;
};

// Needs at + 3 inside the vector. The top byte is widened to uint32_t before its shift, since as a
// promoted int a value of 0x80 or more would reach the sign bit.
inline uint32_t LeU32At(const std::vector<uint8_t>& b, size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | uint32_t{b[at + 3]} << 24;
}

// A unique temporary folder, removed with the object.
#include <unistd.h>
#include <filesystem>
class TempDir {
public:
    explicit TempDir(std::string_view tag) {
        // The process id keeps parallel test programs apart, and the counter keeps folders with
        // the same tag apart within one program.
        static int serial = 0;
        path_ = std::filesystem::temp_directory_path() /
                ("formats_" + std::string(tag) + "_" + std::to_string(getpid()) + "_" +
                 std::to_string(serial++));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        // The error_code form does not throw on a file system error, so a failed removal cannot
        // end the program from the destructor.
        std::filesystem::remove_all(path_, ec);
    }
    std::string file(std::string_view name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

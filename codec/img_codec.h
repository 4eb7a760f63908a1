// The ".img" format itself, shared by the library's four functions and by the
// game's picture and table loaders, which decode a file they read once from
// memory: the header, the run-length expansion and the texts of the refusals.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "codec/ombrix_dib.h"

namespace ombrix {

#pragma pack(push, 1)
struct ImgHeader {
    uint16_t signature;  // "IM"
    uint16_t reserved;
    int32_t width;
    int32_t height;
    uint32_t dataSize;
    DibRgbQuad palette[256];
};
#pragma pack(pop)
static_assert(sizeof(ImgHeader) == 1040);

inline constexpr uint16_t kImgSignature = 0x4D49;  // "IM" read little-endian

// The library's messages.
inline constexpr char kOpenFailed[] = "圧縮データの読み込みに失敗：生成";
inline constexpr char kHeaderFailed[] = "圧縮データの読み込みに失敗：ヘッダ";
inline constexpr char kUnsupported[] = "このファイル形式には対応していません。";

// The header at the start of the file's bytes; false when they are fewer.
bool ReadHeader(std::span<const uint8_t> file, ImgHeader& header);

// Expands the run-length pairs of an ".img" file (its bytes, header first)
// into `dst`, writing at most `limit` bytes.  Only the data size the header
// gives is read, and only as far as the file holds it; a pair of count 0 and
// a trailing odd byte write nothing.  Returns the bytes written.
uint32_t ExpandFile(std::span<const uint8_t> file, const ImgHeader& header, uint8_t* dst,
                    uint32_t limit);

// Expands the pairs `data` (count, value, count, value, ...) into `dst`,
// at most `limit` bytes; the bytes written.  Runs are plain word stores.
uint32_t ExpandRuns(std::span<const uint8_t> data, uint8_t* dst, uint32_t limit);

// The information buffer of a decoded picture: an 8-bit uncompressed header
// of the picture's size and its palette.
void FillInfo(const ImgHeader& header, uint32_t pixelBytes, DibInfo& info);

}  // namespace ombrix

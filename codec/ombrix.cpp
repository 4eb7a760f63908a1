// The ".img" codec: an "IM" header (size and palette) followed by run-length
// pairs {count 1..255, palette index} that expand to a bottom-up 8-bit pixel
// array whose rows are padded to 4 bytes.
#include "codec/ombrix.h"

#include "codec/img_codec.h"

#include <sys/stat.h>
#include <algorithm>

#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

namespace {

using ombrix::ImgHeader;
using ombrix::kImgSignature;

#pragma pack(push, 1)
// Packing matters here: with natural alignment two padding bytes would follow type, and each later
// field would be read and written two bytes off.
struct BitmapFileHeader {
    uint16_t type;  // "BM"
    uint32_t size;
    uint16_t reserved1;
    uint16_t reserved2;
    uint32_t offBits;
};
#pragma pack(pop)

// These types travel to and from files byte for byte, so their sizes in memory must equal the
// stored ones: 1064 is 40 + 256 * 4.
static_assert(sizeof(BitmapFileHeader) == 14);
static_assert(sizeof(DibInfoHeader) == 40);
static_assert(sizeof(DibInfo) == 1064);

constexpr uint16_t kBmpSignature = 0x4D42;  // "BM"
// File header, information header and 256 palette entries of 4 bytes: the pixels start at byte
// 1078.
constexpr uint32_t kBmpPixelOffset = 14 + 40 + 1024;

// Drops the result of fclose, so the functions that write a file close it themselves on success
// and test that result.
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

void Message(OmbrixOwner owner, const char* text) {
    // The function is a weak symbol: its address is null unless the program defines it, and
    // calling it untested would then crash.
    if (OmbrixShowMessage) {
        OmbrixShowMessage(owner, text);
    } else {
        std::fprintf(stderr, "%s\n", text);
    }
}

// An existing file opened for reading; a folder cannot be opened as one.
File OpenExisting(const char* path) {
    File f(std::fopen(path, "rb"));
    struct stat st {};
    // On Linux fopen can open a directory for reading and only the read fails, so the type is
    // checked on the open file. A failing fstat counts as a failed open.
    if (f && (::fstat(::fileno(f.get()), &st) != 0 || S_ISDIR(st.st_mode))) f.reset();
    return f;
}

// Reads the object as one item, so a file that ends inside it gives false. T must be plain data
// laid out exactly as in the file.
template <typename T>
bool ReadWhole(std::FILE* f, T& out) {
    return std::fread(&out, sizeof out, 1, f) == 1;
}

// Bytes left in the file from the current position.
uint64_t Remaining(std::FILE* f) {
    // Measures by seeking to the end and back, so the caller's next read continues where it was. A
    // failure to tell or seek to the end gives 0, which callers see as an empty rest.
    long here = std::ftell(f);
    if (here < 0 || std::fseek(f, 0, SEEK_END) != 0) return 0;
    long end = std::ftell(f);
    std::fseek(f, here, SEEK_SET);
    return end > here ? static_cast<uint64_t>(end - here) : 0;
}

// Sizes a buffer without letting an exception leave the library.
bool Allocate(std::vector<uint8_t>& buffer, size_t size, size_t capacity) {
    try {
        // Reserving first lets the caller append up to capacity later without a new allocation,
        // which could throw outside this try block.
        buffer.reserve(capacity);
        buffer.resize(size, 0);
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

// An ".img" file read whole in one open, with its header.  False after the
// message.
bool ReadImg(OmbrixOwner owner, const char* path, std::vector<uint8_t>& file, ImgHeader& header) {
    File f = OpenExisting(path);
    if (!f) {
        Message(owner, ombrix::kOpenFailed);
        return false;
    }
    const uint64_t size = Remaining(f.get());
    // The order counts: a file shorter than the 1040-byte header is refused before anything is
    // allocated, and the header is taken only from a completely read buffer.
    if (size < sizeof header || !Allocate(file, size, size) ||
        std::fread(file.data(), 1, size, f.get()) != size || !ombrix::ReadHeader(file, header)) {
        Message(owner, ombrix::kHeaderFailed);
        return false;
    }
    return true;
}

// Reads an ".img" picture for decoding into a bitmap: it must carry the
// signature and usable sizes.  Returns the pixel bytes, or 0 after the message.
uint32_t ReadPicture(OmbrixOwner owner, const char* path, std::vector<uint8_t>& file,
                     ImgHeader& header) {
    if (!ReadImg(owner, path, file, header)) return 0;
    if (header.signature != kImgSignature) {
        Message(owner, ombrix::kUnsupported);
        return 0;
    }
    // The size includes row padding: 5 x 3 pixels give (5 + 3) * 3 = 24 bytes. Unusable sizes give
    // 0, which doubles as this function's failure value.
    const uint32_t bytes = DibPixelBytes(header.width, header.height);
    if (bytes == 0) Message(owner, ombrix::kHeaderFailed);
    return bytes;
}

// fwrite returns 0 for an item of size 0, so an empty write has to be accepted separately.
bool Write(std::FILE* f, const void* data, size_t size) {
    return size == 0 || std::fwrite(data, size, 1, f) == 1;
}

}  // namespace

extern "C" {

// Reads the bitmap and builds all pairs in memory before it creates the output, so a bad source
// leaves an existing file at imgPath untouched.
__attribute__((visibility("default"))) int CompressionFile(OmbrixOwner owner,
                                                           const char* bitmapPath,
                                                           const char* imgPath) {
    File src = OpenExisting(bitmapPath);
    if (!src) {
        Message(owner, "イメージの読み込みに失敗：生成");
        return 0;
    }
    BitmapFileHeader fileHeader;
    if (!ReadWhole(src.get(), fileHeader)) {
        Message(owner, "イメージの読み込みに失敗：BMFH");
        return 0;
    }
    DibInfoHeader infoHeader;
    if (!ReadWhole(src.get(), infoHeader)) {
        Message(owner, "イメージの読み込みに失敗：BMIH");
        return 0;
    }
    // The braces zero the reserved field; dataSize stays 0 until the pairs are counted.
    ImgHeader header{};
    if (!ReadWhole(src.get(), header.palette)) {
        Message(owner, "イメージの読み込みに失敗：パレット");
        return 0;
    }
    // Only uncompressed 8-bit pictures: any other would be read as if it were
    // one and written as garbage.
    const uint32_t raw = DibPixelBytes(infoHeader.width, infoHeader.height);
    // raw is also 0 for a negative height, so bitmaps stored top-down are refused here.
    if (raw == 0 || infoHeader.bitCount != 8 || infoHeader.compression != 0) {
        Message(owner, "イメージの読み込みに失敗：BMIH");
        return 0;
    }
    header.signature = kImgSignature;
    header.width = infoHeader.width;
    header.height = infoHeader.height;

    // The pixels must start inside the file.
    const uint64_t fileSize =
        Remaining(src.get()) + sizeof fileHeader + sizeof infoHeader + sizeof header.palette;
    // In the worst case each pixel differs from the one before and costs a pair, hence a capacity
    // of 2 * raw. With raw at most 64 MiB, the pair bytes still fit the 32-bit dataSize.
    std::vector<uint8_t> pixels, pairs;
    if (fileHeader.offBits >= fileSize || !Allocate(pixels, raw, raw) ||
        !Allocate(pairs, 0, 2 * static_cast<size_t>(raw)) ||
        std::fseek(src.get(), fileHeader.offBits, SEEK_SET) != 0) {
        Message(owner, "イメージの読み込みに失敗：イメージ");
        return 0;
    }
    // A short file leaves the rest of the pixels zero.
    if (std::fread(pixels.data(), 1, raw, src.get()) != raw && std::ferror(src.get())) {
        Message(owner, "イメージの読み込みに失敗：イメージ");
        return 0;
    }
    src.reset();

    // The first pixel exists because raw is at least 4, one pixel and its padding. The array is
    // treated as one sequence, so runs may include padding and cross row ends.
    uint8_t value = pixels[0];
    uint32_t count = 1;
    for (uint32_t i = 1; i < raw; ++i) {
        // A count must fit one byte, so longer runs are split: 300 equal bytes become {255, v} and
        // {45, v}.
        if (pixels[i] == value && count < 255) {
            ++count;
        } else {
            pairs.push_back(static_cast<uint8_t>(count));
            pairs.push_back(value);
            value = pixels[i];
            count = 1;
        }
    }
    // The loop stores a run only when the next one starts, so the last run is still open here.
    pairs.push_back(static_cast<uint8_t>(count));
    pairs.push_back(value);
    header.dataSize = static_cast<uint32_t>(pairs.size());

    File dst(std::fopen(imgPath, "wb"));
    if (!dst) {
        Message(owner, "圧縮ファイルの生成に失敗");
        return 0;
    }
    if (!Write(dst.get(), &header, sizeof header)) {
        Message(owner, "圧縮ファイルの保存に失敗：ヘッダ");
        return 0;
    }
    // fclose flushes buffered data and can fail even after a good fwrite, so its result decides
    // too. release gives up ownership first, or FileCloser would close the file twice; if Write
    // fails, dst still closes it.
    if (!Write(dst.get(), pairs.data(), pairs.size()) || std::fclose(dst.release()) != 0) {
        Message(owner, "圧縮ファイルの保存に失敗：データ");
        return 0;
    }
    return 1;
}

// Calls ReadImg directly instead of ReadPicture, which would test the signature. The result is 1
// even when the pairs expand to fewer than limit bytes; the rest of destination then keeps its old
// content.
__attribute__((visibility("default"))) int ExtractImageData(OmbrixOwner owner, const char* imgPath,
                                                            uint8_t* destination) {
    std::vector<uint8_t> file;
    ImgHeader header;
    if (!ReadImg(owner, imgPath, file, header)) return 0;
    const uint32_t limit = DibPixelBytes(header.width, header.height);
    if (limit == 0) {
        Message(owner, ombrix::kHeaderFailed);
        return 0;
    }
    ombrix::ExpandFile(file, header, destination, limit);
    return 1;
}

// On success *pixels points into the block of *bitmap and is valid only until DibDelete. When the
// section cannot be created, *rowPadding and *info are already written but the other outputs are
// not.
__attribute__((visibility("default"))) int ExtractData(OmbrixOwner owner, const char* imgPath,
                                                       DibSection** bitmap, int32_t* width,
                                                       int32_t* height, uint8_t** pixels,
                                                       DibInfo* info, int32_t* bytesPerPixel,
                                                       int32_t* rowPadding) {
    std::vector<uint8_t> file;
    ImgHeader header;
    const uint32_t bytes = ReadPicture(owner, imgPath, file, header);
    if (bytes == 0) return 0;
    *rowPadding = DibRowPadding(header.width);
    // Must come before DibCreate, which takes the sizes from info and copies it into the section.
    ombrix::FillInfo(header, bytes, *info);
    DibSection* dib = DibCreate(info);
    if (!dib) {
        Message(owner, ombrix::kOpenFailed);
        return 0;
    }
    // The section starts zero-filled, so pixels the data does not reach keep palette index 0.
    ombrix::ExpandFile(file, header, dib->bits, bytes);
    *bitmap = dib;
    *pixels = dib->bits;
    *width = info->header.width;
    *height = info->header.height;
    *bytesPerPixel = 1;
    return 1;
}

// Decodes completely before opening the target, so a source that cannot be read does not truncate
// an existing bitmap.
__attribute__((visibility("default"))) int ExtractFile(OmbrixOwner owner, const char* imgPath,
                                                       const char* bitmapPath) {
    std::vector<uint8_t> file;
    ImgHeader header;
    const uint32_t size = ReadPicture(owner, imgPath, file, header);
    if (size == 0) return 0;
    // The second value is the whole file's length: for 320 x 240 pixels, 1078 + 76800 = 77878.
    BitmapFileHeader fileHeader{kBmpSignature, kBmpPixelOffset + size, 0, 0, kBmpPixelOffset};
    DibInfo info;
    ombrix::FillInfo(header, size, info);

    std::vector<uint8_t> pixels;
    if (!Allocate(pixels, size, size)) {
        Message(owner, ombrix::kOpenFailed);
        return 0;
    }
    ombrix::ExpandFile(file, header, pixels.data(), size);
    file.clear();

    File dst(std::fopen(bitmapPath, "wb"));
    if (!dst) {
        Message(owner, "BMPの書き込みに失敗：生成");
        return 0;
    }
    if (!Write(dst.get(), &fileHeader, sizeof fileHeader)) {
        Message(owner, "BMPの書き込みに失敗:bmfh");
        return 0;
    }
    if (!Write(dst.get(), &info.header, sizeof info.header)) {
        Message(owner, "BMPの書き込みに失敗:bmih");
        return 0;
    }
    if (!Write(dst.get(), info.colors, sizeof info.colors)) {
        Message(owner, "BMPの書き込みに失敗:パレット");
        return 0;
    }
    // Closing by hand catches a failed flush, as in CompressionFile.
    if (!Write(dst.get(), pixels.data(), pixels.size()) || std::fclose(dst.release()) != 0) {
        Message(owner, "BMPの書き込みに失敗:イメージ");
        return 0;
    }
    return 1;
}

}  // extern "C"

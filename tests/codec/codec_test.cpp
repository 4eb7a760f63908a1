/*
 * Checks the conversion of 8-bit bitmaps to run-length coded images and back, both between files
 * and into memory. The tests build input files byte by byte, write them to a folder of their own,
 * call the codec by path and compare the resulting bytes, so a change in the stored format shows
 * up at once. The codec reports through a return value of 1 or 0 and through a message hook
 * defined here, which appends to one shared list. That list must be cleared before a call whose
 * messages are compared, because the comparisons cover the whole list.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "codec/ombrix.h"

namespace fs = std::filesystem;

namespace {

// Messages in the order the codec showed them. The fixture empties the list before each test, and
// tests that expect several separate failures empty it again between calls.
std::vector<std::string> g_messages;

}  // namespace

// The hook the codec calls to show a message; defining it here replaces a message box with a
// record. It stands outside the unnamed namespace and has C linkage so that the library's
// reference to the plain name resolves to it.
extern "C" void OmbrixShowMessage(OmbrixOwner, const char* text) {
    g_messages.emplace_back(text);
}

namespace {

using Bytes = std::vector<uint8_t>;

void Put16(Bytes& b, uint16_t v) {
    b.push_back(v & 0xFF);
    b.push_back(v >> 8);
}
// Low byte first, as both file formats store their numbers. A negative width or height passed here
// wraps to its two's complement pattern, which is how the tests write a height of -1.
void Put32(Bytes& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back((v >> (8 * i)) & 0xFF);
}

uint32_t Get32(const Bytes& b, size_t at) {
    // The top byte is widened to unsigned before its shift: as a promoted int, a value of 128 or
    // more shifted by 24 would reach the sign bit.
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | uint32_t(b[at + 3]) << 24;
}

// Bytes that fill a row up to a multiple of 4: width 5 gives 3, width 33 gives 3. The outer
// remainder turns the 4 that a width of 4 would give into 0.
int Pad(int w) {
    return (4 - w % 4) % 4;
}

// An 8-bit bitmap file as a paint program writes it; `pixels` is the stored
// array (bottom-up rows with their padding bytes).
Bytes MakeBmp(int32_t w, int32_t h, const Bytes& pixels, uint32_t offset = 1078) {
    // The default offset of 1078 is the 14-byte file header, the 40-byte information header and
    // 256 palette entries of 4 bytes. A smaller offset would make the resize below cut into the
    // palette.
    Bytes b;
    Put16(b, 0x4D42);
    Put32(b, offset + pixels.size());
    Put32(b, 0);
    Put32(b, offset);
    Put32(b, 40);
    Put32(b, w);
    Put32(b, h);
    Put16(b, 1);
    Put16(b, 8);
    Put32(b, 0);
    Put32(b, pixels.size());
    // Resolution and colour count are non-zero on purpose: the round trip can then tell that they
    // are dropped and not merely copied.
    Put32(b, 2835);
    Put32(b, 2835);
    Put32(b, 256);
    Put32(b, 0);
    // Blue, green and red follow different formulas, so swapped channels change the bytes.
    for (int i = 0; i < 256; ++i) {
        b.push_back(i);
        b.push_back(255 - i);
        b.push_back(i ^ 0x5A);
        b.push_back(0);
    }
    // A larger offset leaves a gap of zeros between palette and pixels.
    b.resize(offset, 0);
    b.insert(b.end(), pixels.begin(), pixels.end());
    return b;
}

// The bitmap with the 16-bit (bit count, offset 14 of the information
// header) or 32-bit (compression, offset 16) field changed.
Bytes WithInfo(Bytes bmp, size_t field, uint32_t value) {
    const size_t at = 14 + field;
    bmp[at] = uint8_t(value);
    bmp[at + 1] = uint8_t(value >> 8);
    // The bit count is only 2 bytes wide and the compression field follows it directly, so the
    // upper half is written for the 32-bit field alone.
    if (field == 16) {
        bmp[at + 2] = uint8_t(value >> 16);
        bmp[at + 3] = uint8_t(value >> 24);
    }
    return bmp;
}

// The bitmap with its pixel offset changed.
Bytes WithOffset(Bytes bmp, uint32_t offset) {
    for (int i = 0; i < 4; ++i) bmp[10 + i] = uint8_t(offset >> (8 * i));
    return bmp;
}

Bytes MakeImg(int32_t w, int32_t h, const Bytes& pairs, uint16_t signature = 0x4D49,
              int64_t dataSize = -1) {
    Bytes b;
    Put16(b, signature);
    Put16(b, 0);
    Put32(b, w);
    Put32(b, h);
    Put32(b, dataSize < 0 ? pairs.size() : uint32_t(dataSize));
    for (int i = 0; i < 256; ++i) {
        b.push_back(i);
        b.push_back(i);
        b.push_back(255 - i);
        b.push_back(0);
    }
    b.insert(b.end(), pairs.begin(), pairs.end());
    return b;
}

class CodecTest : public ::testing::Test {
protected:
    // Process id and test name together keep tests that run in parallel out of each other's files.
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("ombrix_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
        g_messages.clear();
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string Path(const std::string& name) const { return (dir_ / name).string(); }
    void Write(const std::string& name, const Bytes& b) const {
        std::ofstream(Path(name), std::ios::binary)
            .write(reinterpret_cast<const char*>(b.data()), b.size());
    }
    // A file that cannot be opened reads as empty, so a missing output appears as a size mismatch.
    Bytes Read(const std::string& name) const {
        std::ifstream in(Path(name), std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }
    // The coded data after header and palette. The file must have at least 1040 bytes, or the
    // range would start beyond its end, so callers first assert that the compression succeeded.
    Bytes Pairs(const std::string& img) const {
        Bytes b = Read(img);
        return Bytes(b.begin() + 1040, b.end());
    }

    fs::path dir_;
};

// Runs of three equal pixels with each row shifted, and zero padding. For width 4 the rows begin 0
// 0 0 1 and 2 2 2 3, so both runs and changes within a row occur.
Bytes Pattern(int w, int h) {
    Bytes p;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w + Pad(w); ++x) p.push_back(x < w ? uint8_t((x / 3 + y * 7) % 5) : 0);
    return p;
}

TEST_F(CodecTest, BitmapRoundTripIsByteIdentical) {
    // The widths give 3, 2, 1, 0 and 3 padding bytes, so each possible padding is met.
    for (int w : {1, 2, 3, 4, 33}) {
        for (int h : {1, 3}) {
            SCOPED_TRACE("w=" + std::to_string(w) + " h=" + std::to_string(h));
            Bytes bmp = MakeBmp(w, h, Pattern(w, h));
            Write("a.bmp", bmp);
            ASSERT_EQ(CompressionFile(nullptr, Path("a.bmp").c_str(), Path("a.img").c_str()), 1);
            ASSERT_EQ(ExtractFile(nullptr, Path("a.img").c_str(), Path("b.bmp").c_str()), 1);
            Bytes back = Read("b.bmp");
            ASSERT_EQ(back.size(), bmp.size());
            // The resolution fields and colour count are not carried; the rest is.
            EXPECT_TRUE(std::equal(back.begin(), back.begin() + 38, bmp.begin()));
            // The source says 256 colours here; the rebuilt file says 0, which in a bitmap means
            // the full palette for its bit depth.
            EXPECT_EQ(Get32(back, 46), 0u);
            EXPECT_TRUE(std::equal(back.begin() + 54, back.end(), bmp.begin() + 54));
            EXPECT_TRUE(g_messages.empty());
        }
    }
}

TEST_F(CodecTest, HeaderFields) {
    // Rows of 5 + 3 bytes, two of them, all 9: one run of 16, hence a single pair and a file of
    // 1042 bytes.
    Write("a.bmp", MakeBmp(5, 2, Bytes(16, 9)));
    ASSERT_EQ(CompressionFile(nullptr, Path("a.bmp").c_str(), Path("a.img").c_str()), 1);
    Bytes img = Read("a.img");
    ASSERT_EQ(img.size(), 1040u + 2);
    EXPECT_EQ(img[0], 'I');
    EXPECT_EQ(img[1], 'M');
    EXPECT_EQ(img[2] | img[3], 0);
    EXPECT_EQ(Get32(img, 4), 5u);
    EXPECT_EQ(Get32(img, 8), 2u);
    EXPECT_EQ(Get32(img, 12), 2u);
    // Palette entry 3 of the source: blue 3, green 252, red 3 ^ 0x5A.
    EXPECT_EQ(img[16 + 12], 3);
    EXPECT_EQ(img[16 + 13], 252);
    EXPECT_EQ(img[16 + 14], 3 ^ 0x5A);
    EXPECT_EQ((Bytes{img[1040], img[1041]}), (Bytes{16, 9}));
}

// Each pair is a count and a value. The count is one byte, so 300 equal bytes split into 255 + 45.
// Padding is coded like pixels, and runs pass over row ends when the bytes match.
TEST_F(CodecTest, RunLengthPairs) {
    struct Case {
        const char* name;
        int w, h;
        Bytes pixels;
        Bytes pairs;
    };
    Bytes mixed = {1, 2, 2, 7};
    Bytes rowCross(2 * 8, 4);  // width 5 + 3 padding, all one value: one run across rows
    Bytes twoRows = {6, 6, 6, 0, 6, 6, 6, 0};
    const Case cases[] = {
        {"1x1 padding equal", 1, 1, {7, 7, 7, 7}, {4, 7}},
        {"1x1 padding differs", 1, 1, {7, 0, 0, 0}, {1, 7, 3, 0}},
        {"1x1 mixed", 1, 1, mixed, {1, 1, 2, 2, 1, 7}},
        {"256 equal", 256, 1, Bytes(256, 5), {255, 5, 1, 5}},
        {"300 equal", 300, 1, Bytes(300, 7), {255, 7, 45, 7}},
        {"run crosses rows and padding", 5, 2, rowCross, {16, 4}},
        {"padding breaks runs", 3, 2, twoRows, {3, 6, 1, 0, 3, 6, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Write("a.bmp", MakeBmp(c.w, c.h, c.pixels));
        ASSERT_EQ(CompressionFile(nullptr, Path("a.bmp").c_str(), Path("a.img").c_str()), 1);
        EXPECT_EQ(Pairs("a.img"), c.pairs);
        // The header counts bytes, not pairs: two pairs give 4.
        EXPECT_EQ(Get32(Read("a.img"), 12), c.pairs.size());
    }
}

TEST_F(CodecTest, PixelOffsetOfTheSourceIsHonoured) {
    // 22 zero bytes lie between palette and pixels. Reading at the usual 1078 would give the
    // single pair 4, 0.
    Write("a.bmp", MakeBmp(4, 1, {1, 2, 3, 4}, 1100));
    ASSERT_EQ(CompressionFile(nullptr, Path("a.bmp").c_str(), Path("a.img").c_str()), 1);
    EXPECT_EQ(Pairs("a.img"), (Bytes{1, 1, 1, 2, 1, 3, 1, 4}));
}

TEST_F(CodecTest, ExtractImageDataStaysInsideTheImage) {
    // 3 x 2 image: (3 + 1) x 2 = 8 bytes; guard bytes after it must survive.
    struct Case {
        const char* name;
        Bytes pairs;
        int64_t dataSize;
        Bytes expected;  // the 8 image bytes
    };
    const Case cases[] = {
        {"exact", {8, 3}, -1, Bytes(8, 3)},
        {"too long stops at the end", {6, 1, 255, 2, 255, 2}, -1, {1, 1, 1, 1, 1, 1, 2, 2}},
        {"short keeps the rest", {3, 9}, -1, {9, 9, 9, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE}},
        {"odd trailing byte ignored", {2, 4, 5}, -1, {4, 4, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE}},
        {"data size past the file", {2, 4}, 1000, {4, 4, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE}},
        {"data size below the data", {2, 4, 2, 5}, 2, {4, 4, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Write("a.img", MakeImg(3, 2, c.pairs, 0x4D49, c.dataSize));
        // The filler shows which bytes were written: those a short file does not cover keep 0xEE,
        // so the call does not clear the buffer beforehand. In the overlong case 6 bytes are taken
        // by the first run and the next run of 255 is cut to the 2 that remain.
        Bytes dst(8 + 16, 0xEE);
        ASSERT_EQ(ExtractImageData(nullptr, Path("a.img").c_str(), dst.data()), 1);
        EXPECT_EQ(Bytes(dst.begin(), dst.begin() + 8), c.expected);
        EXPECT_EQ(Bytes(dst.begin() + 8, dst.end()), Bytes(16, 0xEE));
    }
}

// This call accepts even the signature of a bitmap, unlike the extraction to a file or a bitmap
// object, which refuses it.
TEST_F(CodecTest, ExtractImageDataIgnoresTheSignature) {
    Write("a.img", MakeImg(4, 1, {4, 8}, 0x4D42));
    Bytes dst(4, 0);
    ASSERT_EQ(ExtractImageData(nullptr, Path("a.img").c_str(), dst.data()), 1);
    EXPECT_EQ(dst, Bytes(4, 8));
}

TEST_F(CodecTest, ExtractDataBuildsTheBitmap) {
    Write("a.img", MakeImg(5, 2, {10, 1}));  // short: the rest stays zero
    DibSection* bitmap = nullptr;
    int32_t w = 0, h = 0, bpp = 0, pad = -1;
    uint8_t* pixels = nullptr;
    DibInfo info;
    // Junk in the whole structure makes sure that the fields expected to be 0 below were really
    // set by the call.
    std::memset(&info, 0xCC, sizeof info);
    ASSERT_EQ(
        ExtractData(nullptr, Path("a.img").c_str(), &bitmap, &w, &h, &pixels, &info, &bpp, &pad),
        1);
    ASSERT_NE(bitmap, nullptr);
    // The pixels belong to the bitmap and are not a separate allocation, so they may be used only
    // until the delete at the end.
    EXPECT_EQ(pixels, bitmap->bits);
    EXPECT_EQ(w, 5);
    EXPECT_EQ(h, 2);
    // Bytes per pixel, while the header's bit count is 8.
    EXPECT_EQ(bpp, 1);
    EXPECT_EQ(pad, 3);
    EXPECT_EQ(info.header.size, 40u);
    EXPECT_EQ(info.header.planes, 1);
    EXPECT_EQ(info.header.bitCount, 8);
    EXPECT_EQ(info.header.compression, 0u);
    EXPECT_EQ(info.header.sizeImage, 16u);
    EXPECT_EQ(info.header.clrUsed, 0u);
    EXPECT_EQ(info.header.xPelsPerMeter, 0);
    EXPECT_EQ(info.colors[9].red, 246);
    EXPECT_EQ(bitmap->pitch, 8);
    // Two rows of 8 bytes, padding included: the run of 10 fills the first row and two bytes of
    // the second.
    EXPECT_EQ(Bytes(pixels, pixels + 16), (Bytes{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0}));
    DibDelete(bitmap);
}

TEST_F(CodecTest, FailureMessages) {
    struct Case {
        const char* name;
        Bytes file;  // empty: no file at all
        const char* message;
    };
    // At 1082 bytes this is longer than the 1040 of header and palette, so the signature is what
    // fails, not the length.
    Bytes bmpHeaderOnly = MakeBmp(4, 1, {0, 0, 0, 0});
    Bytes img = MakeImg(4, 1, {});
    // The size limits are met from just above: 8192 x 8193 is 64 MiB plus 8192 bytes. A width of 1
    // is padded to 4, so with 16777216 rows it comes to exactly 64 MiB and only the limit on a
    // side can refuse it.
    const Case cases[] = {
        {"missing", {}, "圧縮データの読み込みに失敗：生成"},
        {"short header", Bytes(img.begin(), img.begin() + 1000),
         "圧縮データの読み込みに失敗：ヘッダ"},
        {"not IM", bmpHeaderOnly, "このファイル形式には対応していません。"},
        {"zero width", MakeImg(0, 1, {4, 1}), "圧縮データの読み込みに失敗：ヘッダ"},
        {"negative height", MakeImg(4, -1, {4, 1}), "圧縮データの読み込みに失敗：ヘッダ"},
        {"above 64 MiB", MakeImg(8192, 8193, {4, 1}), "圧縮データの読み込みに失敗：ヘッダ"},
        {"overflowing", MakeImg(0x7FFFFFFF, 0x7FFFFFFF, {4, 1}),
         "圧縮データの読み込みに失敗：ヘッダ"},
        // Small in pixels, but a side no screen shows: a logo of that size
        // would open one line a frame for days.
        {"wider than 32768", MakeImg(32769, 1, {4, 1}), "圧縮データの読み込みに失敗：ヘッダ"},
        {"taller than 32768", MakeImg(1, 16777216, {4, 1}), "圧縮データの読み込みに失敗：ヘッダ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears away the file of the previous case, which the case without a file would otherwise
        // read.
        fs::remove(Path("a.img"));
        if (!c.file.empty()) Write("a.img", c.file);
        g_messages.clear();
        DibSection* bitmap = reinterpret_cast<DibSection*>(1);
        int32_t w, h, bpp, pad;
        uint8_t* pixels;
        DibInfo info;
        EXPECT_EQ(ExtractData(nullptr, Path("a.img").c_str(), &bitmap, &w, &h, &pixels, &info, &bpp,
                              &pad),
                  0);
        EXPECT_EQ(g_messages, std::vector<std::string>{c.message});
        // Extraction to a file must show the same single message by itself.
        g_messages.clear();
        EXPECT_EQ(ExtractFile(nullptr, Path("a.img").c_str(), Path("out.bmp").c_str()), 0);
        EXPECT_EQ(g_messages, std::vector<std::string>{c.message});
        // The refusal has to come before the output is created, or an unusable file would be left
        // behind.
        EXPECT_FALSE(fs::exists(Path("out.bmp")));
    }
}

TEST_F(CodecTest, CompressionFailureMessages) {
    // 1082 bytes in all. The cuts below end inside the file header (10 of 14), the information
    // header (40 of 54) and the palette (600 of 1078).
    Bytes good = MakeBmp(4, 1, {1, 2, 3, 4});
    struct Case {
        const char* name;
        Bytes file;
        const char* message;
    };
    const Case cases[] = {
        {"missing", {}, "イメージの読み込みに失敗：生成"},
        {"short file header", Bytes(good.begin(), good.begin() + 10),
         "イメージの読み込みに失敗：BMFH"},
        {"short info header", Bytes(good.begin(), good.begin() + 40),
         "イメージの読み込みに失敗：BMIH"},
        {"short palette", Bytes(good.begin(), good.begin() + 600),
         "イメージの読み込みに失敗：パレット"},
        {"zero height", MakeBmp(4, 0, {}), "イメージの読み込みに失敗：BMIH"},
        {"huge", MakeBmp(100000, 100000, {}), "イメージの読み込みに失敗：BMIH"},
        {"a side above 32768", MakeBmp(40000, 1, {}), "イメージの読み込みに失敗：BMIH"},
        // Only uncompressed 8-bit pictures: anything else would be encoded as
        // if it were one, giving garbage.
        {"24 bits a pixel", WithInfo(good, 14, 24), "イメージの読み込みに失敗：BMIH"},
        {"run-length compressed", WithInfo(good, 16, 1), "イメージの読み込みに失敗：BMIH"},
        {"pixels past the end", WithOffset(good, uint32_t(good.size())),
         "イメージの読み込みに失敗：イメージ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(Path("a.bmp"));
        if (!c.file.empty()) Write("a.bmp", c.file);
        g_messages.clear();
        EXPECT_EQ(CompressionFile(nullptr, Path("a.bmp").c_str(), Path("a.img").c_str()), 0);
        EXPECT_EQ(g_messages, std::vector<std::string>{c.message});
        EXPECT_FALSE(fs::exists(Path("a.img")));
    }
    // With a good source the failure is on the output side: the folder in the path does not exist.
    Write("a.bmp", good);
    g_messages.clear();
    EXPECT_EQ(CompressionFile(nullptr, Path("a.bmp").c_str(), Path("nodir/a.img").c_str()), 0);
    EXPECT_EQ(g_messages, std::vector<std::string>{"圧縮ファイルの生成に失敗"});
}

// On Linux a folder can be opened for reading and fails only when it is read. The calls must still
// report it as a file that cannot be opened, not as one with a bad header.
TEST_F(CodecTest, AFolderIsNoFileToRead) {
    fs::create_directory(Path("a.img"));
    fs::create_directory(Path("a.bmp"));
    DibSection* bitmap = nullptr;
    int32_t w, h, bpp, pad;
    uint8_t* pixels;
    DibInfo info;
    Bytes dst(16, 0);
    EXPECT_EQ(
        ExtractData(nullptr, Path("a.img").c_str(), &bitmap, &w, &h, &pixels, &info, &bpp, &pad),
        0);
    EXPECT_EQ(ExtractImageData(nullptr, Path("a.img").c_str(), dst.data()), 0);
    EXPECT_EQ(ExtractFile(nullptr, Path("a.img").c_str(), Path("out.bmp").c_str()), 0);
    EXPECT_EQ(CompressionFile(nullptr, Path("a.bmp").c_str(), Path("out.img").c_str()), 0);
    // Nothing is cleared between the four calls, so this also fixes the order: three image
    // readers, then the compression.
    EXPECT_EQ(g_messages,
              (std::vector<std::string>{
                  "圧縮データの読み込みに失敗：生成", "圧縮データの読み込みに失敗：生成",
                  "圧縮データの読み込みに失敗：生成", "イメージの読み込みに失敗：生成"}));
}

TEST_F(CodecTest, AWriteThatFailsAtTheCloseIsAFailure) {
    // The full device takes the buffered bytes and refuses them when they are flushed.
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    Write("a.bmp", MakeBmp(4, 1, {1, 2, 3, 4}));
    EXPECT_EQ(CompressionFile(nullptr, Path("a.bmp").c_str(), "/dev/full"), 0);
    EXPECT_EQ(g_messages, std::vector<std::string>{"圧縮ファイルの保存に失敗：データ"});
    g_messages.clear();
    Write("a.img", MakeImg(4, 1, {4, 8}));
    EXPECT_EQ(ExtractFile(nullptr, Path("a.img").c_str(), "/dev/full"), 0);
    EXPECT_EQ(g_messages, std::vector<std::string>{"BMPの書き込みに失敗:イメージ"});
}

TEST_F(CodecTest, TruncatedPixelsReadAsZero) {
    // Removing 5 of the 8 pixel bytes leaves three 5s, and the rest is coded as a run of five
    // zeros. Only a file with no pixel bytes at all is refused.
    Bytes bmp = MakeBmp(4, 2, {5, 5, 5, 5, 5, 5, 5, 5});
    bmp.erase(bmp.end() - 5, bmp.end());
    Write("a.bmp", bmp);
    ASSERT_EQ(CompressionFile(nullptr, Path("a.bmp").c_str(), Path("a.img").c_str()), 1);
    EXPECT_EQ(Pairs("a.img"), (Bytes{3, 5, 5, 0}));
}

}  // namespace

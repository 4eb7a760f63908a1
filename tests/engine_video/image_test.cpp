/*
 * Checks loading pictures from bitmap and ".img" files, turning them into surfaces, and the file
 * name helpers beside that. Small files are built in a temporary folder and loaded by relative
 * names; the results are compared with the pixels they were made from. Refusals are checked by the
 * recorded message and in places by the text in error.txt, so a test that goes through several bad
 * files must clear the messages between them.
 */
#include "engine/video/image.h"

#include <cstring>
#include <filesystem>

#include "codec/ombrix.h"
#include "tests/engine_video/video_fixture.h"

namespace {

// A 33 x 3 picture: pixel (x, y) is 1 + (x + 7 * y) % 200.
std::vector<uint8_t> Pixels33() {
    // The values run from 1 to 47 (1 + 32 + 14), so no pixel is 0 and none can be mistaken for
    // padding or blank memory. The width of 33 is one above a multiple of 4 and forces 3 bytes of
    // padding on each row.
    std::vector<uint8_t> p;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 33; ++x) p.push_back(uint8_t(1 + (x + 7 * y) % 200));
    return p;
}

// The numbers start at -1, a value no good picture gives, so an output that LoadBmp did not fill
// in shows up.
struct Loaded {
    platform::DibPtr dib;
    int32_t width = -1, height = -1, bytesPerPixel = -1, padding = -1;
    uint8_t* pixels = nullptr;
    DibInfo info{};
};

Loaded Load(std::string_view name) {
    Loaded l;
    l.dib = LoadBmp(name, &l.width, &l.height, &l.pixels, &l.info, &l.bytesPerPixel, &l.padding);
    return l;
}

// `fromBitmap`: the bitmap reader sets the reserved colour bytes to 0 (an
// ".img" keeps what the codec stored).
void ExpectPicture33(const Loaded& l, bool fromBitmap) {
    ASSERT_TRUE(l.dib);
    EXPECT_EQ(l.width, 33);
    EXPECT_EQ(l.height, 3);
    EXPECT_EQ(l.bytesPerPixel, 1);
    EXPECT_EQ(l.padding, 3);
    // 33 bytes of pixels and 3 of padding.
    EXPECT_EQ(l.dib->pitch, 36);
    EXPECT_EQ(l.pixels, l.dib->bits);
    EXPECT_EQ(l.info.header.width, 33);
    EXPECT_EQ(l.info.header.height, 3);
    auto p = Pixels33();
    for (int y = 0; y < 3; ++y) {
        // Stored bottom-up: the first row in memory is the picture's last.
        for (int x = 0; x < 33; ++x) {
            ASSERT_EQ(l.pixels[(2 - y) * 36 + x], p[size_t(y * 33 + x)]) << x << "," << y;
        }
    }
    // Entry 5 holds three different values, 5, 10 and 15, so swapped colour channels would be
    // noticed.
    EXPECT_EQ(l.info.colors[5].blue, 5);
    EXPECT_EQ(l.info.colors[5].green, 10);
    EXPECT_EQ(l.info.colors[5].red, 15);
    if (fromBitmap) {
        EXPECT_EQ(l.info.colors[5].reserved, 0);
    }
}

}  // namespace

class ImageTest : public ScreenTest {};

// The padding fills a row up to a multiple of 4 bytes: 3 pixels of 2 bytes are 6, so 2 are
// missing. A width of 0 or below gives 0, so the result is never negative.
TEST(RowPadding, FourByteRows) {
    struct Case {
        int32_t width, bpp, pad;
    } cases[] = {{32, 1, 0}, {33, 1, 3}, {34, 1, 2}, {35, 1, 1}, {1, 3, 1},
                 {2, 2, 0},  {3, 2, 2},  {0, 1, 0},  {-5, 1, 0}};
    for (const Case& c : cases) EXPECT_EQ(RowPadding(c.width, c.bpp), c.pad) << c.width;
}

TEST_F(ImageTest, SamePictureAsBitmapAndAsImg) {
    WriteBytes("pic.bmp", MakeBmp(33, 3, Pixels33()));
    ASSERT_EQ(CompressionFile(nullptr, "pic.bmp", "pic.img"), 1);
    ExpectPicture33(Load("pic.bmp"), true);
    ExpectPicture33(Load("pic.img"), false);
    // The signature decides, not the name.
    std::filesystem::copy_file("pic.img", "swapped.bmp");
    std::filesystem::copy_file("pic.bmp", "swapped.img");
    ExpectPicture33(Load("swapped.bmp"), false);
    ExpectPicture33(Load("swapped.img"), true);
    EXPECT_TRUE(messages_.messages().empty());
}

// The header announces 16 colours. Entry 15 is the last one copied, with red 3 * 15 = 45, and the
// entries after it stay 0.
TEST_F(ImageTest, ColoursUsedCopiesThatManyEntries) {
    WriteBytes("few.bmp", MakeBmp(4, 1, {1, 2, 3, 4}, 16));
    Loaded l = Load("few.bmp");
    ASSERT_TRUE(l.dib);
    EXPECT_EQ(l.info.colors[15].red, 45);
    EXPECT_EQ(l.info.colors[16].red, 0);
    EXPECT_EQ(l.info.colors[255].blue, 0);
}

TEST_F(ImageTest, BadPicturesAreRefusedWithTheReadersMessage) {
    const std::string good = MakeBmp(4, 2, std::vector<uint8_t>(8, 1));
    // Returns a copy of the good file with n bytes of v written at an offset, low byte first as
    // bitmaps store numbers. In the bitmap header 10 is the start of the pixels, 18 the width, 22
    // the height, 28 the bits per pixel, 30 the compression and 46 the colours used.
    auto patch = [&](size_t at, uint32_t v, int n = 4) {
        std::string b = good;
        for (int i = 0; i < n; ++i) b[at + size_t(i)] = char(v >> (8 * i));
        return b;
    };
    WriteBytes("many_colours.bmp", patch(46, 300));
    WriteBytes("zero_width.bmp", patch(18, 0));
    WriteBytes("negative_height.bmp", patch(22, uint32_t(-2)));
    // Both sides are 100000, the bytes A0 86 01 00. The product of 10,000,000,000 does not fit in
    // 32 bits, so a size worked out there would come out too small. The length 4 is given because
    // the text holds a zero byte.
    WriteBytes("huge.bmp", patch(18, 100000).replace(22, 4, std::string("\xA0\x86\x01\x00", 4)));
    WriteBytes("deep.bmp", patch(28, 24, 2));
    WriteBytes("rle.bmp", patch(30, 1));
    // One byte less than the header promises.
    WriteBytes("short_pixels.bmp", good.substr(0, good.size() - 1));
    WriteBytes("short_header.bmp", good.substr(0, 30));
    WriteBytes("tiny.bmp", "BM");
    // The pixels are said to start almost 4 GB in, far behind the end, and adding a size to that
    // offset would wrap in 32 bits.
    WriteBytes("far_pixels.bmp", patch(10, 0xFFFFFFF0u));
    WriteBytes("other.bmp", "GIF89a and some more bytes of no picture");
    // The first two letters are the ".img" signature, so this file goes to the codec, which then
    // misses the rest of its header.
    WriteBytes("bad.img", "IM and nothing else");
    struct Case {
        const char* name;
        const char* message;
    } cases[] = {
        {"many_colours.bmp", "many_colours.bmpの読み込みに失敗"},
        {"zero_width.bmp", "zero_width.bmpの読み込みに失敗"},
        {"negative_height.bmp", "negative_height.bmpの読み込みに失敗"},
        {"huge.bmp", "huge.bmpの読み込みに失敗"},
        {"deep.bmp", "このファイル形式には対応していません。"},
        {"rle.bmp", "このファイル形式には対応していません。"},
        {"short_pixels.bmp", "ReadFileに失敗"},
        {"short_header.bmp", "ReadFileに失敗"},
        {"tiny.bmp", "ReadFileに失敗"},
        {"far_pixels.bmp", "ReadFileに失敗"},
        {"other.bmp", "このファイル形式には対応していません。"},
        {"missing.img", "missing.imgの読み込みに失敗"},
        {"../outside.bmp", "../outside.bmpの読み込みに失敗"},
        {"/etc/hostname", "/etc/hostnameの読み込みに失敗"},
    };
    // Each name must give no picture and exactly one message. Names that climb out of the folder
    // or start at the root get the same text as a file that is missing.
    for (const Case& c : cases) {
        messages_.clear();
        Loaded l = Load(c.name);
        EXPECT_FALSE(l.dib) << c.name;
        EXPECT_EQ(messages_.texts(), (std::vector<std::string>{c.message})) << c.name;
    }
    // A bad ".img" gets the codec's own message, and it is logged like every
    // other refusal of the reader.
    std::filesystem::remove("error.txt");
    messages_.clear();
    EXPECT_FALSE(Load("bad.img").dib);
    EXPECT_EQ(messages_.texts(), (std::vector<std::string>{"圧縮データの読み込みに失敗：ヘッダ"}));
    EXPECT_EQ(ReadBytes("error.txt"),
              "Error:Input/output error\r\n/圧縮データの読み込みに失敗：ヘッダ\r\n");
}

// The pictures' sides are held to what the game can show, with the reader's
// message: a 1 x 16,777,216 logo would be under the pixel limit and open one
// line a frame for days.
TEST_F(ImageTest, ASideAbove32768IsRefused) {
    const std::string narrow = MakeBmp(4, 2, std::vector<uint8_t>(8, 1));
    std::string tall = narrow;
    const uint32_t height = 16777216;
    // Puts 16777216, which is 2^24, into the height field of an otherwise good 4 x 2 bitmap.
    for (int i = 0; i < 4; ++i) tall[22 + size_t(i)] = char(height >> (8 * i));
    WriteBytes("tall.bmp", tall);
    std::string img = "IM";
    // A header of zeros behind the signature, in which only the two sides at offset 4 are filled
    // in, followed by two bytes of data.
    img.resize(1040, '\0');
    const int32_t sides[2] = {1, 16777216};
    std::memcpy(img.data() + 4, sides, 8);
    WriteBytes("tall.img", img + std::string("\xff\x01", 2));
    EXPECT_FALSE(Load("tall.bmp").dib);
    EXPECT_FALSE(Load("tall.img").dib);
    EXPECT_EQ(messages_.texts(), (std::vector<std::string>{"tall.bmpの読み込みに失敗",
                                                           "圧縮データの読み込みに失敗：ヘッダ"}));
}

TEST_F(ImageTest, MissingFileLogsTheSystemText) {
    // The size outputs may be null, also when the load fails.
    EXPECT_FALSE(LoadBmpImage("image/none.img", nullptr, nullptr));
    EXPECT_EQ(messages_.texts(), (std::vector<std::string>{"image/none.imgの読み込みに失敗"}));
    EXPECT_EQ(ReadBytes("error.txt"),
              "Error:No such file or directory\r\n/image/none.imgの読み込みに失敗\r\n");
}

TEST_F(ImageTest, NoInformationBufferIsRefused) {
    WriteBytes("pic.bmp", MakeBmp(4, 1, {1, 2, 3, 4}));
    int32_t w = 0, h = 0, bpp = 0, pad = 0;
    uint8_t* pixels = nullptr;
    // The information buffer is the one output that is null here, so the refusal is due to it.
    EXPECT_FALSE(LoadBmp("pic.bmp", &w, &h, &pixels, nullptr, &bpp, &pad));
    EXPECT_EQ(w, 4);  // read before the refusal
    EXPECT_EQ(
        messages_.texts(),
        (std::vector<std::string>{"LoadBmpを呼び出す前に引数lpbmiのヒープを確保してください。"}));
}

TEST_F(ImageTest, NamesFromDataFilesIgnoreCaseAndBackslashes) {
    std::filesystem::create_directories("Image/Miko");
    WriteBytes("Image/Miko/Walk01.BMP", MakeBmp(4, 1, {1, 2, 3, 4}));
    int32_t w = 0, h = 0;
    // The name differs from the one on disk in case and separators, in the folders as well as in
    // the file.
    EXPECT_TRUE(LoadBmpImage("image\\miko\\walk01.bmp", &w, &h));
    EXPECT_EQ(w, 4);
    EXPECT_EQ(h, 1);
}

TEST_F(ImageTest, LoadSurfaceTakesTheTopLeftPixelAsKey) {
    WriteBytes("pic.bmp", MakeBmp(33, 3, Pixels33()));
    int32_t w = 0, h = 0;
    // The last argument 1 gives a surface in system memory; CreateBlankSurface with 0 below gives
    // one in video memory.
    auto s = LoadSurface("pic.bmp", &w, &h, 1);
    ASSERT_TRUE(s);
    EXPECT_EQ(w, 33);
    EXPECT_EQ(h, 3);
    EXPECT_EQ(s->memory(), platform::SurfaceMemory::kSystem);
    EXPECT_TRUE(s->hasColorKey());
    // The top-left pixel of the picture is 1 + 0 = 1.
    EXPECT_EQ(s->colorKey(), 1);
    auto p = Pixels33();
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 33; ++x) ASSERT_EQ(s->Row(y)[x], p[size_t(y * 33 + x)]);
    EXPECT_FALSE(LoadSurface("none.bmp", &w, &h, 0));
}

TEST_F(ImageTest, BlankSurface) {
    auto s = CreateBlankSurface(10, 7, 0);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->width(), 10);
    EXPECT_EQ(s->memory(), platform::SurfaceMemory::kVideo);
    EXPECT_FALSE(s->hasColorKey());
}

TEST_F(ImageTest, RestoreReloadsTheImageAndKeepsTheKey) {
    WriteBytes("pic.bmp", MakeBmp(33, 3, Pixels33()));
    auto s = LoadSurface("pic.bmp", nullptr, nullptr, 0);
    ASSERT_TRUE(s);
    // A key other than the picture's own 1, so the check after the restore can tell a kept key
    // from one read again from the corner.
    s->SetColorKey(77);
    s->MakeLost();
    EXPECT_EQ(RestoreSurface(s.get(), "pic.bmp"), 1);
    EXPECT_FALSE(s->IsLost());
    EXPECT_FALSE(s->IsBusy());
    // The last pixel, 1 + (32 + 14) = 47, shows that the picture was reloaded to its end.
    EXPECT_EQ(s->Row(2)[32], Pixels33()[2 * 33 + 32]);
    EXPECT_EQ(s->colorKey(), 77);
    // Without a name the memory comes back empty.
    s->MakeLost();
    EXPECT_EQ(RestoreSurface(s.get(), ""), 1);
    EXPECT_EQ(s->Row(2)[32], 0);
    // A null surface has nothing to restore and counts as a success.
    EXPECT_EQ(RestoreSurface(nullptr, "pic.bmp"), 1);
    // A busy surface cannot be restored.
    platform::LockedPixels px;
    // The lock is left open on purpose: the restore must fail with 0, and its message is the first
    // of the whole test, so the restores before it were silent.
    s->Lock(nullptr, px);
    EXPECT_EQ(RestoreSurface(s.get(), "pic.bmp"), 0);
    EXPECT_EQ(messages_.texts(), (std::vector<std::string>{"Spriteサーフェイスのリストアに失敗"}));
}

// The part up to and including the last separator of either kind is returned, so a file name can
// be added directly. A path without a separator gives an empty text.
TEST(GetDirectory, KeepsTheSeparator) {
    struct Case {
        const char* path;
        const char* dir;
    } cases[] = {{"a/b/c.img", "a/b/"}, {"a\\b.img", "a\\"}, {"c.img", ""}, {"/x", "/"}, {"", ""}};
    for (const Case& c : cases) EXPECT_EQ(GetDirectory(c.path), c.dir) << c.path;
}

// Case is ignored, but * and ? stand for themselves: stage01.stg is there and would match both
// patterns if they were expanded. A folder counts as existing.
TEST_F(ImageTest, FileExistsMatchesNoWildcards) {
    WriteBytes("stage01.stg", "x");
    EXPECT_NE(FileExists("stage01.stg"), 0);
    EXPECT_NE(FileExists("STAGE01.STG"), 0);
    EXPECT_EQ(FileExists("stage*.stg"), 0);
    EXPECT_EQ(FileExists("stage0?.stg"), 0);
    EXPECT_EQ(FileExists("stage02.stg"), 0);
    std::filesystem::create_directory("folder");
    EXPECT_NE(FileExists("folder"), 0);
}

// The written files of the start-up and the logo scene load, and hold what
// their readers need.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>

#include "codec/ombrix.h"
#include "data/dataset.h"
#include "formats/config_record.h"
#include "platform/base/message.h"
#include "platform/base/profile.h"
#include "temp_folder.h"

namespace zkdata {
namespace {

using zkdata_test::ReadBytes;
using zkdata_test::TempFolder;

constexpr uint8_t kTransparent = 253;  // static magenta

class WrittenFiles : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder_ = new TempFolder("files");
        ASSERT_EQ(WriteDataSet(BuildDataSet(), folder_->path()), "");
    }
    static void TearDownTestSuite() {
        delete folder_;
        folder_ = nullptr;
    }
    static std::string Path(const std::string& name) { return *folder_ / name; }

    struct Picture {
        int32_t width = 0, height = 0, pad = 0;
        std::vector<uint8_t> stored;  // bottom-up rows with padding
        std::array<DibRgbQuad, 256> colours{};
        uint8_t At(int x, int y) const { return stored[(height - 1 - y) * (width + pad) + x]; }
    };

    // Loads through the codec, which must show no message.
    static Picture Load(const std::string& name) {
        platform::RecordingMessages boxes;
        Picture p;
        DibSection* dib = nullptr;
        uint8_t* pixels = nullptr;
        DibInfo info;
        int32_t bpp = 0;
        const int ok = ExtractData(nullptr, Path(name).c_str(), &dib, &p.width, &p.height, &pixels,
                                   &info, &bpp, &p.pad);
        EXPECT_EQ(ok, 1) << name;
        EXPECT_TRUE(boxes.messages().empty()) << name;
        if (!ok) return p;
        EXPECT_EQ(bpp, 1);
        p.stored.assign(pixels, pixels + static_cast<size_t>(p.width + p.pad) * p.height);
        std::memcpy(p.colours.data(), info.colors, sizeof info.colors);
        DibDelete(dib);
        return p;
    }

    static std::vector<uint8_t> Act(const std::string& name) { return ReadBytes(Path(name)); }

    static TempFolder* folder_;
};

TempFolder* WrittenFiles::folder_ = nullptr;

TEST_F(WrittenFiles, PalettesKeepTheStaticColoursAndNoColourTwice) {
    const uint8_t statics[20][3] = {
        {0, 0, 0},       {128, 0, 0},     {0, 128, 0},     {128, 128, 0},   {0, 0, 128},
        {128, 0, 128},   {0, 128, 128},   {192, 192, 192}, {192, 220, 192}, {166, 202, 240},
        {255, 251, 240}, {160, 160, 164}, {128, 128, 128}, {255, 0, 0},     {0, 255, 0},
        {255, 255, 0},   {0, 0, 255},     {255, 0, 255},   {0, 255, 255},   {255, 255, 255}};
    for (const char* name : {"system/palette/default.act", "system/palette/logo.act"}) {
        const std::vector<uint8_t> act = Act(name);
        ASSERT_EQ(act.size(), 768u) << name;
        for (int s = 0; s < 20; ++s) {
            const int i = s < 10 ? s : s + 236;
            EXPECT_EQ(act[3 * i], statics[s][0]) << name << " " << i;
            EXPECT_EQ(act[3 * i + 1], statics[s][1]) << name << " " << i;
            EXPECT_EQ(act[3 * i + 2], statics[s][2]) << name << " " << i;
        }
        for (int i = 0; i < 256; ++i)
            for (int j = i + 1; j < 256; ++j)
                EXPECT_FALSE(std::memcmp(&act[3 * i], &act[3 * j], 3) == 0)
                    << name << " " << i << " " << j;
    }
    // The logo's background, entry 240, is a dark colour the pictures stand out from.
    const std::vector<uint8_t> logo = Act("system/palette/logo.act");
    EXPECT_LT(logo[3 * 240] + logo[3 * 240 + 1] + logo[3 * 240 + 2], 150);
}

TEST_F(WrittenFiles, TranslucencyTablesLoadAsTheGameIndexesThem) {
    for (const char* base : {"system/palette/default", "system/palette/logo"}) {
        const std::vector<uint8_t> act = Act(std::string(base) + ".act");
        int previousGrey = -1;
        for (int level = 0; level < 7; ++level) {
            const std::string name = std::string(base) + std::to_string(level) + ".img";
            const Picture pic = Load(name);
            ASSERT_EQ(pic.width, 256) << name;
            ASSERT_EQ(pic.height, 256) << name;
            for (int i = 0; i < 256; ++i) {
                EXPECT_EQ(pic.colours[i].red, act[3 * i]) << name;
                EXPECT_EQ(pic.colours[i].blue, act[3 * i + 2]) << name;
            }
            // The table the game reads: the stored bytes, into a 64 KiB block
            // that the file must fill exactly.
            std::vector<uint8_t> table(65536 + 16, 0xAA);
            platform::RecordingMessages boxes;
            ASSERT_EQ(ExtractImageData(nullptr, Path(name).c_str(), table.data()), 1);
            EXPECT_TRUE(boxes.messages().empty());
            for (int g = 0; g < 16; ++g) EXPECT_EQ(table[65536 + g], 0xAA) << name;
            EXPECT_TRUE(std::equal(pic.stored.begin(), pic.stored.end(), table.begin()));
            // A colour blended with itself stays itself (no colour is there twice).
            for (int c = 0; c < 256; ++c) EXPECT_EQ(table[c * 256 + c], c) << name << " " << c;
            // White sprite over black back: (level + 1)/8 of white.
            const uint8_t grey = table[0 * 256 + 255];
            const int brightness = act[3 * grey] + act[3 * grey + 1] + act[3 * grey + 2];
            EXPECT_GT(brightness, previousGrey) << name;
            previousGrey = brightness;
            if (level == 3) {
                // Half and half: 128, 128, 128, the static grey at 248, both ways round.
                EXPECT_EQ(table[0 * 256 + 255], 248) << name;
                EXPECT_EQ(table[255 * 256 + 0], 248) << name;
            }
        }
    }
}

TEST_F(WrittenFiles, LogoPicturesFitTheScenesLayout) {
    const std::vector<uint8_t> act = Act("system/palette/logo.act");
    const Picture a = Load("image/logo/vant.img");
    const Picture b = Load("image/logo/trelle.img");
    const Picture logo = Load("image/logo/logo.img");
    // The first half stops at x 60 and must end where the second half starts, 162.
    EXPECT_EQ(a.width, 162 - 60);
    // The second half shows 36 columns at first and stays on the 320-pixel screen.
    EXPECT_GE(b.width, 36);
    EXPECT_LE(162 + b.width, 320);
    EXPECT_EQ(a.height, b.height);
    // The logo at (45, 80) opens from y 120 while rising to 80: 80 rows, and
    // centred: 45 + 230 + 45 = 320.
    EXPECT_EQ(logo.width, 230);
    EXPECT_EQ(logo.height, 80);
    for (const Picture* p : {&a, &b, &logo}) {
        for (int i = 0; i < 256; ++i) {
            EXPECT_EQ(p->colours[i].red, act[3 * i]);
            EXPECT_EQ(p->colours[i].green, act[3 * i + 1]);
        }
    }
    // The halves key on their top-right pixel, the logo on its top-left.
    EXPECT_EQ(a.At(a.width - 1, 0), kTransparent);
    EXPECT_EQ(b.At(b.width - 1, 0), kTransparent);
    EXPECT_EQ(logo.At(0, 0), kTransparent);
    // The name halves start with something to show in their first columns.
    auto drawnIn = [](const Picture& p, int x0, int x1) {
        int n = 0;
        for (int y = 0; y < p.height; ++y)
            for (int x = x0; x < x1; ++x) n += p.At(x, y) != kTransparent;
        return n;
    };
    EXPECT_GT(drawnIn(a, 0, 21), 100);
    EXPECT_GT(drawnIn(b, 0, 36), 100);
    // The logo is drawn above the name: once all is in place (halves at x 60
    // and 162, y 94; logo at 45, 80) no pixel of the logo hides one of the name.
    auto opaqueAt = [](const Picture& p, int px, int py, int sx, int sy) {
        const int x = sx - px, y = sy - py;
        return x >= 0 && y >= 0 && x < p.width && y < p.height && p.At(x, y) != kTransparent;
    };
    int hidden = 0;
    for (int y = 0; y < logo.height; ++y)
        for (int x = 0; x < logo.width; ++x) {
            if (logo.At(x, y) == kTransparent) continue;
            hidden += opaqueAt(a, 60, 94, 45 + x, 80 + y) + opaqueAt(b, 162, 94, 45 + x, 80 + y);
        }
    EXPECT_EQ(hidden, 0);
    // The middle row, the first one shown, is drawn.
    int middle = 0;
    for (int x = 0; x < logo.width; ++x) middle += logo.At(x, 40) != kTransparent;
    EXPECT_GT(middle, 150);
}

TEST_F(WrittenFiles, SettingsAreTheDefaults) {
    const std::vector<uint8_t> bytes = ReadBytes(Path("config.bin"));
    ASSERT_EQ(bytes.size(), 68u);
    const std::vector<uint8_t> keys = {200, 0, 208, 0, 203, 0, 205, 0, 44, 0, 45, 0,
                                       46,  0, 47,  0, 0,   0, 1,   0, 2,  0, 3,  0};
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 24), keys);
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 24, bytes.begin() + 36),
              (std::vector<uint8_t>{0, 1, 0, 1, 1, 0, 0, 1, 0, 1, 0, 0}));
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 36, bytes.end()), std::vector<uint8_t>(32, 0));
    const auto record = formats::DecodeConfig(bytes);
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(*record, formats::DefaultConfig());

    const std::string ini = Path("zekrin.ini");
    EXPECT_EQ(platform::GetProfileInt("ZEKRIN", "GHOST_ON", -1, ini), 1);
    EXPECT_EQ(platform::GetProfileInt("zekrin", "playsave_frame", -1, ini), 36000);
    EXPECT_EQ(platform::GetProfileInt("ZEKRIN", "KEYVIEW", -1, ini), 0);
    EXPECT_EQ(platform::GetProfileString("PLAYSAVEFILE", "NAME", "?", ini), "");
    EXPECT_EQ(platform::GetProfileInt("ZEKRIN", "SOUND", 5, ini), 5);  // set by hand only
}

}  // namespace
}  // namespace zkdata

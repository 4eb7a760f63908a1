/*
 * Builds sprite test inputs as byte vectors in memory, writes them to disk and compares rendered
 * pixels with stored images. The file encoders append fields through Put32, so their layouts are
 * little-endian whatever the host. A global environment moves the process into a temporary folder
 * before the first test and back after the last, so the relative names given to WriteFile land
 * there. ExpectGolden instead builds its path from the source root.
 */
#include "support.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// Each test process works in a folder of its own (the error log lands there).
class WorkingFolder : public ::testing::Environment {
public:
    void SetUp() override {
        previous_ = fs::current_path();
        // The process id keeps test programs that run at the same time out of each other's files.
        dir_ = fs::temp_directory_path() / ("zk_sprite_" + std::to_string(::getpid()));
        // Process ids are reused, so a folder left by an earlier run is emptied first.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        fs::current_path(dir_);
    }
    void TearDown() override {
        // Step out before deleting, or the process would be left standing in a removed directory.
        fs::current_path(previous_);
        fs::remove_all(dir_);
    }

private:
    fs::path dir_, previous_;
};

// Registered during static initialisation, before the tests run. GoogleTest owns the object and
// deletes it.
[[maybe_unused]] ::testing::Environment* const g_folder =
    ::testing::AddGlobalTestEnvironment(new WorkingFolder);

}  // namespace

namespace test {

// Lowest byte first: 1078 (0x436) becomes 36 04 00 00.
void Put32(Bytes& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i)));
}

void WriteFile(const std::string& name, const Bytes& bytes) {
    std::ofstream(name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// The pixels start at 1078 = 14 (file header) + 40 (info header) + 256 x 4 (palette). `bits`
// changes just the header field, and `pixels` is not checked against w x h, so a test can describe
// a file that contradicts itself.
Bytes Bitmap(int32_t w, int32_t h, const Bytes& pixels, uint16_t bits) {
    Bytes b = {'B', 'M'};
    Put32(b, uint32_t(1078 + pixels.size()));
    Put32(b, 0);
    Put32(b, 1078);
    Put32(b, 40);
    Put32(b, uint32_t(w));
    Put32(b, uint32_t(h));
    b.push_back(1);
    b.push_back(0);
    b.push_back(uint8_t(bits));
    b.push_back(0);
    // Six zero fields, among them the compression type (0 is uncompressed), complete the 54 header
    // bytes. The resize below then adds an all-black palette.
    for (int i = 0; i < 6; ++i) Put32(b, 0);
    b.resize(1078, 0);
    b.insert(b.end(), pixels.begin(), pixels.end());
    return b;
}

Bytes Fai::Encode() const {
    Bytes b = {'F', 'A', 'I', '2'};
    for (int32_t v :
         {rect.left, rect.top, rect.right, rect.bottom, anchorX, framesPerRow, spare, frames, hits})
        Put32(b, uint32_t(v));
    Put32(b, playFlags);
    Put32(b, facing);
    // A non-empty `durations` needs at least `frames` entries, since it is indexed by frame.
    for (int32_t f = 0; f < frames; ++f) Put32(b, durations.empty() ? 1 : durations[f]);
    for (uint32_t a : attrs) Put32(b, a);
    for (const IntRect& r : rects)
        for (int32_t v : {r.left, r.top, r.right, r.bottom}) Put32(b, uint32_t(v));
    return b;
}

Bytes Mvf(const std::vector<IntPoint>& points, uint8_t repeat, uint8_t roundTrip, uint8_t ridden,
          uint8_t vanish, uint8_t stays) {
    Bytes b;
    // A 12-byte header (the count and eight single bytes) comes before 8 bytes per point, so two
    // points give 28 bytes.
    Put32(b, uint32_t(points.size()));
    for (uint8_t v : {repeat, roundTrip, ridden, vanish, stays, uint8_t(0), uint8_t(0), uint8_t(0)})
        b.push_back(v);
    for (const IntPoint& p : points) {
        Put32(b, uint32_t(p.x));
        Put32(b, uint32_t(p.y));
    }
    return b;
}

AniInit MakeAni(int32_t frames, int32_t perRow, int32_t w, int32_t h, uint8_t playFlags,
                uint32_t duration) {
    AniInit a;
    a.rect = {0, 0, w, h};
    a.framesPerRow = perRow;
    a.frameCount = frames;
    a.playFlags = playFlags;
    a.durations.assign(size_t(frames), duration);
    // Each frame has kHitSlots slots whether used or not, so frame f starts at f x kHitSlots.
    a.rectAttrs.assign(size_t(frames) * AniInit::kHitSlots, 0);
    a.all_hitRect.assign(size_t(frames) * AniInit::kHitSlots, IntRect{});
    return a;
}

Bytes PixelsOf(const platform::Surface& s) {
    Bytes out;
    for (int32_t y = 0; y < s.height(); ++y) out.insert(out.end(), s.Row(y), s.Row(y) + s.width());
    return out;
}

void ExpectGolden(const std::string& name, const Bytes& pixels) {
    const char* env = std::getenv("ZK_SOURCE_DIR");
    const fs::path root = env ? env : ZK_TEST_SOURCE_ROOT;
    const fs::path path = root / "tests/sprite/golden" / name;
    const char* regen = std::getenv("ZK_REGEN_GOLDEN");
    // Regenerating returns before any comparison, so such a run proves nothing about the pixels.
    if (regen && std::string(regen) == "1") {
        fs::create_directories(path.parent_path());
        WriteFile(path.string(), pixels);
        return;
    }
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << "missing golden " << path;
    const Bytes expected{std::istreambuf_iterator<char>(in), {}};
    // Equal sizes are required before the loop indexes both vectors together.
    ASSERT_EQ(expected.size(), pixels.size()) << name;
    size_t differ = 0;
    // Differences are counted so that a bad picture gives one failure, not one per pixel.
    for (size_t i = 0; i < pixels.size(); ++i) differ += expected[i] != pixels[i];
    EXPECT_EQ(differ, 0u) << name << ": pixels differ from the golden image";
}

}  // namespace test

/*
 * Checks how AniInit reads animation records and path files, copies records and refuses damaged
 * input. Each test encodes a Fai or Mvf image in memory, sometimes patches its bytes, writes it
 * with test::WriteFile and loads it by name. Refusals are checked through the return value 0 and
 * the texts gathered by a Messages object, which is created before the call it observes. The tests
 * also pin down what a call must leave alone, such as fields after a refused load or a path during
 * a copy.
 */
#include <gtest/gtest.h>

#include "engine/sprite/ani_init.h"
#include "support.h"

using test::Bytes;
using test::Fai;
using test::Messages;

namespace {

// Two frames with three hit entries each, stored back to back as the file holds them: entries 0 to
// 2 belong to frame 0 and 3 to 5 to frame 1. All values differ, so an entry landing in the wrong
// slot shows up.
Fai TwoFramesThreeHits() {
    Fai f;
    f.rect = {10, 20, 42, 52};
    f.anchorX = 7;
    f.framesPerRow = 2;
    f.spare = 99;
    f.frames = 2;
    f.hits = 3;
    f.playFlags = 0x102;  // only the low byte counts
    f.facing = 0x100;     // low byte 0: facing left
    f.durations = {5, 6};
    f.attrs = {1, 2, 3, 4, 5, 6};
    f.rects = {{0, 1, 2, 3},     {4, 5, 6, 7},     {8, 9, 10, 11},
               {12, 13, 14, 15}, {16, 17, 18, 19}, {20, 21, 22, 23}};
    return f;
}

}  // namespace

// Loading spreads the packed entries out to 16 slots per frame, so hit h of frame f sits at f * 16
// + h. Two frames make 32 slots, and file entry 5 (frame 1, hit 2) ends up at 18.
TEST(AniInitLoad, FillsSixteenSlotBlocks) {
    test::WriteFile("two.fai", TwoFramesThreeHits().Encode());
    AniInit a;
    ASSERT_EQ(a.Load("two.fai"), 1);
    EXPECT_EQ(a.rect, (IntRect{10, 20, 42, 52}));
    EXPECT_EQ(a.anchorX, 7);
    EXPECT_EQ(a.framesPerRow, 2);
    EXPECT_EQ(a.spare, 99);
    EXPECT_EQ(a.frameCount, 2);
    EXPECT_EQ(a.hitsPerFrame, 3);
    EXPECT_EQ(a.playFlags, ANI_LOOP);
    EXPECT_EQ(a.faceRight, 0);
    EXPECT_EQ(a.durations, (std::vector<uint32_t>{5, 6}));
    ASSERT_EQ(a.rectAttrs.size(), 32u);
    ASSERT_EQ(a.all_hitRect.size(), 32u);
    EXPECT_EQ(a.rectAttrs[0], 1u);
    EXPECT_EQ(a.rectAttrs[2], 3u);
    EXPECT_EQ(a.rectAttrs[3], 0u);   // unused slot of frame 0
    EXPECT_EQ(a.rectAttrs[16], 4u);  // frame 1 starts at slot 16
    EXPECT_EQ(a.rectAttrs[18], 6u);
    EXPECT_EQ(a.all_hitRect[1], (IntRect{4, 5, 6, 7}));
    EXPECT_EQ(a.all_hitRect[15], IntRect{});
    EXPECT_EQ(a.all_hitRect[16], (IntRect{12, 13, 14, 15}));
    EXPECT_EQ(a.all_hitRect[18], (IntRect{20, 21, 22, 23}));
    EXPECT_EQ(a.pathCount, 0);
}

// The tables get their 16 slots per frame even when the file has no hit data: 3 * 16 = 48.
TEST(AniInitLoad, NoHitRectanglesReadsFramesOnly) {
    Fai f;
    f.frames = 3;
    f.hits = 0;
    f.durations = {1, 2, 3};
    test::WriteFile("plain.fai", f.Encode());  // exactly 48 + 12 bytes
    AniInit a;
    ASSERT_EQ(a.Load("plain.fai"), 1);
    EXPECT_EQ(a.durations, (std::vector<uint32_t>{1, 2, 3}));
    EXPECT_EQ(a.rectAttrs.size(), 48u);
}

// A different fourth byte must not stop the load; only the first three decide.
TEST(AniInitLoad, ComparesOnlyThreeSignatureBytes) {
    Bytes b = Fai{}.Encode();
    b[3] = '1';
    test::WriteFile("old_minor.fai", b);
    AniInit a;
    EXPECT_EQ(a.Load("old_minor.fai"), 1);
}

// A change within the first three bytes is refused with a message of its own, distinct from the
// one for a file that cannot be read.
TEST(AniInitLoad, OlderFormatIsRefused) {
    Bytes b = Fai{}.Encode();
    b[1] = 'B';
    test::WriteFile("fbi.fai", b);
    Messages m;
    AniInit a;
    EXPECT_EQ(a.Load("fbi.fai"), 0);
    EXPECT_EQ(m.texts(), (std::vector<std::string>{"fbi.faiはバージョンが古いです"}));
}

// The message repeats the name as it was passed, folder included.
TEST(AniInitLoad, MissingFileNamesIt) {
    Messages m;
    AniInit a;
    EXPECT_EQ(a.Load("image/none.fai"), 0);
    EXPECT_EQ(m.texts(), (std::vector<std::string>{"image/none.faiの読み込みに失敗"}));
}

// Header values that would divide by zero, index outside the tables or ask
// for more than the file holds are refused before anything is allocated,
// and the record stays as it was.
TEST(AniInitLoad, RefusesBadHeaders) {
    // One row per refusal. Impossible header values give the message with the file name, while a
    // plausible header with too little data behind it gives the ReadFile one.
    struct Case {
        const char* what;
        int32_t frames, perRow, hits;
        int cut;  // bytes cut from the end
        const char* message;
    } cases[] = {
        {"no frames", 0, 4, 0, 0, "bad.faiの読み込みに失敗"},
        {"negative frames", -1, 4, 0, 0, "bad.faiの読み込みに失敗"},
        {"no frames per row", 2, 0, 0, 0, "bad.faiの読み込みに失敗"},
        {"negative frames per row", 2, -3, 0, 0, "bad.faiの読み込みに失敗"},
        {"17 hits", 1, 4, 17, 0, "bad.faiの読み込みに失敗"},
        {"negative hits", 1, 4, -1, 0, "bad.faiの読み込みに失敗"},
        {"short durations", 4, 4, 0, 1, "ReadFileに失敗"},
        {"short rectangles", 2, 4, 2, 1, "ReadFileに失敗"},
        {"frames beyond the file", 0x7FFFFFFF, 4, 16, 0, "ReadFileに失敗"},
        {"header only", 1, 4, 0, 4, "ReadFileに失敗"},
    };
    for (const Case& c : cases) {
        Fai f;
        // The tables are built with small valid counts, so that a case of -1 or 0x7FFFFFFF frames
        // does not size the test's own vectors. The real case values are patched into the header
        // afterwards.
        f.frames = c.frames > 0 && c.frames < 100 ? c.frames : 1;
        f.hits = c.hits > 0 && c.hits <= 16 ? c.hits : 0;
        f.attrs.assign(size_t(f.frames * f.hits), 7);
        f.rects.assign(size_t(f.frames * f.hits), IntRect{1, 1, 2, 2});
        Bytes b = f.Encode();
        // The header says what the case says, whatever the tables hold.
        auto put = [&](size_t at, int32_t v) {
            // Little-endian, shifted as unsigned so that negative values keep their bit pattern:
            // -3 becomes FD FF FF FF.
            for (int i = 0; i < 4; ++i) b[at + i] = uint8_t(uint32_t(v) >> (8 * i));
        };
        // Byte offsets of frames per row, frame count and hits per frame in the 48-byte header.
        // They must follow the layout that Fai::Encode writes.
        put(24, c.perRow);
        put(32, c.frames);
        put(36, c.hits);
        // Cutting happens after patching, so the header still promises the full tables. With one
        // frame and no hits, a cut of 4 removes the only duration and leaves the bare header.
        b.resize(b.size() - c.cut);
        test::WriteFile("bad.fai", b);
        Messages m;
        AniInit a;
        // A marker no case uses as its frame count; finding it again shows that the refused load
        // did not touch the record.
        a.frameCount = 5;
        EXPECT_EQ(a.Load("bad.fai"), 0) << c.what;
        EXPECT_EQ(m.texts(), (std::vector<std::string>{c.message})) << c.what;
        EXPECT_EQ(a.frameCount, 5) << c.what;
        EXPECT_TRUE(a.durations.empty()) << c.what;
    }
}

TEST(AniInitCopy, TablesAreIndependentAndThePathStays) {
    test::WriteFile("two.fai", TwoFramesThreeHits().Encode());
    AniInit source;
    ASSERT_EQ(source.Load("two.fai"), 1);
    // Give the source a path by hand, since loading the record sets none; otherwise the check that
    // the copy has no path would prove nothing.
    source.pathCount = 2;
    source.pathPoints = {{1, 2}, {3, 4}};
    AniInit copy;
    copy.CopyFrom(source);
    EXPECT_EQ(copy.rect, source.rect);
    EXPECT_EQ(copy.frameCount, 2);
    EXPECT_EQ(copy.playFlags, source.playFlags);
    EXPECT_EQ(copy.faceRight, source.faceRight);
    EXPECT_EQ(copy.rectAttrs, source.rectAttrs);
    EXPECT_EQ(copy.pathCount, 0);
    EXPECT_TRUE(copy.pathPoints.empty());
    // Writing to the copy and reading the source shows that the two do not share table storage.
    copy.rectAttrs[0] = 1234;
    copy.durations[1] = 77;
    EXPECT_EQ(source.rectAttrs[0], 1u);
    EXPECT_EQ(source.durations[1], 6u);
}

// An empty name is a success, not an error: the count drops to 0, both output bytes are cleared
// and the play flags stay. Null output pointers are accepted as well.
TEST(AniInitPath, EmptyNameMeansNoPath) {
    AniInit a;
    a.playFlags = ANI_LOOP;
    a.pathCount = 3;
    // Start from 9 so that the zeros below can only come from the call.
    uint8_t vanish = 9, stays = 9;
    Messages m;
    EXPECT_EQ(a.LoadPath("", &vanish, &stays), 1);
    EXPECT_EQ(a.pathCount, 0);
    EXPECT_EQ(a.playFlags, ANI_LOOP);
    EXPECT_EQ(vanish, 0);
    EXPECT_EQ(stays, 0);
    EXPECT_EQ(a.LoadPath("", nullptr, nullptr), 1);
    EXPECT_TRUE(m.texts().empty());
}

TEST(AniInitPath, ReadsHeaderAndPoints) {
    test::WriteFile("ride.mvf", test::Mvf({{100, 200}, {101, 199}, {-5, 7}}, 0, 0, 0xFF, 1, 2));
    AniInit a;
    uint8_t vanish = 0, stays = 0;
    ASSERT_EQ(a.LoadPath("ride.mvf", &vanish, &stays), 1);
    EXPECT_EQ(a.pathCount, 3);
    EXPECT_EQ(a.pathStartWhenRidden, -1);  // byte 6 is signed
    EXPECT_EQ(vanish, 1);
    EXPECT_EQ(stays, 2);
    EXPECT_EQ(a.pathPoints, (std::vector<IntPoint>{{100, 200}, {101, 199}, {-5, 7}}));
    EXPECT_EQ(a.playFlags, 0);
}

// Path flags are added to those already set, while the count and the points are replaced: after
// two points and then one, a single point remains but both flags are on.
TEST(AniInitPath, FlagsOfTwoFilesAccumulate) {
    test::WriteFile("rep.mvf", test::Mvf({{0, 0}, {1, 0}}, 1, 0));
    test::WriteFile("trip.mvf", test::Mvf({{0, 0}}, 0, 1));
    AniInit a;
    ASSERT_EQ(a.LoadPath("rep.mvf", nullptr, nullptr), 1);
    ASSERT_EQ(a.LoadPath("trip.mvf", nullptr, nullptr), 1);
    EXPECT_EQ(a.playFlags, ANI_PATH_REPEAT | ANI_PATH_ROUNDTRIP);
    EXPECT_EQ(a.pathCount, 1);
    EXPECT_EQ(a.pathPoints.size(), 1u);
}

// The point count opens the file in little-endian order and is checked against the bytes present.
// Raising byte 0 promises one point too many, and 0xFF in byte 3 turns a count of 1 into
// 0xFF000001.
TEST(AniInitPath, CountBeyondTheFileIsRefused) {
    Bytes b = test::Mvf({{1, 1}, {2, 2}});
    b[0] = 3;  // three points promised, two there
    test::WriteFile("short.mvf", b);
    Bytes huge = test::Mvf({{1, 1}});
    huge[3] = 0xFF;
    test::WriteFile("huge.mvf", huge);
    // Three bytes, too short to hold even the count.
    test::WriteFile("stub.mvf", Bytes{1, 0, 0});
    for (const char* name : {"short.mvf", "huge.mvf", "stub.mvf"}) {
        // A fresh collector and record on each pass, so the expected list holds just this file's
        // message.
        Messages m;
        AniInit a;
        EXPECT_EQ(a.LoadPath(name, nullptr, nullptr), 0) << name;
        EXPECT_EQ(m.texts(), (std::vector<std::string>{std::string(name) + "の読み込みに失敗"}));
        EXPECT_EQ(a.pathCount, 0);
    }
}

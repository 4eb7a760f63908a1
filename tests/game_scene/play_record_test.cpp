// Play records: the recording buffer, saving under the first free number
// with the file's bytes, loading both forms, and the end of a playback.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "game/app/game_globals.h"
#include "game/app/game_settings.h"
#include "game/play/play_record.h"
#include "platform/base/message.h"
#include "world/play_globals.h"

namespace {

namespace fs = std::filesystem;

// Drives the play record code through its globals and checks the bytes it writes and the state it
// leaves. Record stands in for a played stage by filling g_recordBuffer and g_recordFrames,
// SavePlayRecord then turns them into a numbered file, and Bytes reads that file back. For
// loading, the tests build files by hand with U32 and Write and look at the g_playback globals
// after LoadPlayRecord. File names are relative, so the tests depend on SetUp having moved the
// process into a folder of its own.
std::vector<uint8_t> Bytes(const fs::path& file) {
    // A file that cannot be opened reads as an empty vector, so the size check in a test fails
    // before any byte is indexed.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The temporary stream closes at the end of the statement, so the bytes are on disk before the
// next call reads them. The folder must already exist, since ofstream does not create one, and a
// failed write goes unreported here.
void Write(const fs::path& file, const std::vector<uint8_t>& bytes) {
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Gives the low byte first, the order of the header words in the file: 2400 is 0x960 and becomes
// 0x60, 0x09, 0, 0.
std::vector<uint8_t> U32(uint32_t v) {
    return {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
}

class PlayRecordTest : public ::testing::Test {
protected:
    // Process id plus counter keep the folders of parallel runs and of successive tests apart.
    // Course and stage numbers are not reset here, so a test that checks the stage word has to set
    // both.
    void SetUp() override {
        static int counter = 0;
        folder_ = fs::temp_directory_path() /
                  ("zk-record-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        // Taken before the switch below, because TearDown needs the way back.
        previous_ = fs::current_path();
        fs::current_path(folder_);
        g_playSaveFrame = 36000;
        g_authorName.clear();
    }
    // The buffers and settings are globals that outlive the fixture, so they are put back for the
    // next test. The working directory is restored before the folder is removed; otherwise the
    // next SetUp would ask for a current path that no longer exists.
    void TearDown() override {
        DropRecordBuffer();
        StopPlayback();
        g_playSaveFrame = 36000;
        g_authorName.clear();
        fs::current_path(previous_);
        fs::remove_all(folder_);
    }
    // A recording of `frames` frames, frame i holding (i, i + 1, i + 2).
    void Record(uint32_t frames) {
        // The capacity comes from g_playSaveFrame, so frames must not exceed it: the loop below
        // does not check. The default of 36000 leaves ample room for the 600 used here.
        AllocRecordBuffer();
        for (uint32_t i = 0; i < frames; ++i) {
            // A frame takes four bytes. The fourth is not written, and the tests expect it to be 0
            // in the file, so they also rely on a fresh buffer being zeroed.
            uint8_t* f = &g_recordBuffer[size_t(i) * 4];
            f[0] = uint8_t(i);
            f[1] = uint8_t(i + 1);
            f[2] = uint8_t(i + 2);
        }
        g_recordFrames = frames;
    }

    // Collects the texts the code reports, so a test can compare them or require that there were
    // none.
    platform::RecordingMessages boxes;
    fs::path folder_, previous_;
};

TEST_F(PlayRecordTest, ARecordingStartsEmptyWithTheSetCapacity) {
    g_playSaveFrame = 600;
    AllocRecordBuffer();
    EXPECT_EQ(g_recording, 1);
    EXPECT_EQ(g_recordFrames, 0u);
    // 600 frames of 4 bytes each. The buffer has its full size from the start, and g_recordFrames
    // tells how much of it is used.
    EXPECT_EQ(g_recordBuffer.size(), 2400u);
    // A second start replaces the first buffer.
    g_recordFrames = 10;
    AllocRecordBuffer();
    EXPECT_EQ(g_recordFrames, 0u);
    EXPECT_EQ(g_recordBuffer.size(), 2400u);
}

TEST_F(PlayRecordTest, SixHundredFramesOfAThreeLetterAuthorInCourse2Stage3) {
    g_courseNo = 2;
    g_stageNo = 3;
    g_authorName = "abc";
    Record(600);
    // Nothing has made the playsave folder yet, so saving has to create it. It also ends the
    // recording and empties the buffer, as the next checks show.
    ASSERT_EQ(SavePlayRecord(), 1);
    EXPECT_EQ(g_recording, 0);
    EXPECT_TRUE(g_recordBuffer.empty());
    const std::vector<uint8_t> b = Bytes("playsave/playsave000.bin");
    // Three header words, the author's three letters, then the frames: 12 + 3 + 2400 = 2415 bytes.
    ASSERT_EQ(b.size(), 12u + 3 + 600 * 4);
    // Course and stage share one word: 2 * 10 + 3 = 23. The next two words are the length of the
    // frame data in bytes and the length of the author's name.
    EXPECT_EQ(std::vector<uint8_t>(b.begin(), b.begin() + 4), U32(23));
    EXPECT_EQ(std::vector<uint8_t>(b.begin() + 4, b.begin() + 8), U32(2400));
    EXPECT_EQ(std::vector<uint8_t>(b.begin() + 8, b.begin() + 12), U32(3));
    EXPECT_EQ(std::string(b.begin() + 12, b.begin() + 15), "abc");
    // Frame 599: 599 & 255 = 87, then 88, 89, 0.
    EXPECT_EQ(std::vector<uint8_t>(b.end() - 4, b.end()), (std::vector<uint8_t>{87, 88, 89, 0}));
    EXPECT_TRUE(boxes.messages().empty());
}

TEST_F(PlayRecordTest, CourseNineAndAnEmptyAuthor) {
    g_courseNo = 9;
    g_stageNo = 4;
    Record(2);
    ASSERT_EQ(SavePlayRecord(), 1);
    const std::vector<uint8_t> b = Bytes("playsave/playsave000.bin");
    ASSERT_EQ(b.size(), 12u + 8);
    // Course 9 counts as 8 in the tens: 8 * 10 + 4 = 84, not 94.
    EXPECT_EQ(std::vector<uint8_t>(b.begin(), b.begin() + 4), U32(84));
    EXPECT_EQ(std::vector<uint8_t>(b.begin() + 8, b.begin() + 12), U32(0));
    // With no author the name takes no bytes at all, and frame 0 follows the header directly at
    // offset 12.
    EXPECT_EQ(std::vector<uint8_t>(b.begin() + 12, b.begin() + 16),
              (std::vector<uint8_t>{0, 1, 2, 0}));
}

TEST_F(PlayRecordTest, TheFirstFreeNumberIsTaken) {
    fs::create_directories("playsave");
    // With 000 and 002 taken, the gap at 001 has to be found; going on from the highest number
    // would give 003.
    Write("playsave/playsave000.bin", {1});
    Write("playsave/playsave002.bin", {1});
    Record(1);
    ASSERT_EQ(SavePlayRecord(), 1);
    EXPECT_TRUE(fs::exists("playsave/playsave001.bin"));
    EXPECT_EQ(Bytes("playsave/playsave002.bin"), std::vector<uint8_t>{1});

    // Fills the remaining numbers up to 999, the last one with three digits, and leaves existing
    // files alone.
    for (int n = 0; n < 1000; ++n) {
        char name[40];
        std::snprintf(name, sizeof name, "playsave/playsave%03d.bin", n);
        if (!fs::exists(name)) Write(name, {1});
    }
    Record(1);
    EXPECT_EQ(SavePlayRecord(), 0);
    EXPECT_EQ(boxes.texts(),
              std::vector<std::string>{"プレイ記録を保存するだけのスペースがありません"});
    // The buffer is given up even when saving fails, so the recording cannot be saved again
    // afterwards.
    EXPECT_TRUE(g_recordBuffer.empty());
}

TEST_F(PlayRecordTest, AUserStageSavesBesideItself) {
    fs::create_directories("user_stage/mine");
    Record(3);
    // The argument is put in front of the playsave folder and so carries its own closing slash.
    ASSERT_EQ(SavePlayRecord("user_stage/mine/"), 1);
    EXPECT_TRUE(fs::exists("user_stage/mine/playsave/playsave000.bin"));
    EXPECT_FALSE(fs::exists("playsave"));
}

TEST_F(PlayRecordTest, BothFormsLoadForPlayback) {
    // A plain record of data length 160 holds 40 frames; the "2LPR" form of
    // the same length 10.
    std::vector<uint8_t> plain = U32(11);
    for (uint32_t v : {160u, 0u})
        for (uint8_t b : U32(v)) plain.push_back(b);
    // Twelve header bytes and 160 of data at 4 bytes a frame, which gives the 40 frames expected
    // below.
    plain.resize(12 + 160, 7);
    Write("plain.bin", plain);
    ASSERT_EQ(LoadPlayRecord("plain.bin"), 1);
    EXPECT_EQ(g_playbackMode, 1);
    EXPECT_EQ(g_playbackFrames, 40u);
    EXPECT_EQ(g_playbackPos, 0u);
    StopPlayback();
    EXPECT_EQ(g_playbackMode, 0);
    EXPECT_EQ(g_playbackFrames, 0u);
    EXPECT_TRUE(g_playbackBuffer.empty());

    std::vector<uint8_t> rpl2 = {'2', 'L', 'P', 'R'};
    for (uint32_t v : {11u, 160u, 0u})
        for (uint8_t b : U32(v)) rpl2.push_back(b);
    // Four letters and three words make a 16-byte header here. Frames take 16 bytes, so 160 bytes
    // hold 10.
    rpl2.resize(16 + 160, 0);
    rpl2[16 + 4] = 0x34;  // frame 0: x 0x1234
    rpl2[16 + 5] = 0x12;
    Write("rpl2.bin", rpl2);
    ASSERT_EQ(LoadPlayRecord("rpl2.bin"), 1);
    EXPECT_EQ(g_playbackMode, 2);
    EXPECT_EQ(g_playbackFrames, 10u);
    // This form has a buffer of its own, counted in bytes and without the header: file offset 16 +
    // 4 becomes index 4.
    ASSERT_EQ(g_playbackBuffer2.size(), 160u);
    EXPECT_EQ(g_playbackBuffer2[4], 0x34);
    EXPECT_EQ(g_playbackBuffer2[5], 0x12);

    // A length that is no multiple of the frame: the rest is never played.
    plain = U32(11);
    for (uint32_t v : {10u, 0u})
        for (uint8_t b : U32(v)) plain.push_back(b);
    // 10 / 4 = 2 whole frames, with 2 bytes left over.
    plain.resize(12 + 10, 1);
    Write("odd.bin", plain);
    StopPlayback();
    ASSERT_EQ(LoadPlayRecord("odd.bin"), 1);
    EXPECT_EQ(g_playbackFrames, 2u);
    EXPECT_TRUE(boxes.messages().empty());
}

TEST_F(PlayRecordTest, ARecordThatCannotBeReadLeavesThePlaybackAsItWas) {
    std::vector<uint8_t> shortData = U32(11);
    for (uint32_t v : {4000u, 0u})
        for (uint8_t b : U32(v)) shortData.push_back(b);
    // The header promises 4000 bytes but only 100 follow, so the failure comes after a header that
    // reads well. The three bytes of header.bin fail earlier, in the header itself.
    shortData.resize(12 + 100);
    Write("short.bin", shortData);
    Write("header.bin", {1, 2, 3});
    struct Case {
        const char* file;
        std::string message;
    };
    const Case cases[] = {
        {"missing.bin", "デモ用ファイルmissing.binが見つかりません"},
        {"header.bin", "デモ用ファイルheader.binの読み込みに失敗"},
        {"short.bin", "DEMOデータの読み込みに失敗"},
    };
    for (const Case& c : cases) {
        // Without this the texts of earlier cases would pile up and the comparison with a single
        // message would fail.
        boxes.clear();
        EXPECT_EQ(LoadPlayRecord(c.file), 0) << c.file;
        EXPECT_EQ(boxes.texts(), std::vector<std::string>{c.message}) << c.file;
        EXPECT_EQ(g_playbackMode, 0) << c.file;
    }
}

}  // namespace

/*
 * Checks zero-filled allocation and the error log with its message boxes. The log functions append
 * to error.txt in the current folder, so the fixture works in a temporary one and a recorder takes
 * the messages. They return 1 when the line was written and 0 when the log could not be opened or
 * written.
 */
#include "engine/base/error.h"

#include <cerrno>
#include <filesystem>

#include "platform/base/message.h"
#include "tests/platform/temp_dir.h"

class ErrorLogTest : public TempDirTest {
protected:
    platform::RecordingMessages messages_;
};

TEST(MemAlloc, ZeroFilled) {
    for (size_t size : {size_t{0}, size_t{1}, size_t{1000}, size_t{1} << 20}) {
        // Size 0 must also give a pointer that is not null and can be freed.
        auto* p = static_cast<unsigned char*>(MemAlloc(size));
        ASSERT_NE(p, nullptr);
        for (size_t i = 0; i < size; ++i) ASSERT_EQ(p[i], 0) << size;
        MemFree(p);
    }
    MemFree(nullptr);
}

TEST_F(ErrorLogTest, LinesAreAppendedInOrder) {
    WriteBytes("error.txt", "old\r\n");
    // The code is logged as a signed number: 0x887601C2 is 2289435074, less 2^32 gives
    // -2005532222.
    EXPECT_EQ(ErrorBox(static_cast<int32_t>(0x887601C2u), "フリップに失敗"), 1);
    // ErrorBoxLastError takes its text from errno, so this must come right before the call. The
    // system text brings its own line break, ahead of the slash.
    errno = ENOENT;
    EXPECT_EQ(ErrorBoxLastError("a.imgの読み込みに失敗"), 1);
    EXPECT_EQ(ReadBytes("error.txt"),
              "old\r\n"
              "Error:-2005532222/フリップに失敗\r\n"
              "Error:No such file or directory\r\n/a.imgの読み込みに失敗\r\n");
    EXPECT_EQ(messages_.texts(),
              (std::vector<std::string>{"フリップに失敗", "a.imgの読み込みに失敗"}));
    EXPECT_EQ(messages_.messages()[0].caption, "");
}

TEST_F(ErrorLogTest, LogIsCreatedWhenMissing) {
    EXPECT_EQ(WriteErrorLog(5, "x"), 1);
    EXPECT_EQ(WriteErrorLogText("sys", "y"), 1);
    EXPECT_EQ(ReadBytes("error.txt"), "Error:5/x\r\nError:sys/y\r\n");
    EXPECT_TRUE(messages_.messages().empty());
}

TEST_F(ErrorLogTest, LongLinesAreWrittenWhole) {
    // The line comes to 709 bytes: 6 + 300 + 1 + 400 + 2. A fixed line buffer of a few hundred
    // bytes would cut it.
    std::string system(300, 's');
    std::string text(400, 't');
    EXPECT_EQ(WriteErrorLogText(system, text), 1);
    EXPECT_EQ(ReadBytes("error.txt"), "Error:" + system + "/" + text + "\r\n");
}

TEST_F(ErrorLogTest, LogThatCannotBeOpened) {
    // A folder in its place cannot be opened for writing, even by root.
    std::filesystem::create_directory("error.txt");
    // The caller's message still appears, followed by the one about the log.
    EXPECT_EQ(ErrorBox(1, "バックバッファの生成に失敗"), 0);
    EXPECT_EQ(messages_.texts(),
              (std::vector<std::string>{"バックバッファの生成に失敗", "error.txtの生成に失敗"}));
}

TEST_F(ErrorLogTest, LogThatCannotBeWritten) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    // This device can be opened but fails each write as if the disk were full, which reaches the
    // write error and not the open error.
    std::filesystem::create_symlink("/dev/full", "error.txt");
    EXPECT_EQ(WriteErrorLog(1, "x"), 0);
    EXPECT_EQ(messages_.texts(), (std::vector<std::string>{"error.txtの書き込みに失敗"}));
}

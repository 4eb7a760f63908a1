/*
 * Checks the process-wide services of the platform layer: tick count, random numbers, errno text
 * and message boxes. The clock, the generator's seed and the message sink are shared state, so a
 * test sets what it needs first, and the clock and sink are put back afterwards.
 */
#include <cerrno>
#include <cstdlib>

#include <gtest/gtest.h>

#include "codec/ombrix.h"
#include "platform/base/clock.h"
#include "platform/base/message.h"
#include "platform/base/random.h"
#include "platform/base/syserror.h"

using namespace platform;

TEST(Clock, VirtualSleepAdvancesAtOnce) {
    UseVirtualClock(1000);
    EXPECT_TRUE(IsVirtualClock());
    EXPECT_EQ(TickCount(), 1000u);
    SleepMs(17);
    EXPECT_EQ(TickCount(), 1017u);
    AdvanceVirtualClock(3);
    EXPECT_EQ(TickCount(), 1020u);
    // The extra 4 ms are used up by one sleep: 1020 + 10 + 4 = 1034, then a plain 10 more gives
    // 1044.
    OversleepVirtualClock(4);  // the next sleep only
    SleepMs(10);
    EXPECT_EQ(TickCount(), 1034u);
    SleepMs(10);
    EXPECT_EQ(TickCount(), 1044u);
    // 0xFFFFFFF0 + 0x20 is 0x100000010, of which 32 bits keep 0x10.
    UseVirtualClock(0xFFFFFFF0u);
    SleepMs(0x20);
    EXPECT_EQ(TickCount(), 0x10u);  // wraps like the system tick count
    UseRealClock();
    EXPECT_FALSE(IsVirtualClock());
}

TEST(Random, ClassicGenerator) {
    SeedRandom(1);
    // seed 1: 1*214013+2531011 = 2745024 -> 41; then 1103527590... the usual sequence
    EXPECT_EQ(Random(), 41);
    EXPECT_EQ(Random(), 18467);
    EXPECT_EQ(Random(), 6334);
    SeedRandom(0);
    // Seed 0 leaves only the increment: 2531011 / 65536 is 38 whole.
    EXPECT_EQ(Random(), 38);
    for (int i = 0; i < 1000; ++i) {
        int r = Random();
        ASSERT_GE(r, 0);
        ASSERT_LE(r, kRandMax);
    }
}

TEST(SysError, TextOfErrnoEndsWithCrLf) {
    errno = ENOENT;
    EXPECT_EQ(LastErrorCode(), ENOENT);
    std::string text = LastErrorText();
    EXPECT_EQ(text, "No such file or directory\r\n");
}

TEST(Messages, RecordedWhileTheRecorderLives) {
    std::vector<Message> outer;
    MessageSink previous = SetMessageSink([&](const Message& m) { outer.push_back(m); });
    {
        // The recorder takes the place of the outer sink until its scope ends, so outer receives
        // only the message shown after it.
        RecordingMessages rec;
        ShowMessageBox("一つ目");
        ShowMessageBox("二つ目", "題");
        ASSERT_EQ(rec.messages().size(), 2u);
        EXPECT_EQ(rec.texts(), (std::vector<std::string>{"一つ目", "二つ目"}));
        EXPECT_EQ(rec.messages()[1].caption, "題");
        EXPECT_EQ(rec.messages()[0].caption, "");
    }
    ShowMessageBox("外");
    ASSERT_EQ(outer.size(), 1u);
    EXPECT_EQ(outer[0].text, "外");
    // The lambda holds a reference to outer, so it must not stay installed once this test returns.
    SetMessageSink(std::move(previous));
}

TEST(Messages, CodecMessagesComeThroughTheSink) {
    RecordingMessages rec;
    DibSection* dib = nullptr;
    int32_t w = 0, h = 0, bpp = 0, pad = 0;
    uint8_t* pixels = nullptr;
    DibInfo info{};
    EXPECT_EQ(
        ExtractData(nullptr, "no_such_file_here.img", &dib, &w, &h, &pixels, &info, &bpp, &pad), 0);
    EXPECT_EQ(rec.messages().size(), 1u);
}

TEST(Messages, WithoutADisplayTheyGoToStandardError) {
    // The tests run with SDL's dummy video driver: no display to show a box on.
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::testing::internal::CaptureStderr();
    ShowMessageBox("箱なし");
    ShowMessageBox("本文", "題");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "箱なし\n題: 本文\n");
}

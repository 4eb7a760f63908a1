/*
 * Feeds tutorial script text to the parser and compares what comes back: single lines go through
 * ParseTutorialLine, whole scripts through ParseTutorialScript, and DecimalWait is tried on its
 * own. Expected lines are mostly built with L and compared whole, so a wrong condition, text or
 * key byte fails alike. Japanese text goes in as Shift-JIS and is expected back as UTF-8.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/scenes/tutorial_script.h"
#include "platform/base/encoding.h"
#include "platform/base/textfile.h"

namespace {

// The result is dereferenced unchecked, so pass only text that Shift-JIS can hold.
std::string Sjis(std::string_view utf8) {
    return *platform::Utf8ToSjis(utf8);
}

struct LineCase {
    const char* name;
    std::string line;
    TutorialLine expected;
};

// The defaults are what the parser leaves when a line ends early: empty texts and key byte 0.
TutorialLine L(int32_t c, std::string a = "", std::string b = "", std::string t = "",
               uint8_t k = 0) {
    return {c, {a, b, t}, k};
}

TEST(TutorialScript, LinesAreReadFieldByFieldUpToTheFirstThatDoesNotMatch) {
    // Fields after the stopping point are lost: "9:x::z:9" stops at its empty second text, so
    // neither z nor the key 9 arrives. The NUL case passes its length, 10, since a plain literal
    // would be cut at the NUL before the parser saw it.
    const LineCase cases[] = {
        // The written digits of a wait come back as decimal frames.
        {"wait of three digits", "-120::", L(-120)},
        {"silent wait", "-60\n", L(-60)},
        {"wait of one digit", "-5:a", L(-5, "a")},
        {"wait of 999", "-999:x:y:z:0", L(-999, "x", "y", "z")},
        {"key mask and pictures", "40:a:b:c:40\n", L(0x40, "a", "b", "c", 0x40)},
        {"mask in hex", "1f:go:::", L(0x1f, "go")},
        {"only the key byte's low byte", "10:t1:t2:t3:1ff", L(0x10, "t1", "t2", "t3", 0xff)},
        {"an empty text ends the line", "9:x::z:9", L(9, "x")},
        {"a comma ends a text and the line", "8:abc,def:ghi", L(8, "abc")},
        {"no condition: nothing", "zz:abc:d:e:1", L(0)},
        {"empty line", "\n", L(0)},
        {"blanks before the condition", "  \t30:j", L(0x30, "j")},
        {"0x prefix", "0x41:p", L(0x41, "p")},
        {"Japanese text", "40:" + Sjis("ジャンプ！") + ":" + Sjis("Ｃボタン") + "::40",
         L(0x40, "ジャンプ！", "Ｃボタン", "", 0)},
        {"a NUL byte ends the line", std::string("20:ab\0cd:e", 10), L(0x20, "ab")},
    };
    for (const LineCase& c : cases) {
        EXPECT_EQ(ParseTutorialLine(c.line), c.expected) << c.name;
    }
}

TEST(TutorialScript, DecimalWaitsOfEveryWidth) {
    // Read as hexadecimal: -0x120 is -288, which stands for the written -120.
    EXPECT_EQ(DecimalWait(-0x120), -120);
    EXPECT_EQ(DecimalWait(-0x60), -60);
    EXPECT_EQ(DecimalWait(-0x9), -9);
    EXPECT_EQ(DecimalWait(-0x999), -999);
    EXPECT_EQ(DecimalWait(0x40), 0x40);  // key masks stay
    // The largest magnitudes do not overflow.
    EXPECT_LT(DecimalWait(INT32_MIN), 0);
}

TEST(TutorialScript, AScriptIsCutAtSixtyFourLinesOf255Bytes) {
    std::string text;
    for (int i = 0; i < 70; ++i) text += "-1::\n";
    EXPECT_EQ(ParseTutorialScript(text).size(), kScriptMaxLines);

    // 300 bytes without a line feed: 255 of them, then the rest as a line.
    const std::string longLine = "40:" + std::string(297, 'q') + "\n";
    const std::vector<TutorialLine> lines = ParseTutorialScript(longLine + "-3::\n");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].condition, 0x40);
    // The three bytes of "40:" leave 252 of the 255 for the text; the other 45 letters become the
    // second line.
    EXPECT_EQ(lines[0].texts[0], std::string(252, 'q'));
    EXPECT_EQ(lines[1], L(0));  // "qqq…": no condition
    EXPECT_EQ(lines[2].condition, -3);
}

TEST(TutorialScript, CrLfLinesReadInTextModeLeaveNoCarriageReturn) {
    const std::vector<TutorialLine> lines =
        ParseTutorialScript(platform::TextModeFromBytes("40:a:b:c:40\r\n-60::\r\n"));
    // The line feed at the end closes the second line and does not start an empty third.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], L(0x40, "a", "b", "c", 0x40));
    EXPECT_EQ(lines[1], L(-60));
}

TEST(TutorialScript, TheLastLineNeedsNoLineFeed) {
    const std::vector<TutorialLine> lines = ParseTutorialScript("-2::\n1:up");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], L(1, "up"));
}

}  // namespace

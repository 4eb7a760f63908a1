#include "platform/base/encoding.h"

#include <gtest/gtest.h>

using platform::SjisToUtf8;
using platform::Utf8ToSjis;

TEST(Encoding, RoundTripsJapanese) {
    // "表示" is 0x95 0x5C 0x8E 0xA6: its first character ends in the byte of '\'.
    const std::string sjis = "\x95\x5C\x8E\xA6";
    EXPECT_EQ(SjisToUtf8(sjis), "表示");
    EXPECT_EQ(Utf8ToSjis("表示"), sjis);
    EXPECT_EQ(Utf8ToSjis("ｱｲ ABC"), std::string("\xB1\xB2 ABC"));
    EXPECT_EQ(SjisToUtf8("\x82\xA0"), "あ");
}

TEST(Encoding, AsciiPassesUnchanged) {
    EXPECT_EQ(SjisToUtf8("a\\b~c"), "a\\b~c");
    EXPECT_EQ(Utf8ToSjis("a\\b~c"), std::string("a\\b~c"));
    EXPECT_EQ(SjisToUtf8(""), "");
}

TEST(Encoding, BadShiftJisBecomesReplacementCharacters) {
    // 0x81 at the end has no second byte; 0xA0 is no character.
    EXPECT_EQ(SjisToUtf8("A\x81"), "A\xEF\xBF\xBD");
    EXPECT_EQ(SjisToUtf8("\xA0Z"), "\xEF\xBF\xBDZ");
}

TEST(Encoding, Utf8WithoutShiftJisFormIsRefused) {
    EXPECT_FALSE(Utf8ToSjis("😀"));
    EXPECT_FALSE(Utf8ToSjis("\xC3"));  // broken UTF-8
}

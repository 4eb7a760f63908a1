/*
 * Checks the conversion between Qt keys, each with a keypad flag, and DirectInput scan codes,
 * along with the names shown for keys and the reduction of a key event to a key. The two
 * directions have separate tables because several keys can share one code: the keypad's Up and its
 * 8 both give 72, but 72 gives back only the 8.
 */
#include <gtest/gtest.h>

#include <QKeyEvent>

#include "settings/key_conversion.h"

using settings::ScanCodeToVirtualKey;
using settings::VirtualKey;
using settings::VirtualKeyText;
using settings::VirtualKeyToScanCode;

namespace {

// Read from key to code in one test and from code to key in another. A zero key means no key, and
// code 0 means that the key has none.
struct Case {
    VirtualKey key;
    int code;
};

TEST(KeyConversion, KeysGiveTheirDirectInputCodes) {
    const Case cases[] = {
        {{Qt::Key_Up, false}, 200},
        {{Qt::Key_Down, false}, 208},
        {{Qt::Key_Left, false}, 203},
        {{Qt::Key_Right, false}, 205},
        {{Qt::Key_Up, true}, 72},
        {{Qt::Key_Down, true}, 80},
        {{Qt::Key_Left, true}, 75},
        {{Qt::Key_Right, true}, 77},
        {{Qt::Key_0, false}, 11},
        {{Qt::Key_1, false}, 2},
        {{Qt::Key_5, false}, 6},
        {{Qt::Key_9, false}, 10},
        {{Qt::Key_0, true}, 82},
        {{Qt::Key_1, true}, 79},
        {{Qt::Key_2, true}, 80},
        {{Qt::Key_3, true}, 81},
        {{Qt::Key_4, true}, 75},
        {{Qt::Key_5, true}, 76},
        {{Qt::Key_6, true}, 77},
        {{Qt::Key_7, true}, 71},
        {{Qt::Key_8, true}, 72},
        {{Qt::Key_9, true}, 73},
        {{Qt::Key_F1, false}, 0},
        {{Qt::Key_Space, false}, 0},
        {{Qt::Key_Clear, true}, 0},
        {{Qt::Key_Home, true}, 0},
        {{Qt::Key_Return, false}, 0},
        {{Qt::Key_Exclam, false}, 0},
        {{0, false}, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VirtualKeyToScanCode(c.key), c.code) << c.key.key << " keypad " << c.key.keypad;
    }
}

TEST(KeyConversion, LettersGiveTheirCodes) {
    // Indexed from A. The codes follow the rows of the keyboard and not the alphabet (Q, W, E are
    // 16, 17, 18), so they need a table.
    const int codes[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                           49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};
    for (int i = 0; i < 26; ++i) {
        VirtualKey key{Qt::Key_A + i, false};
        EXPECT_EQ(VirtualKeyToScanCode(key), codes[i]) << char('A' + i);
        EXPECT_EQ(ScanCodeToVirtualKey(codes[i]), key) << char('A' + i);
    }
}

TEST(KeyConversion, CodesGiveBackTheirKeys) {
    // Codes without a supported key, such as 57 or the out-of-range 999, give the empty key
    // instead of failing.
    const Case cases[] = {
        {{Qt::Key_Up, false}, 200}, {{Qt::Key_Right, false}, 205},
        {{Qt::Key_0, false}, 11},   {{Qt::Key_9, false}, 10},
        {{Qt::Key_8, true}, 72},    {{Qt::Key_0, true}, 82},
        {{Qt::Key_5, true}, 76},    {{0, false}, 0},
        {{0, false}, 57},           {{0, false}, 59},
        {{0, false}, 74},           {{0, false}, 999},
    };
    for (const Case& c : cases) EXPECT_EQ(ScanCodeToVirtualKey(c.code), c.key) << c.code;
}

TEST(KeyConversion, NamesFollowTheCode) {
    EXPECT_EQ(VirtualKeyText({Qt::Key_Up, false}), "Up");
    // Named by way of the code: the keypad's Up gives 72, whose key is the keypad's 8. F1 has no
    // code and keeps its own name.
    EXPECT_EQ(VirtualKeyText({Qt::Key_Up, true}), "Num 8");
    EXPECT_EQ(VirtualKeyText({Qt::Key_8, true}), "Num 8");
    EXPECT_EQ(VirtualKeyText({Qt::Key_Z, false}), "Z");
    EXPECT_EQ(VirtualKeyText({Qt::Key_F1, false}), "F1");
    EXPECT_EQ(VirtualKeyText({}), "なし");
}

TEST(KeyConversion, ModifiersAreLeftOut) {
    QKeyEvent shiftA(QEvent::KeyPress, Qt::Key_A, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(settings::VirtualKeyOfEvent(shiftA), (VirtualKey{Qt::Key_A, false}));
    QKeyEvent shiftAlone(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
    // A modifier pressed alone gives the empty key, so a caller can tell that there is nothing to
    // store.
    EXPECT_EQ(settings::VirtualKeyOfEvent(shiftAlone), VirtualKey{});
    QKeyEvent padUp(QEvent::KeyPress, Qt::Key_Up, Qt::KeypadModifier);
    EXPECT_EQ(settings::VirtualKeyOfEvent(padUp), (VirtualKey{Qt::Key_Up, true}));
    // Shift+1 names "!"; the key's position (X key code 10) names the digit.
    QKeyEvent shift1(QEvent::KeyPress, Qt::Key_Exclam, Qt::ShiftModifier, 10, 0, 0, "!");
    EXPECT_EQ(settings::VirtualKeyOfEvent(shift1), (VirtualKey{Qt::Key_1, false}));
}

}  // namespace

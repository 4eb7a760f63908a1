// DirectInput key codes: the keyboard codes that "config.bin" stores and that
// index the game's 256-byte keyboard state.  They are the PC set-1 scan codes,
// with 0x80 added for the extended (E0-prefixed) keys, so the cursor block and
// the number pad have codes of their own.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace dik {

using Code = uint16_t;

// No entry of kKeyNames has this code, so KeyNameOf gives an empty view for it and IsNumpad gives
// false.
inline constexpr Code kNone = 0;

// Main block.
inline constexpr Code kEscape = 0x01;
// The digit row runs from 1 to 9 and ends with 0, so code minus 1 gives the digit for 1 to 9 but
// would give 10 for k0 (0x0B - 1).
inline constexpr Code k1 = 0x02;
inline constexpr Code k2 = 0x03;
inline constexpr Code k3 = 0x04;
inline constexpr Code k4 = 0x05;
inline constexpr Code k5 = 0x06;
inline constexpr Code k6 = 0x07;
inline constexpr Code k7 = 0x08;
inline constexpr Code k8 = 0x09;
inline constexpr Code k9 = 0x0A;
inline constexpr Code k0 = 0x0B;
inline constexpr Code kMinus = 0x0C;
inline constexpr Code kEquals = 0x0D;
inline constexpr Code kBackspace = 0x0E;
inline constexpr Code kTab = 0x0F;
// Letter codes follow the rows of the keyboard, not the alphabet: Q, W, E are 0x10, 0x11, 0x12
// while A is 0x1E. A code cannot be worked out from a character; it has to come from these
// constants.
inline constexpr Code kQ = 0x10;
inline constexpr Code kW = 0x11;
inline constexpr Code kE = 0x12;
inline constexpr Code kR = 0x13;
inline constexpr Code kT = 0x14;
inline constexpr Code kY = 0x15;
inline constexpr Code kU = 0x16;
inline constexpr Code kI = 0x17;
inline constexpr Code kO = 0x18;
inline constexpr Code kP = 0x19;
inline constexpr Code kLeftBracket = 0x1A;
inline constexpr Code kRightBracket = 0x1B;
// The number pad's Enter is this code with 0x80 added, 0x1C + 0x80 = 0x9C, so a test for kReturn
// alone does not see kNumpadEnter.
inline constexpr Code kReturn = 0x1C;
inline constexpr Code kLeftControl = 0x1D;
inline constexpr Code kA = 0x1E;
inline constexpr Code kS = 0x1F;
inline constexpr Code kD = 0x20;
inline constexpr Code kF = 0x21;
inline constexpr Code kG = 0x22;
inline constexpr Code kH = 0x23;
inline constexpr Code kJ = 0x24;
inline constexpr Code kK = 0x25;
inline constexpr Code kL = 0x26;
inline constexpr Code kSemicolon = 0x27;
inline constexpr Code kApostrophe = 0x28;
inline constexpr Code kGrave = 0x29;
inline constexpr Code kLeftShift = 0x2A;
inline constexpr Code kBackslash = 0x2B;
// Z, X, C and V are 44, 45, 46 and 47 in decimal, the values that kConfigFields holds as plain
// numbers for the defaults of keyA to keyD.
inline constexpr Code kZ = 0x2C;
inline constexpr Code kX = 0x2D;
inline constexpr Code kC = 0x2E;
inline constexpr Code kV = 0x2F;
inline constexpr Code kB = 0x30;
inline constexpr Code kN = 0x31;
inline constexpr Code kM = 0x32;
inline constexpr Code kComma = 0x33;
inline constexpr Code kPeriod = 0x34;
inline constexpr Code kSlash = 0x35;
// Unlike the right Ctrl and right Alt keys, right Shift has a code without 0x80, unrelated to the
// left key's 0x2A. Adding 0x80 to a left-hand modifier therefore does not work for Shift.
inline constexpr Code kRightShift = 0x36;
inline constexpr Code kNumpadMultiply = 0x37;
inline constexpr Code kLeftAlt = 0x38;
inline constexpr Code kSpace = 0x39;
inline constexpr Code kCapsLock = 0x3A;
inline constexpr Code kF1 = 0x3B;
inline constexpr Code kF2 = 0x3C;
inline constexpr Code kF3 = 0x3D;
inline constexpr Code kF4 = 0x3E;
inline constexpr Code kF5 = 0x3F;
inline constexpr Code kF6 = 0x40;
inline constexpr Code kF7 = 0x41;
inline constexpr Code kF8 = 0x42;
inline constexpr Code kF9 = 0x43;
// The function keys are not one run: F10 is 0x44, F11 jumps to 0x57 and F13 to 0x64. A loop from
// kF1 to kF12 would pass through Num Lock, Scroll Lock and the number pad.
inline constexpr Code kF10 = 0x44;
inline constexpr Code kNumLock = 0x45;
inline constexpr Code kScrollLock = 0x46;

// Number pad (the digit keys also act as cursor keys while Num Lock is off).
inline constexpr Code kNumpad7 = 0x47;
// The cursor key that shares this position is the same code plus 0x80: 0x48 + 0x80 = 0xC8, which
// is kUp. Dropping the high bit would merge the two keys.
inline constexpr Code kNumpad8 = 0x48;
inline constexpr Code kNumpad9 = 0x49;
// The minus and plus keys sit between the digit rows, and the rows run from 7 down to 1, so a
// digit is not a fixed distance from its code.
inline constexpr Code kNumpadSubtract = 0x4A;
inline constexpr Code kNumpad4 = 0x4B;
inline constexpr Code kNumpad5 = 0x4C;
inline constexpr Code kNumpad6 = 0x4D;
inline constexpr Code kNumpadAdd = 0x4E;
inline constexpr Code kNumpad1 = 0x4F;
inline constexpr Code kNumpad2 = 0x50;
inline constexpr Code kNumpad3 = 0x51;
inline constexpr Code kNumpad0 = 0x52;
inline constexpr Code kNumpadDecimal = 0x53;

// This key is separate from kBackslash (0x2B), and its entry in kKeyNames carries a "(102)" suffix
// so that the two can be told apart on screen.
inline constexpr Code kOem102 = 0x56;  // the extra key left of Z on ISO keyboards
inline constexpr Code kF11 = 0x57;
inline constexpr Code kF12 = 0x58;
inline constexpr Code kF13 = 0x64;
inline constexpr Code kF14 = 0x65;
inline constexpr Code kF15 = 0x66;

// Japanese keyboards.
inline constexpr Code kKana = 0x70;
inline constexpr Code kRo = 0x73;  // the backslash/underscore key beside right Shift
inline constexpr Code kConvert = 0x79;
inline constexpr Code kNoConvert = 0x7B;
inline constexpr Code kYen = 0x7D;
// This code and the five below carry 0x80 although they stand in this group. The low seven bits of
// 0x90 to 0x94 equal those of Q, W, E, R and T, so codes must be compared whole.
inline constexpr Code kNumpadEquals = 0x8D;
inline constexpr Code kCircumflex = 0x90;
inline constexpr Code kAt = 0x91;
inline constexpr Code kColon = 0x92;
inline constexpr Code kUnderline = 0x93;
inline constexpr Code kKanji = 0x94;

// Extended keys.
inline constexpr Code kNumpadEnter = 0x9C;
inline constexpr Code kRightControl = 0x9D;
// The low bits of the media keys match unrelated main-block keys: 0xA0 less 0x80 is 0x20, which is
// kD.
inline constexpr Code kMute = 0xA0;
inline constexpr Code kPlayPause = 0xA2;
inline constexpr Code kMediaStop = 0xA4;
inline constexpr Code kVolumeDown = 0xAE;
inline constexpr Code kVolumeUp = 0xB0;
inline constexpr Code kNumpadComma = 0xB3;
// This is the main slash key's code with the extended bit, 0x35 + 0x80 = 0xB5, so it lies far from
// the other number pad codes.
inline constexpr Code kNumpadDivide = 0xB5;
inline constexpr Code kPrintScreen = 0xB7;
inline constexpr Code kRightAlt = 0xB8;
// Pause is 0xC5, which is kNumLock (0x45) plus 0x80.
inline constexpr Code kPause = 0xC5;
inline constexpr Code kHome = 0xC7;
// The four cursor keys are 200 (up), 203 (left), 205 (right) and 208 (down) in decimal, the
// default values of keyUp, keyLeft, keyRight and keyDown in kConfigFields.
inline constexpr Code kUp = 0xC8;
inline constexpr Code kPageUp = 0xC9;
inline constexpr Code kLeft = 0xCB;
inline constexpr Code kRight = 0xCD;
inline constexpr Code kEnd = 0xCF;
inline constexpr Code kDown = 0xD0;
inline constexpr Code kPageDown = 0xD1;
inline constexpr Code kInsert = 0xD2;
inline constexpr Code kDelete = 0xD3;
inline constexpr Code kLeftWindows = 0xDB;
inline constexpr Code kRightWindows = 0xDC;
inline constexpr Code kApplication = 0xDD;
inline constexpr Code kPower = 0xDE;
// This is the highest code defined here, 223 in decimal, so each constant is a valid index into a
// state of kStateSize bytes.
inline constexpr Code kSleep = 0xDF;

// Size of the keyboard state that these codes index.
inline constexpr int kStateSize = 256;

// Ties a code to its display text. The views in kKeyNames point at string literals, so they stay
// valid for the whole run of the program.
struct KeyName {
    Code code;
    std::string_view name;  // as the system's key-name text shows it
    // Set by hand for each key, since the pad's codes are not contiguous. Num Lock counts as a pad
    // key here; Home, Insert and the cursor keys do not.
    bool numpad;            // a key of the number pad
};

// Holds one entry for each constant above except kNone, and the array length follows from the
// list. A new key constant needs an entry here too, or KeyNameOf finds no name and IsNumpad
// reports false. The lookups scan from the front, so the order is free, but a duplicate code would
// hide the later entry. The left Ctrl, Shift and Alt keys are shown without a side; only the right
// ones name theirs.
inline constexpr std::array kKeyNames = std::to_array<KeyName>({
    {kEscape, "Esc", false},
    {k1, "1", false},
    {k2, "2", false},
    {k3, "3", false},
    {k4, "4", false},
    {k5, "5", false},
    {k6, "6", false},
    {k7, "7", false},
    {k8, "8", false},
    {k9, "9", false},
    {k0, "0", false},
    {kMinus, "-", false},
    {kEquals, "=", false},
    {kBackspace, "Backspace", false},
    {kTab, "Tab", false},
    {kQ, "Q", false},
    {kW, "W", false},
    {kE, "E", false},
    {kR, "R", false},
    {kT, "T", false},
    {kY, "Y", false},
    {kU, "U", false},
    {kI, "I", false},
    {kO, "O", false},
    {kP, "P", false},
    {kLeftBracket, "[", false},
    {kRightBracket, "]", false},
    {kReturn, "Enter", false},
    {kLeftControl, "Ctrl", false},
    {kA, "A", false},
    {kS, "S", false},
    {kD, "D", false},
    {kF, "F", false},
    {kG, "G", false},
    {kH, "H", false},
    {kJ, "J", false},
    {kK, "K", false},
    {kL, "L", false},
    {kSemicolon, ";", false},
    {kApostrophe, "'", false},
    {kGrave, "`", false},
    {kLeftShift, "Shift", false},
    {kBackslash, "\\", false},
    {kZ, "Z", false},
    {kX, "X", false},
    {kC, "C", false},
    {kV, "V", false},
    {kB, "B", false},
    {kN, "N", false},
    {kM, "M", false},
    {kComma, ",", false},
    {kPeriod, ".", false},
    {kSlash, "/", false},
    {kRightShift, "Right Shift", false},
    {kNumpadMultiply, "Num *", true},
    {kLeftAlt, "Alt", false},
    {kSpace, "Space", false},
    {kCapsLock, "Caps Lock", false},
    {kF1, "F1", false},
    {kF2, "F2", false},
    {kF3, "F3", false},
    {kF4, "F4", false},
    {kF5, "F5", false},
    {kF6, "F6", false},
    {kF7, "F7", false},
    {kF8, "F8", false},
    {kF9, "F9", false},
    {kF10, "F10", false},
    {kNumLock, "Num Lock", true},
    {kScrollLock, "Scroll Lock", false},
    {kNumpad7, "Num 7", true},
    {kNumpad8, "Num 8", true},
    {kNumpad9, "Num 9", true},
    {kNumpadSubtract, "Num -", true},
    {kNumpad4, "Num 4", true},
    {kNumpad5, "Num 5", true},
    {kNumpad6, "Num 6", true},
    {kNumpadAdd, "Num +", true},
    {kNumpad1, "Num 1", true},
    {kNumpad2, "Num 2", true},
    {kNumpad3, "Num 3", true},
    {kNumpad0, "Num 0", true},
    {kNumpadDecimal, "Num Del", true},
    {kOem102, "\\ (102)", false},
    {kF11, "F11", false},
    {kF12, "F12", false},
    {kF13, "F13", false},
    {kF14, "F14", false},
    {kF15, "F15", false},
    {kKana, "カタカナ", false},
    {kRo, "ろ", false},
    {kConvert, "変換", false},
    {kNoConvert, "無変換", false},
    {kYen, "¥", false},
    {kNumpadEquals, "Num =", true},
    {kCircumflex, "^", false},
    {kAt, "@", false},
    {kColon, ":", false},
    {kUnderline, "_", false},
    {kKanji, "漢字", false},
    {kNumpadEnter, "Num Enter", true},
    {kRightControl, "Right Ctrl", false},
    {kMute, "Mute", false},
    {kPlayPause, "Play/Pause", false},
    {kMediaStop, "Media Stop", false},
    {kVolumeDown, "Volume Down", false},
    {kVolumeUp, "Volume Up", false},
    {kNumpadComma, "Num ,", true},
    {kNumpadDivide, "Num /", true},
    {kPrintScreen, "Print Screen", false},
    {kRightAlt, "Right Alt", false},
    {kPause, "Pause", false},
    {kHome, "Home", false},
    {kUp, "Up", false},
    {kPageUp, "Page Up", false},
    {kLeft, "Left", false},
    {kRight, "Right", false},
    {kEnd, "End", false},
    {kDown, "Down", false},
    {kPageDown, "Page Down", false},
    {kInsert, "Insert", false},
    {kDelete, "Delete", false},
    {kLeftWindows, "Left Windows", false},
    {kRightWindows, "Right Windows", false},
    {kApplication, "Application", false},
    {kPower, "Power", false},
    {kSleep, "Sleep", false},
});

// The key's name, or an empty view for a code that names no key.
constexpr std::string_view KeyNameOf(Code code) {
    // A linear scan is used because the codes have gaps, so a code is not an index into the table.
    for (const KeyName& k : kKeyNames) {
        if (k.code == code) return k.name;
    }
    // For example 0x54 falls between kNumpadDecimal and kOem102 and has no entry, so a caller gets
    // a view of length zero, not a substitute text.
    return {};
}

// Takes the answer from the table, not from a code range: kNumpadEnter (0x9C) is true though it
// lies outside 0x47 to 0x53, and kHome (0xC7) is false.
constexpr bool IsNumpad(Code code) {
    for (const KeyName& k : kKeyNames) {
        if (k.code == code) return k.numpad;
    }
    // A code without an entry also ends here, so false does not mean that the key is known.
    return false;
}

}  // namespace dik

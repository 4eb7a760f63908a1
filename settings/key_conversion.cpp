/*
 * Translates between the keys Qt reports and DirectInput scan codes by looking them up in small
 * tables. A key press enters through VirtualKeyOfEvent, which drops modifiers and undoes Shift on
 * digits; VirtualKeyToScanCode then finds its code and VirtualKeyText its name.
 * ScanCodeToVirtualKey reads the same tables backwards. A key of 0 and dik::kNone stand for no
 * result, and no function keeps any state.
 */
#include "settings/key_conversion.h"

#include <array>

#include <QKeyEvent>
#include <QKeySequence>

namespace settings {
namespace {

constexpr std::array<dik::Code, 26> kLetters = {
    dik::kA, dik::kB, dik::kC, dik::kD, dik::kE, dik::kF, dik::kG, dik::kH, dik::kI,
    dik::kJ, dik::kK, dik::kL, dik::kM, dik::kN, dik::kO, dik::kP, dik::kQ, dik::kR,
    dik::kS, dik::kT, dik::kU, dik::kV, dik::kW, dik::kX, dik::kY, dik::kZ};
// Indexed by the digit itself, because the scan codes run from 1 to 9 and put 0 last.
constexpr std::array<dik::Code, 10> kDigits = {dik::k0, dik::k1, dik::k2, dik::k3, dik::k4,
                                               dik::k5, dik::k6, dik::k7, dik::k8, dik::k9};
constexpr std::array<dik::Code, 10> kNumpadDigits = {
    dik::kNumpad0, dik::kNumpad1, dik::kNumpad2, dik::kNumpad3, dik::kNumpad4,
    dik::kNumpad5, dik::kNumpad6, dik::kNumpad7, dik::kNumpad8, dik::kNumpad9};

struct Cursor {
    int key;
    dik::Code code;        // the cursor block's key
    dik::Code numpadCode;  // the number pad's key with this arrow
};
constexpr std::array<Cursor, 4> kCursors = {{
    {Qt::Key_Up, dik::kUp, dik::kNumpad8},
    {Qt::Key_Down, dik::kDown, dik::kNumpad2},
    {Qt::Key_Left, dik::kLeft, dik::kNumpad4},
    {Qt::Key_Right, dik::kRight, dik::kNumpad6},
}};

bool IsModifierKey(int key) {
    switch (key) {
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
        case Qt::Key_Meta:
        case Qt::Key_Super_L:
        case Qt::Key_Super_R:
        case Qt::Key_Hyper_L:
        case Qt::Key_Hyper_R:
            return true;
        default:
            return false;
    }
}

// X11 and Wayland key codes are the evdev codes + 8, and evdev numbers the
// main block's digit row 2 .. 11 like the scan codes.  Shift held over a
// digit gives its shifted symbol as the Qt key; the key's position still
// names the digit.
int DigitOfScanCode(quint32 native) {
    // A native code of 11 becomes 3, which is digit 2; 19 becomes 11, the code of 0, which the
    // subtraction below would turn into 10.
    if (native < 2 + 8 || native > 11 + 8) return -1;
    int code = static_cast<int>(native) - 8;
    return code == dik::k0 ? 0 : code - dik::k1 + 1;
}

}  // namespace

dik::Code VirtualKeyToScanCode(VirtualKey vk) {
    for (const Cursor& c : kCursors) {
        // With Num Lock off the number pad reports arrows too, and only the keypad flag tells them
        // from the cursor block.
        if (vk.key == c.key) return vk.keypad ? c.numpadCode : c.code;
    }
    if (vk.key >= Qt::Key_0 && vk.key <= Qt::Key_9) {
        return (vk.keypad ? kNumpadDigits : kDigits)[vk.key - Qt::Key_0];
    }
    if (vk.key >= Qt::Key_A && vk.key <= Qt::Key_Z && !vk.keypad) {
        return kLetters[vk.key - Qt::Key_A];
    }
    return dik::kNone;
}

VirtualKey ScanCodeToVirtualKey(dik::Code code) {
    // A code such as kNumpad8 is not matched here but as digit 8 with the keypad flag, which
    // converts back to the same code.
    for (const Cursor& c : kCursors) {
        if (code == c.code) return {c.key, false};
    }
    for (int i = 0; i < 10; ++i) {
        if (code == kDigits[i]) return {Qt::Key_0 + i, false};
        if (code == kNumpadDigits[i]) return {Qt::Key_0 + i, true};
    }
    for (int i = 0; i < 26; ++i) {
        if (code == kLetters[i]) return {Qt::Key_A + i, false};
    }
    return {};
}

VirtualKey VirtualKeyOfEvent(const QKeyEvent& event) {
    int key = event.key();
    if (key == 0 || key == Qt::Key_unknown || IsModifierKey(key)) return {};
    bool keypad = event.modifiers().testFlag(Qt::KeypadModifier);
    // Shift+1 arrives as "!" on many layouts and is turned back into 1 by its position. A key that
    // already is a digit stays, as does a shifted letter, whose position lies outside the digit
    // row.
    if (!keypad && (event.modifiers() & Qt::ShiftModifier) &&
        !(key >= Qt::Key_0 && key <= Qt::Key_9)) {
        int digit = DigitOfScanCode(event.nativeScanCode());
        if (digit >= 0) key = Qt::Key_0 + digit;
    }
    return {key, keypad};
}

QString VirtualKeyText(VirtualKey vk) {
    if (vk.key == 0) return QStringLiteral("なし");
    dik::Code code = VirtualKeyToScanCode(vk);
    if (code != dik::kNone) {
        std::string_view name = dik::KeyNameOf(code);
        return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    }
    // Keys without a code still get a readable name, so the user sees what was pressed before OK
    // refuses it.
    QString text = QKeySequence(vk.key).toString(QKeySequence::NativeText);
    return vk.keypad ? QStringLiteral("Num ") + text : text;
}

}  // namespace settings

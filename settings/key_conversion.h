// Keys of the keyboard dialog: a Qt key with its number-pad flag, and its
// DirectInput key code.  Only the cursor keys, the number pad's digits (and
// its cursor keys while Num Lock is off), "0" to "9" and "A" to "Z" have codes.
#pragma once

#include <QString>

#include "formats/dik_codes.h"

class QKeyEvent;

namespace settings {

struct VirtualKey {
    int key = 0;          // Qt::Key; 0 = none
    bool keypad = false;  // the key is on the number pad

    bool operator==(const VirtualKey&) const = default;
};

// The key's code, or 0 for a key the game cannot be given.
dik::Code VirtualKeyToScanCode(VirtualKey key);

// The key that gives `code`; none for a code that no key gives.  A number-pad
// cursor code comes back as its number-pad digit.
VirtualKey ScanCodeToVirtualKey(dik::Code code);

// The key a key press names, Shift, Ctrl and Alt left out; none for a press of
// a modifier alone.
VirtualKey VirtualKeyOfEvent(const QKeyEvent& event);

// The key's name as the dialog shows it.
QString VirtualKeyText(VirtualKey key);

}  // namespace settings

// The explanation scripts: a text file beside a technique stage, one step a
// line, "condition:text:text:text:keys".  The condition is hexadecimal: a
// negative one is a wait whose digits are meant as decimal frames, any other a
// mask of the model run's keys; the keys byte picks the pad and button
// pictures shown with the message.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

inline constexpr size_t kScriptMaxLines = 64;
// A line is read up to this many bytes; the rest counts as the next line.
inline constexpr size_t kScriptLineBytes = 255;

struct TutorialLine {
    int32_t condition = 0;             // < 0: wait -condition frames; else a key mask
    std::array<std::string, 3> texts;  // UTF-8; the first empty: a step without a message
    uint8_t keys = 0;                  // the key-pictures byte

    bool operator==(const TutorialLine&) const = default;
};

// A negative condition read as hexadecimal, turned back into the decimal
// number its digits were written as (-0x120 gives -120).
int32_t DecimalWait(int32_t condition);

// One line (Shift-JIS bytes, its line feed may follow): the fields up to the
// first one that does not match; the fields not reached stay empty or 0.
TutorialLine ParseTutorialLine(std::string_view line);

// A whole script as read in text mode: lines of at most kScriptLineBytes, at
// most kScriptMaxLines of them; anything beyond is not read.
std::vector<TutorialLine> ParseTutorialScript(std::string_view text);

// Arbitrary bytes as an explanation script: read in text mode, parsed, and
// every line checked against the reader's limits.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/scenes/tutorial_script.h"
#include "platform/base/textfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text =
        platform::TextModeFromBytes(std::string_view(reinterpret_cast<const char*>(data), size));
    const std::vector<TutorialLine> lines = ParseTutorialScript(text);
    if (lines.size() > kScriptMaxLines) std::abort();
    for (const TutorialLine& line : lines) {
        // A field holds at most one line's bytes (each may grow to three in UTF-8).
        for (const std::string& t : line.texts)
            if (t.size() > 3 * kScriptLineBytes) std::abort();
    }
    return 0;
}

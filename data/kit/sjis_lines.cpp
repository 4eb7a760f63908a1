/*
 * Encodes each line on its own and joins the bytes, with CR LF after the last line too; an empty
 * list gives no bytes.
 */
#include "data/kit/sjis_lines.h"

#include <stdexcept>

#include "formats/sjis_text.h"

namespace zkdata {

std::vector<uint8_t> SjisLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        formats::Result<std::string> sjis = formats::EncodeSjis(line, 255);
        if (!sjis) throw std::logic_error("a text line has no Shift-JIS form: " + line);
        text += *sjis + "\r\n";
    }
    return {text.begin(), text.end()};
}

}  // namespace zkdata

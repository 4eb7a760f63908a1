/*
 * Converts text between CP932 and UTF-8 with iconv, using a descriptor kept for each thread and
 * direction. The two directions treat bad input differently: SjisToUtf8 puts in a replacement
 * character and goes on, while Utf8ToSjis gives up with nullopt. Plain ASCII is returned unchanged
 * without touching iconv.
 */
#include "platform/base/encoding.h"

#include <iconv.h>

#include <cerrno>
#include <memory>

namespace platform {
namespace {

// One conversion descriptor per direction and thread (iconv_t is not shareable).
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter() {
        // A failed iconv_open leaves -1, which is no descriptor to close.
        if (cd_ != reinterpret_cast<iconv_t>(-1)) iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    // Converts as much as it can; returns false at the first byte it cannot
    // convert (its position is left in `in`/`inLeft`).
    bool Run(char*& in, size_t& inLeft, std::string& out) {
        // Puts the descriptor back in its initial state, as an earlier run may have stopped
        // midway.
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char buffer[512];
        while (inLeft > 0) {
            char* dst = buffer;
            size_t dstLeft = sizeof buffer;
            size_t r = iconv(cd_, &in, &inLeft, &dst, &dstLeft);
            // Appended before the error check, so text converted ahead of a bad byte is kept.
            out.append(buffer, dst);
            // E2BIG only means the buffer is full, and the loop goes on with the rest. A character
            // cut off at the end of the input counts as a failure.
            if (r == static_cast<size_t>(-1) && errno != E2BIG) return false;
        }
        char* dst = buffer;
        size_t dstLeft = sizeof buffer;
        // With no input, iconv writes out whatever is needed to return to the initial state.
        iconv(cd_, nullptr, nullptr, &dst, &dstLeft);
        out.append(buffer, dst);
        return true;
    }

private:
    iconv_t cd_;
};

Converter& FromSjis() {
    thread_local Converter c("UTF-8", "CP932");
    return c;
}

Converter& ToSjis() {
    thread_local Converter c("CP932", "UTF-8");
    return c;
}

bool IsAscii(std::string_view s) {
    for (unsigned char ch : s) {
        if (ch >= 0x80) return false;
    }
    return true;
}

}  // namespace

std::string SjisToUtf8(std::string_view sjis) {
    if (IsAscii(sjis)) return std::string(sjis);
    std::string out;
    out.reserve(sjis.size() * 3 / 2);
    // iconv takes a pointer to non-const characters, so it works on a copy.
    std::string copy(sjis);
    char* in = copy.data();
    size_t left = copy.size();
    Converter& c = FromSjis();
    if (!c.ok()) return std::string(sjis);
    // Run leaves `in` at the bad byte. Skipping that byte shortens the input each time, so the
    // loop ends: A, a bad byte and B give A, U+FFFD and B.
    while (!c.Run(in, left, out)) {
        out += "\xEF\xBF\xBD";  // U+FFFD for the byte that does not convert
        ++in;
        --left;
    }
    return out;
}

std::optional<std::string> Utf8ToSjis(std::string_view utf8) {
    if (IsAscii(utf8)) return std::string(utf8);
    std::string out;
    out.reserve(utf8.size());
    std::string copy(utf8);
    char* in = copy.data();
    size_t left = copy.size();
    Converter& c = ToSjis();
    // Text converted before the failure is dropped, so callers never get a partial string.
    if (!c.ok() || !c.Run(in, left, out)) return std::nullopt;
    return out;
}

}  // namespace platform

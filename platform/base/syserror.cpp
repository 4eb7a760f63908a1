#include "platform/base/syserror.h"

#include <cerrno>
#include <cstring>

namespace platform {

int LastErrorCode() {
    return errno;
}

std::string LastErrorText() {
    return ErrorText(errno);
}

std::string ErrorText(int code) {
    char buffer[256];
    // The GNU strerror_r returns the text, which may or may not be `buffer`.
    const char* text = strerror_r(code, buffer, sizeof buffer);
    return std::string(text) + "\r\n";
}

}  // namespace platform

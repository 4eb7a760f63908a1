// The operating system's last error and its text.
#pragma once

#include <string>

namespace platform {

int LastErrorCode();              // errno
std::string LastErrorText();      // strerror of errno, ended by CR LF like the system text
std::string ErrorText(int code);  // the same for a given errno value

}  // namespace platform

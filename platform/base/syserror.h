// The operating system's last error and its text.
#pragma once

#include <string>

namespace platform {

int LastErrorCode();          // errno
std::string LastErrorText();  // strerror of errno, ended by CR LF like the system text

}  // namespace platform

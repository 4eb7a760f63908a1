/*
 * Gives out zero-filled memory and reports errors. The box functions show the text first and then
 * append a line to "error.txt" in the current directory; the log functions only append. The return
 * value tells whether the line was written, not how the reported operation went.
 */
#include "engine/base/error.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "platform/base/message.h"
#include "platform/base/syserror.h"
#include "platform/base/textfile.h"

namespace {

constexpr char kLogName[] = "error.txt";

bool WriteAllToFd(int fd, std::string_view text) {
    return platform::WriteAllToFd(
        fd, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

// Appends one line and CR LF to the log.  The line is built in a string of
// its own length, so no text is too long for it.
int AppendLogLine(const std::string& line) {
    int fd = ::open(kLogName, O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) {
        platform::ShowMessageBox("error.txtの生成に失敗");
        return 0;
    }
    // The chain stops at the first failure, so a failed write can leave a line without its CR LF.
    bool ok = ::lseek(fd, 0, SEEK_END) >= 0 && WriteAllToFd(fd, line) && WriteAllToFd(fd, "\r\n");
    ::close(fd);
    if (!ok) {
        platform::ShowMessageBox("error.txtの書き込みに失敗");
        return 0;
    }
    return 1;
}

}  // namespace

void* MemAlloc(size_t size) {
    // Size 0 asks for one byte, so null means that memory ran out.
    return std::calloc(1, size == 0 ? 1 : size);
}

void MemFree(void* block) {
    std::free(block);
}

int WriteErrorLog(int32_t code, std::string_view text) {
    return AppendLogLine("Error:" + std::to_string(code) + "/" + std::string(text));
}

int WriteErrorLogText(std::string_view systemText, std::string_view text) {
    return AppendLogLine("Error:" + std::string(systemText) + "/" + std::string(text));
}

int ErrorBox(int32_t code, std::string_view text) {
    platform::ShowMessageBox(text);
    return WriteErrorLog(code, text);
}

int ErrorBoxLastError(std::string_view text) {
    // Fetched before the message box, which could change the last system error.
    std::string systemText = platform::LastErrorText();
    platform::ShowMessageBox(text);
    return WriteErrorLogText(systemText, text);
}

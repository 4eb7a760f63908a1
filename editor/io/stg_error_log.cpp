/*
 * Appends each report to the log as a line of its own, opening and closing the file every time,
 * then shows the text. Trouble with the log itself goes straight to a message box, not back
 * through StgErrorBox, which would log again.
 */
#include "editor/io/stg_error_log.h"

#include <fcntl.h>
#include <unistd.h>

#include <span>

#include "editor/model/editor_state.h"
#include "editor/model/view_state.h"
#include "platform/base/syserror.h"
#include "platform/base/textfile.h"

namespace {

bool WriteText(int fd, std::string_view text) {
    return platform::WriteAllToFd(
        fd, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

// The system text without its line end, for one log line.
std::string Trimmed(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
}

}  // namespace

std::string StgErrorLogPath() {
    if (g_startFolder.empty()) return "stg_error.txt";
    return g_startFolder + "/stg_error.txt";
}

int WriteStgErrorLog(std::string_view text) {
    const std::string path = StgErrorLogPath();
    // Append mode puts each line at the file's end; O_NOFOLLOW makes the open fail when the log's
    // name is a symbolic link.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0) {
        ShowEditorMessage("error.txtの生成に失敗");
        return 0;
    }
    std::string line = "Error:" + std::string(text) + "\r\n";
    bool ok = WriteText(fd, line);
    // close() stands left of && so that it runs even after a failed write.
    ok = ::close(fd) == 0 && ok;
    if (!ok) {
        ShowEditorMessage("error.txtの書き込みに失敗");
        return 0;
    }
    return 1;
}

void StgErrorBox(std::string_view text) {
    // Fetched before logging, whose own system calls could replace the last error.
    const std::string system = Trimmed(platform::LastErrorText());
    WriteStgErrorLog(text);
    WriteStgErrorLog(system);
    if (!g_drawFailed) ShowEditorMessage(text);
}

void StgErrorBoxCode(int32_t code, std::string_view text) {
    WriteStgErrorLog("code:" + std::to_string(code));
    WriteStgErrorLog(text);
    if (!g_drawFailed) ShowEditorMessage(text);
}

void InstallStgErrorReport() {
    Hooks().reportError = [](std::string_view text) { StgErrorBox(text); };
}

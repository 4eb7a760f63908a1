// The editor's error report: "Error:%s" lines (UTF-8, CR LF) appended to
// "stg_error.txt" in the start folder, and a message box unless drawing has
// failed for good.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The log's path: "stg_error.txt" in the start folder (the current folder
// while none is known).
std::string StgErrorLogPath();
// One line; a log that cannot be opened or written says so in a box.
int WriteStgErrorLog(std::string_view text);
// Logs the text and the system's text of the last error, then shows the text.
void StgErrorBox(std::string_view text);
// Logs "code:%d" and the text, then shows the text.
void StgErrorBoxCode(int32_t code, std::string_view text);
// Routes the model's error report through StgErrorBox.
void InstallStgErrorReport();

// The game's one error path and its zero-filled allocation pair.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// Zero-filled block or null.
void* MemAlloc(size_t size);
void MemFree(void* block);

// Message box (no caption, owner the game window) and a line in "error.txt".
// Both return 1 when the log line was written, else 0.
int ErrorBox(int32_t code, std::string_view text);
int ErrorBoxLastError(std::string_view text);

// "Error:%d/%s" and "Error:%s/%s" lines, ended by CR LF, appended to "error.txt".
int WriteErrorLog(int32_t code, std::string_view text);
int WriteErrorLogText(std::string_view systemText, std::string_view text);

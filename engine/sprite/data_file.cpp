/*
 * Reads a whole data file into memory, reporting a failure before it returns nullopt; an empty
 * file is a success with no bytes.
 */
#include "engine/sprite/data_file.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <string>

#include "engine/base/error.h"
#include "platform/base/path.h"

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

std::optional<std::vector<uint8_t>> ReadDataFile(std::string_view name) {
    const std::string failed = std::string(name) + "の読み込みに失敗";
    std::optional<std::string> path = platform::ResolveDataPath(name);
    if (!path) {
        // fopen has not run yet, so errno is set by hand for the report.
        errno = ENOENT;
        ErrorBoxLastError(failed);
        return std::nullopt;
    }
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path->c_str(), "rb"));
    if (!file) {
        ErrorBoxLastError(failed);
        return std::nullopt;
    }
    std::vector<uint8_t> bytes;
    uint8_t chunk[65536];
    for (;;) {
        size_t n = std::fread(chunk, 1, sizeof chunk, file.get());
        bytes.insert(bytes.end(), chunk, chunk + n);
        // A short read means end of file or an error; ferror below tells which.
        if (n < sizeof chunk) break;
    }
    if (std::ferror(file.get())) {
        ErrorBoxLastError("ReadFileに失敗");
        return std::nullopt;
    }
    return bytes;
}

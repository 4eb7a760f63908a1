/*
 * Reads whole files into memory and saves them by writing a temporary file and renaming it. Both
 * directions first pass the name through ResolveExisting, so they find the same file whatever its
 * case. Failures are reported through the return value with errno kept across clean-up, which
 * callers such as the profile reader depend on.
 */
#include "platform/base/textfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/base/path.h"

namespace platform {

bool WriteAllToFd(int fd, std::span<const uint8_t> bytes) {
    const uint8_t* data = bytes.data();
    size_t size = bytes.size();
    while (size > 0) {
        // write may take only part of the data, so the pointer and the size move on by what it
        // took. An interrupted call is repeated.
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

std::optional<std::vector<uint8_t>> ReadFileBytes(const std::string& path) {
    std::string name = ResolveExisting(path);
    int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        // close can change errno, so the reason is saved first. Opening a folder read-only
        // succeeds, hence the explicit EISDIR.
        int saved = S_ISDIR(st.st_mode) ? EISDIR : errno;
        ::close(fd);
        errno = saved;
        return std::nullopt;
    }
    std::vector<uint8_t> bytes;
    // The size is only a hint for memory; reading goes on until read returns 0, even if the file
    // grows or reports size 0.
    if (st.st_size > 0) bytes.reserve(static_cast<size_t>(st.st_size));
    uint8_t buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            int saved = errno;
            ::close(fd);
            errno = saved;
            return std::nullopt;
        }
        if (n == 0) break;
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
    ::close(fd);
    return bytes;
}

std::string TextModeFromBytes(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size(); ++i) {
        char c = bytes[i];
        if (c == '\x1A') break;
        // Only a CR directly before LF is dropped; a lone CR stays.
        if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
        text += c;
    }
    return text;
}

std::optional<std::string> ReadTextFile(const std::string& path) {
    auto bytes = ReadFileBytes(path);
    if (!bytes) return std::nullopt;
    return TextModeFromBytes(
        std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

bool WriteFileAtomically(const std::string& path, std::span<const uint8_t> bytes) {
    std::string target = ResolveExisting(path);
    // One fixed name beside the file: what a crash left behind is replaced by
    // the next save instead of piling up.
    std::string temp = target + ".tmp";
    ::unlink(temp.c_str());
    // O_EXCL makes the open fail if something took the name after the unlink, so an existing file
    // is not written through.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    // The data must reach the disk before the rename, or a crash could leave the final name on an
    // incomplete file.
    bool ok = WriteAllToFd(fd, bytes) && ::fsync(fd) == 0;
    // close stands first so that it runs even after a failed write; its own error also stops the
    // rename.
    ok = (::close(fd) == 0) && ok;
    if (ok && std::rename(temp.c_str(), target.c_str()) == 0) return true;
    int saved = errno;
    ::unlink(temp.c_str());
    errno = saved;
    return false;
}

}  // namespace platform

// A private folder for a fuzz target whose readers work in the working
// folder.  libFuzzer reads its corpus from the folder it was started in, so
// the target never changes folder for good: each input runs inside the
// scratch folder (Inside) and the process goes back out after it.  The folder
// is removed when the process exits.
#pragma once

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace fuzz {

class Scratch {
public:
    // The one scratch folder of the process, made at the first call.
    static Scratch& Get() {
        static Scratch scratch;
        return scratch;
    }

    const std::string& path() const { return path_; }

    // Runs the scope in the scratch folder.
    class Inside {
    public:
        Inside() : scratch_(Get()) {
            if (scratch_.dir_ >= 0 && ::fchdir(scratch_.dir_) != 0) std::abort();
        }
        ~Inside() {
            if (scratch_.home_ >= 0 && ::fchdir(scratch_.home_) != 0) std::abort();
        }
        Inside(const Inside&) = delete;
        Inside& operator=(const Inside&) = delete;

    private:
        Scratch& scratch_;
    };

private:
    Scratch() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zk-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        path_ = pattern;
        home_ = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        dir_ = ::open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (home_ < 0 || dir_ < 0) std::abort();
    }
    // At exit (libFuzzer ends with exit).
    ~Scratch() {
        ::close(dir_);
        ::close(home_);
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    std::string path_;
    int home_ = -1, dir_ = -1;
};

// Writes the input to `name` in the current folder; false when it cannot.
inline bool WriteInput(const char* name, const uint8_t* data, size_t size) {
    std::FILE* f = std::fopen(name, "wb");
    if (!f) return false;
    const bool ok = size == 0 || std::fwrite(data, 1, size, f) == size;
    return std::fclose(f) == 0 && ok;
}

}  // namespace fuzz

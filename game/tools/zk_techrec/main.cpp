// zk-techrec: records the technique models into a data set's folder (run by
// the build after the data set is written).
//   zk-techrec FOLDER
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "game/tools/tech_record.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: zk-techrec FOLDER\n");
        return 2;
    }
    std::error_code error;
    std::filesystem::current_path(argv[1], error);
    if (error) {
        std::fprintf(stderr, "zk-techrec: %s: %s\n", argv[1], error.message().c_str());
        return 1;
    }
    const bool ok = WriteTechniqueModels(
        [](const std::string& line) { std::fprintf(stderr, "zk-techrec: %s\n", line.c_str()); });
    return ok ? 0 : 1;
}

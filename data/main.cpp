// zekrin-data: writes the default data set.
//   zekrin-data FOLDER [--keep-settings]   every file below FOLDER
//   zekrin-data --manifest                 the list of files, who loads them and why
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>

#include "data/dataset.h"

// Parses the arguments into a folder and two flags, builds the whole data set in memory, then
// prints the manifest, writes the files, or does both. An unknown option, an empty argument, a
// second folder or no task at all gives the usage text and 2 before anything is built; a failure
// while building or writing gives 1.
int main(int argc, char** argv) {
    std::string folder;
    bool keepSettings = false;
    bool manifest = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--keep-settings") {
            keepSettings = true;
        } else if (arg == "--manifest") {
            manifest = true;
        } else if (!arg.empty() && arg[0] != '-' && folder.empty()) {
            folder = arg;
        } else {
            std::fprintf(stderr, "usage: zekrin-data FOLDER [--keep-settings] | --manifest\n");
            return 2;
        }
    }
    if (folder.empty() && !manifest) {
        std::fprintf(stderr, "usage: zekrin-data FOLDER [--keep-settings] | --manifest\n");
        return 2;
    }
    try {
        const zkdata::DataSet set = zkdata::BuildDataSet();
        if (manifest) std::fputs(zkdata::ManifestText(set).c_str(), stdout);
        if (!folder.empty()) {
            // A failed write comes back as text, with an empty string for success; exceptions go
            // to the catch below and give the same exit code.
            const std::string error = zkdata::WriteDataSet(set, folder, {keepSettings});
            if (!error.empty()) {
                std::fprintf(stderr, "zekrin-data: %s\n", error.c_str());
                return 1;
            }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zekrin-data: %s\n", e.what());
        return 1;
    }
    return 0;
}

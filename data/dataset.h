// The default data set: every file the game loads by name, built in memory
// by the asset groups and then written below the game's working folder.
//
// Adding files: write (or extend) one group source in data/groups/, a
// function `void Build<Group>(DataSet&)` that draws or composes its files and
// adds each with DataSet::Add, then list it in data/groups/groups.cpp.  Every
// file carries its manifest entry: who loads it and why its sizes, frames and
// rectangles are what they are.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "formats/result.h"

namespace zkdata {

struct Asset {
    std::string path;    // below the working folder, '/' between components
    std::string loader;  // which part of the programs loads it, and when
    std::string why;     // why its sizes, frames and rectangles are what they are
    std::vector<uint8_t> bytes;
    bool settings = false;  // rewritten by the programs: kept when already there
};

class DataSet {
public:
    // Throws std::invalid_argument for a path that is absolute, has empty or
    // ".." components or a backslash, or that is already in the set.
    void Add(std::string path, std::string loader, std::string why, std::vector<uint8_t> bytes);
    // A settings file ("config.bin", "zekrin.ini"): the settings program and
    // the game write it, so a data set written over an existing folder can
    // keep the user's copy.
    void AddSettings(std::string path, std::string loader, std::string why,
                     std::vector<uint8_t> bytes);

    // A file made by one of the shared format writers of formats/ (stages,
    // stage sets, movement files, play records): a value the writer refuses is
    // a generator fault and throws std::runtime_error with the fault's name.
    void AddEncoded(std::string path, std::string loader, std::string why,
                    formats::Result<std::vector<uint8_t>> encoded);

    const std::vector<Asset>& assets() const { return assets_; }
    const Asset* Find(std::string_view path) const;

private:
    void Insert(Asset asset);
    std::vector<Asset> assets_;
};

// Builds every group, in the order of the registry.
DataSet BuildDataSet();

struct WriteOptions {
    bool keepSettings = false;  // leave settings files that already exist
};

// Writes every file below `folder` (created when missing).  Returns "" on
// success, otherwise a message naming the file that could not be written.
std::string WriteDataSet(const DataSet& set, const std::filesystem::path& folder,
                         const WriteOptions& options = {});

// The manifest as text: one block per file with its size, loader and reason.
std::string ManifestText(const DataSet& set);

}  // namespace zkdata

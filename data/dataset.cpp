/*
 * Collects the generated files in memory, then writes them to disk or lists them as text. The
 * three ways of adding a file all end in Insert, which checks the path, so the writer can join
 * each path to the target folder as it stands. Faults while building are thrown as exceptions,
 * while faults in writing come back as a message. Files keep the order in which they were added,
 * both on disk and in the manifest.
 */
#include "data/dataset.h"

#include <fstream>
#include <stdexcept>
#include <system_error>

#include "data/groups/groups.h"

namespace zkdata {

namespace {

// Walks the path one component at a time. "a/b.img" passes; "a//b" and "a/" fail on an empty
// component, and "../a" on its first.
bool SafeRelativePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) {
        return false;
    }
    size_t start = 0;
    for (;;) {
        const size_t end = path.find('/', start);
        const std::string_view part = path.substr(
            start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (part.empty() || part == "." || part == "..") return false;
        if (end == std::string_view::npos) return true;
        start = end + 1;
    }
}

}  // namespace

void DataSet::Insert(Asset asset) {
    if (!SafeRelativePath(asset.path)) {
        throw std::invalid_argument("data set: unusable path " + asset.path);
    }
    // Refusing a second file of the same path keeps one group from silently replacing another's
    // work.
    if (Find(asset.path)) throw std::invalid_argument("data set: written twice: " + asset.path);
    assets_.push_back(std::move(asset));
}

void DataSet::Add(std::string path, std::string loader, std::string why,
                  std::vector<uint8_t> bytes) {
    Insert({std::move(path), std::move(loader), std::move(why), std::move(bytes), false});
}

void DataSet::AddSettings(std::string path, std::string loader, std::string why,
                          std::vector<uint8_t> bytes) {
    Insert({std::move(path), std::move(loader), std::move(why), std::move(bytes), true});
}

void DataSet::AddEncoded(std::string path, std::string loader, std::string why,
                         formats::Result<std::vector<uint8_t>> encoded) {
    // Tested before anything is moved, as the message still needs `path` and the value exists only
    // on success.
    if (!encoded) {
        throw std::runtime_error("data set: " + path + " refused by its writer: " +
                                 formats::FormatErrorName(encoded.error()));
    }
    Add(std::move(path), std::move(loader), std::move(why), std::move(encoded).value());
}

// Compares paths exactly, one by one. The pointer leads into the vector, so adding another file
// may invalidate it.
const Asset* DataSet::Find(std::string_view path) const {
    for (const Asset& a : assets_) {
        if (a.path == path) return &a;
    }
    return nullptr;
}

DataSet BuildDataSet() {
    DataSet set;
    for (const AssetGroup& group : AssetGroups()) group.build(set);
    return set;
}

// Stops at the first failure; files written before it stay on disk.
std::string WriteDataSet(const DataSet& set, const std::filesystem::path& folder,
                         const WriteOptions& options) {
    namespace fs = std::filesystem;
    for (const Asset& asset : set.assets()) {
        const fs::path target = folder / asset.path;
        std::error_code ec;
        if (asset.settings && options.keepSettings && fs::exists(target, ec)) continue;
        fs::create_directories(target.parent_path(), ec);
        // The error code is tested, not the return value, which is also false when the folder
        // already exists.
        if (ec) return "cannot create the folder of " + target.string() + ": " + ec.message();
        std::ofstream out(target, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(asset.bytes.data()),
                  static_cast<std::streamsize>(asset.bytes.size()));
        // Closing flushes the buffer, so a full disk may show only here; the stream is therefore
        // checked afterwards.
        out.close();
        if (!out) return "cannot write " + target.string();
    }
    return {};
}

std::string ManifestText(const DataSet& set) {
    std::string text;
    for (const Asset& a : set.assets()) {
        text += a.path + "  (" + std::to_string(a.bytes.size()) + " bytes" +
                (a.settings ? ", settings" : "") + ")\n";
        text += "  loaded by: " + a.loader + "\n";
        text += "  why: " + a.why + "\n";
    }
    return text;
}

}  // namespace zkdata

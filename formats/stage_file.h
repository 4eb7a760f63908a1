// The stage file (".stg", magic "STG2"): header, five texts, 32 layer entries
// and the placed objects up to the end record.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "formats/result.h"
#include "formats/stage_records.h"

namespace formats {

struct StageFile {
    StageHeader header;
    std::string name;        // the five texts, UTF-8
    std::string music;       // ".mid" or ".wav"; empty: no music
    std::string titleImage;  // empty: none
    std::string palette;     // ".act"; empty: the default palette
    std::string author;
    std::array<StageLayer, kStageLayerCount> layers;  // 0-15 behind the objects, 16-31 in front
    std::vector<StageObject> objects;  // file order: row by row, each row from column 0

    bool operator==(const StageFile&) const = default;
};

// The first four bytes of a stage file.
enum class StageMagic : uint8_t { Stg2, Nstg, Other, Short };
StageMagic PeekStageMagic(std::span<const uint8_t> bytes);

// The header and the five texts only (layers and objects stay default).
// "NSTG" gives OldVersion, another magic BadMagic; the map size must be valid.
Result<StageFile> ReadStageHead(std::span<const uint8_t> bytes);

// The header, the texts and the 32 layers; the object records are not read.
Result<StageFile> ReadStageLayers(std::span<const uint8_t> bytes,
                                  StageReadMode mode = StageReadMode::Game);

// The whole file.  Every object must lie in the map; bytes after the end
// record are ignored.
Result<StageFile> ReadStage(std::span<const uint8_t> bytes,
                            StageReadMode mode = StageReadMode::Game);

// The file's bytes; the texts and names must have Shift-JIS forms of at most
// 255 bytes, and the stage must be one that ReadStage accepts.
Result<std::vector<uint8_t>> WriteStage(const StageFile& stage);

Result<StageFile> LoadStageFile(const std::string& path, StageReadMode mode = StageReadMode::Game);
// Written to a temporary file renamed over `path` when complete.
Result<> SaveStageFile(const std::string& path, const StageFile& stage);

}  // namespace formats

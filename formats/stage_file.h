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
    // Records the reader left out (not written by WriteStage), in file order.
    std::vector<RefusedObject> refused;

    bool operator==(const StageFile&) const = default;
};

// The first four bytes of a stage file.
enum class StageMagic : uint8_t { Stg2, Nstg, Other, Short };
StageMagic PeekStageMagic(std::span<const uint8_t> bytes);

// The header and the five texts only (layers and objects stay default).
// "NSTG" gives OldVersion, another magic BadMagic.  A map size that no grid
// takes (ValidMapSize) is read as it stands: the grid refuses it and the
// caller goes on with the grid it has.
Result<StageFile> ReadStageHead(std::span<const uint8_t> bytes);

// The header, the texts and the 32 layers; the object records are not read.
Result<StageFile> ReadStageLayers(std::span<const uint8_t> bytes,
                                  StageReadMode mode = StageReadMode::Game);

// The whole file; bytes after the end record are ignored.  An object record
// outside the map (when the map size is valid) or with an enemy number
// outside 0-1023 goes to `refused`; the rest of the file is read.
Result<StageFile> ReadStage(std::span<const uint8_t> bytes,
                            StageReadMode mode = StageReadMode::Game);

// The file's bytes; the texts and names must have Shift-JIS forms of at most
// 255 bytes, and the stage must be one that ReadStage accepts.
Result<std::vector<uint8_t>> WriteStage(const StageFile& stage);

// Moves the objects whose cells lie outside `bounds` to `refused` (for a grid
// that kept another size than the file's).
void RefuseObjectsOutside(StageFile& stage, MapBounds bounds);

Result<StageFile> LoadStageFile(const std::string& path, StageReadMode mode = StageReadMode::Game);
// Written to a temporary file renamed over `path` when complete.
Result<> SaveStageFile(const std::string& path, const StageFile& stage);

}  // namespace formats

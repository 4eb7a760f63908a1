// The records of a stage file (".stg"): header, layer, landscape and object
// records, and the layer entries and object lists built from them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "formats/byte_io.h"
#include "formats/result.h"

namespace formats {

inline constexpr size_t kStageHeaderBytes = 80;
inline constexpr size_t kLayerRecordBytes = 72;
inline constexpr size_t kLandscapeRecordBytes = 40;
inline constexpr size_t kObjectRecordBytes = 92;
inline constexpr int kStageLayerCount = 32;
inline constexpr int64_t kMaxMapCells = 200000;  // map width x map height
inline constexpr int32_t kEnemyNumberCount = 1024;
inline constexpr int32_t kEndRecordType = -1;
inline constexpr int32_t kLayerPicture = 0;
inline constexpr int32_t kLayerLandscape = 1;

// The values of the 80-byte `StageHeader` besides its magic and text lengths.
struct StageHeader {
    int32_t stageWidth = 0;  // cells
    int32_t startX = 0;      // stage pixels, top-left of the first screen
    int32_t startY = 0;
    int32_t mapWidth = 0;  // edit grid, cells
    int32_t mapHeight = 0;
    uint8_t autoScrollX = 0;
    std::array<uint8_t, 7> reserved29{};
    double autoSpeedX = 0;
    uint8_t autoScrollY = 0;
    std::array<uint8_t, 7> reserved39{};
    double autoSpeedY = 0;
    std::array<uint8_t, 4> reserved4c{};

    bool operator==(const StageHeader&) const = default;
};

// `LayerRecord` (72 bytes) without its name length.
struct LayerRecord {
    int32_t transparentCorner =
        0;  // 0 none, 1 top-left, 2 top-right, 3 bottom-right, 4 bottom-left
    int32_t x = 0;
    int32_t y = 0;
    uint8_t repeat = 0;
    std::array<uint8_t, 3> reserved0d{};
    int32_t gap = 0;
    std::array<uint8_t, 4> reserved14{};
    double scrollFactorX = 0;
    double scrollFactorY = 0;
    double autoScrollX = 0;
    double autoScrollY = 0;
    int32_t kind = kLayerPicture;  // 0 picture, 1 landscape
    std::array<uint8_t, 8> reserved40{};

    bool operator==(const LayerRecord&) const = default;
};

// The record the editor writes for an empty layer: corner 1, repeat 1, all else 0.
constexpr LayerRecord EmptyLayerRecord() {
    LayerRecord r;
    r.transparentCorner = 1;
    r.repeat = 1;
    return r;
}

// `LandscapeRecord` (40 bytes), present after a landscape layer's name.
struct LandscapeRecord {
    int32_t angle = 0;
    int32_t y = 0;             // copy of the layer record's
    double scrollFactorX = 0;  // copy
    double autoScrollX = 0;    // copy
    double autoScrollY = 0;    // copy
    uint8_t depth = 0;
    uint8_t drawType = 0;  // 0 all, 1 upper part only, 2 lower part only
    std::array<uint8_t, 6> reserved22{};

    bool operator==(const LandscapeRecord&) const = default;
};

// A landscape record whose copied fields repeat those of `layer`.
LandscapeRecord MakeLandscapeRecord(const LayerRecord& layer, int32_t angle, uint8_t depth,
                                    uint8_t drawType);

// `ObjectRecord` (92 bytes) without its name length.
struct ObjectRecord {
    int32_t type = 0;  // `ObjectType`; -1 only in the end record
    std::array<uint8_t, 4> reserved04{};
    int32_t cellX = 0;
    int32_t cellY = 0;
    int32_t offsetX = 0;
    int32_t offsetY = 0;
    int32_t z = 0;
    std::array<uint8_t, 4> reserved1c{};
    int32_t enemyNumber = 0;
    int32_t appearValue = 0;
    uint8_t appearMethod = 0;  // `AppearMethod`: 0 normal, 1 coordinate, 2 time
    uint8_t facingRight = 0;
    std::array<uint8_t, 2> reserved2a{};
    int32_t kind = 0;
    int32_t numbered = 0;
    int32_t item = 0;
    uint8_t hidden = 0;
    std::array<uint8_t, 3> reserved39{};
    int32_t revealDir = 0;  // `RevealDir`
    int32_t retryX = 0;
    int32_t retryY = 0;
    uint8_t movable = 0;
    uint8_t noAutoJoin = 0;
    std::array<uint8_t, 2> reserved4a{};
    std::array<uint8_t, 4> reserved4c{};
    int32_t hitSideMask = 0;  // `HitSideMask`
    uint16_t param1 = 0;
    uint16_t param2 = 0;

    bool operator==(const ObjectRecord&) const = default;
};

// One layer entry: the record, its image name and, for a landscape, its
// landscape record.  An empty name is an empty layer.
struct StageLayer {
    LayerRecord record = EmptyLayerRecord();
    std::string image;  // UTF-8
    std::optional<LandscapeRecord> landscape;

    bool operator==(const StageLayer&) const = default;
};

// One placed object: its record and its movement-file name ("" for none).
struct StageObject {
    ObjectRecord record;
    std::string movePath;  // UTF-8

    bool operator==(const StageObject&) const = default;
};

// Why an object record was left out when its file was read.
enum class RecordRefusal : uint8_t {
    CellOutsideMap,      // its cell lies outside the map
    EnemyNumberOutside,  // numbered, with an enemy number outside 0-1023
};

// An object record that a reader left out; the rest of the file is read.
struct RefusedObject {
    int32_t position = 0;  // its place among the file's object records, from 0
    StageObject object;
    RecordRefusal reason = RecordRefusal::CellOutsideMap;

    bool operator==(const RefusedObject&) const = default;
};

// The log line for a refused record (UTF-8).
std::string RefusalText(const RefusedObject& refused);

// How a layer entry whose name is empty but whose kind is 1 is read: the
// game passes over the name byte only, the editor reads a landscape record
// after it.  Writers never write such an entry.
enum class StageReadMode : uint8_t { Game, Editor };

// The grid the objects of a file must lie in (cells).
struct MapBounds {
    int32_t width;
    int32_t height;
};

// Records alone.  The name length, which the record holds, is an extra value.
LayerRecord ReadLayerRecord(ByteReader& in, int32_t* nameLength);
void WriteLayerRecord(ByteWriter& out, const LayerRecord& r, int32_t nameLength);
LandscapeRecord ReadLandscapeRecord(ByteReader& in);
void WriteLandscapeRecord(ByteWriter& out, const LandscapeRecord& r);
ObjectRecord ReadObjectRecord(ByteReader& in, int32_t* nameLength);
void WriteObjectRecord(ByteWriter& out, const ObjectRecord& r, int32_t nameLength);

// Layer entries in order (record, name, landscape record when one follows).
// The writer refuses an entry that the two readers would take differently: a
// landscape without an image or without its record, a landscape record on
// another kind, or copied values that differ from the layer record's.
Result<> ReadLayerEntries(ByteReader& in, std::span<StageLayer> layers, StageReadMode mode);
Result<> WriteLayerEntries(ByteWriter& out, std::span<const StageLayer> layers);

// Object records with their names up to and including the end record.  A
// record whose cell lies outside the bounds (when given), or a numbered one
// whose enemy number is outside 0 to 1023, goes to `refused` instead of
// `objects`; the writer refuses the whole list for such a record.
Result<> ReadObjectList(ByteReader& in, std::vector<StageObject>& objects,
                        std::optional<MapBounds> bounds, std::vector<RefusedObject>& refused);
Result<> WriteObjectList(ByteWriter& out, std::span<const StageObject> objects,
                         std::optional<MapBounds> bounds);

// Map sizes a stage may have: both above 0, at most 200000 cells.
bool ValidMapSize(int32_t width, int32_t height);

}  // namespace formats

/*
 * Reads and writes whole stage files. The public readers share one Read, which walks the bytes
 * front to back and stops after the texts, the layers or the objects; the first fault ends it.
 * WriteStage emits the same fields in the same order, so a layout change must be made in both.
 * Refused objects are kept apart with their file positions, and RefuseObjectsOutside can add to
 * them later.
 */
#include "formats/stage_file.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>

#include "formats/byte_io.h"
#include "formats/file_io.h"
#include "formats/sjis_text.h"

namespace formats {

namespace {

constexpr uint8_t kStg2[4] = {'S', 'T', 'G', '2'};
constexpr uint8_t kNstg[4] = {'N', 'S', 'T', 'G'};

// How far Read goes; each value includes the parts of those before it.
enum class Extent { Head, Layers, All };

// The five text lengths in file order: name, music, title image, palette, author.
using TextLengths = std::array<int32_t, 5>;

// A template so that reading gets pointers to writable strings and writing gets const ones. The
// order must match TextLengths and the order of the texts in the file.
template <class Stage>
auto Texts(Stage& s) {
    return std::array{&s.name, &s.music, &s.titleImage, &s.palette, &s.author};
}

Result<StageFile> Read(std::span<const uint8_t> bytes, StageReadMode mode, Extent extent) {
    // The magic is judged before the header size, so a 10-byte file that begins "NSTG" gives
    // OldVersion, not Truncated.
    switch (PeekStageMagic(bytes)) {
        case StageMagic::Stg2:
            break;
        case StageMagic::Nstg:
            return FormatError::OldVersion;
        case StageMagic::Other:
            return FormatError::BadMagic;
        case StageMagic::Short:
            return FormatError::Truncated;
    }
    ByteReader in(bytes);
    if (!in.Has(kStageHeaderBytes)) return FormatError::Truncated;
    StageFile s;
    StageHeader& h = s.header;
    TextLengths lengths{};
    in.Skip(4);
    // Only four lengths stand here; the author's comes after the scroll speeds, although the five
    // texts themselves follow the header in one run.
    for (int i = 0; i < 4; ++i) lengths[i] = in.I32();
    h.stageWidth = in.I32();
    h.startX = in.I32();
    h.startY = in.I32();
    h.mapWidth = in.I32();
    h.mapHeight = in.I32();
    h.autoScrollX = in.U8();
    // Reserved bytes are kept so that WriteStage can put them back. The fields before this one
    // take 4 + 16 + 20 + 1 = 41 bytes (0x29), and these 7 bring the next double to 0x30.
    h.reserved29 = in.Raw<7>();
    h.autoSpeedX = in.F64();
    h.autoScrollY = in.U8();
    h.reserved39 = in.Raw<7>();
    h.autoSpeedY = in.F64();
    lengths[4] = in.I32();
    h.reserved4c = in.Raw<4>();

    auto texts = Texts(s);
    if (auto r = ReadNulTexts(in, lengths, texts); !r) return r.error();
    if (extent == Extent::Head) return s;

    if (auto r = ReadLayerEntries(in, s.layers, mode); !r) return r.error();
    if (extent == Extent::Layers) return s;

    // Without a valid map size there is nothing to hold cells against, so bounds stays empty and
    // only the enemy number can refuse an object.
    std::optional<MapBounds> bounds;
    if (ValidMapSize(h.mapWidth, h.mapHeight)) bounds = MapBounds{h.mapWidth, h.mapHeight};
    if (auto r = ReadObjectList(in, s.objects, bounds, s.refused); !r) return r.error();
    return s;
}

}  // namespace

StageMagic PeekStageMagic(std::span<const uint8_t> bytes) {
    if (bytes.size() < 4) return StageMagic::Short;
    if (std::memcmp(bytes.data(), kStg2, 4) == 0) return StageMagic::Stg2;
    if (std::memcmp(bytes.data(), kNstg, 4) == 0) return StageMagic::Nstg;
    return StageMagic::Other;
}

Result<StageFile> ReadStageHead(std::span<const uint8_t> bytes) {
    return Read(bytes, StageReadMode::Game, Extent::Head);
}

Result<StageFile> ReadStageLayers(std::span<const uint8_t> bytes, StageReadMode mode) {
    return Read(bytes, mode, Extent::Layers);
}

Result<StageFile> ReadStage(std::span<const uint8_t> bytes, StageReadMode mode) {
    return Read(bytes, mode, Extent::All);
}

Result<std::vector<uint8_t>> WriteStage(const StageFile& stage) {
    const StageHeader& h = stage.header;
    if (!ValidMapSize(h.mapWidth, h.mapHeight)) return FormatError::BadSize;
    auto texts = Texts(stage);
    auto encoded = EncodeNulTexts(texts);
    if (!encoded) return encoded.error();
    const auto& sjis = *encoded;
    // The stored length counts the NUL, so an empty text gives 1. The texts are encoded before any
    // output because their lengths precede them.
    auto length = [&](int i) { return static_cast<int32_t>(sjis[i].size() + 1); };

    ByteWriter out;
    out.Bytes(kStg2);
    for (int i = 0; i < 4; ++i) out.I32(length(i));
    out.I32(h.stageWidth);
    out.I32(h.startX);
    out.I32(h.startY);
    out.I32(h.mapWidth);
    out.I32(h.mapHeight);
    out.U8(h.autoScrollX);
    out.Bytes(h.reserved29);
    out.F64(h.autoSpeedX);
    out.U8(h.autoScrollY);
    out.Bytes(h.reserved39);
    out.F64(h.autoSpeedY);
    out.I32(length(4));
    out.Bytes(h.reserved4c);
    for (const std::string& text : sjis) WriteNulText(out, text);

    if (auto r = WriteLayerEntries(out, stage.layers); !r) return r.error();
    if (auto r = WriteObjectList(out, stage.objects, MapBounds{h.mapWidth, h.mapHeight}); !r)
        return r.error();
    return out.Take();
}

void RefuseObjectsOutside(StageFile& stage, MapBounds bounds) {
    // The kept objects and the refused ones interleave by file position.
    std::vector<StageObject> kept;
    std::vector<RefusedObject> refused;
    auto earlier = stage.refused.begin();
    // Counts kept and refused objects alike, which rebuilds the file positions. With objects A and
    // B and an earlier refusal at 1, A gets 0, the refusal keeps 1 and B gets 2. This needs
    // stage.refused in file order.
    int32_t position = 0;
    for (StageObject& object : stage.objects) {
        for (; earlier != stage.refused.end() && earlier->position == position; ++earlier) {
            refused.push_back(std::move(*earlier));
            ++position;
        }
        const ObjectRecord& r = object.record;
        if (r.cellX < 0 || r.cellX >= bounds.width || r.cellY < 0 || r.cellY >= bounds.height)
            refused.push_back({position, std::move(object), RecordRefusal::CellOutsideMap});
        else
            kept.push_back(std::move(object));
        ++position;
    }
    // Earlier refusals that stood after the last remaining object.
    for (; earlier != stage.refused.end(); ++earlier) refused.push_back(std::move(*earlier));
    stage.objects = std::move(kept);
    stage.refused = std::move(refused);
}

Result<StageFile> LoadStageFile(const std::string& path, StageReadMode mode) {
    return LoadWith(path, [mode](std::span<const uint8_t> b) { return ReadStage(b, mode); });
}

Result<> SaveStageFile(const std::string& path, const StageFile& stage) {
    return SaveEncoded(path, WriteStage(stage));
}

}  // namespace formats

/*
 * Converts layer, landscape and object records between bytes and structs, field by field in file
 * order, and builds the layer and object lists from them. The record functions check nothing: the
 * list functions first make sure that a whole record is present, then validate it. A name's length
 * lies inside its record but is not kept in the struct, so it travels beside it as nameLength.
 * CheckObject serves both directions: reading sets a bad object aside and goes on, writing fails.
 */
#include "formats/stage_records.h"

#include <bit>
#include <string>

#include "formats/sjis_text.h"

namespace formats {

// Takes the shared values from the layer so that CopiesMatch holds. If the layer's y, scroll
// factor x or auto-scroll speeds change afterwards, the landscape record must be made again, or
// WriteLayerEntries gives BadRecord.
LandscapeRecord MakeLandscapeRecord(const LayerRecord& layer, int32_t angle, uint8_t depth,
                                    uint8_t drawType) {
    LandscapeRecord r;
    r.angle = angle;
    r.y = layer.y;
    r.scrollFactorX = layer.scrollFactorX;
    r.autoScrollX = layer.autoScrollX;
    r.autoScrollY = layer.autoScrollY;
    r.depth = depth;
    r.drawType = drawType;
    return r;
}

// Reads 72 bytes, which the caller has checked are there. The length handed out is raw file data;
// ReadNulText tests its range.
LayerRecord ReadLayerRecord(ByteReader& in, int32_t* nameLength) {
    LayerRecord r;
    r.transparentCorner = in.I32();
    r.x = in.I32();
    r.y = in.I32();
    r.repeat = in.U8();
    r.reserved0d = in.Raw<3>();
    r.gap = in.I32();
    r.reserved14 = in.Raw<4>();
    r.scrollFactorX = in.F64();
    r.scrollFactorY = in.F64();
    r.autoScrollX = in.F64();
    r.autoScrollY = in.F64();
    *nameLength = in.I32();
    r.kind = in.I32();
    r.reserved40 = in.Raw<8>();
    return r;
}

// Must mirror ReadLayerRecord field for field; nameLength counts the NUL.
void WriteLayerRecord(ByteWriter& out, const LayerRecord& r, int32_t nameLength) {
    out.I32(r.transparentCorner);
    out.I32(r.x);
    out.I32(r.y);
    out.U8(r.repeat);
    out.Bytes(r.reserved0d);
    out.I32(r.gap);
    out.Bytes(r.reserved14);
    out.F64(r.scrollFactorX);
    out.F64(r.scrollFactorY);
    out.F64(r.autoScrollX);
    out.F64(r.autoScrollY);
    out.I32(nameLength);
    out.I32(r.kind);
    out.Bytes(r.reserved40);
}

LandscapeRecord ReadLandscapeRecord(ByteReader& in) {
    LandscapeRecord r;
    r.angle = in.I32();
    r.y = in.I32();
    r.scrollFactorX = in.F64();
    r.autoScrollX = in.F64();
    r.autoScrollY = in.F64();
    r.depth = in.U8();
    r.drawType = in.U8();
    r.reserved22 = in.Raw<6>();
    return r;
}

void WriteLandscapeRecord(ByteWriter& out, const LandscapeRecord& r) {
    out.I32(r.angle);
    out.I32(r.y);
    out.F64(r.scrollFactorX);
    out.F64(r.autoScrollX);
    out.F64(r.autoScrollY);
    out.U8(r.depth);
    out.U8(r.drawType);
    out.Bytes(r.reserved22);
}

// The digits in the reserved names are hexadecimal offsets in the record: reserved2a follows 0x28
// and 0x29, the two single bytes before it. They help to check the layout when a field is changed.
ObjectRecord ReadObjectRecord(ByteReader& in, int32_t* nameLength) {
    ObjectRecord r;
    r.type = in.I32();
    r.reserved04 = in.Raw<4>();
    r.cellX = in.I32();
    r.cellY = in.I32();
    r.offsetX = in.I32();
    r.offsetY = in.I32();
    r.z = in.I32();
    r.reserved1c = in.Raw<4>();
    r.enemyNumber = in.I32();
    r.appearValue = in.I32();
    r.appearMethod = in.U8();
    r.facingRight = in.U8();
    r.reserved2a = in.Raw<2>();
    r.kind = in.I32();
    r.numbered = in.I32();
    r.item = in.I32();
    r.hidden = in.U8();
    r.reserved39 = in.Raw<3>();
    r.revealDir = in.I32();
    r.retryX = in.I32();
    r.retryY = in.I32();
    r.movable = in.U8();
    r.noAutoJoin = in.U8();
    r.reserved4a = in.Raw<2>();
    r.reserved4c = in.Raw<4>();
    r.hitSideMask = in.I32();
    r.param1 = in.U16();
    r.param2 = in.U16();
    *nameLength = in.I32();
    return r;
}

void WriteObjectRecord(ByteWriter& out, const ObjectRecord& r, int32_t nameLength) {
    out.I32(r.type);
    out.Bytes(r.reserved04);
    out.I32(r.cellX);
    out.I32(r.cellY);
    out.I32(r.offsetX);
    out.I32(r.offsetY);
    out.I32(r.z);
    out.Bytes(r.reserved1c);
    out.I32(r.enemyNumber);
    out.I32(r.appearValue);
    out.U8(r.appearMethod);
    out.U8(r.facingRight);
    out.Bytes(r.reserved2a);
    out.I32(r.kind);
    out.I32(r.numbered);
    out.I32(r.item);
    out.U8(r.hidden);
    out.Bytes(r.reserved39);
    out.I32(r.revealDir);
    out.I32(r.retryX);
    out.I32(r.retryY);
    out.U8(r.movable);
    out.U8(r.noAutoJoin);
    out.Bytes(r.reserved4a);
    out.Bytes(r.reserved4c);
    out.I32(r.hitSideMask);
    out.U16(r.param1);
    out.U16(r.param2);
    out.I32(nameLength);
}

bool ValidMapSize(int32_t width, int32_t height) {
    // The product is taken in 64 bits: 70000 x 70000 is 4,900,000,000, which does not fit an
    // int32_t.
    return width > 0 && height > 0 && int64_t{width} * height <= kMaxMapCells;
}

namespace {

std::optional<RecordRefusal> CheckObject(const ObjectRecord& r, std::optional<MapBounds> bounds) {
    // Cells count from 0, so in a map 100 wide column 99 passes and 100 is refused. An object that
    // fails both tests is reported for its cell.
    if (bounds &&
        (r.cellX < 0 || r.cellX >= bounds->width || r.cellY < 0 || r.cellY >= bounds->height))
        return RecordRefusal::CellOutsideMap;
    // The enemy number is tested only on numbered objects; others may carry any value there.
    if (r.numbered != 0 && (r.enemyNumber < 0 || r.enemyNumber >= kEnemyNumberCount))
        return RecordRefusal::EnemyNumberOutside;
    return std::nullopt;
}

// The landscape record repeats the layer record's y, scroll factor x and
// auto-scroll speeds: the game takes them from the one, the editor from the
// other.
bool CopiesMatch(const LayerRecord& layer, const LandscapeRecord& land) {
    // Compares bit patterns, not values: a NaN matches its own copy, while 0.0 and -0.0 differ.
    auto same = [](double a, double b) {
        return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b);
    };
    return land.y == layer.y && same(land.scrollFactorX, layer.scrollFactorX) &&
           same(land.autoScrollX, layer.autoScrollX) && same(land.autoScrollY, layer.autoScrollY);
}

}  // namespace

Result<> ReadLayerEntries(ByteReader& in, std::span<StageLayer> layers, StageReadMode mode) {
    for (StageLayer& layer : layers) {
        if (!in.Has(kLayerRecordBytes)) return FormatError::Truncated;
        int32_t nameLength = 0;
        layer.record = ReadLayerRecord(in, &nameLength);
        auto image = ReadNulText(in, nameLength);
        if (!image) return image.error();
        layer.image = std::move(*image);
        // The caller's layers may still hold a landscape from an earlier read.
        layer.landscape.reset();
        // A length of 1 is the NUL alone, so the layer has no image name.
        bool empty = nameLength == 1;
        // For a landscape layer without a name, Game mode expects no landscape record but Editor
        // mode reads one. The same bytes are thus consumed differently, and the wrong mode would
        // misplace everything after this entry.
        if (layer.record.kind == kLayerLandscape && (!empty || mode == StageReadMode::Editor)) {
            if (!in.Has(kLandscapeRecordBytes)) return FormatError::Truncated;
            layer.landscape = ReadLandscapeRecord(in);
        }
    }
    return {};
}

Result<> WriteLayerEntries(ByteWriter& out, std::span<const StageLayer> layers) {
    for (const StageLayer& layer : layers) {
        // A fault in a later layer leaves the earlier entries in `out`, so the caller must drop
        // the output on failure, as WriteStage does.
        auto image = EncodeNulText(layer.image);
        if (!image) return image.error();
        bool landscape = layer.record.kind == kLayerLandscape;
        // Both readers must see the same entry: a landscape has its name and
        // its record with the layer's values, no other layer has a landscape
        // record.
        if (landscape != layer.landscape.has_value() || (landscape && image->empty()) ||
            (landscape && !CopiesMatch(layer.record, *layer.landscape)))
            return FormatError::BadRecord;
        WriteLayerRecord(out, layer.record, static_cast<int32_t>(image->size() + 1));
        WriteNulText(out, *image);
        if (landscape) WriteLandscapeRecord(out, *layer.landscape);
    }
    return {};
}

std::string RefusalText(const RefusedObject& refused) {
    const ObjectRecord& r = refused.object.record;
    using std::to_string;
    // Positions count from 0, but the message counts from 1.
    const std::string which =
        to_string(refused.position + 1) + "番目のオブジェクト（種類" + to_string(r.type) + "）";
    switch (refused.reason) {
        case RecordRefusal::CellOutsideMap:
            return which + "はマップの外のセル(" + to_string(r.cellX) + ", " + to_string(r.cellY) +
                   ")にあるので読み込みません";
        case RecordRefusal::EnemyNumberOutside:
            return which + "は敵番号" + to_string(r.enemyNumber) +
                   "が0～1023の外なので読み込みません";
    }
    return which;
}

Result<> ReadObjectList(ByteReader& in, std::vector<StageObject>& objects,
                        std::optional<MapBounds> bounds, std::vector<RefusedObject>& refused) {
    // Both lists are replaced, not extended; after a fault they hold the objects read up to it.
    objects.clear();
    refused.clear();
    int32_t position = 0;
    // Every pass consumes a whole record, so the loop ends at the end record
    // or at the end of the data.
    for (;;) {
        if (!in.Has(kObjectRecordBytes)) return FormatError::Truncated;
        int32_t nameLength = 0;
        ObjectRecord record = ReadObjectRecord(in, &nameLength);
        // Must come before the name is read: no name follows the end record, and the length 0 that
        // WriteObjectList gives it would be BadLength.
        if (record.type == kEndRecordType) return {};
        auto name = ReadNulText(in, nameLength);
        // A bad name ends the whole read instead of refusing one object, because the start of the
        // next record depends on its length.
        if (!name) return name.error();
        // The name is already consumed here, so a refused object still leaves the reader at the
        // next record.
        if (auto why = CheckObject(record, bounds))
            refused.push_back({position, {record, std::move(*name)}, *why});
        else
            objects.push_back({record, std::move(*name)});
        // Advances for refused objects too, so position is the index in the file, not in
        // `objects`.
        ++position;
    }
}

Result<> WriteObjectList(ByteWriter& out, std::span<const StageObject> objects,
                         std::optional<MapBounds> bounds) {
    for (const StageObject& object : objects) {
        // An object with the end type would be read back as the end of the list, losing those
        // after it.
        if (object.record.type == kEndRecordType || CheckObject(object.record, bounds))
            return FormatError::BadRecord;
        auto name = EncodeNulText(object.movePath);
        if (!name) return name.error();
        WriteObjectRecord(out, object.record, static_cast<int32_t>(name->size() + 1));
        WriteNulText(out, *name);
    }
    ObjectRecord end;
    end.type = kEndRecordType;
    WriteObjectRecord(out, end, 0);
    return {};
}

}  // namespace formats

/*
 * Reads and writes movement paths and converts the older form. Neither form has a magic number, so
 * ClassifyMovePat tells them apart by comparing the size with the frame count, and the conversion
 * relies on it. ReadMovePat does not classify; it takes its input as the current form.
 */
#include "formats/movement_file.h"

#include "formats/byte_io.h"
#include "formats/file_io.h"

namespace formats {

namespace {

// The frame count of a file in a form with `headerBytes`, when its size is
// exactly that header and those points.
bool SizeFits(std::span<const uint8_t> bytes, size_t headerBytes) {
    // Keeps the unsigned subtraction below from wrapping, and ensures that the count's four bytes
    // exist.
    if (bytes.size() < headerBytes) return false;
    ByteReader in(bytes);
    // A 64-bit count keeps the product exact: 0x20000000 points give 0x100000000 bytes, not 0.
    uint64_t count = in.U32();
    return bytes.size() - headerBytes == count * kMovePatPointBytes;
}

Result<> ReadPoints(ByteReader& in, uint32_t count, std::vector<MovePatPoint>& points) {
    // Tested before the resize, so a false count cannot cause a huge allocation. With 20 bytes
    // left, two points fit and a count of 3 is Truncated.
    if (in.remaining() / kMovePatPointBytes < count) return FormatError::Truncated;
    points.resize(count);
    for (MovePatPoint& p : points) {
        p.x = in.I32();
        p.y = in.I32();
    }
    return {};
}

}  // namespace

MovePatForm ClassifyMovePat(std::span<const uint8_t> bytes) {
    // With a count of 2, 28 bytes are the current form and 24 the old.
    if (SizeFits(bytes, kMovePatHeaderBytes)) return MovePatForm::Current;
    if (SizeFits(bytes, kOldMovePatHeaderBytes)) return MovePatForm::Old;
    return MovePatForm::Unknown;
}

Result<MovePatFile> ReadMovePat(std::span<const uint8_t> bytes) {
    ByteReader in(bytes);
    if (!in.Has(kMovePatHeaderBytes)) return FormatError::Truncated;
    MovePatFile f;
    uint32_t count = in.U32();
    f.repeat = in.U8();
    f.roundTrip = in.U8();
    f.startWhenRidden = in.U8();
    f.vanishAtEnd = in.U8();
    f.staysOffScreen = in.U8();
    f.reserved09 = in.Raw<3>();
    if (auto r = ReadPoints(in, count, f.points); !r) return r.error();
    return f;
}

Result<std::vector<uint8_t>> WriteMovePat(const MovePatFile& f) {
    // Keeps the points' total byte size within 32 bits, which allows at most 536870911 points.
    if (f.points.size() > UINT32_MAX / kMovePatPointBytes) return FormatError::BadSize;
    ByteWriter out;
    out.U32(static_cast<uint32_t>(f.points.size()));
    out.U8(f.repeat);
    out.U8(f.roundTrip);
    out.U8(f.startWhenRidden);
    out.U8(f.vanishAtEnd);
    out.U8(f.staysOffScreen);
    out.Bytes(f.reserved09);
    for (const MovePatPoint& p : f.points) {
        out.I32(p.x);
        out.I32(p.y);
    }
    return out.Take();
}

Result<MovePatFile> ConvertOldMovePat(std::span<const uint8_t> bytes) {
    switch (ClassifyMovePat(bytes)) {
        case MovePatForm::Old:
            break;
        case MovePatForm::Current:
            return FormatError::CurrentForm;
        case MovePatForm::Unknown:
            return FormatError::BadSize;
    }
    ByteReader in(bytes);
    MovePatFile f;
    uint32_t count = in.U32();
    f.repeat = in.U8();
    f.roundTrip = in.U8();
    f.startWhenRidden = in.U8();
    in.Skip(1);  // the old fourth flag is not kept
    if (auto r = ReadPoints(in, count, f.points); !r) return r.error();
    return f;
}

Result<MovePatFile> LoadMovePatFile(const std::string& path) {
    return LoadWith(path, ReadMovePat);
}

Result<> SaveMovePatFile(const std::string& path, const MovePatFile& file) {
    return SaveEncoded(path, WriteMovePat(file));
}

}  // namespace formats

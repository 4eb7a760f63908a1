/*
 * Converts a time-attack run between memory and a 12-byte header followed by 16-byte frames. The
 * header stores the length of the frame data in bytes, so the reader divides by the frame size and
 * the writer multiplies. Both go through the fields in the same order, which must stay so for
 * files to read back.
 */
#include "formats/time_attack_file.h"

#include "formats/byte_io.h"
#include "formats/file_io.h"

namespace formats {

Result<TimeAttackRecord> ReadTimeAttack(std::span<const uint8_t> bytes) {
    ByteReader in(bytes);
    if (!in.Has(kTimeAttackHeaderBytes)) return FormatError::Truncated;
    TimeAttackRecord r;
    r.stageNo = in.I32();
    uint32_t dataLength = in.U32();
    r.bestTime = in.U32();
    if (!in.Has(dataLength)) return FormatError::Truncated;
    // The length is known to be present, which bounds this resize. A partial frame is dropped: 40
    // bytes give 2 frames.
    r.frames.resize(dataLength / kGhostFrameBytes);
    for (GhostFrame& f : r.frames) {
        f.x = in.I32();
        f.y = in.I32();
        f.aniFrame = in.U32();
        f.state = in.U8();
        f.reserved13 = in.Raw<3>();
    }
    return r;
}

Result<std::vector<uint8_t>> WriteTimeAttack(const TimeAttackRecord& r) {
    // Keeps the byte count below within 32 bits.
    if (r.frames.size() > UINT32_MAX / kGhostFrameBytes) return FormatError::BadSize;
    ByteWriter out;
    out.I32(r.stageNo);
    out.U32(static_cast<uint32_t>(r.frames.size() * kGhostFrameBytes));
    out.U32(r.bestTime);
    for (const GhostFrame& f : r.frames) {
        out.I32(f.x);
        out.I32(f.y);
        out.U32(f.aniFrame);
        out.U8(f.state);
        out.Bytes(f.reserved13);
    }
    return out.Take();
}

Result<TimeAttackRecord> LoadTimeAttackFile(const std::string& path) {
    return LoadWith(path, ReadTimeAttack);
}

Result<> SaveTimeAttackFile(const std::string& path, const TimeAttackRecord& record) {
    return SaveEncoded(path, WriteTimeAttack(record));
}

}  // namespace formats

/*
 * Converts play records between bytes and structures in two forms: plain input frames, or input
 * with a position per frame. ReadHeader serves both the header-only and the full read, and leaves
 * the reader at the frame data for the latter. The form then decides which of the two frame
 * vectors is filled or written.
 */
#include "formats/play_record.h"

#include <algorithm>
#include <cstring>

#include "formats/byte_io.h"
#include "formats/file_io.h"
#include "formats/sjis_text.h"

namespace formats {

namespace {

constexpr uint8_t kRpl2Magic[4] = {'2', 'L', 'P', 'R'};

// Reads the header and the author of `bytes` through `in` (a reader at their
// start), leaving it at the frame data.
Result<PlayRecordHeader> ReadHeader(std::span<const uint8_t> bytes, ByteReader& in) {
    PlayRecordHeader h;
    // A file without this magic is not refused; it keeps the default form, and its first bytes are
    // read as the stage code.
    if (bytes.size() >= 4 && std::memcmp(bytes.data(), kRpl2Magic, 4) == 0) {
        h.form = PlayRecordForm::Rpl2;
        in.Skip(4);
    }
    if (!in.Has(kPlayRecordHeaderBytes)) return FormatError::Truncated;
    h.stageCode = in.U32();
    h.dataLength = in.U32();
    uint32_t authorLength = in.U32();
    // The whole stored author is consumed even when only its first kAuthorBytes are decoded, so
    // that the reader ends at the frame data.
    auto author = in.Bytes(authorLength);
    if (!in.ok()) return FormatError::Truncated;
    h.author = DecodeSjis(author.first(std::min<size_t>(author.size(), kAuthorBytes)));
    return h;
}

}  // namespace

uint32_t MakeStageCode(int32_t courseNo, int32_t stageNo) {
    // Course 2, stage 3 gives 23; course 9, stage 3 gives 83, not 93.
    return static_cast<uint32_t>(courseNo == 9 ? stageNo + 80 : stageNo + 10 * courseNo);
}

Result<PlayRecordHeader> ReadPlayRecordHeader(std::span<const uint8_t> bytes) {
    ByteReader in(bytes);
    return ReadHeader(bytes, in);
}

Result<PlayRecord> ReadPlayRecord(std::span<const uint8_t> bytes) {
    ByteReader in(bytes);
    auto h = ReadHeader(bytes, in);
    if (!h) return h.error();
    auto data = in.Bytes(h->dataLength);
    if (!in.ok()) return FormatError::Truncated;

    PlayRecord r;
    r.form = h->form;
    r.stageCode = h->stageCode;
    r.author = std::move(h->author);
    // A separate reader over the frame data alone keeps the frames from running into bytes after
    // the stated length.
    ByteReader frames(data);
    auto input = [&frames] {
        PlayFrame f;
        f.held = frames.U8();
        f.pressed = frames.U8();
        f.released = frames.U8();
        frames.Skip(1);
        return f;
    };
    if (r.form == PlayRecordForm::Plain) {
        // The division rounds down, so an incomplete last frame is dropped without an error.
        r.frames.resize(data.size() / kPlayFrameBytes);
        for (PlayFrame& f : r.frames) f = input();
    } else {
        r.positions.resize(data.size() / kRpl2FrameBytes);
        for (Rpl2Frame& f : r.positions) {
            f.input = input();
            f.x = frames.I32();
            f.y = frames.I32();
            frames.Skip(4);
        }
    }
    return r;
}

Result<std::vector<uint8_t>> WritePlayRecord(const PlayRecord& r) {
    auto author = EncodeSjis(r.author, kAuthorBytes);
    if (!author) return author.error();
    bool plain = r.form == PlayRecordForm::Plain;
    // Only the vector that matches the form counts; anything in the other is not written.
    size_t count = plain ? r.frames.size() : r.positions.size();
    size_t frameBytes = plain ? kPlayFrameBytes : kRpl2FrameBytes;
    if (count > UINT32_MAX / frameBytes) return FormatError::BadSize;

    ByteWriter out;
    if (!plain) out.Bytes(kRpl2Magic);
    out.U32(r.stageCode);
    // The length field holds bytes, not frames, and the check above keeps it within 32 bits.
    out.U32(static_cast<uint32_t>(count * frameBytes));
    out.U32(static_cast<uint32_t>(author->size()));
    out.Bytes(std::span(reinterpret_cast<const uint8_t*>(author->data()), author->size()));
    auto input = [&out](const PlayFrame& f) {
        out.U8(f.held);
        out.U8(f.pressed);
        out.U8(f.released);
        // The fourth byte is skipped on reading and not stored, so rewriting a record sets it to
        // 0.
        out.U8(0);
    };
    if (plain) {
        for (const PlayFrame& f : r.frames) input(f);
    } else {
        for (const Rpl2Frame& f : r.positions) {
            input(f.input);
            out.I32(f.x);
            out.I32(f.y);
            out.Zeros(4);
        }
    }
    return out.Take();
}

Result<PlayRecord> LoadPlayRecordFile(const std::string& path) {
    return LoadWith(path, ReadPlayRecord);
}

Result<PlayRecordHeader> LoadPlayRecordHeader(const std::string& path) {
    // The whole file is still loaded, but the frame data's length is not checked, so a record cut
    // off there can still give its header.
    return LoadWith(path, ReadPlayRecordHeader);
}

Result<> SavePlayRecordFile(const std::string& path, const PlayRecord& record) {
    return SaveEncoded(path, WritePlayRecord(record));
}

}  // namespace formats

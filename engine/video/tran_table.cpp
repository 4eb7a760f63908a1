/*
 * Loads the blend tables and applies them to blocks of pixels. InitTran reads a file once, picks
 * the bitmap or ".img" reader by the first two bytes, and keeps the table in the slot of its level
 * only on success. TranBlitRows takes the table as an argument, so its caller must first make sure
 * that the slot is not null.
 */
#include "engine/video/tran_table.h"

#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "codec/img_codec.h"
#include "engine/base/error.h"
#include "engine/sprite/data_file.h"

std::array<std::unique_ptr<TranTable>, kTranLevels> g_tranTables;

namespace {

constexpr size_t kFileHeader = 14;
constexpr size_t kInfoHeader = 40;
constexpr int32_t kSide = 256;

// Fills the table from a "BM" file; 0 with the message when it is no
// 256 x 256 8-bit picture or its pixels are not all there.
int TableFromBitmap(std::span<const uint8_t> file, TranTable& table) {
    if (file.size() < kFileHeader + kInfoHeader) {
        ErrorBoxLastError("ReadFileに失敗");
        return 0;
    }
    const uint8_t* info = file.data() + kFileHeader;
    const int32_t width = ReadI32(info + 4), height = ReadI32(info + 8);
    const uint16_t bits = uint16_t(info[14] | info[15] << 8);
    const uint32_t compression = ReadU32(info + 16);
    // The table holds exactly 256 x 256 bytes: nothing larger is read into it.
    if (bits != 8 || compression != 0 || width != kSide || (height != kSide && height != -kSide)) {
        ErrorBoxLastError(ombrix::kUnsupported);
        return 0;
    }
    const uint32_t offset = ReadU32(file.data() + 10);
    // The offset is tested first so that the subtraction cannot wrap below zero. With 65536 bytes
    // needed and an offset of 1078, the file must hold at least 66614 bytes.
    if (offset > file.size() || file.size() - offset < table.size()) {
        ErrorBoxLastError("ReadFileに失敗");
        return 0;
    }
    std::memcpy(table.data(), file.data() + offset, table.size());
    return 1;
}

// Expands an ".img" table from the bytes read (the codec's own expansion, so
// the file is read once).
int TableFromImg(std::span<const uint8_t> file, TranTable& table) {
    ombrix::ImgHeader header;
    if (!ombrix::ReadHeader(file, header)) {
        ErrorBoxLastError("ReadFileに失敗");
        return 0;
    }
    // The size must match before expansion, since the destination is a fixed 65536 bytes.
    if (header.width != kSide || header.height != kSide) {
        ErrorBoxLastError(ombrix::kUnsupported);
        return 0;
    }
    ombrix::ExpandFile(file, header, table.data(), uint32_t(table.size()));
    return 1;
}

}  // namespace

int InitTran(std::string_view name, int32_t level) {
    if (level < 0 || level >= kTranLevels) return 0;
    std::unique_ptr<TranTable>& slot = g_tranTables[level];
    // The old table of this level goes before the file is read, so pointers to it become invalid
    // even if loading then fails.
    slot = std::make_unique<TranTable>();
    slot->fill(0);
    std::optional<std::vector<uint8_t>> file = ReadDataFile(name);
    int ok = 0;
    if (!file) {
        ok = 0;
    } else if (file->size() < kFileHeader) {
        ErrorBoxLastError("ReadFileに失敗");
    } else if ((*file)[0] == 'B' && (*file)[1] == 'M') {
        ok = TableFromBitmap(*file, *slot);
    } else if ((*file)[0] == 'I' && (*file)[1] == 'M') {
        ok = TableFromImg(*file, *slot);
    } else {
        ErrorBoxLastError(ombrix::kUnsupported);
    }
    // An empty slot marks failure, so no zeroed or partly filled table stays behind.
    if (!ok) slot.reset();
    return ok;
}

void FreeTran() {
    for (auto& table : g_tranTables) table.reset();
}

// Pitches are in bytes and step whole rows, so they may exceed the width. A width or height of
// zero or less draws nothing.
void TranBlitRows(const uint8_t* src, int32_t srcPitch, uint8_t* dst, int32_t dstPitch,
                  int32_t width, int32_t height, const TranTable& table, bool useKey, uint8_t key) {
    const uint8_t* t = table.data();
    for (int32_t row = 0; row < height; ++row, src += srcPitch, dst += dstPitch) {
        if (useKey) {
            for (int32_t i = 0; i < width; ++i) {
                const uint8_t s = src[i];
                // The destination colour picks the row of the table and the source colour the
                // column: 2 under 5 reads entry 2 * 256 + 5 = 517. The key is compared with the
                // source pixel before any lookup.
                if (s != key) dst[i] = t[size_t(dst[i]) << 8 | s];
            }
        } else {
            for (int32_t i = 0; i < width; ++i) dst[i] = t[size_t(dst[i]) << 8 | src[i]];
        }
    }
}
